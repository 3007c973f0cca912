// SPDX-License-Identifier: GPL-3.0-or-later
// velnora-cli's arguments as a user types them: every command refuses a
// mistake the same way (exit 2, the option named on standard error, nothing
// on standard output), help and version answer on standard output with 0.
// The commands are taken from the tool's own table (help --json), so a new
// command is walked without being listed here.

#include "common/CliRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Checks velnora-cli's argument handling for every command the tool lists. initTestCase reads the
// command table from help --json into komutlar. The walking slots take from it each command's
// name, its options with their value counts, and its maximum argument count. run passes --home
// with the temporary folder. çıplak starts the binary with only the given arguments, closed input
// and a one-minute wait, for cases where the global options themselves are tested. reddedildi is
// the shared refusal check: exit code 2, empty standard output, and each expected phrase somewhere
// in standard error.
class TestCliOptions : public QObject {
    Q_OBJECT

    QTemporaryDir home;
    // Filled once by initTestCase; both walking slots depend on it.
    QJsonArray komutlar;

    using Çıktı = velnora::test::CliÇıktı;
    Çıktı run(const QStringList& args, const QByteArray& girdi = {}) {
        return velnora::test::cliÇalıştır(home.path(), args, girdi);
    }
    // Without the --home the other runs put first.
    static Çıktı çıplak(const QStringList& args) {
        QProcess p;
        p.start(QStringLiteral(VELNORA_CLI), args);
        p.closeWriteChannel();
        // A run that does not finish within a minute yields code -1 and a note on standard error,
        // so any check on it fails.
        if (!p.waitForFinished(60000)) return {-1, {}, QStringLiteral("did not finish")};
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    }

    // A refusal: code 2, the words on standard error, nothing on standard output.
    static void reddedildi(const Çıktı& ç, const QStringList& sözler) {
        QCOMPARE(ç.kod, 2);
        QCOMPARE(ç.out, QString());
        // Each phrase is checked on its own, and a failure shows both the phrase and the full
        // standard error.
        for (const QString& s : sözler) QVERIFY2(ç.err.contains(s), qPrintable(s + QStringLiteral(" | ") + ç.err));
    }

private slots:
    void initTestCase() {
        QVERIFY(home.isValid());
        const Çıktı ç = run({QStringLiteral("help"), QStringLiteral("--json")});
        QCOMPARE(ç.kod, 0);
        komutlar = QJsonDocument::fromJson(ç.out.toUtf8()).object().value(QStringLiteral("commands")).toArray();
        // Requiring more than 20 entries keeps an empty or cut table from letting the walking
        // slots pass on nothing.
        QVERIFY(komutlar.size() > 20);
    }

    // Each kind of wrong argument, for every command of the table.
    void everyCommandRefusesWrongArguments() {
        for (const QJsonValue& v : std::as_const(komutlar)) {
            const QJsonObject k = v.toObject();
            const QString ad = k.value(QStringLiteral("name")).toString();
            // Every refusal must carry the usage line and the help pointer for its own command,
            // not a general one.
            const QString kullanım = QStringLiteral("Kullanım: velnora-cli ") + ad;
            const QString ayrıntı = QStringLiteral("Ayrıntı için: velnora-cli help ") + ad;
            reddedildi(run({ad, QStringLiteral("--no-such")}),
                       {QStringLiteral("Bilinmeyen seçenek: --no-such"), kullanım, ayrıntı});
            for (const QJsonValue& s : k.value(QStringLiteral("options")).toArray()) {
                const QJsonObject o = s.toObject();
                const QString seçenek = o.value(QStringLiteral("name")).toString();
                // An option whose values count is above 0 is given with no value and must say it
                // needs one. A flag is given as --opt=1 and must say it takes no value.
                if (o.value(QStringLiteral("values")).toInt() > 0)
                    reddedildi(run({ad, seçenek}), {seçenek + QLatin1Char(' '), QStringLiteral("değer ister"), kullanım});
                else
                    reddedildi(run({ad, seçenek + QStringLiteral("=1")}), {seçenek + QStringLiteral(" bir değer almaz")});
            }
            // A missing max reads as 0, and a negative max is skipped. Otherwise max+1 copies of
            // "fazla" go one past the limit; for example, max 1 gives two.
            const int enÇok = k.value(QStringLiteral("arguments")).toObject().value(QStringLiteral("max")).toInt();
            if (enÇok >= 0) {
                const QStringList fazla(enÇok + 1, QStringLiteral("fazla"));
                reddedildi(run(QStringList{ad} + fazla), {QStringLiteral("Fazla bağımsız değişken: fazla"), kullanım});
            }
        }
    }

    // -h and --help anywhere, and help CMD: the same page, on standard output.
    void everyCommandHasItsHelpPage() {
        for (const QJsonValue& v : std::as_const(komutlar)) {
            const QString ad = v.toObject().value(QStringLiteral("name")).toString();
            const Çıktı sayfa = run({QStringLiteral("help"), ad});
            QCOMPARE(sayfa.kod, 0);
            QVERIFY(sayfa.out.startsWith(QStringLiteral("Kullanım: velnora-cli ") + ad));
            // -h even after an unknown option, --help and help CMD must all print the same page
            // with nothing on standard error, so a help request wins over the error.
            for (const QStringList& args : {QStringList{ad, QStringLiteral("-h")}, QStringList{ad, QStringLiteral("--help")},
                                            QStringList{ad, QStringLiteral("--no-such"), QStringLiteral("-h")},
                                            QStringList{QStringLiteral("--help"), ad}}) {
                const Çıktı ç = run(args);
                QCOMPARE(ç.kod, 0);
                QCOMPARE(ç.out, sayfa.out);
                QCOMPARE(ç.err, QString());
            }
            // Every line of a help page must fit in 80 characters.
            for (const QString& satır : sayfa.out.split(QLatin1Char('\n')))
                QVERIFY2(satır.size() <= 80, qPrintable(satır));
        }
    }

    void badNumbers_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("mesaj");
        // Each row pairs arguments with a phrase from the expected message. badNumbers also
        // expects the usage line of the command named first.
        QTest::newRow("limit not a number") << QStringList{"verses", "--words", "a", "--limit", "abc"}
                                            << "--limit bir sayı ister: abc";
        QTest::newRow("no poems") << QStringList{"compose", "--poems", "0"} << "--poems 1 ile 40 arasında bir sayı ister: 0";
        // The = form is used here to test the upper bound of 40.
        QTest::newRow("too many poems") << QStringList{"compose", "--poems=41"} << "--poems 1 ile 40";
        QTest::newRow("lines not numbers") << QStringList{"compose", "--lines", "abc,0,0"}
                                           << "--lines virgülle ayrılmış 3 sayı ister: abc,0,0";
        QTest::newRow("lines too long") << QStringList{"compose", "--lines", "200,0,0"} << "--lines için her sayı 0 ile 100";
        QTest::newRow("lines all empty") << QStringList{"compose", "--lines", "0,0,0"} << "--lines en az bir kıtaya";
        QTest::newRow("stanza 4") << QStringList{"compose", "--words", "4", "gül"} << "--words 1 ile 3";
        QTest::newRow("mode not + or -") << QStringList{"compose", "--mode", "+,x,-"} << "--mode";
        // A count too large for an int is refused with the same range message as a negative one.
        QTest::newRow("huge poem count") << QStringList{"generate", "--poems", "99999999999"} << "--poems 0 ile";
        QTest::newRow("negative poem count") << QStringList{"generate", "--poems", "-3"} << "--poems 0 ile";
        QTest::newRow("seed not a number") << QStringList{"generate", "--poems", "1", "--seed", "x"}
                                           << "--seed bir sayı ister: x";
        QTest::newRow("poem number 0") << QStringList{"export-doc", "--id", "0"} << "--id 1 ile";
        QTest::newRow("lock number") << QStringList{"lock", "--id", "x"} << "--id bir sayı ister: x";
        QTest::newRow("metre word") << QStringList{"search", "--metre", "on"} << "--metre";
        // An option given twice is refused.
        QTest::newRow("given twice") << QStringList{"verses", "--words", "a", "--words", "b"} << "--words bir kez";
    }
    void badNumbers() {
        QFETCH(QStringList, args);
        QFETCH(QString, mesaj);
        // args.first() is the command, so the usage line is checked for that command.
        reddedildi(run(args), {mesaj, QStringLiteral("Kullanım: velnora-cli ") + args.first()});
    }

    void versionAndList() {
        // The version output is exact: the tool name, the project version given at build time, and
        // a newline. -V and version must match it.
        const Çıktı sürüm = çıplak({QStringLiteral("--version")});
        QCOMPARE(sürüm.kod, 0);
        QCOMPARE(sürüm.out, QStringLiteral("velnora-cli " VELNORA_PROJECT_VERSION "\n"));
        for (const QStringList& args : {QStringList{"-V"}, QStringList{"version"}})
            QCOMPARE(çıplak(args).out, sürüm.out);

        // No arguments at all prints the command list with exit 0, and help, -h and --help must
        // print the same text.
        const Çıktı liste = çıplak({});
        QCOMPARE(liste.kod, 0);
        QVERIFY(liste.out.contains(QStringLiteral("\n  import ")));
        for (const QStringList& args : {QStringList{"help"}, QStringList{"-h"}, QStringList{"--help"}}) {
            const Çıktı ç = çıplak(args);
            QCOMPARE(ç.kod, 0);
            QCOMPARE(ç.out, liste.out);
        }
        for (const QString& satır : liste.out.split(QLatin1Char('\n'))) QVERIFY2(satır.size() <= 80, qPrintable(satır));
    }

    void globalMistakes_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("home without folder") << QStringList{"--home"} << "--home bir değer ister";
        QTest::newRow("unknown global option") << QStringList{"--x", "stats"} << "Bilinmeyen seçenek: --x";
        // An unknown command also points to the list of commands.
        QTest::newRow("unknown command") << QStringList{"stat"} << "Bilinmeyen komut: stat\nKomutların listesi için: velnora-cli help";
        QTest::newRow("help of no command") << QStringList{"help", "stat"} << "Bilinmeyen komut: stat";
    }
    void globalMistakes() {
        QFETCH(QStringList, args);
        QFETCH(QString, mesaj);
        // These run without --home because the mistakes come before, or stand in for, a command.
        reddedildi(çıplak(args), {mesaj});
    }

    // "--opt=value", "--" and "-" as standard input.
    void argumentForms() {
        // The same seed gives the same output, so this split form is the baseline for the other
        // forms.
        const Çıktı ayrı = run({"generate", "--poems", "3", "--seed", "5"});
        QCOMPARE(ayrı.kod, 0);
        QCOMPARE(run({"generate", "--poems=3", "--seed=5"}).out, ayrı.out);
        // --home=path must behave the same as the split --home used by run.
        QCOMPARE(çıplak({QStringLiteral("--home=") + home.path(), "generate", "--poems", "3", "--seed", "5"}).out, ayrı.out);
        // The global flags the progress reports read are taken before the command.
        QCOMPARE(çıplak({"-q", "--progress", QStringLiteral("--home=") + home.path(), "generate", "--poems", "3",
                         "--seed", "5"}).out,
                 ayrı.out);

        // After "--" an option's name is a plain argument: count takes none.
        reddedildi(run({"count", "--", "--json"}), {QStringLiteral("Fazla bağımsız değişken: --json")});

        // The generated CSV goes back in through "-", reported as standard input with 3 poems
        // added.
        const Çıktı içeri = run({"import", "-"}, ayrı.out.toUtf8());
        QCOMPARE(içeri.kod, 0);
        QCOMPARE(içeri.out, QStringLiteral("standart girdi: 3 şiir eklendi\n"));
    }
};

QTEST_GUILESS_MAIN(TestCliOptions)
#include "tst_cli_options.moc"
