// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainWindow.h"

#include "widgets/ProgramState.h"
#include "app/Helpers.h"
#include "widgets/MainWindowBackground.h"
#include "app/MainWindowMenus.h"
#include "app/TransitionWindow.h"
#include "app/attach/Attach.h"
#include "library/ui/ListMenus.h"
#include "library/ui/ListPanel.h"
#include "library/ui/PoemView.h"
#include "settings/ui/AppearanceWindow.h"
#include "settings/ui/WindowSettings.h"
#include "shell/DataPaths.h"
#include "widgets/Button.h"
#include "widgets/ButtonTables.h"
#include "widgets/MessageBox.h"
#include "widgets/PressArea.h"
#include "widgets/ScrollBars.h"
#include "widgets/KeyboardFocus.h"
#include "widgets/WindowHelpers.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>
#include <QWindow>

#include <algorithm>

using velnora::app::frmŞiir;
using velnora::app::frmAç;
using velnora::settings::ui::frmAL;

using namespace velnora;
using library::ui::ŞiirGörünümü;
using library::ui::ŞiirListeleri;

namespace {

// The one pointer shared by örnek(), yüklendi() and kaldır(). Being a function-local static, it is
// null from its first use, whatever the order in which files start up.
frmŞiir*& tekPencere() {
    static frmŞiir* w = nullptr;
    return w;
}

// frmAL::örnek() is asked for only when frmAL::yüklendi() is true; otherwise the result is
// nullptr, which both callers here skip.
QWidget* görünümPenceresi() { return frmAL::yüklendi() ? frmAL::örnek() : nullptr; }

// The appearance window, when it is open, hides with the main window.
void görünümüKapat() {
    // The flag is the gate: once it is false, the window is left alone. Esc runs this and then
    // çıkışYap, which runs it again; that second call returns here.
    if (!widgets::durum().GörünümAçık) return;
    widgets::durum().GörünümAçık = false;
    if (QWidget* frmAL = görünümPenceresi()) frmAL->hide();
}

// Menus on the same paper as the window.
const QString kMenüBiçimi = QStringLiteral(
    "QMenu { background: #f6f1e4; color: #34261e; border: 1px solid #a08466; padding: 4px 0; }"
    "QMenu::item { padding: 4px 24px 4px 26px; }"
    "QMenu::item:selected { background: #e6dbc4; }"
    "QMenu::item:disabled { color: #ab9d8a; }"
    "QMenu::separator { height: 1px; background: #d8cbb4; margin: 3px 10px; }"
    "QMenu::indicator { left: 7px; width: 12px; height: 12px; }");

// The family name is read as UTF-8, and weight and slant default to regular: yazıTipi("DejaVu
// Sans", 9) gives a plain 9-point font.
QFont yazıTipi(const char* aile, int boyut, bool kalın = false, bool eğik = false) {
    QFont f(QString::fromUtf8(aile), boyut);
    f.setBold(kalın);
    f.setItalic(eğik);
    return f;
}

}  // namespace

// The pointer is stored before Form_Load runs. Anything reached from the loading steps that asks
// for örnek() gets this window instead of building a second one.
frmŞiir* frmŞiir::örnek() {
    if (!tekPencere()) {
        tekPencere() = new frmŞiir();
        tekPencere()->Form_Load();
    }
    return tekPencere();
}

bool frmŞiir::yüklendi() { return tekPencere() != nullptr; }

// Form_Unload runs while the window is still registered. The pointer is cleared before delete, so
// yüklendi() is already false during destruction. Nothing happens when no window was made.
void frmŞiir::kaldır() {
    if (frmŞiir* w = tekPencere()) {
        w->Form_Unload();
        tekPencere() = nullptr;
        delete w;
    }
}

// A frameless top-level widget. The parts and the attached features are wired here, but the
// loading steps wait for Form_Load, which örnek() calls after construction.
frmŞiir::frmŞiir() : QWidget(nullptr, Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmŞiir"));
    setWindowTitle(QStringLiteral("Velnora"));
    // Integer division turns the design's twips into pixels: 12000 / 15 = 800 and 8570 / 15 = 571,
    // with the remainder dropped.
    setFixedSize(12000 / 15, 8570 / 15);

    // resMask is never shown. It only holds the background picture that paintEvent draws and that
    // mouseReleaseEvent reads colours from.
    resMask = new QLabel(this);
    resMask->setObjectName(QStringLiteral("resMask"));
    resMask->setPixmap(QPixmap::fromImage(widgets::resMaskResmi()));
    resMask->hide();
    txtTablo = new QLineEdit(QStringLiteral("tblŞiir"), this);
    txtTablo->setObjectName(QStringLiteral("txtTablo"));
    txtTablo->hide();
    txtVeriTabanı = new QLineEdit(QStringLiteral("ŞiirŞiir"), this);
    txtVeriTabanı->setObjectName(QStringLiteral("txtVeriTabanı"));
    txtVeriTabanı->hide();

    menüler_ = std::make_unique<app::AnaMenüler>(this);
    // The lists and the view are each built with the shared durum_ and vt_, then linked both ways,
    // so both must exist before either link. ListeMenüleri takes both by reference and so comes
    // last.
    listeler_ = std::make_unique<ŞiirListeleri>(this, durum_, vt_);
    görünüm_ = std::make_unique<ŞiirGörünümü>(this, durum_, vt_);
    listeler_->görünümüBağla(görünüm_.get());
    görünüm_->listeleriBağla(listeler_.get());
    listeMenüleri_ = std::make_unique<library::ui::ListeMenüleri>(this, *listeler_, *görünüm_);

    // Starts at 1 ms. F1 starts it, and TimerGizle_Timer lengthens it on each tick.
    TimerGizle = new QTimer(this);
    TimerGizle->setObjectName(QStringLiteral("TimerGizle"));
    TimerGizle->setInterval(1);
    connect(TimerGizle, &QTimer::timeout, this, [this] { TimerGizle_Timer(); });

    // The design fonts; the settings store replaces them with the stored ones.
    görünüm_->lblŞaAdı->setFont(yazıTipi("DejaVu Serif", 12, true, true));
    görünüm_->lblŞiAdı->setFont(yazıTipi("DejaVu Serif", 15, true));
    görünüm_->txtŞiirRTF2->setFont(yazıTipi("DejaVu Serif", 11));
    listeler_->ListView2->setFont(yazıTipi("DejaVu Sans", 9));
    listeler_->ListView1->setFont(yazıTipi("DejaVu Sans", 9));
    listeler_->TKayıt1->setFont(yazıTipi("DejaVu Sans", 8));

    app::AnaMenüler& m = *menüler_;
    connect(m.prŞairVT, &QAction::triggered, this, [this] { geçişPenceresiniAç(QStringLiteral("frmHay")); });
    connect(m.prŞiirYaz, &QAction::triggered, this, [this] { geçişPenceresiniAç(QStringLiteral("frmYaz")); });
    connect(m.prÇıkış, &QAction::triggered, this, [this] { çıkışYap(); });
    // The menus report check changes through these callbacks. ipuçlarıAçık reads the check item on
    // each call, so the lists see its current state.
    m.öndeTutDeğişti = [this](bool açık) { öndeTut(açık); };
    m.ipuçlarıKapandı = [this] { listeler_->ipuçlarınıTemizle(); };
    listeler_->ipuçlarıAçık = [this] { return menüler_->prToltip->isChecked(); };
    for (QWidget* w : {static_cast<QWidget*>(görünüm_->lblŞaAdı), static_cast<QWidget*>(görünüm_->lblŞiAdı),
                       static_cast<QWidget*>(görünüm_->lblSayfa)})
        sürüklemeyeEkle(w);
    // Features attach here, once the parts, menus and hook table exist and before örnek() calls
    // Form_Load, so their hooks are set when the loading steps look for them.
    app::attach::anaPencereyeBağla(*this);
    // The window sees its keys before its controls do.
    qApp->installEventFilter(this);
}

frmŞiir::~frmŞiir() {
    // The parts hold pointers into the child controls and the controls'
    // signals reach the parts: the controls go first, while the parts live.
    QList<QPointer<QObject>> çocuklar;
    // The children are first collected into guarded pointers: deleting one may take another with
    // it, and a QPointer to an object already gone reads null, which delete ignores. This body
    // runs before the unique_ptr members are destroyed.
    for (QObject* o : findChildren<QObject*>(Qt::FindDirectChildrenOnly)) çocuklar << o;
    for (const QPointer<QObject>& o : çocuklar) delete o.data();
}

void frmŞiir::Form_Load() {
    // Set before the guard, so even a repeated call marks the state.
    durum_.ŞiirŞifreli = true;
    // GörünümHazır makes the steps below run once. They are also skipped while any panel is open.
    if (durum_.GörünümHazır || durum_.birPanelAçık()) return;
    durum_.GörünümHazır = true;

    // Settings are read first: renkleriUygula takes its ink from the poem box, which the stored
    // settings may have changed, and öndeTut below reads the check item's state.
    settings::AnaAyarlarıOku();
    renkleriUygula();
    if (kancalar.görünümüUygula) kancalar.görünümüUygula();
    // The lists are placed before Ölçüler, which copies ListView2's and the poem box's geometry
    // onto the overlays.
    listeler_->yerleştir();
    shell::VeriKlasörleriniHazırla();
    Ölçüler();
    ortala();
    listeler_->ListeleriGizle();
    widgets::AnaDüğmeleriKur(this);
    listeler_->ListePaneliniGöster();
    ŞiirVeriTabanıAç();
    widgets::KlavyeDüzeniniKur(this);
    // The page label takes only family and size from the poet-name label; its own weight and slant
    // stay.
    QFont sayfa = görünüm_->lblSayfa->font();
    sayfa.setFamily(görünüm_->lblŞaAdı->font().family());
    sayfa.setPointSizeF(görünüm_->lblŞaAdı->font().pointSizeF());
    görünüm_->lblSayfa->setFont(sayfa);
    öndeTut(menüler_->prOndetut->isChecked());
    // findChildren searches all descendants, so menus created by attached features during
    // construction get the style too.
    for (QMenu* m : findChildren<QMenu*>()) m->setStyleSheet(kMenüBiçimi);
    widgets::durum().AktifPencereAdı = QStringLiteral("frmŞiir");
}

void frmŞiir::Form_Unload() {
    // kapandı_ makes the shutdown run once; a second call returns here.
    if (kapandı_) return;
    kapandı_ = true;
    // Closing hooks run before AnaAyarlarıYaz. The database is closed last, after the pad hook.
    for (const auto& kanca : kancalar.kapanırken) kanca();
    settings::AnaAyarlarıYaz();
    durum_.ŞiirŞifreli = false;
    if (kancalar.yazmaPediniKaydet) kancalar.yazmaPediniKaydet();
    vt_.kapat();
}

void frmŞiir::ŞiirVeriTabanıAç() {
    // Disabled on every open, matching the item's state when the menu is built.
    menüler_->prŞiirVT->setEnabled(false);
    // Only a failed open leaves the count, the search mark and the poet list untouched. The
    // readability check below runs either way.
    if (vt_.ŞiirVeriTabanıAç() != library::ŞiirVeriTabanı::AçmaSonucu::Başarısız) {
        listeler_->TKayıt2->setText(QString::number(vt_.şiirSayısı()));
        if (kancalar.aramaMenüsünüİşaretle) kancalar.aramaMenüsünüİşaretle();
        listeler_->ŞairleriListele();
    }
    // A library that cannot be read is said to be so, and nothing that
    // writes to it (adding, editing, the list commands) is offered.
    const bool okunamıyor = vt_.okunamıyor();
    for (QAction* a : {menüler_->prŞiirEkle, menüler_->prŞiirDüzenle}) a->setEnabled(!okunamıyor);
    // prSilD2 is walked as a list of actions: null entries and separators are skipped, and the
    // rest follow the same readability rule.
    for (QAction* a : listeMenüleri_->prSilD2)
        if (a && !a->isSeparator()) a->setEnabled(!okunamıyor);
    if (okunamıyor) velnora::ui::hata(this, vt_.okunamıyorMesajı());
    görünüm_->txtŞiirRTF2->setFocus();
}

void frmŞiir::renkleriUygula() {
    // The poem box's colours (stored, or the picture's defaults) carry over to
    // every text of the window; lists and boxes are drawn over the picture.
    const QPalette şiir = görünüm_->txtŞiirRTF2->palette();
    // One colour, the poem box's text colour, becomes the window's text, button-text and
    // highlighted-text colour.
    const QColor mürekkep = şiir.color(QPalette::Text);
    QPalette p = palette();
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(r, mürekkep);
    p.setColor(QPalette::Window, widgets::varsayılanFonRengi());
    // Base is transparent so boxes and lists show the picture painted by paintEvent.
    p.setColor(QPalette::Base, Qt::transparent);
    // The highlight is the ink at alpha 36 of 255, about 14 % opacity: ink (60, 40, 30) gives a
    // selection colour of (60, 40, 30, 36).
    p.setColor(QPalette::Highlight, QColor(mürekkep.red(), mürekkep.green(), mürekkep.blue(), 36));
    p.setColor(QPalette::HighlightedText, mürekkep);
    setPalette(p);
    for (QTreeWidget* l : {static_cast<QTreeWidget*>(listeler_->ListView2),
                           static_cast<QTreeWidget*>(listeler_->ListView1)}) {
        // The two lists get the palette directly and stop filling their viewports, so their rows
        // sit on the background picture.
        l->setPalette(p);
        l->viewport()->setAutoFillBackground(false);
    }
}

void frmŞiir::yanPanelEkle(QWidget* panel) {
    // Recorded so Ölçüler can put the panel back at yanPanelYeri().
    yanPaneller_.push_back(panel);
    panel->setGeometry(yanPanelYeri());
}

void frmŞiir::küçükPanelEkle(QWidget* panel, std::function<void()> yerVerdi) {
    // The callback is kept with the panel for küçükYeriAl.
    küçükPaneller_.push_back({panel, std::move(yerVerdi)});
    panel->setGeometry(küçükPanelYeri());
}

void frmŞiir::küçükYeriAl(const QWidget* kalan) {
    // With kalan == nullptr no entry is skipped. yerVerdi runs for each other panel, even one that
    // was already hidden.
    for (const KüçükPanel& p : küçükPaneller_) {
        if (p.panel == kalan) continue;
        p.panel->hide();
        if (p.yerVerdi) p.yerVerdi();
    }
}

void frmŞiir::sürüklemeyeEkle(QWidget* denetim) { sürüklenenler_.push_back(denetim); }

void frmŞiir::Ölçüler() {
    // Every registered side and small panel is put back at its shared place.
    for (QWidget* p : yanPaneller_) p->setGeometry(yanPanelYeri());
    for (const KüçükPanel& p : küçükPaneller_) p.panel->setGeometry(küçükPanelYeri());
    const QRect şiir = görünüm_->txtŞiirRTF2->geometry();
    // The three other text boxes, rolS and ytyRTF2 are stacked exactly over txtŞiirRTF2, so
    // whichever one is shown takes the poem box's spot. iz covers ListView2.
    for (QWidget* k : {görünüm_->txtŞiirRTF3, görünüm_->txtNŞiir1, görünüm_->txtEŞiir1}) k->setGeometry(şiir);
    listeler_->iz->place(listeler_->ListView2->geometry());
    görünüm_->rolS->place(şiir);
    görünüm_->ytyRTF2->place(şiir);
    ÖlçüŞiirAdı();
}

void frmŞiir::ÖlçüŞiirAdı() {
    bool küçükPanel = false;
    // Any small panel that is not hidden narrows the labels: the first drops from 435 to 317 px
    // (118 less) and the second from 505 to 347 px (158 less). Heights are kept.
    for (const KüçükPanel& p : küçükPaneller_) küçükPanel = küçükPanel || !p.panel->isHidden();
    görünüm_->lblŞaAdı->resize(küçükPanel ? 317 : 435, görünüm_->lblŞaAdı->height());
    görünüm_->lblŞiAdı->resize(küçükPanel ? 347 : 505, görünüm_->lblŞiAdı->height());
}

void frmŞiir::ortala() { widgets::PencereyiOrtala(this, 230); }

void frmŞiir::öndeTut(bool açık) {
    // Once the native window exists, an unchanged flag returns early, because changing window
    // flags on a created widget hides it. For the same reason the window is shown again below when
    // it was visible. Before creation the flag is simply set.
    if (testAttribute(Qt::WA_WState_Created) && bool(windowFlags() & Qt::WindowStaysOnTopHint) == açık) return;
    const bool görünür = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, açık);
    if (görünür) show();
}

void frmŞiir::çıkışYap() {
    // The pad is kept at every log-out too: a crash after it loses nothing.
    if (kancalar.yazmaPediniKaydet) kancalar.yazmaPediniKaydet();
    // Features close their windows while this one is still on screen. Then the effect plays, the
    // window hides and the log-in hook runs; mnuDosya is enabled again last.
    for (const auto& kanca : kancalar.çıkışta) kanca();
    widgets::PencereEfektiOynat(this, 0);
    görünümüKapat();
    hide();
    if (kancalar.çıkışYapıldı) kancalar.çıkışYapıldı();
    menüler_->mnuDosya->setEnabled(true);
}

void frmŞiir::geçişPenceresiniAç(const QString& hedef) {
    // Any target other than "frmYaz" is treated as the biography window.
    const bool yaz = hedef == QLatin1String("frmYaz");
    frmAç::Adımlar adımlar{yaz ? pencereler.yazPenceresiniHazırla : pencereler.hayPenceresiniHazırla,
                           yaz ? pencereler.yazPenceresiniGöster : pencereler.hayPenceresiniGöster,
                           [this] {
                               widgets::durum().AktifPencereAdı = QStringLiteral("frmŞiir");
                               show();
                               activateWindow();
                           }};
    // With only one of the two steps set, the transition still runs; frmAç skips the unset one.
    if (!adımlar.hazırla && !adımlar.göster) return;   // that window does not exist yet
    // The active-window name moves to the target before this window hides.
    widgets::durum().AktifPencereAdı = hedef;
    widgets::PencereEfektiOynat(this, 0);
    hide();
    // frmAç deletes itself on close (WA_DeleteOnClose). The destroyed connection below uses geçiş
    // as its context, so it is dropped once geçiş is gone and cannot delete it twice.
    auto* geçiş = new frmAç(hedef, std::move(adımlar));
    // Its steps act on this window: it goes with it (a test unloads the main
    // window while a transition may still be ticking).
    connect(this, &QObject::destroyed, geçiş, [geçiş] { delete geçiş; });
    geçiş->show();
}

void frmŞiir::TimerGizle_Timer() {
    // Each tick waits 1 ms longer than the last; at 190 the window returns.
    TimerGizle->setInterval(TimerGizle->interval() + 1);
    if (TimerGizle->interval() < 190) return;
    show();
    TimerGizle->stop();
    // Reset to 1 ms so the next F1 starts the same count.
    TimerGizle->setInterval(1);
}

bool frmŞiir::tuşBasıldı(QKeyEvent* e) {
    // Only Ctrl, Shift and Alt count; Meta and the keypad flag are masked away.
    const Qt::KeyboardModifiers değiştirici = e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    const bool yalnızCtrl = değiştirici == Qt::ControlModifier;
    library::ui::ListeMenüleri& lm = *listeMenüleri_;
    app::AnaMenüler& m = *menüler_;
    // Returning true eats the key, so the focused control never sees it, even when the case did
    // nothing. F1 to F8 act whatever modifiers are held.
    switch (e->key()) {
    case Qt::Key_F1:
        // While the timer runs, a second F1 is eaten without restarting the count.
        if (!TimerGizle->isActive()) {
            TimerGizle->start();
            hide();
            görünümüKapat();
        }
        return true;
    case Qt::Key_F2: geçişPenceresiniAç(QStringLiteral("frmHay")); return true;
    case Qt::Key_F3: geçişPenceresiniAç(QStringLiteral("frmYaz")); return true;
    case Qt::Key_F4: m.prŞiirDüzenle->trigger(); return true;
    case Qt::Key_F5: m.prŞiirEkle->trigger(); return true;
    case Qt::Key_F6: m.prPencereYedek->trigger(); return true;
    case Qt::Key_F7: m.prGörünüm->trigger(); return true;
    case Qt::Key_F10:
        if (değiştirici) return false;
        m.mnuDosya->click();
        return true;
    case Qt::Key_D:
    case Qt::Key_A:
        // The menu buttons stand in for a menu bar, so they answer its keys.
        if (değiştirici != Qt::AltModifier) return false;
        (e->key() == Qt::Key_D ? m.mnuDosya : m.mnuAraAra2)->click();
        return true;
    case Qt::Key_F8:
        // F8 does nothing while the file, edit or add panel is open. Without the search hook it
        // refills the poets list.
        if (!durum_.DosyaPaneliAçık && !durum_.DüzenlemePaneliAçık && !durum_.EklemePaneliAçık) {
            if (kancalar.bütünŞiirleriGöster) kancalar.bütünŞiirleriGöster();
            else listeler_->ŞairleriListele();
        }
        return true;
    case Qt::Key_Q:
        if (!yalnızCtrl) return false;
        lm.lv1Oku1->trigger();
        return true;
    case Qt::Key_W:
        if (!yalnızCtrl) return false;
        // toInt() gives 0 for empty or non-numeric text, so lv1Oku2 is triggered only when the
        // label shows a count of 1 or more.
        if (listeler_->lblŞiOkuSayısı->text().toInt() >= 1) lm.lv1Oku2->trigger();
        return true;
    case Qt::Key_Escape:
        // This runs before çıkışYap; the call inside çıkışYap then finds the flag already cleared.
        görünümüKapat();
        çıkışYap();
        return true;
    default:
        return false;
    }
}

bool frmŞiir::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        // Key presses from any widget whose top-level window is this one go to tuşBasıldı. Keys of
        // other windows and of non-widget objects pass on untouched.
        auto* w = qobject_cast<QWidget*>(o);
        return w && w->window() == this && tuşBasıldı(static_cast<QKeyEvent*>(e));
    }
    // Only objects registered through sürüklemeyeEkle qualify, and their left-button moves are
    // eaten.
    if (e->type() == QEvent::MouseMove && (static_cast<QMouseEvent*>(e)->buttons() & Qt::LeftButton) &&
        std::find(sürüklenenler_.begin(), sürüklenenler_.end(), o) != sürüklenenler_.end()) {
        // A drag on a header label moves the borderless window.
        if (windowHandle()) windowHandle()->startSystemMove();
        return true;
    }
    return false;
}

void frmŞiir::closeEvent(QCloseEvent* e) {
    // Closed by the window system (Alt+F4): the program ends as through
    // "Çıkış" of the log-in window; a hidden main window would keep the lock.
    e->accept();
    app::ProgramıKapat();
}

void frmŞiir::paintEvent(QPaintEvent*) {
    QPainter g(this);
    // The whole background is the hidden resMask picture, drawn at 0,0 in window coordinates.
    g.drawPixmap(0, 0, resMask->pixmap());
}

// Accepting the press keeps it at this window, so the moves and the release that follow come here.
void frmŞiir::mousePressEvent(QMouseEvent* e) { e->accept(); }

void frmŞiir::mouseMoveEvent(QMouseEvent* e) {
    if (widgets::durum().GörünümAçık) {
        // Docking follows each mouse move over the window. With the window at x 100 and width 800,
        // and the appearance window 300 wide, it goes to x 100 + 800 − 300 − 10 = 590.
        if (QWidget* frmAL = görünümPenceresi()) {
            // The appearance window stays docked at the lower right corner (150 twips in).
            frmAL->move(x() + width() - frmAL->width() - 10, y() + height() - frmAL->height() - 10);
        }
    }
    // A left-button move on the bare background hands the drag to the window system.
    if ((e->buttons() & Qt::LeftButton) && windowHandle()) windowHandle()->startSystemMove();
}

void frmŞiir::mouseReleaseEvent(QMouseEvent* e) {
    // Picture and window share coordinates because the picture is drawn at 0,0. Points off the
    // picture are skipped, and the colour goes to renkAlındı only while the appearance window is
    // open.
    const QImage resim = resMask->pixmap().toImage();
    const QPoint nokta = e->position().toPoint();
    if (widgets::durum().GörünümAçık && kancalar.renkAlındı && resim.rect().contains(nokta))
        kancalar.renkAlındı(resim.pixelColor(nokta));
}

void frmŞiir::mouseDoubleClickEvent(QMouseEvent*) {
    // A double click redoes layout and colours in load order: centre, place the lists, sizes,
    // colours, then the background copies and buttons.
    ortala();
    listeler_->yerleştir();
    Ölçüler();
    renkleriUygula();
    AnaArkaPlanlar();
}

void frmŞiir::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Skipped before the load, on the first resize (whose old size is invalid) and when the size
    // is unchanged.
    if (durum_.GörünümHazır && e->oldSize().isValid() && e->oldSize() != e->size()) AnaArkaPlanlar();
}

void frmŞiir::AnaArkaPlanlar() {
    // Tracks first: the buttons on them copy what the tracks show.
    // (PressArea has no meta-object of its own: findChildren<PressArea*> would take every widget.)
    for (QWidget* w : findChildren<QWidget*>())
        if (auto* iz = dynamic_cast<widgets::PressArea*>(w)) iz->copyBackground();
    // The buttons are rebuilt after the tracks have copied their backgrounds, then the window is
    // repainted.
    widgets::AnaDüğmeleriKur(this);
    update();
}
