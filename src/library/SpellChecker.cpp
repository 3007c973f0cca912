// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/SpellChecker.h"

#include <QDir>
#include <QFileInfo>

#include <hunspell/hunspell.hxx>

namespace velnora::library {

namespace {

// The folder setting lives in a function-local static, so it is set up on first use and shared by
// every caller. sözlükKlasörünüAyarla writes through the returned reference.
QString& klasörAyarı() {
    static QString k = QStringLiteral("/usr/share/hunspell");
    return k;
}

// Both the ASCII apostrophe and U+2019 (right single quotation mark) count as an apostrophe that
// may join two parts of a word.
bool kesme(QChar c) { return c == QLatin1Char('\'') || c == QChar(0x2019); }

// Joins the folder with tr_TR. and the extension; for example, "aff" gives <klasör>/tr_TR.aff.
QString dosya(const QString& klasör, const char* uzantı) {
    return QDir(klasör).filePath(QStringLiteral("tr_TR.") + QLatin1String(uzantı));
}

}  // namespace

QString YazımDenetçisi::sözlükKlasörü() { return klasörAyarı(); }

void YazımDenetçisi::sözlükKlasörünüAyarla(const QString& klasör) { klasörAyarı() = klasör; }

bool YazımDenetçisi::sözlükVar() {
    // Checks only that both files exist; nothing is loaded here.
    return QFileInfo::exists(dosya(klasörAyarı(), "aff")) && QFileInfo::exists(dosya(klasörAyarı(), "dic"));
}

YazımDenetçisi* YazımDenetçisi::paylaşılan() {
    // One checker per dictionary folder (tests switch folders).
    static std::unique_ptr<YazımDenetçisi> d;
    // Remembers the folder d was built from. When the setting changes, the next call replaces the
    // checker, and with it any words accepted by yoksay.
    static QString yüklenen;
    // When the files are missing, nullptr is returned without touching d, so an already loaded
    // checker is kept for later calls.
    if (!sözlükVar()) return nullptr;
    if (!d || yüklenen != klasörAyarı()) {
        d = std::make_unique<YazımDenetçisi>(klasörAyarı());
        yüklenen = klasörAyarı();
    }
    // A checker whose Hunspell could not be made is kept, so it is not retried until the folder
    // changes.
    return d->hazır() ? d.get() : nullptr;
}

YazımDenetçisi::YazımDenetçisi(const QString& klasör) {
    const QString aff = dosya(klasör, "aff"), dic = dosya(klasör, "dic");
    // Without both files sözlük_ stays null, and the checker then accepts every word and suggests
    // nothing.
    if (QFileInfo::exists(aff) && QFileInfo::exists(dic))
        sözlük_ = std::make_unique<Hunspell>(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData());
}

YazımDenetçisi::~YazımDenetçisi() = default;

bool YazımDenetçisi::doğruMu(const QString& kelime) const {
    // A checker with no dictionary accepts every word, so yanlışlar returns nothing.
    return !sözlük_ || sözlük_->spell(kelime.toStdString());
}

QStringList YazımDenetçisi::öneriler(const QString& kelime) const {
    QStringList out;
    if (!sözlük_) return out;
    for (const std::string& s : sözlük_->suggest(kelime.toStdString())) out << QString::fromStdString(s);
    return out;
}

void YazımDenetçisi::yoksay(const QString& kelime) {
    if (sözlük_) sözlük_->add(kelime.toStdString());
}

std::vector<YazımDenetçisi::Kelime> YazımDenetçisi::kelimeler(const QString& metin) {
    std::vector<Kelime> out;
    const qsizetype n = metin.size();
    qsizetype i = 0;
    while (i < n) {
        // A word starts only at a letter or digit. Anything else, including a leading apostrophe,
        // is skipped as a separator.
        if (!metin[i].isLetterOrNumber()) {
            ++i;
            continue;
        }
        const qsizetype baş = i;
        bool rakam = false;
        while (i < n) {
            if (metin[i].isLetterOrNumber()) {
                rakam = rakam || metin[i].isDigit();
                ++i;
            } else if (metin[i].isMark()) {
                ++i;   // a combining accent belongs to its letter
            } else if (kesme(metin[i]) && i + 1 < n && metin[i + 1].isLetter()) {
                ++i;
            } else {
                break;
            }
        }
        // The whole run is dropped if any character is a digit. For example, "3'üncü" starts at
        // the digit 3 and keeps its apostrophe because ü follows, so nothing of it is checked.
        if (!rakam) out.push_back({baş, i - baş});
    }
    return out;
}

std::vector<YazımDenetçisi::Kelime> YazımDenetçisi::yanlışlar(const QString& metin) const {
    std::vector<Kelime> out;
    for (const Kelime& k : kelimeler(metin))
        if (!doğruMu(metin.mid(k.başlangıç, k.uzunluk))) out.push_back(k);
    return out;
}

QString yazımBelgesi(const QString& başlık, const QString& şiir, const QString& şair) {
    return başlık + QStringLiteral("\n\n") + şiir + QStringLiteral("\n\t\t\t") + şair;
}

}  // namespace velnora::library
