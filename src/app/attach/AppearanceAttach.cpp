// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/attach/AppearanceAttach.h"

#include "app/MainWindow.h"
#include "app/MainWindowMenus.h"
#include "library/ui/ListPanel.h"
#include "library/ui/PoemView.h"
#include "settings/SettingsStore.h"
#include "settings/ui/AppearanceWindow.h"
#include "shell/DataPaths.h"
#include "widgets/BackgroundPictures.h"
#include "widgets/Look.h"
#include "widgets/MainWindowBackground.h"
#include "widgets/ProgramState.h"

#include <QAction>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

using velnora::app::frmŞiir;
using velnora::settings::ui::frmAL;

namespace velnora::app::attach {

namespace {

// The main window's background picture before any colour, kept as long as the window.
class FonKaynağı : public QObject {
public:
    explicit FonKaynağı(QObject* sahip) : QObject(sahip) { setObjectName(QStringLiteral("fonKaynağı")); }
    QImage resim = widgets::resMaskResmi();
};

FonKaynağı* kaynak(frmŞiir& ana) {
    auto* k = dynamic_cast<FonKaynağı*>(ana.findChild<QObject*>(QStringLiteral("fonKaynağı"), Qt::FindDirectChildrenOnly));
    return k ? k : new FonKaynağı(&ana);
}

// The picture in the background colour kept by the poem box.
void resmiBoya(frmŞiir& ana, QColor fon) {
    ana.resMask->setPixmap(QPixmap::fromImage(widgets::fonaBoya(kaynak(ana)->resim, fon)));
    ana.update();
}

void metinRengi(frmŞiir& ana, QColor c) {
    // Setting a palette may rebuild a control's inner parts: hold them weakly.
    QList<QPointer<QWidget>> hepsi{&ana};
    for (QWidget* w : ana.findChildren<QWidget*>()) hepsi << w;
    for (const QPointer<QWidget>& w : hepsi) {
        if (!w) continue;
        QPalette p = w->palette();
        for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(r, c);
        p.setColor(QPalette::HighlightedText, c);
        p.setColor(QPalette::Highlight, QColor(c.red(), c.green(), c.blue(), 40));   // the selected row, faintly
        w->setPalette(p);
    }
}

void renkUygula(frmŞiir& ana, QColor c, bool fon) {
    QPlainTextEdit* şiir = ana.görünüm().txtŞiirRTF2;
    if (fon) {
        QPalette p = şiir->palette();
        p.setColor(QPalette::Base, c);   // kept as the stored background colour
        şiir->setPalette(p);
        QPalette a = ana.palette();
        a.setColor(QPalette::Window, c);
        ana.setPalette(a);
        resmiBoya(ana, c);
    } else {
        metinRengi(ana, c);
    }
}

// The picture at the path, or the built-in one when it is missing or unreadable.
// The path comes from the settings file: only a regular file is opened (a
// FIFO or a device named there would block the start for good).
QImage fonResmi(const QString& yol) {
    QImage resim;
    if (!yol.isEmpty() && QFileInfo(yol).isFile()) {
        QImageReader okuyucu(yol);
        resim = okuyucu.read();
        // The window shows 800 × 571 pixels; the colour key lies below them.
        if (!resim.isNull() && resim.size() != QSize(800, 600))
            resim = resim.scaled(800, 600, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (resim.isNull()) resim = widgets::resMaskResmi();
    return resim.convertToFormat(QImage::Format_RGB32);
}

// The look the other windows are drawn in follows the main window's.
void bakışıGüncelle(frmŞiir& ana) {
    const QPalette şiir = ana.görünüm().txtŞiirRTF2->palette();
    widgets::bakışıKoy({ana.resMask->pixmap().toImage(), şiir.color(QPalette::Base), şiir.color(QPalette::Text)});
}

std::pair<QColor, QColor> fonResminiYükle(frmŞiir& ana, const QString& yol) {
    const QImage resim = fonResmi(yol);
    kaynak(ana)->resim = resim;
    const QColor fon = resim.pixelColor(widgets::kFonRengiNoktası);
    const QColor yazı = resim.pixelColor(widgets::kYazıRengiNoktası);
    resmiBoya(ana, fon);
    return {fon, yazı};
}

std::pair<QColor, QColor> kayıtlıRenkleriUygula(frmŞiir& ana) {
    const QPalette şiir = ana.görünüm().txtŞiirRTF2->palette();
    const bool kayıtlı = !settings::AyarOku(settings::kŞiirAnahtarı, QStringLiteral("txtŞiirRTF2.BackColor")).isEmpty();
    const QImage& resim = kaynak(ana)->resim;
    const QColor fon = kayıtlı ? şiir.color(QPalette::Base) : resim.pixelColor(widgets::kFonRengiNoktası);
    const QColor yazı = kayıtlı ? şiir.color(QPalette::Text) : resim.pixelColor(widgets::kYazıRengiNoktası);
    renkUygula(ana, fon, true);
    renkUygula(ana, yazı, false);
    return {fon, yazı};
}

}  // namespace

void görünümüBağla(frmŞiir& ana) {
    frmAL* al = frmAL::örnek();
    frmAL::Ev& ev = al->ev;
    ev.ana = &ana;
    ev.renkUygula = [&ana](QColor c, bool fon) { renkUygula(ana, c, fon); };
    ev.fonResminiYükle = [&ana](const QString& yol) { return fonResminiYükle(ana, yol); };
    ev.kayıtlıRenkleriUygula = [&ana] { return kayıtlıRenkleriUygula(ana); };
    ev.yazıTipiHedefi = [&ana](int i) -> QWidget* {
        switch (i) {
        case 0: return ana.görünüm().txtŞiirRTF2;
        case 1: return ana.görünüm().lblŞaAdı;
        case 2: return ana.görünüm().lblŞiAdı;
        case 3: return ana.listeler().TKayıt1;
        case 4: return ana.listeler().ListView2;
        case 5: return ana.listeler().ListView1;
        default: return nullptr;
        }
    };
    // Keep-on-top gives way to the appearance window while it is open.
    ev.öndeTutmayıBırak = [&ana](bool açılış) {
        QAction* önde = ana.menüler().prOndetut;
        if (!önde->isChecked()) return;
        önde->setEnabled(!açılış);
        ana.öndeTut(!açılış);
    };
    ev.şiirKutusunaOdak = [&ana] { ana.görünüm().txtŞiirRTF2->setFocus(); };
    ev.arkaPlanlarıYenile = [&ana] {
        bakışıGüncelle(ana);
        ana.AnaArkaPlanlar();
    };

    QObject::connect(ana.menüler().prGörünüm, &QAction::triggered, &ana, [] { frmAL::örnek()->GörünümüAçKapat(); });
    ana.kancalar.renkAlındı = [](QColor c) { frmAL::örnek()->RengiUygula(c); };
    ana.kancalar.görünümüUygula = [&ana] {
        // A first start gets the pictures that come with Velnora.
        const QString hazır = QStringLiteral("FonResimleri.Hazır");
        if (settings::AyarOku(settings::kŞiirAnahtarı, hazır).isEmpty() &&
            shell::özelKlasörHazırla(shell::yollar().fon) && widgets::FonResimleriniHazırla(shell::yollar().fon))
            settings::AyarYaz(settings::kŞiirAnahtarı, hazır, settings::bayrakYazısı(true));
        frmAL* al = frmAL::örnek();
        fonResminiYükle(ana, al->frmFon->text());
        al->KayıtlıRenkleriUygula();
        bakışıGüncelle(ana);
    };
}

void kayıtlıBakışıKur() {
    using settings::AyarOku;
    const QImage resim = fonResmi(AyarOku(settings::kŞiirAnahtarı, QStringLiteral("frmFon.Text")));
    auto renk = [](const QString& ad, QColor yoksa) {
        const QString metin = AyarOku(settings::kŞiirAnahtarı, ad);
        const std::optional<quint32> c = metin.isEmpty() ? std::nullopt : settings::renkDeğeri(metin);
        return c ? QColor::fromRgb(*c) : yoksa;
    };
    const QColor fon = renk(QStringLiteral("txtŞiirRTF2.BackColor"), resim.pixelColor(widgets::kFonRengiNoktası));
    const QColor yazı = renk(QStringLiteral("txtŞiirRTF2.ForeColor"), resim.pixelColor(widgets::kYazıRengiNoktası));
    widgets::bakışıKoy({widgets::fonaBoya(resim, fon), fon, yazı});
}

}  // namespace velnora::app::attach
