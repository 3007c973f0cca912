// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The find-and-replace panel picKelimeAra (the small panels' place): the
// word txtKelimeAra(0), its replacement txtKelimeAra(1) and the text buttons
// ">" find, ">>" find next, "<<" replace all, "<" replace and find next.
// They act on the first shown of the poem box, the writing pad, the note
// page and the critique page; each box remembers where its last match was.
// Letter case is ignored by the Turkish rules (search/FindReplace.h).

#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace velnora::search::ui {

class KelimeAramaPaneli : public QWidget {
public:
    // kutular: the target boxes in the order they are tried.
    KelimeAramaPaneli(QWidget* pencere, std::vector<QPlainTextEdit*> kutular);

    std::array<QLineEdit*, 2> txtKelimeAra{};
    std::array<QLabel*, 7> lblKelimeAra{};   // 1 … 6 (0 is unused)

    // The first shown target box; nullptr when none is shown.
    QPlainTextEdit* hedef() const;
    // Looks for the word in the box from position `başla` (1-based): selects
    // the match, remembers its position for the box; the box gets the focus.
    bool KelimeBul(QPlainTextEdit* kutu, qsizetype başla);
    qsizetype sonKonum(QPlainTextEdit* kutu) const;

    void KelimeyiAra();           // ">"
    void SonrakiniAra();          // ">>"
    void KelimeyiDeğiştir();      // "<"
    void KelimeleriDeğiştir();    // "<<"

    // Colours the six strips and buttons (the lists' text colour).
    void renkle(const QColor& renk);

    // Told when the panel is shown or hidden (by its button or by the panels
    // that share its place).
    std::function<void(bool görünür)> görünürlükDeğişti;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    QString kelime() const;

    std::vector<QPlainTextEdit*> kutular_;
    std::map<const QPlainTextEdit*, qsizetype> son_;
};

}  // namespace velnora::search::ui
