#include "library/ui/EffectSettings.h"

#include "app/AppState.h"
#include "widgets/Effects.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>

namespace velnora::library::ui {
namespace {

QWidget* görünümPenceresi() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmAL")) return w;
    return nullptr;
}

int sayı(QWidget* frmAL, const char* ad, int varsayılan) {
    QObject* o = frmAL ? frmAL->findChild<QObject*>(QString::fromUtf8(ad)) : nullptr;
    bool tamam = false;
    const int n = o ? o->property("text").toString().trimmed().toInt(&tamam) : 0;
    return tamam ? n : varsayılan;
}

bool işaretli(QWidget* frmAL, const char* ad, bool varsayılan) {
    QObject* o = frmAL ? frmAL->findChild<QObject*>(QString::fromUtf8(ad)) : nullptr;
    return o ? o->property("checked").toBool() : varsayılan;
}

}  // namespace

EfektAyarları efektAyarları() {
    QWidget* frmAL = görünümPenceresi();
    EfektAyarları a;
    a.efekt = app::durum().EfektNo;
    a.süre = sayı(frmAL, "txtSüre", a.süre);
    a.basamak = sayı(frmAL, "txtBasamak", a.basamak);
    a.formlar = işaretli(frmAL, "Chk5", a.formlar);
    a.şiirPencereleri = işaretli(frmAL, "Chk6", a.şiirPencereleri);
    return a;
}

void şiirPenceresiEfekti(QWidget* hedef, int ek) {
    const EfektAyarları a = efektAyarları();
    if (a.şiirPencereleri && !widgets::effectRunning())
        widgets::PencereEfekti(hedef, 1, a.efekt, a.süre + ek, 2, a.basamak + ek);
    else
        hedef->show();
}

}  // namespace velnora::library::ui
