// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame shared by the log-in window and the password window: a small
// borderless, topmost, draggable window drawn in the program's look (the
// current background picture and colours, widgets/Look.h), a user name box, a
// password box showing "*" (a subclass may add more, şifreKutusuEkle), and two
// owner-drawn buttons (lblGiriş, lblÇıkış). Enter in a box moves to the next
// one with its text selected; Enter in the last box and Esc anywhere are the
// subclass's.

#include "widgets/Button.h"

#include <QWidget>

#include <functional>
#include <vector>

class QLineEdit;

namespace velnora::cipher::ui {

// An owner-drawn button that calls tıklandı on a click; its faces follow the
// look when built (yüzleriKur) and dim while it is disabled.
class TıklanırDüğme : public velnora::widgets::clsButton {
public:
    TıklanırDüğme(const QString& ad, const QString& yazı, QWidget* üst);
    std::function<void()> tıklandı;
    void yüzleriKur();

protected:
    void changeEvent(QEvent* e) override;

private:
    QString yazı_;
};

class HesapPenceresi : public QWidget {
public:
    QLineEdit* txtKullanıcı = nullptr;
    QLineEdit* txtŞifre = nullptr;
    TıklanırDüğme* lblGiriş = nullptr;
    TıklanırDüğme* lblÇıkış = nullptr;

    void kutularıTemizle();
    // Shows the window in the current look with the opening effect (8 ms a
    // step, 20 steps), the name box focused.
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

    // Adds a password box with its caption before the box önüne (at the end
    // when none). Enter in a box moves on to the next shown box; in the last
    // one it is şifredeEnter.
    QLineEdit* şifreKutusuEkle(const QString& ad, const QString& başlık, QLineEdit* önüne = nullptr);
    // Places the shown boxes one under the other and the buttons under them;
    // call after showing or hiding a box.
    void yerleştir();

    virtual void şifredeEnter() = 0;
    virtual void escBasıldı() = 0;

    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void bakışıUygula();
    void enterBasıldı(QLineEdit* kutu);
    Yazılar yazılar_;
    struct Kutu {
        QLineEdit* kutu;
        QString başlık;
    };
    std::vector<Kutu> kutular_;   // top to bottom
};

}  // namespace velnora::cipher::ui
