// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs velnora-cli (VELNORA_CLI, set for tests/cli) on a data folder and
// collects what it printed: the one way the command-line tests start it;
// and writes their input files.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

namespace velnora::test {

struct CliÇıktı {
    int kod;
    QString out;
    QString err;
};

// girdi goes to its standard input (then closed); hazırla may set up the
// process before it starts (an output file, limits for the child).
inline CliÇıktı cliÇalıştır(const QString& home, const QStringList& args, const QByteArray& girdi = {},
                            const std::function<void(QProcess&)>& hazırla = {}) {
    QProcess p;
    if (hazırla) hazırla(p);
    p.start(QStringLiteral(VELNORA_CLI), QStringList{QStringLiteral("--home"), home} + args);
    p.write(girdi);
    p.closeWriteChannel();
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
