// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/attach/WritingAttach.h"

#include "app/MainWindow.h"
#include "app/MainWindowMenus.h"
#include "library/ui/ListMenus.h"
#include "library/ui/ListPanel.h"
#include "library/ui/PoemView.h"
#include "settings/ui/WindowSettings.h"
#include "widgets/Button.h"
#include "widgets/MessageBox.h"
#include "widgets/ScrollBars.h"
#include "writing/VerseBuild.h"
#include "writing/ui/WritingWindow.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>

using velnora::app::frmŞiir;

namespace velnora::app::attach {

using namespace writing;
using writing::ui::AnaPencereGörünümü;
using writing::ui::frmYaz;

namespace {

// Copies the main window's look into a value for the writing window: the mask picture as an image,
// and the fonts of the record counter, the poets list, the poem box and the two title labels.
AnaPencereGörünümü görünümü(frmŞiir& ana) {
    AnaPencereGörünümü g;
    g.resMask = ana.resMask->pixmap().toImage();
    g.genelYazıTipi = ana.listeler().TKayıt1->font();
    g.listeYazıTipi = ana.listeler().ListView2->font();
    g.metinYazıTipi = ana.görünüm().txtŞiirRTF2->font();
    g.şairBaşlığı = ana.görünüm().lblŞaAdı->font();
    g.şiirBaşlığı = ana.görünüm().lblŞiAdı->font();
    return g;
}

// A small bar in the middle of the screen while a build runs; pending
// events run at every step so that the desktop stays responsive.
class İlerlemePenceresi : public QWidget {
public:
    // It has no parent and shows itself from the constructor; the fast build keeps it in an inner
    // block, so it closes before the result message appears.
    İlerlemePenceresi() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool) {
        setObjectName(QStringLiteral("frmYazİlerleme"));
        auto* d = new QVBoxLayout(this);
        auto* yazı = new QLabel(QStringLiteral("Şiir yazma veritabanı oluşturuluyor…"), this);
        çubuk_ = new QProgressBar(this);
        çubuk_->setObjectName(QStringLiteral("prgYazYapımı"));
        // The range matches the per-mille value that ilerle gets, so a binde of 500 fills half the
        // bar.
        çubuk_->setRange(0, 1000);
        çubuk_->setTextVisible(false);
        d->addWidget(yazı);
        d->addWidget(çubuk_);
        setFixedWidth(320);
        show();
    }
    // Without processEvents the bar would not repaint, and the desktop would not answer, until the
    // build returns.
    void ilerle(int binde) {
        çubuk_->setValue(binde);
        QCoreApplication::processEvents();
    }

private:
    QProgressBar* çubuk_;
};

// The slow build's walk over the main window's lists, poem by poem, as the
// poem box shows them.
class AnaListeGezgini : public ŞiirGezgini {
public:
    // The walker keeps references to the window's lists and poem view, so it must not outlive the
    // window; ŞiirleriYavaşYaz keeps it on its stack.
    explicit AnaListeGezgini(frmŞiir& ana) : l_(ana.listeler()), g_(ana.görünüm()) {}
    int şairSayısı() override { return l_.ListView2->topLevelItemCount(); }
    // Selecting the row is not enough: the click handler runs just as a user's click would, so the
    // poems list follows the chosen poet before şiirSayısı counts it.
    void şairGöster(int p) override {
        l_.ListView2->seç(p);
        l_.ListView2_2Click();
    }
    int şiirSayısı() override { return l_.ListView1->topLevelItemCount(); }
    // The poem is shown as a click shows it, and the box's plain text is read back; when
    // g_.şiirŞifreli() is true the result is nullopt, and that poem's text is not taken.
    std::optional<QString> şiirGöster(int i) override {
        l_.ListView1->seç(i);
        g_.ListView1_1Click();
        if (g_.şiirŞifreli()) return std::nullopt;
        return g_.txtŞiirRTF2->toPlainText();
    }
    void ilerleme(int şair, int kalanŞiir) override {
        // Poets read so far, poems of this poet still to read.
        l_.TKayıt1->setText(QString::number(şair + 1));
        l_.lblSatır->setText(QString::number(kalanŞiir));
        QCoreApplication::processEvents();
    }

private:
    library::ui::ŞiirListeleri& l_;
    library::ui::ŞiirGörünümü& g_;
};

}  // namespace

// Made with new; the constructor parents it to the window, so the window deletes it, and the
// returned reference lasts as long as the window.
YazmaBağlantısı& yazmayıBağla(frmŞiir& ana) { return *new YazmaBağlantısı(ana); }

YazmaBağlantısı::YazmaBağlantısı(frmŞiir& ana) : QObject(&ana), ana_(ana) {
    // Only one writing window exists at a time: while açık_ still points to it, a repeated call
    // does nothing. açık_ is a QPointer, so after that window is destroyed it reads null and the
    // next call builds a new one.
    ana.pencereler.yazPenceresiniHazırla = [this, &ana] {
        if (açık_) return;
        auto* p = new frmYaz(görünümü(ana));
        açık_ = p;
        p->ev.anaPencere = &ana;
        // When the writing window closes, the main window comes back with focus on the poem box,
        // and its stay-on-top state is taken again from the menu item's check.
        p->ev.kapandığında = [&ana] {
            ana.show();
            ana.görünüm().txtŞiirRTF2->setFocus();
            ana.öndeTut(ana.menüler().prOndetut->isChecked());
        };
        p->ev.ayarlarıOku = [] { settings::YazYazAyarlarıOku(); };
        p->ev.ayarlarıYaz = [] { settings::YazYazAyarlarıYaz(); };
        // The window is prepared first and its lines after it, both here, so showing only has to
        // call aç() on a window that already exists.
        p->YazPenceresiniHazırla();
        p->dizeleriHazırla();
    };
    // Does nothing when no window was prepared or the prepared one has been destroyed.
    ana.pencereler.yazPenceresiniGöster = [this] {
        if (açık_) açık_->aç();
    };
    // A poem locked or deleted takes its lines out of the verse file.
    ana.vt().metinlerKalktı = [&ana](const library::KalkanMetinler& metinler) {
        if (!writing::kalkanŞiirlerinDizeleriniSil(ana.vt().db(), metinler))
            velnora::ui::hata(&ana, kDizelerSilinemediMesajı);
    };
    auto& menü = ana.listeMenüleri();
    // Items 8 and 9 are reached by index. Because the connections use this as their context, they
    // end when the link object goes.
    connect(menü.prSilD2[8], &QAction::triggered, this, [this] { YazVeriTabanıHızlıOluştur(); });
    connect(menü.prSilD2[9], &QAction::triggered, this, [this] { ŞiirleriYavaşYaz(); });
}

void YazmaBağlantısı::YazVeriTabanıHızlıOluştur() {
    frmŞiir& ana = ana_;
    auto& l = ana.listeler();
    // If either list is empty, nothing is built and the window stays as it is.
    if (l.ListView2->topLevelItemCount() == 0 || l.ListView1->topLevelItemCount() == 0) return;
    ana.hide();
    velnora::ui::mesaj(nullptr, QStringLiteral("Uyarı"), QStringLiteral("Kısa bir süre bekleyeceksiniz!.."));
    YapımSonucu s;
    {
        İlerlemePenceresi çubuk;
        // With no filter set, the build gets a default-built ListeSüzgeci; otherwise it gets the
        // lists' current filter.
        const library::ListeSüzgeci seçim = l.süzgeç ? l.süzgeç() : library::ListeSüzgeci{};
        s = writing::YazVeriTabanıHızlıOluştur(ana.vt().db(), seçim, [&](const shell::İlerlemeAdımı& a) { çubuk.ilerle(a.binde()); });
    }
    if (s.başarılı)
        velnora::ui::mesaj(nullptr, QStringLiteral("Açıklama"),
                           QStringLiteral("Şiir Yazma Veritabanına # %1 # Dize Eklendi.").arg(s.dizeSayısı));
    else
        velnora::ui::hata(nullptr, s.hata);
    ana.show();
}

// Everything changed for the walk is set back at the end, except the writing pad and the count
// panel, which stay closed.
void YazmaBağlantısı::ŞiirleriYavaşYaz() {
    frmŞiir& ana = ana_;
    auto& l = ana.listeler();
    auto& g = ana.görünüm();
    l.ListeleriGizle();
    ana.durum().SessizMod = true;
    // The first poet is clicked only when selecting row 0 succeeds, which it cannot do on an empty
    // poets list.
    if (l.ListView2->seç(0)) l.ListView2_2Click();
    const velnora::ui::Answer cevap =
        velnora::ui::mesaj(&ana, QStringLiteral("Velnora \\ YazYaz Veritabanı"),
                           QStringLiteral("Yeni Veritabanı Oluşturmak İster misiniz?"), velnora::ui::Buttons::YesNoCancel,
                           velnora::ui::Icon::Question);
    // Cancel shows the list panel again, clears silent mode and builds nothing. Yes and No both
    // run the build: Yes is passed as true and No as false.
    if (cevap == velnora::ui::Answer::Cancel) {
        l.ListePaneliniGöster();
        ana.durum().SessizMod = false;
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (g.yazmaPediAçık()) g.YazmaPediniAçKapat();
    if (sayımPaneliniGizle) sayımPaneliniGizle();
    // These four widgets are shown again after the build. The buttons and text boxes hidden below
    // are not shown again here.
    QWidget* gizlenenler[] = {ana.menüler().mnuAraAra2, ana.menüler().mnuDosya, g.rolS->track(), g.ytyRTF2->bar()};
    for (QWidget* w : gizlenenler) w->hide();
    g.prEkEk2->hide();
    g.prNŞiir1->setVisible(false);
    g.prEŞiir1->setVisible(false);
    g.txtŞiirRTF2->hide();
    g.txtŞiirRTF3->hide();

    AnaListeGezgini gezgin(ana);
    // yavaş_ is what yavaşYapımSürüyor() reports, so it is true only for the length of the walk.
    yavaş_ = true;
    const YapımSonucu s = writing::ŞiirleriYavaşYaz(cevap == velnora::ui::Answer::Yes, gezgin);
    yavaş_ = false;
    // The poem box was hidden above. A result of 120 sets the text "120 dize eklendi.".
    g.txtŞiirRTF2->setPlainText(QStringLiteral("%1 dize eklendi.").arg(s.dizeSayısı));

    QApplication::restoreOverrideCursor();
    ana.durum().SessizMod = false;
    for (QWidget* w : gizlenenler) w->show();
    l.ListePaneliniGöster();
    // During the walk the counter held the poet index; here it is set back to the number of poets.
    l.TKayıt1->setText(QString::number(l.ListView2->topLevelItemCount()));
    // The error is shown last, once the window is fully restored.
    if (!s.başarılı) velnora::ui::hata(&ana, s.hata);
}

}  // namespace velnora::app::attach
