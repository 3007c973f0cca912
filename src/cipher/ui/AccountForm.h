#pragma once
// The frame shared by the log-in window and the password window: a small
// borderless, topmost, draggable window with its own painted picture, a user
// name box, a password box showing "*", and two picture labels (lblGiriş,
// lblÇıkış) that act as buttons. Enter in the name box moves to the password
// box with its text selected; Enter in the password box and Esc anywhere are
// the subclass's.

#include "widgets/ClickLabel.h"

#include <QWidget>

class QLineEdit;

namespace velnora::cipher::ui {

class HesapPenceresi : public QWidget {
public:
    QLineEdit* txtKullanıcı = nullptr;
    QLineEdit* txtŞifre = nullptr;
    widgets::TıklananEtiket* lblGiriş = nullptr;   // label buttons: a left click calls tıklandı
    widgets::TıklananEtiket* lblÇıkış = nullptr;

    void kutularıTemizle();
    // Shows the window with the opening effect (8 ms a step, 20 steps), the
    // name box focused.
    void efektleGöster();
    // Hides it with the closing effect.
    void efektleGizle();

protected:
    struct Yazılar {
        QString altBaşlık;   // under the program's name
        QString ad;          // caption of the name box
        QString şifre;       // caption of the password box
        QString giriş;       // lblGiriş
        QString çıkış;       // lblÇıkış
    };
    HesapPenceresi(const QString& nesneAdı, const Yazılar& yazılar);

    virtual void şifredeEnter() = 0;
    virtual void escBasıldı() = 0;

    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    Yazılar yazılar_;
};

}  // namespace velnora::cipher::ui
