// SPDX-License-Identifier: GPL-3.0-or-later
// velnora-cli bios-import and bios-export, run as a user would.

#include "biography/BiographyDatabase.h"
#include "biography/Portraits.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "common/CliRun.h"

using namespace velnora::biography;

// Every test shares one QTemporaryDir home for the whole run; init() clears only its Veri folder,
// so the BMP and CSV files the tests write at the top of home stay and are overwritten by name.
class TestCliBiographies : public QObject {
    Q_OBJECT

    QTemporaryDir home;

    using Çıktı = velnora::test::CliÇıktı;
    // Passes the temporary home path and args to cliÇalıştır; the result's kod is compared with 0,
    // 1 or 2 and its out and err with the exact report text.
    Çıktı run(const QStringList& args) { return velnora::test::cliÇalıştır(home.path(), args); }

    // Writes içerik under home and returns its path. The tests hand that path to bios-import, and
    // the import report begins with it, which is why expected output is built as csv + "...".
    QString dosya(const QString& ad, const QByteArray& içerik) { return velnora::test::dosyaYaz(home.path(), ad, içerik); }

    // Where the tests look for what the CLI stored. If these differ from where velnora-cli writes
    // under the same home, hepsi() finds nothing and every size check fails.
    QString veriTabanı() const { return home.filePath(QStringLiteral("Veri/ŞairŞiir.mdb")); }
    QString resimKlasörü() const { return home.filePath(QStringLiteral("Veri/Şair_Resim")); }

    // Reads the stored records straight from the database file rather than through the CLI. Tests
    // index the result by position, so they rely on the order vt.hepsi() gives.
    std::vector<Biyografi> hepsi() {
        ŞairVeriTabanı vt(veriTabanı());
        // An Okunamadı open yields an empty list, so a later size or index check fails instead of
        // reading a broken handle.
        if (vt.ŞairVeriTabanıAç() == ŞairVeriTabanı::AçmaSonucu::Okunamadı) return {};
        return vt.hepsi();
    }

    // A stored record, full, with a portrait; what an import over it leaves.
    Biyografi tamKayıt() {
        // A 12 by 8 portrait; later checks tell this portrait apart from the 20 by 10 and 10 to 12
        // pixel ones by its size alone.
        QImage r(12, 8, QImage::Format_RGB32);
        r.fill(Qt::blue);
        r.save(home.filePath(QStringLiteral("ışık.bmp")), "BMP");
        // All seven columns, with the portrait cell naming the BMP just saved by its bare file
        // name.
        dosya(QStringLiteral("tam.csv"), "name,life,books,birth,death,interview,portrait\r\n"
                                         "Işık Fuzuli,eski hayat,Leylâ vü Mecnûn,1480,1556,söyleşi,ışık.bmp\r\n");
        const Çıktı ç = run({QStringLiteral("bios-import"), home.filePath(QStringLiteral("tam.csv"))});
        // A failed import only warns here; the default Biyografi returned below then makes the
        // caller's own checks fail.
        if (ç.kod != 0) qWarning() << ç.err;
        const std::vector<Biyografi> b = hepsi();
        // front() is taken only when the list is non-empty; an empty database gives a
        // default-constructed record.
        return b.empty() ? Biyografi() : b.front();
    }

private slots:
    // Each test starts with no database and no portrait folder, so record counts and portrait
    // checks see only what that test imported.
    void init() { QDir(home.filePath(QStringLiteral("Veri"))).removeRecursively(); }

    void importExportRoundTrip() {
        QImage r(20, 10, QImage::Format_RGB32);
        r.fill(Qt::red);
        QVERIFY(r.save(home.filePath(QStringLiteral("haşim.bmp")), "BMP"));
        // The rows exercise CSV quoting: a quoted cell holding CRLF, a doubled quote, a bare LF
        // inside quotes, empty birth and death cells and a trailing empty portrait cell.
        const QString csv = dosya(QStringLiteral("şairler.csv"),
                                  "name,life,books,birth,death,interview,portrait\r\n"
                                  "Ahmet Haşim,\"Bağdat'ta doğdu.\r\nİstanbul'da öldü.\",\"Göl Saatleri\r\nPiyale\","
                                  "1884,1933,,haşim.bmp\r\n"
                                  "Şükufe Nihal,\"Öğretmen, yazar; \"\"Yakut Kayalar\"\"\",,,,\"— Neden yazdınız?\n— Yazmak için.\",\r\n");
        Çıktı ç = run({QStringLiteral("bios-import"), csv});
        QCOMPARE(ç.kod, 0);
        // The report is the path, the added and updated counts, then one indented line per added
        // name in file order.
        QCOMPARE(ç.out, csv + QStringLiteral(": 2 biyografi eklendi, 0 biyografi güncellendi\n"
                                             "  eklendi: Ahmet Haşim\n  eklendi: Şükufe Nihal\n"));
        std::vector<Biyografi> b = hepsi();
        QCOMPARE(b.size(), size_t(2));
        // A CRLF inside a quoted cell is stored as a single "\n".
        QCOMPARE(b[0].ŞairYaşam, QStringLiteral("Bağdat'ta doğdu.\nİstanbul'da öldü."));
        QCOMPARE(b[0].ŞairKitap, QStringLiteral("Göl Saatleri\nPiyale"));
        QCOMPARE(b[1].ŞairAd, QStringLiteral("Şükufe Nihal"));
        // The doubled "" in the file becomes one " in the stored text.
        QCOMPARE(b[1].ŞairYaşam, QStringLiteral("Öğretmen, yazar; \"Yakut Kayalar\""));
        QCOMPARE(b[1].ŞairSöyleşi, QStringLiteral("— Neden yazdınız?\n— Yazmak için."));
        // portreOku finds the image by record number in the portrait folder; its 20 by 10 size
        // proves it came from the red BMP.
        QCOMPARE(portreOku(b[0].ŞairSayıNo, resimKlasörü()).size(), QSize(20, 10));

        // Exported, emptied, imported again: the same biographies and portrait.
        ç = run({QStringLiteral("bios-export")});
        QCOMPARE(ç.kod, 0);
        QVERIFY(ç.out.startsWith(QStringLiteral("name,life,books,birth,death,interview,portrait\r\n")));
        // No cell of the export is a lone "*".
        QVERIFY(!ç.out.contains(QStringLiteral(",*,")));
        const QString dışarı = dosya(QStringLiteral("dışarı.csv"), ç.out.toUtf8());
        // The export is kept both as a file for re-import and as text for the byte-for-byte
        // comparison at the end.
        const QString ilkDışaAktarım = ç.out;
        // The portrait cell points at the stored copy, named by record number with a .jpg suffix
        // even though a BMP was imported: for record 7, ".../Veri/Şair_Resim/7.jpg".
        QVERIFY(ilkDışaAktarım.contains(resimKlasörü() + QStringLiteral("/%1.jpg").arg(b[0].ŞairSayıNo)));
        // Only the database file goes; the portrait folder stays, so the re-import reads portraits
        // from the paths the export wrote into it.
        QFile::remove(veriTabanı());
        ç = run({QStringLiteral("bios-import"), dışarı});
        QCOMPARE(ç.kod, 0);
        std::vector<Biyografi> geri = hepsi();
        QCOMPARE(geri.size(), b.size());
        for (size_t i = 0; i < b.size(); ++i) {
            // Record numbers may be reassigned on re-import, so each expected record takes the new
            // number before the whole records are compared with ==.
            b[i].ŞairSayıNo = geri[i].ŞairSayıNo;
            QCOMPARE(geri[i], b[i]);
        }
        // The second export must equal the first, so the re-import must also reproduce the record
        // numbers that appear in the portrait paths.
        QCOMPARE(run({QStringLiteral("bios-export")}).out, ilkDışaAktarım);
        QCOMPARE(portreOku(geri[0].ŞairSayıNo, resimKlasörü()).size(), QSize(20, 10));
    }

    void anExistingNameIsOverwritten() {
        // Two records; the second file below touches only one of them.
        dosya(QStringLiteral("a.csv"), "name,life\r\nOrhan Veli,eski\r\nCemal Süreya,c\r\n");
        QCOMPARE(run({QStringLiteral("bios-import"), home.filePath(QStringLiteral("a.csv"))}).kod, 0);
        // Columns in another order, and the name has padding, doubled inner spaces and other
        // letter case, yet it still matches the stored "Orhan Veli".
        dosya(QStringLiteral("b.csv"), "life,name,birth\r\nyeni,\"  ORHAN   veli \",1914\r\n");
        const Çıktı ç = run({QStringLiteral("bios-import"), home.filePath(QStringLiteral("b.csv"))});
        QCOMPARE(ç.kod, 0);
        // The report names the record by its stored spelling, not the file's "  ORHAN   veli ".
        QVERIFY(ç.out.endsWith(QStringLiteral(": 0 biyografi eklendi, 1 biyografi güncellendi\n  güncellendi: Orhan Veli\n")));
        const std::vector<Biyografi> b = hepsi();
        // No record was added, and the stored name keeps its spelling.
        QCOMPARE(b.size(), size_t(2));
        QCOMPARE(b[1].ŞairAd, QStringLiteral("Orhan Veli"));
        QCOMPARE(b[1].ŞairYaşam, QStringLiteral("yeni"));
        QCOMPARE(b[1].ŞairDoğum, QStringLiteral("1914"));
        // The record the second file does not name keeps its value.
        QCOMPARE(b[0].ŞairYaşam, QStringLiteral("c"));
    }

    void importMergesIntoTheStoredRecord_data() {
        QTest::addColumn<QByteArray>("içerik");
        QTest::addColumn<bool>("boşlarıYaz");
        QTest::addColumn<QStringList>("beklenen");   // life, books, birth, death, interview
        QTest::addColumn<QString>("özet");
        // The summary shared by the first three rows: the one match is reported as updated under
        // its stored spelling.
        const QString güncellendi = QStringLiteral(": 0 biyografi eklendi, 1 biyografi güncellendi\n  güncellendi: Işık Fuzuli\n");
        QTest::newRow("missing columns keep theirs, upper case İ and I")
            << QByteArray("name,life\r\nIŞIK FUZULİ,yeni hayat\r\n") << false
            << QStringList{"yeni hayat", "Leylâ vü Mecnûn", "1480", "1556", "söyleşi"} << güncellendi;
        // The empty books cell and the whitespace-only birth cell keep the stored values; only
        // life and death change.
        QTest::newRow("empty cells keep theirs, lower case ı and i")
            << QByteArray("name,life,books,birth,death,interview\r\nışık fuzuli,yeni hayat,,  ,1557,\r\n") << false
            << QStringList{"yeni hayat", "Leylâ vü Mecnûn", "1480", "1557", "söyleşi"} << güncellendi;
        // With --replace, the empty books and birth cells blank the stored values, while the
        // interview column, absent from the file, keeps its value.
        QTest::newRow("--replace empties the file's empty cells")
            << QByteArray("name,life,books,birth,death\r\nIşık  Fuzuli,yeni hayat,,,1557\r\n") << true
            << QStringList{"yeni hayat", "", "", "1557", "söyleşi"} << güncellendi;
        // Life matches the stored value and the empty birth cell keeps its value, so nothing
        // changes; the summary then counts the record as already the same and lists no names.
        QTest::newRow("nothing new")
            << QByteArray("name,life,birth\r\nIŞIK FUZULİ,eski hayat,\r\n") << false
            << QStringList{"eski hayat", "Leylâ vü Mecnûn", "1480", "1556", "söyleşi"}
            << QStringLiteral(": 0 biyografi eklendi, 0 biyografi güncellendi, 1 biyografi zaten aynıydı\n");
    }
    void importMergesIntoTheStoredRecord() {
        QFETCH(QByteArray, içerik);
        QFETCH(bool, boşlarıYaz);
        QFETCH(QStringList, beklenen);
        QFETCH(QString, özet);
        // Each row starts from the same full record with a 12 by 8 portrait.
        const Biyografi önce = tamKayıt();
        QVERIFY(portreVar(önce.ŞairSayıNo, resimKlasörü()));

        const QString csv = dosya(QStringLiteral("birleş.csv"), içerik);
        QStringList args{QStringLiteral("bios-import"), csv};
        // --replace goes between the command name and the file path.
        if (boşlarıYaz) args.insert(1, QStringLiteral("--replace"));
        const Çıktı ç = run(args);
        QVERIFY2(ç.kod == 0, qPrintable(ç.err));
        QCOMPARE(ç.out, csv + özet);

        const std::vector<Biyografi> b = hepsi();
        QCOMPARE(b.size(), size_t(1));
        // Same record number: the import updates in place rather than adding a record.
        QCOMPARE(b[0].ŞairSayıNo, önce.ŞairSayıNo);
        QCOMPARE(b[0].ŞairAd, QStringLiteral("Işık Fuzuli"));   // the stored spelling
        QCOMPARE((QStringList{b[0].ŞairYaşam, b[0].ŞairKitap, b[0].ŞairDoğum, b[0].ŞairÖlüm, b[0].ŞairSöyleşi}), beklenen);
        // The portrait stays with the record, whatever spelling the file used.
        QCOMPARE(portreOku(b[0].ŞairSayıNo, resimKlasörü()).size(), QSize(12, 8));
        // The export's portrait cell is exactly portreYolu for the record.
        QVERIFY(run({QStringLiteral("bios-export")}).out.contains(portreYolu(b[0].ŞairSayıNo, resimKlasörü())));
    }

    // Names that once made one file name ("a/b", "a_b"), or one too long
    // for a file name, each keep a portrait of their own.
    void everyPoetHasAPortraitOfHisOwn() {
        // A name 300 characters long.
        const QString uzunAd(300, QLatin1Char('z'));
        const QStringList adlar{QStringLiteral("a/b"), QStringLiteral("a_b"), uzunAd};
        const QList<QColor> renkler{Qt::red, Qt::blue, Qt::green};
        QByteArray csv("name,life,portrait\r\n");
        // Widths 10, 11 and 12 tie each stored portrait to its row; the colours differ too.
        for (int i = 0; i < 3; ++i) {
            QImage r(10 + i, 10, QImage::Format_RGB32);
            r.fill(renkler[i]);
            QVERIFY(r.save(home.filePath(QStringLiteral("r%1.bmp").arg(i)), "BMP"));
            // The cells go in unquoted, so "a/b" and the long name reach the CSV exactly as
            // written.
            csv += adlar[i].toUtf8() + ",hayat," + QStringLiteral("r%1.bmp").arg(i).toUtf8() + "\r\n";
        }
        const Çıktı ç = run({QStringLiteral("bios-import"), dosya(QStringLiteral("üç.csv"), csv)});
        QVERIFY2(ç.kod == 0, qPrintable(ç.err));
        const std::vector<Biyografi> b3 = hepsi();
        QCOMPARE(b3.size(), size_t(3));
        for (const Biyografi& b : b3) {
            // The record's row index in adlar gives its expected width; for example "a_b" at index
            // 1 must have the 11-pixel portrait.
            const int i = int(adlar.indexOf(b.ŞairAd));
            QVERIFY(i >= 0);
            QCOMPARE(portreOku(b.ŞairSayıNo, resimKlasörü()).width(), 10 + i);
        }
    }

    void replaceWithAnEmptyPortraitCellRemovesThePortrait() {
        const Biyografi önce = tamKayıt();
        // The portrait cell is empty.
        const QString csv = dosya(QStringLiteral("resimsiz.csv"), "name,life,portrait\r\nışık fuzuli,eski hayat,\r\n");
        // Without --replace, the empty portrait cell leaves the stored portrait in place.
        QCOMPARE(run({QStringLiteral("bios-import"), csv}).kod, 0);
        QVERIFY(portreVar(önce.ŞairSayıNo, resimKlasörü()));
        // With --replace, the same empty cell removes it.
        const Çıktı ç = run({QStringLiteral("bios-import"), QStringLiteral("--replace"), csv});
        QCOMPARE(ç.kod, 0);
        QVERIFY(ç.out.contains(QStringLiteral("güncellendi: Işık Fuzuli")));
        QVERIFY(!portreVar(önce.ŞairSayıNo, resimKlasörü()));
    }

    // The biographies are committed before the portraits are written: a
    // portrait that fails says so, and says what is in.
    void aPortraitFailingAfterTheCommitSaysWhatWasCommitted() {
        const Biyografi önce = tamKayıt();
        // A folder now sits where this record's portrait file goes, so writing that portrait fails
        // after the commit.
        QVERIFY(QFile::remove(portreYolu(önce.ŞairSayıNo, resimKlasörü())));
        QVERIFY(QDir().mkpath(portreYolu(önce.ŞairSayıNo, resimKlasörü())));   // a folder in the file's place
        const QString uzunAd(300, QLatin1Char('z'));   // once too long for a portrait's file name
        // Two rows: an update of the stored record with a portrait, and a new long-named record
        // with the same portrait source, which tamKayıt left in home.
        const QString csv = dosya(QStringLiteral("resimli.csv"),
                                  "name,life,portrait\r\nIŞIK FUZULİ,yeni hayat,ışık.bmp\r\n" + uzunAd.toUtf8() +
                                      ",hayat,ışık.bmp\r\n");
        const Çıktı ç = run({QStringLiteral("bios-import"), csv});
        // Exit code 1 even though the biographies were stored.
        QCOMPARE(ç.kod, 1);
        // The report still lists both rows as committed.
        QCOMPARE(ç.out, csv + QStringLiteral(": 1 biyografi eklendi, 1 biyografi güncellendi\n  eklendi: ") + uzunAd +
                            QStringLiteral("\n  güncellendi: Işık Fuzuli\n"));
        // The message for a file rejected before anything is written must not appear here.
        QVERIFY2(!ç.err.contains(QStringLiteral("hiçbir biyografi yazılmadı")), qPrintable(ç.err));
        QVERIFY2(ç.err.contains(QStringLiteral("biyografiler yukarıdaki gibi kaydedildi")), qPrintable(ç.err));
        // The failing portrait is named by the record's stored spelling and its path.
        QVERIFY(ç.err.contains(QStringLiteral("Işık Fuzuli: ") + portreYolu(önce.ŞairSayıNo, resimKlasörü())));
        // The long-named record's portrait was written, so nothing about it appears in err.
        QVERIFY(!ç.err.contains(uzunAd));
        const std::vector<Biyografi> b = hepsi();
        QCOMPARE(b.size(), size_t(2));
        QCOMPARE(b[0].ŞairYaşam, QStringLiteral("yeni hayat"));
        // The new record got the 12 by 8 portrait from ışık.bmp.
        QCOMPARE(portreOku(b[1].ŞairSayıNo, resimKlasörü()).size(), QSize(12, 8));
    }

    void malformedFileRejectedAndNothingWritten_data() {
        QTest::addColumn<QByteArray>("içerik");
        QTest::addColumn<QString>("hata");
        QTest::newRow("empty") << QByteArray() << "dosya boş";
        QTest::newRow("no life column") << QByteArray("name,books\r\nA,b\r\n") << "gerekli sütun yok: life";
        QTest::newRow("unknown column") << QByteArray("name,life,yaş\r\nA,b,c\r\n") << "bilinmeyen sütun";
        QTest::newRow("field count") << QByteArray("name,life\r\nA,b\r\nC,d,e\r\n") << "satır 3";
        // A life cell of spaces only counts as empty.
        QTest::newRow("blank life") << QByteArray("name,life\r\nA,b\r\nC,  \r\n") << "gerekli alan boş: life";
        QTest::newRow("open quote") << QByteArray("name,life\r\nA,\"b\r\n") << "satır 2";
        // The portrait cell names a file that does not exist.
        QTest::newRow("unreadable portrait") << QByteArray("name,life,portrait\r\nA,b,yok.jpg\r\n") << "resim okunamıyor";
    }
    void malformedFileRejectedAndNothingWritten() {
        QFETCH(QByteArray, içerik);
        QFETCH(QString, hata);
        // A record stored beforehand shows that a rejected file leaves the database as it was.
        dosya(QStringLiteral("önce.csv"), "name,life\r\nÖnceki,hayat\r\n");
        QCOMPARE(run({QStringLiteral("bios-import"), home.filePath(QStringLiteral("önce.csv"))}).kod, 0);
        const Çıktı ç = run({QStringLiteral("bios-import"), dosya(QStringLiteral("bozuk.csv"), içerik)});
        QCOMPARE(ç.kod, 1);
        QVERIFY2(ç.err.contains(hata), qPrintable(ç.err));
        // Every rejection reports that no biography was written.
        QVERIFY(ç.err.contains(QStringLiteral("hiçbir biyografi yazılmadı")));
        const std::vector<Biyografi> b = hepsi();
        QCOMPARE(b.size(), size_t(1));
        QCOMPARE(b[0].ŞairAd, QStringLiteral("Önceki"));
        // No portrait file was written, even in the row whose only fault is its portrait.
        QCOMPARE(QDir(resimKlasörü()).entryList(QDir::Files).size(), 0);
    }

    void aDamagedDatabaseIsReportedAndKept_data() {
        QTest::addColumn<bool>("veritabanı");
        // Either a file of plain bytes or a real database whose tblŞair lacks the expected
        // columns.
        QTest::newRow("not a database") << false;
        QTest::newRow("table without its columns") << true;
    }
    void aDamagedDatabaseIsReportedAndKept() {
        QFETCH(bool, veritabanı);
        // init() removed Veri, so it is made again before the file is written.
        QDir().mkpath(home.filePath(QStringLiteral("Veri")));
        QFile f(veriTabanı());
        if (veritabanı) {
            velnora::db::Database vt;
            QVERIFY(velnora::db::Database::createFile(veriTabanı(), QStringLiteral("CREATE TABLE tblŞair (ŞairAd TEXT)")));
            QVERIFY(vt.open(veriTabanı()));
            // A row in the table, so the table is not empty.
            QVERIFY(vt.exec(QStringLiteral("INSERT INTO tblŞair VALUES ('Ali')")));
        } else {
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("bozuk");
            f.close();
        }
        // The file's bytes before the export, to show it was neither repaired nor overwritten.
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray önce = f.readAll();
        f.close();
        const Çıktı ç = run({QStringLiteral("bios-export")});
        QCOMPARE(ç.kod, 1);
        // The error goes to err with a "Hata: " prefix, and nothing is exported on out.
        QVERIFY(ç.err.startsWith(QStringLiteral("Hata: ")));
        QVERIFY(ç.out.isEmpty());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), önce);
    }
};

// Runs the slots in declaration order under a QCoreApplication, with no GUI application.
QTEST_GUILESS_MAIN(TestCliBiographies)
#include "tst_cli_biographies.moc"
