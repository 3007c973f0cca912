// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/ui/FindReplacePanel.h"

#include "widgets/ClickLabel.h"
#include "widgets/KeyboardFocus.h"
#include "search/FindReplace.h"

#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTimer>

namespace velnora::search::ui {

namespace {

// One text button of the panel: its index in lblKelimeAra, its caption, its tooltip and its
// rectangle inside the 144 × 51 panel.
struct Düğme {
    int no;
    const char* başlık;
    const char* ipucu;
    QRect yer;
};

// Buttons 1–4 are the clickable ones, laid out as two rows of two. Entries 5 and 6 have no caption
// or tooltip: 5 is a 3 × 51 strip along the left edge and 6 a 141 × 3 strip between the rows. The
// numbers index lblKelimeAra directly, so slot 0 stays empty.
constexpr Düğme kDüğmeler[] = {
    {1, ">", "Kelimeyi Ara", {102, 2, 20, 21}},
    {2, ">>", "Sonrakini Ara", {123, 2, 20, 21}},
    {3, "<<", "Kelimeleri Değiştir", {123, 28, 20, 21}},
    {4, "<", "Kelimeyi Değiştir", {102, 28, 20, 21}},
    {5, "", "", {0, 0, 3, 51}},
    {6, "", "", {3, 24, 141, 3}},
};

}  // namespace

// The panel starts hidden at a fixed place in the window. Both word boxes send their events
// through this panel's eventFilter, which moves the focus to a box under a moving mouse.
KelimeAramaPaneli::KelimeAramaPaneli(QWidget* pencere, std::vector<QPlainTextEdit*> kutular)
    : QWidget(pencere), kutular_(std::move(kutular)) {
    setObjectName(QStringLiteral("picKelimeAra"));
    setGeometry(644, 16, 144, 51);

    const char* ipuçları[2] = {"Aranacak Kelime", "Değiştirilecek Kelime"};
    for (int i = 0; i < 2; ++i) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("txtKelimeAra(%1)").arg(i));
        e->setToolTip(QString::fromUtf8(ipuçları[i]));
        e->setGeometry(5, i == 0 ? 2 : 28, 95, 21);
        e->setMouseTracking(true);
        e->installEventFilter(this);
        txtKelimeAra[size_t(i)] = e;
    }
    // Indexed by button number, with slot 0 empty, so işler[d.no] gives 1 → KelimeyiAra, 2 →
    // SonrakiniAra, 3 → KelimeleriDeğiştir and 4 → KelimeyiDeğiştir, matching the captions in
    // kDüğmeler.
    const std::array<std::function<void()>, 5> işler{
        nullptr, [this] { KelimeyiAra(); }, [this] { SonrakiniAra(); }, [this] { KelimeleriDeğiştir(); },
        [this] { KelimeyiDeğiştir(); }};
    for (const Düğme& d : kDüğmeler) {
        auto* l = new widgets::TıklananEtiket(QString::fromUtf8(d.başlık), this);
        l->setObjectName(QStringLiteral("lblKelimeAra(%1)").arg(d.no));
        l->setToolTip(QString::fromUtf8(d.ipucu));
        l->setGeometry(d.yer);
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        // Only buttons 1–4 get an action; the strips 5 and 6 would index past the five entries of
        // işler.
        if (d.no <= 4) l->tıklandı = işler[size_t(d.no)];
        lblKelimeAra[size_t(d.no)] = l;
    }
    hide();
}

void KelimeAramaPaneli::renkle(const QColor& renk) {
    // Starts at 1 because slot 0 of lblKelimeAra is never filled.
    for (int i = 1; i <= 6; ++i) {
        QPalette p = lblKelimeAra[size_t(i)]->palette();
        p.setColor(QPalette::Window, renk);
        // The caption in the colour the strips stand out from.
        p.setColor(QPalette::WindowText, palette().color(QPalette::Window));
        lblKelimeAra[size_t(i)]->setPalette(p);
    }
}

QString KelimeAramaPaneli::kelime() const { return txtKelimeAra[0]->text(); }

// kutular_ is tried in order; a null entry is skipped.
QPlainTextEdit* KelimeAramaPaneli::hedef() const {
    for (QPlainTextEdit* k : kutular_)
        if (k && !k->isHidden()) return k;
    return nullptr;
}

// A box with no match yet gives 0, so SonrakiniAra on it starts at position 1, the start of the
// text.
qsizetype KelimeAramaPaneli::sonKonum(QPlainTextEdit* kutu) const {
    auto it = son_.find(kutu);
    return it == son_.end() ? 0 : it->second;
}

// başla is 1-based and passed to KelimeKonumu as a 0-based index; the match is stored 1-based.
// Example: a match at index 4 stores 5, and the next ">>" calls with 6, searching from index 5,
// just past that match's start. A null or hidden box returns false and nothing changes. Otherwise
// the box gets the focus even when nothing is found.
bool KelimeAramaPaneli::KelimeBul(QPlainTextEdit* kutu, qsizetype başla) {
    if (!kutu || kutu->isHidden()) return false;
    const qsizetype p = KelimeKonumu(kutu->toPlainText(), kelime(), başla - 1);
    if (p >= 0) {
        son_[kutu] = p + 1;
        QTextCursor c = kutu->textCursor();
        c.setPosition(int(p));
        // The selection covers kelime().size() characters from the match; KelimeyiDeğiştir
        // overwrites exactly this selection.
        c.setPosition(int(p + kelime().size()), QTextCursor::KeepAnchor);
        kutu->setTextCursor(c);
    }
    kutu->setFocus();
    return p >= 0;
}

void KelimeAramaPaneli::KelimeyiAra() {
    if (!kelime().isEmpty()) KelimeBul(hedef(), 1);
}

void KelimeAramaPaneli::SonrakiniAra() {
    if (!kelime().isEmpty()) KelimeBul(hedef(), sonKonum(hedef()) + 1);
}

void KelimeAramaPaneli::KelimeyiDeğiştir() {
    QPlainTextEdit* kutu = hedef();
    // Only a match found again is replaced: a selection of the user's own is
    // never overwritten.
    if (kelime().isEmpty() || !KelimeBul(kutu, sonKonum(kutu))) return;
    const QString yeni = txtKelimeAra[1]->text();
    kutu->textCursor().insertText(yeni);
    // Go on after what was put in, so that it is never matched again.
    KelimeBul(kutu, sonKonum(kutu) + yeni.size());
}

// Nothing happens when there is no shown box, when the word is empty, or when the word equals its
// replacement. son_ is not updated, so a later "<" or ">>" on this box uses the position from
// before the replacement.
void KelimeAramaPaneli::KelimeleriDeğiştir() {
    const QString yeni = txtKelimeAra[1]->text();
    QPlainTextEdit* kutu = hedef();
    if (!kutu || kelime().isEmpty() || kelime() == yeni) return;
    kutu->hide();
    qsizetype sayı = 0;
    const QString metin = HepsiniDeğiştir(kutu->toPlainText(), kelime(), yeni, &sayı);
    if (sayı > 0) {
        // One edit step, so that a single undo brings the text back.
        QTextCursor c(kutu->document());
        c.beginEditBlock();
        c.select(QTextCursor::Document);
        c.insertText(metin);
        c.endEditBlock();
    }
    // The box is shown and focused again whether or not anything was replaced.
    kutu->show();
    kutu->setFocus();
}

void KelimeAramaPaneli::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (görünürlükDeğişti) görünürlükDeğişti(true);
}

void KelimeAramaPaneli::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    // The window hiding leaves the panel shown in it.
    if (görünürlükDeğişti && isHidden()) görünürlükDeğişti(false);
}

bool KelimeAramaPaneli::eventFilter(QObject* o, QEvent* e) {
    auto* kutu = qobject_cast<QLineEdit*>(o);
    // The mouse check is left to widgets::GerçekFareHareketi; a box that already has the focus is
    // left as it is.
    if (kutu && widgets::GerçekFareHareketi(e) && !kutu->hasFocus())
        kutu->setFocus();
    // A word box that gets the focus shows its whole text selected.
    if (kutu && e->type() == QEvent::FocusIn) QTimer::singleShot(0, kutu, &QLineEdit::selectAll);
    // Events are only watched, never consumed.
    return QWidget::eventFilter(o, e);
}

}  // namespace velnora::search::ui
