#pragma once
// The main window frmŞiir: the poem library. Borderless, fixed size
// (12000 × 8570 twips), loaded the first time it is referred to and kept
// until the program ends; logging out only hides it.

#include <QWidget>

#include <functional>

class QLabel;

class frmŞiir : public QWidget {
public:
    // The one main window; created and loaded on first use.
    static frmŞiir* örnek();
    // True once the window has been created.
    static bool yüklendi();
    // Unloads the window (runs its shutdown handling) if it was ever loaded.
    static void kaldır();

    // Called after the user logs out ("Kapat" / Esc): the log-in window
    // shows itself again. Set by the application shell.
    static inline std::function<void()> çıkışYapıldığında;

    // Logging out: closing effect, hide, back to the log-in window.
    void çıkışYap();

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    frmŞiir();
    void Form_Load();       // the loading steps
    void Form_Unload();     // the shutdown handling

    QLabel* TKayıt2 = nullptr;
    bool kapandı_ = false;
};
