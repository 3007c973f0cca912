// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TestHome.h"
#include "settings/SettingsStore.h"
#include "settings/SettingsTable.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

using namespace velnora::settings;

// Every slot talks to the store only through the free functions AyarYaz, AyarOku, AyarSil,
// AyarDeposu and ayarDosyasıSorunu; `home` is the one member, and unsafeSettingsFileIsLeftUnread
// uses its filePath to find the settings files on disk.
class TestSettingsStore : public QObject {
    Q_OBJECT
    velnora::test::TestHome home;

private slots:
    // Names and texts come back exactly, whatever characters they hold.
    void roundTrip_data() {
        // Each row gives the group key passed first, the value name, and the text stored under
        // that name.
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("metin");
        QTest::newRow("turkish") << kŞiirAnahtarı << "txtŞiirRTF2.Font.Name" << "Çığ Öğün İşlik";
        // Text holding a comma must come back as one string and not be split into a list.
        QTest::newRow("comma is not a list") << kŞiirAnahtarı << "txt_Ara.Text" << "gül, bülbül";
        QTest::newRow("blanks kept") << kYazıAnahtarı << "txtSüre.Text" << "  6 ";
        QTest::newRow("at sign") << kYazYazAnahtarı << "txtHarfAra1.Text" << "@Variant(x)";
        // The line break inside the text must survive the write and the read.
        QTest::newRow("line break") << kYazYazAnahtarı << "txt_Yaz_1.Text" << "bir\nıki";
        QTest::newRow("empty text") << kŞiirAnahtarı << "txtTablo.Text" << "";
        // Slashes, a backslash and a percent sequence in a name must stay one name; adlar on the
        // next steps must list it as written, not as subgroups.
        QTest::newRow("user name with slashes") << kÜstAnahtar << "ali/veli\\%2F" << "özet";
    }
    void roundTrip() {
        QFETCH(QString, anahtar);
        QFETCH(QString, ad);
        QFETCH(QString, metin);
        // AyarYaz reports success as a bool; every row must store.
        QVERIFY(AyarYaz(anahtar, ad, metin));
        QCOMPARE(AyarOku(anahtar, ad), metin);
        QVERIFY(AyarDeposu().adlar(anahtar).contains(ad));
        QVERIFY(AyarSil(anahtar, ad));
        // var tells a stored empty text from an absent one, which AyarOku alone cannot do for the
        // "empty text" row.
        QVERIFY(!AyarDeposu().var(anahtar, ad));
        // A deleted value reads as a null QString.
        QCOMPARE(AyarOku(anahtar, ad), QString());
    }

    // Groups are separate, and the top level lists only its own values.
    void groupsAreSeparate() {
        // The same name "x" under two groups must keep two separate values.
        AyarYaz(kŞiirAnahtarı, QStringLiteral("x"), QStringLiteral("1"));
        AyarYaz(kYazıAnahtarı, QStringLiteral("x"), QStringLiteral("2"));
        AyarYaz(kÜstAnahtar, QStringLiteral("hesap"), QStringLiteral("3"));
        QCOMPARE(AyarOku(kŞiirAnahtarı, QStringLiteral("x")), QStringLiteral("1"));
        QCOMPARE(AyarOku(kYazıAnahtarı, QStringLiteral("x")), QStringLiteral("2"));
        // An exact list: roundTrip deleted its values, so only "hesap" may be at this level, and
        // neither the "x" values nor group names may appear.
        QCOMPARE(AyarDeposu().adlar(kÜstAnahtar), QStringList{QStringLiteral("hesap")});
    }

    // Deleting a value named like a group (an account "Yazı") deletes that
    // value only.
    void deletingAValueKeepsTheGroupOfItsName() {
        // A value named like the group used on the next line, written with an empty group key.
        QVERIFY(AyarYaz(QString(), QStringLiteral("Yazı"), QStringLiteral("özet")));
        QVERIFY(AyarYaz(QStringLiteral("Yazı"), QStringLiteral("txtEfekt.Text"), QStringLiteral("7")));
        // Deleting it must leave the group "Yazı" and its txtEfekt.Text in place, as the last
        // check shows.
        QVERIFY(AyarSil(QString(), QStringLiteral("Yazı")));
        QCOMPARE(AyarOku(QString(), QStringLiteral("Yazı")), QString());
        QCOMPARE(AyarOku(QStringLiteral("Yazı"), QStringLiteral("txtEfekt.Text")), QStringLiteral("7"));
    }

    // A settings file that is oversized or not a regular file (a FIFO would
    // block the read for good) is not read and never written over: the
    // store reads empty, writes fail, and the message says why.
    void unsafeSettingsFileIsLeftUnread_data() {
        // Columns: the file's path under the home folder, whether to make a FIFO there, and a word
        // the problem message must contain.
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<bool>("fifo");
        QTest::addColumn<QString>("sözcük");
        QTest::newRow("oversized") << "ayarlar/Velnora/Velnora.conf" << false << "çok büyük";
        QTest::newRow("FIFO") << "ayarlar/Velnora/Velnora.conf" << true << "olağan bir dosya değil";
        // A second file, one folder up, is also checked for size.
        QTest::newRow("oversized organisation file") << "ayarlar/Velnora.conf" << false << "çok büyük";
    }
    void unsafeSettingsFileIsLeftUnread() {
        QFETCH(QString, dosya);
        QFETCH(bool, fifo);
        QFETCH(QString, sözcük);
        // Writing first makes sure the settings file exists and that no problem is reported before
        // it is replaced.
        QVERIFY(AyarYaz(kŞiirAnahtarı, QStringLiteral("frmFon.Text"), QStringLiteral("Keten.jpg")));
        QVERIFY(!ayarDosyasıSorunu());
        const QString yol = home.filePath(dosya);
        // The old file goes first, so mkfifo can take the name and the sized file starts empty.
        QFile::remove(yol);
        QByteArray içerik;
        if (fifo) {
            QCOMPARE(::mkfifo(QFile::encodeName(yol).constData(), 0600), 0);
        } else {
            // 20 bytes of header plus kEnBüyükAyarDosyası letters plus a line end make the file 21
            // bytes over the limit.
            içerik = "[Şiir]\nfrmFon.Text=" + QByteArray(kEnBüyükAyarDosyası, 'a') + '\n';
            QFile f(yol);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(içerik), içerik.size());
        }
        const std::optional<QString> sorun = ayarDosyasıSorunu();
        QVERIFY(sorun);
        // The message must name both the reason and the path in native form; QVERIFY2 prints the
        // message when it does not.
        QVERIFY2(sorun->contains(sözcük) && sorun->contains(QDir::toNativeSeparators(yol)), qPrintable(*sorun));
        // The value written at the start is no longer seen: the store reads empty rather than
        // reading the file.
        QCOMPARE(AyarOku(kŞiirAnahtarı, QStringLiteral("frmFon.Text")), QString());
        QVERIFY(!AyarYaz(kŞiirAnahtarı, QStringLiteral("frmFon.Text"), QStringLiteral("Gece.jpg")));
        // The oversized file must be unchanged byte for byte; a FIFO is not read back because the
        // read would block.
        if (!fifo) {
            QFile f(yol);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), içerik);
        }
        // Removing the file clears the problem, so the next row and later tests start clean.
        QVERIFY(QFile::remove(yol));
        QVERIFY(!ayarDosyasıSorunu());
    }

    void storedForms() {
        // The alpha byte is dropped and the colour is stored as one number with red low and blue
        // high: 0xFF0000FF gives 0xFF0000, which is 16711680.
        QCOMPARE(renkYazısı(0xFFFFFFFF), QStringLiteral("16777215"));
        QCOMPARE(renkYazısı(0xFF0000FF), QStringLiteral("16711680"));   // blue is the high byte
        // Reading reverses it and adds an opaque alpha: 255 is red, so 0xFFFF0000; empty text is
        // opaque black; 16777216 does not fit 24 bits and is refused.
        QCOMPARE(renkDeğeri(QStringLiteral("255")), std::optional<quint32>(0xFFFF0000));
        QCOMPARE(renkDeğeri(QString()), std::optional<quint32>(0xFF000000));
        QVERIFY(!renkDeğeri(QStringLiteral("16777216")));
        QVERIFY(!renkDeğeri(QStringLiteral("kırmızı")));

        // Font sizes are stored with a comma as the decimal sign, and whole sizes are stored
        // without a fraction.
        QCOMPARE(yazıBoyutuYazısı(9.75), QStringLiteral("9,75"));
        QCOMPARE(yazıBoyutuYazısı(12), QStringLiteral("12"));
        QCOMPARE(yazıBoyutuDeğeri(QStringLiteral("9,75")), std::optional<double>(9.75));
        QVERIFY(!yazıBoyutuDeğeri(QStringLiteral("büyük")));

        // True and false are accepted in either case, and empty text means false; any other word
        // gives no value.
        QCOMPARE(bayrakDeğeri(QStringLiteral("True")), std::optional<bool>(true));
        QCOMPARE(bayrakDeğeri(QStringLiteral("false")), std::optional<bool>(false));
        QCOMPARE(bayrakDeğeri(QString()), std::optional<bool>(false));
        QVERIFY(!bayrakDeğeri(QStringLiteral("Evet")));
    }

    // The readers' order puts the text menu's check mark after the list fonts,
    // while the writer stores it with the main window's values.
    void readerOrderDiffersFromWriterOrder() {
        // yer gives an entry's index in the reading order; a name that is not found gets the
        // list's size, the same as end minus begin.
        const auto okuma = anaOkumaSırası();
        auto yer = [&](QStringView ad) {
            return std::find_if(okuma.begin(), okuma.end(), [&](auto* s) { return s->değerAdı == ad; }) -
                   okuma.begin();
        };
        QVERIFY(yer(u"ListView1.Font.Size") < yer(u"mnuTextM(12).Checked"));
        QVERIFY(yer(u"mnuTextM(12).Checked") < yer(u"txtEfekt.Text"));
        QVERIFY(yer(u"prOndetut.Checked") < yer(u"frmFon.Text"));
        // In the writer's order for Yazan::Ana the check mark is the last entry.
        QCOMPARE(yazmaSırası(Yazan::Ana).back()->değerAdı, u"mnuTextM(12).Checked");
    }
};

// The test runs under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
