// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Paths that look like documents but are not regular files: what a program
// must refuse at once instead of waiting on or reading without end. Shared by
// the document reading, the hand-over and the command-line tests.

#include <QDir>
#include <QFile>
#include <QString>

#include <sys/stat.h>

namespace velnora::test {

// A FIFO with no writer: opening it for reading the ordinary way waits for ever.
inline QString fifoYap(const QString& klasör, const QString& ad) {
    const QString yol = QDir(klasör).filePath(ad);
    QFile::remove(yol);
    if (::mkfifo(QFile::encodeName(yol).constData(), 0600) != 0) qFatal("mkfifo failed");
    return yol;
}

// A link to /dev/zero: reading it whole never ends.
inline QString sıfırBağlantısı(const QString& klasör, const QString& ad) {
    const QString yol = QDir(klasör).filePath(ad);
    QFile::remove(yol);
    if (!QFile::link(QStringLiteral("/dev/zero"), yol)) qFatal("the link was not made");
    return yol;
}

}  // namespace velnora::test
