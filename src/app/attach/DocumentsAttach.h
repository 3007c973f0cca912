// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Documents (.Vn1, .Vn2) in the program:
//  - after every account check, with the boxes already empty,
//    giriş.belgeİşleri writes the file types, and the first time it opens a
//    document named on the command line in the adding panel (the main
//    window, loaded hidden when no one has logged in yet, shows it at the
//    next successful log-in);
//  - a document handed over by a second start (app/DocumentHandover) opens
//    the same way in this copy;
//  - a document never takes the place of work in progress unasked: with a
//    poem being edited, or unsaved typing in the adding panel, the editing
//    panel asks first (ana.kancalar.belgeİçinYeniŞiir), and "Hayır" keeps
//    the work and leaves the document unopened;
//  - "Belge Olarak Kaydet" in the poems list's pop-up menu writes the shown
//    poem as a .Vn1 document.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace velnora::app {
class frmKŞifre;
class frmŞiir;
}  // namespace velnora::app

namespace velnora::app::attach {

void belgeleriBağla(frmKŞifre& giriş);
void belgeKaydetmeyiBağla(frmŞiir& ana);

// Vn21Ekle: opens the adding panel (as "Şiir Ekle" does).
void Vn21Ekle(frmŞiir& ana);
// DokümanıOku: the document's values into the poem being added: its fields
// into the shown poem's fields, its pages into the page boxes. A file that
// cannot be read changes nothing.
void DokümanıOku(frmŞiir& ana, const QString& yol);

// The arguments read as the command line (default: the program's own, after
// its name). Tests set their own before the log-in window starts.
void komutSatırınıBelirle(std::optional<QStringList> argümanlar);

// "Belge Olarak Kaydet" on the main window (objectName "belgeÇıkışı").
class BelgeÇıkışı : public QObject {
public:
    explicit BelgeÇıkışı(frmŞiir& ana);
    // Asks where to write; empty when the user cancels. A save dialog unless
    // replaced (tests answer it themselves).
    std::function<QString(QWidget* sahibi, const QString& önerilen)> yolSeç;
    void kaydet();

private:
    frmŞiir& ana_;
};

}  // namespace velnora::app::attach
