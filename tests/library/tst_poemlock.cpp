// SPDX-License-Identifier: GPL-3.0-or-later
#include "cipher/TextCipher.h"
#include "common/TestHome.h"
#include "library/PoemLock.h"

#include <QFile>
#include <QTest>

using namespace velnora::library;
namespace cp = velnora::cipher;

// Registers KilitSonucu so it can be a data column in failedUnlockChangesNothing_data.
Q_DECLARE_METATYPE(KilitSonucu)

namespace {

const QString kParola = QStringLiteral("kırmızı gül");
// The text mixes circumflex vowels, Turkish letters, an emoji outside the Basic Multilingual Plane
// and CRLF line ends. A lock and unlock round trip must restore every code unit of it.
const QString kŞiir = QStringLiteral("Sâkin îmâna ûfuk 😊\r\nİkinci dize, ğüşıöç\r\n");
const QString kNot = QStringLiteral("Not: âşık\r\nyazıldı");
// This text is stored in Şiir3, which no lock operation may touch.
const QString kEleştiri = QStringLiteral("Eleştiri sayfası açık kalır");

}  // namespace

class TestPoemLock : public QObject {
    Q_OBJECT
    velnora::test::TestHome home;
    // One database is shared by every test function; init recreates its file before each of them.
    ŞiirVeriTabanı vt;

    // Fills the three required fields plus the note and Şiir3, and returns ekle's row number,
    // which is 0 on refusal.
    qint64 ekle(const QString& şair, const QString& ad, const QString& şiir = kŞiir, const QString& not_ = kNot) {
        Şiir ş;
        ş.ŞairinAdı = şair;
        ş.ŞiirinAdı = ad;
        ş.Şiir1 = şiir;
        ş.Şiir2 = not_;
        ş.Şiir3 = kEleştiri;
        return vt.ekle(ş);
    }
    // A missing row gives a default Şiir, so a later comparison fails instead of value() throwing.
    Şiir yükle(qint64 no) { return vt.şiirYükle(no).value_or(Şiir{}); }

private slots:
    // Closing first releases the previous test's file, so it can be deleted and created anew with
    // an empty table.
    void init() {
        vt.kapat();
        QVERIFY(velnora::shell::VeriKlasörleriniHazırla());
        QFile::remove(vt.yol());
        QCOMPARE(vt.ŞiirVeriTabanıAç(), ŞiirVeriTabanı::AçmaSonucu::Oluşturuldu);
    }

    void lockAndUnlockCharacterForCharacter() {
        const qint64 no = ekle(QStringLiteral("Yahya Kemal"), QStringLiteral("Sessiz Gemi"));
        const Şiir önce = yükle(no);
        // Both pages become ciphertext that differs between them, with no plaintext word left in
        // view.
        QCOMPARE(şiiriŞifrele(vt, no, kParola), KilitSonucu::Tamam);
        const Şiir kilitli = yükle(no);
        QVERIFY(cp::şifreliMetinMi(kilitli.Şiir1));
        QVERIFY(cp::şifreliMetinMi(kilitli.Şiir2));
        QVERIFY(kilitli.Şiir1 != kilitli.Şiir2);
        QVERIFY(!kilitli.Şiir1.contains(QStringLiteral("dize")));
        // Everything but the two pages is as it was.
        Şiir beklenen = önce;
        beklenen.Şiir1 = kilitli.Şiir1;
        beklenen.Şiir2 = kilitli.Şiir2;
        // Only the two pages may change; every other column must equal its value before locking.
        QCOMPARE(kilitli.değerler(), beklenen.değerler());
        QCOMPARE(şiirŞifreliMi(vt, no), std::optional<bool>(true));

        // Locking twice is refused as ZatenŞifreli, and unlocking twice as ŞifreliDeğil, so
        // neither direction is ever applied twice.
        QCOMPARE(şiiriŞifrele(vt, no, kParola), KilitSonucu::ZatenŞifreli);
        QCOMPARE(şiirinŞifresiniÇöz(vt, no, kParola), KilitSonucu::Tamam);
        // Unlocking restores the row value for value, including every character of kŞiir.
        QCOMPARE(yükle(no).değerler(), önce.değerler());
        QCOMPARE(şiirinŞifresiniÇöz(vt, no, kParola), KilitSonucu::ŞifreliDeğil);
    }

    void emptyOrPlaceholderNoteStaysAsItIs_data() {
        QTest::addColumn<QString>("note");
        QTest::newRow("empty") << QString();
        QTest::newRow("placeholder") << QStringLiteral("*");
    }
    void emptyOrPlaceholderNoteStaysAsItIs() {
        QFETCH(QString, note);
        const qint64 no = ekle(QStringLiteral("Orhan Veli"), QStringLiteral("Anlatamıyorum"), kŞiir, note);
        // The stored note is read back rather than taken from note, because ekle may store an
        // empty note as its placeholder. Locking and unlocking must both leave the note as stored,
        // while the poem itself makes the round trip.
        const QString kayıtlı = yükle(no).Şiir2;
        QCOMPARE(şiiriŞifrele(vt, no, kParola), KilitSonucu::Tamam);
        QCOMPARE(yükle(no).Şiir2, kayıtlı);
        QCOMPARE(şiirinŞifresiniÇöz(vt, no, kParola), KilitSonucu::Tamam);
        QCOMPARE(yükle(no).Şiir2, kayıtlı);
        QCOMPARE(yükle(no).Şiir1, kŞiir);
    }

    // A wrong password, a damaged body or a plain poem that merely ends in
    // "<e": the message, and the row byte for byte as it was.
    void failedUnlockChangesNothing_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("damage");
        QTest::addColumn<KilitSonucu>("result");
        // The password differs only by a trailing space, which must count as wrong.
        QTest::newRow("wrong password") << QStringLiteral("kırmızı gül ") << false << KilitSonucu::ŞifreYanlış;
        QTest::newRow("damaged body") << kParola << true << KilitSonucu::ŞifreYanlış;
    }
    void failedUnlockChangesNothing() {
        QFETCH(QString, password);
        QFETCH(bool, damage);
        QFETCH(KilitSonucu, result);
        const qint64 no = ekle(QStringLiteral("Nâzım"), QStringLiteral("Davet"));
        QCOMPARE(şiiriŞifrele(vt, no, kParola), KilitSonucu::Tamam);
        if (damage) {
            QString ş = yükle(no).Şiir1;
            // Swapping the character at index 20 between a and b always changes it, which damages
            // the stored ciphertext. veriRTF2Kaydet then writes it back with the note unchanged.
            ş[20] = ş[20] == u'a' ? u'b' : u'a';
            QVERIFY(vt.veriRTF2Kaydet(no, ş, yükle(no).Şiir2));
        }
        // The row is captured after any damage, so the check is that the failed unlock itself
        // writes nothing.
        const QStringList önce = yükle(no).değerler();
        QCOMPARE(şiirinŞifresiniÇöz(vt, no, password), result);
        // A damaged body and a wrong password give the same result and the same message.
        QCOMPARE(kilitMesajı(result), QStringLiteral("Şifre Yanlış"));
        QCOMPARE(yükle(no).değerler(), önce);
    }

    void plainPoemEndingInMarkerIsNotLocked() {
        const qint64 no = ekle(QStringLiteral("Cemal"), QStringLiteral("Son"), QStringLiteral("bülbül<e"));
        // Ending in the marker alone does not make text count as locked, so unlocking reports
        // ŞifreliDeğil. Locking and then unlocking the poem restores the exact text.
        QCOMPARE(şiirŞifreliMi(vt, no), std::optional<bool>(false));
        QCOMPARE(şiirinŞifresiniÇöz(vt, no, kParola), KilitSonucu::ŞifreliDeğil);
        QCOMPARE(kilitMesajı(KilitSonucu::ŞifreliDeğil), QStringLiteral("Veri şifreli değil"));
        QCOMPARE(şiiriŞifrele(vt, no, kParola), KilitSonucu::Tamam);
        QCOMPARE(şiirinŞifresiniÇöz(vt, no, kParola), KilitSonucu::Tamam);
        QCOMPARE(yükle(no).Şiir1, QStringLiteral("bülbül<e"));
    }

    void nothingWithoutPasswordOrPoem() {
        const qint64 no = ekle(QStringLiteral("Cemal"), QStringLiteral("Son"));
        // An empty password is refused in both directions before anything is written, so the poem
        // stays plain.
        QCOMPARE(şiiriŞifrele(vt, no, QString()), KilitSonucu::BoşParola);
        QCOMPARE(şiirinŞifresiniÇöz(vt, no, QString()), KilitSonucu::BoşParola);
        QCOMPARE(yükle(no).Şiir1, kŞiir);
        // A row number with no row gives Bulunamadı.
        QCOMPARE(şiiriŞifrele(vt, no + 100, kParola), KilitSonucu::Bulunamadı);
    }

    // Each lock derives its key afresh, so two poems under one password get different salts and
    // different sealed bodies. gövdeyiÇöz splits the stored text into these parts.
    void twoPoemsUnderOnePasswordShareNoKeyStream() {
        const qint64 a = ekle(QStringLiteral("Ahmet Haşim"), QStringLiteral("Bir"));
        const qint64 b = ekle(QStringLiteral("Ahmet Haşim"), QStringLiteral("İki"));
        QCOMPARE(şiiriŞifrele(vt, a, kParola), KilitSonucu::Tamam);
        QCOMPARE(şiiriŞifrele(vt, b, kParola), KilitSonucu::Tamam);
        const Şiir şa = yükle(a), şb = yükle(b);
        QVERIFY(şa.Şiir1 != şb.Şiir1);
        const auto ga = cp::gövdeyiÇöz(şa.Şiir1), gb = cp::gövdeyiÇöz(şb.Şiir1);
        QVERIFY(ga && gb);
        QVERIFY(ga->tuz != gb->tuz);
        QVERIFY(ga->mühürlü != gb->mühürlü);
    }

    void passwordWindowSteps() {
        // ŞiirKilidi works on strings in place, with no database involved.
        ŞiirKilidi kilit(kParola);
        QString şiir = kŞiir, not_ = kNot, boş;
        kilit.veriRTF2Şifrelecek(şiir);
        kilit.veriNOTŞifrelecek(not_);
        // An empty note is left empty rather than enciphered.
        kilit.veriNOTŞifrelecek(boş);
        QVERIFY(boş.isEmpty());
        // One derivation for both pages: they share the salt.
        QCOMPARE(cp::gövdeyiÇöz(şiir)->tuz, cp::gövdeyiÇöz(not_)->tuz);
        const QString kilitli = şiir;
        kilit.veriRTF2Şifrelecek(şiir);   // already enciphered: left alone
        QCOMPARE(şiir, kilitli);

        ŞiirKilidi yanlış(QStringLiteral("yanlış"));
        // A wrong password reports ŞifreYanlış for the poem and false for the note, and leaves
        // both strings unchanged.
        QCOMPARE(yanlış.veriRTF2Çözülecek(şiir), KilitSonucu::ŞifreYanlış);
        QCOMPARE(şiir, kilitli);
        const QString kilitliNot = not_;
        QVERIFY(!yanlış.veriNOTÇözülecek(not_));
        QCOMPARE(not_, kilitliNot);

        ŞiirKilidi doğru(kParola);
        // The right password restores both strings exactly, and a second call on the plain text
        // reports ŞifreliDeğil.
        QCOMPARE(doğru.veriRTF2Çözülecek(şiir), KilitSonucu::Tamam);
        QVERIFY(doğru.veriNOTÇözülecek(not_));
        QCOMPARE(şiir, kŞiir);
        QCOMPARE(not_, kNot);
        QCOMPARE(doğru.veriRTF2Çözülecek(şiir), KilitSonucu::ŞifreliDeğil);
    }

    void bulkLockAndUnlockOfAPoet() {
        const QString şair = QStringLiteral("Necip Fazıl");
        std::vector<qint64> nolar;
        for (int i = 0; i < 12; ++i) nolar.push_back(ekle(şair, QStringLiteral("Şiir %1").arg(i)));
        // This poet name differs only in the case of one letter; the bulk run must leave the poem
        // plain.
        const qint64 başkaŞair = ekle(QStringLiteral("Necip fazıl"), QStringLiteral("Başka biçim"));
        const qint64 önceden = nolar[3];
        // One poem is locked beforehand under another password, which leaves 11 of the 12 plain.
        QCOMPARE(şiiriŞifrele(vt, önceden, QStringLiteral("eski parola")), KilitSonucu::Tamam);
        QCOMPARE(şairKilitDurumu(vt, şair).düz, 11);

        std::vector<std::pair<qint64, qint64>> adımlar;
        const TopluSonuç kilit = şairinŞiirleriniŞifrele(
            vt, şair, kParola, [&](const velnora::shell::İlerlemeAdımı& a) { adımlar.emplace_back(a.yapılan, a.toplam); });
        QVERIFY(kilit.yazıldı);
        QCOMPARE(kilit.işlenen, 11);
        QCOMPARE(kilit.kalan, 1);   // the one locked before
        // Progress is reported for all 12 poems, including the one already locked, and ends at 12
        // of 12. işlenen counts only the 11 newly locked poems, and kalan counts the one skipped.
        QCOMPARE(adımlar.size(), size_t(12));
        QCOMPARE(adımlar.back(), std::make_pair(qint64(12), qint64(12)));
        QCOMPARE(şairKilitDurumu(vt, şair).şifreli, 12);
        QCOMPARE(şairKilitDurumu(vt, şair).düz, 0);
        QCOMPARE(şiirŞifreliMi(vt, başkaŞair), std::optional<bool>(false));   // name compared exactly
        // One derivation: every poem of the run shares the salt.
        QCOMPARE(cp::gövdeyiÇöz(yükle(nolar[0]).Şiir1)->tuz, cp::gövdeyiÇöz(yükle(nolar[11]).Şiir1)->tuz);
        QCOMPARE(yükle(nolar[0]).Şiir3, kEleştiri);

        const QStringList önce = yükle(nolar[5]).değerler();
        // With a wrong password no poem opens: işlenen is 0, kalan is all 12, and the rows are
        // untouched.
        const TopluSonuç yanlış = şairinŞiirlerininŞifresiniÇöz(vt, şair, QStringLiteral("yanlış"));
        QCOMPARE(yanlış.işlenen, 0);
        QCOMPARE(yanlış.kalan, 12);
        QCOMPARE(yükle(nolar[5]).değerler(), önce);

        const TopluSonuç aç = şairinŞiirlerininŞifresiniÇöz(vt, şair, kParola);
        QVERIFY(aç.yazıldı);
        QCOMPARE(aç.işlenen, 11);
        QCOMPARE(aç.kalan, 1);   // locked under another password
        QCOMPARE(yükle(nolar[0]).Şiir1, kŞiir);
        QCOMPARE(yükle(nolar[0]).Şiir2, kNot);
        QCOMPARE(şiirŞifreliMi(vt, önceden), std::optional<bool>(true));
        // The poem locked under eski parola stays locked and is listed in şiiriAçılmayan; the
        // other 11 open.
        QCOMPARE(aç.şiiriAçılmayan, QList<qint64>{önceden});
        QVERIFY(aç.notuAçılmayan.isEmpty());
    }

    // A note page that does not open (locked under another password) never
    // keeps the poem locked, and is never passed over in silence: the poem
    // opens, the note stays as it was, and the result says so.
    void noteThatDoesNotOpenIsReported() {
        const qint64 no = ekle(QStringLiteral("Cahit Sıtkı"), QStringLiteral("Otuz Beş Yaş"));
        const qint64 düzgün = ekle(QStringLiteral("Cahit Sıtkı"), QStringLiteral("Abbas"));
        QCOMPARE(şairinŞiirleriniŞifrele(vt, QStringLiteral("Cahit Sıtkı"), kParola).işlenen, 2);
        // A note enciphered under a key derived from another password replaces the stored note
        // page, while the poem page keeps its kParola ciphertext.
        const QString başkaNot = cp::ŞifreAnahtarı::türet(QStringLiteral("başka"))->şifrele(kNot);
        QVERIFY(vt.veriRTF2Kaydet(no, yükle(no).Şiir1, başkaNot));
        const QStringList önce = yükle(düzgün).değerler();

        // The poem opens and the note keeps its foreign ciphertext, so the result is NotAçılmadı
        // rather than Tamam.
        QCOMPARE(şiirinŞifresiniÇöz(vt, no, kParola), KilitSonucu::NotAçılmadı);
        QVERIFY(!kilitMesajı(KilitSonucu::NotAçılmadı).isEmpty());
        QCOMPARE(yükle(no).Şiir1, kŞiir);
        QCOMPARE(yükle(no).Şiir2, başkaNot);

        QCOMPARE(şiiriŞifrele(vt, no, kParola), KilitSonucu::Tamam);   // the note, locked already, is left alone
        QCOMPARE(yükle(no).Şiir2, başkaNot);
        // In a bulk unlock both poems count as processed. Only the note of no is listed as not
        // opened, while düzgün's note opens back to kNot.
        const TopluSonuç aç = şairinŞiirlerininŞifresiniÇöz(vt, QStringLiteral("Cahit Sıtkı"), kParola);
        QCOMPARE(aç.işlenen, 2);
        QCOMPARE(aç.notuAçılmayan, QList<qint64>{no});
        QVERIFY(aç.şiiriAçılmayan.isEmpty());
        QCOMPARE(yükle(no).Şiir2, başkaNot);
        QVERIFY(yükle(düzgün).değerler() != önce);
        QCOMPARE(yükle(düzgün).Şiir2, kNot);
    }

    // A poem without text has nothing locked: said so, not taken for an empty password.
    void emptyPoemIsNotLocked() {
        // Stored empty by another tool: the program's own save refuses an empty poem.
        const qint64 no = ekle(QStringLiteral("Orhan Veli"), QStringLiteral("Boş"));
        // Raw SQL stores an empty first page without going through ekle.
        QVERIFY(vt.db().query(QStringLiteral("UPDATE tblŞiir SET Şiir1 = '' WHERE ŞiirSayıNo = ?")).run({no}));
        // An empty page is reported as not locked, not as a wrong or empty password.
        QCOMPARE(şiirinŞifresiniÇöz(vt, no, kParola), KilitSonucu::ŞifreliDeğil);
        QVERIFY(!kilitMesajı(KilitSonucu::ŞifreliDeğil).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPoemLock)
#include "tst_poemlock.moc"
