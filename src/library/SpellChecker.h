// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turkish spell checking with Hunspell's tr_TR dictionary, and the document
// the spell-check window shows for a poem. The dictionary is large: it is
// loaded once, on first use, and kept for the run.

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class Hunspell;

namespace velnora::library {

class YazımDenetçisi {
public:
    // The folder that holds tr_TR.aff and tr_TR.dic (/usr/share/hunspell
    // unless set, e.g. by tests).
    static QString sözlükKlasörü();
    static void sözlükKlasörünüAyarla(const QString& klasör);
    static bool sözlükVar();

    // The shared checker; nullptr when the dictionary cannot be loaded.
    static YazımDenetçisi* paylaşılan();

    explicit YazımDenetçisi(const QString& klasör);
    ~YazımDenetçisi();
    bool hazır() const { return sözlük_ != nullptr; }

    bool doğruMu(const QString& kelime) const;
    QStringList öneriler(const QString& kelime) const;
    // Accepts the word for the rest of the run.
    void yoksay(const QString& kelime);

    struct Kelime {
        qsizetype başlangıç;
        qsizetype uzunluk;
    };
    // The words of a text: runs of letters, with an apostrophe between
    // letters kept inside ("Ankara'da"); words holding digits are skipped.
    static std::vector<Kelime> kelimeler(const QString& metin);
    // The misspelt words of a text.
    std::vector<Kelime> yanlışlar(const QString& metin) const;

private:
    std::unique_ptr<Hunspell> sözlük_;
};

// The poem as the spell check receives it: title, two line breaks, the poem
// text, a line break, three tabs and the poet.
QString yazımBelgesi(const QString& başlık, const QString& şiir, const QString& şair);

}  // namespace velnora::library
