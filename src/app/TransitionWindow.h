// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// frmAç: the small window shown while the writing window (frmYaz) or the
// biography window (frmHay) is being prepared. A bar (pic2 over pic1) grows
// on every tick of Timer1 while TimerYaz or TimerHay does the loading in a
// single tick; the window hands over only when the bar is full and the
// loading timer has switched itself off, then unloads itself.

#include <QWidget>

#include <functional>

class QTimer;

namespace velnora::app {

class frmAç : public QWidget {
public:
    struct Adımlar {
        std::function<void()> hazırla;   // the loading (TimerYaz / TimerHay)
        std::function<void()> göster;    // colour, settings, captions, effect, show
        // Closed by the window system before the hand-over: back to the
        // window that opened this one.
        std::function<void()> vazgeç;
    };

    // hedef is AktifPencereAdı: "frmYaz" or "frmHay".
    frmAç(const QString& hedef, Adımlar adımlar);

    // How far the bar grows per tick of Timer1, in twips (the pace is ours).
    static inline int twipsAdımı = 12;

    QWidget* pic1;
    QWidget* pic2;
    QTimer* Timer1;
    QTimer* TimerYaz;
    QTimer* TimerHay;

protected:
    void paintEvent(QPaintEvent*) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void yükleniyor(QTimer* zamanlayıcı);
    void Timer1_Timer();

    QString hedef_;
    Adımlar adımlar_;
    int genişlikTwips_;
    bool yüklendi_ = false;
    bool yükleniyor_ = false;
    bool teslimEdildi_ = false;
};

}  // namespace velnora::app
