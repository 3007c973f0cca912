#include "search/TrigramFilter.h"

#include "texttools/TurkishText.h"

namespace velnora::search {

namespace {

constexpr int kTrigram = 3;

QString tırnakla(const QString& s) { return QLatin1Char('"') + QString(s).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"'); }

// The trigrams of a LIKE pattern: those of its folded runs of safe letters.
// The index keeps no positions, so a longer run becomes all its trigrams.
QStringList öbekler(const QString& kalıp) {
    QStringList çıktı;
    QList<char32_t> öbek;
    auto bitir = [&] {
        for (qsizetype j = 0; j + kTrigram <= öbek.size(); ++j) {
            const QString t = tırnakla(QString::fromUcs4(öbek.constData() + j, kTrigram));
            if (!çıktı.contains(t)) çıktı << t;
        }
        öbek.clear();
    };
    for (char32_t c : kalıp.toUcs4()) {
        const char32_t f = tr::fold(c);
        if (c == U'%' || c == U'_' || !trigramGüvenli(f)) bitir();
        else öbek << f;
    }
    bitir();
    return çıktı;
}

// "%abc%": one trigram of exact letters.
bool kesinİçerir(const Term& t) {
    const QList<uint> harfler = t.pattern.toUcs4();
    if (t.test != Test::Like || harfler.size() != kTrigram + 2 || harfler.front() != U'%' || harfler.back() != U'%') return false;
    for (qsizetype i = 1; i + 1 < harfler.size(); ++i)
        if (harfler[i] == U'%' || harfler[i] == U'_' || !trigramKesin(tr::fold(harfler[i]))) return false;
    return true;
}

// The query for one condition's AND-chains joined by OR; empty when some
// chain has no phrase. kesin is cleared unless every chain is one exact term.
QString koşulSorgusu(const Condition& k, bool& kesin) {
    if (k.matchesNothing()) return {};
    QStringList zincirler, zincir;
    bool boşZincir = false;
    auto zinciriBitir = [&] {
        if (zincir.isEmpty()) boşZincir = true;
        else zincirler << QLatin1Char('(') + zincir.join(QStringLiteral(" AND ")) + QLatin1Char(')');
        zincir.clear();
    };
    const QList<Term>& terimler = k.terms();
    qsizetype zincirBaşı = 0;
    for (qsizetype i = 0; i < terimler.size(); ++i) {
        if (i > 0 && terimler[i].joiner == Joiner::Or) {
            zinciriBitir();
            zincirBaşı = i;
        }
        const bool tek = i + 1 == terimler.size() || terimler[i + 1].joiner == Joiner::Or;
        if (i != zincirBaşı || !tek || !kesinİçerir(terimler[i])) kesin = false;
        if (terimler[i].test == Test::Like) zincir += öbekler(terimler[i].pattern);
    }
    zinciriBitir();
    if (boşZincir) return {};
    return tırnakla(k.column()) + QStringLiteral(" : (") + zincirler.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

}  // namespace

bool trigramKesin(char32_t c) { return c != U's' && trigramGüvenli(c); }

bool trigramGüvenli(char32_t c) {
    if (c < 0x80) return c != U'i' && c != U'k' && c != U'I' && c != U'K' && c != 0;
    return c == U'ç' || c == U'ğ' || c == U'ö' || c == U'ş' || c == U'ü';
}

TrigramSüzgeci trigramSüzgeci(const QList<Condition>& koşullar) {
    QStringList parçalar;
    bool kesin = true;
    for (const Condition& k : koşullar) {
        const QString s = koşulSorgusu(k, kesin);
        if (s.isEmpty()) return {};
        parçalar << s;
    }
    return {parçalar.join(QStringLiteral(" OR ")), kesin && !parçalar.isEmpty()};
}

}  // namespace velnora::search
