#pragma once
// Runs velnora-cli (VELNORA_CLI, set for tests/cli) on a data folder and
// collects what it printed: the one way the command-line tests start it;
// and writes their input files.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace velnora::test {

struct CliÇıktı {
    int kod;
    QString out;
    QString err;
};

inline CliÇıktı cliÇalıştır(const QString& home, const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(VELNORA_CLI), QStringList{QStringLiteral("--home"), home} + args);
    if (!p.waitForFinished(60000)) return {-1, {}, QStringLiteral("did not finish")};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// Writes a test's input file into the folder; its path.
inline QString dosyaYaz(const QString& klasör, const QString& ad, const QByteArray& içerik) {
    const QString yol = QDir(klasör).filePath(ad);
    QFile f(yol);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(içerik);
    return yol;
}

}  // namespace velnora::test
