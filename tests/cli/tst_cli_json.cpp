// SPDX-License-Identifier: GPL-3.0-or-later
// velnora-cli --json: what each command prints with it is one JSON document
// holding the result a script needs; dates are ISO 8601 whatever the locale.

#include "common/CliRun.h"
#include "common/TestHome.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

using namespace velnora;

// Runs the velnora-cli binary against a scratch home and checks that each printing command, given
// --json, prints one JSON object with the fields a script reads. run forwards to the shared runner
// with this home's path. json appends --json, parses standard output and returns the object; it
// warns with the exit code and both streams when the run fails or the output is no object.
// initTestCase must run first: it imports twenty generated poems from a fixed seed, and later
// checks depend on their numbers. One ISO 8601 pattern checks dates in both test slots.
class TestCliJson : public QObject {
    Q_OBJECT

    test::TestHome home;

    // Every run uses the same home, so all slots share one library and later slots see what
    // earlier ones changed: the lock, the added document and the backup.
    test::CliÇıktı run(const QStringList& args, const QByteArray& girdi = {}) {
        return test::cliÇalıştır(home.path(), args, girdi);
    }
    // The command's output as a JSON object; fails the test when it is not one.
    QJsonObject json(const QStringList& args, const QByteArray& girdi = {}) {
        // --json goes after the caller's arguments, so the command receives it as one of its own
        // options.
        const test::CliÇıktı ç = run(args + QStringList{QStringLiteral("--json")}, girdi);
        QJsonParseError hata;
        const QJsonDocument d = QJsonDocument::fromJson(ç.out.toUtf8(), &hata);
        // A failure only warns here; the returned object is then empty, so the caller's comparison
        // on a field is what actually fails, with this warning printed beside it.
        if (ç.kod != 0 || hata.error != QJsonParseError::NoError || !d.isObject())
            qWarning("%s: %d %s %s", qPrintable(args.join(QLatin1Char(' '))), ç.kod, qPrintable(ç.out), qPrintable(ç.err));
        return d.object();
    }
    // Built once and shared. It needs a date, a T, a time to the second, then Z or a signed hh:mm
    // offset, so a date with fractional seconds, with no offset or with a month name does not
    // match.
    static const QRegularExpression& isoTarih() {
        static const QRegularExpression r(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d(Z|[+-]\\d\\d:\\d\\d)$"));
        return r;
    }

private slots:
    void initTestCase() {
        // A fixed seed gives the same CSV on every run, so the poem numbers used below are known:
        // 1 and 2 exist, and the next one added is 21.
        const test::CliÇıktı csv = run({"generate", "--poems", "20", "--poets", "2", "--seed", "3"});
        QCOMPARE(csv.kod, 0);
        // The CSV is read from standard input because the file name given is "-".
        QCOMPARE(run({"import", "-"}, csv.out.toUtf8()).kod, 0);
    }

    void everyPrintingCommand() {
        // Only checks that some verse lines were counted, because the exact number depends on the
        // generated text.
        QVERIFY(json({"build-verses"}).value(QStringLiteral("verseLines")).toInt() > 0);

        // Worked count: four words on three non-empty lines. The blank line splits them into two
        // stanzas, the first two lines and then the last.
        const QJsonObject sayım = json({"count"}, "bir iki\nüç\n\ndört\n");
        QCOMPARE(sayım, (QJsonObject{{"words", 4}, {"lines", 3}, {"stanzas", 2}}));

        const QJsonArray dizeler = json({"verses", "--words", "a", "--options", "3,7", "--limit", "2"})
                                       .value(QStringLiteral("verses")).toArray();
        QCOMPARE(dizeler.size(), 2);
        // --limit 2 keeps two results, and the second has number 2, so results are numbered from
        // 1.
        QCOMPARE(dizeler[1].toObject().value(QStringLiteral("number")).toInt(), 2);
        QVERIFY(!dizeler[0].toObject().value(QStringLiteral("text")).toString().isEmpty());

        // The password goes in on standard input. Each command then reports the poem number it
        // acted on.
        QCOMPARE(json({"lock", "--id", "1"}, "parola\n"), (QJsonObject{{"locked", 1}}));
        QCOMPARE(json({"unlock", "--id", "1"}, "parola\n"), (QJsonObject{{"unlocked", 1}}));

        // Poem 2's exported document is fed back through add-doc. It reports "-" as the file and
        // 21 as the new number, one past the twenty generated poems.
        const QByteArray belge = run({"export-doc", "--id", "2"}).out.toUtf8();
        const QJsonArray eklenen = json({"add-doc", "-"}, belge).value(QStringLiteral("added")).toArray();
        QCOMPARE(eklenen.size(), 1);
        QCOMPARE(eklenen[0].toObject().value(QStringLiteral("file")).toString(), QStringLiteral("-"));
        QCOMPARE(eklenen[0].toObject().value(QStringLiteral("number")).toInt(), 21);

        // A header row and CRLF line ends. Ada is new, so she is listed under added and updated
        // stays empty.
        const QJsonObject bio = json({"bios-import", "-"}, "name,life\r\nAda,kısa bir hayat\r\n");
        QCOMPARE(bio.value(QStringLiteral("added")).toArray(), QJsonArray{QStringLiteral("Ada")});
        QCOMPARE(bio.value(QStringLiteral("updated")).toArray(), QJsonArray());

        // "-j": a value that starts with a dash is still the value.
        const QJsonObject yedek = json({"backup", "ŞiirŞiir", "--text", "-j"});
        // The backup file name is the positional name followed by the --text value, so "-j" shows
        // up as its suffix.
        QVERIFY(yedek.value(QStringLiteral("written")).toString().endsWith(QStringLiteral("Veri/Yedek/ŞiirŞiir-j.mdb")));
        // restore reads that backup back under the name given by --text; the written path is
        // compared whole against the home's path.
        QCOMPARE(json({"restore", "ŞiirŞiir-j", "--text", "Geri"}).value(QStringLiteral("written")).toString(),
                 home.filePath(QStringLiteral("Veri/Geri.mdb")));

        const QJsonArray denetim = json({"check"}).value(QStringLiteral("files")).toArray();
        QVERIFY(!denetim.isEmpty());
        for (const QJsonValue& d : denetim) QVERIFY(d.toObject().value(QStringLiteral("ok")).toBool());

        // The files listing groups entries under folder keys such as "Veri/". Each entry there
        // needs a positive size and an ISO date.
        const QJsonArray veri = json({"files"}).value(QStringLiteral("Veri/")).toArray();
        QVERIFY(!veri.isEmpty());
        for (const QJsonValue& d : veri) {
            QVERIFY(d.toObject().value(QStringLiteral("size")).toInteger() > 0);
            QVERIFY2(isoTarih().match(d.toObject().value(QStringLiteral("modified")).toString()).hasMatch(),
                     qPrintable(d.toObject().value(QStringLiteral("modified")).toString()));
        }
    }

    // Under the C locale dates used to read "13 Dec 2026".
    void filesPrintsIsoDatesInAnyLocale() {
        // LC_ALL is set only around this one run and removed right after, so the child inherits it
        // and later slots do not.
        qputenv("LC_ALL", "C");
        const test::CliÇıktı ç = run({"files"});
        qunsetenv("LC_ALL");
        QCOMPARE(ç.kod, 0);
        // Only the database file's line is checked. Its third tab-separated field (section index
        // 2) is the date.
        const QStringList satırlar = ç.out.split(QLatin1Char('\n')).filter(QStringLiteral("ŞiirŞiir.mdb"));
        QVERIFY(!satırlar.isEmpty());
        QVERIFY2(isoTarih().match(satırlar.first().section(QLatin1Char('\t'), 2)).hasMatch(), qPrintable(satırlar.first()));
    }
};

QTEST_GUILESS_MAIN(TestCliJson)
#include "tst_cli_json.moc"
