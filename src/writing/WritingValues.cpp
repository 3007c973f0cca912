// SPDX-License-Identifier: GPL-3.0-or-later
#include "writing/WritingValues.h"

#include "settings/SettingsStore.h"
#include "settings/SettingsTable.h"

#include <algorithm>
#include <climits>

namespace velnora::writing {

// Only the span from the first non-blank through the sign and the digits is converted: "  -12ab"
// gives -12. A lone sign, or a text with no leading digits, fails the conversion and gives 0.
int sayıDeğeri(const QString& metin) {
    qsizetype i = 0;
    while (i < metin.size() && metin[i].isSpace()) ++i;
    const qsizetype baş = i;
    if (i < metin.size() && (metin[i] == QLatin1Char('-') || metin[i] == QLatin1Char('+'))) ++i;
    while (i < metin.size() && metin[i] >= QLatin1Char('0') && metin[i] <= QLatin1Char('9')) ++i;
    bool tamam = false;
    const long long n = QStringView(metin).mid(baş, i - baş).toLongLong(&tamam);
    if (!tamam) return 0;
    // A result outside int is clamped: "99999999999" gives INT_MAX. Digits too many for long long
    // make the conversion fail, and that gives 0.
    return int(std::clamp<long long>(n, INT_MIN, INT_MAX));
}

bool seçenekAçık(const YazDeğerleri& d, int i) {
    if (i == kİmleceAktarKutusu) return d.imleceAktar;
    if (i == kKelimeİçindeKutusu) return d.kelimeİçinde;
    // Boxes 0…5 are read from the array. Any index outside 0…7 reads as off.
    return i >= 0 && i < kİmleceAktarKutusu && d.seçenekler[size_t(i)];
}

void seçenekAta(YazDeğerleri& d, int i, bool açık) {
    // The early return on an unchanged value also ends the recursion below: a nested call changes
    // a box only when it differs, so each call chain stops.
    if (i < 0 || i >= kSeçenekKutuları || seçenekAçık(d, i) == açık) return;
    if (i == kİmleceAktarKutusu) {
        d.imleceAktar = açık;
        return;
    }
    if (i == kKelimeİçindeKutusu) {
        d.kelimeİçinde = açık;
        return;
    }
    d.seçenekler[size_t(i)] = açık;
    if (açık) {
        // Setting box 4 clears box 1, which also clears box 2 when it was on. It then clears 2, 3
        // and 5. The check at the end finds 4 still set, so box 3 stays off.
        if (i == 4 || i == 5) seçenekAta(d, 1, false);
        if (i >= 2)
            for (int j = 2; j <= 5; ++j)
                if (j != i) seçenekAta(d, j, false);
    } else if (i == 1) {
        seçenekAta(d, 2, false);
    }
    // Clearing box 3 while 2, 4 and 5 are off sets 3 again through the recursive call, so a click
    // that clears the only position box leaves it set.
    if (!açık && i >= 2 && !d.seçenekler[2] && !d.seçenekler[3] && !d.seçenekler[4] && !d.seçenekler[5])
        seçenekAta(d, 3, true);
}

QString seçenekBaşlığı(int i, bool açık) {
    // Both tables are in box order 0…7 and run parallel, one caption for each state.
    static const char16_t* const açıkken[kSeçenekKutuları] = {
        u"Kelime Grubunu Ara", u"Aranan Kelimelerin Hepsi", u"Kelimeler Eşleşmeli",          u"İçinde",
        u"Sola Yanaşık",       u"Uyaklı Arama Yap",         u"İmlecin Bulunduğu Yere Aktar", u"Kelime İçinde Ara"};
    static const char16_t* const kapalıyken[kSeçenekKutuları] = {
        u"Kelimeleri Ara", u"Aranan Kelimelerden Biri", u"Kelimeler Eşleşmesin", u"İptal/İç",
        u"İptal/Sol",      u"Uyaklı Arama Yapma",       u"Son Satıra Aktar",     u"Kelime Başında Ara"};
    if (i < 0 || i >= kSeçenekKutuları) return {};
    return QString::fromUtf16(açık ? açıkken[i] : kapalıyken[i]);
}

namespace {

// "txtBSatır2(3)" → name "txtBSatır2", index 3; no index → -1.
std::pair<QStringView, int> adVeSıra(QStringView denetim) {
    const qsizetype p = denetim.indexOf(u'(');
    // Without a "(" or without a closing ")", the whole text is the name and the index is -1.
    if (p < 0 || !denetim.endsWith(u')')) return {denetim, -1};
    bool tamam = false;
    // Only the text between the parentheses is parsed. A non-number gives -1, which every range
    // check below rejects.
    const int i = denetim.mid(p + 1, denetim.size() - p - 2).toInt(&tamam);
    return {denetim.left(p), tamam ? i : -1};
}

}  // namespace

bool denetimDeğeriAta(YazDeğerleri& d, QStringView denetim, const QString& metin) {
    // The index is split off first, so each branch matches the bare control name and checks the
    // index range itself.
    const auto [ad, i] = adVeSıra(denetim);
    // içinde(n) keeps the index in 0…n−1. An index out of range drops through the later branches
    // and usually ends at the final false.
    auto içinde = [&](int n) { return i >= 0 && i < n; };
    // Syllable counts are clamped to 0…30 as they are stored. The txtBSatır1…3 branch takes its
    // stanza from the name's last character, and ChkYAZAra goes through seçenekAta, so the boxes'
    // rules apply while values are read.
    if (ad == u"cmbBölüm" && içinde(4)) d.bölüm[size_t(i)] = metin;
    else if (ad == u"txtHece" && içinde(3)) d.hece[size_t(i)] = std::clamp(sayıDeğeri(metin), 0, kEnÇokSatırHecesi);
    else if (ad.startsWith(u"txtBSatır") && ad.size() == 10 && içinde(5) && ad[9] >= u'1' && ad[9] <= u'3')
        d.kelimeler[size_t(ad[9].unicode() - u'1')][size_t(i)] = metin;
    else if (ad == u"txtHarfAra1") d.harfAra = metin;
    else if (ad == u"ChkYAZAra" && içinde(kSeçenekKutuları)) seçenekAta(d, i, sayıDeğeri(metin) != 0);
    else if (ad == u"lblUyak" && içinde(4)) d.uyak[0][size_t(i)] = metin;
    else if (ad == u"lbl2Uyak" && içinde(4)) d.uyak[1][size_t(i)] = metin;
    else if (ad == u"lbl3Uyak" && içinde(4)) d.uyak[2][size_t(i)] = metin;
    else if (ad == u"lblSonUyak" && i == 0) d.sonUyak = metin;
    else if (ad == u"lblYaz1" || ad == u"lblYaz2" || ad == u"lblYaz3") d.kıtaKipi[size_t(ad[6].unicode() - u'1')] = metin;
    else if (ad == u"txt_Yaz_1") d.aramaSınırı = metin;
    else return false;
    return true;
}

bool kayıtlıDeğerleriOku(YazDeğerleri& d) {
    settings::AyarDeposu depo;
    // The stored line count of stanza 1 decides everything: below 1, d is left with the values it
    // came in with. The rows are applied in yazYazOkumaSırası order, which matters because the
    // option boxes act on one another.
    if (sayıDeğeri(depo.oku(settings::kYazYazAnahtarı, QStringLiteral("cmbBölüm(0).Text"))) < 1) return false;
    for (const settings::AyarSatırı* s : settings::yazYazOkumaSırası())
        denetimDeğeriAta(d, s->denetim, depo.oku(s->anahtar.toString(), s->değerAdı.toString()));
    // True even when some rows named no known control, because denetimDeğeriAta's result is not
    // checked.
    return true;
}

}  // namespace velnora::writing
