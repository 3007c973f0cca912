#include "app/attach/PadAttach.h"

#include "app/MainWindow.h"
#include "cipher/PadFile.h"
#include "cipher/ui/PasswordWindow.h"
#include "library/ui/PoemView.h"
#include "shell/DataPaths.h"
#include "widgets/MessageBox.h"

#include <QPlainTextEdit>

using velnora::app::frmŞiir;
using velnora::cipher::ui::frmDŞifre;

namespace velnora::app::attach {

namespace {

QPlainTextEdit* ped(frmŞiir& ana) { return ana.görünüm().txtŞiirRTF3; }

// The pad into its file; a failed write is told (the old file stays whole).
void pediKaydet(frmŞiir& ana) {
    if (cipher::SayfaDosyasınıYaz(shell::sayfaDosyasıYolu(), ped(ana)->toPlainText()) ==
        cipher::SayfaYazımı::Başarısız)
        velnora::ui::hata(&ana, QStringLiteral("Yazı defteri kaydedilemedi; dosyadaki önceki hali korundu."));
}

}  // namespace

void yazmaPediniBağla(frmŞiir& ana) {
    ana.kancalar.yazmaPediniOku = [&ana] {
        ped(ana)->setPlainText(cipher::SayfaDosyasınıOku(shell::sayfaDosyasıYolu()));
    };
    ana.kancalar.yazmaPediniKaydet = [&ana] { pediKaydet(ana); };
}

void yazmaPediniŞifreyeBağla(frmDŞifre& şifre) {
    şifre.ev.sayfayıYenidenŞifrele = [] {
        // Before the main window ever loaded there is no page in memory: the
        // file stays as it is (its next read tells whether it opens).
        if (!frmŞiir::yüklendi()) return true;
        return cipher::SayfayıYenidenŞifrele(shell::sayfaDosyasıYolu(), ped(*frmŞiir::örnek())->toPlainText());
    };
}

}  // namespace velnora::app::attach
