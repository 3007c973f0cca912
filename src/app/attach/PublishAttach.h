// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printing and publishing from the main window:
//  - "Yazdır…" (Ctrl+P), "PDF Olarak Kaydet…" and "E-Kitap Olarak Kaydet…"
//    in the file menu and the poems list's pop-up menu: the shown poem;
//  - the poets list's pop-up menu: the chosen poet's poems as a booklet,
//    and, while a search is on, its poems as an anthology grouped by poet.
// The poems come from the library, not from the screen: a poem deciphered
// on screen is still locked there, and a locked poem is never printed or
// written (left out, and the user told how many).

#include "publish/Collection.h"

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QWidget;

namespace velnora::app {
class frmŞiir;
}

namespace velnora::app::attach {

void yayımlamayıBağla(frmŞiir& ana);

// The main window's publishing (objectName "yayımlama").
class Yayımlama : public QObject {
public:
    explicit Yayımlama(frmŞiir& ana);

    enum class Biçim { Pdf, EKitap };

    // Asks where to write; empty when the user cancels. A save dialog unless
    // replaced (tests answer it themselves).
    std::function<QString(QWidget* sahibi, Biçim biçim, const QString& önerilen)> yolSeç;
    // Shows the print preview with its print button. The platform's dialog
    // unless replaced.
    std::function<void(QWidget* sahibi, const publish::Yayın& yayın)> önizle;

    // The poem the view shows, when there is one.
    std::optional<publish::Seçim> gösterilenŞiir() const;
    void yazdır();
    void kaydet(const publish::Seçim& seçim, Biçim biçim);

    QAction* yazdırÖğesi;        // "Yazdır…", Ctrl+P
    QAction* pdfÖğesi;           // the shown poem
    QAction* eKitapÖğesi;
    QAction* şairPdfÖğesi;       // the chosen poet
    QAction* şairEKitapÖğesi;
    QAction* aramaPdfÖğesi;      // the current search (enabled while one is on)
    QAction* aramaEKitapÖğesi;

private:
    // The book, or nullopt with the reason told.
    std::optional<publish::Yayın> topla(const publish::Seçim& seçim, const QString& başlık);
    frmŞiir& ana_;
};

}  // namespace velnora::app::attach
