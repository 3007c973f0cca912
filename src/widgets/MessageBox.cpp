#include "widgets/MessageBox.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace velnora::ui {

namespace {
MessageHook& hook() {
    static MessageHook h;
    return h;
}
}  // namespace

void setMessageHook(MessageHook h) { hook() = std::move(h); }

Answer mesaj(QWidget* parent, const QString& title, const QString& text, Buttons buttons, Icon icon) {
    if (hook()) return hook()(Shown{title, text, buttons});
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(text);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    switch (icon) {
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::None: break;
    }
    QMessageBox::StandardButtons sb;
    switch (buttons) {
    case Buttons::Ok: sb = QMessageBox::Ok; break;
    case Buttons::YesNo: sb = QMessageBox::Yes | QMessageBox::No; break;
    case Buttons::YesNoCancel: sb = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    case Buttons::OkCancel: sb = QMessageBox::Ok | QMessageBox::Cancel; break;
    }
    box.setStandardButtons(sb);
    if (auto* b = box.button(QMessageBox::Yes)) b->setText(QStringLiteral("Evet"));
    if (auto* b = box.button(QMessageBox::No)) b->setText(QStringLiteral("Hayır"));
    if (auto* b = box.button(QMessageBox::Cancel)) b->setText(QStringLiteral("İptal"));
    if (auto* b = box.button(QMessageBox::Ok)) b->setText(QStringLiteral("Tamam"));
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Ok: return Answer::Ok;
    default: return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }
}

void hata(QWidget* parent, const QString& text) {
    mesaj(parent, QStringLiteral("Hata"), text, Buttons::Ok, Icon::Critical);
}

}  // namespace velnora::ui
