// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Accessibility.h"

#include "widgets/Button.h"
#include "widgets/ClickLabel.h"
#include "widgets/PressArea.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QScrollBar>
#include <QTextDocumentFragment>

#include <functional>

namespace velnora::widgets {

namespace {

// The name the event filter gave a control, kept to tell it from one a window set.
const char* const kTüretilenAd = "velnora_türetilenAd";

QString düzYazı(const QString& s) {
    const QString düz = Qt::mightBeRichText(s) ? QTextDocumentFragment::fromHtml(s).toPlainText() : s;
    return düz.simplified();
}

QString yazısı(const QWidget* w) {
    if (auto* b = qobject_cast<const clsButton*>(w)) return b->caption();
    if (auto* l = qobject_cast<const QLabel*>(w)) return düzYazı(l->text());
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return QString(b->text()).remove(QLatin1Char('&'));
    return {};
}

// The tool tip's words: signs before the first letter go ("+ Kutulara …"), and
// a closing remark in parentheses is left to the description unless it is a
// single word that tells two boxes apart ("Yeni Şifre (yeniden)").
QString ipucuSözü(const QWidget* w) {
    QString s = düzYazı(w->toolTip());
    qsizetype i = 0;
    while (i < s.size() && !s.at(i).isLetterOrNumber()) ++i;
    s = s.mid(i);
    const qsizetype ayraç = s.indexOf(QStringLiteral(" ("));
    if (ayraç > 0 && SözVar(s.left(ayraç)) && s.indexOf(QLatin1Char(' '), ayraç + 2) >= 0) s = s.left(ayraç);
    return s;
}

QString türet(const QWidget* w) {
    const QString yazı = yazısı(w);
    if (SözVar(yazı)) return yazı;
    const QString ipucu = ipucuSözü(w);
    return SözVar(ipucu) ? ipucu : yazı;
}

// Names and descriptions from SöylenenAd/SöylenenAçıklama, for Velnora's own controls.
template <class Taban>
class Adlı : public Taban {
public:
    using Taban::Taban;
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return SöylenenAd(this->widget());
        if (t == QAccessible::Description) return SöylenenAçıklama(this->widget());
        return Taban::text(t);
    }
};

// A push button whose press action runs `bas`, as a click would.
class Basılan : public Adlı<QAccessibleWidget> {
public:
    Basılan(QWidget* w, std::function<void()> bas) : Adlı(w, QAccessible::Button), bas_(std::move(bas)) {}

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& ad) override {
        if (ad != pressAction()) return QAccessibleWidget::doAction(ad);
        if (widget()->isEnabled()) bas_();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    std::function<void()> bas_;
};

// A clickable label is a push button while it acts on a click; one that cycles
// through values speaks the current one after its name.
class EtiketArayüzü : public Adlı<QAccessibleWidget> {
public:
    explicit EtiketArayüzü(TıklananEtiket* e) : Adlı(e, QAccessible::StaticText), etiket_(e) {}

    QAccessible::Role role() const override {
        return etiket_->tıklandı ? QAccessible::Button : QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return etiket_->değerSözü ? etiket_->değerSözü() : QString();
        if (t == QAccessible::Name && etiket_->değerSözü)
            return SöylenenAd(etiket_) + QStringLiteral(": ") + etiket_->değerSözü();
        return Adlı::text(t);
    }
    QStringList actionNames() const override {
        return etiket_->tıklandı ? QStringList{pressAction()} : QAccessibleWidget::actionNames();
    }
    void doAction(const QString& ad) override {
        if (ad != pressAction()) return QAccessibleWidget::doAction(ad);
        if (etiket_->tıklandı && etiket_->isEnabled()) etiket_->tıklandı();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    TıklananEtiket* etiket_;
};

// A scroll track: a scroll bar whose value is the served box's own.
class İzArayüzü : public Adlı<QAccessibleWidget>, public QAccessibleValueInterface {
public:
    explicit İzArayüzü(PressArea* iz)
        : Adlı(iz, QAccessible::ScrollBar), iz_(iz) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return QString::number(currentValue().toInt());
        return Adlı::text(t);
    }
    QVariant currentValue() const override { return çubuk() ? çubuk()->value() : 0; }
    void setCurrentValue(const QVariant& v) override {
        if (QScrollBar* b = çubuk()) b->setValue(v.toInt());
    }
    QVariant maximumValue() const override { return çubuk() ? çubuk()->maximum() : 0; }
    QVariant minimumValue() const override { return çubuk() ? çubuk()->minimum() : 0; }
    QVariant minimumStepSize() const override { return çubuk() ? çubuk()->singleStep() : 1; }

private:
    QScrollBar* çubuk() const { return iz_->scrollsWith ? iz_->scrollsWith() : nullptr; }
    PressArea* iz_;
};

// Velnora's windows are plain widgets, which Qt reports as a bare client
// area: a screen reader then announces no window at all.
bool düzPencere(const QWidget* w) {
    if (!w->isWindow() || qobject_cast<const QDialog*>(w) || qobject_cast<const QMainWindow*>(w)) return false;
    if (w->windowType() != Qt::Window && w->windowType() != Qt::Dialog && w->windowType() != Qt::Tool) return false;
    const QMetaObject* m = w->metaObject();
    while (m && m->className()[0] != 'Q') m = m->superClass();   // the first of Qt's classes under Velnora's
    return m == &QWidget::staticMetaObject;
}

QAccessibleInterface* arayüz(const QString&, QObject* o) {
    if (!o || !o->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(o);
    if (auto* b = qobject_cast<clsButton*>(w)) {
        return new Basılan(b, [b] { b->click(); });
    }
    if (auto* e = dynamic_cast<TıklananEtiket*>(w)) return new EtiketArayüzü(e);
    if (auto* iz = dynamic_cast<PressArea*>(w)) return new İzArayüzü(iz);
    if (düzPencere(w))
        return new Adlı<QAccessibleWidget>(w, w->windowType() == Qt::Dialog || w->isModal() ? QAccessible::Dialog
                                                                                            : QAccessible::Window);
    return nullptr;
}

bool kendiArayüzüVar(const QWidget* w) {
    return qobject_cast<const clsButton*>(w) || dynamic_cast<const TıklananEtiket*>(w) ||
           dynamic_cast<const PressArea*>(w);
}

// Qt's own controls speak their caption or the text of a buddy label; the
// others (text boxes, lists, picture labels) are given their derived name when
// they are first shown and again when their tool tip changes. A name a window
// set stays.
class AdVerici : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if ((e->type() == QEvent::Polish || e->type() == QEvent::ToolTipChange) && o->isWidgetType())
            adVer(static_cast<QWidget*>(o));
        return false;
    }

private:
    static void adVer(QWidget* w) {
        if (w->isWindow() || kendiArayüzüVar(w) || SözVar(yazısı(w))) return;
        const QString şimdiki = w->accessibleName();
        if (!şimdiki.isEmpty() && şimdiki != w->property(kTüretilenAd).toString()) return;
        const QString ad = ipucuSözü(w);
        if (!SözVar(ad) || ad == şimdiki) return;
        w->setProperty(kTüretilenAd, ad);
        w->setAccessibleName(ad);
    }
};

}  // namespace

bool SözVar(const QString& s) {
    int harf = 0;
    for (QChar c : s)
        if (c.isLetter() && ++harf >= 2) return true;
    return false;
}

QString SöylenenAd(const QWidget* w) {
    if (!w->accessibleName().isEmpty()) return w->accessibleName();
    if (w->isWindow() && !w->windowTitle().isEmpty()) return w->windowTitle();
    return türet(w);
}

QString SöylenenAçıklama(const QWidget* w) {
    if (!w->accessibleDescription().isEmpty()) return w->accessibleDescription();
    const QString ipucu = düzYazı(w->toolTip());
    // Only where it says more than the name ("Alınan Şair Sayısı :" beside
    // "Alınan Şair Sayısı: 3" says nothing new).
    const auto harfleri = [](const QString& s) {
        QString h;
        for (QChar c : s)
            if (c.isLetterOrNumber()) h += c.toLower();
        return h;
    };
    return SözVar(ipucu) && !harfleri(SöylenenAd(w)).contains(harfleri(ipucu)) ? ipucu : QString();
}

void ErişilebilirlikKur() {
    static bool kuruldu = false;
    if (kuruldu || !qApp) return;
    kuruldu = true;
    QAccessible::installFactory(arayüz);
    qApp->installEventFilter(new AdVerici(qApp));
}

}  // namespace velnora::widgets
