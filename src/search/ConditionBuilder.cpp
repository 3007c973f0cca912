// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/ConditionBuilder.h"

#include "texttools/TurkishText.h"

namespace velnora::search {

namespace {

const QString kYazDize = QStringLiteral("YazDize");
const QString kŞairAd = QStringLiteral("ŞairAd");
constexpr QChar kBoşluk = QLatin1Char(' ');
constexpr QChar kTırnak = QLatin1Char('"');

enum class Konum { Tam, İçinde, Sola, Sağa };

// Blanks only (not tabs or line breaks), as the search box's text is trimmed.
QString boşluklarıKırp(const QString& s) {
    qsizetype a = 0, b = s.size();
    while (a < b && s[a] == kBoşluk) ++a;
    while (b > a && s[b - 1] == kBoşluk) --b;
    return s.mid(a, b - a);
}

// Every run of blanks becomes one blank.
QString boşluklarıTekle(const QString& s) {
    QString sonuç;
    sonuç.reserve(s.size());
    for (QChar c : s)
        if (c != kBoşluk || sonuç.isEmpty() || sonuç.back() != kBoşluk) sonuç += c;
    return sonuç;
}

// The first match position that is on, tested from `başlangıç` (2 or 3) to 5.
// Exactly one is on in practice; with none, "contains" is the default.
Konum konum(const AramaSeçenekleri& s, int başlangıç) {
    for (int i = başlangıç; i <= SağaYanaşık; ++i) {
        if (!s[size_t(i)]) continue;
        switch (i) {
        case TamEşleşme: return Konum::Tam;
        case SolaYanaşık: return Konum::Sola;
        case SağaYanaşık: return Konum::Sağa;
        default: return Konum::İçinde;
        }
    }
    return Konum::İçinde;
}

QString desen(Konum k, const QString& t) {
    const QString her = QStringLiteral("%");
    switch (k) {
    case Konum::Tam: return t;
    case Konum::İçinde: return her + t + her;
    case Konum::Sola: return t + her;
    case Konum::Sağa: return her + t;
    }
    return t;
}

// The normal and verse-line builders: one algorithm, two spellings.
Condition normalKoşul(const QString& sütun, Condition::Style biçim, const QString& metin,
                      const AramaSeçenekleri& s) {
    const QString temiz = boşluklarıTekle(boşluklarıKırp(metin));
    if (temiz.isEmpty()) return Condition(sütun, {}, biçim);
    const QStringList kelimeler = s[KelimeGrubu] ? QStringList{temiz} : temiz.split(kBoşluk);
    const Konum k = konum(s, TamEşleşme);
    QList<Term> terimler{Term{Joiner::None, Test::Like, desen(k, kelimeler.first())}};
    // With an exact match only the first term counts.
    if (k != Konum::Tam) {
        const Joiner j = s[Hepsi] ? Joiner::And : Joiner::Or;
        for (qsizetype i = 1; i < kelimeler.size(); ++i) terimler.append(Term{j, Test::Like, desen(k, kelimeler[i])});
    }
    return Condition(sütun, terimler, biçim);
}

// A group text must hold a letter or digit of the Turkish alphabet, or '*'.
bool aranabilir(const QString& metin) {
    static const QString kAranabilir = QStringLiteral("ABCÇDEFGĞHIİJKLMNOÖPQRSŞTUÜVWXYZ1234567890*");
    const QString büyük = tr::upper(metin);
    for (QChar c : büyük)
        if (kAranabilir.contains(c)) return true;
    return false;
}

// The index of the blank (or end) that ends a run of characters glued to a
// closing quote: such a word is dropped, and reading goes on after it.
qsizetype yapışığınSonu(const QString& s, qsizetype başlangıç) {
    while (başlangıç < s.size() && s[başlangıç] != kBoşluk) ++başlangıç;
    return başlangıç;
}

}  // namespace

const QStringList& aramaSütunları() {
    static const QStringList sütunlar{
        QStringLiteral("ŞairinAdı"),      QStringLiteral("ŞiirinAdı"),      QStringLiteral("Şiir1"),
        QStringLiteral("ŞiirKitap"),      QStringLiteral("ŞiirinKonusu"),   QStringLiteral("ŞiirTür"),
        QStringLiteral("ŞiirTarih"),      QStringLiteral("ŞiirinÇevireni"), QStringLiteral("ŞiirGrup"),
        QStringLiteral("ŞiirPuan"),       QStringLiteral("ŞiirOkunma"),     QStringLiteral("ŞiirOkunmaTarih"),
        QStringLiteral("ŞiirKayıtTarih"), QStringLiteral("Şiir2"),          QStringLiteral("Şiir3"),
    };
    return sütunlar;
}

bool aramaSütunuMu(const QString& sütun) { return aramaSütunları().contains(sütun); }

Condition AramaKoşulu(const QString& sütun, const QString& metin, const AramaSeçenekleri& seçenekler) {
    if (!aramaSütunuMu(sütun)) return {};
    return normalKoşul(sütun, Condition::Style::Poem, metin, seçenekler);
}

Condition YazDizeKoşulu(const QString& metin, const AramaSeçenekleri& seçenekler) {
    return normalKoşul(kYazDize, Condition::Style::Spaced, metin, seçenekler);
}

Condition YazDizeKoşulu2(const QString& metin) {
    // Any of the words, each anywhere in the line.
    return normalKoşul(kYazDize, Condition::Style::Spaced, metin, kVarsayılanSeçenekler);
}

Condition İsimKoşulu(const QString& metin) {
    const QString ad = boşluklarıTekle(boşluklarıKırp(metin));
    if (ad.isEmpty()) return Condition(kŞairAd, {}, Condition::Style::Spaced);
    return Condition(kŞairAd, {Term{Joiner::None, Test::Equal, ad}}, Condition::Style::Spaced);
}

Condition GrupAramaKoşulu(const QString& sütun, const QString& metin, const AramaSeçenekleri& seçenekler) {
    if (!aramaSütunuMu(sütun)) return {};
    const QString kırpık = boşluklarıKırp(metin);
    if (!aranabilir(kırpık)) return {};
    const Konum k = konum(seçenekler, İçinde);
    const QString s = kBoşluk + kırpık + kBoşluk;

    QList<Term> terimler;
    auto ekle = [&](QChar önEk, const QString& t) {
        Term terim{Joiner::Or, Test::Like, desen(k, t)};
        if (önEk == QLatin1Char('+')) terim.joiner = Joiner::And;
        if (önEk == QLatin1Char('-')) terim = Term{Joiner::And, Test::NotLike, terim.pattern};
        if (terimler.isEmpty()) terim.joiner = Joiner::None;
        terimler.append(terim);
    };
    // i is the blank before the next token; the token begins at i + 1.
    qsizetype i = 0;
    while (i + 1 < s.size()) {
        const QChar c1 = s[i + 1];
        const QChar c2 = i + 2 < s.size() ? s[i + 2] : QChar();
        if (c1 == kBoşluk) {
            ++i;   // a second blank between terms: nothing to read, not even a quote after it
        } else if (c1 == kTırnak || c2 == kTırnak) {
            const qsizetype açılış = c1 == kTırnak ? i + 1 : i + 2;
            const qsizetype kapanış = s.indexOf(kTırnak, açılış + 1);
            if (kapanış < 0) return {};   // an open quote: no condition at all
            ekle(c1, boşluklarıKırp(s.mid(açılış + 1, kapanış - açılış - 1)));
            i = yapışığınSonu(s, kapanış + 1);
        } else {
            qsizetype son = s.indexOf(kBoşluk, i + 1);
            if (son < 0) son = s.size();
            const QString parça = s.mid(i + 1, son - i - 1);
            const bool önEkli = c1 == QLatin1Char('+') || c1 == QLatin1Char('-');
            ekle(önEkli ? c1 : QChar(), önEkli ? parça.mid(1) : parça);
            i = son;
        }
    }
    return Condition(sütun, terimler);
}

Condition SeçiliAramaKoşulu(const QString& sütun, const QString& metin, const AramaSeçenekleri& seçenekler,
                            bool grupArama) {
    return grupArama ? GrupAramaKoşulu(sütun, metin, seçenekler) : AramaKoşulu(sütun, metin, seçenekler);
}

int ListedeBulSatırı(const QStringList& satırlar, QStringView metin) {
    const QString aranan = tr::fold(metin);
    for (qsizetype i = 0; i < satırlar.size(); ++i)
        if (tr::fold(satırlar[i]).startsWith(aranan)) return int(i);
    return -1;
}

}  // namespace velnora::search
