// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/attach/CipherAttach.h"

#include "app/MainWindow.h"
#include "cipher/ui/PoemPasswordWindow.h"
#include "library/PoemLock.h"
#include "library/ui/ListMenus.h"
#include "library/ui/ListPanel.h"
#include "library/ui/PoemView.h"
#include "widgets/MessageBox.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

using velnora::app::frmŞiir;

namespace velnora::app::attach {

using namespace library;

namespace {

// From this many poems on, a bulk run shows its progress in the counter.
constexpr int kİlerlemeEşiği = 50;

void hataGöster(QWidget* üst, const QString& metin) {
    velnora::ui::mesaj(üst, QStringLiteral("Hata"), metin, velnora::ui::Buttons::Ok, velnora::ui::Icon::Warning);
}

// This is a child object of the main window, so it lives as long as that window. One frmBŞifre is
// kept and reused for every prompt that either menu item opens.
class ŞifrelemeBağlantısı : public QObject {
public:
    explicit ŞifrelemeBağlantısı(frmŞiir& ana) : QObject(&ana), ana_(ana), pencere_(new frmBŞifre(&ana)) {
        menüleriBağla();
    }

private:
    void menüleriBağla() {
        library::ui::ListeMenüleri& lm = ana_.listeMenüleri();
        connect(lm.lv1Sifrele, &QAction::triggered, this, [this] { lv1Sifrele(); });
        connect(lm.prSilD2[4], &QAction::triggered, this, [this] { şairinŞiirleriniŞifrele(); });
    }

    // Each call replaces the entered-password callback and clears the cancel one, so the window
    // acts for whichever menu item opened it last. If the main window has no screen yet, the
    // primary screen supplies the geometry and vertical DPI.
    void aç(frmBŞifre::Görünüm g, std::function<void(const QString&)> girildi) {
        pencere_->bağlantı.girildi = std::move(girildi);
        pencere_->bağlantı.vazgeçildi = {};
        QScreen* ekran = ana_.screen() ? ana_.screen() : QGuiApplication::primaryScreen();
        pencere_->aç(g, ekran->geometry(), ekran->logicalDotsPerInchY());
    }

    // The poem shown (the third column of the selected poem row).
    void lv1Sifrele() {
        // toLongLong gives 0 for an empty or non-numeric cell, so with no poem row selected the
        // check below returns before any window opens.
        const qint64 no = ana_.listeler().ListView1->seçiliMetin(2).toLongLong();
        if (no <= 0) return;
        // A poem shown as locked is offered for deciphering, and any other poem for locking.
        const bool çöz = ana_.durum().ŞiirŞifreli;
        aç(çöz ? frmBŞifre::Görünüm::Çöz : frmBŞifre::Görünüm::Şifrele, [this, no, çöz](const QString& parola) {
            ŞiirVeriTabanı& vt = ana_.vt();
            const KilitSonucu s = çöz ? şiirinŞifresiniÇöz(vt, no, parola) : şiiriŞifrele(vt, no, parola);
            // A message appears only for an outcome that kilitMesajı puts into words. The list is
            // re-clicked either way, so it shows the stored state.
            if (const QString m = kilitMesajı(s); !m.isEmpty()) hataGöster(&ana_, m);
            ana_.görünüm().ListView1_1Click();
        });
    }

    // Every plain poem of the selected poet locked under one password typed
    // twice; when none is plain, every locked one that the password opens.
    void şairinŞiirleriniŞifrele() {
        const QString şair = ana_.listeler().ListView2->seçiliMetin();
        if (şair.isEmpty()) return;
        const ŞairKilitDurumu d = şairKilitDurumu(ana_.vt(), şair);
        // With no poems at all there is nothing to do. Any plain poem means locking, and only when
        // every poem is locked does it decipher; for example, 3 plain and 5 locked poems lock the
        // 3.
        if (d.düz + d.şifreli == 0) return;
        const bool çöz = d.düz == 0;
        aç(çöz ? frmBŞifre::Görünüm::Çöz : frmBŞifre::Görünüm::ŞairiŞifrele,
           [this, şair, çöz](const QString& parola) { topluÇalıştır(şair, çöz, parola); });
    }

    void topluÇalıştır(const QString& şair, bool çöz, const QString& parola) {
        QLabel* sayaç = ana_.listeler().TKayıt1;
        const QString eskiSayaç = sayaç->text();
        const İlerleme ilerleme = [sayaç](const shell::İlerlemeAdımı& a) {
            // Below 50 poems the counter is left alone. At 50 or more it updates at every tenth
            // poem and at the last; for example, with 120 poems it updates at 0, 10, 20 … 120, and
            // with 125 poems also at 125.
            if (a.toplam < kİlerlemeEşiği || (a.yapılan % 10 != 0 && a.yapılan != a.toplam)) return;
            sayaç->setText(QStringLiteral("%1/%2").arg(a.yapılan).arg(a.toplam));
            sayaç->repaint();
            // This lets the counter repaint during the run while clicks and key presses stay
            // queued.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        };
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const TopluSonuç r = çöz ? library::şairinŞiirlerininŞifresiniÇöz(ana_.vt(), şair, parola, ilerleme)
                                 : library::şairinŞiirleriniŞifrele(ana_.vt(), şair, parola, ilerleme);
        QGuiApplication::restoreOverrideCursor();
        // The counter gets its old text back once the run ends.
        sayaç->setText(eskiSayaç);

        // The outcomes are checked in this order: a failed write changed nothing; deciphering that
        // opened no poem means a wrong password; poems whose note page stayed closed are counted
        // in a warning; otherwise a plain summary is shown.
        if (!r.yazıldı)
            velnora::ui::hata(&ana_, QStringLiteral("Şiirler kaydedilemedi; hiçbiri değiştirilmedi."));
        else if (çöz && r.işlenen == 0)
            hataGöster(&ana_, kilitMesajı(KilitSonucu::ŞifreYanlış));
        else if (çöz && !r.notuAçılmayan.isEmpty())
            hataGöster(&ana_, QStringLiteral("%1 şiirin şifresi çözüldü, %2 şiir şifreli kaldı. %3 şiirin not sayfası "
                                             "açılamadı (bozuk ya da başka bir şifreyle şifrelenmiş) ve şifreli kaldı.")
                                  .arg(r.işlenen)
                                  .arg(r.kalan)
                                  .arg(r.notuAçılmayan.size()));
        else if (çöz)
            velnora::ui::mesaj(&ana_, QStringLiteral("Velnora"),
                               QStringLiteral("%1 şiirin şifresi çözüldü, %2 şiir şifreli kaldı.")
                                   .arg(r.işlenen)
                                   .arg(r.kalan));
        else
            velnora::ui::mesaj(&ana_, QStringLiteral("Velnora"), QStringLiteral("%1 şiir şifrelendi.").arg(r.işlenen));
        ana_.görünüm().ListView1_1Click();
    }

    frmŞiir& ana_;
    frmBŞifre* pencere_;   // a child window of the main window: it goes with it
};

}  // namespace

// The object is owned by the main window through its QObject parent, so nothing deletes it here.
void şifrelemeyiBağla(frmŞiir& ana) { new ŞifrelemeBağlantısı(ana); }

}  // namespace velnora::app::attach
