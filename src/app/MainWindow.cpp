#include "app/MainWindow.h"

#include "app/AppState.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>

namespace {
frmŞiir*& tekPencere() {
    static frmŞiir* w = nullptr;
    return w;
}
}  // namespace

frmŞiir* frmŞiir::örnek() {
    if (!tekPencere()) {
        tekPencere() = new frmŞiir();
        tekPencere()->Form_Load();
    }
    return tekPencere();
}

bool frmŞiir::yüklendi() { return tekPencere() != nullptr; }

void frmŞiir::kaldır() {
    if (frmŞiir* w = tekPencere()) {
        w->Form_Unload();
        tekPencere() = nullptr;
        delete w;
    }
}

frmŞiir::frmŞiir() : QWidget(nullptr, Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmŞiir"));
    setFixedSize(800, 571);   // 12000 × 8570 twips at 15 twips a pixel
    TKayıt2 = new QLabel(this);
    TKayıt2->setObjectName(QStringLiteral("TKayıt2"));
    TKayıt2->setText(QStringLiteral("0"));
}

void frmŞiir::Form_Load() {
    velnora::app::durum().AktifPencereAdı = QStringLiteral("frmŞiir");
}

void frmŞiir::Form_Unload() {
    if (kapandı_) return;
    kapandı_ = true;
    velnora::app::durum().ŞiirŞifreli = QStringLiteral("False");
}

void frmŞiir::çıkışYap() {
    hide();
    if (çıkışYapıldığında) çıkışYapıldığında();
}

void frmŞiir::closeEvent(QCloseEvent* e) {
    Form_Unload();
    e->accept();
}

void frmŞiir::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        çıkışYap();
        return;
    }
    QWidget::keyPressEvent(e);
}
