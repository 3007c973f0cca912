// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/ui/SpellCheckWindow.h"

#include "library/SpellChecker.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QSyntaxHighlighter>
#include <QVBoxLayout>

namespace velnora::library::ui {

// Underlines the unknown words of each line as it is drawn or edited.
class YazımDenetimiPenceresi::İşaretleyici : public QSyntaxHighlighter {
public:
    // The format is made once, a red wave underline, and laid over each misspelt range.
    İşaretleyici(QTextDocument* belge, const YazımDenetçisi& denetçi) : QSyntaxHighlighter(belge), denetçi_(denetçi) {
        biçim_.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        biçim_.setUnderlineColor(Qt::red);
    }

protected:
    // Qt calls this for each block (one line, since wrapping is off) that is drawn or changed; the
    // ranges from yanlışlar are offsets within that line, so they go to setFormat as they are.
    void highlightBlock(const QString& satır) override {
        for (const auto& k : denetçi_.yanlışlar(satır)) setFormat(int(k.başlangıç), int(k.uzunluk), biçim_);
    }

private:
    const YazımDenetçisi& denetçi_;
    QTextCharFormat biçim_;
};

bool YazımDenetimiPenceresi::kullanılabilir() { return YazımDenetçisi::sözlükVar(); }

namespace {
// A function-local static QPointer holds the one window; it turns null when the window is deleted
// on close, so aç then builds a new one and kapat does nothing.
QPointer<YazımDenetimiPenceresi>& açıkPencere() {
    static QPointer<YazımDenetimiPenceresi> pencere;
    return pencere;
}
}  // namespace

void YazımDenetimiPenceresi::kapat() {
    if (QPointer<YazımDenetimiPenceresi>& pencere = açıkPencere()) pencere->close();
}

// With no shared checker nothing opens. Otherwise an existing window is reused and its text
// replaced; yenile redraws the marks and the count, and showNormal also brings back a minimised
// window.
YazımDenetimiPenceresi* YazımDenetimiPenceresi::aç(const QString& metin) {
    QPointer<YazımDenetimiPenceresi>& pencere = açıkPencere();
    YazımDenetçisi* denetçi = YazımDenetçisi::paylaşılan();
    if (!denetçi) return nullptr;
    if (!pencere) pencere = new YazımDenetimiPenceresi(*denetçi);
    pencere->belge_->setPlainText(metin);
    pencere->yenile();
    pencere->showNormal();
    pencere->raise();
    pencere->activateWindow();
    return pencere;
}

YazımDenetimiPenceresi::YazımDenetimiPenceresi(YazımDenetçisi& denetçi)
    : QWidget(nullptr, Qt::Window), denetçi_(denetçi) {
    setObjectName(QStringLiteral("frmYazımDenetimi"));
    setWindowTitle(QStringLiteral("Yazım Denetimi"));
    setAttribute(Qt::WA_DeleteOnClose);
    belge_ = new QPlainTextEdit(this);
    belge_->setObjectName(QStringLiteral("txtYazımBelgesi"));
    belge_->setAccessibleName(QStringLiteral("Denetlenen metin"));
    belge_->setLineWrapMode(QPlainTextEdit::NoWrap);
    belge_->setContextMenuPolicy(Qt::NoContextMenu);   // the window's own menu instead
    belge_->viewport()->installEventFilter(this);
    durum_ = new QLabel(this);
    durum_->setObjectName(QStringLiteral("lblYazımDurumu"));
    auto* düzen = new QVBoxLayout(this);
    düzen->addWidget(belge_);
    düzen->addWidget(durum_);
    işaretleyici_ = new İşaretleyici(belge_->document(), denetçi_);
    // Every edit recounts the unknown words over the whole text; the underlines are redrawn by the
    // highlighter for the changed lines only.
    QObject::connect(belge_, &QPlainTextEdit::textChanged, this, [this] { durumuYaz(); });
    // The word processor it stands in for opened maximised; a large window does here.
    if (QScreen* ekran = QApplication::primaryScreen()) resize(ekran->availableSize() * 3 / 4);
}

// The checker runs once over the whole text, so its ranges index into that text directly and mid
// cuts out each word.
QStringList YazımDenetimiPenceresi::yanlışKelimeler() const {
    const QString metin = belge_->toPlainText();
    QStringList out;
    for (const auto& k : denetçi_.yanlışlar(metin)) out << metin.mid(k.başlangıç, k.uzunluk);
    return out;
}

// A word counts as under the position from its first letter through the point just after its last,
// so in the line "kedi ev" offset 4 (right after "kedi") still picks "kedi". With no word there
// the cursor comes back without a selection.
QTextCursor YazımDenetimiPenceresi::kelimeSeç(int konum) const {
    QTextCursor c(belge_->document());
    const QTextBlock blok = belge_->document()->findBlock(konum);
    const int içinde = konum - blok.position();
    for (const auto& k : YazımDenetçisi::kelimeler(blok.text())) {
        if (içinde < k.başlangıç || içinde > k.başlangıç + k.uzunluk) continue;
        c.setPosition(blok.position() + int(k.başlangıç));
        c.setPosition(blok.position() + int(k.başlangıç + k.uzunluk), QTextCursor::KeepAnchor);
        break;
    }
    return c;
}

QMenu* YazımDenetimiPenceresi::kelimeMenüsü(int konum) {
    QTextCursor c = kelimeSeç(konum);
    const QString kelime = c.selectedText();
    // An empty selection (no word at the position) or a word the checker accepts gives no menu.
    if (kelime.isEmpty() || denetçi_.doğruMu(kelime)) return nullptr;
    auto* m = new QMenu(this);
    m->setObjectName(QStringLiteral("mnuYazımÖnerileri"));
    const QStringList öneriler = denetçi_.öneriler(kelime);
    // Each suggestion's action holds its own copy of the cursor with the word selected; insertText
    // replaces that selection with the suggestion.
    for (const QString& ö : öneriler)
        QObject::connect(m->addAction(ö), &QAction::triggered, this, [c, ö]() mutable { c.insertText(ö); });
    if (öneriler.isEmpty()) m->addAction(QStringLiteral("(Öneri yok)"))->setEnabled(false);
    m->addSeparator();
    // After "Yok Say" the whole document is marked again, so every other occurrence of the word
    // loses its underline as well.
    QObject::connect(m->addAction(QStringLiteral("Yok Say")), &QAction::triggered, this, [this, kelime] {
        denetçi_.yoksay(kelime);
        yenile();
    });
    return m;
}

// A right click on the text area is always consumed, even when no menu comes, so nothing else pops
// up; a menu that does come deletes itself when closed.
bool YazımDenetimiPenceresi::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == belge_->viewport() && olay->type() == QEvent::ContextMenu) {
        auto* e = static_cast<QContextMenuEvent*>(olay);
        if (QMenu* m = kelimeMenüsü(belge_->cursorForPosition(e->pos()).position())) {
            m->setAttribute(Qt::WA_DeleteOnClose);
            m->popup(e->globalPos());
        }
        return true;
    }
    return QWidget::eventFilter(nesne, olay);
}

void YazımDenetimiPenceresi::durumuYaz() {
    const int n = int(yanlışKelimeler().size());
    durum_->setText(n ? QStringLiteral("Yanlış yazılmış olabilecek kelime sayısı: %1").arg(n)
                      : QStringLiteral("Yazım yanlışı bulunmadı."));
}

void YazımDenetimiPenceresi::yenile() {
    işaretleyici_->rehighlight();
    durumuYaz();
}

}  // namespace velnora::library::ui
