// SPDX-License-Identifier: GPL-3.0-or-later
#include "dbfiles/ui/FilesPanel.h"

#include "dbfiles/Archive.h"
#include "dbfiles/DbFiles.h"
#include "dbfiles/DbRepair.h"
#include "widgets/Backdrop.h"
#include "widgets/Button.h"
#include "widgets/ButtonTables.h"
#include "widgets/MessageBox.h"
#include "widgets/ScrollBars.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTreeWidget>
#include <QUrl>
#include <QWindow>

namespace velnora::dbfiles::ui {

namespace {

// The name options' captions are long for the panel: a smaller type rather
// than a cut caption.
void sığdır(QCheckBox* k) {
    QFont f = k->font();
    // Shrinks in 0.5 pt steps until the caption fits or the size reaches 6 pt; e.g. from 9 pt, a
    // box that fits at 7.5 pt takes three steps. The font is only ever made smaller, never larger
    // again.
    while (k->sizeHint().width() > k->width() && f.pointSizeF() > 6) {
        f.setPointSizeF(f.pointSizeF() - 0.5);
        k->setFont(f);
    }
}

using velnora::ui::Answer;
using velnora::ui::Buttons;

// Layout inside the 226 × 500 panel (pixels).
constexpr int kSol = 6, kGenişlik = 214;
// Vertical plan of the 500-pixel panel: the options and text box take 4 to 70, ListView4 runs 76
// to 244, the rename row 248 to 272, ListView5 276 to 460, and the buttons 466 to 492.
constexpr QRect kListe4(kSol, 76, kGenişlik, 168);
constexpr QRect kListe5(kSol, 276, kGenişlik, 184);

// The column order must match the QStringList{ad, yol, klasör} built in MdbDosyalarınıListele.
enum Sütun { AdSütunu = 0, YolSütunu = 1, KlasörSütunu = 2 };

// The literal captions and messages in this file are UTF-8 with Turkish letters; fromUtf8 keeps
// them intact.
QString metin(const char* s) { return QString::fromUtf8(s); }

void uyar(QWidget* w, const char* metni) { velnora::ui::mesaj(w, QStringLiteral("Uyarı"), metin(metni)); }

}  // namespace

// kur() has to run before görünümüUygula, which touches the widgets it creates; the panel stays
// hidden until DosyaPaneliniAç.
DosyaPaneli::DosyaPaneli(QWidget* parent, DosyaPaneliOrtamı ortam) : QWidget(parent), o_(std::move(ortam)) {
    setObjectName(QStringLiteral("resPencereYedek"));
    setGeometry(o_.yer);
    kur();
    görünümüUygula(o_.yazıRengi, o_.zeminRengi, o_.yazıTipiVar ? &o_.yazıTipi : nullptr);
    hide();
}

DosyaPaneli::~DosyaPaneli() = default;

void DosyaPaneli::kur() {
    ChkYeniisim1 = new QCheckBox(QStringLiteral("Dosyanın Yeni İsmi: Dosya Adı ve Tarih"), this);
    ChkYeniisim1->setObjectName(QStringLiteral("ChkYeniisim1"));
    ChkYeniisim1->setGeometry(kSol, 4, kGenişlik, 20);
    // The date option is on from the start. Because unticking one box never ticks the other, both
    // can end up off, which mnuYedekAl reads as keeping the same name.
    ChkYeniisim1->setChecked(true);
    ChkYeniisim2 = new QCheckBox(QStringLiteral("Dosyanın Yeni İsmi: Dosya Adı ve Yazı "), this);
    ChkYeniisim2->setObjectName(QStringLiteral("ChkYeniisim2"));
    ChkYeniisim2->setGeometry(kSol, 25, kGenişlik, 20);
    // At most one of the two: turning one on turns the other off.
    connect(ChkYeniisim1, &QCheckBox::toggled, this, [this](bool on) { if (on) ChkYeniisim2->setChecked(false); });
    connect(ChkYeniisim2, &QCheckBox::toggled, this, [this](bool on) { if (on) ChkYeniisim1->setChecked(false); });

    txtAdYazılbl = new QLabel(QStringLiteral("Yazı"), this);
    txtAdYazılbl->setObjectName(QStringLiteral("txtAdYazılbl"));
    txtAdYazılbl->setGeometry(kSol, 48, 34, 22);
    txtAdYazı = new QLineEdit(this);
    txtAdYazı->setObjectName(QStringLiteral("txtAdYazı"));
    txtAdYazı->setGeometry(kSol + 38, 48, kGenişlik - 38, 22);
    txtAdYazılbl->setBuddy(txtAdYazı);
    // Without WA_Hover the box gets no HoverEnter event, and eventFilter would not show its frame
    // on hover.
    txtAdYazı->setAttribute(Qt::WA_Hover);
    txtAdYazı->installEventFilter(this);

    ListView4 = listeKur("ListView4", kListe4);
    ListView5 = listeKur("ListView5", kListe5);
    ListView4->setAccessibleName(QStringLiteral("Veri dosyaları"));
    ListView5->setAccessibleName(QStringLiteral("Yedek dosyaları"));
    // The tracks are placed over the lists in DosyaPaneliniAç and moved to the selected row in
    // satırSeçildi.
    iz4_ = new widgets::ListTrack(this, QStringLiteral("resGizleY4"), QStringLiteral("resLVY4kay"),
                                  QStringLiteral("scrolLV2"), {ListView4});
    iz5_ = new widgets::ListTrack(this, QStringLiteral("resGizleY5"), QStringLiteral("resLVY5kay"),
                                  QStringLiteral("scrolLV2"), {ListView5});

    txtYeniisim = new QLineEdit(this);
    txtYeniisim->setObjectName(QStringLiteral("txtYeniisim"));
    // The rename box sits in the gap between the two lists and is shown only while
    // adDeğiştirmeDurumu(true) is in effect.
    txtYeniisim->setGeometry(kSol, 248, kGenişlik - 64, 24);
    txtYeniisim->hide();
    cmdYTamam = new QLabel(QStringLiteral("Tamam"), this);
    cmdYTamam->setObjectName(QStringLiteral("cmdYTamam"));
    cmdYTamam->setGeometry(kSol + kGenişlik - 60, 248, 60, 24);
    cmdYTamam->setAlignment(Qt::AlignCenter);
    // A QLabel has no click signal; eventFilter turns a left press on it into cmdYTamam_Click.
    cmdYTamam->installEventFilter(this);
    cmdYTamam->hide();
    // Enter in the box does the same as clicking "Tamam".
    connect(txtYeniisim, &QLineEdit::returnPressed, this, [this] { cmdYTamam_Click(); });

    cmdYKapat_p = new widgets::clsButton(this);
    cmdYKapat_p->setObjectName(QStringLiteral("cmdYKapat_p"));
    // The bottom row: "Tümünü Yedekle" takes the room its caption needs.
    cmdYKapat_p->setGeometry(kSol + kGenişlik - 76, 466, 76, 26);
    connect(cmdYKapat_p, &widgets::clsButton::clicked, this, [this] { DosyaPaneliniKapat(); });
    cmdTümünüYedekle = new widgets::clsButton(this);
    cmdTümünüYedekle->setObjectName(QStringLiteral("cmdTümünüYedekle"));
    cmdTümünüYedekle->setGeometry(kSol, 466, kGenişlik - 80, 26);
    cmdTümünüYedekle->setToolTip(QStringLiteral("Kütüphanenin tamamını ve ayarları, başka bir bilgisayara taşımak için tek "
                                                "bir arşiv dosyasına yazar."));
    connect(cmdTümünüYedekle, &widgets::clsButton::clicked, this, [this] { TümünüYedekle(); });
    // The default chooser is a save dialog; the member is public so it can be replaced, and an
    // empty result cancels.
    arşivYoluSeç = [](QWidget* sahibi, const QString& önerilen) {
        return QFileDialog::getSaveFileName(sahibi, QStringLiteral("Tümünü Yedekle"), önerilen,
                                            QStringLiteral("Velnora arşivi (*.tar)"));
    };

    mnuAç1 = new QMenu(QStringLiteral("Aç 1"), this);
    mnuAç1->setObjectName(QStringLiteral("mnuAç1"));
    girdi(mnuAç1, "mnuAç01", "Dosyayı Çalıştır", &DosyaPaneli::mnuAç01);
    girdi(mnuAç1, "mnuAç03", "Özellikler", &DosyaPaneli::mnuAç03);
    // The pointer is kept because adDeğiştirmeDurumu switches this item's caption between "Kapat"
    // and its normal text.
    mnuYedekid_ = girdi(mnuAç1, "mnuYedekid", "Dosyanın İsmini Değiştir", &DosyaPaneli::mnuYedekid);
    girdi(mnuAç1, "mnuYedekAl", "Kopyala --v", &DosyaPaneli::mnuYedekAl);
    girdi(mnuAç1, "mnuOnarDB", ".mdb / Onar --v", &DosyaPaneli::mnuOnarDB);
    girdi(mnuAç1, "mnuSırayaKoy", "Sıraya Koy (Onar 2)", &DosyaPaneli::mnuSırayaKoy);
    girdi(mnuAç1, "mnuADosyaSil", "Dosyayı Sil", &DosyaPaneli::mnuADosyaSil);
    mnuAç2 = new QMenu(QStringLiteral("Aç 2"), this);
    mnuAç2->setObjectName(QStringLiteral("mnuAç2"));
    girdi(mnuAç2, "mnuAç02", "Dosyayı Çalıştır", &DosyaPaneli::mnuAç02);
    girdi(mnuAç2, "mnuAç04", "Özellikler", &DosyaPaneli::mnuAç04);
    girdi(mnuAç2, "mnuYedekAc", "Kopyala --^", &DosyaPaneli::mnuYedekAc);
    girdi(mnuAç2, "mnuYDosyaSil", "Dosyayı Sil", &DosyaPaneli::mnuYDosyaSil);
    // Each list opens its own menu at the click point, mapped from viewport coordinates to screen
    // coordinates.
    for (auto [liste, menü] : {std::pair{ListView4, mnuAç1}, std::pair{ListView5, mnuAç2}}) {
        liste->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(liste, &QWidget::customContextMenuRequested, this,
                [liste, menü](const QPoint& p) { menü->popup(liste->viewport()->mapToGlobal(p)); });
    }
}

// The member pointer lets one helper wire every menu item to its handler; it returns the action
// for callers that need to change it later.
QAction* DosyaPaneli::girdi(QMenu* menü, const char* ad, const char* başlık, void (DosyaPaneli::*iş)()) {
    QAction* a = menü->addAction(metin(başlık));
    a->setObjectName(metin(ad));
    connect(a, &QAction::triggered, this, [this, iş] { (this->*iş)(); });
    return a;
}

QTreeWidget* DosyaPaneli::listeKur(const char* ad, const QRect& yer) {
    auto* l = new QTreeWidget(this);
    l->setObjectName(metin(ad));
    l->setGeometry(yer);
    // Name, full path, folder; only the name is shown (the tool tip tells the rest).
    l->setColumnCount(3);
    // The hidden columns still hold the path and folder that seçiliYol and satırSeçildi read.
    l->setColumnHidden(YolSütunu, true);
    l->setColumnHidden(KlasörSütunu, true);
    l->setHeaderHidden(true);
    l->setRootIsDecorated(false);
    l->setUniformRowHeights(true);
    l->setAllColumnsShowFocus(true);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setFrameShape(QFrame::NoFrame);
    l->header()->resizeSection(AdSütunu, yer.width() - 17);
    // Mouse tracking makes MouseMove reach eventFilter with no button pressed, which is what
    // focuses the list on hover.
    l->viewport()->setMouseTracking(true);
    l->viewport()->installEventFilter(this);
    // Each change of selection updates the track, the tool tip and, for ListView4, the rename
    // text.
    connect(l, &QTreeWidget::currentItemChanged, this, [this, l] { satırSeçildi(l); });
    return l;
}

// An invalid colour leaves that palette role as it is, and a null font leaves the font; the
// constructor passes null when yazıTipiVar is false.
void DosyaPaneli::görünümüUygula(const QColor& yazı, const QColor& zemin, const QFont* yazıTipi) {
    for (QWidget* w : std::initializer_list<QWidget*>{ListView4, ListView5, txtAdYazı, txtYeniisim}) {
        QPalette p = w->palette();
        if (yazı.isValid()) p.setColor(QPalette::Text, yazı);
        if (zemin.isValid()) p.setColor(QPalette::Base, zemin);
        w->setPalette(p);
        if (yazıTipi) w->setFont(*yazıTipi);
    }
}

bool DosyaPaneli::DosyaPaneliniAç() {
    // Opening again while open changes nothing and reports success.
    if (açık_) return true;
    // The refusal comes before any state or host callback is touched, so the host sees no
    // half-opened panel.
    if (o_.başkaYanPanelAçık && o_.başkaYanPanelAçık()) return false;
    açık_ = true;
    if (o_.açıldı) o_.açıldı();
    // Connections are closed before the cleanup and the listing below, so the database files are
    // not held open while they are cleaned up, copied, renamed or deleted.
    if (o_.bağlantılarıKapat) o_.bağlantılarıKapat();
    show();
    raise();
    // Runs on every opening, after show().
    for (QCheckBox* k : {ChkYeniisim1, ChkYeniisim2}) sığdır(k);
    iz4_->place(kListe4);
    iz5_->place(kListe5);
    widgets::DüğmeleriKur(this, widgets::AnaDüğmeleri());
    // What a killed compact or copy left behind would only take room.
    yarımKalanlarıTemizle();
    MdbDosyalarınıListele(ListView4);
    MdbDosyalarınıListele(ListView5);
    return true;
}

void DosyaPaneli::DosyaPaneliniKapat() {
    if (!açık_) return;
    // Rename mode is ended first so that the next opening starts with ListView4 enabled and the
    // rename box hidden.
    if (adDeğişiyor_) adDeğiştirmeDurumu(false);
    // The poem database is reopened before the panel hides and the host shows its lists again.
    if (o_.şiirVeriTabanınıAç) o_.şiirVeriTabanınıAç();
    hide();
    açık_ = false;
    if (o_.kapandı) o_.kapandı();
}

void DosyaPaneli::MdbDosyalarınıListele(QTreeWidget* liste) {
    // Clearing drops the selection, so the tool tip of the old row is removed too.
    liste->clear();
    liste->setToolTip(QString());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QList<QTreeWidgetItem*> satırlar;
    // ListView4 is filled from the data folder and any other list from the backup folder.
    for (const MdbDosyası& d : dbfiles::MdbDosyalarınıListele(liste == ListView4 ? Klasör::Veri : Klasör::Yedek))
        satırlar << new QTreeWidgetItem(QStringList{d.ad, d.yol, d.klasör});
    // Rows are collected first and added in one call rather than one by one.
    liste->addTopLevelItems(satırlar);
    QApplication::restoreOverrideCursor();
}

void DosyaPaneli::satırSeçildi(QTreeWidget* liste) {
    QTreeWidgetItem* satır = liste->currentItem();
    if (!satır) return;
    (liste == ListView4 ? iz4_ : iz5_)->placeForRow(liste->indexOfTopLevelItem(satır));
    const QFileInfo fi(satır->text(YolSütunu));
    // Size and modification time are read from disk when the row is selected, not when the list is
    // filled.
    liste->setToolTip(ipucuYazısı({satır->text(AdSütunu), satır->text(YolSütunu), satır->text(KlasörSütunu), fi.size(), fi.lastModified()}));
    // The last four characters are cut off without checking what they are, e.g. "Şiir.mdb" becomes
    // "Şiir"; qMin makes a name shorter than four characters give an empty text instead of an
    // invalid chop.
    if (liste == ListView4) txtYeniisim->setText(satır->text(AdSütunu).chopped(qMin<qsizetype>(4, satır->text(AdSütunu).size())));
}

QString DosyaPaneli::seçiliYol(QTreeWidget* liste) const {
    const QTreeWidgetItem* s = liste->currentItem();
    return s ? s->text(YolSütunu) : QString();
}

QString DosyaPaneli::seçiliAd(QTreeWidget* liste) const {
    const QTreeWidgetItem* s = liste->currentItem();
    return s ? s->text(AdSütunu) : QString();
}

// A host-supplied clock, when present, decides the time used for dated names.
QDateTime DosyaPaneli::şimdi() const { return o_.saat ? o_.saat() : QDateTime::currentDateTime(); }

bool DosyaPaneli::bildir(const Sonuç& s) {
    // Soru results are not shown here, because the callers ask them with Yes/No buttons; an empty
    // text shows nothing.
    if (!s.metin.isEmpty() && s.durum != Durum::Soru) velnora::ui::mesaj(window(), s.başlık, s.metin);
    return s.tamam();
}

bool DosyaPaneli::sorarakKopyala(const std::function<Sonuç(bool)>& iş) {
    // First try without overwriting. A Soru answer asks the user, and "Yes" runs the job again
    // with overwriting allowed. The result is true for any outcome but "No", errors included, so
    // the caller still refreshes its list.
    Sonuç s = iş(false);
    if (s.durum == Durum::Soru) {
        if (velnora::ui::mesaj(window(), s.başlık, s.metin, Buttons::YesNo) != Answer::Yes) return false;
        s = iş(true);
    }
    bildir(s);
    return true;
}

// ---- open and properties --------------------------------------------------

void DosyaPaneli::açVeyaÖzellik(QTreeWidget* liste, bool özellik) {
    const QString yol = seçiliYol(liste);
    if (yol.isEmpty()) return uyar(window(), "Açmak için bir dosya seçmelisiniz.");
    if (özellik) {
        if (o_.özellikleriGöster) o_.özellikleriGöster(yol);
    } else if (o_.çalıştır) {
        o_.çalıştır(yol);
    } else {
        QDesktopServices::openUrl(QUrl::fromLocalFile(yol));
    }
}

void DosyaPaneli::mnuAç01() { açVeyaÖzellik(ListView4, false); }
void DosyaPaneli::mnuAç02() { açVeyaÖzellik(ListView5, false); }
void DosyaPaneli::mnuAç03() { açVeyaÖzellik(ListView4, true); }
void DosyaPaneli::mnuAç04() { açVeyaÖzellik(ListView5, true); }

// ---- rename ---------------------------------------------------------------

void DosyaPaneli::adDeğiştirmeDurumu(bool başla) {
    adDeğişiyor_ = başla;
    mnuYedekid_->setText(başla ? QStringLiteral("Kapat") : QStringLiteral("Dosyanın İsmini Değiştir"));
    txtYeniisim->setVisible(başla);
    cmdYTamam->setVisible(başla);
    // The list is disabled so the selection, and with it the file being renamed, cannot change
    // while the new name is typed.
    ListView4->setEnabled(!başla);
    if (başla) txtYeniisim->setFocus();
}

void DosyaPaneli::mnuYedekid() {
    const QString ad = seçiliAd(ListView4);
    if (ad.isEmpty()) return uyar(window(), "İsim değiştirmek için bir dosya seçmelisiniz.");
    // Only an ".mdb" ending is stripped for editing; any other name is offered whole.
    txtYeniisim->setText(ad.endsWith(QLatin1String(".mdb")) ? ad.chopped(4) : ad);
    // The same menu item opens rename mode and, with its caption now "Kapat", closes it again.
    adDeğiştirmeDurumu(!adDeğişiyor_);
}

void DosyaPaneli::cmdYTamam_Click() {
    const QString ad = seçiliAd(ListView4);
    if (ad.isEmpty()) return uyar(window(), "İsim değiştirmek için bir dosya seçmelisiniz.");
    if (txtYeniisim->text().isEmpty()) return uyar(window(), "İsim değiştirmek için bir isim yazmalısınız.");
    const Sonuç s = yenidenAdlandır(ad, txtYeniisim->text());
    bildir(s);
    // A refused or failed rename keeps what was typed, for another try.
    if (s.durum == Durum::Uyarı || s.durum == Durum::Hata) return;
    // Every other outcome ends rename mode and relists ListView4, so the new name shows.
    adDeğiştirmeDurumu(false);
    MdbDosyalarınıListele(ListView4);
}

// ---- back up, restore -----------------------------------------------------

void DosyaPaneli::mnuYedekAl() {
    const QString ad = seçiliAd(ListView4);
    if (ad.isEmpty()) return uyar(window(), "Yedek almak için bir dosya seçmelisiniz.");
    // The text option wins over the date option; with neither ticked the backup keeps the same
    // name.
    const AdSeçeneği seçenek = ChkYeniisim2->isChecked()   ? AdSeçeneği::Yazı
                               : ChkYeniisim1->isChecked() ? AdSeçeneği::Tarih
                                                           : AdSeçeneği::Aynı;
    const QString yazı = txtAdYazı->text();
    // The time is taken once, so the second run after the overwrite question builds the same dated
    // name.
    const QDateTime zaman = şimdi();
    if (sorarakKopyala([&](bool üzerine) { return yedekAl(ad, seçenek, yazı, zaman, üzerine); }))
        MdbDosyalarınıListele(ListView5);
}

void DosyaPaneli::mnuYedekAc() {
    const QString ad = seçiliAd(ListView5);
    if (ad.isEmpty()) return uyar(window(), "Geri yüklemek için bir dosya seçmelisiniz.");
    // Restoring has no date option: either the text option or the same name.
    const AdSeçeneği seçenek = ChkYeniisim2->isChecked() ? AdSeçeneği::Yazı : AdSeçeneği::Aynı;
    const QString yazı = txtAdYazı->text();
    if (sorarakKopyala([&](bool üzerine) { return geriYükle(ad, seçenek, yazı, üzerine); }))
        MdbDosyalarınıListele(ListView4);
}

void DosyaPaneli::TümünüYedekle() {
    // The suggested name in the home folder carries şimdi() formatted as year-month-day.
    const QString önerilen = QDir::homePath() + QStringLiteral("/Velnora-arşiv-") +
                             şimdi().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".tar");
    // With no chooser set, the empty path cancels as if the dialog had been dismissed.
    const QString yol = arşivYoluSeç ? arşivYoluSeç(window(), önerilen) : QString();
    if (yol.isEmpty()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ArşivYazımı s = arşivDosyasıYaz(yol);
    QApplication::restoreOverrideCursor();
    // On failure only the error is shown, and no success message follows.
    if (!s.tamam) return velnora::ui::hata(window(), s.hata);
    QString metin = QStringLiteral("Kütüphane ve ayarlar arşive yazıldı: %1 (%2 dosya).").arg(yol).arg(s.dosyaSayısı);
    if (!s.atlananlar.isEmpty())
        metin += QStringLiteral("\nArşive alınmayanlar (bağlantı ya da özel dosya): ") + s.atlananlar.join(QStringLiteral(", "));
    velnora::ui::mesaj(window(), QStringLiteral("Velnora"), metin);
}

// ---- compact, reorder -----------------------------------------------------

void DosyaPaneli::mnuOnarDB() {
    const QString ad = seçiliAd(ListView4);
    if (ad.isEmpty()) return uyar(window(), "Sıkıştırıp onarmak için bir dosya seçmelisiniz.");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Compacting receives the current time; ListView5 is refreshed afterwards whatever the result.
    const Sonuç s = sıkıştır(ad, şimdi());
    QApplication::restoreOverrideCursor();
    bildir(s);
    MdbDosyalarınıListele(ListView5);
}

void DosyaPaneli::mnuSırayaKoy() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The selected name is passed even when it is empty, and sırayaKoy reports that itself. The
    // progress callback ignores its number, keeps the window painting without taking user input,
    // and returns true so the work goes on.
    const Sonuç s = sırayaKoy(seçiliAd(ListView4), [](qint64) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return true;
    });
    QApplication::restoreOverrideCursor();
    bildir(s);
    MdbDosyalarınıListele(ListView4);
}

// ---- delete ---------------------------------------------------------------

void DosyaPaneli::dosyaSil(QTreeWidget* liste) {
    const QString ad = seçiliAd(liste);
    if (ad.isEmpty()) return uyar(window(), "Silmek için bir dosya seçmelisiniz.");
    const Klasör k = liste == ListView4 ? Klasör::Veri : Klasör::Yedek;
    Sonuç s = sil(k, ad);
    // The same ask-then-repeat pattern as sorarakKopyala, but a "No" or an İptal result shows
    // nothing and leaves the list as it is.
    if (s.durum == Durum::Soru) {
        if (velnora::ui::mesaj(window(), s.başlık, s.metin, Buttons::YesNo) != Answer::Yes) return;
        s = sil(k, ad, true);
    }
    if (s.durum == Durum::İptal) return;
    bildir(s);
    MdbDosyalarınıListele(liste);
}

void DosyaPaneli::mnuADosyaSil() { dosyaSil(ListView4); }
void DosyaPaneli::mnuYDosyaSil() { dosyaSil(ListView5); }

// ---- look and feel --------------------------------------------------------

void DosyaPaneli::paintEvent(QPaintEvent*) {
    // The panel covers the lists: it shows the window's background instead.
    QPainter g(this);
    // The image is drawn for the panel's geometry in its parent at the screen's pixel ratio, so it
    // lines up with what lies behind it.
    g.drawImage(rect(), widgets::backdrop(this, geometry(), devicePixelRatioF()));
}

void DosyaPaneli::mousePressEvent(QMouseEvent* e) {
    // Dragging the background moves the window.
    if (e->button() == Qt::LeftButton && window()->windowHandle()) window()->windowHandle()->startSystemMove();
    QWidget::mousePressEvent(e);
}

bool DosyaPaneli::eventFilter(QObject* nesne, QEvent* olay) {
    const auto tür = olay->type();
    // Moving the mouse over a list gives it focus without a click and drops the frame that
    // hovering draws around txtAdYazı.
    if ((nesne == ListView4->viewport() || nesne == ListView5->viewport()) && tür == QEvent::MouseMove) {
        auto* liste = static_cast<QWidget*>(nesne)->parentWidget();
        if (!liste->hasFocus()) liste->setFocus();
        txtAdYazı->setFrame(false);
    } else if (nesne == txtAdYazı && (tür == QEvent::HoverEnter || tür == QEvent::MouseMove)) {
        txtAdYazı->setFrame(true);
    } else if (nesne == cmdYTamam && tür == QEvent::MouseButtonPress &&
               static_cast<QMouseEvent*>(olay)->button() == Qt::LeftButton) {
        cmdYTamam_Click();
        // Returning true consumes the press, so the label does nothing more with it.
        return true;
    }
    return QWidget::eventFilter(nesne, olay);
}

}  // namespace velnora::dbfiles::ui
