#include "settings/ui/AppearanceWindow.h"

#include "widgets/ProgramState.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QVBoxLayout>

using velnora::settings::ui::frmAL;

using namespace velnora;

namespace {

int sayıVeya(const QLineEdit* kutu, int yoksa) {
    bool ok = false;
    const int n = kutu->text().trimmed().toInt(&ok);
    return ok ? n : yoksa;
}

}  // namespace

frmAL::frmAL() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmAL"));
    auto kutu = [this](const char16_t* ad, const QString& metin, const QString& ipucu) {
        auto* e = new QLineEdit(metin, this);
        e->setObjectName(QString::fromUtf16(ad));
        e->setToolTip(ipucu);
        return e;
    };
    auto seçim = [this](const char16_t* ad, const QString& ipucu) {
        auto* c = new QCheckBox(QStringLiteral("Efek Seç"), this);
        c->setObjectName(QString::fromUtf16(ad));
        c->setToolTip(ipucu);
        c->setChecked(true);
        return c;
    };
    txtEfekt = kutu(u"txtEfekt", QStringLiteral("0"), {});
    txtEfekt->hide();
    txtSüre = kutu(u"txtSüre", QStringLiteral("6"), QStringLiteral("Efekt Süre"));
    txtSüre->setMaxLength(2);
    txtBasamak = kutu(u"txtBasamak", QStringLiteral("20"), QStringLiteral("Efekt Aralık"));
    txtBasamak->setMaxLength(2);
    Chk5 = seçim(u"Chk5", QStringLiteral("Formlara Efekt Uygula"));
    Chk6 = seçim(u"Chk6", QStringLiteral("Şiir Pencerelerine Efekt Uygula"));
    frmFon = kutu(u"frmFon", {}, {});
    frmFon->hide();

    auto* düzen = new QVBoxLayout(this);
    for (QWidget* w : {static_cast<QWidget*>(txtSüre), static_cast<QWidget*>(txtBasamak),
                       static_cast<QWidget*>(Chk5), static_cast<QWidget*>(Chk6)})
        düzen->addWidget(w);

    // The effect values the other windows read follow the controls.
    efektDeğerleriniYaz();
    for (QLineEdit* e : {txtSüre, txtBasamak})
        connect(e, &QLineEdit::textChanged, this, [this] { efektDeğerleriniYaz(); });
    for (QCheckBox* c : {Chk5, Chk6})
        connect(c, &QCheckBox::toggled, this, [this] { efektDeğerleriniYaz(); });
}

void frmAL::efektDeğerleriniYaz() {
    widgets::durum().efekt = {süre(), basamak(), formEfekti(), Chk6->isChecked()};
}

int frmAL::süre() const { return sayıVeya(txtSüre, 6); }
int frmAL::basamak() const { return sayıVeya(txtBasamak, 20); }
bool frmAL::formEfekti() const { return Chk5->isChecked(); }
