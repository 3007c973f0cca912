#include "search/ConditionBuilder.h"

#include "texttools/TurkishText.h"

namespace velnora::search {

namespace {

const QString kYazDize = QStringLiteral("YazDize");
const QString kŞairAd = QStringLiteral("ŞairAd");
constexpr QChar kBlank = QLatin1Char(' ');
constexpr QChar kQuote = QLatin1Char('"');

enum class Konum { Tam, İçinde, Sola, Sağa };

// Blanks only (not tabs or line breaks), as the search box's text is trimmed.
QString blankTrimmed(const QString& s) {
    qsizetype a = 0, b = s.size();
    while (a < b && s[a] == kBlank) ++a;
    while (b > a && s[b - 1] == kBlank) --b;
    return s.mid(a, b - a);
}

// Every run of blanks becomes one blank.
QString foldBlanks(const QString& s) {
    QString out;
    out.reserve(s.size());
    for (QChar c : s)
        if (c != kBlank || out.isEmpty() || out.back() != kBlank) out += c;
    return out;
}

// The first match position that is on, tested from `from` (2 or 3) to 5.
// Exactly one is on in practice; with none, "contains" is the default.
Konum konum(const AramaSeçenekleri& s, int from) {
    for (int i = from; i <= SağaYanaşık; ++i) {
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

QString pattern(Konum k, const QString& t) {
    const QString any = QStringLiteral("%");
    switch (k) {
    case Konum::Tam: return t;
    case Konum::İçinde: return any + t + any;
    case Konum::Sola: return t + any;
    case Konum::Sağa: return any + t;
    }
    return t;
}

// The normal and verse-line builders: one algorithm, two spellings.
Condition normalKoşul(const QString& sütun, Condition::Style style, const QString& metin,
                      const AramaSeçenekleri& s) {
    const QString text = foldBlanks(blankTrimmed(metin));
    if (text.isEmpty()) return Condition(sütun, {}, style);
    const QStringList words = s[KelimeGrubu] ? QStringList{text} : text.split(kBlank);
    const Konum k = konum(s, TamEşleşme);
    QList<Term> terms{Term{Joiner::None, Test::Like, pattern(k, words.first())}};
    // With an exact match only the first term counts.
    if (k != Konum::Tam) {
        const Joiner j = s[Hepsi] ? Joiner::And : Joiner::Or;
        for (qsizetype i = 1; i < words.size(); ++i) terms.append(Term{j, Test::Like, pattern(k, words[i])});
    }
    return Condition(sütun, terms, style);
}

// A group text must hold a letter or digit of the Turkish alphabet, or '*'.
bool searchable(const QString& text) {
    static const QString kSearchable = QStringLiteral("ABCÇDEFGĞHIİJKLMNOÖPQRSŞTUÜVWXYZ1234567890*");
    const QString up = tr::upper(text);
    for (QChar c : up)
        if (kSearchable.contains(c)) return true;
    return false;
}

// The index of the blank (or end) that ends a run of characters glued to a
// closing quote: such a word is dropped, and reading goes on after it.
qsizetype afterGlued(const QString& s, qsizetype from) {
    while (from < s.size() && s[from] != kBlank) ++from;
    return from;
}

}  // namespace

const QStringList& aramaSütunları() {
    static const QStringList columns{
        QStringLiteral("ŞairinAdı"),      QStringLiteral("ŞiirinAdı"),      QStringLiteral("Şiir1"),
        QStringLiteral("ŞiirKitap"),      QStringLiteral("ŞiirinKonusu"),   QStringLiteral("ŞiirTür"),
        QStringLiteral("ŞiirTarih"),      QStringLiteral("ŞiirinÇevireni"), QStringLiteral("ŞiirGrup"),
        QStringLiteral("ŞiirPuan"),       QStringLiteral("ŞiirOkunma"),     QStringLiteral("ŞiirOkunmaTarih"),
        QStringLiteral("ŞiirKayıtTarih"), QStringLiteral("Şiir2"),          QStringLiteral("Şiir3"),
    };
    return columns;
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
    const QString name = foldBlanks(blankTrimmed(metin));
    if (name.isEmpty()) return Condition(kŞairAd, {}, Condition::Style::Spaced);
    return Condition(kŞairAd, {Term{Joiner::None, Test::Equal, name}}, Condition::Style::Spaced);
}

Condition GrupAramaKoşulu(const QString& sütun, const QString& metin, const AramaSeçenekleri& seçenekler) {
    if (!aramaSütunuMu(sütun)) return {};
    const QString trimmed = blankTrimmed(metin);
    if (!searchable(trimmed)) return {};
    const Konum k = konum(seçenekler, İçinde);
    const QString s = kBlank + trimmed + kBlank;

    QList<Term> terms;
    auto add = [&](QChar prefix, const QString& t) {
        Term term{Joiner::Or, Test::Like, pattern(k, t)};
        if (prefix == QLatin1Char('+')) term.joiner = Joiner::And;
        if (prefix == QLatin1Char('-')) term = Term{Joiner::And, Test::NotLike, term.pattern};
        if (terms.isEmpty()) term.joiner = Joiner::None;
        terms.append(term);
    };
    // i is the blank before the next token; the token begins at i + 1.
    qsizetype i = 0;
    while (i + 1 < s.size()) {
        const QChar c1 = s[i + 1];
        const QChar c2 = i + 2 < s.size() ? s[i + 2] : QChar();
        if (c1 == kBlank) {
            ++i;   // a second blank between terms: nothing to read, not even a quote after it
        } else if (c1 == kQuote || c2 == kQuote) {
            const qsizetype open = c1 == kQuote ? i + 1 : i + 2;
            const qsizetype close = s.indexOf(kQuote, open + 1);
            if (close < 0) return {};   // an open quote: no condition at all
            add(c1, blankTrimmed(s.mid(open + 1, close - open - 1)));
            i = afterGlued(s, close + 1);
        } else {
            qsizetype end = s.indexOf(kBlank, i + 1);
            if (end < 0) end = s.size();
            const QString token = s.mid(i + 1, end - i - 1);
            const bool prefixed = c1 == QLatin1Char('+') || c1 == QLatin1Char('-');
            add(prefixed ? c1 : QChar(), prefixed ? token.mid(1) : token);
            i = end;
        }
    }
    return Condition(sütun, terms);
}

Condition SeçiliAramaKoşulu(const QString& sütun, const QString& metin, const AramaSeçenekleri& seçenekler,
                            bool grupArama) {
    return grupArama ? GrupAramaKoşulu(sütun, metin, seçenekler) : AramaKoşulu(sütun, metin, seçenekler);
}

int ListedeBulSatırı(const QStringList& satırlar, QStringView metin) {
    const QString wanted = tr::fold(metin);
    for (qsizetype i = 0; i < satırlar.size(); ++i)
        if (tr::fold(satırlar[i]).startsWith(wanted)) return int(i);
    return -1;
}

}  // namespace velnora::search
