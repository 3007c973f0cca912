// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/attach/DocumentsAttach.h"

#include "app/DocumentHandover.h"
#include "app/Helpers.h"
#include "app/LoginWindow.h"
#include "app/MainWindow.h"
#include "app/MainWindowMenus.h"
#include "cipher/ui/PasswordWindow.h"
#include "library/PoemDocument.h"
#include "library/PoemLists.h"
#include "library/ui/ListMenus.h"
#include "library/ui/PoemView.h"
#include "shell/Document.h"
#include "shell/FileTypes.h"
#include "widgets/MessageBox.h"
#include "widgets/ProgramState.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPlainTextEdit>

#include <memory>

using velnora::app::frmKŞifre;
using velnora::app::frmŞiir;

namespace velnora::app::attach {

namespace {

std::optional<QStringList>& komutSatırıYerine() {
    static std::optional<QStringList> a;
    return a;
}

QStringList komutSatırı() {
    if (komutSatırıYerine()) return *komutSatırıYerine();
    return QCoreApplication::arguments().mid(1);
}

// The document's values into the adding panel's boxes and pages.
void belgeyiYaz(frmŞiir& ana, const shell::Belge& belge);

// Read first: an open edit or unsaved typing is only ever put aside (after
// the panel's question) for a document that is really there.
void belgeyiAç(const QString& yol) {
    frmŞiir* ana = frmŞiir::örnek();
    const std::optional<shell::Belge> belge = shell::belgeOku(yol);
    if (!belge && ana->durum().birPanelAçık()) return;
    const auto& aç = ana->kancalar.belgeİçinYeniŞiir;
    if (!aç || !aç()) return;
    if (belge) belgeyiYaz(*ana, *belge);
}

// A document from a second start: opened here, and the window the user works
// in (the main window, or the log-in gate before it) brought to the front.
void gelenBelge(const QString& yol) {
    if (widgets::durum().kapanıyor || !shell::komutSatırıBelgesi({yol})) return;
    belgeyiAç(yol);
    QWidget* ön = frmŞiir::örnek();
    if (!ön->isVisible() && frmKŞifre::yüklendi() && frmKŞifre::örnek()->isVisible()) ön = frmKŞifre::örnek();
    if (!ön->isVisible() && cipher::ui::frmDŞifre::yüklendi()) ön = cipher::ui::frmDŞifre::örnek();
    ön->raise();
    ön->activateWindow();
}

}  // namespace

void komutSatırınıBelirle(std::optional<QStringList> argümanlar) { komutSatırıYerine() = std::move(argümanlar); }

void Vn21Ekle(frmŞiir& ana) { ana.menüler().prŞiirEkle->trigger(); }

void DokümanıOku(frmŞiir& ana, const QString& yol) {
    if (const std::optional<shell::Belge> belge = shell::belgeOku(yol)) belgeyiYaz(ana, *belge);
}

namespace {
void belgeyiYaz(frmŞiir& ana, const shell::Belge& belge) {
    library::ui::ŞiirGörünümü& g = ana.görünüm();
    // The fields go through the shared model, which the panel's boxes show;
    // the pages are the poem view's boxes. Only what the document names changes.
    library::Şiir ş;
    g.alanlar.şiireYaz(ş);
    const std::pair<QPlainTextEdit*, QString library::Şiir::*> sayfalar[] = {
        {g.txtŞiirRTF2, &library::Şiir::Şiir1}, {g.txtNŞiir1, &library::Şiir::Şiir2}, {g.txtEŞiir1, &library::Şiir::Şiir3}};
    for (const auto& [kutu, metin] : belge.dolular()) {
        QString* alan = ş.alan(library::belgeKutusununSütunu(kutu));
        if (!alan) continue;
        *alan = metin;
        for (const auto& [sayfa, sütun] : sayfalar)
            if (alan == &(ş.*sütun)) sayfa->setPlainText(metin);
    }
    g.alanlar.şiirden(ş);
}
}  // namespace

void belgeleriBağla(frmKŞifre& giriş) {
    auto ilk = std::make_shared<bool>(true);
    giriş.belgeİşleri = [&giriş, ilk] {
        shell::gerekirseDosyaTürleriniKaydet();
        if (!*ilk) return;
        *ilk = false;
        // From here on this copy holds the data folder: later starts with a
        // document hand it over.
        belgeAlıcısınıBaşlat(&giriş, gelenBelge);
        // The command line names the document of this start only: read once.
        if (const std::optional<QString> yol = shell::komutSatırıBelgesi(komutSatırı())) belgeyiAç(*yol);
    };
}

BelgeÇıkışı::BelgeÇıkışı(frmŞiir& ana) : QObject(&ana), ana_(ana) {
    setObjectName(QStringLiteral("belgeÇıkışı"));
    yolSeç = [](QWidget* sahibi, const QString& önerilen) {
        return QFileDialog::getSaveFileName(sahibi, QStringLiteral("Belge Olarak Kaydet"), önerilen,
                                            QStringLiteral("Velnora Dosyası (*.Vn1 *.Vn2)"));
    };
}

void BelgeÇıkışı::kaydet() {
    const QString no = ana_.görünüm().gösterilen().ŞiirSayıNo;
    bool sayı = false;
    const qint64 n = no.toLongLong(&sayı);
    // The stored poem, not the view: a poem deciphered on screen is still locked.
    const std::optional<library::Şiir> ş = sayı ? ana_.vt().şiirYükle(n) : std::nullopt;
    if (!ş) return;
    if (library::şifreliMetin(ş->Şiir1)) {
        ui::mesaj(&ana_, QStringLiteral("Belge Olarak Kaydet"),
                  QStringLiteral("Şifreli şiir belge olarak kaydedilmez. Önce şiirin şifresini çözün."),
                  ui::Buttons::Ok, ui::Icon::Warning);
        return;
    }
    QString yol = yolSeç ? yolSeç(&ana_, önerilenDosyaYolu(ş->ŞiirinAdı, QStringLiteral("Şiir"), QStringLiteral("Vn1"))) : QString();
    if (yol.isEmpty()) return;
    const QString uzantı = QFileInfo(yol).suffix();
    if (uzantı != QLatin1String("Vn1") && uzantı != QLatin1String("Vn2")) yol += QStringLiteral(".Vn1");
    if (!shell::belgeYaz(yol, library::şiirBelgesi(*ş)))
        ui::hata(&ana_, QStringLiteral("Belge yazılamadı: ") + QDir::toNativeSeparators(yol));
}

void belgeKaydetmeyiBağla(frmŞiir& ana) {
    auto* çıkış = new BelgeÇıkışı(ana);
    QObject::connect(ana.listeMenüleri().lv1Belge, &QAction::triggered, çıkış, [çıkış] { çıkış->kaydet(); });
}

}  // namespace velnora::app::attach
