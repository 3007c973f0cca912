// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/attach/PadAttach.h"

#include "app/MainWindow.h"
#include "cipher/PadFile.h"
#include "cipher/PadKey.h"
#include "cipher/ui/PasswordWindow.h"
#include "library/ui/PoemView.h"
#include "shell/DataPaths.h"
#include "widgets/MessageBox.h"

#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>

#include <memory>

using velnora::app::frmŞiir;
using velnora::cipher::ui::frmDŞifre;

namespace velnora::app::attach {

namespace {

QPlainTextEdit* ped(frmŞiir& ana) { return ana.görünüm().txtŞiirRTF3; }

// What the pad knows of its file in this run.
struct PedDurumu {
    bool okundu = false;       // the file was read (or set aside): the pad owns it from now on
    bool dokunulmaz = false;   // a file that did not open and could not be set aside: never written over
};

void okunamadıDe(frmŞiir& ana, const cipher::SayfaOkuması& o) {
    const QString ad = QFileInfo(shell::sayfaDosyasıYolu()).fileName();
    QString metin = QStringLiteral("Yazı defteri (%1) açılamadı: %2.\n\n").arg(ad, o.neden);
    if (!o.kenaraKonan.isEmpty())
        metin += QStringLiteral("Dosya \"%1\" adıyla kenara kondu; defter boş başlıyor ve bundan sonra yazılanlar "
                                "kaydedilecek.")
                     .arg(QDir::toNativeSeparators(o.kenaraKonan));
    else
        metin += QStringLiteral("Dosya kenara konamadı; üzerine yazılmayacak. Defter boş başlıyor, yazılanlar "
                                "kaydedilemeyecek.");
    velnora::ui::hata(&ana, metin);
}

void pediOku(frmŞiir& ana, PedDurumu& d) {
    // The key exists only after a log-in; before it the file is not touched.
    if (d.okundu || !cipher::SayfaAnahtarı::örnek().hazır()) return;
    const cipher::SayfaOkuması o = cipher::SayfaDosyasınıAç(shell::sayfaDosyasıYolu());
    d.okundu = true;
    d.dokunulmaz = !o.açıldı() && o.kenaraKonan.isEmpty();
    ped(ana)->setPlainText(o.sayfa);
    if (!o.açıldı()) okunamadıDe(ana, o);
}

// The pad as shown into its file (under a new key after a password change).
bool pediYaz(frmŞiir& ana, const PedDurumu& d, bool yeniAnahtarla = false) {
    // A pad never read has nothing of its own to write (its first read after
    // a log-in tells whether the file opens); one set aside is never written.
    if (!d.okundu) return true;
    if (d.dokunulmaz) return false;
    const QString yol = shell::sayfaDosyasıYolu();
    const QString metin = ped(ana)->toPlainText();
    return yeniAnahtarla ? cipher::SayfayıYenidenŞifrele(yol, metin)
                         : cipher::SayfaDosyasınıYaz(yol, metin) == cipher::SayfaYazımı::Yazıldı;
}

}  // namespace

void yazmaPediniBağla(frmŞiir& ana) {
    auto d = std::make_shared<PedDurumu>();
    ana.kancalar.yazmaPediniOku = [&ana, d] { pediOku(ana, *d); };
    // A failed write is told (the old file stays whole, the text on screen).
    ana.kancalar.yazmaPediniKaydet = [&ana, d] {
        if (!pediYaz(ana, *d))
            velnora::ui::hata(&ana, QStringLiteral("Yazı defteri kaydedilemedi; dosyadaki önceki hali korundu."));
    };
    ana.kancalar.yazmaPediniYenidenŞifrele = [&ana, d] { return pediYaz(ana, *d, true); };
}

void yazmaPediniŞifreyeBağla(frmDŞifre& şifre) {
    şifre.ev.sayfayıYenidenŞifrele = [] {
        // Before the main window ever loaded there is no page in memory: the
        // file stays as it is (its next read tells whether it opens).
        if (!frmŞiir::yüklendi()) return true;
        frmŞiir* ana = frmŞiir::örnek();
        return !ana->kancalar.yazmaPediniYenidenŞifrele || ana->kancalar.yazmaPediniYenidenŞifrele();
    };
}

}  // namespace velnora::app::attach
