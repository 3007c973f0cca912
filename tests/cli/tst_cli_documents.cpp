// SPDX-License-Identifier: GPL-3.0-or-later
// velnora-cli add-doc, export-doc and export, run as a user would: a poem
// out as a document and back in, a library out as CSV and into a fresh home.

#include "common/CipherSample.h"
#include "common/CliRun.h"
#include "common/OddFiles.h"
#include "library/PoemDatabase.h"
#include "shell/DataPaths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace velnora;
using namespace velnora::library;

// Runs the built CLI as a separate process against homes inside one temporary directory, then
// checks its exit code, its output and the poem store it leaves behind.
class TestCliDocuments : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Result of one CLI run: kod is the exit code, or -1 on a crash or timeout; out keeps the raw
    // stdout bytes so CRLF line ends can be compared exactly, and err is decoded as UTF-8.
    struct Çıktı {
        int kod;
        QByteArray out;
        QString err;
    };

    // Path of a home under the temporary directory; the default is the main home, and "yeni" is
    // used as a second, fresh home to add or import into.
    QString ev(const QString& ad = QStringLiteral("ev")) const { return dir_.filePath(ad); }

    // Puts --home and the home before the subcommand arguments, and writes giriş to stdin only
    // when it is non-empty.
    Çıktı run(const QStringList& args, const QString& home, const QByteArray& giriş = {}) {
        QProcess p;
        p.start(QStringLiteral(VELNORA_CLI), QStringList{QStringLiteral("--home"), home} + args);
        if (!giriş.isEmpty()) p.write(giriş);
        // Closing stdin in every case means a command that reads it sees end of input instead of
        // waiting until the timeout.
        p.closeWriteChannel();
        // Waits at most 60000 ms; a hung run comes back as code -1 with a note in err, so the
        // comparisons fail instead of the test blocking.
        if (!p.waitForFinished(60000)) return {-1, {}, QStringLiteral("did not finish")};
        // A run that did not exit normally maps to -1, so a crash can never be read as exit code
        // 0.
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
                QString::fromUtf8(p.readAllStandardError())};
    }

    // Writes a named file into the temporary directory through the shared helper and returns its
    // path, which is what the tests pass to the CLI.
    QString dosya(const QString& ad, const QByteArray& içerik) { return velnora::test::dosyaYaz(dir_.path(), ad, içerik); }

    // The poem store of a home, opened (created when missing).
    static std::unique_ptr<ŞiirVeriTabanı> kütüphane(const QString& home) {
        // The Veri folder has to exist before the store file can be created inside it.
        QDir().mkpath(home + QStringLiteral("/Veri"));
        auto vt = std::make_unique<ŞiirVeriTabanı>(home + QStringLiteral("/Veri/ŞiirŞiir.mdb"));
        // The return value of the open call is not checked; a failed open shows up later as a
        // failed query or insert.
        vt->ŞiirVeriTabanıAç();
        return vt;
    }

    // Every poem of a home, each field but the number, in number order.
    static QList<QStringList> tümŞiirler(const QString& home) {
        auto vt = kütüphane(home);
        QList<QStringList> l;
        // Ordering by number makes two homes comparable row by row, and mid(1) drops the number,
        // since the same poem added to another home may get a different number.
        db::Query q = vt->db().query(QStringLiteral("SELECT * FROM tblŞiir ORDER BY ŞiirSayıNo"));
        while (q.next()) l << Şiir::satırdan(q).değerler().mid(1);
        return l;
    }

    // Twelve fields set, with values holding commas, quotes, line breaks, a blank line and Turkish
    // letters, so both the document and the CSV format must escape them to round-trip.
    static Şiir dolu() {
        Şiir ş;
        ş.ŞairinAdı = QStringLiteral("Şükrü Işıkçı");
        ş.ŞiirinAdı = QStringLiteral("Ağaç, \"Gölge\" ve Su");
        ş.ŞiirinÇevireni = QStringLiteral("İlknur Öğüt");
        ş.Şiir1 = QStringLiteral("Bir dize, bir virgül;\n\"tırnaklı\" ikinci dize\n\nyeni kıta");
        ş.Şiir2 = QStringLiteral("not sayfası\nikinci satır");
        ş.Şiir3 = QStringLiteral("eleştiri");
        ş.ŞiirinKonusu = QStringLiteral("doğa");
        ş.ŞiirTarih = QStringLiteral("1967");
        ş.ŞiirPuan = QStringLiteral("4");
        ş.ŞiirGrup = QStringLiteral("Türk Şairler");
        ş.ŞiirTür = QStringLiteral("Lirik Şiir");
        ş.ŞiirKitap = QStringLiteral("Çiçekler");
        return ş;
    }

private slots:
    void init() {
        // Runs before each test, so the first poem added to either home gets number 1 again, which
        // the add-doc message in exportedDocumentAddsTheSamePoem relies on.
        for (const char* h : {"ev", "yeni"}) QDir(ev(QString::fromUtf8(h))).removeRecursively();
    }

    // Exports one poem as a document from ev, adds that document to yeni, and expects both stores
    // to hold the same fields.
    void exportedDocumentAddsTheSamePoem() {
        // ekle returns the new poem number, positive on success.
        const qint64 no = kütüphane(ev())->ekle(dolu());
        QVERIFY(no > 0);
        const Çıktı belge = run({QStringLiteral("export-doc"), QStringLiteral("--id"), QString::number(no)}, ev());
        QCOMPARE(belge.kod, 0);
        // The document is a series of quoted "field","value" lines, each ending in CRLF, with the
        // group field first and the kind field second.
        QVERIFY(belge.out.startsWith("\"txtŞiGrup\",\"Türk Şairler\"\r\n\"txtŞiTür\","));
        // Inside a value each LF becomes CRLF and each quote is doubled, so the four-line text,
        // blank line included, stays one quoted value.
        QVERIFY(belge.out.contains("\"txtŞiirRTF2\",\"Bir dize, bir virgül;\r\n\"\"tırnaklı\"\" ikinci dize\r\n\r\nyeni kıta\"\r\n"));
        // Equal counts mean every LF in the output belongs to a CRLF, so no bare LF is left.
        QCOMPARE(belge.out.count("\r\n"), belge.out.count("\n"));

        // Into another home: the same poem, as a new one.
        const QString yol = dosya(QStringLiteral("Yeni Belge.Vn1"), belge.out);
        // yeni is empty after init, so the added poem must get number 1, as the expected message
        // says.
        const Çıktı ekle = run({QStringLiteral("add-doc"), yol}, ev(QStringLiteral("yeni")));
        QCOMPARE(ekle.kod, 0);
        QCOMPARE(QString::fromUtf8(ekle.out), yol + QStringLiteral(": şiir eklendi, numarası 1\n"));
        QCOMPARE(tümŞiirler(ev(QStringLiteral("yeni"))), tümŞiirler(ev()));

        // Stored placeholders travel as empty boxes and come back as "*".
        Şiir seyrek;
        // Only poet, title and text are set, the three boxes documentsAddAllOrNothing shows as
        // required; every other field stays at its default.
        seyrek.ŞairinAdı = QStringLiteral("Ahmet");
        seyrek.ŞiirinAdı = QStringLiteral("Kuş");
        seyrek.Şiir1 = QStringLiteral("dize");
        const qint64 no2 = kütüphane(ev())->ekle(seyrek);
        const Çıktı belge2 = run({QStringLiteral("export-doc"), QStringLiteral("--id"), QString::number(no2)}, ev());
        // The book field, never set above, is exported as an empty quoted value.
        QVERIFY(belge2.out.contains("\"txtŞiKitap\",\"\"\r\n"));
        QCOMPARE(run({QStringLiteral("add-doc"), dosya(QStringLiteral("seyrek.Vn2"), belge2.out)},
                     ev(QStringLiteral("yeni"))).kod, 0);
        // yeni now holds poems 1 and 2 and must match ev field by field, so the empty values were
        // stored back in the same form ev holds them.
        QCOMPARE(tümŞiirler(ev(QStringLiteral("yeni"))), tümŞiirler(ev()));
    }

    // A FIFO or a link to /dev/zero named like a document is refused at once
    // and nothing is added (before, add-doc waited on the FIFO for ever and
    // read /dev/zero until the memory ran out).
    void oddFilesRefusedAtOnce_data() {
        QTest::addColumn<QString>("yol");
        // Each helper makes the odd file in the temporary directory and returns its path; the .Vn1
        // name makes it look like a document.
        QTest::newRow("FIFO") << test::fifoYap(dir_.path(), QStringLiteral("boru.Vn1"));
        QTest::newRow("link to /dev/zero") << test::sıfırBağlantısı(dir_.path(), QStringLiteral("sıfır.Vn1"));
    }
    // A valid document comes first on the command line, so refusing the second and finding the
    // store empty shows that add-doc reads every file before adding any poem.
    void oddFilesRefusedAtOnce() {
        QFETCH(QString, yol);
        const QString iyi = dosya(QStringLiteral("iyi.Vn1"),
                                  "\"txtŞaAdı\",\"Ahmet\"\r\n\"txtŞiAdı\",\"Kuş\"\r\n\"txtŞiirRTF2\",\"dize\"\r\n");
        // The home "tuhaf" is not cleared by init; because nothing is ever added to it, its store
        // stays empty across both rows.
        const Çıktı ç = run({QStringLiteral("add-doc"), iyi, yol}, ev(QStringLiteral("tuhaf")));
        QCOMPARE(ç.kod, 1);
        QCOMPARE(ç.err, QStringLiteral("Hata: ") + yol + QStringLiteral(": belge okunamadı. Hiçbir şiir eklenmedi.\n"));
        // tümŞiirler opens the store and creates it if needed, so a store that was never written
        // also counts as zero poems.
        QCOMPARE(tümŞiirler(ev(QStringLiteral("tuhaf"))).size(), 0);
    }

    void documentsAddAllOrNothing_data() {
        QTest::addColumn<QByteArray>("içerik");
        QTest::addColumn<QString>("hata");
        QTest::newRow("title missing")
            << QByteArray("\"txtŞaAdı\",\"Ahmet\"\r\n\"txtŞiirRTF2\",\"dize\"\r\n") << "gerekli kutular boş: Şiirin Adı";
        // An empty document names all three required boxes, in this order, after the path.
        QTest::newRow("empty document") << QByteArray()
                                        << "gerekli kutular boş: Şairin Adı Soyadı, Şiirin Adı, Şiir";
        // A line without the quoted field form is not read as a document at all, which gives a
        // different reason from missing boxes.
        QTest::newRow("not a document") << QByteArray("şair: Ahmet\r\n") << "belge okunamadı";
    }
    // Adds a good document together with a bad one and expects exit 1, the reason for the bad
    // file, and no poem stored; the good one alone then adds.
    void documentsAddAllOrNothing() {
        QFETCH(QByteArray, içerik);
        QFETCH(QString, hata);
        const QString iyi = dosya(QStringLiteral("iyi.Vn1"),
                                  "\"txtŞaAdı\",\"Ahmet\"\r\n\"txtŞiAdı\",\"Kuş\"\r\n\"txtŞiirRTF2\",\"dize\"\r\n");
        const QString kötü = dosya(QStringLiteral("kötü.Vn2"), içerik);
        // The good document comes first, so an empty store afterwards shows that the refusal of
        // the second file stopped the first too.
        const Çıktı ç = run({QStringLiteral("add-doc"), iyi, kötü}, ev());
        QCOMPARE(ç.kod, 1);
        QCOMPARE(ç.err, QStringLiteral("Hata: ") + kötü + QStringLiteral(": ") + hata +
                            QStringLiteral(". Hiçbir şiir eklenmedi.\n"));
        QCOMPARE(tümŞiirler(ev()).size(), 0);

        // The same good document alone adds, so the earlier refusal came only from the bad one.
        QCOMPARE(run({QStringLiteral("add-doc"), iyi}, ev()).kod, 0);
        const QList<QStringList> şiirler = tümŞiirler(ev());
        QCOMPARE(şiirler.size(), 1);
        // As the adding panel saves it: empty optional fields "*", read count 0.
        QCOMPARE(şiirler[0].mid(0, 12), (QStringList{"Ahmet", "Kuş", "*", "dize", "*", "*", "*", "*", "*", "*", "*", "0"}));
    }

    void exportDocumentRefusals() {
        // init removed ev, so there is no store; export-doc must exit 1, and the next check shows
        // the read did not create the store.
        const Çıktı yokKütüphane = run({QStringLiteral("export-doc"), QStringLiteral("--id"), QStringLiteral("1")}, ev());
        QCOMPARE(yokKütüphane.kod, 1);
        QVERIFY(!QFile::exists(ev() + QStringLiteral("/Veri/ŞiirŞiir.mdb")));   // not created by a read

        Şiir kilitli = dolu();
        // The text is replaced by the shared sample cipher text, so the stored poem counts as
        // encrypted.
        kilitli.Şiir1 = test::kÖrnekŞifreli;
        const qint64 no = kütüphane(ev())->ekle(kilitli);
        Çıktı ç = run({QStringLiteral("export-doc"), QStringLiteral("--id"), QString::number(no)}, ev());
        QCOMPARE(ç.kod, 1);
        // A refusal leaves stdout empty, so no partial document can be redirected into a file.
        QVERIFY(ç.out.isEmpty());
        QVERIFY2(ç.err.contains(QStringLiteral("şifrelenmiş")), qPrintable(ç.err));

        // Number 99 does not exist among the one or two poems, giving exit 1 and an exact message
        // naming the number.
        ç = run({QStringLiteral("export-doc"), QStringLiteral("--id"), QStringLiteral("99")}, ev());
        QCOMPARE(ç.kod, 1);
        QCOMPARE(ç.err, QStringLiteral("Hata: 99 numaralı şiir yok\n"));
        // A non-numeric --id is a usage error with exit 2, unlike the refusals above, which exit
        // 1.
        QCOMPARE(run({QStringLiteral("export-doc"), QStringLiteral("--id"), QStringLiteral("x")}, ev()).kod, 2);
    }

    // Fills ev from generated CSV, changes some fields, exports the whole library as CSV and
    // imports it into yeni, expecting identical poems.
    void exportImportRoundTripKeepsEveryField() {
        // generate prints a CSV library of 80 poems by 9 poets to stdout, with a fixed seed; that
        // output becomes the file to import.
        const Çıktı g = run({QStringLiteral("generate"), QStringLiteral("--poems"), QStringLiteral("80"),
                             QStringLiteral("--poets"), QStringLiteral("9"), QStringLiteral("--seed"), QStringLiteral("7")},
                            ev());
        QCOMPARE(g.kod, 0);
        QCOMPARE(run({QStringLiteral("import"), dosya(QStringLiteral("üretilen.csv"), g.out)}, ev()).kod, 0);
        {
            // Read counts and dates of their own, a tricky poem and a locked one.
            auto vt = kütüphane(ev());
            // Every fourth poem gets a read count of three times its number and fixed save and
            // read dates, so the exported values differ from what import would fill in.
            QVERIFY(vt->db().exec(QStringLiteral("UPDATE tblŞiir SET ŞiirOkunma = ŞiirSayıNo * 3, "
                                                 "ŞiirKayıtTarih = '05.03.2009', ŞiirOkunmaTarih = '17.11.2015' "
                                                 "WHERE ŞiirSayıNo % 4 = 0")));
            QVERIFY(vt->ekle(dolu()) > 0);
            Şiir kilitli = dolu();
            kilitli.Şiir1 = test::kÖrnekŞifreli;
            QVERIFY(vt->ekle(kilitli) > 0);
        }
        const Çıktı dışa = run({QStringLiteral("export")}, ev());
        QCOMPARE(dışa.kod, 0);
        // A header of fifteen column names in a fixed order, ending in CRLF.
        QVERIFY(dışa.out.startsWith("poet,title,text,book,group,date,score,subject,kind,translator,note,critique,"
                                    "reads,saved,lastread\r\n"));
        const Çıktı içe = run({QStringLiteral("import"), dosya(QStringLiteral("dışa.csv"), dışa.out)},
                              ev(QStringLiteral("yeni")));
        QVERIFY2(içe.kod == 0, qPrintable(içe.err));

        const QList<QStringList> önce = tümŞiirler(ev()), sonra = tümŞiirler(ev(QStringLiteral("yeni")));
        // 80 generated poems plus the full poem and the locked one make 82.
        QCOMPARE(önce.size(), 82);
        // The locked poem is in both lists, so export and import carry its cipher text unchanged.
        QCOMPARE(sonra, önce);
        // Index 3 is poem number 4; 4 % 4 = 0, so its read count became 4 * 3 = 12, and index 11
        // is the read count.
        QCOMPARE(önce[3][11], QStringLiteral("12"));   // a changed read count is there to carry
    }

    void exportFollowsPoetAndSearch_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("başlıklar");   // titles exported, in number order
        // With no filter all five poems come out in number order.
        QTest::newRow("everything") << QStringList{} << QStringList{"Gül", "Bahar", "Akşam", "Kış", "Ağaç"};
        // "ÇİĞDEM" must find both "Çiğdem" and "çiğdem", so the comparison folds Turkish
        // upper-case letters such as İ, but "Cemal" and "Zeki" stay out.
        QTest::newRow("poet, letter case aside") << QStringList{"--poet", "ÇİĞDEM"} << QStringList{"Bahar", "Akşam", "Ağaç"};
        // A substring search in Şiir1: "gül" finds "gül dalı", "güller açtı", upper-case "GÜL" and
        // "bir gül", but not "kar yağar".
        QTest::newRow("text search") << QStringList{"--column", "Şiir1", "--text", "gül"}
                                     << QStringList{"Gül", "Bahar", "Akşam", "Ağaç"};
        // With --exact the whole title must equal "akşam", case aside, and the poet filter applies
        // as well.
        QTest::newRow("poet and exact title")
            << QStringList{"--poet", "çiğdem", "--column", "ŞiirinAdı", "--text", "akşam", "--exact"}
            << QStringList{"Akşam"};
        // With --group, "+gül" must appear and "-bir" must not, so "bir gül" (Ağaç) drops out.
        QTest::newRow("group search")
            << QStringList{"--column", "Şiir1", "--text", "+gül -bir", "--group"} << QStringList{"Gül", "Bahar", "Akşam"};
    }
    // Adds five poems with only poet, title and text set, then exports with each row's arguments
    // and compares the titles in order.
    void exportFollowsPoetAndSearch() {
        QFETCH(QStringList, args);
        QFETCH(QStringList, başlıklar);
        {
            auto vt = kütüphane(ev());
            const QList<QStringList> şiirler{{"Zeki", "Gül", "gül dalı"},    {"Çiğdem", "Bahar", "güller açtı"},
                                             {"çiğdem", "Akşam", "GÜL"},     {"Cemal", "Kış", "kar yağar"},
                                             {"Çiğdem", "Ağaç", "bir gül"}};
            for (const QStringList& r : şiirler) {
                Şiir ş;
                ş.ŞairinAdı = r[0];
                ş.ŞiirinAdı = r[1];
                ş.Şiir1 = r[2];
                QVERIFY(vt->ekle(ş) > 0);
            }
        }
        const Çıktı ç = run(QStringList{QStringLiteral("export")} + args, ev());
        QVERIFY2(ç.kod == 0, qPrintable(ç.err));
        // One line per poem here (no line breaks in these fields); the title is the second field.
        QStringList bulunan;
        // mid(1) skips the CSV header line before taking each title.
        for (const QString& satır : QString::fromUtf8(ç.out).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).mid(1))
            bulunan << satır.section(QLatin1Char(','), 1, 1);
        QCOMPARE(bulunan, başlıklar);
    }

    void exportUsageErrors_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("column without text") << QStringList{"--column", "Şiir1"};
        QTest::newRow("text without column") << QStringList{"--text", "gül"};
        // A column name outside the known set is refused as a usage error, even with a valid
        // --text.
        QTest::newRow("unknown column") << QStringList{"--column", "ŞiirSayıNo; DROP", "--text", "x"};
        // --exact and --ends together ask for two match positions at once.
        QTest::newRow("two match positions") << QStringList{"--column", "Şiir1", "--text", "x", "--exact", "--ends"};
        QTest::newRow("unknown flag") << QStringList{"--json"};
    }
    // Each bad argument set must give exit 2, an empty stdout and a message on stderr.
    void exportUsageErrors() {
        QFETCH(QStringList, args);
        // The store is created first, so a missing library cannot be the cause of the failure.
        kütüphane(ev());
        const Çıktı ç = run(QStringList{QStringLiteral("export")} + args, ev());
        QCOMPARE(ç.kod, 2);
        QVERIFY(ç.out.isEmpty());
        QVERIFY(!ç.err.isEmpty());
    }
};

// Runs the test class with a non-GUI application object.
QTEST_GUILESS_MAIN(TestCliDocuments)
#include "tst_cli_documents.moc"
