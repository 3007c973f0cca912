// SPDX-License-Identifier: GPL-3.0-or-later
// A locked or deleted poem leaves nothing readable behind: not in the poem
// file (its search index, change log, word table, free pages), not in a
// backup taken right after, not in the verse file, its index file or the
// fast build's intermediate file. An old library whose log kept poem texts
// is cleaned at its first writable opening. A verse build that selects no
// poem replaces nothing.

#include "common/CliRun.h"
#include "common/TestHome.h"
#include "library/PoemCommands.h"
#include "library/PoemDatabase.h"
#include "library/PoemSearchIndex.h"
#include "shell/DataPaths.h"
#include "writing/VerseBuild.h"
#include "writing/VerseIndexFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <sqlite3.h>

using namespace velnora;

namespace {

// A line and a word found in no other poem.
const QString kGizliDize = QStringLiteral("zümrütlenmiş kuşlar gecenin sırrını söyler");
const QString kGizliKelime = QStringLiteral("zümrütlenmiş");
// A line the secret poem shares with a plain one: it is no secret.
const QString kOrtakDize = QStringLiteral("ortak dize iki şiirde de var");

QByteArray dosya(const QString& yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A connection without Velnora's functions, as another tool would open the file.
class DüzBağlantı {
public:
    explicit DüzBağlantı(const QString& yol) { sqlite3_open(yol.toUtf8().constData(), &db_); }
    ~DüzBağlantı() { sqlite3_close(db_); }
    bool çalıştır(const QString& sql) {
        return sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }

private:
    sqlite3* db_ = nullptr;
};

}  // namespace

class TestCliSecrets : public QObject {
    Q_OBJECT

    test::TestHome home;
    qint64 gizliNo = 0;

    using Çıktı = test::CliÇıktı;
    Çıktı cli(const QStringList& args, const QByteArray& girdi = {}) { return test::cliÇalıştır(home.path(), args, girdi); }

    static QString veri(const QString& ad) { return shell::yollar().veri + ad; }

    // Every file that may hold a copy, and what each holds of the secret.
    QStringList izler() {
        QStringList l;
        const QStringList yollar{veri(QStringLiteral("ŞiirŞiir.mdb")), shell::yollar().yedek + QStringLiteral("ŞiirŞiir.mdb"),
                                 veri(QStringLiteral("YazYaz.mdb")), writing::yazDizinYolu(), shell::şiirlerDosyasıYolu()};
        for (const QString& yol : yollar) {
            const QByteArray b = dosya(yol);
            if (b.contains(kGizliDize.toUtf8())) l << yol + QStringLiteral(": dize");
            if (b.contains(kGizliKelime.toUtf8())) l << yol + QStringLiteral(": kelime");
        }
        return l;
    }

    QString verses(const QString& kelime) { return cli({QStringLiteral("verses"), QStringLiteral("--words"), kelime}).out; }

private slots:
    // A library of three poems and a verse file built from all of them.
    void init() {
        QDir(home.filePath(QStringLiteral("Veri"))).removeRecursively();
        QVERIFY(shell::VeriKlasörleriniHazırla());
        library::ŞiirVeriTabanı vt;
        QVERIFY(vt.ŞiirVeriTabanıAç() != library::ŞiirVeriTabanı::AçmaSonucu::Başarısız);
        const QStringList şiirler[] = {
            {QStringLiteral("Gizli Şair"), kGizliDize + QStringLiteral("\r\n") + kOrtakDize},
            {QStringLiteral("Açık Şair"), kOrtakDize + QStringLiteral("\r\nsabah yeli eser durur")},
            {QStringLiteral("Yunus Emre"), QStringLiteral("gelin tanış olalım\r\nişi kolay kılalım")},
        };
        for (const QStringList& s : şiirler) {
            library::Şiir ş;
            ş.ŞairinAdı = s[0];
            ş.ŞiirinAdı = QStringLiteral("Şiir");
            ş.Şiir1 = s[1];
            const qint64 no = vt.ekle(ş);
            QVERIFY(no > 0);
            if (s[0] == QStringLiteral("Gizli Şair")) gizliNo = no;
        }
        vt.kapat();
        QCOMPARE(cli({QStringLiteral("build-verses")}).out, QStringLiteral("6 dize yazıldı\n"));
        QVERIFY(verses(kGizliKelime).contains(kGizliDize));
        // The test sees the secret where it is before it is hidden.
        QVERIFY(dosya(veri(QStringLiteral("ŞiirŞiir.mdb"))).contains(kGizliDize.toUtf8()));
        QVERIFY(dosya(veri(QStringLiteral("YazYaz.mdb"))).contains(kGizliDize.toUtf8()));
        QVERIFY(dosya(writing::yazDizinYolu()).contains(kGizliDize.toUtf8()));
    }

    // Locked from the command line, or deleted through the store as the
    // windows delete: gone from every file once the command returns, and
    // from a backup taken right after; the line another poem has stays.
    void hiddenPoemLeavesNoTrace_data() {
        QTest::addColumn<QString>("nasıl");
        QTest::newRow("lock --id") << QStringLiteral("id");
        QTest::newRow("lock --poet") << QStringLiteral("poet");
        QTest::newRow("şiiri sil") << QStringLiteral("sil");
        QTest::newRow("şairin şiirlerini sil") << QStringLiteral("şairiSil");
    }
    void hiddenPoemLeavesNoTrace() {
        QFETCH(QString, nasıl);
        if (nasıl == QStringLiteral("id") || nasıl == QStringLiteral("poet")) {
            const QStringList hedef = nasıl == QStringLiteral("id")
                                          ? QStringList{QStringLiteral("--id"), QString::number(gizliNo)}
                                          : QStringList{QStringLiteral("--poet"), QStringLiteral("Gizli Şair")};
            const Çıktı ç = cli(QStringList{QStringLiteral("lock")} + hedef, "parola\n");
            QVERIFY2(ç.kod == 0, qPrintable(ç.err));
        } else {
            library::ŞiirVeriTabanı vt;
            QVERIFY(vt.ŞiirVeriTabanıAç() != library::ŞiirVeriTabanı::AçmaSonucu::Başarısız);
            vt.metinlerKalktı = [&vt](const library::KalkanMetinler& m) { QVERIFY(writing::kalkanŞiirlerinDizeleriniSil(vt.db(), m)); };
            if (nasıl == QStringLiteral("sil")) QCOMPARE(library::şiiriSil(vt, gizliNo), library::KomutSonucu::Yapıldı);
            else QVERIFY(library::şairinŞiirleriniSil(vt, QStringLiteral("Gizli Şair")));
        }
        const Çıktı yedek = cli({QStringLiteral("backup"), QStringLiteral("ŞiirŞiir.mdb")});
        QVERIFY2(yedek.kod == 0, qPrintable(yedek.err));
        QVERIFY(QFile::exists(shell::yollar().yedek + QStringLiteral("ŞiirŞiir.mdb")));

        QCOMPARE(izler(), QStringList());
        QVERIFY(!verses(kGizliKelime).contains(kGizliDize));
        QCOMPARE(verses(QStringLiteral("ortak")), QStringLiteral("1\t") + kOrtakDize + QStringLiteral("\n"));
        QVERIFY(verses(QStringLiteral("sabah")).contains(QStringLiteral("sabah yeli eser durur")));

        // The search index still answers, from the poems as they are now.
        library::ŞiirVeriTabanı vt;
        QVERIFY(vt.okumakİçinAç());
        QVERIFY(library::aramaDiziniGeçerli(vt.db()));
        QCOMPARE(*library::dizindenŞairler(vt.db(), {{QStringLiteral("zümrüt")}}), QStringList());
        QCOMPARE(*library::dizindenŞairler(vt.db(), {{QStringLiteral("ortak")}}), QStringList{QStringLiteral("Açık Şair")});
        QCOMPARE(vt.db().count(QStringLiteral("SELECT 1 FROM tblŞiirAraKelime WHERE kelime = ?"), {kGizliKelime}), 0);
    }

    // A library whose index logged old texts (the first version), with a
    // locked poem's text in that log and in a free page: its first writable
    // opening (the program's, or a lock's) applies and replaces the log and
    // rewrites the file.
    void oldStyleLibraryCleanedOnFirstWritableOpening_data() {
        QTest::addColumn<bool>("kilitle");
        QTest::newRow("açılış") << false;
        QTest::newRow("lock") << true;
    }
    void oldStyleLibraryCleanedOnFirstWritableOpening() {
        QFETCH(bool, kilitle);
        const QString yol = veri(QStringLiteral("ŞiirŞiir.mdb"));
        {
            DüzBağlantı düz(yol);
            QVERIFY(düz.çalıştır(QStringLiteral(
                "PRAGMA secure_delete = OFF;"
                "DROP TRIGGER \"tblŞiirAra_ekle\"; DROP TRIGGER \"tblŞiirAra_sil\"; DROP TRIGGER \"tblŞiirAra_değiştir\";"
                "DROP TABLE tblŞiirAraDeğişen;"
                "CREATE TABLE tblŞiirAraDeğişen (sıra INTEGER PRIMARY KEY, satır INTEGER, eskiVar INTEGER, eskiŞiir1);"
                "CREATE TRIGGER tblŞiirAra_değiştir AFTER UPDATE OF ŞiirSayıNo, ŞairinAdı, Şiir1 ON tblŞiir BEGIN "
                "INSERT INTO tblŞiirAraDeğişen (satır, eskiVar, eskiŞiir1) VALUES (old.ŞiirSayıNo, 1, old.Şiir1); END;"
                "UPDATE tblŞiirAraDurum SET sürüm = 1;"
                "CREATE TABLE geçici (x); INSERT INTO geçici VALUES (printf('%.3000c', 'a') || '%1'); DROP TABLE geçici;"
                "UPDATE tblŞiir SET Şiir1 = 'şifreli<e' WHERE ŞiirSayıNo = %2;")
                                             .arg(kGizliDize)
                                             .arg(gizliNo)));
        }
        QVERIFY(dosya(yol).contains(kGizliDize.toUtf8()));
        {
            // A read-only look neither uses nor cleans it.
            library::ŞiirVeriTabanı vt;
            QVERIFY(vt.okumakİçinAç());
            QVERIFY(!library::aramaDiziniGeçerli(vt.db()));
        }
        library::ŞiirVeriTabanı vt;
        if (kilitle) {
            const Çıktı ç = cli({QStringLiteral("lock"), QStringLiteral("--poet"), QStringLiteral("Yunus Emre")}, "parola\n");
            QVERIFY2(ç.kod == 0, qPrintable(ç.err));
            QVERIFY(vt.okumakİçinAç());
        } else {
            QVERIFY(vt.ŞiirVeriTabanıAç() != library::ŞiirVeriTabanı::AçmaSonucu::Başarısız);
        }
        QVERIFY(library::aramaDiziniGeçerli(vt.db()));
        QCOMPARE(vt.db().count(QStringLiteral("SELECT 1 FROM sqlite_master WHERE sql LIKE '%eskiŞiir1%'")), 0);
        QCOMPARE(vt.db().count(QStringLiteral("SELECT 1 FROM tblŞiirAraKelime WHERE kelime = ?"), {kGizliKelime}), 0);
        QCOMPARE(*library::dizindenŞairler(vt.db(), {{QStringLiteral("ortak")}}), QStringList{QStringLiteral("Açık Şair")});
        vt.kapat();
        QVERIFY(!dosya(yol).contains(kGizliDize.toUtf8()));
        QVERIFY(!dosya(yol).contains(kGizliKelime.toUtf8()));
    }

    // The verse file cannot be cleaned (damaged): the lock is committed and
    // holds (the poem opens again with its password), but the command says
    // the lines stayed and fails.
    void lockWhoseVerseCleanupFailsSaysSo() {
        QFile yaz(veri(QStringLiteral("YazYaz.mdb")));
        QVERIFY(yaz.open(QIODevice::WriteOnly | QIODevice::Truncate));
        yaz.write(QByteArray(4096, 'x'));
        yaz.close();
        const QStringList hedef{QStringLiteral("--id"), QString::number(gizliNo)};
        const Çıktı ç = cli(QStringList{QStringLiteral("lock")} + hedef, "parola\n");
        QCOMPARE(ç.kod, 1);
        QVERIFY2(ç.err.contains(writing::kDizelerSilinemediMesajı), qPrintable(ç.err));
        QVERIFY(!dosya(veri(QStringLiteral("ŞiirŞiir.mdb"))).contains(kGizliDize.toUtf8()));
        const Çıktı açılan = cli(QStringList{QStringLiteral("unlock")} + hedef, "parola\n");
        QVERIFY2(açılan.kod == 0, qPrintable(açılan.err));
        QCOMPARE(açılan.out, QStringLiteral("1 şiirin şifresi çözüldü\n"));
    }

    // Nothing selected: refused, the verse files as they were, no
    // intermediate file left.
    void buildOfNoPoemChangesNothing_data() {
        QTest::addColumn<QStringList>("seçim");
        QTest::newRow("şair yok") << QStringList{QStringLiteral("--column"), QStringLiteral("ŞairinAdı"),
                                                 QStringLiteral("--text"), QStringLiteral("Kimse"), QStringLiteral("--exact")};
        QTest::newRow("aranamaz grup") << QStringList{QStringLiteral("--column"), QStringLiteral("Şiir1"),
                                                      QStringLiteral("--text"), QStringLiteral("+ -"), QStringLiteral("--group")};
    }
    void buildOfNoPoemChangesNothing() {
        QFETCH(QStringList, seçim);
        const QByteArray mdb = dosya(veri(QStringLiteral("YazYaz.mdb")));
        const QByteArray dzn = dosya(writing::yazDizinYolu());
        QVERIFY(!dzn.isEmpty());
        const Çıktı ç = cli(QStringList{QStringLiteral("build-verses")} + seçim);
        QCOMPARE(ç.kod, 1);
        QCOMPARE(ç.err, QStringLiteral("Koşula uyan şiir yok; dize veritabanı değiştirilmedi.\n"));
        QCOMPARE(ç.out, QString());
        QVERIFY(dosya(veri(QStringLiteral("YazYaz.mdb"))) == mdb);
        QVERIFY(dosya(writing::yazDizinYolu()) == dzn);
        QVERIFY(!QFile::exists(shell::şiirlerDosyasıYolu()));
    }

    // The README's example selects the one poet's poems, and replaces.
    void readmeExampleSelectsThePoet() {
        const Çıktı ç = cli({QStringLiteral("build-verses"), QStringLiteral("--column"), QStringLiteral("ŞairinAdı"),
                             QStringLiteral("--text"), QStringLiteral("Yunus Emre"), QStringLiteral("--phrase"),
                             QStringLiteral("--exact")});
        QCOMPARE(ç.out, QStringLiteral("2 dize yazıldı\n"));
        QVERIFY(!verses(QStringLiteral("sabah")).contains(QStringLiteral("sabah")));
        QVERIFY(verses(QStringLiteral("gelin")).contains(QStringLiteral("gelin tanış olalım")));
        QVERIFY(!QFile::exists(shell::şiirlerDosyasıYolu()));
    }
};

QTEST_GUILESS_MAIN(TestCliSecrets)
#include "tst_cli_secrets.moc"
