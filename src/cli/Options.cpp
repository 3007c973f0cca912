// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Options.h"

namespace velnora::cli {

// Counts the space-separated words of değer, so "N" gives 1 and "K METİN" gives 2; a null değer
// marks a flag with no values.
int Seçenek::değerSayısı() const {
    if (!değer) return 0;
    return int(QString::fromUtf8(değer).split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
}

// A function-local static: it is built once, on first use, and every caller gets the same object.
const Seçenek& yardımSeçeneği() {
    static const Seçenek s{.uzun = "--help", .kısa = 'h', .yardım = "Bu yardımı gösterir."};
    return s;
}

bool Argümanlar::var(const QString& uzun) const {
    return std::any_of(verilen_.begin(), verilen_.end(), [&](const auto& v) { return v.first == uzun; });
}

// Only the first occurrence's first value is returned, so later repeats are ignored here; an
// option that was given with no values yields an empty string, not yoksa.
QString Argümanlar::değer(const QString& uzun, const QString& yoksa) const {
    for (const auto& [ad, değerler] : verilen_)
        if (ad == uzun) return değerler.value(0);
    return yoksa;
}

// toLongLong gives 0 for text that is not a number, but oku has already run sayıHatası on every
// option that has a Sayı.
qint64 Argümanlar::sayı(const QString& uzun, qint64 yoksa) const {
    return var(uzun) ? değer(uzun).toLongLong() : yoksa;
}

QList<QStringList> Argümanlar::hepsi(const QString& uzun) const {
    QList<QStringList> sonuç;
    for (const auto& [ad, değerler] : verilen_)
        if (ad == uzun) sonuç << değerler;
    return sonuç;
}

namespace {

// A number in its bounds; the mistake in words otherwise.
QString sayıHatası(const QString& ad, const Sayı& s, const QString& değer) {
    const QString aralık = QStringLiteral("%1 ile %2 arasında").arg(s.enAz).arg(s.enÇok);
    // With parça, "4,4,0" splits into three parts, and each part is trimmed, so "4, 4, 0" passes
    // too; without parça the whole value is one part.
    const QStringList parçalar = s.parça > 0 ? değer.split(QLatin1Char(',')) : QStringList{değer};
    const bool sayılar = std::all_of(parçalar.begin(), parçalar.end(), [](const QString& p) {
        bool tamam = false;
        p.trimmed().toLongLong(&tamam);
        return tamam;
    });
    if (s.parça > 0) {
        if (parçalar.size() != s.parça || !sayılar)
            return QStringLiteral("%1 virgülle ayrılmış %2 sayı ister: %3").arg(ad).arg(s.parça).arg(değer);
        for (const QString& p : parçalar) {
            const qint64 n = p.trimmed().toLongLong();
            if (n < s.enAz || n > s.enÇok)
                return QStringLiteral("%1 için her sayı %2 olmalı: %3").arg(ad, aralık, değer);
        }
        return {};
    }
    if (!sayılar) return QStringLiteral("%1 bir sayı ister: %2").arg(ad, değer);
    const qint64 n = değer.trimmed().toLongLong();
    if (n < s.enAz || n > s.enÇok) return QStringLiteral("%1 %2 bir sayı ister: %3").arg(ad, aralık, değer);
    return {};
}

// An argument that looks like an option rather than a value or a file:
// "-" alone is standard input, "-5" a number.
bool seçenekGibi(const QString& a) {
    // "-" and "x" are plain arguments; "-5" and "-0.5" parse as numbers, so they are values; "-q",
    // "--limit" and "--" itself are treated as options.
    if (a.size() < 2 || !a.startsWith(QLatin1Char('-'))) return false;
    bool sayı = false;
    a.toDouble(&sayı);
    return !sayı;
}

}  // namespace

Okuma oku(const std::vector<Seçenek>& seçenekler, const QStringList& args, const Bağımsız& bağımsız, bool durOnda) {
    Okuma o;
    // Only the first mistake is kept: reading goes on, but later mistakes never replace it.
    auto hata = [&](const QString& h) {
        if (o.hata.isEmpty()) o.hata = h;
    };
    bool seçeneklerBitti = false;
    qsizetype i = 0;
    for (; i < args.size(); ++i) {
        const QString a = args[i];
        if (seçeneklerBitti || !seçenekGibi(a)) {
            // i is left on this argument, so o.son points at it: with ["--json", "search"] and a
            // flag --json, son is 1.
            if (durOnda) break;
            o.argümanlar.bağımsız << a;
            continue;
        }
        if (a == QLatin1String("--")) {
            seçeneklerBitti = true;
            continue;
        }
        // "--opt=value": the value is given with the name.
        QString ad = a;
        std::optional<QString> eşittir;
        // Only long options split on '=': "-n=5" stays whole and is then reported as an unknown
        // option.
        if (a.startsWith(QLatin1String("--")) && a.contains(QLatin1Char('='))) {
            ad = a.left(a.indexOf(QLatin1Char('=')));
            eşittir = a.mid(ad.size() + 1);
        }
        if (ad == QLatin1String("--help") || ad == QLatin1String("-h")) {
            o.yardım = true;
            continue;
        }
        const Seçenek* s = nullptr;
        // The last matching entry wins, so in a birlikte list a later entry with the same name
        // takes the place of an earlier one.
        for (const Seçenek& aday : seçenekler)
            if (ad == QLatin1String(aday.uzun) || (aday.kısa && ad == QStringLiteral("-") + QLatin1Char(aday.kısa)))
                s = &aday;
        if (!s) {
            hata(QStringLiteral("Bilinmeyen seçenek: ") + ad);
            continue;
        }
        const QString uzun = QString::fromUtf8(s->uzun);
        const int n = s->değerSayısı();
        if (n == 0 && eşittir) {
            hata(QStringLiteral("%1 bir değer almaz: %2").arg(uzun, a));
            continue;
        }
        QStringList değerler;
        if (eşittir) değerler << *eşittir;
        // A value is the next argument, unless that is plainly another
        // option: "--limit --random" lacks its number.
        while (değerler.size() < n && i + 1 < args.size() && !args[i + 1].startsWith(QLatin1String("--")))
            değerler << args[++i];
        if (değerler.size() < n) {
            hata(n == 1 ? QStringLiteral("%1 bir değer ister").arg(uzun)
                        : QStringLiteral("%1 iki değer ister: %2").arg(uzun, QString::fromUtf8(s->değer)));
            continue;
        }
        // Checked against the options already recorded, so the second "--limit" is the one
        // reported.
        if (!s->tekrar && o.argümanlar.var(uzun)) {
            hata(QStringLiteral("%1 bir kez verilebilir").arg(uzun));
            continue;
        }
        if (s->sayı)
            if (const QString h = sayıHatası(uzun, *s->sayı, değerler.first()); !h.isEmpty()) {
                hata(h);
                continue;
            }
        o.argümanlar.ekle(uzun, değerler);
    }
    // After a full pass, son equals args.size().
    o.son = int(i);
    if (durOnda) return o;
    const QStringList& b = o.argümanlar.bağımsız;
    // The surplus is listed from enÇok onward: with enÇok 1 and plain arguments a b c, "b c" is
    // reported; enÇok -1 sets no upper bound.
    if (bağımsız.enÇok >= 0 && b.size() > bağımsız.enÇok)
        hata(QStringLiteral("Fazla bağımsız değişken: ") + b.mid(bağımsız.enÇok).join(QLatin1Char(' ')));
    else if (b.size() < bağımsız.enAz)
        hata(QStringLiteral("Eksik bağımsız değişken: ") + QString::fromUtf8(bağımsız.ad));
    return o;
}

}  // namespace velnora::cli
