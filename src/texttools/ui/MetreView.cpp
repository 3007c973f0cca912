// SPDX-License-Identifier: GPL-3.0-or-later
#include "texttools/ui/MetreView.h"

#include "texttools/Metre.h"
#include "texttools/Syllables.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <algorithm>
#include <vector>

namespace velnora::texttools::ui {

namespace {

constexpr int kKenarGenişliği = 16;   // the margin's part left of the box
constexpr int kBoşluk = 7;            // between a count and its line's text
constexpr int kÇubuk = 17;            // the scroll bar laid over the box's bottom edge

// The control's text colour, a shade lighter: a note beside the text.
QColor notRengi(const QWidget* w, QPalette::ColorRole rol) {
    QColor c = w->palette().color(rol);
    c.setAlpha(150);
    return c;
}

QFont küçükYazı(QFont f, double oran) {
    const double punto = f.pointSizeF() > 0 ? f.pointSizeF() : QFontInfo(f).pointSizeF();
    f.setPointSizeF(std::max(7.0, punto * oran));
    f.setBold(false);
    return f;
}

// The counts, each on its line's baseline, right-aligned against the text;
// the count of a line that rhymes only by near-rhyme is underlined in
// italics, so that the reader sees which rhymes are half ones.
class HeceKenarı : public QWidget {
public:
    HeceKenarı(QWidget* üst, QPlainTextEdit* kutu) : QWidget(üst), kutu_(kutu) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    // The text's lines (by number) that rhyme only by near-rhyme.
    void yakınlarıAl(const ÖlçüVeUyak& ö) {
        yakın_.clear();
        for (const DizeUyağı& d : ö.dizeler)
            if (d.yakın) yakın_.push_back(d.satır);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter g(this);
        const QFont yazı = küçükYazı(kutu_->font(), 0.75);
        g.setFont(yazı);
        g.setPen(notRengi(kutu_, QPalette::Text));
        const QFontMetrics ölçü(yazı);
        const int taban = QFontMetrics(kutu_->font()).ascent();
        const QPoint köken = kutu_->viewport()->mapTo(parentWidget(), QPoint(0, 0)) - pos();
        const int sağ = width() - kBoşluk;
        for (QTextBlock b = kutu_->cursorForPosition(QPoint(0, 0)).block(); b.isValid(); b = b.next()) {
            const QRect r = kutu_->cursorRect(QTextCursor(b)).translated(köken);
            if (r.top() >= height()) break;
            const int n = heceSayısı(b.text());
            if (n == 0) continue;
            // A heading, a date or a note is marked, not counted; a count
            // that rhymes only by near-rhyme is underlined in italics.
            const QString yazılan = dizeMi(b.text()) ? QString::number(n) : QStringLiteral("–");
            const bool yakın = std::find(yakın_.begin(), yakın_.end(), b.blockNumber()) != yakın_.end();
            QFont f = yazı;
            f.setItalic(yakın);
            f.setUnderline(yakın);
            g.setFont(f);
            g.drawText(sağ - QFontMetrics(f).horizontalAdvance(yazılan), r.top() + taban, yazılan);
        }
    }

private:
    QPlainTextEdit* kutu_;
    std::vector<int> yakın_;
};

// The scansion of a poem in aruz: under each syllable of a verse line the
// mark it is read with in the poem's kalıp, a bar for a long one and a
// breve for a short one, as scansion is printed. Lies over the box's
// viewport, just under the letters' baseline, and scrolls with it; clicks
// go through to the text.
class TartıKatmanı : public QWidget {
public:
    TartıKatmanı(QWidget* üst, QPlainTextEdit* kutu) : QWidget(üst), kutu_(kutu) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    void tartılarıAl(const ÖlçüVeUyak& ö) {
        tartılar_ = ö.aruz;
        update();
    }
    bool boş() const { return tartılar_.empty(); }

protected:
    void paintEvent(QPaintEvent*) override {
        if (tartılar_.empty()) return;
        QPainter g(this);
        g.setRenderHint(QPainter::Antialiasing);
        QPen kalem(notRengi(kutu_, QPalette::Text));
        kalem.setWidthF(1.2);
        g.setPen(kalem);
        const QFontMetrics ölçü(kutu_->font());
        const int taban = ölçü.ascent();
        const int en = std::max(3, ölçü.averageCharWidth() / 2);   // half a mark's width
        auto t = tartılar_.begin();
        for (QTextBlock b = kutu_->cursorForPosition(QPoint(0, 0)).block(); b.isValid(); b = b.next()) {
            while (t != tartılar_.end() && t->satır < b.blockNumber()) ++t;
            if (t == tartılar_.end()) break;
            const QRect r = kutu_->cursorRect(QTextCursor(b));
            if (r.top() >= height()) break;
            if (t->satır != b.blockNumber()) continue;
            const int y = r.top() + taban + std::max(2, ölçü.descent() / 2);
            QTextCursor c(b);
            for (size_t i = 0; i < size_t(t->tartı.size()) && i < t->yerler.size(); ++i) {
                // Centred under the letter the mark belongs to.
                c.setPosition(b.position() + t->yerler[i]);
                const int sol = kutu_->cursorRect(c).left();
                c.setPosition(b.position() + std::min(t->yerler[i] + 1, b.length() - 1));
                const int x = (sol + kutu_->cursorRect(c).left()) / 2;
                if (t->tartı[qsizetype(i)] == u'-') g.drawLine(x - en, y, x + en, y);
                else g.drawArc(QRect(x - en, y - en / 2 - 1, 2 * en, en + 1), 180 * 16, 180 * 16);
            }
        }
    }

private:
    QPlainTextEdit* kutu_;
    std::vector<AruzDizesi> tartılar_;   // by line
};

// Spans the title label; paints its text right-aligned in the part the
// title leaves free, cut short with "…" when that is too narrow.
class ÖlçüEtiketi : public QLabel {
public:
    ÖlçüEtiketi(QWidget* üst, QLabel* başlık) : QLabel(üst), başlık_(başlık) {
        setAttribute(Qt::WA_TransparentForMouseEvents);   // the title keeps its clicks and tool tip
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const QFont yazı = font();
        const QFontMetrics bm(başlık_->font());
        const int sol = başlık_->indent() + bm.horizontalAdvance(başlık_->text()) + 3 * bm.averageCharWidth();
        const int yer = width() - sol - 4;
        if (yer <= 0) return;
        const QString kısa = QFontMetrics(yazı).elidedText(text(), Qt::ElideRight, yer);
        QPainter g(this);
        g.setFont(yazı);
        g.setPen(notRengi(this, QPalette::WindowText));
        // On the title's baseline.
        const int taban = (height() - bm.height()) / 2 + bm.ascent();
        g.drawText(width() - 4 - QFontMetrics(yazı).horizontalAdvance(kısa), taban, kısa);
    }

private:
    QLabel* başlık_;
};

// The box keeps its lines apart with U+2029 whatever ended them in the text
// it was given: compared in one form.
QString satırSonlarıBir(QString s) {
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(u'\r', u'\n');
    s.replace(QChar::ParagraphSeparator, u'\n');
    return s;
}

// The box shows the syllabified poem: each scansion mark goes under the
// same letter there. The syllabified text is the poem with hyphens put
// between letters, so the letters are matched in order.
void heceliYerler(std::vector<AruzDizesi>& dizeler, QStringView şiir, QStringView heceli) {
    const std::vector<QStringView> asıl = satırlar(şiir), hecelenmiş = satırlar(heceli);
    for (AruzDizesi& d : dizeler) {
        if (size_t(d.satır) >= asıl.size() || size_t(d.satır) >= hecelenmiş.size()) continue;
        const QStringView x = asıl[size_t(d.satır)], y = hecelenmiş[size_t(d.satır)];
        std::vector<int> karşılık(size_t(x.size()), int(y.size()));
        qsizetype j = 0;
        for (qsizetype i = 0; i < x.size() && j < y.size(); ++i, ++j) {
            while (j < y.size() && y[j] != x[i]) ++j;
            karşılık[size_t(i)] = int(j);
        }
        for (int& yer : d.yerler)
            if (yer >= 0 && yer < int(karşılık.size())) yer = karşılık[size_t(yer)];
    }
}

class Süzgeç : public QObject {
public:
    Süzgeç(QObject* sahip, std::function<void(QObject*, QEvent::Type)> f) : QObject(sahip), f_(std::move(f)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        f_(o, e->type());
        return false;
    }

private:
    std::function<void(QObject*, QEvent::Type)> f_;
};

}  // namespace

ÖlçüGörünümü::ÖlçüGörünümü(QPlainTextEdit* kutu, QLabel* başlık) : kutu_(kutu), başlık_(başlık) {
    QWidget* pencere = kutu->parentWidget();
    picHece = new HeceKenarı(pencere, kutu);
    picHece->setObjectName(QStringLiteral("picHece"));
    picHece->hide();
    picTartı = new TartıKatmanı(kutu->viewport(), kutu);
    picTartı->setObjectName(QStringLiteral("picTartı"));
    picTartı->hide();
    lblÖlçü = new ÖlçüEtiketi(pencere, başlık);
    lblÖlçü->setObjectName(QStringLiteral("lblÖlçü"));
    lblÖlçü->hide();

    QObject::connect(kutu, &QPlainTextEdit::textChanged, picHece, [this] { yenile(); });
    QObject::connect(kutu, &QPlainTextEdit::updateRequest, picHece, [this] {
        picHece->update();
        picTartı->update();
    });
    auto* süzgeç = new Süzgeç(picHece, [this](QObject* o, QEvent::Type t) {
        if (!açık_) return;
        if (o == kutu_ && (t == QEvent::Show || t == QEvent::Hide)) yenile();
        else if (t == QEvent::Move || t == QEvent::Resize) yerleştir();
        else if (t == QEvent::FontChange) yenile();
    });
    kutu->installEventFilter(süzgeç);
    if (başlık) başlık->installEventFilter(süzgeç);
}

void ÖlçüGörünümü::aç(bool açık) {
    açık_ = açık;
    yenile();
}

void ÖlçüGörünümü::heceliGösterim(QString şiir, QString heceli) {
    şiir_ = std::move(şiir);
    heceli_ = satırSonlarıBir(std::move(heceli));
    yenile();
}

void ÖlçüGörünümü::yerleştir() {
    const QRect k = kutu_->geometry();
    const int içPay = int(kutu_->document()->documentMargin());
    picHece->setGeometry(k.x() - kKenarGenişliği, k.y(), kKenarGenişliği + içPay, k.height() - kÇubuk);
    picTartı->setGeometry(kutu_->viewport()->rect());
    if (başlık_) {
        lblÖlçü->setGeometry(başlık_->geometry());
        lblÖlçü->setFont(küçükYazı(başlık_->font(), 0.6));
        lblÖlçü->setPalette(başlık_->palette());
    }
}

void ÖlçüGörünümü::yenile() {
    const bool göster = açık_ && !kutu_->isHidden() && !(gizliMetin && gizliMetin());
    QString metin;
    bool heceli = false;
    if (göster) {
        metin = kutu_->document()->toRawText();
        heceli = !heceli_.isEmpty() && satırSonlarıBir(metin) == heceli_;
        if (heceli) metin = şiir_;
    }
    ÖlçüVeUyak ö = göster ? ölçüVeUyak(metin) : ÖlçüVeUyak{};
    if (heceli) heceliYerler(ö.aruz, şiir_, heceli_);
    const QString yazı = ölçüVeUyakYazısı(ö);
    lblÖlçü->setText(yazı);
    static_cast<HeceKenarı*>(picHece)->yakınlarıAl(ö);
    auto* tartı = static_cast<TartıKatmanı*>(picTartı);
    tartı->tartılarıAl(ö);
    if (göster) {
        yerleştir();
        picHece->raise();
        lblÖlçü->raise();
        picHece->update();
    }
    picHece->setVisible(göster);
    picTartı->setVisible(göster && !tartı->boş());
    if (picTartı->isVisible()) picTartı->raise();
    lblÖlçü->setVisible(başlık_ && !yazı.isEmpty());
}

}  // namespace velnora::texttools::ui
