// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading back what the publishing code writes, with independent tools: a
// PDF's text through pdftotext (poppler-utils) and an EPUB's entries through
// unzip. A test skips, saying so, when its tool is missing.

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace velnora::test {

// The PDF's text with its layout (blank lines where the page has a gap),
// each line's leading and trailing blanks removed; nullopt without pdftotext.
inline std::optional<QStringList> pdfSatırları(const QString& pdf, int sayfa = 0) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) return std::nullopt;
    QStringList args{QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (sayfa > 0) args << QStringLiteral("-f") << QString::number(sayfa) << QStringLiteral("-l") << QString::number(sayfa);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args << pdf << QStringLiteral("-"));
    p.waitForFinished(60000);
    QStringList satırlar;
    for (const QString& s : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        satırlar << s.trimmed().remove(QLatin1Char('\f'));
    return satırlar;
}

// The entries of a ZIP archive in order, read by Info-ZIP's unzip (an
// independent reader, which also checks every entry's CRC); nullopt without
// unzip or when it finds the archive damaged.
inline std::optional<std::vector<std::pair<QString, QByteArray>>> zipGirdileri(const QString& zip) {
    if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty()) return std::nullopt;
    auto çalıştır = [&](const QStringList& args, QByteArray* çıktı) {
        QProcess p;
        p.start(QStringLiteral("unzip"), args);
        p.waitForFinished(60000);
        if (çıktı) *çıktı = p.readAllStandardOutput();
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    };
    QByteArray liste;
    if (!çalıştır({QStringLiteral("-tq"), zip}, nullptr) || !çalıştır({QStringLiteral("-Z1"), zip}, &liste))
        return std::nullopt;
    std::vector<std::pair<QString, QByteArray>> girdiler;
    for (const QByteArray& ad : liste.split('\n')) {
        if (ad.isEmpty()) continue;
        QByteArray veri;
        if (!çalıştır({QStringLiteral("-p"), zip, QString::fromUtf8(ad)}, &veri)) return std::nullopt;
        girdiler.emplace_back(QString::fromUtf8(ad), veri);
    }
    return girdiler;
}

}  // namespace velnora::test
