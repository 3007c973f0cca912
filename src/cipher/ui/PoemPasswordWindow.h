// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// frmBŞifre: asks for the password that locks or opens a poem, or locks all
// of a poet's poems. A password that locks is typed twice, so that a typo
// cannot lock anything under an unknown word. It knows nothing of its caller: the typed password (or
// the cancel) goes back through the instance's own callbacks.
//
//   frmBŞifre w;
//   w.bağlantı.girildi = [&](const QString& parola) { ... lock or open ... };
//   w.bağlantı.vazgeçildi = [&] { ... show the placeholders again ... };
//   w.aç(frmBŞifre::Görünüm::Çöz, ekran->availableGeometry(), ekran->logicalDotsPerInchY());
//
// Enter (in a box or on the window) carries out, Esc cancels; the pointer
// over the window puts the focus into the password box, and a box that gets
// the focus has its whole text selected. The window is modal and on top.

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;

namespace velnora::widgets {
class clsButton;
}

class frmBŞifre : public QWidget {
public:
    enum class Görünüm {
        Şifrele,       // pic1 and a second box: lock one poem
        Çöz,           // pic2: open one poem
        ŞairiŞifrele,  // pic1 and a second box: lock every poem of a poet
    };

    struct Bağlantı {
        std::function<void(const QString& parola)> girildi;   // carried out with a password
        std::function<void()> vazgeçildi;                     // cancelled
    };
    Bağlantı bağlantı;

    QLineEdit* txtŞifre = nullptr;
    QLineEdit* txtŞifreTekrar = nullptr;   // the second box (locking only)
    QLabel* pic1 = nullptr;                // the locking look (hidden; the window paints it)
    QLabel* pic2 = nullptr;                // the opening look
    velnora::widgets::clsButton* lblGiriş = nullptr;
    velnora::widgets::clsButton* lblÇıkış = nullptr;

    explicit frmBŞifre(QWidget* üst = nullptr);

    // Shows the window in the given look, centred across the screen area and
    // (area height − window height) / 2 − 230 twips from its top.
    void aç(Görünüm görünüm, const QRect& ekran, double dpiY = 96.0);
    Görünüm görünüm() const { return görünüm_; }
    static QPoint konum(const QRect& ekran, const QSize& pencere, double dpiY);

    // The carry-out button: nothing while the password box is empty; a
    // second password that differs is refused with a message.
    void lblGirişClick();
    // The cancel button.
    void lblÇıkışClick();

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void kutularıTemizle();
    Görünüm görünüm_ = Görünüm::Şifrele;
};
