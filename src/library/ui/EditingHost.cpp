/*
 * Finds the main window's parts by object name and shows, enables, or sets and reads the text of
 * whichever object has that name, so the panels can act on controls they hold no pointer to. Each
 * helper tries its kinds in a fixed order and stops at the first match. A name that matches
 * nothing changes nothing, and reading it gives an empty string.
 */
#include "library/ui/EditingHost.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace velnora::library::ui {

void DüzenlemeOrtamı::göster(const QString& ad, bool açık) const {
    // A widget with the name wins over an action with the same name.
    if (auto* w = bul(ad)) w->setVisible(açık);
    else if (auto* a = bul<QAction>(ad)) a->setVisible(açık);
}

void DüzenlemeOrtamı::etkin(const QString& ad, bool açık) const {
    if (auto* w = bul(ad)) w->setEnabled(açık);
    else if (auto* a = bul<QAction>(ad)) a->setEnabled(açık);
}

// A label is tried first, then a line edit, then a plain text box.
void DüzenlemeOrtamı::yazı(const QString& ad, const QString& metin) const {
    if (auto* l = bul<QLabel>(ad)) l->setText(metin);
    else if (auto* e = bul<QLineEdit>(ad)) e->setText(metin);
    else if (auto* p = bul<QPlainTextEdit>(ad)) p->setPlainText(metin);
}

QString DüzenlemeOrtamı::yazı(const QString& ad) const {
    if (auto* l = bul<QLabel>(ad)) return l->text();
    if (auto* e = bul<QLineEdit>(ad)) return e->text();
    if (auto* p = bul<QPlainTextEdit>(ad)) return p->toPlainText();
    return {};
}

QPlainTextEdit* DüzenlemeOrtamı::şiirKutusu() const { return bul<QPlainTextEdit>(QStringLiteral("txtŞiirRTF2")); }
QPlainTextEdit* DüzenlemeOrtamı::notKutusu() const { return bul<QPlainTextEdit>(QStringLiteral("txtNŞiir1")); }
QPlainTextEdit* DüzenlemeOrtamı::eleştiriKutusu() const { return bul<QPlainTextEdit>(QStringLiteral("txtEŞiir1")); }

}  // namespace velnora::library::ui
