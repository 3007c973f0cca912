// SPDX-License-Identifier: GPL-3.0-or-later
#include <QProcess>
#include <QTest>

// Runs each text command without a home or library, feeding the input on stdin and comparing
// stdout byte for byte.
class TestCliText : public QObject {
    Q_OBJECT

    static QByteArray run(const QString& command, const QByteArray& input) {
        QProcess p;
        p.start(QStringLiteral(VELNORA_CLI), {command});
        p.write(input);
        // Closing stdin tells the command its input has ended. Without it the command would wait
        // until the 30 s timeout.
        p.closeWriteChannel();
        // On a timeout or a non-zero exit, stderr is returned with a "failed: " prefix, so the
        // comparison prints the error text.
        if (!p.waitForFinished(30000) || p.exitCode() != 0) return "failed: " + p.readAllStandardError();
        return p.readAllStandardOutput();
    }

private slots:
    void commands_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("in");
        QTest::addColumn<QByteArray>("out");
        // Hyphens go between syllables; the CRLF and the full stop are kept as they are.
        QTest::newRow("syllabify") << "syllabify" << QByteArray("Anlamak istemem.\r\nkalem kalem")
                                   << QByteArray("An-la-mak is-te-mem.\r\nka-lem ka-lem");
        // Turkish casing: i becomes İ and ı becomes I.
        QTest::newRow("upper") << "upper" << QByteArray("istanbul ılık\n") << QByteArray("İSTANBUL ILIK\n");
        QTest::newRow("lower") << "lower" << QByteArray("IŞIK İÇİN\n") << QByteArray("ışık için\n");
        // Five tokens, but "3" is not counted, so there are 4 words. There are 3 lines that are
        // not empty, and the blank line splits the input into 2 sections.
        QTest::newRow("count") << "count" << QByteArray("dağ\nöç yol\n\n3 kedi\n")
                               << QByteArray("Kelime Sayısı: 4\nSatır Sayısı   : 3\nBölüm Sayısı: 2\n");
    }
    void commands() {
        QFETCH(QString, command);
        QFETCH(QByteArray, in);
        QFETCH(QByteArray, out);
        QCOMPARE(run(command, in), out);
    }
};

QTEST_GUILESS_MAIN(TestCliText)
#include "tst_cli_text.moc"
