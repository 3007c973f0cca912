// SPDX-License-Identifier: GPL-3.0-or-later
#include "cipher/Coding.h"
#include "cipher/TextCipher.h"

#include <QRandomGenerator>
#include <QTest>

using namespace velnora::cipher;

namespace {

// Each int is truncated to one char, so rows can list codes from 0 to 255.
QByteArray bytes(std::initializer_list<int> l) {
    QByteArray b;
    for (int c : l) b.append(char(c));
    return b;
}

// Runs Coding::Stretch on the codes and returns the text it produces.
QByteArray stretched(const QByteArray& codes) {
    Coding c;
    c.Text = codes;
    c.Stretch();
    return c.Text;
}

// A fixed salt, nonce and password, so the golden vectors below come out the same on every run.
const QByteArray kTuz = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
const QByteArray kNonce = QByteArray::fromHex("a0a1a2a3a4a5a6a7a8a9aaabacadaeafb0b1b2b3b4b5b6b7");
const QString kParola = QStringLiteral("gül-dalı 2024");
// Letters with circumflex, an emoji and CR LF line ends.
const QString kTürkçe = QStringLiteral("Şâir ne îmân eder ne ûmmân bilir;\r\nÇiçek açar 🌹 ve söner.\r\n");

}  // namespace

// Covers Coding's stretch and shrink, the marked cipher text form, and how the key types derive,
// seal and open.
class TestTextCipher : public QObject {
    Q_OBJECT

private slots:
    // Each row gives codes and the exact text Stretch makes from them. The text uses only ';' to
    // 'z', which is 64 characters. One code gives 2 characters, two give 3, three give 4 and four
    // give 6.
    void stretchTable_data() {
        QTest::addColumn<QByteArray>("codes");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("0 255 65") << bytes({0, 255, 65}) << QByteArray(";z<H");
        QTest::newRow("one code") << bytes({255}) << QByteArray("zk");
        QTest::newRow("two codes") << bytes({64, 128}) << QByteArray(";;S");
        QTest::newRow("four codes") << bytes({1, 2, 3, 200}) << QByteArray("<=>;Ck");
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }
    void stretchTable() {
        QFETCH(QByteArray, codes);
        QFETCH(QByteArray, text);
        QCOMPARE(stretched(codes), text);
        Coding c;
        c.Text = text;
        // Shrink turns the text back into the codes and reports success.
        QVERIFY(c.Shrink());
        QCOMPARE(c.Text, codes);
    }

    // Every length of 1 to 4 codes over edge values, then random byte strings.
    void stretchShrinkRoundTrip() {
        // Values on each side of the multiples of 64, plus both ends of the byte range.
        const int kenar[] = {0, 1, 63, 64, 127, 128, 191, 192, 254, 255};
        for (int n = 1; n <= 4; ++n) {
            for (int i = 0; i < 200; ++i) {
                QByteArray b;
                // The index mixes i and k, so each position cycles through the edge values in
                // varied combinations.
                for (int k = 0; k < n; ++k) b.append(char(kenar[(i * 7 + k * 3 + k * i) % 10]));
                const QByteArray s = stretched(b);
                // n codes become n + ceil(n/3) characters: n=1 gives 2, n=3 gives 4 and n=4 gives
                // 6.
                QCOMPARE(s.size(), n + (n + 2) / 3);
                for (char ch : s) QVERIFY(ch >= ';' && ch <= 'z');
                Coding c;
                c.Text = s;
                QVERIFY(c.Shrink());
                QCOMPARE(c.Text, b);
            }
        }
        // A fixed seed of 7 makes the random strings repeat on every run.
        QRandomGenerator r(7);
        for (int i = 0; i < 300; ++i) {
            // Lengths run from 1 to 199, because the upper bound is exclusive.
            QByteArray b(int(r.bounded(1, 200)), Qt::Uninitialized);
            for (char& ch : b) ch = char(r.bounded(256));
            Coding c;
            c.Text = stretched(b);
            QVERIFY(c.Shrink());
            QCOMPARE(c.Text, b);
        }
    }

    void shrinkRefusesWhatStretchNeverMakes_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("length 1") << QByteArray("a");
        // Stretch lengths go 2, 3, 4 and then 6 for four codes. No number of codes gives a length
        // of 1 or 5, so Shrink refuses both.
        QTest::newRow("length 5") << QByteArray("abcde");
        // ':' lies just below ';', and '{' just above 'z'.
        QTest::newRow("below ;") << QByteArray("ab:d");
        QTest::newRow("above z") << QByteArray("ab{d");
    }
    void shrinkRefusesWhatStretchNeverMakes() {
        QFETCH(QByteArray, text);
        Coding c;
        c.Text = text;
        QVERIFY(!c.Shrink());
        // A refused text is left unchanged.
        QCOMPARE(c.Text, text);
    }

    // Frozen: a text locked today opens in every later version, and the same
    // salt, nonce and password always give these characters.
    void goldenVectors_data() {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("cipher");
        QTest::newRow("abc") << QStringLiteral("abc") << QStringLiteral(R"(<;<;=>?;@AB;CDE;FGH;IJ[=\]^e_`aebcdeefgehijeklmenopeqrgeMX<Y@H`YToK_IlfIQrBQtxSm<e)");
        QTest::newRow("turkish") << kTürkçe
                                    << QStringLiteral(
                                           R"(<;<;=>?;@AB;CDE;FGH;IJ[=\]^e_`aebcdeefgehijeklmenopeqrCcixwbcx_Q^ZnORJGbLNfvJnaQBNZ<sJ`HA?rFfCaO>DGUQ@PetfGzycevNJ\hgZx;UONeIyBVFaD=yNTdKs@XM[XKVvcRxHjfnUBjHDlbVIlh^]UToyJN<e)");
    }
    void goldenVectors() {
        QFETCH(QString, plain);
        QFETCH(QString, cipher);
        // Passing the salt and nonce explicitly leaves nothing random in the output.
        const std::optional<ŞifreAnahtarı> a = ŞifreAnahtarı::türet(kParola, kTuz);
        QVERIFY(a);
        const QString çıktı = a->şifrele(plain, kNonce);
        QCOMPARE(çıktı, cipher);
        // Opening needs only the password, because the salt and nonce travel inside the text.
        QCOMPARE(MetniÇöz(cipher, kParola, true), plain);
        QVERIFY(şifreliMetinMi(cipher));
    }

    void roundTripCharacterForCharacter_data() {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("password");
        QTest::newRow("one letter") << QStringLiteral("a") << QStringLiteral("x");
        QTest::newRow("turkish, emoji, CR LF") << kTürkçe << kParola;
        QTest::newRow("lone CR and LF") << QStringLiteral("a\rb\nc\r\n\r\n") << QStringLiteral("şifre");
        // A plain text that ends in "<e" still comes back whole.
        QTest::newRow("ends in <e") << QStringLiteral("Gül dalında bülbül<e") << QStringLiteral("İğne");
        // A 300-character password also works.
        QTest::newRow("long password") << QStringLiteral("dize") << QString(300, QChar(u'ş'));
    }
    void roundTripCharacterForCharacter() {
        QFETCH(QString, plain);
        QFETCH(QString, password);
        const QString şifreli = MetniŞifrele(plain, password, false);
        // Every enciphered text ends with the "<e" marker.
        QVERIFY(şifreli.endsWith(QLatin1String("<e")));
        // Every character before the marker lies in the ';' to 'z' range.
        for (QChar c : QStringView(şifreli).chopped(2)) QVERIFY(c >= u';' && c <= u'z');
        QVERIFY(şifreliMetinMi(şifreli));
        QCOMPARE(MetniÇöz(şifreli, password, true), plain);
    }

    void wrongPasswordOrDamagedBodyIsErr2() {
        const QString şifreli = MetniŞifrele(kTürkçe, kParola, false);
        // The whole password counts: the old ten-character field is gone.
        QCOMPARE(MetniÇöz(şifreli, kParola + QLatin1Char(' '), true), kERR2);
        QCOMPARE(MetniÇöz(şifreli, kParola.left(10), true), kERR2);
        // A single capital letter is enough to fail.
        QCOMPARE(MetniÇöz(şifreli, QStringLiteral("Gül-dalı 2024"), true), kERR2);
        // One character changed anywhere in the body, still well-formed.
        for (qsizetype i : {qsizetype(0), qsizetype(30), şifreli.size() / 2, şifreli.size() - 3}) {
            QString bozuk = şifreli;
            bozuk[i] = bozuk[i] == u'a' ? u'b' : u'a';
            QCOMPARE(MetniÇöz(bozuk, kParola, true), kERR2);
        }
        // Four body characters are dropped together with the marker, and the marker is put back.
        // Since a full group is four characters, the length stays one that Stretch can make.
        QCOMPARE(MetniÇöz(şifreli.chopped(6) + QStringLiteral("<e"), kParola, true), kERR2);   // cut short
        QCOMPARE(MetniÇöz(QStringLiteral("Gül dalında bülbül<e"), kParola, true), kERR2);   // plain
    }

    void sameTextTwiceGivesDifferentBodies() {
        const QString a = MetniŞifrele(QStringLiteral("aynı dize"), kParola, false);
        const QString b = MetniŞifrele(QStringLiteral("aynı dize"), kParola, false);
        QVERIFY(a != b);
        // Under one derived key as well: a fresh nonce per text.
        const std::optional<ŞifreAnahtarı> k = ŞifreAnahtarı::türet(kParola);
        QVERIFY(k);
        const QString c = k->şifrele(QStringLiteral("aynı dize"));
        const QString d = k->şifrele(QStringLiteral("aynı dize"));
        QVERIFY(c != d);
        // One salt, but a fresh nonce: the key streams differ.
        const std::optional<Gövde> gc = gövdeyiÇöz(c), gd = gövdeyiÇöz(d);
        QVERIFY(gc && gd);
        // One key gives the same salt to every text, but the nonce differs per text, and so do the
        // sealed bytes.
        QCOMPARE(gc->tuz, gd->tuz);
        QVERIFY(gc->nonce != gd->nonce);
        QVERIFY(gc->mühürlü != gd->mühürlü);
        QCOMPARE(MetniÇöz(c, kParola, true), QStringLiteral("aynı dize"));
    }

    void resultCodes() {
        // Enciphering with true as the third argument gives kERR3, even for an empty text.
        QCOMPARE(MetniŞifrele(QStringLiteral("abc"), kParola, true), kERR3);
        QCOMPARE(MetniŞifrele(QString(), kParola, true), kERR3);   // the flag is asked first
        // With false, an empty text stays empty.
        QCOMPARE(MetniŞifrele(QString(), kParola, false), QString());
        const QString şifreli = MetniŞifrele(QStringLiteral("abc"), kParola, false);
        // Opening with false as the third argument gives kERR1, whether the text is real or empty.
        QCOMPARE(MetniÇöz(şifreli, kParola, false), kERR1);
        QCOMPARE(MetniÇöz(QString(), kParola, false), kERR1);
        // With true, an empty text and the bare marker both open to an empty string.
        QCOMPARE(MetniÇöz(QString(), kParola, true), QString());
        QCOMPARE(MetniÇöz(QStringLiteral("<e"), kParola, true), QString());
        QCOMPARE(MetniÇöz(şifreli, kParola, true), QStringLiteral("abc"));
    }

    void recognition_data() {
        // A random body may itself end in the marker's letters (then the
        // text without its marker still ends in one): take one that does not.
        QString gerçek;
        // Enciphers again until the body before the marker does not itself end in "<e".
        do gerçek = MetniŞifrele(QStringLiteral("abc"), kParola, false);
        while (gerçek.chopped(2).endsWith(QLatin1String("<e")));
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enciphered");
        QTest::newRow("enciphered") << gerçek << true;
        QTest::newRow("without marker") << gerçek.chopped(2) << false;
        QTest::newRow("plain ending in <e") << QStringLiteral("Gül dalında bülbül<e") << false;
        // Marked and inside the alphabet, but not a valid body.
        QTest::newRow("old short form") << QStringLiteral("K;zaBc<<QwErTyUiOp<e") << false;
        // Drops four body characters and the marker, then adds one character and the marker back,
        // leaving the text three characters shorter.
        QTest::newRow("impossible length") << gerçek.left(gerçek.size() - 6) + QStringLiteral("a<e") << false;
        // Position 5 becomes a space, which lies outside the alphabet.
        QTest::newRow("character outside") << QString(gerçek).replace(5, 1, QLatin1Char(' ')) << false;
        QString biçim = gerçek;
        biçim[0] = QLatin1Char('A');   // format byte 6 (its low bits)
        QTest::newRow("unknown format") << biçim << false;
        QTest::newRow("empty") << QString() << false;
        // The bare marker is not recognized as enciphered, even though MetniÇöz opens it to an
        // empty string.
        QTest::newRow("marker only") << QStringLiteral("<e") << false;
    }
    void recognition() {
        QFETCH(QString, text);
        QFETCH(bool, enciphered);
        QCOMPARE(şifreliMetinMi(text), enciphered);
    }

    // The key's bytes are in guarded memory, not in the object (which is
    // copied freely, and would leave copies wherever it went).
    void keyBytesStayOutOfTheObject() {
        QByteArray anahtar(kAnahtarBoyu, Qt::Uninitialized);
        // Each byte is 0xA0 + i, which makes the pattern easy to search for in the object's bytes.
        for (int i = 0; i < anahtar.size(); ++i) anahtar[i] = char(0xA0 + i);
        const std::optional<ŞifreAnahtarı> a =
            ŞifreAnahtarı::hazır(reinterpret_cast<const unsigned char*>(anahtar.constData()), kTuz);
        QVERIFY(a);
        const ŞifreAnahtarı kopya = *a;
        for (const ŞifreAnahtarı* k : {&*a, &kopya}) {
            // The raw bytes of the original object and of its copy.
            const QByteArray nesne(reinterpret_cast<const char*>(k), sizeof(ŞifreAnahtarı));
            // The first 8 key bytes appear in neither object.
            QVERIFY(!nesne.contains(anahtar.left(8)));
        }
        // The copy still opens what the original sealed.
        QCOMPARE(kopya.aç(a->şifrele(QStringLiteral("defter"))).value_or(QString()), QStringLiteral("defter"));
    }

    void oneDerivationOpensTextsLockedTogether() {
        const std::optional<ŞifreAnahtarı> k = ŞifreAnahtarı::türet(kParola);
        QVERIFY(k);
        // One opener for the right password and one for another password.
        ParolaÇözücü doğru(kParola), yanlış(QStringLiteral("başka"));
        for (int i = 0; i < 5; ++i) {
            const QString metin = QStringLiteral("şiir %1").arg(i);
            const QString ş = k->şifrele(metin);
            // Each of the five texts sealed under one derived key opens with the password-based
            // opener.
            QCOMPARE(doğru.aç(ş).value_or(QString()), metin);
            // The wrong password gives back no value.
            QVERIFY(!yanlış.aç(ş));
        }
        // A pad body (format 2) never opens with a password.
        const QByteArray anahtar(kAnahtarBoyu, 'k');
        const QString sayfa = ŞifreAnahtarı::hazır(reinterpret_cast<const unsigned char*>(anahtar.constData()), kTuz)
                                  ->şifrele(QStringLiteral("defter"));
        // The pad body is recognized as a marked cipher text, yet neither the opener nor MetniÇöz
        // opens it.
        QVERIFY(şifreliMetinMi(sayfa));
        QVERIFY(!doğru.aç(sayfa));
        QCOMPARE(MetniÇöz(sayfa, kParola, true), kERR2);
    }
};

// Supplies main without a GUI application.
QTEST_GUILESS_MAIN(TestTextCipher)
#include "tst_textcipher.moc"
