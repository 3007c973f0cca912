// SPDX-License-Identifier: GPL-3.0-or-later
// The settings table applied to real controls: what is stored, what comes
// back, first-run defaults, the effect check, and values whose control is
// missing or that a control refuses.

#include "widgets/ProgramState.h"
#include "widgets/MainWindowBackground.h"
#include "common/TestHome.h"
#include "settings/SettingsStore.h"
#include "settings/ui/AppearanceWindow.h"
#include "settings/ui/WindowSettings.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>

#include <memory>

using velnora::settings::ui::frmAL;

using namespace velnora::settings;
using velnora::widgets::durum;

namespace {

template <class T>
T* ekle(QWidget* üst, const QString& ad) {
    auto* w = new T(üst);
    w->setObjectName(ad);
    return w;
}

// A stand-in for the main window with a part of its controls.
struct AnaPencere {
    // Must stay the first member: members are set up in declaration order, so the later ekle calls
    // need the window to exist already. Dropping this pointer deletes every control below.
    std::unique_ptr<QWidget> pencere = std::make_unique<QWidget>();
    QLineEdit* txtBölüm = ekle<QLineEdit>(pencere.get(), QStringLiteral("txtBölüm"));
    QLineEdit* txt_Ara = ekle<QLineEdit>(pencere.get(), QStringLiteral("txt_Ara"));
    QPlainTextEdit* txtŞiirRTF2 = ekle<QPlainTextEdit>(pencere.get(), QStringLiteral("txtŞiirRTF2"));
    QPlainTextEdit* txtŞiirRTF3 = ekle<QPlainTextEdit>(pencere.get(), QStringLiteral("txtŞiirRTF3"));
    QLabel* lblŞaAdı = ekle<QLabel>(pencere.get(), QStringLiteral("lblŞaAdı"));
    QLabel* TKayıt1 = ekle<QLabel>(pencere.get(), QStringLiteral("TKayıt1"));
    QLabel* TKayıt2 = ekle<QLabel>(pencere.get(), QStringLiteral("TKayıt2"));
    QLabel* lblSonuc = ekle<QLabel>(pencere.get(), QStringLiteral("lblSonuc"));
    QTreeWidget* ListView2 = ekle<QTreeWidget>(pencere.get(), QStringLiteral("ListView2"));
    // The menu's two actions begin with the texts that roundTrip later expects to change once the
    // actions are checked and the settings are read back.
    QMenu* menü = ekle<QMenu>(pencere.get(), QStringLiteral("mnuAna"));
    QAction* prOndetut = menü->addAction(QStringLiteral("Önde Tutma"));
    QAction* prToltip = menü->addAction(QStringLiteral("Yansıtma Yazılarını Gösterme"));
    // Filled in the constructor with the names chkAra(0) to chkAra(5). They are stored under the
    // keys ChkAra0 to ChkAra5.
    std::array<QCheckBox*, 6> chkAra{};

    AnaPencere() {
        pencere->setObjectName(QStringLiteral("frmŞiir"));
        prOndetut->setObjectName(QStringLiteral("prOndetut"));
        prToltip->setObjectName(QStringLiteral("prToltip"));
        // Without setCheckable, setChecked would have no effect and isChecked would always be
        // false.
        for (QAction* a : {prOndetut, prToltip}) a->setCheckable(true);
        for (int i = 0; i < 6; ++i) chkAra[i] = ekle<QCheckBox>(pencere.get(), QStringLiteral("chkAra(%1)").arg(i));
    }
};

// Reads one stored value from the group anahtar, turning the UTF-16 literal into the name.
QString oku(const QString& anahtar, const char16_t* ad) { return AyarOku(anahtar, QString::fromUtf16(ad)); }

}  // namespace

class TestWindowSettings : public QObject {
    Q_OBJECT
    velnora::test::TestHome home;

private slots:
    // Deletes every stored name in the four groups and resets the shared program state. It also
    // puts the appearance window back to the same baseline for each slot: effect 0, duration 6,
    // steps 20, both checkboxes on and no picture.
    void init() {
        AyarDeposu d;
        for (const QString& g : {kÜstAnahtar, kŞiirAnahtarı, kYazıAnahtarı, kYazYazAnahtarı})
            for (const QString& ad : d.adlar(g)) d.sil(g, ad);
        // Saves the deletions so the reads in each slot start from an empty store.
        d.kaydet();
        durum() = {};
        frmAL* al = frmAL::örnek();
        // "0" is outside the accepted range (see effectCheck), so a check run on it would fall
        // back to 1.
        al->txtEfekt->setText(QStringLiteral("0"));
        al->txtSüre->setText(QStringLiteral("6"));
        al->txtBasamak->setText(QStringLiteral("20"));
        al->Chk5->setChecked(true);
        al->Chk6->setChecked(true);
        al->frmFon->clear();
    }

    void roundTrip() {
        AnaPencere a;
        a.txtBölüm->setText(QStringLiteral("ŞiirinAdı"));
        a.txt_Ara->setText(QStringLiteral("gül, bülbül"));
        QPalette p = a.txtŞiirRTF2->palette();
        p.setColor(QPalette::Base, QColor(250, 240, 230));
        p.setColor(QPalette::Text, QColor(40, 30, 20));
        a.txtŞiirRTF2->setPalette(p);
        QFont f(QStringLiteral("DejaVu Serif"));
        f.setPointSizeF(9.75);
        f.setItalic(true);
        a.txtŞiirRTF2->setFont(f);
        a.chkAra[1]->setChecked(true);
        a.chkAra[3]->setChecked(true);
        a.prOndetut->setChecked(true);
        a.prToltip->setChecked(true);
        frmAL::örnek()->txtSüre->setText(QStringLiteral("9"));
        frmAL::örnek()->Chk6->setChecked(false);
        frmAL::örnek()->frmFon->setText(QStringLiteral("/fon/gece.jpg"));
        durum().EfektNo = 7;
        // Also writes the appearance window's values into the same store.
        QVERIFY(AnaAyarlarıYaz());

        // The stored forms.
        QCOMPARE(oku(kŞiirAnahtarı, u"txtBölüm.Text"), QStringLiteral("ŞiirinAdı"));
        // Colours are stored as a single decimal number, red + green × 256 + blue × 65536. Here
        // that is 250 + 61440 + 15073280 = 15134970.
        QCOMPARE(oku(kŞiirAnahtarı, u"txtŞiirRTF2.BackColor"), QString::number(250 + 240 * 256 + 230 * 65536));
        // Checkboxes are stored as "1" or "0", under names without the parentheses.
        QCOMPARE(oku(kŞiirAnahtarı, u"ChkAra3"), QStringLiteral("1"));
        QCOMPARE(oku(kŞiirAnahtarı, u"ChkAra0"), QStringLiteral("0"));
        // Action marks and font flags are stored as "True" or "False".
        QCOMPARE(oku(kŞiirAnahtarı, u"prOndetut.Checked"), QStringLiteral("True"));
        // The size is written with a decimal comma: 9.75 becomes "9,75".
        QCOMPARE(oku(kYazıAnahtarı, u"txtŞiirRTF2.Font.Size"), QStringLiteral("9,75"));
        QCOMPARE(oku(kYazıAnahtarı, u"txtŞiirRTF2.Font.Italic"), QStringLiteral("True"));
        // The stored effect is 7, taken from durum().EfektNo, even though txtEfekt still shows "0"
        // from init.
        QCOMPARE(oku(kYazıAnahtarı, u"txtEfekt.Text"), QStringLiteral("7"));
        QCOMPARE(oku(kYazıAnahtarı, u"Chk6.Value"), QStringLiteral("0"));

        // Everything comes back into a freshly made window.
        frmAL::örnek()->txtSüre->setText(QStringLiteral("6"));
        frmAL::örnek()->Chk6->setChecked(true);
        frmAL::örnek()->frmFon->clear();
        a = AnaPencere();
        AnaAyarlarıOku();
        QCOMPARE(a.txtBölüm->text(), QStringLiteral("ŞiirinAdı"));
        QCOMPARE(a.txt_Ara->text(), QStringLiteral("gül, bülbül"));
        QCOMPARE(a.txtŞiirRTF2->palette().color(QPalette::Base), QColor(250, 240, 230));
        QCOMPARE(a.txtŞiirRTF2->palette().color(QPalette::Text), QColor(40, 30, 20));
        QCOMPARE(a.txtŞiirRTF2->font().pointSizeF(), 9.75);
        QVERIFY(a.txtŞiirRTF2->font().italic());
        QCOMPARE(a.txtŞiirRTF2->font().family(), QStringLiteral("DejaVu Serif"));
        for (int i = 0; i < 6; ++i) QCOMPARE(a.chkAra[i]->isChecked(), i == 1 || i == 3);
        QVERIFY(a.prOndetut->isChecked());
        // Reading also sets each action's text from its mark: with both checked, the texts become
        // "Önde Tut" and "Yansıtma Yazılarını Göster".
        QCOMPARE(a.prOndetut->text(), QStringLiteral("Önde Tut"));
        QCOMPARE(a.prToltip->text(), QStringLiteral("Yansıtma Yazılarını Göster"));
        QCOMPARE(frmAL::örnek()->txtSüre->text(), QStringLiteral("9"));
        QVERIFY(!frmAL::örnek()->Chk6->isChecked());
        QCOMPARE(frmAL::örnek()->frmFon->text(), QStringLiteral("/fon/gece.jpg"));
        // The poem box's font reaches its pages.
        QCOMPARE(a.txtŞiirRTF3->font().pointSizeF(), 9.75);
        QVERIFY(a.txtŞiirRTF3->font().italic());
    }

    // No settings at all: the log-in check writes the first-run values, and
    // every other value is applied as empty.
    void firstRun() {
        AnaPencere a;
        // The label is given normal weight, so the stored "False" for FontBold is taken from the
        // label itself.
        a.lblŞaAdı->setFont(QFont(QStringLiteral("DejaVu Sans"), 10, QFont::Normal));
        // Non-empty values set beforehand let the read that follows show that missing settings
        // clear them.
        a.chkAra[0]->setChecked(true);
        a.txt_Ara->setText(QStringLiteral("eski"));
        a.prOndetut->setChecked(true);
        // Unchecked here, yet the first-run value stored for Chk5 is "1".
        frmAL::örnek()->Chk5->setChecked(false);

        // With an empty store the check falls back to effect 1 and writes the first-run values for
        // duration, steps, Chk5 and both poem box colours.
        EfektAyarınıDenetle();
        QCOMPARE(durum().EfektNo, 1);
        QCOMPARE(frmAL::örnek()->txtEfekt->text(), QStringLiteral("1"));
        QCOMPARE(oku(kYazıAnahtarı, u"txtSüre.Text"), QStringLiteral("6"));
        QCOMPARE(oku(kYazıAnahtarı, u"txtBasamak.Text"), QStringLiteral("20"));
        QCOMPARE(oku(kYazıAnahtarı, u"Chk5.Value"), QStringLiteral("1"));
        // renkYazısı gives the stored text of a colour, so this compares against the program's
        // default colours in their stored form.
        QCOMPARE(oku(kŞiirAnahtarı, u"txtŞiirRTF2.BackColor"), renkYazısı(velnora::widgets::varsayılanFonRengi().rgb()));
        QCOMPARE(oku(kŞiirAnahtarı, u"txtŞiirRTF2.ForeColor"), renkYazısı(velnora::widgets::varsayılanYazıRengi().rgb()));
        QCOMPARE(oku(kYazıAnahtarı, u"lblŞaAdı.FontBold"), QStringLiteral("False"));   // the label's own state
        QCOMPARE(oku(kYazıAnahtarı, u"lblŞiAdı.FontBold"), QStringLiteral("True"));    // no such label yet

        AnaAyarlarıOku();
        // Settings that are absent are applied as empty: every checkbox is cleared, the search
        // text is emptied and the action goes back to its unchecked text.
        for (QCheckBox* c : a.chkAra) QVERIFY(!c->isChecked());
        QCOMPARE(a.txt_Ara->text(), QString());
        QVERIFY(!a.prOndetut->isChecked());
        QCOMPARE(a.prOndetut->text(), QStringLiteral("Önde Tutma"));
        // Chk5 comes back checked from the "1" that the first-run write stored.
        QVERIFY(frmAL::örnek()->Chk5->isChecked());
        QCOMPARE(a.txtŞiirRTF2->palette().color(QPalette::Base), velnora::widgets::varsayılanFonRengi());
    }

    void effectCheck_data() {
        QTest::addColumn<QString>("efekt");
        QTest::addColumn<int>("efektNo");
        QTest::addColumn<bool>("yeniden");
        // Only 1 to 14 is kept. Zero, 15, empty, negative and non-numeric texts all fall back to 1
        // and cause a rewrite.
        QTest::newRow("zero") << "0" << 1 << true;
        QTest::newRow("fifteen") << "15" << 1 << true;
        QTest::newRow("empty") << "" << 1 << true;
        QTest::newRow("minus one") << "-1" << 1 << true;
        QTest::newRow("not a number") << "yedi" << 1 << true;
        QTest::newRow("one") << "1" << 1 << false;
        QTest::newRow("seven") << "7" << 7 << false;
        QTest::newRow("fourteen") << "14" << 14 << false;
    }
    void effectCheck() {
        QFETCH(QString, efekt);
        QFETCH(int, efektNo);
        QFETCH(bool, yeniden);
        // Duration "3" stays only when the effect is accepted. A rejected effect such as "15"
        // gives EfektNo 1, txtEfekt "1" and duration "6".
        AyarYaz(kYazıAnahtarı, QStringLiteral("txtEfekt.Text"), efekt);
        AyarYaz(kYazıAnahtarı, QStringLiteral("txtSüre.Text"), QStringLiteral("3"));
        EfektAyarınıDenetle();
        QCOMPARE(durum().EfektNo, efektNo);
        QCOMPARE(frmAL::örnek()->txtEfekt->text(), yeniden ? QStringLiteral("1") : efekt);
        QCOMPARE(oku(kYazıAnahtarı, u"txtSüre.Text"), yeniden ? QStringLiteral("6") : QStringLiteral("3"));
    }

    // A control that does not exist (yet) neither loses its stored value nor
    // gets one; a stored text a control cannot take leaves it as it was.
    void missingAndRefusedValues() {
        AyarYaz(kYazıAnahtarı, QStringLiteral("ListView1.Font.Name"), QStringLiteral("Gentium"));
        // "büyük" is not a number, so ListView2 keeps the 11 pt set below.
        AyarYaz(kYazıAnahtarı, QStringLiteral("ListView2.Font.Size"), QStringLiteral("büyük"));
        // "evet" is neither "1" nor "0", and chkAra(2) stays checked.
        AyarYaz(kŞiirAnahtarı, QStringLiteral("ChkAra2"), QStringLiteral("evet"));
        // Stored under the poem group yet applied to the appearance window's picture field.
        AyarYaz(kŞiirAnahtarı, QStringLiteral("frmFon.Text"), QStringLiteral("/fon/sabah.jpg"));
        // Stored under the writing-window group, which is used below to show that
        // YazYazAyarlarıYaz keeps it.
        AyarYaz(kYazYazAnahtarı, QStringLiteral("txtHarfAra1.Text"), QStringLiteral("a e"));

        AnaPencere a;
        a.ListView2->setFont(QFont(QStringLiteral("DejaVu Sans"), 11));
        a.chkAra[2]->setChecked(true);
        AnaAyarlarıOku();
        QCOMPARE(a.ListView2->font().pointSizeF(), 11.0);
        QVERIFY(a.chkAra[2]->isChecked());
        QCOMPARE(frmAL::örnek()->frmFon->text(), QStringLiteral("/fon/sabah.jpg"));

        frmAL::örnek()->frmFon->clear();   // an empty picture name is not written
        QVERIFY(AnaAyarlarıYaz());
        QVERIFY(YazYazAyarlarıYaz());      // the writing window is not loaded
        // The control is missing, so the earlier value survives the write.
        QCOMPARE(oku(kYazıAnahtarı, u"ListView1.Font.Name"), QStringLiteral("Gentium"));
        // The earlier picture name survives because the cleared field writes nothing.
        QCOMPARE(oku(kŞiirAnahtarı, u"frmFon.Text"), QStringLiteral("/fon/sabah.jpg"));
        QCOMPARE(oku(kYazYazAnahtarı, u"txtHarfAra1.Text"), QStringLiteral("a e"));
        // By contrast, EfektAyarınıDenetle stores lblŞiAdı.FontBold without the label (see
        // firstRun). The full write stores nothing for it.
        QVERIFY(!AyarDeposu().var(kYazıAnahtarı, QStringLiteral("lblŞiAdı.FontName")));
    }

    // The writing window keeps its design values until it has stored its own.
    void writingWindowReadsOnlyStoredValues() {
        // A bare widget named "frmYaz" with controls under the names the writing settings use.
        QWidget yaz;
        yaz.setObjectName(QStringLiteral("frmYaz"));
        auto* bölüm = ekle<QLineEdit>(&yaz, QStringLiteral("cmbBölüm(0)"));
        auto* harf = ekle<QLineEdit>(&yaz, QStringLiteral("txtHarfAra1"));
        auto* uyak = ekle<QLabel>(&yaz, QStringLiteral("lblUyak(2)"));
        auto* seçenek = ekle<QCheckBox>(&yaz, QStringLiteral("ChkYAZAra(3)"));
        auto tasarım = [&] {
            bölüm->setText(QStringLiteral("4"));
            harf->setText(QStringLiteral("a e u ü o ö ı i"));
            uyak->setText(QStringLiteral("0"));
            seçenek->setChecked(true);
        };
        tasarım();
        // A single key stored through AyarYaz, without a write by YazYazAyarlarıYaz, is not
        // enough: the read below leaves the design text in place.
        AyarYaz(kYazYazAnahtarı, QStringLiteral("txtHarfAra1.Text"), QStringLiteral("başka"));
        YazYazAyarlarıOku();
        QCOMPARE(harf->text(), QStringLiteral("a e u ü o ö ı i"));

        bölüm->setText(QStringLiteral("2"));
        harf->setText(QStringLiteral("ş ç"));
        uyak->setText(QStringLiteral("1"));
        seçenek->setChecked(false);
        // This write stores all four controls, and after it the read applies stored values.
        QVERIFY(YazYazAyarlarıYaz());
        // The design values are put back so the read has to overwrite each of them.
        tasarım();
        YazYazAyarlarıOku();
        QCOMPARE(bölüm->text(), QStringLiteral("2"));
        QCOMPARE(harf->text(), QStringLiteral("ş ç"));
        QCOMPARE(uyak->text(), QStringLiteral("1"));
        QVERIFY(!seçenek->isChecked());
    }

    void generalFontSpreads() {
        AnaPencere a;
        auto* ad = ekle<QLineEdit>(a.pencere.get(), QStringLiteral("txtŞaAdı"));
        // TKayıt1's font is the source that GenelYazıTipiUygula copies to the other controls.
        a.TKayıt1->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 11));
        GenelYazıTipiUygula();
        for (QWidget* w : {static_cast<QWidget*>(ad), static_cast<QWidget*>(a.TKayıt2)}) {
            QCOMPARE(w->font().family(), QStringLiteral("DejaVu Sans Mono"));
            QCOMPARE(w->font().pointSizeF(), 11.0);
        }
        // lblSonuc stays at 9 pt rather than taking the 11 pt of the source, so it is outside the
        // spread.
        QCOMPARE(a.lblSonuc->font().pointSizeF(), 9.0);
        // The pad keeps its own font family.
        QVERIFY(a.txtŞiirRTF3->font().family() != QStringLiteral("DejaVu Sans Mono"));
    }
};

QTEST_MAIN(TestWindowSettings)
#include "tst_windowsettings.moc"
