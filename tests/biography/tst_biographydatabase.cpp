// SPDX-License-Identifier: GPL-3.0-or-later
// The biography store: the file and its table, the placeholder, the name
// test, and the portrait files.

#include "biography/BiographyCsv.h"
#include "biography/BiographyDatabase.h"
#include "biography/Portraits.h"
#include "common/TestHome.h"
#include "shell/DataPaths.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <map>

#include <sqlite3.h>

using namespace velnora::biography;

// Each test runs on the TestHome held in home_, which lives as long as the test object. QtTest
// runs init() before every test function, so no test sees another's poets or portraits.
class TestBiographyDatabase : public QObject {
    Q_OBJECT

    velnora::test::TestHome home_;

    // Makes a 40×30 image of one colour. The portrait tests check its size and sample the centre
    // pixel (20, 15) or the corner (1, 1).
    static QImage resim(QColor renk) {
        QImage r(40, 30, QImage::Format_RGB32);
        r.fill(renk);
        return r;
    }

    // Reads the six text columns of one row with plain SQL instead of through oku(), so the test
    // sees what was actually saved (such as the "*" placeholders) rather than what the store gives
    // back. beklenen needs at least six entries, and a failed check returns from this helper only.
    static void saklananlar(ŞairVeriTabanı& vt, qint64 no, const QStringList& beklenen) {
        velnora::db::Query q = vt.bağlantı().query(
            QStringLiteral("SELECT ŞairAd, ŞairKitap, ŞairYaşam, ŞairDoğum, ŞairÖlüm, ŞairSöyleşi FROM tblŞair WHERE ŞairSayıNo = ?"), {no});
        QVERIFY(q.next());
        for (int i = 0; i < 6; ++i) QCOMPARE(q.text(i), beklenen[i]);
    }

    // Adds a poet with only a name and the life text "y" and returns the new number. If ekle fails
    // it returns 0, so a failed insert shows up later as lookups on number 0.
    static qint64 ekle(ŞairVeriTabanı& vt, const QString& ad) {
        Biyografi b;
        b.ŞairAd = ad;
        b.ŞairYaşam = QStringLiteral("y");
        return vt.ekle(b).value_or(0);
    }

private slots:
    // Deletes the database file and the whole portrait folder, then recreates the data folders, so
    // every test begins with no file and its first open reports Oluşturuldu.
    void init() {
        QFile::remove(velnora::shell::şairVeriTabanıYolu());
        QDir(velnora::shell::yollar().şairResim).removeRecursively();
        velnora::shell::VeriKlasörleriniHazırla();
    }

    // The first open creates an empty file. After kapat(), a raw sqlite3 connection checks the
    // schema and adds a row. The second open must then report Açıldı and see that row.
    void createdFileHasTheSevenColumnsAndPlainSchema() {
        ŞairVeriTabanı vt;
        QCOMPARE(vt.ŞairVeriTabanıAç(), ŞairVeriTabanı::AçmaSonucu::Oluşturuldu);
        QVERIFY(vt.şairler().empty());
        vt.kapat();

        // A plain sqlite3 connection (no Turkish collation registered) reads and writes the file.
        sqlite3* raw = nullptr;
        QCOMPARE(sqlite3_open(velnora::shell::şairVeriTabanıYolu().toUtf8().constData(), &raw), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        QCOMPARE(sqlite3_prepare_v2(raw, "SELECT name, type FROM pragma_table_info('tblŞair')", -1, &st, nullptr), SQLITE_OK);
        QStringList sütunlar;
        while (sqlite3_step(st) == SQLITE_ROW) {
            sütunlar << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            // After the append, a list size of 1 means the first column, which must be INTEGER;
            // every later column must be TEXT. The names and their order are compared with
            // şairSütunları() below.
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))), sütunlar.size() == 1 ? "INTEGER" : "TEXT");
        }
        sqlite3_finalize(st);
        QCOMPARE(sütunlar, şairSütunları());
        QCOMPARE(sqlite3_exec(raw, "INSERT INTO tblŞair (ŞairAd, ŞairYaşam) VALUES ('Ali', 'x')", nullptr, nullptr, nullptr), SQLITE_OK);
        // Sorting by name has to work on a connection that knows no custom collation, so the
        // column must not depend on one.
        QCOMPARE(sqlite3_exec(raw, "SELECT * FROM tblŞair ORDER BY ŞairAd", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);

        QCOMPARE(vt.ŞairVeriTabanıAç(), ŞairVeriTabanı::AçmaSonucu::Açıldı);
        QCOMPARE(vt.şairler().size(), size_t(1));
    }

    // Writes a plain text file where the database belongs. Opening it must report Okunamadı with a
    // message and leave every byte as it was, so the store never overwrites or recreates a file it
    // cannot read.
    void aFileThatIsNoBiographyDatabaseIsNeverReplaced() {
        QFile f(velnora::shell::şairVeriTabanıYolu());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("bu bir veritabanı değil, yalnızca metin");
        f.close();
        ŞairVeriTabanı vt;
        QCOMPARE(vt.ŞairVeriTabanıAç(), ŞairVeriTabanı::AçmaSonucu::Okunamadı);
        QVERIFY(!vt.hata().isEmpty());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("bu bir veritabanı değil, yalnızca metin"));
    }

    // A file whose pages are damaged, or whose table lacks its columns,
    // would list no poets as if there were none: it is said to be unreadable.
    void damagedOrMalformedFileIsUnreadable_data() {
        QTest::addColumn<bool>("hasarlı");
        QTest::newRow("damaged pages") << true;
        QTest::newRow("table without its columns") << false;
    }
    // Both cases take the file's bytes before opening and compare them afterwards, so a failed
    // open must leave the file exactly as it was.
    void damagedOrMalformedFileIsUnreadable() {
        QFETCH(bool, hasarlı);
        const QString yol = velnora::shell::şairVeriTabanıYolu();
        if (hasarlı) {
            ŞairVeriTabanı vt;
            QCOMPARE(vt.ŞairVeriTabanıAç(), ŞairVeriTabanı::AçmaSonucu::Oluşturuldu);
            // Two hundred rows, each with a 900-character life text (15 characters repeated 60
            // times), spread the table over many pages. The file is then reopened once to show it
            // was valid before the damage.
            for (int i = 0; i < 200; ++i) {
                Biyografi b;
                b.ŞairAd = QStringLiteral("Şair %1").arg(i);
                b.ŞairYaşam = QStringLiteral("uzun bir hayat ").repeated(60);
                QVERIFY(vt.ekle(b));
            }
            vt.kapat();
            QCOMPARE(vt.ŞairVeriTabanıAç(), ŞairVeriTabanı::AçmaSonucu::Açıldı);
            vt.kapat();
            // Noise over the start of the second page, where the table begins.
            QFile f(yol);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // The file must be longer than eight 16384-byte blocks, so that the 12288 bytes
            // written at offset 16384 fall inside the file instead of extending it.
            QVERIFY(f.size() > 8 * 16384);
            QByteArray çöp(12288, '\0');
            for (int i = 0; i < çöp.size(); ++i) çöp[i] = char(i * 7919 % 251);
            f.seek(16384);
            f.write(çöp);
        } else {
            sqlite3* raw = nullptr;
            QCOMPARE(sqlite3_open(yol.toUtf8().constData(), &raw), SQLITE_OK);
            // The table has the right name but only the ŞairAd column, so a check on the table
            // name alone would not be enough to reject it.
            QCOMPARE(sqlite3_exec(raw, "CREATE TABLE tblŞair (ŞairAd TEXT); INSERT INTO tblŞair VALUES ('Ali')", nullptr, nullptr,
                                  nullptr),
                     SQLITE_OK);
            sqlite3_close(raw);
        }
        QFile f(yol);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray önce = f.readAll();
        f.close();
        ŞairVeriTabanı vt;
        QCOMPARE(vt.ŞairVeriTabanıAç(), ŞairVeriTabanı::AçmaSonucu::Okunamadı);
        QVERIFY(!vt.hata().isEmpty());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), önce);
    }

    // Damage past the first page: the file opens, but a read that meets it
    // says so instead of giving a short or empty list.
    void aReadThatMeetsDamageSaysSo() {
        {
            // The store lives only inside this block. Its destructor runs before the bytes are
            // overwritten below.
            ŞairVeriTabanı vt;
            vt.ŞairVeriTabanıAç();
            for (int i = 0; i < 300; ++i) {
                Biyografi b;
                b.ŞairAd = QStringLiteral("Şair %1").arg(i);
                b.ŞairYaşam = QString(400, QLatin1Char('h'));
                QVERIFY(vt.ekle(b));
            }
        }
        QFile f(velnora::shell::şairVeriTabanıYolu());
        // Three hundred rows with 400-character life texts must make the file longer than twenty
        // 4096-byte pages, so pages 8 to 19 really exist.
        QVERIFY(f.size() > 20 * 4096);
        QVERIFY(f.open(QIODevice::ReadWrite));
        for (int sayfa = 8; sayfa < 20; ++sayfa) {   // leaves, past the table's root
            f.seek(qint64(sayfa) * 4096);
            f.write(QByteArray(4096, '\x5A'));
        }
        f.close();

        ŞairVeriTabanı vt;
        // Finding the damage at opening also passes the test. Otherwise every read that meets it
        // must set okumaHatası().
        if (vt.ŞairVeriTabanıAç() == ŞairVeriTabanı::AçmaSonucu::Okunamadı) return;   // caught at opening
        vt.şairler();
        QVERIFY(vt.okumaHatası());
        QVERIFY(!vt.hata().isEmpty());
        vt.hepsi();
        QVERIFY(vt.okumaHatası());
        // After a failed read, the CSV export gives an empty result rather than a partial list.
        QVERIFY(biyografilerCsv(vt).isEmpty());
    }

    // Empty fields are stored as "*", but oku() gives them back empty, so the record read back
    // equals b once its number is set. The line break inside ŞairYaşam must also survive. A number
    // with no row gives no record.
    void placeholderStoredAndReadBackEmpty() {
        ŞairVeriTabanı vt;
        vt.ŞairVeriTabanıAç();
        Biyografi b;
        b.ŞairAd = QStringLiteral("Ahmet Haşim");
        b.ŞairYaşam = QStringLiteral("1884'te Bağdat'ta doğdu.\nİstanbul'da öldü.");
        const std::optional<qint64> no = vt.ekle(b);
        QVERIFY(no);
        saklananlar(vt, *no, {b.ŞairAd, QStringLiteral("*"), b.ŞairYaşam, QStringLiteral("*"), QStringLiteral("*"), QStringLiteral("*")});
        b.ŞairSayıNo = *no;
        QCOMPARE(vt.oku(*no), std::optional<Biyografi>(b));
        QVERIFY(!vt.oku(*no + 100));
    }

    // Expected order, ignoring case, with Turkish letters in their own places: C before ç, dotless
    // ı before İ, o before Ö. For example, "çelebi" follows "Cahit" and "ılgaz" precedes "İlhan".
    void listIsInTurkishOrder() {
        ŞairVeriTabanı vt;
        vt.ŞairVeriTabanıAç();
        for (const char* ad : {"Zeynep", "çelebi", "Cahit", "İlhan", "ılgaz", "Dilek", "Özdemir", "orhan"}) {
            Biyografi b;
            b.ŞairAd = QString::fromUtf8(ad);
            b.ŞairYaşam = QStringLiteral("y");
            QVERIFY(vt.ekle(b));
        }
        QStringList adlar;
        for (const ŞairSatırı& s : vt.şairler()) adlar << s.ŞairAd;
        QCOMPARE(adlar, QStringList({"Cahit", "çelebi", "Dilek", "ılgaz", "İlhan", "orhan", "Özdemir", "Zeynep"}));
    }

    // adaGöreBul matches the whole name. It ignores blanks at the ends, treats repeated inner
    // blanks as one, and ignores Turkish case. % and _ count as ordinary characters, not LIKE
    // wildcards. A prefix or an empty name finds nothing.
    void nameTest_data() {
        QTest::addColumn<QString>("aranan");
        QTest::addColumn<bool>("bulunur");
        QTest::newRow("same") << "Ahmet Haşim" << true;
        QTest::newRow("blanks around and inside") << "  Ahmet   Haşim " << true;
        QTest::newRow("Turkish case") << "AHMET HAŞİM" << true;
        QTest::newRow("prefix only") << "Ahmet" << false;
        QTest::newRow("percent is no wildcard") << "Ahmet%" << false;
        QTest::newRow("underscore is no wildcard") << "Ahmet_Haşim" << false;
        QTest::newRow("apostrophe") << "Ahmet'Haşim" << false;
        QTest::newRow("empty") << "" << false;
    }
    void nameTest() {
        QFETCH(QString, aranan);
        QFETCH(bool, bulunur);
        ŞairVeriTabanı vt;
        vt.ŞairVeriTabanıAç();
        Biyografi b;
        b.ŞairAd = QStringLiteral("Ahmet Haşim");
        b.ŞairYaşam = QStringLiteral("y");
        const qint64 no = *vt.ekle(b);
        // A second poet whose name starts with the first one's is present, so every successful
        // search must also return the first number, not this one.
        b.ŞairAd = QStringLiteral("Ahmet Haşimoğlu");
        vt.ekle(b);
        QCOMPARE(vt.adaGöreBul(aranan).has_value(), bulunur);
        if (bulunur) QCOMPARE(*vt.adaGöreBul(aranan), no);
    }

    // üzerineYaz replaces the fields of an existing row and returns false for a number with no
    // row. sil succeeds once and then returns false.
    void overwriteAndDelete() {
        ŞairVeriTabanı vt;
        vt.ŞairVeriTabanıAç();
        Biyografi b;
        b.ŞairAd = QStringLiteral("Nâzım");
        b.ŞairYaşam = QStringLiteral("eski");
        const qint64 no = *vt.ekle(b);
        b.ŞairYaşam = QStringLiteral("yeni");
        b.ŞairKitap = QStringLiteral("Kuvâyi Milliye");
        QVERIFY(vt.üzerineYaz(no, b));
        QCOMPARE(vt.oku(no)->ŞairYaşam, QStringLiteral("yeni"));
        QCOMPARE(vt.oku(no)->ŞairKitap, QStringLiteral("Kuvâyi Milliye"));
        QVERIFY(!vt.üzerineYaz(no + 1, b));
        QVERIFY(vt.sil(no));
        QVERIFY(!vt.oku(no));
        QVERIFY(!vt.sil(no));
    }

    // portreYaz saves a JPEG at şairResim plus "<number>.jpg". JPEG loses detail, so the colour
    // checks use thresholds. Number 0 has no path and cannot be written.
    void portraitRoundTripAsJpeg() {
        const qint64 no = 7;
        QVERIFY(portreOku(no).isNull());
        QVERIFY(portreYaz(no, resim(Qt::red)));
        const QString yol = velnora::shell::yollar().şairResim + QStringLiteral("7.jpg");
        QCOMPARE(portreYolu(no), yol);
        QFile f(yol);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.read(3), QByteArray("\xFF\xD8\xFF"));   // JPEG
        const QImage geri = portreOku(no);
        QCOMPARE(geri.size(), QSize(40, 30));
        QVERIFY(qRed(geri.pixel(20, 15)) > 200 && qGreen(geri.pixel(20, 15)) < 60);
        QVERIFY(portreSil(no));
        QVERIFY(!portreVar(no));
        QVERIFY(portreSil(no));   // a missing file is no error
        QVERIFY(portreYolu(0).isEmpty());
        QVERIFY(!portreYaz(0, resim(Qt::red)));
    }

    // A bitmap saved under the .jpg name still loads with its exact colour, so portreOku
    // recognises the image by its content, not by the extension.
    void bitmapUnderTheJpegNameLoads() {
        QVERIFY(resim(Qt::blue).save(portreYolu(3), "BMP"));
        const QImage geri = portreOku(3);
        QCOMPARE(geri.size(), QSize(40, 30));
        QCOMPARE(geri.pixelColor(1, 1), QColor(Qt::blue));
    }

    // The default store uses the shell's şairResim folder. A store opened at başka/Şair.mdb uses
    // başka/Şair_Resim/ next to that file.
    void theDatabaseKnowsItsPortraitFolder() {
        ŞairVeriTabanı vt;
        QCOMPARE(QDir(vt.resimKlasörü()).canonicalPath(), QDir(velnora::shell::yollar().şairResim).canonicalPath());
        ŞairVeriTabanı başka(home_.filePath(QStringLiteral("başka/Şair.mdb")));
        QCOMPARE(başka.resimKlasörü(), home_.filePath(QStringLiteral("başka/Şair_Resim/")));
    }

    void oldNamesNeverLeaveThePortraitFolder_data() {
        QTest::addColumn<QString>("ad");
        QTest::newRow("slash") << "../../dışarı";
        QTest::newRow("backslash") << "..\\dışarı";
        QTest::newRow("dot dot") << "..";
        QTest::newRow("dot") << ".";
        QTest::newRow("absolute") << "/tmp/velnora-dışarı";
    }
    // Names containing slashes, backslashes, dots or an absolute path must still give an old-style
    // path directly inside the portrait folder, ending in "_01.jpg".
    void oldNamesNeverLeaveThePortraitFolder() {
        QFETCH(QString, ad);
        const QFileInfo eski(eskiPortreYolu(ad));
        QCOMPARE(eski.absoluteDir().canonicalPath(), QDir(velnora::shell::yollar().şairResim).canonicalPath());
        QVERIFY(eski.fileName().endsWith(QStringLiteral("_01.jpg")));
    }

    // Portraits named after their poet by earlier versions move to their
    // records when the file is opened; a shared one is copied to each.
    void oldPortraitsMoveToTheirRecordsAtOpening() {
        // Maps each poet's name to the number ekle gave it. Only a_b gets an old file, yet both
        // "a/b" and "a_b" end up blue, so both names lead to that one file.
        std::map<QString, qint64> no;
        {
            ŞairVeriTabanı vt;
            vt.ŞairVeriTabanıAç();
            for (const char* ad : {"Fuzuli", "a/b", "a_b", "Kendi Resmi Var", "Resimsiz"})
                no[QString::fromUtf8(ad)] = ekle(vt, QString::fromUtf8(ad));
        }
        const QString klasör = velnora::shell::yollar().şairResim;
        QVERIFY(resim(Qt::red).save(eskiPortreYolu(QStringLiteral("Fuzuli")), "BMP"));
        QVERIFY(resim(Qt::blue).save(eskiPortreYolu(QStringLiteral("a_b")), "JPEG"));
        QVERIFY(resim(Qt::green).save(eskiPortreYolu(QStringLiteral("Kendi Resmi Var")), "BMP"));
        QVERIFY(portreYaz(no[QStringLiteral("Kendi Resmi Var")], resim(Qt::yellow)));
        // This old file matches no record. It must be left in place.
        QVERIFY(resim(Qt::gray).save(eskiPortreYolu(QStringLiteral("Silinmiş Şair")), "BMP"));   // no record

        ŞairVeriTabanı vt;
        QCOMPARE(vt.ŞairVeriTabanıAç(), ŞairVeriTabanı::AçmaSonucu::Açıldı);
        QCOMPARE(portreOku(no[QStringLiteral("Fuzuli")]).pixelColor(1, 1), QColor(Qt::red));
        QVERIFY(!QFileInfo::exists(eskiPortreYolu(QStringLiteral("Fuzuli"))));
        for (const char* ad : {"a/b", "a_b"}) QVERIFY(qBlue(portreOku(no[QString::fromUtf8(ad)]).pixel(1, 1)) > 200);
        QVERIFY(!QFileInfo::exists(eskiPortreYolu(QStringLiteral("a_b"))));
        // A record's own portrait is never replaced, and the old file it did not take stays.
        QCOMPARE(qRed(portreOku(no[QStringLiteral("Kendi Resmi Var")]).pixel(1, 1)) > 200 &&
                     qGreen(portreOku(no[QStringLiteral("Kendi Resmi Var")]).pixel(1, 1)) > 200,
                 true);
        QVERIFY(QFileInfo::exists(eskiPortreYolu(QStringLiteral("Kendi Resmi Var"))));
        QVERIFY(QFileInfo::exists(eskiPortreYolu(QStringLiteral("Silinmiş Şair"))));
        QVERIFY(!portreVar(no[QStringLiteral("Resimsiz")]));

        // Moved once: a portrait deleted later does not come back at the next opening.
        QVERIFY(portreSil(no[QStringLiteral("Fuzuli")]));
        QCOMPARE(vt.ŞairVeriTabanıAç(), ŞairVeriTabanı::AçmaSonucu::Açıldı);
        QVERIFY(!portreVar(no[QStringLiteral("Fuzuli")]));
        QCOMPARE(QDir(klasör).entryList(QDir::Files).size(), 5);   // a/b, a_b, own; 2 old kept
    }

    void aCheckedWriteRefusesARowChangedSinceItWasRead() {
        ŞairVeriTabanı vt;
        vt.ŞairVeriTabanıAç();
        const qint64 no = ekle(vt, QStringLiteral("Fuzuli"));
        const Biyografi yüklenen = *vt.oku(no);
        Biyografi yeni = yüklenen;
        yeni.ŞairKitap = QStringLiteral("Leylâ vü Mecnûn");

        // Another connection (another program) changes the row meanwhile.
        ŞairVeriTabanı başka;
        başka.ŞairVeriTabanıAç();
        Biyografi araya = yüklenen;
        araya.ŞairDoğum = QStringLiteral("1480");
        QVERIFY(başka.üzerineYaz(no, araya));

        // The row changed after yüklenen was read, so nothing is written. The other connection's
        // ŞairDoğum stays, and ŞairKitap stays empty.
        QCOMPARE(vt.denetleyerekYaz(no, yüklenen, yeni), ŞairVeriTabanı::YazmaSonucu::Değişmiş);
        QCOMPARE(vt.oku(no)->ŞairDoğum, QStringLiteral("1480"));
        QVERIFY(vt.oku(no)->ŞairKitap.isEmpty());

        const Biyografi şimdiki = *vt.oku(no);
        // Compared against the current row, the same change is written.
        QCOMPARE(vt.denetleyerekYaz(no, şimdiki, yeni), ŞairVeriTabanı::YazmaSonucu::Yazıldı);
        QCOMPARE(vt.oku(no)->ŞairKitap, QStringLiteral("Leylâ vü Mecnûn"));

        const Biyografi sonYüklenen = *vt.oku(no);
        QVERIFY(başka.sil(no));
        // A row deleted since it was read also counts as changed, and nothing is recreated.
        QCOMPARE(vt.denetleyerekYaz(no, sonYüklenen, yeni), ŞairVeriTabanı::YazmaSonucu::Değişmiş);
        QVERIFY(!vt.oku(no));
    }
};

// Runs the tests on a QCoreApplication, without any widgets.
QTEST_GUILESS_MAIN(TestBiographyDatabase)
#include "tst_biographydatabase.moc"
