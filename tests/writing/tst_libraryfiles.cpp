// SPDX-License-Identifier: GPL-3.0-or-later
// The library files as standard tools see them, files of earlier versions,
// and files that cannot be read.

#include "common/TestHome.h"
#include "db/Database.h"
#include "db/Schema.h"
#include "library/PoemDatabase.h"
#include "shell/DataPaths.h"
#include "writing/VerseDatabase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTest>

#include <sqlite3.h>

using namespace velnora;
using library::ŞiirVeriTabanı;

namespace {

// A connection with nothing of Velnora registered: what the sqlite3 shell,
// a browser or a backup script has.
class DüzBağlantı {
public:
    // Opens read-write without SQLITE_OPEN_CREATE and registers no collation. A schema that names
    // TRNOCASE therefore makes statements fail with an error text.
    explicit DüzBağlantı(const QString& yol) { sqlite3_open_v2(yol.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr); }
    ~DüzBağlantı() { sqlite3_close(db_); }
    // Runs a statement; the first column of its first row, or "HATA: ...".
    QString çalıştır(const QString& sql) {
        // Every row is stepped, so that statements such as INSERT run to the end. Only the first
        // row's first column is kept.
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
            return QStringLiteral("HATA: ") + QString::fromUtf8(sqlite3_errmsg(db_));
        QString sonuç;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            if (sonuç.isEmpty()) sonuç = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        // An error while stepping replaces any result. A statement with no rows and no error
        // returns an empty string, which is how the tests detect a successful INSERT.
        if (rc != SQLITE_DONE) sonuç = QStringLiteral("HATA: ") + QString::fromUtf8(sqlite3_errmsg(db_));
        sqlite3_finalize(st);
        return sonuç;
    }

private:
    sqlite3* db_ = nullptr;
};

// The SHA-256 of the whole file, or an empty array if the file cannot be opened. Tests compare two
// digests to show the bytes did not change.
QByteArray özet(const QString& yol) {
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Poet names cycle through seven values with i % 7. The text is repeated 40 times, so the 400
// poems in unreadableFiles make a file larger than 40 blocks of 4096 bytes.
library::Şiir şiir(int i) {
    library::Şiir ş;
    ş.ŞairinAdı = QStringLiteral("Şair %1").arg(i % 7);
    ş.ŞiirinAdı = QStringLiteral("Şiir %1").arg(i);
    ş.Şiir1 = QStringLiteral("ılık rüzgâr esiyor %1\n").repeated(40);
    return ş;
}

}  // namespace

class TestLibraryFiles : public QObject {
    Q_OBJECT

    test::TestHome home;

    QString şiirYolu() const { return shell::şiirVeriTabanıYolu(); }

    // A poem file as earlier versions made it: text columns declaring
    // TRNOCASE, an index too, ids with a gap and a counter past the last row.
    void eskiŞiirDosyası() {
        sqlite3* db = nullptr;
        QVERIFY(sqlite3_open(şiirYolu().toUtf8().constData(), &db) == SQLITE_OK);
        db::Database::registerTurkish(db);
        const char* sql =
            "CREATE TABLE tblŞiir (ŞiirSayıNo INTEGER PRIMARY KEY AUTOINCREMENT, ŞairinAdı TEXT COLLATE TRNOCASE ,"
            "ŞiirinAdı TEXT COLLATE TRNOCASE, ŞiirinÇevireni TEXT COLLATE TRNOCASE, Şiir1 TEXT COLLATE TRNOCASE, "
            "Şiir2 TEXT COLLATE TRNOCASE, Şiir3 TEXT COLLATE TRNOCASE, ŞiirinKonusu TEXT COLLATE TRNOCASE, "
            "ŞiirTarih TEXT COLLATE TRNOCASE, ŞiirPuan TEXT COLLATE TRNOCASE, ŞiirGrup TEXT COLLATE TRNOCASE, "
            "ŞiirTür TEXT COLLATE TRNOCASE, ŞiirOkunma TEXT COLLATE TRNOCASE, ŞiirKitap TEXT COLLATE TRNOCASE, "
            "ŞiirKayıtTarih TEXT COLLATE TRNOCASE, ŞiirOkunmaTarih TEXT COLLATE TRNOCASE);"
            "CREATE INDEX idxŞairinAdı ON tblŞiir (ŞairinAdı);"
            "INSERT INTO tblŞiir (ŞiirSayıNo, ŞairinAdı, ŞiirinAdı, Şiir1) VALUES (3, 'Ilgaz', 'Bir', 'metin');"
            "INSERT INTO tblŞiir (ŞiirSayıNo, ŞairinAdı, ŞiirinAdı, Şiir1) VALUES (8, 'ılgaz', 'İki', 'metin');"
            "INSERT INTO tblŞiir (ŞiirSayıNo, ŞairinAdı, ŞiirinAdı, Şiir1) VALUES (20, 'Çelik', 'Üç', 'metin');"
            "DELETE FROM tblŞiir WHERE ŞiirSayıNo = 20;"
            "INSERT INTO tblŞiir (ŞiirSayıNo, ŞairinAdı, ŞiirinAdı, Şiir1) VALUES (12, 'Cemal', 'Dört', 'metin');";
        // sqlite3_exec runs the whole string of statements in order.
        QCOMPARE(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        // The very failure users met: standard tools cannot read it.
        QVERIFY(DüzBağlantı(şiirYolu()).çalıştır(QStringLiteral("SELECT count(*) FROM tblŞiir")).startsWith("HATA"));
    }

private slots:
    // QTest runs this before every test. Deleting the data folder and preparing it again means no
    // test sees files left by another.
    void init() {
        QDir(shell::yollar().veri).removeRecursively();
        QVERIFY(shell::VeriKlasörleriniHazırla());
    }

    // Files Velnora makes are read and written by a plain connection.
    void standardToolsReadAndWriteEveryFile() {
        {
            // The block ends vt's lifetime before the plain connections open the same files.
            ŞiirVeriTabanı vt;
            QCOMPARE(vt.ŞiirVeriTabanıAç(), ŞiirVeriTabanı::AçmaSonucu::Oluşturuldu);
            QVERIFY(vt.ekle(şiir(1)) > 0);
            QVERIFY(writing::YazVeriTabanıOluştur() && writing::YazVeriTabanıAç());
            writing::DizeEkleyici e(writing::yazBağlantısı());
            QVERIFY(e.ekle(QStringLiteral("ılık rüzgâr")) && e.bitir());
            writing::YazVeriTabanıKapat();
        }
        const std::pair<QString, QString> dosyalar[] = {
            {şiirYolu(), QStringLiteral("tblŞiir")}, {shell::yazVeriTabanıYolu(), QStringLiteral("tblYaz")}};
        for (const auto& [yol, tablo] : dosyalar) {
            DüzBağlantı d(yol);
            QCOMPARE(d.çalıştır(QStringLiteral("SELECT count(*) FROM ") + tablo), QStringLiteral("1"));
            const QString sütun = tablo == QLatin1String("tblYaz") ? QStringLiteral("YazDize") : QStringLiteral("ŞairinAdı");
            // A successful INSERT returns no rows and no error, so the result is an empty string.
            QCOMPARE(d.çalıştır(QStringLiteral("INSERT INTO %1 (%2) VALUES ('Ilgaz')").arg(tablo, sütun)), QString());
            // ORDER BY on the text column needs that column's collation, which the plain
            // connection must be able to use. The count is 2: the earlier row plus this insert.
            QCOMPARE(d.çalıştır(QStringLiteral("SELECT count(*) FROM %1 ORDER BY %2").arg(tablo, sütun)), QStringLiteral("2"));
            QCOMPARE(d.çalıştır(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        }
        // A schema naming our collation is refused outright.
        QVERIFY(!db::Database::createFile(home.filePath(QStringLiteral("x.mdb")),
                                          QStringLiteral("CREATE TABLE t (a TEXT COLLATE TRNOCASE)")));
    }

    // An earlier version's file is rewritten once: a copy first, every row
    // and id kept, the counter too, and the Turkish rules still hold.
    void oldSchemaIsRewrittenKeepingRows() {
        // Must run first, because it writes the file that the opening below rewrites.
        eskiŞiirDosyası();
        const QByteArray önce = özet(şiirYolu());
        {
            ŞiirVeriTabanı vt;
            QCOMPARE(vt.ŞiirVeriTabanıAç(), ŞiirVeriTabanı::AçmaSonucu::Açıldı);
            QCOMPARE(vt.şiirSayısı(), 3);
            // "Ilgaz" and "ılgaz" must come back as a single poet, and the upper-case "ILGAZ" must
            // find both of their poems.
            QCOMPARE(vt.şairler(), (QStringList{QStringLiteral("Cemal"), QStringLiteral("Ilgaz")}));
            QCOMPARE(vt.şairinŞiirleri(QStringLiteral("ILGAZ")).size(), size_t(2));
            QCOMPARE(vt.şiirYükle(8)->ŞiirinAdı, QStringLiteral("İki"));
            // The new id is 21, not 13, because the counter stayed at 20 after the deleted row.
            QCOMPARE(vt.ekle(şiir(1)), 21);   // after the highest id ever given
        }
        // Exactly one backup, with that name and the same bytes as the file before it was opened.
        const QStringList yedekler = QDir(shell::yollar().yedek).entryList(QDir::Files);
        QCOMPARE(yedekler, QStringList{QStringLiteral("ŞiirŞiir (eski biçim).mdb")});
        QCOMPARE(özet(QDir(shell::yollar().yedek).filePath(yedekler.first())), önce);
        DüzBağlantı d(şiirYolu());
        // Every id is kept, including the gaps, and the new poem is 21.
        QCOMPARE(d.çalıştır(QStringLiteral("SELECT group_concat(ŞiirSayıNo) FROM (SELECT ŞiirSayıNo FROM tblŞiir ORDER BY 1)")), QStringLiteral("3,8,12,21"));
        QCOMPARE(d.çalıştır(QStringLiteral("INSERT INTO tblŞiir (ŞairinAdı) VALUES ('x')")), QString());
        QCOMPARE(d.çalıştır(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE sql LIKE '%TRNOCASE%'")),
                 QStringLiteral("0"));
        // Once only: a second opening copies nothing.
        ŞiirVeriTabanı vt;
        QCOMPARE(vt.ŞiirVeriTabanıAç(), ŞiirVeriTabanı::AçmaSonucu::Açıldı);
        QCOMPARE(QDir(shell::yollar().yedek).entryList(QDir::Files).size(), 1);
    }

    // "tablo" and "sayfa" are markers that the test body turns into files. Any other value is
    // written to the file as it stands. The expected problem is stored as an int and compared as
    // an int.
    void unreadableFiles_data() {
        QTest::addColumn<QByteArray>("içerik");
        QTest::addColumn<int>("sorun");
        QTest::newRow("zero bytes") << QByteArray() << int(db::Sorun::VeritabanıDeğil);
        // Comma-separated text, repeated to make a larger file that is not a database.
        QTest::newRow("garbage") << QByteArray("poet,title,text\nA,B,C\n").repeated(300) << int(db::Sorun::VeritabanıDeğil);
        QTest::newRow("wrong schema") << QByteArray("tablo") << int(db::Sorun::TabloYok);
        QTest::newRow("damaged pages") << QByteArray("sayfa") << int(db::Sorun::Bozuk);
    }

    // Never an empty library, never a new file in its place.
    void unreadableFiles() {
        QFETCH(QByteArray, içerik);
        QFETCH(int, sorun);
        if (içerik == "tablo") {
            QVERIFY(db::Database::createFile(şiirYolu(), QStringLiteral("CREATE TABLE tblŞiir (ŞairinAdı TEXT(55));")));
        } else if (içerik == "sayfa") {
            {
                ŞiirVeriTabanı vt;
                QVERIFY(vt.ŞiirVeriTabanıAç() != ŞiirVeriTabanı::AçmaSonucu::Başarısız);
                // Adds 400 poems in one batch and ends it with bitir.
                ŞiirVeriTabanı::TopluEkleme t(vt);
                for (int i = 0; i < 400; ++i) QVERIFY(t.ekle(şiir(i)));
                QVERIFY(t.bitir());
            }
            QFile f(şiirYolu());
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Makes sure the loop below reaches several blocks.
            QVERIFY(f.size() > 40 * 4096);
            // Writes 200 bytes at offset 3 of every seventh 4096-byte block, starting from block
            // 3. Block 0, where the file begins, is left alone, and the problem expected is Bozuk
            // rather than VeritabanıDeğil.
            for (qint64 sayfa = 3; sayfa < f.size() / 4096; sayfa += 7) {
                f.seek(sayfa * 4096 + 3);
                f.write(QByteArray(200, '\x5a'));
            }
        } else {
            QFile f(şiirYolu());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(içerik);
        }
        // Neither way of opening may change the file's bytes or leave a backup, which the checks
        // after the loop confirm.
        const QByteArray önce = özet(şiirYolu());
        // Runs once with the read-write opening and once with the read-only one. Both must fail
        // the same way and report the same problem.
        for (bool saltOkunur : {false, true}) {
            ŞiirVeriTabanı vt;
            if (saltOkunur) QVERIFY(!vt.okumakİçinAç());
            else QCOMPARE(vt.ŞiirVeriTabanıAç(), ŞiirVeriTabanı::AçmaSonucu::Başarısız);
            QVERIFY(!vt.ŞiirVTAçık());
            QVERIFY(vt.okunamıyor());
            QCOMPARE(int(vt.açmaSorunu()), sorun);
            QVERIFY(vt.okunamıyorMesajı().startsWith(QStringLiteral("Şiir kitaplığı okunamıyor: ")));
            // The message must contain the text of the problem that açmaSorunu reports.
            QVERIFY(vt.okunamıyorMesajı().contains(db::sorunMetni(vt.açmaSorunu())));
        }
        QCOMPARE(özet(şiirYolu()), önce);
        QVERIFY(QDir(shell::yollar().yedek).isEmpty());
    }
};

// Builds a main that runs every private slot of TestLibraryFiles without a GUI application.
QTEST_GUILESS_MAIN(TestLibraryFiles)
#include "tst_libraryfiles.moc"
