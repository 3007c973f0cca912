// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears from the widget kit: the spoken name taken from
// a caption or a tool tip, the description only where the tool tip says more,
// and a name that follows the tool tip of Qt's own controls.
#include "widgets/Accessibility.h"
#include "widgets/Button.h"
#include "widgets/ClickLabel.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>

using namespace velnora::widgets;

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ErişilebilirlikKur(); }

    void nameAndDescription_data() {
        QTest::addColumn<QString>("yazı");
        QTest::addColumn<QString>("ipucu");
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("açıklama");
        QTest::newRow("caption with words") << "Kaydet" << "Şiiri kaydeder" << "Kaydet" << "Şiiri kaydeder";
        QTest::newRow("sign caption: the tool tip") << "-" << "Bir satır aşağı" << "Bir satır aşağı" << "";
        QTest::newRow("number caption: the tool tip") << "3" << "Sondan kaç harf" << "Sondan kaç harf" << "";
        QTest::newRow("leading sign dropped")
            << "+" << "+ Kutulara Yazılan Kelimeleri Ara" << "Kutulara Yazılan Kelimeleri Ara" << "";
        QTest::newRow("remark left to the description")
            << "0" << "1. kıtanın hece sayısı (0: serbest)" << "1. kıtanın hece sayısı"
            << "1. kıtanın hece sayısı (0: serbest)";
        QTest::newRow("one-word remark kept") << "" << "Yeni Şifre (yeniden)" << "Yeni Şifre (yeniden)" << "";
        QTest::newRow("rich tool tip read as text") << "^" << "<b>Bir satır yukarı</b>" << "Bir satır yukarı" << "";
        QTest::newRow("nothing at all: the caption") << "-" << "" << "-" << "";
    }
    void nameAndDescription() {
        QFETCH(QString, yazı);
        QFETCH(QString, ipucu);
        QFETCH(QString, ad);
        QFETCH(QString, açıklama);
        QWidget pencere;
        auto* düğme = new clsButton(&pencere);
        düğme->resize(40, 20);
        düğme->InitButton(yazı);
        düğme->setToolTip(ipucu);
        auto* etiket = new TıklananEtiket(yazı, &pencere);
        etiket->setToolTip(ipucu);
        etiket->tıklandı = [] {};
        for (QWidget* w : {static_cast<QWidget*>(düğme), static_cast<QWidget*>(etiket)}) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            QVERIFY(a);
            QCOMPARE(a->role(), QAccessible::Button);
            QCOMPARE(a->text(QAccessible::Name), ad);
            QCOMPARE(a->text(QAccessible::Description), açıklama);
        }
    }

    // A window's own name wins, and a cycling label adds its value.
    void explicitNameAndValue() {
        QWidget pencere;
        auto* etiket = new TıklananEtiket(QStringLiteral("2"), &pencere);
        etiket->setToolTip(QStringLiteral("Önceki dizelerden biriyle uyak oluştur"));
        etiket->setAccessibleName(QStringLiteral("Uyak"));
        etiket->değerSözü = [etiket] { return etiket->text() + QStringLiteral(". dize"); };
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(etiket);
        QCOMPARE(a->role(), QAccessible::StaticText);   // not pressable until it acts on a click
        QVERIFY(!a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        int basıldı = 0;
        etiket->tıklandı = [&basıldı] { ++basıldı; };
        QCOMPARE(a->role(), QAccessible::Button);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Uyak: 2. dize"));
        QCOMPARE(a->text(QAccessible::Value), QStringLiteral("2. dize"));
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(basıldı, 1);
        etiket->setEnabled(false);   // a disabled label is not pressed
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(basıldı, 1);
    }

    // The press of an owner-drawn button delivers what a click does, in order.
    void buttonPressIsAClick() {
        QWidget pencere;
        auto* düğme = new clsButton(&pencere);
        düğme->InitButton(QStringLiteral("Tamam"));
        QStringList sinyaller;
        connect(düğme, &clsButton::pressed, this, [&] { sinyaller << QStringLiteral("pressed"); });
        connect(düğme, &clsButton::released, this, [&] { sinyaller << QStringLiteral("released"); });
        connect(düğme, &clsButton::clicked, this, [&] { sinyaller << QStringLiteral("clicked"); });
        QAccessible::queryAccessibleInterface(düğme)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        QCOMPARE(sinyaller, (QStringList{"pressed", "released", "clicked"}));
    }

    // Qt's own controls take their name from the tool tip, and follow it;
    // a name set by the window stays.
    void standardControlFollowsItsToolTip() {
        QWidget pencere;
        auto* kutu = new QLineEdit(&pencere);
        kutu->setToolTip(QStringLiteral("Aranacak kelime"));
        auto* adlı = new QLineEdit(&pencere);
        adlı->setAccessibleName(QStringLiteral("Şiir"));
        adlı->setToolTip(QStringLiteral("Şiirin metni"));
        pencere.show();
        QCOMPARE(QAccessible::queryAccessibleInterface(kutu)->text(QAccessible::Name), QStringLiteral("Aranacak kelime"));
        kutu->setToolTip(QStringLiteral("Aranacak şair"));
        QCOMPARE(QAccessible::queryAccessibleInterface(kutu)->text(QAccessible::Name), QStringLiteral("Aranacak şair"));
        QCOMPARE(QAccessible::queryAccessibleInterface(adlı)->text(QAccessible::Name), QStringLiteral("Şiir"));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_widgets_accessibility.moc"
