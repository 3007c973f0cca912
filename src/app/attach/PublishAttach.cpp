// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/attach/PublishAttach.h"

#include "app/Helpers.h"
#include "app/MainWindow.h"
#include "app/MainWindowMenus.h"
#include "library/ui/ListMenus.h"
#include "library/ui/ListPanel.h"
#include "library/ui/PoemView.h"
#include "publish/Epub.h"
#include "publish/Typeset.h"
#include "publish/ui/PrintPreview.h"
#include "widgets/MessageBox.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>

namespace velnora::app::attach {

namespace {

// These titles serve both the menu items and the dialogs; kaydet drops the trailing ellipsis to
// use them as message titles.
const QString kYazdır = QStringLiteral("Yazdır…");
const QString kPdf = QStringLiteral("PDF Olarak Kaydet…");
const QString kEKitap = QStringLiteral("E-Kitap Olarak Kaydet…");

// The action is owned by sahibi and named from the UTF-8 text so it can be found by objectName.
QAction* öğe(QObject* sahibi, const char* ad, const QString& başlık) {
    auto* a = new QAction(başlık, sahibi);
    a->setObjectName(QString::fromUtf8(ad));
    return a;
}

// Any format other than Pdf maps to "epub".
QString uzantı(Yayımlama::Biçim b) { return b == Yayımlama::Biçim::Pdf ? QStringLiteral("pdf") : QStringLiteral("epub"); }

}  // namespace

// Parented to the main window, so this object and all its actions are destroyed with it.
Yayımlama::Yayımlama(frmŞiir& ana) : QObject(&ana), ana_(ana) {
    setObjectName(QStringLiteral("yayımlama"));
    yazdırÖğesi = öğe(this, "prYazdır", kYazdır);
    yazdırÖğesi->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    // The shortcut is window-wide; it works because yayımlamayıBağla also adds the action to the
    // window itself.
    yazdırÖğesi->setShortcutContext(Qt::WindowShortcut);
    pdfÖğesi = öğe(this, "prPdfKaydet", kPdf);
    eKitapÖğesi = öğe(this, "prEKitapKaydet", kEKitap);
    şairPdfÖğesi = öğe(this, "prŞairPdf", QStringLiteral("Şairin Şiirlerini PDF Olarak Kaydet…"));
    şairEKitapÖğesi = öğe(this, "prŞairEKitap", QStringLiteral("Şairin Şiirlerini E-Kitap Olarak Kaydet…"));
    aramaPdfÖğesi = öğe(this, "prAramaPdf", QStringLiteral("Arama Sonucunu PDF Olarak Kaydet…"));
    aramaEKitapÖğesi = öğe(this, "prAramaEKitap", QStringLiteral("Arama Sonucunu E-Kitap Olarak Kaydet…"));

    // The default dialog's title and file filter follow the chosen format.
    yolSeç = [](QWidget* sahibi, Biçim biçim, const QString& önerilen) {
        return QFileDialog::getSaveFileName(sahibi, biçim == Biçim::Pdf ? kPdf : kEKitap, önerilen,
                                            biçim == Biçim::Pdf ? QStringLiteral("PDF Belgesi (*.pdf)")
                                                                : QStringLiteral("E-Kitap (*.epub)"));
    };
    önizle = [](QWidget* sahibi, const publish::Yayın& yayın) { publish::önizleyipYazdır(sahibi, yayın); };
}

// The shown poem's number must parse as a positive integer: an empty or non-numeric text, or "0",
// gives nullopt, while "42" gives a single-poem selection for poem 42.
std::optional<publish::Seçim> Yayımlama::gösterilenŞiir() const {
    bool sayı = false;
    const qint64 no = ana_.görünüm().gösterilen().ŞiirSayıNo.toLongLong(&sayı);
    if (!sayı || no <= 0) return std::nullopt;
    return publish::Seçim{publish::Seçim::Tür::Şiir, no, {}, {}};
}

// A nullopt from the collector is passed on without a message. An empty book is turned into
// nullopt after a warning: if, say, 3 locked poems were skipped the user is told that number,
// otherwise that there is nothing to write.
std::optional<publish::Yayın> Yayımlama::topla(const publish::Seçim& seçim, const QString& başlık) {
    std::optional<publish::Yayın> yayın = publish::yayınıTopla(ana_.vt(), seçim);
    if (!yayın) return std::nullopt;
    if (!yayın->şiirler.empty()) return yayın;
    ui::mesaj(&ana_, başlık,
              yayın->kilitliAtlanan > 0
                  ? QStringLiteral("Şifreli şiirler yazdırılmaz ve kaydedilmez (%1 şiir). Önce şifrelerini çözün.")
                        .arg(yayın->kilitliAtlanan)
                  : QStringLiteral("Yazılacak şiir yok."),
              ui::Buttons::Ok, ui::Icon::Warning);
    return std::nullopt;
}

void Yayımlama::yazdır() {
    const std::optional<publish::Seçim> seçim = gösterilenŞiir();
    if (!seçim) return;
    // The preview runs only when a book was collected and a preview function is set.
    if (const std::optional<publish::Yayın> yayın = topla(*seçim, QStringLiteral("Yazdır")); yayın && önizle)
        önizle(&ana_, *yayın);
}

void Yayımlama::kaydet(const publish::Seçim& seçim, Biçim biçim) {
    // E.g. "PDF Olarak Kaydet…" becomes "PDF Olarak Kaydet" as the message title.
    const QString başlık = (biçim == Biçim::Pdf ? kPdf : kEKitap).chopped(1);
    const std::optional<publish::Yayın> yayın = topla(seçim, başlık);
    if (!yayın) return;
    // Without a path chooser the path stays empty and nothing is written.
    QString yol = yolSeç ? yolSeç(&ana_, biçim, önerilenDosyaYolu(yayın->başlık, QStringLiteral("Şiir"), uzantı(biçim)))
                         : QString();
    if (yol.isEmpty()) return;
    // The extension check ignores case: "kitap.PDF" is kept, "kitap" becomes "kitap.pdf", and
    // "kitap.txt" becomes "kitap.txt.pdf".
    if (QFileInfo(yol).suffix().compare(uzantı(biçim), Qt::CaseInsensitive) != 0) yol += QLatin1Char('.') + uzantı(biçim);
    QString hata;
    // The wait cursor covers only the writing and is restored before any message box appears.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool yazıldı = biçim == Biçim::Pdf ? publish::pdfYaz(*yayın, yol, publish::Kağıt::A4, {}, &hata)
                                             : publish::epubYaz(*yayın, yol, {}, &hata);
    QApplication::restoreOverrideCursor();
    if (!yazıldı) {
        // The error text is the one the writer filled in.
        ui::hata(&ana_, hata);
        return;
    }
    // What was left out is said; a whole book needs no word.
    if (yayın->kilitliAtlanan > 0) ui::mesaj(&ana_, başlık, publish::özet(*yayın), ui::Buttons::Ok, ui::Icon::Information);
}

void yayımlamayıBağla(frmŞiir& ana) {
    auto* y = new Yayımlama(ana);
    using publish::Seçim;
    // The shown poem: the file menu (with the window-wide Ctrl+P) and the
    // poems list's pop-up menu.
    QMenu* dosya = ana.menüler().prDosya;
    QAction* önce = ana.menüler().prPencereYedek;
    // The three items and a separator go in just before prPencereYedek.
    dosya->insertActions(önce, {y->yazdırÖğesi, y->pdfÖğesi, y->eKitapÖğesi});
    dosya->insertSeparator(önce);
    ana.addAction(y->yazdırÖğesi);
    library::ui::ListeMenüleri& lm = ana.listeMenüleri();
    // The same action objects appear in both menus, so the single triggered connection made below
    // serves both places.
    lm.lv1Menu->insertActions(lm.lv1Sifrele, {y->yazdırÖğesi, y->pdfÖğesi, y->eKitapÖğesi});
    QObject::connect(y->yazdırÖğesi, &QAction::triggered, y, [y] { y->yazdır(); });
    // When no poem is shown, choosing the item does nothing.
    const auto gösterilen = [y](Yayımlama::Biçim b) {
        if (const std::optional<Seçim> s = y->gösterilenŞiir()) y->kaydet(*s, b);
    };
    QObject::connect(y->pdfÖğesi, &QAction::triggered, y, [gösterilen] { gösterilen(Yayımlama::Biçim::Pdf); });
    QObject::connect(y->eKitapÖğesi, &QAction::triggered, y, [gösterilen] { gösterilen(Yayımlama::Biçim::EKitap); });

    // The poets list's pop-up menu: the chosen poet, and the search's poems.
    lm.prSilD1->addSeparator();
    lm.prSilD1->addActions({y->şairPdfÖğesi, y->şairEKitapÖğesi, y->aramaPdfÖğesi, y->aramaEKitapÖğesi});
    // A search counts as on only when a filter source exists and its filter is not the all-poems
    // one.
    const auto aramaVar = [&ana] { return ana.listeler().süzgeç && !ana.listeler().süzgeç().hepsi; };
    // The search items are enabled or disabled afresh each time the pop-up menu opens.
    QObject::connect(lm.prSilD1, &QMenu::aboutToShow, y, [y, aramaVar] {
        y->aramaPdfÖğesi->setEnabled(aramaVar());
        y->aramaEKitapÖğesi->setEnabled(aramaVar());
    });
    const auto şair = [y, &ana](Yayımlama::Biçim b) {
        const QString ad = ana.listeler().ListView2->seçiliMetin();
        // With no poet selected, the item does nothing.
        if (!ad.isEmpty()) y->kaydet({Seçim::Tür::Şair, 0, ad, {}}, b);
    };
    const auto arama = [y, &ana, aramaVar](Yayımlama::Biçim b) {
        // The check is repeated at click time, and the filter is taken as it stands at that
        // moment.
        if (aramaVar()) y->kaydet({Seçim::Tür::Arama, 0, {}, ana.listeler().süzgeç()}, b);
    };
    QObject::connect(y->şairPdfÖğesi, &QAction::triggered, y, [şair] { şair(Yayımlama::Biçim::Pdf); });
    QObject::connect(y->şairEKitapÖğesi, &QAction::triggered, y, [şair] { şair(Yayımlama::Biçim::EKitap); });
    QObject::connect(y->aramaPdfÖğesi, &QAction::triggered, y, [arama] { arama(Yayımlama::Biçim::Pdf); });
    QObject::connect(y->aramaEKitapÖğesi, &QAction::triggered, y, [arama] { arama(Yayımlama::Biçim::EKitap); });
}

}  // namespace velnora::app::attach
