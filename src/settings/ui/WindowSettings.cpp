// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ui/WindowSettings.h"

#include "widgets/ProgramState.h"
#include "widgets/MainWindowBackground.h"
#include "settings/SettingsStore.h"
#include "settings/ui/AppearanceWindow.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMetaProperty>
#include <QWidget>

#include <cmath>

using velnora::settings::ui::frmAL;

namespace velnora::settings {

namespace {

// The text property of a control: a text box's plain text, a combo box's
// current text, else "text" (line edits, labels, buttons, menu items).
QMetaProperty metinÖzelliği(const QObject* o) {
    // Tries "plainText", then "currentText", then "text", and returns the first that the control's
    // meta-object has. A control with none of them gives an invalid property, so callers return
    // nullopt or false.
    for (const char* ad : {"plainText", "currentText", "text"}) {
        const int i = o->metaObject()->indexOfProperty(ad);
        if (i >= 0) return o->metaObject()->property(i);
    }
    return {};
}

// Gives an invalid property for controls without "checked". Callers then treat the control as
// having no flag.
QMetaProperty işaretÖzelliği(const QObject* o) {
    const int i = o->metaObject()->indexOfProperty("checked");
    return i >= 0 ? o->metaObject()->property(i) : QMetaProperty();
}

// Text boxes paint their background with Base, every other control with Window.
bool metinKutusu(const QWidget* w) {
    return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

// Chooses the colour role the control paints with. For the background this is Base on text boxes
// and Window elsewhere; for text it is Text on text boxes and WindowText elsewhere. rgb() drops
// alpha before the colour is written as text.
std::optional<QString> renkAl(const QWidget* w, bool arka) {
    const QPalette::ColorRole rol = arka ? (metinKutusu(w) ? QPalette::Base : QPalette::Window)
                                         : (metinKutusu(w) ? QPalette::Text : QPalette::WindowText);
    return renkYazısı(w->palette().color(rol).rgb());
}

// A background colour goes into both Base and Window, and a text colour into Text, WindowText and
// ButtonText. The colour then shows whichever role this kind of control actually paints with, so
// the caller need not tell text boxes from other controls.
void renkKoy(QWidget* w, bool arka, QColor c) {
    QPalette p = w->palette();
    if (arka) {
        for (QPalette::ColorRole r : {QPalette::Base, QPalette::Window}) p.setColor(r, c);
    } else {
        for (QPalette::ColorRole r : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) p.setColor(r, c);
    }
    w->setPalette(p);
}

// pointSizeF() is not above zero when a font was sized in pixels. In that case the size is taken
// from QFontInfo, the size the font actually resolved to.
double punto(const QFont& f) { return f.pointSizeF() > 0 ? f.pointSizeF() : QFontInfo(f).pointSizeF(); }

// Any property other than name, bold or italic is read as the point size.
std::optional<QString> yazıTipiAl(const QWidget* w, Özellik ö) {
    const QFont f = w->font();
    switch (ö) {
    case Özellik::YazıTipiAdı: return f.family();
    case Özellik::YazıTipiKalın: return bayrakYazısı(f.bold());
    case Özellik::YazıTipiEğik: return bayrakYazısı(f.italic());
    default: return yazıBoyutuYazısı(punto(f));
    }
}

// Rejects an empty family, a flag text that bayrakDeğeri cannot read, and a size that is not above
// 0 or is above 1000. The !(*p > 0) test also rejects NaN. A rejected text returns false before
// setFont, so the control keeps its font. For example, "12" sets 12 points, while "0" and "1500"
// change nothing.
bool yazıTipiKoy(QWidget* w, Özellik ö, const QString& metin) {
    QFont f = w->font();
    switch (ö) {
    case Özellik::YazıTipiAdı:
        if (metin.isEmpty()) return false;
        f.setFamily(metin);
        break;
    case Özellik::YazıTipiKalın:
    case Özellik::YazıTipiEğik: {
        const std::optional<bool> b = bayrakDeğeri(metin);
        if (!b) return false;
        ö == Özellik::YazıTipiKalın ? f.setBold(*b) : f.setItalic(*b);
        break;
    }
    default: {
        const std::optional<double> p = yazıBoyutuDeğeri(metin);
        if (!p || !(*p > 0) || *p > 1000) return false;
        f.setPointSizeF(*p);
    }
    }
    w->setFont(f);
    return true;
}

// A check box gives 0, 1 or 2 (unchecked, checked, partially checked). Any other control with
// "checked" gives 0 or 1, and a control without it gives nullopt.
std::optional<QString> değerAl(const QObject* o) {
    if (auto* c = qobject_cast<const QCheckBox*>(o))
        return QString::number(c->checkState() == Qt::Checked ? 1 : c->checkState() == Qt::PartiallyChecked ? 2 : 0);
    const QMetaProperty p = işaretÖzelliği(o);
    if (!p.isValid()) return std::nullopt;
    return QString::number(p.read(o).toBool() ? 1 : 0);
}

// Accepts only the numbers 0 to 2. A check box given 2 is first made tristate and then set
// partially checked. Any other control given 2 is simply written true.
bool değerKoy(QObject* o, const QString& metin) {
    const std::optional<int> n = sayıDeğeri(metin);
    if (!n || *n < 0 || *n > 2) return false;
    if (auto* c = qobject_cast<QCheckBox*>(o); c && *n == 2) {
        c->setTristate(true);
        c->setCheckState(Qt::PartiallyChecked);
        return true;
    }
    const QMetaProperty p = işaretÖzelliği(o);
    return p.isValid() && p.write(o, *n != 0);
}

// Skips rows whose window or control cannot be found, and rows whose control gives no value. Rows
// marked boşsaYazılmaz also skip an empty text, so the value already in the store stays.
void satırlarıYaz(const std::vector<const AyarSatırı*>& satırlar, AyarDeposu& depo) {
    for (const AyarSatırı* s : satırlar) {
        const QObject* o = denetimBul(s->pencere, s->denetim);
        if (!o) continue;
        const std::optional<QString> v = denetimDeğeri(o, s->özellik);
        if (!v || (s->boşsaYazılmaz && v->isEmpty())) continue;
        depo.yaz(s->anahtar.toString(), s->değerAdı.toString(), *v);
    }
}

// Opens a fresh store for reading. The result of denetimeUygula is ignored, so a stored text that
// cannot be applied leaves the control as it was.
void satırlarıOku(const std::vector<const AyarSatırı*>& satırlar) {
    const AyarDeposu depo;
    for (const AyarSatırı* s : satırlar)
        if (QObject* o = denetimBul(s->pencere, s->denetim))
            denetimeUygula(o, s->özellik, depo.oku(s->anahtar.toString(), s->değerAdı.toString()));
}

// Copies the current effect number into the hidden txtEfekt box, but only while the appearance
// window is loaded. The Yazı rows then store that number along with the rest.
void yazıSatırlarınıYaz(AyarDeposu& depo) {
    if (frmAL::yüklendi())
        frmAL::örnek()->txtEfekt->setText(QString::number(velnora::widgets::durum().EfektNo));
    satırlarıYaz(yazmaSırası(Yazan::Yazı), depo);
}

// A checked menu item shows the caption of its checked state.
void başlığıİşareteUydur(QStringView denetim, const QString& işaretli, const QString& işaretsiz) {
    QObject* o = denetimBul(u"frmŞiir", denetim);
    if (!o) return;
    const std::optional<QString> v = denetimDeğeri(o, Özellik::İşaret);
    // The flag text is compared with "True". When the item has no checked property, v is empty and
    // the caption stays as it is.
    if (v) denetimeUygula(o, Özellik::Başlık, *v == QLatin1String("True") ? işaretli : işaretsiz);
}

// The effect number of a stored text; nullopt unless it is a number from
// above 0 to below 15.
std::optional<int> efektSayısı(const QString& metin) {
    // Surrounding spaces are ignored and fractions are rounded. For example, " 7 " gives 7, "14.4"
    // gives 14, and "0" or "abc" give nullopt.
    bool ok = false;
    const double v = metin.trimmed().toDouble(&ok);
    if (!ok || !(v > 0 && v < 15)) return std::nullopt;
    return int(std::lround(v));
}

}  // namespace

// Searches only top-level widgets and returns the first whose object name matches, or nullptr when
// none does.
QWidget* pencereBul(QStringView pencere) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == pencere) return w;
    return nullptr;
}

QObject* denetimBul(QStringView pencere, QStringView denetim) {
    QWidget* w = pencereBul(pencere);
    if (!w) return nullptr;
    // findChild searches every descendant, not only direct children, and returns the first object
    // with that name.
    return w->findChild<QObject*>(denetim.toString());
}

// Başlık is read exactly like Metin. Colours and fonts need a QWidget, and any other object gives
// nullopt.
std::optional<QString> denetimDeğeri(const QObject* o, Özellik ö) {
    const auto* w = qobject_cast<const QWidget*>(o);
    switch (ö) {
    case Özellik::Metin:
    case Özellik::Başlık: {
        const QMetaProperty p = metinÖzelliği(o);
        if (!p.isValid()) return std::nullopt;
        return p.read(o).toString();
    }
    case Özellik::Değer: return değerAl(o);
    case Özellik::İşaret: {
        const QMetaProperty p = işaretÖzelliği(o);
        if (!p.isValid()) return std::nullopt;
        return bayrakYazısı(p.read(o).toBool());
    }
    case Özellik::ArkaRenk:
    case Özellik::ÖnRenk:
        if (!w) return std::nullopt;
        return renkAl(w, ö == Özellik::ArkaRenk);
    default:
        if (!w) return std::nullopt;
        return yazıTipiAl(w, ö);
    }
}

// Returns false when the property is missing or not writable, when the text cannot be read for
// that property, or when a colour or font target is not a widget.
bool denetimeUygula(QObject* o, Özellik ö, const QString& metin) {
    auto* w = qobject_cast<QWidget*>(o);
    switch (ö) {
    case Özellik::Metin:
    case Özellik::Başlık: {
        const QMetaProperty p = metinÖzelliği(o);
        return p.isValid() && p.isWritable() && p.write(o, metin);
    }
    case Özellik::Değer: return değerKoy(o, metin);
    case Özellik::İşaret: {
        const std::optional<bool> b = bayrakDeğeri(metin);
        const QMetaProperty p = işaretÖzelliği(o);
        return b && p.isValid() && p.write(o, *b);
    }
    case Özellik::ArkaRenk:
    case Özellik::ÖnRenk: {
        const std::optional<quint32> c = renkDeğeri(metin);
        if (!w || !c) return false;
        renkKoy(w, ö == Özellik::ArkaRenk, QColor::fromRgb(*c));
        return true;
    }
    default: return w && yazıTipiKoy(w, ö, metin);
    }
}

// The Ana rows and then the Yazı rows go into one store that is saved once. The result is whether
// that save succeeded.
bool AnaAyarlarıYaz() {
    AyarDeposu depo;
    satırlarıYaz(yazmaSırası(Yazan::Ana), depo);
    yazıSatırlarınıYaz(depo);
    return depo.kaydet();
}

bool YazıAyarlarıYaz() {
    AyarDeposu depo;
    yazıSatırlarınıYaz(depo);
    return depo.kaydet();
}

// Rows are read first. After that, the two menu captions are made to match their restored checks,
// and the general font is spread only after the fonts have been read.
void AnaAyarlarıOku() {
    satırlarıOku(anaOkumaSırası());
    başlığıİşareteUydur(u"prOndetut", QStringLiteral("Önde Tut"), QStringLiteral("Önde Tutma"));
    başlığıİşareteUydur(u"prToltip", QStringLiteral("Yansıtma Yazılarını Göster"),
                        QStringLiteral("Yansıtma Yazılarını Gösterme"));
    GenelYazıTipiUygula();
}

bool YazYazAyarlarıYaz() {
    AyarDeposu depo;
    satırlarıYaz(yazmaSırası(Yazan::YazYaz), depo);
    return depo.kaydet();
}

void YazYazAyarlarıOku() {
    // A missing or non-numeric stored section counts as 0. Below 1, the YazYaz rows are not read
    // at all.
    const std::optional<int> bölüm = sayıDeğeri(AyarOku(kYazYazAnahtarı, QStringLiteral("cmbBölüm(0).Text")));
    if (bölüm.value_or(0) < 1) return;
    satırlarıOku(yazYazOkumaSırası());
}

// Writes every row that has an initial kind. The mask rows take the main window's default
// background or text colour, and Denetimden rows take their control's current value. A Denetimden
// row whose control is missing or gives no value falls back to ilkDeğer, as do all other kinds.
bool VarsayılanAyarlarıYaz() {
    AyarDeposu depo;
    for (const AyarSatırı& s : ayarTablosu()) {
        if (s.ilk == İlk::Yok) continue;
        std::optional<QString> v;
        if (s.ilk == İlk::MaskeFon) v = renkYazısı(velnora::widgets::varsayılanFonRengi().rgb());
        if (s.ilk == İlk::MaskeYazı) v = renkYazısı(velnora::widgets::varsayılanYazıRengi().rgb());
        if (s.ilk == İlk::Denetimden)
            if (const QObject* o = denetimBul(s.pencere, s.denetim)) v = denetimDeğeri(o, s.özellik);
        depo.yaz(s.anahtar.toString(), s.değerAdı.toString(), v.value_or(s.ilkDeğer.toString()));
    }
    return depo.kaydet();
}

// Nothing happens without the main window "frmŞiir". Controls missing from it are skipped one by
// one.
void GenelYazıTipiUygula() {
    QWidget* ana = pencereBul(u"frmŞiir");
    if (!ana) return;
    auto bul = [ana](QStringView ad) { return ana->findChild<QWidget*>(ad.toString()); };
    static constexpr QStringView kKüçükler[] = {
        u"TKayıt2",      u"lblSatır",      u"lblŞiOkuSayısı", u"lblSonuc",       u"txtŞaAdı",
        u"txtŞiAdı",     u"txtŞiKitap",    u"txtŞiGrup",      u"txtŞiTarih",     u"txtŞiPuan",
        u"txtŞiKonu",    u"txtŞiTür",      u"txtŞiÇeviren",   u"txtlblŞaAdı",    u"txtlblŞiAdı",
        u"txtlblŞiKitap", u"txtlblŞiGrup", u"txtlblŞiTarih",  u"txtlblŞiPuan",   u"txtlblŞiKonu",
        u"txtlblŞiTür",  u"txtlblŞiÇeviren", u"txtKelimeAra(0)", u"txtKelimeAra(1)", u"txtSil(0)",
        u"txtSil(1)",    u"mnuDosya",      u"mnuAraAra2",     u"prEkEk2"};
    static constexpr QStringView kSayfalar[] = {u"txtŞiirRTF3", u"txtNŞiir1", u"txtEŞiir1"};

    if (const QWidget* genel = bul(u"TKayıt1")) {
        const QFont g = genel->font();
        for (QStringView ad : kKüçükler) {
            QWidget* w = bul(ad);
            if (!w) continue;
            QFont f = w->font();
            f.setFamily(g.family());
            // The small controls take TKayıt1's family and size. lblSonuc is set 2 points smaller
            // only when the size is above 3, so 10 gives 8 while 3 stays 3.
            f.setPointSizeF(ad == u"lblSonuc" && punto(g) > 3 ? punto(g) - 2 : punto(g));
            w->setFont(f);
        }
    }
    // The three poem pages copy the family, bold, italic and size of txtŞiirRTF2.
    if (const QWidget* şiir = bul(u"txtŞiirRTF2")) {
        for (QStringView ad : kSayfalar) {
            QWidget* w = bul(ad);
            if (!w) continue;
            QFont f = w->font();
            f.setFamily(şiir->font().family());
            f.setBold(şiir->font().bold());
            f.setItalic(şiir->font().italic());
            f.setPointSizeF(punto(şiir->font()));
            w->setFont(f);
        }
    }
}

void EfektAyarınıDenetle() {
    // Puts the stored text into txtEfekt as it is, and sets EfektNo to the parsed number, or 0
    // when the text is not a valid effect number.
    auto oku = [] {
        const QString t = AyarOku(kYazıAnahtarı, QStringLiteral("txtEfekt.Text"));
        frmAL::örnek()->txtEfekt->setText(t);
        velnora::widgets::durum().EfektNo = efektSayısı(t).value_or(0);
        return efektSayısı(t);
    };
    // When the stored effect is not a number above 0 and below 15, all defaults are written and
    // the setting is read once more. The second result is not checked.
    if (!oku()) {
        VarsayılanAyarlarıYaz();
        oku();
    }
}

}  // namespace velnora::settings
