#include "app/Helpers.h"

#include "app/AppState.h"
#include "app/LoginWindow.h"
#include "app/MainWindow.h"
#include "cipher/ui/PasswordWindow.h"
#include "settings/SettingsStore.h"
#include "settings/ui/AppearanceWindow.h"
#include "settings/ui/WindowSettings.h"
#include "shell/SizeText.h"
#include "widgets/Effects.h"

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
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>

namespace velnora::app {

void ProgramıKapat() {
    ProgramDurumu& d = durum();
    if (d.kapanıyor) return;
    d.kapanıyor = true;
    frmŞiir::kaldır();
    frmAL::kaldır();
    frmDŞifre::kaldır();
    frmKŞifre::kaldır();
    if (QWidget* b = velnora::settings::pencereBul(u"frmBŞifre")) b->close();
    QCoreApplication::quit();
}

void AnaPencereyiAç() {
    const QString efekt = velnora::settings::AyarOku(velnora::settings::kYazıAnahtarı, QStringLiteral("txtEfekt.Text"));
    durum().EfektNo = (efekt.isEmpty() || efekt == QLatin1String("-1"))
                          ? 11
                          : velnora::settings::sayıDeğeri(efekt).value_or(0);
    frmŞiir* ana = frmŞiir::örnek();
    PencereEfektiOynat(ana, 1);
    PencereEfektiOynat(ana, 0);
    PencereEfektiOynat(ana, 1);
    ana->show();
    ana->raise();
    ana->activateWindow();
}

void SekmeDuraklarınıKaldır(QWidget* pencere) {
    for (QWidget* w : pencere->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w))
            w->setFocusPolicy(Qt::FocusPolicy(w->focusPolicy() & ~Qt::TabFocus));
    }
}

void DosyaÖzellikleri(QWidget* sahibi, const QString& yol) {
    const QFileInfo fi(yol);
    if (!fi.exists()) return;
    static const QLocale türkçe(QLocale::Turkish, QLocale::Turkey);
    auto tarih = [](const QDateTime& t) {
        return t.isValid() ? türkçe.toString(t, QStringLiteral("dd.MM.yyyy HH:mm")) : QStringLiteral("-");
    };

    auto* pencere = new QDialog(sahibi);
    pencere->setObjectName(QStringLiteral("DosyaÖzellikleri"));
    pencere->setAttribute(Qt::WA_DeleteOnClose);
    pencere->setWindowTitle(fi.fileName() + QStringLiteral(" Özellikleri"));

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
    const qint64 bayt = fi.isDir() ? 0 : fi.size();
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

void PencereyiOrtala(QWidget* pencere, int yukarıTwips) {
    const QScreen* ekran = pencere->screen() ? pencere->screen() : QGuiApplication::primaryScreen();
    if (!ekran) return;
    const QRect alan = ekran->geometry();
    const int yukarı = qRound(yukarıTwips * ekran->logicalDotsPerInchY() / 1440.0);
    const QSize boyut = pencere->frameGeometry().size();
    pencere->move(alan.x() + (alan.width() - boyut.width()) / 2,
                  alan.y() + (alan.height() - boyut.height()) / 2 - yukarı);
}

void PencereEfektiOynat(QWidget* pencere, int kip, int süre, int basamak) {
    const bool efektli = !frmAL::yüklendi() || frmAL::örnek()->formEfekti();
    if (!efektli || !velnora::widgets::PencereEfekti(pencere, kip, durum().EfektNo, süre, 2, basamak)) {
        // No effect, or another one is playing: the window still ends up as asked.
        kip == 1 ? pencere->show() : pencere->hide();
    }
    if (kip == 0) pencere->hide();
}

void PencereEfektiOynat(QWidget* pencere, int kip) {
    const frmAL* al = frmAL::örnek();
    PencereEfektiOynat(pencere, kip, al->süre(), al->basamak());
}

}  // namespace velnora::app
