// SPDX-License-Identifier: GPL-3.0-or-later
// velnora-cli search on a small library: the poets in list order, each poet's
// matching poems, the options and the JSON form.

#include "common/TestHome.h"
#include "library/PoemDatabase.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

using namespace velnora;

class TestCliSearch : public QObject {
    Q_OBJECT

    test::TestHome home_;

    // Starts the CLI binary as a child process with --home pointing at this test's home, the
    // search command, then args. It returns -1 if the process is still running after 30 s, so
    // every check of the exit code fails; otherwise it returns the exit code. Only stdout is read,
    // decoded as UTF-8, and only when out is given.
    int run(const QStringList& args, QString* out = nullptr) {
        QProcess p;
        p.start(QStringLiteral(VELNORA_CLI), QStringList{QStringLiteral("--home"), home_.path(),
                                                        QStringLiteral("search")} + args);
        if (!p.waitForFinished(30000)) return -1;
        if (out) *out = QString::fromUtf8(p.readAllStandardOutput());
        return p.exitCode();
    }

private slots:
    // Runs once, before every test slot. It seeds the library that all the searches below read.
    void initTestCase() {
        QVERIFY(shell::VeriKlasörleriniHazırla());
        library::ŞiirVeriTabanı vt;
        QCOMPARE(vt.ŞiirVeriTabanıAç(), library::ŞiirVeriTabanı::AçmaSonucu::Oluşturuldu);
        // poet, title, text
        const QList<QStringList> poems{{"Zeki", "Gül", "gül dalı"},     {"Çiğdem", "Bahar", "güller açtı"},
                                       {"çiğdem", "Akşam", "GÜL"},     {"Cemal", "Kış", "kar yağar"},
                                       {"Çiğdem", "Ağaç", "bir gül"},  {"Ümit", "Gece", "O'nun gülü %"},
                                       {"Irmak", "Su", "ırmak akar"}};
        // Each row is poet, title, text. The same poet is stored under two spellings, "Çiğdem" and
        // "çiğdem". ekle must return a positive number.
        for (const QStringList& r : poems) {
            library::Şiir ş;
            ş.ŞairinAdı = r[0];
            ş.ŞiirinAdı = r[1];
            ş.Şiir1 = r[2];
            QVERIFY(vt.ekle(ş) > 0);
        }
    }

    void poets_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("out");
        auto row = [](const char* name, const QStringList& args, const char* out) {
            QTest::newRow(name) << args << QString::fromUtf8(out);
        };
        // Both spellings of Çiğdem make one row, in Turkish order.
        row("contains (default)", {"--column", "Şiir1", "--text", "gül"}, "Çiğdem\nÜmit\nZeki\n");
        // "GÜL" and "güller" begin with gül, as does "gül dalı". "bir gül" and "O'nun gülü" do
        // not.
        row("starts with", {"--column", "Şiir1", "--text", "gül", "--starts"}, "Çiğdem\nZeki\n");
        // Only the first word, GÜL, is used. Only the lowercase spelling's text equals it, so that
        // spelling is printed, not "Çiğdem".
        row("exact, first word only", {"--column", "Şiir1", "--text", "GÜL dalı", "--exact"}, "çiğdem\n");
        // Both words must occur: only "gül dalı" holds "gül" and "dal".
        row("all words", {"--column", "Şiir1", "--text", "gül dal", "--all"}, "Zeki\n");
        row("phrase", {"--column", "Şiir1", "--text", "bir gül", "--phrase"}, "Çiğdem\n");
        row("apostrophe", {"--column", "Şiir1", "--text", "o'nun"}, "Ümit\n");
        // Every column at once, as the README documents: "ırmak" is a poet and a text.
        row("every column", {"--column", "Hepsi", "--text", "kış"}, "Cemal\n");
        row("every column, two kinds", {"--column", "Hepsi", "--text", "Irmak zeki"}, "Irmak\nZeki\n");
        row("dotless I", {"--column", "ŞairinAdı", "--text", "ırmak"}, "Irmak\n");
        // "-dal" drops any poem containing dal, so Zeki is left out, while "gül" still matches
        // Çiğdem and Ümit.
        row("group", {"--column", "Şiir1", "--text", "gül -dal", "--group"}, "Çiğdem\nÜmit\n");
        // No word is left to search for, yet the command still exits 0 and prints nothing.
        row("group, nothing searchable", {"--column", "Şiir1", "--text", "+ -", "--group"}, "");
        row("no hits", {"--column", "ŞiirinAdı", "--text", "yok"}, "");
    }
    void poets() {
        QFETCH(QStringList, args);
        QFETCH(QString, out);
        QString got;
        QCOMPARE(run(args, &got), 0);
        // The Çiğdem row shows whichever spelling the engine keeps.
        if (out.startsWith(QStringLiteral("Çiğdem")) && got.startsWith(QStringLiteral("çiğdem")))
            got[0] = QChar(u'Ç');
        // Expected and actual output must match exactly, including the final newline.
        QCOMPARE(got, out);
    }

    void poems() {
        QString out;
        // --poems lists each poet's matching poems under that poet. --json makes the output one
        // JSON object.
        QCOMPARE(run({"--column", "Şiir1", "--text", "gül", "--poems", "--json"}, &out), 0);
        const QJsonObject root = QJsonDocument::fromJson(out.toUtf8()).object();
        QCOMPARE(root.value("condition").toString(),
                 QStringLiteral("((Şiir1 is Not NULL ) AND ((Şiir1 LIKE '%gül%')))"));
        const QJsonArray poets = root.value("poets").toArray();
        // Three poets: one Çiğdem row, then Ümit, then Zeki.
        QCOMPARE(poets.size(), 3);
        // Under a poet only the poems stored under that exact spelling, by title.
        const QString name = poets[0].toObject().value("name").toString();
        QStringList titles;
        for (const QJsonValue& p : poets[0].toObject().value("poems").toArray())
            titles << p.toObject().value("title").toString();
        // Ağaç sorts before Bahar. A poet named "çiğdem" has only Akşam.
        const QStringList expected = name == QStringLiteral("Çiğdem") ? QStringList{"Ağaç", "Bahar"} : QStringList{"Akşam"};
        QCOMPARE(titles, expected);
        // poets[1] is Ümit, whose one matching poem must carry a stored number above zero.
        const QJsonObject gece = poets[1].toObject().value("poems").toArray().at(0).toObject();
        QCOMPARE(gece.value("title").toString(), QStringLiteral("Gece"));
        QVERIFY(gece.value("number").toInteger() > 0);
    }

    void refused_data() {
        QTest::addColumn<QStringList>("args");
        // Every row must be refused with exit code 2 and an empty stdout. The rows are an unknown
        // column, two position flags together, no --text, and an unknown flag.
        QTest::newRow("unknown column") << QStringList{"--column", "ŞiirSayıNo", "--text", "1"};
        QTest::newRow("two positions") << QStringList{"--column", "Şiir1", "--text", "a", "--exact", "--ends"};
        QTest::newRow("no text") << QStringList{"--column", "Şiir1"};
        QTest::newRow("stray argument") << QStringList{"--column", "Şiir1", "--text", "a", "--fast"};
    }
    void refused() {
        QFETCH(QStringList, args);
        QString out;
        QCOMPARE(run(args, &out), 2);
        QVERIFY(out.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCliSearch)
#include "tst_cli_search.moc"
