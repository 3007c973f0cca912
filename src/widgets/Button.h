// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// clsButton: Velnora's owner-drawn button. Both faces (raised and pressed) are
// painted once, by InitButton, into off-screen pictures; pressing only swaps
// them. A rounded button also clips its own window to rounded corners.
//
//   auto* b = new velnora::widgets::clsButton(window);
//   b->setObjectName(QStringLiteral("mnuDosya"));      // the window names it
//   b->setGeometry(12, 6, 60, 22);
//   b->InitButton(QStringLiteral("Dosya"));            // standard style
//   QObject::connect(b, &clsButton::clicked, window, [=] { ... });
//
// Signals: pressed() on a left press (after the pressed face is shown),
// released() on the release that ends it (wherever the pointer is), clicked()
// on a release over the box. Moving off the box while held keeps the pressed
// face. setPressFace(false) leaves the raised face up while held (the caller
// may still call TriggerButton itself, e.g. a label that presses a button).
// The keyboard reaches it too: it is a Tab stop (a click does not take the
// focus, so pressing it with the mouse leaves the focus where it was), shows a
// dotted frame while focused, and Space, Return or Enter send pressed(),
// released() and clicked() just as a click does (click()).
//
// "clear" faces are drawn over a copy of what lies under the box (its
// ancestors' own painting), so run InitButton again whenever that background
// changes or the box moves to a new place. Most windows run the tables in
// ButtonTables.h instead of calling InitButton one by one.

#include <QPixmap>
#include <QRgb>
#include <QString>
#include <QWidget>

namespace velnora::widgets {

struct DüğmeBiçimi;

class clsButton : public QWidget {
    Q_OBJECT
public:
    explicit clsButton(QWidget* parent = nullptr);
    ~clsButton() override;

    // Builds both faces and shows the raised one. rounded: rounded corners and a
    // rounded window region; level scales the shading; edge is the bevel width
    // and radius the corner radius in pixels; clear draws over the background
    // under the box, otherwise over the box's own background colour. May be
    // called again at any time.
    void InitButton(const QString& caption, bool rounded = true, float level = 10.0f, int edge = 6,
                    int radius = 9, bool clear = true);
    void InitButton(const QString& caption, const DüğmeBiçimi& style);

    // Shows the pressed face until the left mouse button is released anywhere
    // (also when another widget holds the mouse), then the raised face again.
    // Returns at once; the swap back happens from the event loop.
    void TriggerButton();
    // A whole click from the keyboard: pressed(), released(), clicked().
    void click();
    bool isHeld() const { return held_; }
    // The caption of the last InitButton.
    const QString& caption() const { return caption_; }

    // The two faces (null before InitButton).
    const QPixmap& hdcUP() const { return up_; }
    const QPixmap& hdcDOWN() const { return down_; }
    // Fill a whole face with one colour.
    void ClsUP(QRgb colour);
    void ClsDOWN(QRgb colour);

    void setPressFace(bool on) { pressFace_ = on; }
    bool pressFace() const { return pressFace_; }

signals:
    void pressed();
    void released();
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void endHold();

    QPixmap up_;
    QPixmap down_;
    bool held_ = false;
    bool pressFace_ = true;
    QString caption_;
};

}  // namespace velnora::widgets
