// SPDX-License-Identifier: GPL-3.0-or-later
// What velnora-cli says about itself in its three other forms: the manual
// page says what help CMD says, and the bash completion offers the commands,
// options and search columns the tool takes.

#include "common/CliRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Every check compares the help, manual page and completion script the binary prints with its own
// "help --json" listing, so no list is kept here.
class TestCliDocs : public QObject {
    Q_OBJECT

    QTemporaryDir home;

    // Returns standard output; a non-zero exit only warns, so the test then fails on the missing
    // text.
    QString çıktı(const QStringList& args) {
        const velnora::test::CliÇıktı ç = velnora::test::cliÇalıştır(home.path(), args);
        if (ç.kod != 0) qWarning("%s: %s", qPrintable(args.join(QLatin1Char(' '))), qPrintable(ç.err));
        return ç.out;
    }

    // The roff as text: escapes and font changes gone, "-" as typed.
    static QString düzMetin(QString roff) {
        // "\-" becomes "-" and "\e" a backslash.
        roff.replace(QStringLiteral("\\-"), QStringLiteral("-")).replace(QStringLiteral("\\e"), QStringLiteral("\\"));
        // Font changes \fB, \fI and \fR and the zero-width \& go, so "\fB\-\-home\fR" reads
        // "--home".
        static const QRegularExpression yazıTipi(QStringLiteral("\\\\f[BIR]|\\\\&"));
        return roff.remove(yazıTipi);
    }

private slots:
    void manualPageAndHelpSayTheSame() {
        // Each command's entry carries name, summary, usage and options, and drives the checks
        // below.
        const QJsonArray komutlar = QJsonDocument::fromJson(çıktı({"help", "--json"}).toUtf8())
                                        .object().value(QStringLiteral("commands")).toArray();
        QVERIFY(!komutlar.isEmpty());
        const QString kılavuz = düzMetin(çıktı({"help", "--man"}));
        for (const QJsonValue& v : komutlar) {
            const QJsonObject k = v.toObject();
            const QString ad = k.value(QStringLiteral("name")).toString();
            // The command's part of the page: from its heading to the next.
            const qsizetype baş = kılavuz.indexOf(QStringLiteral("\n.SS ") + ad + QLatin1Char('\n'));
            QVERIFY2(baş >= 0, qPrintable(ad));
            // The section ends at the next line starting ".S"; for the last section indexOf gives
            // -1, the length is negative, and mid takes the rest of the page.
            const QString bölüm = kılavuz.mid(baş, kılavuz.indexOf(QStringLiteral("\n.S"), baş + 1) - baş);
            // Whitespace is collapsed, so line wrapping in help CMD does not matter; the manual
            // section must hold each usage line exactly.
            const QString sayfa = çıktı({"help", ad}).simplified();
            QVERIFY(bölüm.contains(k.value(QStringLiteral("summary")).toString()));
            for (const QJsonValue& u : k.value(QStringLiteral("usage")).toArray()) {
                QVERIFY2(bölüm.contains(u.toString()), qPrintable(u.toString()));
                QVERIFY2(sayfa.contains(u.toString().simplified()), qPrintable(u.toString()));
            }
            for (const QJsonValue& s : k.value(QStringLiteral("options")).toArray()) {
                const QJsonObject o = s.toObject();
                const QString yardım = o.value(QStringLiteral("help")).toString();
                QString başlık = o.value(QStringLiteral("name")).toString();
                // An option with a value is headed by name, a space and the value, for example
                // "--x N".
                if (o.contains(QStringLiteral("value"))) başlık += QLatin1Char(' ') + o.value(QStringLiteral("value")).toString();
                // The manual gives each option as a .TP block: the heading on one line and its
                // help text on the next.
                QVERIFY2(bölüm.contains(QStringLiteral(".TP\n") + başlık + QLatin1Char('\n') + yardım + QLatin1Char('\n')),
                         qPrintable(ad + QLatin1Char(' ') + başlık));
                QVERIFY2(sayfa.contains((başlık + QLatin1Char(' ') + yardım).simplified()),
                         qPrintable(ad + QLatin1Char(' ') + başlık));
            }
        }
    }

    void bashCompletesCommandsOptionsAndColumns_data() {
        QTest::addColumn<QString>("satır");
        QTest::addColumn<QStringList>("beklenen");
        QTest::newRow("command") << "velnora-cli bac" << QStringList{"backup"};
        QTest::newRow("global option") << "velnora-cli --ho" << QStringList{"--home"};
        QTest::newRow("option") << "velnora-cli verses --li" << QStringList{"--limit"};
        QTest::newRow("column") << "velnora-cli search --column ŞiirinA" << QStringList{"ŞiirinAdı"};
        QTest::newRow("every column") << "velnora-cli search --column Hep" << QStringList{"Hepsi"};
        // Hepsi is offered for search but not for export.
        QTest::newRow("no Hepsi for export") << "velnora-cli export --column Hep" << QStringList{};
        QTest::newRow("shell") << "velnora-cli completion z" << QStringList{"zsh"};
    }
    void bashCompletesCommandsOptionsAndColumns() {
        QFETCH(QString, satır);
        QFETCH(QStringList, beklenen);
        const QString bash = QStandardPaths::findExecutable(QStringLiteral("bash"));
        if (bash.isEmpty()) QSKIP("bash is not installed");
        const QString betik = velnora::test::dosyaYaz(home.path(), QStringLiteral("tamamla.bash"),
                                                      çıktı({"completion", "bash"}).toUtf8());
        QProcess p;
        // In the script $0 is the completion file and $1 the line. read -ra splits the line into
        // COMP_WORDS, a trailing space adds an empty word, and COMP_CWORD is the last word;
        // "velnora-cli verses --li" gives 3 words and COMP_CWORD 2.
        p.start(bash, {QStringLiteral("-c"),
                       QStringLiteral("source \"$0\"; read -ra COMP_WORDS <<< \"$1\"; [[ $1 == *' ' ]] && COMP_WORDS+=('');"
                                      "COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _velnora_cli; printf '%s\\n' \"${COMPREPLY[@]}\""),
                       betik, satır});
        QVERIFY(p.waitForFinished(30000));
        // Sourcing and completing must print nothing on stderr.
        QCOMPARE(QString::fromUtf8(p.readAllStandardError()), QString());
        // printf with no replies prints one lone newline; SkipEmptyParts turns that into an empty
        // list.
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts), beklenen);
    }

    // The data folder's files, as velnora-cli files lists them.
    void bashCompletesDatabaseFiles() {
        const QString bash = QStandardPaths::findExecutable(QStringLiteral("bash"));
        if (bash.isEmpty()) QSKIP("bash is not installed");
        // Two generated poems, imported, put a database file into the data folder.
        const QString csv = velnora::test::dosyaYaz(home.path(), QStringLiteral("a.csv"), çıktı({"generate", "--poems", "2"}).toUtf8());
        QVERIFY(!çıktı({"import", csv}).isEmpty());
        const QString betik = velnora::test::dosyaYaz(home.path(), QStringLiteral("tamamla.bash"),
                                                      çıktı({"completion", "bash"}).toUtf8());
        QProcess p;
        p.start(bash, {QStringLiteral("-c"),
                       QStringLiteral("source \"$0\"; COMP_WORDS=(\"$1\" --home \"$2\" backup Ş); COMP_CWORD=4; _velnora_cli;"
                                      "printf '%s\\n' \"${COMPREPLY[@]}\""),
                       betik, QStringLiteral(VELNORA_CLI), home.path()});
        QVERIFY(p.waitForFinished(30000));
        // Exactly one name starting with Ş is offered.
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()), QStringLiteral("ŞiirŞiir.mdb\n"));
    }
};

QTEST_GUILESS_MAIN(TestCliDocs)
#include "tst_cli_docs.moc"
