// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsTable.h"

#include <algorithm>
#include <array>

namespace velnora::settings {

namespace {

using enum Özellik;
using enum Yazan;

// Group names spelled as in SettingsStore.h's kŞiirAnahtarı, kYazıAnahtarı and kYazYazAnahtarı;
// they are repeated here as QStringView so the table can be built at compile time.
constexpr QStringView Ş = u"Şiir";
constexpr QStringView Y = u"Yazı";
constexpr QStringView YY = u"YazYaz";
// objectNames of the three windows; a row's pencere together with its denetim locates the control
// it mirrors.
constexpr QStringView ANA = u"frmŞiir";     // the main window
constexpr QStringView AL = u"frmAL";        // the appearance window
constexpr QStringView YAZ = u"frmYaz";      // the writing window

// A header label's bold state when the main window is not loaded yet.
constexpr QStringView kİlkBaşlıkKalın = u"True";

// Rows are listed in the writers' order. The 17 Ana rows and the 29 Yazı rows take okumaSırası 1
// to 46 between them, and every YazYaz row takes 0. For example, frmFon.Text is written fourth but
// read sixteenth, and it is the only row with boşsaYazılmaz set. Fields left out of a row take
// their defaults from AyarSatırı: İlk::Yok, an empty ilkDeğer and false.
constexpr auto kTablo = std::to_array<AyarSatırı>({
    // Şiir, in AnaAyarlarıYaz's order; okumaSırası gives AnaAyarlarıOku's.
    {Ana, Ş, u"txtBölüm.Text", ANA, u"txtBölüm", Metin, 1},
    {Ana, Ş, u"txtTablo.Text", ANA, u"txtTablo", Metin, 2},
    {Ana, Ş, u"txtVeriTabanı.Text", ANA, u"txtVeriTabanı", Metin, 3},
    {Ana, Ş, u"frmFon.Text", AL, u"frmFon", Metin, 16, İlk::Yok, {}, true},
    {Ana, Ş, u"txtŞiirRTF2.BackColor", ANA, u"txtŞiirRTF2", ArkaRenk, 4, İlk::MaskeFon},
    {Ana, Ş, u"txtŞiirRTF2.ForeColor", ANA, u"txtŞiirRTF2", ÖnRenk, 5, İlk::MaskeYazı},
    {Ana, Ş, u"txt_Ara.Text", ANA, u"txt_Ara", Metin, 8},
    {Ana, Ş, u"ChkAra0", ANA, u"chkAra(0)", Değer, 9},
    {Ana, Ş, u"ChkAra1", ANA, u"chkAra(1)", Değer, 10},
    {Ana, Ş, u"ChkAra2", ANA, u"chkAra(2)", Değer, 11},
    {Ana, Ş, u"ChkAra3", ANA, u"chkAra(3)", Değer, 12},
    {Ana, Ş, u"ChkAra4", ANA, u"chkAra(4)", Değer, 13},
    {Ana, Ş, u"ChkAra5", ANA, u"chkAra(5)", Değer, 14},
    {Ana, Ş, u"chkAraVeri0", ANA, u"chkAraVeri(0)", Değer, 6},
    {Ana, Ş, u"chkAraVeri1", ANA, u"chkAraVeri(1)", Değer, 7},
    {Ana, Ş, u"prOndetut.Checked", ANA, u"prOndetut", İşaret, 15},
    // Yazı: its first row is written by AnaAyarlarıYaz, the rest by YazıAyarlarıYaz.
    {Ana, Y, u"mnuTextM(12).Checked", ANA, u"mnuTextM(12)", İşaret, 40},
    {Yazı, Y, u"txtŞiirRTF2.Font.Name", ANA, u"txtŞiirRTF2", YazıTipiAdı, 17},
    {Yazı, Y, u"txtŞiirRTF2.Font.Bold", ANA, u"txtŞiirRTF2", YazıTipiKalın, 18},
    {Yazı, Y, u"txtŞiirRTF2.Font.Italic", ANA, u"txtŞiirRTF2", YazıTipiEğik, 19},
    {Yazı, Y, u"txtŞiirRTF2.Font.Size", ANA, u"txtŞiirRTF2", YazıTipiBoyutu, 20},
    {Yazı, Y, u"lblŞaAdı.FontName", ANA, u"lblŞaAdı", YazıTipiAdı, 21},
    {Yazı, Y, u"lblŞaAdı.FontBold", ANA, u"lblŞaAdı", YazıTipiKalın, 22, İlk::Denetimden, kİlkBaşlıkKalın},
    {Yazı, Y, u"lblŞaAdı.FontItalic", ANA, u"lblŞaAdı", YazıTipiEğik, 23},
    {Yazı, Y, u"lblŞaAdı.FontSize", ANA, u"lblŞaAdı", YazıTipiBoyutu, 24},
    {Yazı, Y, u"lblŞiAdı.FontName", ANA, u"lblŞiAdı", YazıTipiAdı, 25},
    {Yazı, Y, u"lblŞiAdı.FontBold", ANA, u"lblŞiAdı", YazıTipiKalın, 26, İlk::Denetimden, kİlkBaşlıkKalın},
    {Yazı, Y, u"lblŞiAdı.FontItalic", ANA, u"lblŞiAdı", YazıTipiEğik, 27},
    {Yazı, Y, u"lblŞiAdı.FontSize", ANA, u"lblŞiAdı", YazıTipiBoyutu, 28},
    {Yazı, Y, u"TKayıt1.FontName", ANA, u"TKayıt1", YazıTipiAdı, 29},
    {Yazı, Y, u"TKayıt1.FontSize", ANA, u"TKayıt1", YazıTipiBoyutu, 30},
    {Yazı, Y, u"prToltip.Checked", ANA, u"prToltip", İşaret, 31},
    {Yazı, Y, u"ListView2.Font.Name", ANA, u"ListView2", YazıTipiAdı, 32},
    {Yazı, Y, u"ListView2.Font.Bold", ANA, u"ListView2", YazıTipiKalın, 33},
    {Yazı, Y, u"ListView2.Font.Italic", ANA, u"ListView2", YazıTipiEğik, 34},
    {Yazı, Y, u"ListView2.Font.Size", ANA, u"ListView2", YazıTipiBoyutu, 35},
    {Yazı, Y, u"ListView1.Font.Name", ANA, u"ListView1", YazıTipiAdı, 36},
    {Yazı, Y, u"ListView1.Font.Bold", ANA, u"ListView1", YazıTipiKalın, 37},
    {Yazı, Y, u"ListView1.Font.Italic", ANA, u"ListView1", YazıTipiEğik, 38},
    {Yazı, Y, u"ListView1.Font.Size", ANA, u"ListView1", YazıTipiBoyutu, 39},
    {Yazı, Y, u"txtEfekt.Text", AL, u"txtEfekt", Metin, 41, İlk::Sabit, u"1"},
    {Yazı, Y, u"txtSüre.Text", AL, u"txtSüre", Metin, 42, İlk::Sabit, u"6"},
    {Yazı, Y, u"txtBasamak.Text", AL, u"txtBasamak", Metin, 43, İlk::Sabit, u"20"},
    {Yazı, Y, u"Chk5.Value", AL, u"Chk5", Değer, 44, İlk::Sabit, u"1"},
    {Yazı, Y, u"Chk6.Value", AL, u"Chk6", Değer, 45},
    {Yazı, Y, u"mnuTextM(18).Checked", ANA, u"mnuTextM(18)", İşaret, 46},
    // YazYaz: written and read in the same order.
    {YazYaz, YY, u"cmbBölüm(0).Text", YAZ, u"cmbBölüm(0)", Metin, 0},
    {YazYaz, YY, u"cmbBölüm(1).Text", YAZ, u"cmbBölüm(1)", Metin, 0},
    {YazYaz, YY, u"cmbBölüm(2).Text", YAZ, u"cmbBölüm(2)", Metin, 0},
    {YazYaz, YY, u"cmbBölüm(3).Text", YAZ, u"cmbBölüm(3)", Metin, 0},
    {YazYaz, YY, u"txtHece(0).Text", YAZ, u"txtHece(0)", Metin, 0},
    {YazYaz, YY, u"txtHece(1).Text", YAZ, u"txtHece(1)", Metin, 0},
    {YazYaz, YY, u"txtHece(2).Text", YAZ, u"txtHece(2)", Metin, 0},
    {YazYaz, YY, u"txtBSatır1(0).Text", YAZ, u"txtBSatır1(0)", Metin, 0},
    {YazYaz, YY, u"txtBSatır1(1).Text", YAZ, u"txtBSatır1(1)", Metin, 0},
    {YazYaz, YY, u"txtBSatır1(2).Text", YAZ, u"txtBSatır1(2)", Metin, 0},
    {YazYaz, YY, u"txtBSatır1(3).Text", YAZ, u"txtBSatır1(3)", Metin, 0},
    {YazYaz, YY, u"txtBSatır1(4).Text", YAZ, u"txtBSatır1(4)", Metin, 0},
    {YazYaz, YY, u"txtBSatır2(0).Text", YAZ, u"txtBSatır2(0)", Metin, 0},
    {YazYaz, YY, u"txtBSatır2(1).Text", YAZ, u"txtBSatır2(1)", Metin, 0},
    {YazYaz, YY, u"txtBSatır2(2).Text", YAZ, u"txtBSatır2(2)", Metin, 0},
    {YazYaz, YY, u"txtBSatır2(3).Text", YAZ, u"txtBSatır2(3)", Metin, 0},
    {YazYaz, YY, u"txtBSatır2(4).Text", YAZ, u"txtBSatır2(4)", Metin, 0},
    {YazYaz, YY, u"txtBSatır3(0).Text", YAZ, u"txtBSatır3(0)", Metin, 0},
    {YazYaz, YY, u"txtBSatır3(1).Text", YAZ, u"txtBSatır3(1)", Metin, 0},
    {YazYaz, YY, u"txtBSatır3(2).Text", YAZ, u"txtBSatır3(2)", Metin, 0},
    {YazYaz, YY, u"txtBSatır3(3).Text", YAZ, u"txtBSatır3(3)", Metin, 0},
    {YazYaz, YY, u"txtBSatır3(4).Text", YAZ, u"txtBSatır3(4)", Metin, 0},
    {YazYaz, YY, u"txtHarfAra1.Text", YAZ, u"txtHarfAra1", Metin, 0},
    {YazYaz, YY, u"ChkYAZAra(0).Value", YAZ, u"ChkYAZAra(0)", Değer, 0},
    {YazYaz, YY, u"ChkYAZAra(1).Value", YAZ, u"ChkYAZAra(1)", Değer, 0},
    {YazYaz, YY, u"ChkYAZAra(2).Value", YAZ, u"ChkYAZAra(2)", Değer, 0},
    {YazYaz, YY, u"ChkYAZAra(3).Value", YAZ, u"ChkYAZAra(3)", Değer, 0},
    {YazYaz, YY, u"ChkYAZAra(4).Value", YAZ, u"ChkYAZAra(4)", Değer, 0},
    {YazYaz, YY, u"ChkYAZAra(5).Value", YAZ, u"ChkYAZAra(5)", Değer, 0},
    {YazYaz, YY, u"ChkYAZAra(7).Value", YAZ, u"ChkYAZAra(7)", Değer, 0},
    {YazYaz, YY, u"lblUyak(0).Caption", YAZ, u"lblUyak(0)", Başlık, 0},
    {YazYaz, YY, u"lblUyak(1).Caption", YAZ, u"lblUyak(1)", Başlık, 0},
    {YazYaz, YY, u"lblUyak(2).Caption", YAZ, u"lblUyak(2)", Başlık, 0},
    {YazYaz, YY, u"lblUyak(3).Caption", YAZ, u"lblUyak(3)", Başlık, 0},
    {YazYaz, YY, u"lbl2Uyak(0).Caption", YAZ, u"lbl2Uyak(0)", Başlık, 0},
    {YazYaz, YY, u"lbl2Uyak(1).Caption", YAZ, u"lbl2Uyak(1)", Başlık, 0},
    {YazYaz, YY, u"lbl2Uyak(2).Caption", YAZ, u"lbl2Uyak(2)", Başlık, 0},
    {YazYaz, YY, u"lbl2Uyak(3).Caption", YAZ, u"lbl2Uyak(3)", Başlık, 0},
    {YazYaz, YY, u"lbl3Uyak(0).Caption", YAZ, u"lbl3Uyak(0)", Başlık, 0},
    {YazYaz, YY, u"lbl3Uyak(1).Caption", YAZ, u"lbl3Uyak(1)", Başlık, 0},
    {YazYaz, YY, u"lbl3Uyak(2).Caption", YAZ, u"lbl3Uyak(2)", Başlık, 0},
    {YazYaz, YY, u"lbl3Uyak(3).Caption", YAZ, u"lbl3Uyak(3)", Başlık, 0},
    {YazYaz, YY, u"lblSonUyak(0).Caption", YAZ, u"lblSonUyak(0)", Başlık, 0},
    {YazYaz, YY, u"lblYaz1.Caption", YAZ, u"lblYaz1", Başlık, 0},
    {YazYaz, YY, u"lblYaz2.Caption", YAZ, u"lblYaz2", Başlık, 0},
    {YazYaz, YY, u"lblYaz3.Caption", YAZ, u"lblYaz3", Başlık, 0},
    {YazYaz, YY, u"txt_Yaz_1.Text", YAZ, u"txt_Yaz_1", Metin, 0},
});

// AnaAyarlarıOku's order must name every main and general row exactly once.
constexpr bool okumaSırasıTam() {
    // n counts the rows AnaAyarlarıOku reads, meaning every row whose writer is not YazYaz; for
    // the table above that is 46.
    int n = 0;
    for (const AyarSatırı& s : kTablo)
        if (s.yazan != YazYaz) ++n;
    // Every place from 1 to n must be held by exactly one of these n rows. That forces the places
    // to be exactly 1..n, so a row left at 0, a gap or a repeated number all fail.
    for (int sıra = 1; sıra <= n; ++sıra) {
        int kaç = 0;
        for (const AyarSatırı& s : kTablo)
            if (s.yazan != YazYaz && s.okumaSırası == sıra) ++kaç;
        // A place that no row holds, or that two rows share, ends the check at once.
        if (kaç != 1) return false;
    }
    return true;
}
// The check runs at compile time, so an edit that breaks the reader's order stops the build
// instead of misreading settings at run time.
static_assert(okumaSırasıTam(), "every main-window setting needs its own place in the reader's order");

}  // namespace

// The span views the static array, so it stays valid for the whole run of the program.
std::span<const AyarSatırı> ayarTablosu() { return kTablo; }

// The result holds pointers into kTablo, in table order, so they never dangle. A writer with no
// rows gives an empty vector.
std::vector<const AyarSatırı*> yazmaSırası(Yazan yazan) {
    std::vector<const AyarSatırı*> v;
    for (const AyarSatırı& s : kTablo)
        if (s.yazan == yazan) v.push_back(&s);
    return v;
}

// Ana rows come first, then Yazı rows, and the combined list is sorted by okumaSırası. std::sort
// is not stable, but the static_assert makes every place unique, so the result is fixed. For
// example, chkAraVeri0 (6) sorts ahead of txt_Ara.Text (8) even though the table lists it later,
// and mnuTextM(12) (40) lands between ListView1.Font.Size (39) and txtEfekt.Text (41).
std::vector<const AyarSatırı*> anaOkumaSırası() {
    std::vector<const AyarSatırı*> v = yazmaSırası(Ana);
    for (const AyarSatırı* s : yazmaSırası(Yazı)) v.push_back(s);
    std::sort(v.begin(), v.end(), [](auto* a, auto* b) { return a->okumaSırası < b->okumaSırası; });
    return v;
}

// Every YazYaz row has okumaSırası 0, so no sort is done and reading follows the table order, the
// same order as writing.
std::vector<const AyarSatırı*> yazYazOkumaSırası() { return yazmaSırası(YazYaz); }

// A linear search that compares group and name exactly, case included, and returns the first
// matching row; a name outside the table gives nullptr.
const AyarSatırı* ayarSatırı(QStringView anahtar, QStringView değerAdı) {
    for (const AyarSatırı& s : kTablo)
        if (s.anahtar == anahtar && s.değerAdı == değerAdı) return &s;
    return nullptr;
}

}  // namespace velnora::settings
