// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Helpers.h"

#include "widgets/ProgramState.h"
#include "app/LoginWindow.h"
#include "app/MainWindow.h"
#include "app/MainWindowMenus.h"
#include "app/ExitSignals.h"
#include "app/SingleCopy.h"
#include "app/attach/Attach.h"
#include "cipher/ui/PasswordWindow.h"
#include "settings/SettingsStore.h"
#include "settings/ui/AppearanceWindow.h"
#include "settings/ui/WindowSettings.h"
#include "shell/SizeText.h"
#include "widgets/Button.h"
#include "widgets/WindowHelpers.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSessionManager>
#include <QStandardPaths>
#include <QTextEdit>
#include <QThread>
#include <QVBoxLayout>

using velnora::app::frmŞiir;
using velnora::app::frmKŞifre;
using velnora::cipher::ui::frmDŞifre;
using velnora::settings::ui::frmAL;

namespace velnora::app {

// Whether the window is loaded is read before örnek(), which creates it when absent; read
// afterwards it would always be true and the host would never be attached. Attaching only on
// creation attaches it once.
frmDŞifre& şifrePenceresi() {
    const bool yeni = !frmDŞifre::yüklendi();
    frmDŞifre* w = frmDŞifre::örnek();
    if (yeni) attach::şifrePenceresineBağla(*w);
    return *w;
}

// The appearance window is hidden only when already loaded, so this never creates it; the file
// menu is enabled once the password window has been opened.
void ŞifreDeğiştirmeyiAç() {
    frmŞiir* ana = frmŞiir::örnek();
    widgets::PencereEfektiOynat(ana, 0);
    widgets::durum().GörünümAçık = false;
    if (frmAL::yüklendi()) frmAL::örnek()->hide();
    ana->hide();
    şifrePenceresi().değiştirmekİçinAç();
    ana->menüler().mnuDosya->setEnabled(true);
}

void ProgramıKapat() {
    widgets::ProgramDurumu& d = widgets::durum();
    // aboutToQuit calls this again after the quit it starts, and signals or the session end may
    // call it too; every call after the first returns at once.
    if (d.kapanıyor) return;
    d.kapanıyor = true;
    frmŞiir::kaldır();
    frmAL::kaldır();
    frmDŞifre::kaldır();
    frmKŞifre::kaldır();
    // The poem password window is a child of the main window and went with it.
    // The windows are deleted once the event loop is left (and with the
    // log-in window the hand-over socket goes); the lock goes now.
    TekKopyaKilidiniBırak();
    QCoreApplication::quit();
}

namespace {
// An end asked from outside may come while a dialog runs its own loop over
// a window's handler: that window must not go from under it. The loops are
// left first; the unloading runs as the program's loop ends (aboutToQuit).
void dışarıdanKapat() {
    // The main loop alone is level 1; a modal dialog's exec() inside a handler raises it to 2 or
    // more, and then only the loops are asked to end.
    if (QThread::currentThread()->loopLevel() > 1) QCoreApplication::quit();
    else ProgramıKapat();
}
}  // namespace

void DüzenliKapanışıKur() {
    // The result is not used: when the pipe or a handler cannot be set up, those signals keep
    // their default action.
    kapanışSinyalleriniYakala(qApp, dışarıdanKapat);
    // The desktop session ending asks each program to keep its data: ours
    // ends as through "Çıkış". Any other way out of the event loop unloads
    // the same way (ProgramıKapat runs once).
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, qApp, [](QSessionManager&) { dışarıdanKapat(); });
    // After ProgramıKapat has run, this finds the flag set and does nothing; after a quit() from a
    // nested loop, it does the unloading.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] { ProgramıKapat(); });
}

void AnaPencereyiAç() {
    const QString efekt = velnora::settings::AyarOku(velnora::settings::kYazıAnahtarı, QStringLiteral("txtEfekt.Text"));
    // Any other stored text is read as a number, 0 when sayıDeğeri cannot read it: "7" gives 7,
    // "abc" gives 0.
    widgets::durum().EfektNo = (efekt.isEmpty() || efekt == QLatin1String("-1"))
                          ? 11
                          : velnora::settings::sayıDeğeri(efekt).value_or(0);
    frmŞiir* ana = frmŞiir::örnek();
    // Set on each call, so the hook is replaced rather than added to.
    ana->kancalar.çıkışYapıldı = [] {
        widgets::durum().GörünümAçık = false;
        if (frmAL::yüklendi()) frmAL::örnek()->hide();
        frmKŞifre::örnek()->efektleGöster();
    };
    widgets::PencereEfektiOynat(ana, 1);
    widgets::PencereEfektiOynat(ana, 0);
    widgets::PencereEfektiOynat(ana, 1);
    ana->show();
    ana->raise();
    ana->activateWindow();
    // Only now is there a key for the pad (a document named before the
    // log-in may have loaded the window long ago).
    if (ana->kancalar.yazmaPediniOku) ana->kancalar.yazmaPediniOku();
}

void ProgramSimgesiniKur() {
    QIcon simge;
    // Each PNG here whose name starts with "velnora-" joins one icon as another size; with none,
    // the icon stays empty.
    const QDir simgeler(QStringLiteral(":/velnora/icons"));
    for (const QString& ad : simgeler.entryList({QStringLiteral("velnora-*.png")}, QDir::Files))
        simge.addFile(simgeler.filePath(ad));
    QApplication::setWindowIcon(simge);
}

void DosyaÖzellikleri(QWidget* sahibi, const QString& yol) {
    const QFileInfo fi(yol);
    if (!fi.exists()) return;
    static const QLocale türkçe(QLocale::Turkish, QLocale::Turkey);
    // A date the file system does not give is invalid and shows as "-".
    auto tarih = [](const QDateTime& t) {
        return t.isValid() ? türkçe.toString(t, QStringLiteral("dd.MM.yyyy HH:mm")) : QStringLiteral("-");
    };

    // A child of sahibi but not modal: show() returns at once, and WA_DeleteOnClose frees the
    // dialog on closing.
    auto* pencere = new QDialog(sahibi);
    pencere->setObjectName(QStringLiteral("DosyaÖzellikleri"));
    pencere->setAttribute(Qt::WA_DeleteOnClose);
    pencere->setWindowTitle(fi.fileName() + QStringLiteral(" Özellikleri"));

    // Escaped because the label reads the <b> as rich text; a "<" in the name would otherwise be
    // taken as markup.
    auto* başlık = new QLabel(QStringLiteral("<b>%1</b>").arg(fi.fileName().toHtmlEscaped()));
    başlık->setObjectName(QStringLiteral("lblAd"));
    auto* simge = new QLabel;
    simge->setPixmap(QFileIconProvider().icon(fi).pixmap(32, 32));
    auto* üst = new QHBoxLayout;
    üst->addWidget(simge);
    üst->addWidget(başlık, 1);

    auto* çizgi = new QFrame;
    çizgi->setFrameShape(QFrame::HLine);
    çizgi->setFrameShadow(QFrame::Sunken);

    auto* form = new QFormLayout;
    auto satır = [form](const QString& ad, const QString& nesne, const QString& değer) {
        auto* l = new QLabel(değer);
        l->setObjectName(nesne);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(ad, l);
    };
    // A folder shows size 0; a 1536-byte file shows BoyutYazısı(1536) then " (1.536 bayt)", the
    // Turkish locale grouping with a dot.
    const qint64 bayt = fi.isDir() ? 0 : fi.size();
    // A folder reads "Klasör", a name with no extension "Dosya", and "rapor.pdf" reads "PDF
    // Dosyası".
    satır(QStringLiteral("Tür:"), QStringLiteral("lblTür"),
          fi.isDir() ? QStringLiteral("Klasör")
                     : fi.suffix().isEmpty() ? QStringLiteral("Dosya")
                                             : fi.suffix().toUpper() + QStringLiteral(" Dosyası"));
    satır(QStringLiteral("Konum:"), QStringLiteral("lblKonum"), QDir::toNativeSeparators(fi.absolutePath()));
    satır(QStringLiteral("Boyut:"), QStringLiteral("lblBoyut"),
          velnora::shell::BoyutYazısı(double(bayt)) + QStringLiteral(" (") + türkçe.toString(bayt) +
              QStringLiteral(" bayt)"));
    satır(QStringLiteral("Oluşturulma:"), QStringLiteral("lblOluşturulma"), tarih(fi.birthTime()));
    satır(QStringLiteral("Değiştirilme:"), QStringLiteral("lblDeğiştirilme"), tarih(fi.lastModified()));
    satır(QStringLiteral("Erişim:"), QStringLiteral("lblErişim"), tarih(fi.lastRead()));
    // Four texts: writable gives "Normal" or, when hidden, "Gizli"; read-only gives "Salt okunur",
    // with ", gizli" added when hidden.
    satır(QStringLiteral("Öznitelikler:"), QStringLiteral("lblÖznitelikler"),
          fi.isWritable() ? (fi.isHidden() ? QStringLiteral("Gizli") : QStringLiteral("Normal"))
                          : (fi.isHidden() ? QStringLiteral("Salt okunur, gizli") : QStringLiteral("Salt okunur")));

    auto* düğmeler = new QDialogButtonBox(QDialogButtonBox::Ok);
    düğmeler->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Tamam"));
    QObject::connect(düğmeler, &QDialogButtonBox::accepted, pencere, &QDialog::accept);

    auto* düzen = new QVBoxLayout(pencere);
    düzen->addLayout(üst);
    düzen->addWidget(çizgi);
    düzen->addLayout(form);
    düzen->addWidget(düğmeler);
    pencere->setMinimumWidth(360);
    pencere->show();
}

QString önerilenDosyaYolu(const QString& ad, const QString& yedek, const QString& uzantı) {
    QString a = ad.trimmed();
    // Each slash, backslash, colon, star, question mark, quote, angle bracket, bar and control
    // character becomes "_": "Gül: Bahar?" becomes "Gül_ Bahar_".
    a.replace(QRegularExpression(QStringLiteral(R"([/\\:*?"<>|\x00-\x1f])")), QStringLiteral("_"));
    // A title left empty takes yedek as given.
    if (a.isEmpty() || a == QLatin1String("*")) a = yedek;
    // With no documents folder the home folder is used; with uzantı "pdf" the name above gives
    // "Gül_ Bahar_.pdf" there.
    QString klasör = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (klasör.isEmpty()) klasör = QDir::homePath();
    return QDir(klasör).filePath(a + QLatin1Char('.') + uzantı);
}

}  // namespace velnora::app
