// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/MessageBox.h"

#include "widgets/Button.h"
#include "widgets/Look.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace velnora::ui {

namespace {
// There is one hook for the whole program. An empty std::function means real dialogs are shown.
MessageHook& hook() {
    static MessageHook h;
    return h;
}

struct Düğme {
    Answer yanıt;
    const char* ad;   // caption and control name
};

// List order is the left-to-right button order. The first entry also becomes the Return answer. A
// value outside the enum gives an empty list and a box with no buttons.
std::vector<Düğme> düğmeler(Buttons b) {
    switch (b) {
    case Buttons::Ok: return {{Answer::Ok, "Tamam"}};
    case Buttons::YesNo: return {{Answer::Yes, "Evet"}, {Answer::No, "Hayır"}};
    case Buttons::YesNoCancel: return {{Answer::Yes, "Evet"}, {Answer::No, "Hayır"}, {Answer::Cancel, "İptal"}};
    case Buttons::OkCancel: return {{Answer::Ok, "Tamam"}, {Answer::Cancel, "İptal"}};
    }
    return {};
}

// Esc gives İptal when there is one, else Hayır, else Tamam.
Answer kaçışYanıtı(Buttons b) {
    switch (b) {
    case Buttons::Ok: return Answer::Ok;
    case Buttons::YesNo: return Answer::No;
    // Both YesNoCancel and OkCancel end up here, since each has İptal.
    default: return Answer::Cancel;
    }
}

// exec()'s result: 1 + the answer, so that 0 (closed otherwise) stays apart.
int sonuçKodu(Answer a) { return 1 + int(a); }

class MesajKutusu : public QDialog {
public:
    // The box is borderless and stays on top. Its Esc answer is fixed here from the button set.
    MesajKutusu(QWidget* üst, const QString& başlık, const QString& metin, Buttons b, Icon simge)
        : QDialog(üst, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), simge_(simge),
          kaçış_(kaçışYanıtı(b)) {
        setObjectName(QStringLiteral("mesajKutusu"));
        setWindowTitle(başlık);
        widgets::bakışPaleti(this);

        auto* dikey = new QVBoxLayout(this);
        // The left margin grows by 40 when an icon is drawn, leaving room for the 26-pixel circle
        // at x 22..48.
        dikey->setContentsMargins(24 + (simge == Icon::None ? 0 : 40), 16, 22, 16);
        dikey->setSpacing(10);
        auto* lblBaşlık = new QLabel(başlık, this);
        lblBaşlık->setObjectName(QStringLiteral("lblBaşlık"));
        QFont bf(QStringLiteral("DejaVu Serif"));
        bf.setPointSizeF(12);
        bf.setBold(true);
        lblBaşlık->setFont(bf);
        auto* lblMetin = new QLabel(metin, this);
        lblMetin->setObjectName(QStringLiteral("lblMetin"));
        lblMetin->setWordWrap(true);
        // Plain text, so the caller's text is never read as rich text.
        lblMetin->setTextFormat(Qt::PlainText);
        lblMetin->setTextInteractionFlags(Qt::TextSelectableByMouse);
        QFont mf = font();
        mf.setPointSizeF(10);
        lblMetin->setFont(mf);
        // Wide enough for a short message on one line, long ones wrap.
        const int en = std::clamp(QFontMetrics(mf).horizontalAdvance(metin) + 8, 260, 460);
        lblMetin->setMinimumWidth(en);
        dikey->addWidget(lblBaşlık);
        dikey->addWidget(lblMetin, 1);

        auto* yatay = new QHBoxLayout;
        yatay->addStretch(1);
        yatay->setSpacing(10);
        for (const Düğme& d : düğmeler(b)) {
            auto* düğme = new widgets::clsButton(this);
            düğme->setObjectName(QString::fromUtf8(d.ad));
            düğme->setFixedSize(88, 28);
            düğme->setCursor(Qt::PointingHandCursor);
            const Answer y = d.yanıt;
            // A click closes the box with 1 + the answer. Hayır (No = 2) gives done(3).
            connect(düğme, &widgets::clsButton::clicked, this, [this, y] { done(sonuçKodu(y)); });
            yatay->addWidget(düğme);
            düğmeler_.push_back({düğme, d.ad});
            // ilk_ keeps the first button's answer: Evet for YesNo and YesNoCancel, Tamam for Ok
            // and OkCancel.
            if (!ilk_) ilk_ = y;
        }
        dikey->addSpacing(4);
        dikey->addLayout(yatay);
    }

protected:
    // InitButton runs on every show, so a box shown again rebuilds its faces from the paper at its
    // current size.
    void showEvent(QShowEvent* e) override {
        QDialog::showEvent(e);
        // The faces copy the paper under them: built once the box has its size.
        for (const auto& [düğme, ad] : düğmeler_) düğme->InitButton(QString::fromUtf8(ad));
    }
    void paintEvent(QPaintEvent*) override {
        QPainter g(this);
        widgets::bakışıÇiz(g, rect());
        if (simge_ == Icon::None) return;
        // A round mark left of the title: "!" warns, "?" asks, "i" tells.
        const QColor renk = palette().color(QPalette::WindowText);
        const QRectF daire(22, 20, 26, 26);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(QPen(renk, 1.6));
        g.drawEllipse(daire);
        QFont f(QStringLiteral("DejaVu Serif"));
        f.setPixelSize(17);
        f.setBold(true);
        g.setFont(f);
        // Warning and Critical both fall through to "!", as does any icon other than Question and
        // Information.
        const char* işaret = simge_ == Icon::Question ? "?" : simge_ == Icon::Information ? "i" : "!";
        g.drawText(daire, Qt::AlignCenter, QString::fromLatin1(işaret));
    }
    void keyPressEvent(QKeyEvent* e) override {
        // Esc and Return never reach QDialog's own handling. With no buttons, Return falls back to
        // the Esc answer.
        if (e->key() == Qt::Key_Escape) done(sonuçKodu(kaçış_));
        else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) done(sonuçKodu(ilk_.value_or(kaçış_)));
        else QDialog::keyPressEvent(e);
    }
    void mousePressEvent(QMouseEvent* e) override {
        // Borderless: dragged by its paper.
        if (e->button() == Qt::LeftButton && windowHandle()) windowHandle()->startSystemMove();
        else QDialog::mousePressEvent(e);
    }

private:
    Icon simge_;
    Answer kaçış_;
    std::optional<Answer> ilk_;
    // The captions point at the string literals in düğmeler, so they outlive the temporary vector.
    std::vector<std::pair<widgets::clsButton*, const char*>> düğmeler_;
};

}  // namespace

// Passing an empty function brings back the real dialogs.
void setMessageHook(MessageHook h) { hook() = std::move(h); }

QDialog* mesajKutusu(QWidget* parent, const QString& title, const QString& text, Buttons buttons, Icon icon) {
    return new MesajKutusu(parent, title, text, buttons, icon);
}

Answer mesaj(QWidget* parent, const QString& title, const QString& text, Buttons buttons, Icon icon) {
    // With a hook installed, no dialog is built; parent and icon are not passed to the hook.
    if (hook()) return hook()(Shown{title, text, buttons});
    // unique_ptr deletes the box when mesaj returns, even though it has a parent.
    std::unique_ptr<QDialog> kutu(mesajKutusu(parent, title, text, buttons, icon));
    const int sonuç = kutu->exec();
    // This turns exec()'s code back into an answer. Code 0 (closed some other way) or any unknown
    // code gives the Esc answer.
    for (Answer a : {Answer::Ok, Answer::Yes, Answer::No, Answer::Cancel})
        if (sonuç == sonuçKodu(a)) return a;
    return kaçışYanıtı(buttons);
}

void hata(QWidget* parent, const QString& text) {
    // Always a single Tamam button with the "!" mark.
    mesaj(parent, QStringLiteral("Hata"), text, Buttons::Ok, Icon::Critical);
}

}  // namespace velnora::ui
