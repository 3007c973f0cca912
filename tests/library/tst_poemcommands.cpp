// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TestHome.h"
#include "library/PoemCommands.h"
#include "library/PoemExport.h"

#include <QFile>
#include <QTest>

using namespace velnora::library;

namespace {
// Only the poet, title, text and group are set. With no text given, Şiir1 becomes the title plus "
// dizesi", so it is never empty.
Şiir şiir(const QString& şair, const QString& başlık, const QString& grup = {}, const QString& metin = {}) {
    Şiir ş;
    ş.ŞairinAdı = şair;
    ş.ŞiirinAdı = başlık;
    ş.Şiir1 = metin.isEmpty() ? başlık + QStringLiteral(" dizesi") : metin;
    ş.ŞiirGrup = grup;
    return ş;
}
}  // namespace

class TestPoemCommands : public QObject {
    Q_OBJECT

    velnora::test::TestHome home;
    // init recreates this and cleanup drops it, so each test function works on a freshly created
    // database file.
    std::unique_ptr<ŞiirVeriTabanı> vt;

    // qFatal stops the whole run when the insert gives no positive row number, since every later
    // check would rest on a missing poem.
    qint64 ekle(const Şiir& ş) {
        const qint64 no = vt->ekle(ş);
        if (no <= 0) qFatal("fixture poem not added");
        return no;
    }
    // A missing poem yields a default Şiir, so field comparisons fail instead of reading an empty
    // optional.
    Şiir yükle(qint64 no) { return vt->şiirYükle(no).value_or(Şiir{}); }
    QStringList başlıklar(const QString& şair) {
        QStringList l;
        for (const Şiir& ş : vt->şairinŞiirleri(şair)) l << ş.ŞiirinAdı;
        return l;
    }
    // Makes every later write of tblŞiir fail, as a locked or damaged file would.
    void yazmayıEngelle() {
        // Two BEFORE triggers are created, engelUPDATE and engelDELETE, because %1 fills both the
        // name and the event. Inserts stay allowed.
        for (const char* olay : {"UPDATE", "DELETE"})
            QVERIFY(vt->db().exec(QStringLiteral("CREATE TRIGGER engel%1 BEFORE %1 ON tblŞiir "
                                                 "BEGIN SELECT RAISE(ABORT, 'salt okunur'); END")
                                      .arg(QLatin1String(olay))));
    }

private slots:
    // The order matters: remove the file, prepare the folders, then open. The open must therefore
    // report Oluşturuldu and never an existing database.
    void init() {
        QFile::remove(velnora::shell::şiirVeriTabanıYolu());
        velnora::shell::VeriKlasörleriniHazırla();
        vt = std::make_unique<ŞiirVeriTabanı>();
        QCOMPARE(vt->ŞiirVeriTabanıAç(), ŞiirVeriTabanı::AçmaSonucu::Oluşturuldu);
    }
    void cleanup() { vt.reset(); }

    // A score of 4 is stored as the text "4". A number past the only poem gives Yok, not
    // Başarısız.
    void scoreIsStoredAsText() {
        const qint64 no = ekle(şiir(QStringLiteral("Ahmet Arif"), QStringLiteral("Anlatamıyorum")));
        QCOMPARE(şiirPuanıVer(*vt, no, 4), KomutSonucu::Yapıldı);
        QCOMPARE(yükle(no).ŞiirPuan, QStringLiteral("4"));
        QCOMPARE(şiirPuanıVer(*vt, no + 99, 4), KomutSonucu::Yok);
    }

    // The count is added to in the database, from what is stored there, and
    // the stored result comes back for the window's label.
    void readCount_data() {
        QTest::addColumn<QString>("önceki");   // stored before
        QTest::addColumn<int>("fark");
        QTest::addColumn<int>("sonuç");
        QTest::addColumn<QString>("kayıtlı");  // stored after, and given back
        QTest::newRow("plus from 0") << "0" << 1 << int(KomutSonucu::Yapıldı) << "1";
        QTest::newRow("plus from a count set elsewhere") << "41" << 1 << int(KomutSonucu::Yapıldı) << "42";
        QTest::newRow("minus from 3") << "3" << -1 << int(KomutSonucu::Yapıldı) << "2";
        // Going below zero is refused with Yok, and the count stays 0.
        QTest::newRow("minus from 0 stays") << "0" << -1 << int(KomutSonucu::Yok) << "0";
        QTest::newRow("blank counts as 0") << "" << 1 << int(KomutSonucu::Yapıldı) << "1";
    }
    void readCount() {
        QFETCH(QString, önceki);
        QFETCH(int, fark);
        QFETCH(int, sonuç);
        QFETCH(QString, kayıtlı);
        const qint64 no = ekle(şiir(QStringLiteral("Can Yücel"), QStringLiteral("Sevgi Duvarı")));
        const QString eskiTarih = QStringLiteral("01.01.2001");
        // This UPDATE has no WHERE, but the table holds only this poem. The old date lets the
        // check below tell whether the read date was refreshed, which should happen only on
        // Yapıldı.
        QVERIFY(vt->db().exec(QStringLiteral("UPDATE tblŞiir SET ŞiirOkunma = ?, ŞiirOkunmaTarih = ?"), {önceki, eskiTarih}));
        QString yeni;
        QCOMPARE(int(okunmaSayısınıDeğiştir(*vt, no, fark, &yeni)), sonuç);
        QCOMPARE(yeni, kayıtlı);
        const Şiir ş = yükle(no);
        QCOMPARE(ş.ŞiirOkunma, kayıtlı);
        QCOMPARE(ş.ŞiirOkunmaTarih, sonuç == int(KomutSonucu::Yapıldı) ? bugününTarihi() : eskiTarih);
        // no + 1 names no row, because the fresh database holds a single poem.
        QCOMPARE(okunmaSayısınıDeğiştir(*vt, no + 1, 1, &yeni), KomutSonucu::Yok);   // no such poem
    }

    // When a poet's last poem is deleted, the poet leaves the şairler list. A second delete of the
    // same number gives Yok.
    void deletingLastPoemRemovesPoet() {
        const qint64 no = ekle(şiir(QStringLiteral("Cahit Sıtkı"), QStringLiteral("Otuz Beş Yaş")));
        ekle(şiir(QStringLiteral("Orhan Veli"), QStringLiteral("İstanbul'u Dinliyorum")));
        QCOMPARE(şiiriSil(*vt, no), KomutSonucu::Yapıldı);
        QCOMPARE(vt->şairler(), QStringList{QStringLiteral("Orhan Veli")});
        QCOMPARE(şiiriSil(*vt, no), KomutSonucu::Yok);
    }

    // Deleting by poet matches the name regardless of case, so "Üç" goes too, but the poem in
    // kBenimŞiirlerim stays. That leaves İki and Sessiz Gemi, a count of 2. Deleting everything
    // then keeps only İki and Günlük, both in kBenimŞiirlerim.
    void bulkDeletionsKeepOwnPoems() {
        const QString şair = QStringLiteral("Nâzım'ın Dostu");
        ekle(şiir(şair, QStringLiteral("Bir"), QStringLiteral("Türk Şairler")));
        ekle(şiir(şair, QStringLiteral("İki"), kBenimŞiirlerim));
        ekle(şiir(QStringLiteral("nÂZIM'IN DOSTU"), QStringLiteral("Üç")));   // same poet, other case
        ekle(şiir(QStringLiteral("Yahya Kemal"), QStringLiteral("Sessiz Gemi")));
        QVERIFY(şairinŞiirleriniSil(*vt, şair));
        QCOMPARE(başlıklar(şair), QStringList{QStringLiteral("İki")});
        QCOMPARE(vt->şiirSayısı(), 2);

        ekle(şiir(QStringLiteral("Ben"), QStringLiteral("Günlük"), kBenimŞiirlerim));
        QVERIFY(tümŞiirleriSil(*vt));
        QCOMPARE(vt->şairler(), (QStringList{QStringLiteral("Ben"), şair}));
        QCOMPARE(vt->şiirSayısı(), 2);
    }

    // The old name contains an apostrophe. After the rename both poems sit under one poet, listed
    // by title.
    void renameOntoExistingPoetMerges() {
        const QString eski = QStringLiteral("O'Hara"), yeni = QStringLiteral("Attilâ İlhan");
        ekle(şiir(eski, QStringLiteral("Ben Sana Mecburum")));
        ekle(şiir(yeni, QStringLiteral("Aysel Git Başımdan")));
        QVERIFY(şairAdınıDeğiştir(*vt, eski, yeni));
        QCOMPARE(vt->şairler(), QStringList{yeni});
        QCOMPARE(başlıklar(yeni),
                 (QStringList{QStringLiteral("Aysel Git Başımdan"), QStringLiteral("Ben Sana Mecburum")}));
    }

    // Once writes are blocked, every command reports failure. The count stays 1, so the delete did
    // not go through in part.
    void refusedWritesAreReported() {
        const qint64 no = ekle(şiir(QStringLiteral("Şair"), QStringLiteral("Şiir")));
        yazmayıEngelle();
        QCOMPARE(şiirPuanıVer(*vt, no, 2), KomutSonucu::Başarısız);
        QCOMPARE(okunmaSayısınıDeğiştir(*vt, no, 1), KomutSonucu::Başarısız);
        QCOMPARE(şiiriSil(*vt, no), KomutSonucu::Başarısız);
        QVERIFY(!şairinŞiirleriniSil(*vt, QStringLiteral("Şair")));
        QVERIFY(!şairAdınıDeğiştir(*vt, QStringLiteral("Şair"), QStringLiteral("Başka")));
        QCOMPARE(vt->şiirSayısı(), 1);
    }

    // The expected file has CR LF line ends, a 46-dash rule before each poem and after the last,
    // tab-indented numbers and the poet's name under each text. Çok Eski comes before Zambak,
    // which plain code-point order (Ç after Z) would not give. "<tek satır>" is written as is, and
    // the other poet's poem is left out.
    void poetListFileHasExactLayout() {
        const QString şair = QStringLiteral("Ece Ayhan");
        ekle(şiir(şair, QStringLiteral("Zambak"), {}, QStringLiteral("bir\niki")));
        ekle(şiir(şair, QStringLiteral("Çok Eski"), {}, QStringLiteral("<tek satır>")));
        ekle(şiir(QStringLiteral("Başkası"), QStringLiteral("Araya Giren")));
        const QString dosya = velnora::shell::şiirlerDosyasıYolu();
        QCOMPARE(şairinŞiirListesiniYaz(*vt, şair, dosya), ListeSonucu::Yazıldı);
        QFile f(dosya);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString çizgi(46, QLatin1Char('-'));
        const QString beklenen = QStringLiteral("Ece Ayhan\r\n\t\t\t\tŞiir Sayısı:2\r\n\r\n") + çizgi +
                                 QStringLiteral("\r\n\t1) Çok Eski\r\n\r\n<tek satır>\r\n\r\n\t\t\tEce Ayhan\r\n") +
                                 çizgi +
                                 QStringLiteral("\r\n\t2) Zambak\r\n\r\nbir\r\niki\r\n\r\n\t\t\tEce Ayhan\r\n") +
                                 çizgi + QStringLiteral("\r\n");
        QCOMPARE(QString::fromUtf8(f.readAll()), beklenen);
    }

    // A list that cannot be written says why, in Turkish.
    void listThatCannotBeWrittenSaysWhy() {
        ekle(şiir(QStringLiteral("Zeki"), QStringLiteral("Kar")));
        // The path runs through a folder named ".yok/" that this setup does not create.
        const QString klasör = velnora::shell::şiirlerDosyasıYolu() + QStringLiteral(".yok/");
        QString neden;
        QCOMPARE(şairinŞiirListesiniYaz(*vt, QStringLiteral("Zeki"), klasör + QStringLiteral("Şiirler.txt"), &neden),
                 ListeSonucu::Başarısız);
        QCOMPARE(neden, QStringLiteral("klasör yok"));
    }

    void allPoemsListFollowsCondition() {
        ekle(şiir(QStringLiteral("Zeki"), QStringLiteral("Gül'ün Şarkısı")));
        ekle(şiir(QStringLiteral("Ahmet"), QStringLiteral("Kar")));
        const QString dosya = velnora::shell::şiirlerDosyasıYolu();
        QCOMPARE(şiirListesiniYaz(*vt, {}, {}, dosya), ListeSonucu::Yazıldı);
        QFile f(dosya);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList satırlar = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
        QCOMPARE(satırlar.value(0), QStringLiteral("\t\t\tToplam Şiir Sayısı:2"));
        QCOMPARE(satırlar.value(3), QStringLiteral("\t1) Kar"));
        f.close();

        // The condition binds its value as a parameter, so the apostrophe needs no escaping.
        // "%gül'ün%" matches despite the capital G.
        QCOMPARE(şiirListesiniYaz(*vt, QStringLiteral("ŞiirinAdı LIKE ?"), {QStringLiteral("%gül'ün%")}, dosya),
                 ListeSonucu::Yazıldı);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith("\t\t\tToplam Şiir Sayısı:1\r\n"));
        f.close();

        // The file is removed first, so its absence after an empty result (Boş) shows that nothing
        // was written.
        QVERIFY(QFile::remove(dosya));
        QCOMPARE(şiirListesiniYaz(*vt, QStringLiteral("ŞiirinAdı LIKE ?"), {QStringLiteral("yok")}, dosya),
                 ListeSonucu::Boş);
        QVERIFY(!QFile::exists(dosya));
    }
};

QTEST_GUILESS_MAIN(TestPoemCommands)
#include "tst_poemcommands.moc"
