// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TestHome.h"
#include "library/PoemDatabase.h"

#include "texttools/TurkishText.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTest>

using namespace velnora::library;
using Açma = ŞiirVeriTabanı::AçmaSonucu;

// Registers the open-result enum with Qt's meta-type system, so opening_data can use it as a
// column type and QFETCH can read it back.
Q_DECLARE_METATYPE(ŞiirVeriTabanı::AçmaSonucu)

class TestPoemDatabase : public QObject {
    Q_OBJECT

    velnora::test::TestHome home;

    // Builds a poem with only the poet, title and first text page set, which are the three fields
    // ekle refuses to store without. Every other field stays empty, so the add test can check how
    // placeholders are filled in. Callers pass just a poet to get distinct names, or an empty
    // QString to build a poem that must be refused.
    static Şiir yeniŞiir(const QString& şair = QStringLiteral("Cahit Sıtkı"),
                         const QString& ad = QStringLiteral("Otuz Beş Yaş")) {
        Şiir ş;
        ş.ŞairinAdı = şair;
        ş.ŞiirinAdı = ad;
        ş.Şiir1 = QStringLiteral("Yaş otuz beş, yolun yarısı eder.\nDante gibi ortasındayız ömrün.");
        return ş;
    }

    // A fresh, open library in the test's data folder.
    static void açıkKütüphane(ŞiirVeriTabanı& vt) {
        // The data folders must exist before the database file can be made inside them.
        QVERIFY(velnora::shell::VeriKlasörleriniHazırla());
        // Deleting any leftover file forces the create path. Every caller therefore starts from an
        // empty table, and the open must report Oluşturuldu rather than Açıldı.
        QFile::remove(vt.yol());
        QCOMPARE(vt.ŞiirVeriTabanıAç(), Açma::Oluşturuldu);
    }

private slots:
    void createdFileHasTheExactTable() {
        ŞiirVeriTabanı vt;
        açıkKütüphane(vt);
        // A default-constructed database puts its file under the Veri data folder, with this fixed
        // name.
        QVERIFY(vt.yol().endsWith(QStringLiteral("/Veri/ŞiirŞiir.mdb")));
        QStringList sütunlar;
        auto q = vt.db().query(QStringLiteral("PRAGMA table_info(tblŞiir)"));
        while (q.next()) sütunlar << q.text(1);
        QCOMPARE(sütunlar,
                 QStringList({"ŞiirSayıNo", "ŞairinAdı", "ŞiirinAdı", "ŞiirinÇevireni", "Şiir1", "Şiir2", "Şiir3",
                              "ŞiirinKonusu", "ŞiirTarih", "ŞiirPuan", "ŞiirGrup", "ŞiirTür", "ŞiirOkunma",
                              "ŞiirKitap", "ŞiirKayıtTarih", "ŞiirOkunmaTarih"}));
        // The code's own column list must match the created table column for column, in the same
        // order.
        QCOMPARE(şiirSütunları(), sütunlar);
        QCOMPARE(vt.şiirSayısı(), 0);
        // VTOluşturmaDenemesi must read 0 here, and also after every case in opening.
        QCOMPARE(vt.VTOluşturmaDenemesi(), 0);

        // Creating again replaces the old file: its poems are gone.
        QVERIFY(vt.ekle(yeniŞiir()) > 0);
        // After closing and recreating, the next open finds the file already present, so it
        // reports Açıldı, and the poem added above is gone.
        vt.kapat();
        QVERIFY(vt.ŞiirVeriTabanıOluştur());
        QCOMPARE(vt.ŞiirVeriTabanıAç(), Açma::Açıldı);
        QCOMPARE(vt.şiirSayısı(), 0);
    }

    // Each row gives a path under the test home, the bytes to write there beforehand, and the
    // expected open result.
    void opening_data() {
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<QByteArray>("içerik");   // "-" : no file
        QTest::addColumn<Açma>("sonuç");
        QTest::newRow("missing file is created") << "Veri/ŞiirŞiir.mdb" << QByteArray("-") << Açma::Oluşturuldu;
        // Only the standard data folders are prepared, so the nested yok/yok folder never exists
        // and no file can be created in it.
        QTest::newRow("folder missing: gives up") << "yok/yok/ŞiirŞiir.mdb" << QByteArray("-") << Açma::Başarısız;
        // The explicit length of 18 keeps the embedded NUL bytes, which the plain char pointer
        // constructor would cut off at the first NUL.
        QTest::newRow("not a database") << "Veri/ŞiirŞiir.mdb" << QByteArray("Standard Jet DB\0\0\0", 18)
                                        << Açma::Başarısız;
        // An empty QByteArray differs from "-", so this row writes a zero-length file rather than
        // none.
        QTest::newRow("empty file, no poem table") << "Veri/ŞiirŞiir.mdb" << QByteArray() << Açma::Başarısız;
    }
    void opening() {
        QFETCH(QString, dosya);
        QFETCH(QByteArray, içerik);
        QFETCH(Açma, sonuç);
        QVERIFY(velnora::shell::VeriKlasörleriniHazırla());
        const QString yol = QDir(home.path()).filePath(dosya);
        QFile::remove(yol);
        if (içerik != "-") {
            QFile f(yol);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(içerik);
        }
        // The database is pointed at the row's path instead of the default one.
        ŞiirVeriTabanı vt(yol);
        QCOMPARE(vt.ŞiirVeriTabanıAç(), sonuç);
        // The database counts as open exactly when the result is not Başarısız, so a newly created
        // file is left open too.
        QCOMPARE(vt.ŞiirVTAçık(), sonuç != Açma::Başarısız);
        QCOMPARE(vt.VTOluşturmaDenemesi(), 0);
        if (içerik != "-") {
            // A file that is not ours is never overwritten.
            QFile f(yol);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), içerik);
        }
    }

    // Each call flips the open state. On a missing file, the first call creates and opens it, the
    // second closes it, and the third reopens the existing file and reports plain Açıldı.
    void openCloseToggles() {
        ŞiirVeriTabanı vt;
        QVERIFY(velnora::shell::VeriKlasörleriniHazırla());
        QFile::remove(vt.yol());
        QCOMPARE(vt.ŞiirVeriTabanıAçKapat(), ŞiirVeriTabanı::AçKapatSonucu::OluşturulupAçıldı);
        QCOMPARE(vt.ŞiirVeriTabanıAçKapat(), ŞiirVeriTabanı::AçKapatSonucu::Kapatıldı);
        QVERIFY(!vt.ŞiirVTAçık());
        QCOMPARE(vt.ŞiirVeriTabanıAçKapat(), ŞiirVeriTabanı::AçKapatSonucu::Açıldı);
        QVERIFY(vt.ŞiirVTAçık());
    }

    void addFillsPlaceholdersAndBookkeeping() {
        ŞiirVeriTabanı vt;
        açıkKütüphane(vt);
        Şiir girilen = yeniŞiir();
        girilen.ŞiirGrup = QStringLiteral("Türk Şairler");
        // The surrounding spaces are kept: the expected row below copies this field unchanged.
        girilen.ŞiirTarih = QStringLiteral(" 1945 ");  // stored as typed
        // Today's date is read both before and after the add, so a run that crosses midnight still
        // matches one of the two readings.
        const QString önce = bugününTarihi();
        const qint64 no = vt.ekle(girilen);
        QVERIFY(no > 0);
        const Şiir ş = vt.şiirYükle(no).value();
        QVERIFY(ş.ŞiirKayıtTarih == önce || ş.ŞiirKayıtTarih == bugününTarihi());
        QVERIFY(QDate::fromString(ş.ŞiirKayıtTarih, QStringLiteral("dd.MM.yyyy")).isValid());

        // The expected row is the input plus the new row number as text, "*" in each optional
        // field left empty, a read count of "0", and both the record and read dates set to the
        // stored record date. ŞiirGrup and ŞiirTarih were given by the caller, so they are not
        // replaced.
        Şiir beklenen = girilen;
        beklenen.ŞiirSayıNo = QString::number(no);
        for (auto* a : {&beklenen.ŞiirKitap, &beklenen.ŞiirPuan, &beklenen.ŞiirinKonusu, &beklenen.ŞiirTür,
                        &beklenen.Şiir2, &beklenen.Şiir3, &beklenen.ŞiirinÇevireni})
            *a = QStringLiteral("*");
        beklenen.ŞiirOkunma = QStringLiteral("0");
        beklenen.ŞiirKayıtTarih = beklenen.ŞiirOkunmaTarih = ş.ŞiirKayıtTarih;
        // değerler gives every field value in column order, so one comparison covers the whole
        // row.
        QCOMPARE(ş.değerler(), beklenen.değerler());
        QCOMPARE(vt.şiirSayısı(), 1);
    }

    void addRefusesMissingRequiredFields_data() {
        QTest::addColumn<QString>("alan");
        QTest::newRow("poet") << "ŞairinAdı";
        QTest::newRow("title") << "ŞiirinAdı";
        QTest::newRow("text") << "Şiir1";
    }
    void addRefusesMissingRequiredFields() {
        QFETCH(QString, alan);
        ŞiirVeriTabanı vt;
        açıkKütüphane(vt);
        Şiir ş = yeniŞiir();
        // alan looks a field up by its column name and returns a pointer to it, so one test body
        // clears each required field in turn. ekle must then return 0 and write nothing.
        ş.alan(alan)->clear();
        QCOMPARE(vt.ekle(ş), 0);
        QCOMPARE(vt.şiirSayısı(), 0);
    }

    void updateKeepsReadCountAndItsDate() {
        ŞiirVeriTabanı vt;
        açıkKütüphane(vt);
        const qint64 no = vt.ekle(yeniŞiir());
        // Raw SQL sets the read count, read date, record date and second page without going
        // through the class, giving known values that the update must keep or overwrite.
        QVERIFY(vt.db().exec(QStringLiteral("UPDATE tblŞiir SET ŞiirOkunma = '7', ŞiirOkunmaTarih = '01.02.2003', "
                                            "ŞiirKayıtTarih = '01.01.2000', Şiir2 = 'not' WHERE ŞiirSayıNo = ?"),
                             {no}));
        Şiir düzenlenen = vt.şiirYükle(no).value();
        düzenlenen.ŞiirinAdı = QStringLiteral("Otuz Beş Yaş (yeni)");
        düzenlenen.Şiir2.clear();
        düzenlenen.ŞiirOkunma = QStringLiteral("99");   // not the editor's to change
        // The editor cleared Şiir2 and tried to change the read count; güncelle must ignore the
        // read count.
        QVERIFY(vt.güncelle(düzenlenen));

        const Şiir ş = vt.şiirYükle(no).value();
        QCOMPARE(ş.ŞiirinAdı, QStringLiteral("Otuz Beş Yaş (yeni)"));
        // An emptied optional field gets the "*" placeholder again on update, just as on add.
        QCOMPARE(ş.Şiir2, QStringLiteral("*"));
        // The read count and read date keep the values set by the raw SQL, not the edited 99.
        QCOMPARE(ş.ŞiirOkunma, QStringLiteral("7"));
        QCOMPARE(ş.ŞiirOkunmaTarih, QStringLiteral("01.02.2003"));
        // The record date is rewritten on save, so the old stored value does not survive.
        QVERIFY(ş.ŞiirKayıtTarih != QStringLiteral("01.01.2000"));

        // Only one row exists, so no + 1 names no row and güncelle reports false.
        düzenlenen.ŞiirSayıNo = QString::number(no + 1);
        QVERIFY(!vt.güncelle(düzenlenen));
    }

    // An edit's save writes only over the row it loaded: a change made
    // meanwhile through another connection (another program) stays.
    void editSavesOnlyOverTheRowItLoaded_data() {
        QTest::addColumn<QString>("araya");   // the change made meanwhile; empty: none
        QTest::addColumn<int>("sonuç");
        using S = ŞiirVeriTabanı::Kayıt::Sonuç;
        QTest::newRow("unchanged") << QString() << int(S::Kaydedildi);
        QTest::newRow("locked meanwhile") << "UPDATE tblŞiir SET Şiir1 = 'Ab;cd<e'" << int(S::Değişmiş);
        // The read count is a column the editor cannot edit, yet changing it still counts as a
        // change to the loaded row.
        QTest::newRow("read meanwhile") << "UPDATE tblŞiir SET ŞiirOkunma = '3'" << int(S::Değişmiş);
        // Deleting the row makes the save report Yok.
        QTest::newRow("deleted meanwhile") << "DELETE FROM tblŞiir" << int(S::Yok);
    }
    void editSavesOnlyOverTheRowItLoaded() {
        QFETCH(QString, araya);
        QFETCH(int, sonuç);
        ŞiirVeriTabanı vt;
        açıkKütüphane(vt);
        const qint64 no = vt.ekle(yeniŞiir());
        const Şiir yüklenen = vt.şiirYükle(no).value();
        if (!araya.isEmpty()) {
            // A second ŞiirVeriTabanı is a separate connection on the same file. Because it is
            // declared inside the if, it is destroyed before the save below.
            ŞiirVeriTabanı başka(vt.yol());
            QVERIFY(başka.ŞiirVeriTabanıAç() != Açma::Başarısız);
            QVERIFY(başka.db().exec(araya));
        }
        // The row is read again after the other connection's change. A refused save must leave
        // exactly what that connection wrote, or, for a deleted row, still no row.
        const std::optional<Şiir> önce = vt.şiirYükle(no);
        Şiir düzenlenen = yüklenen;
        düzenlenen.Şiir1 = QStringLiteral("düzenlenen dize");
        // güncelle receives both the edited row and the row as it was loaded. The outcome depends
        // on whether the stored row still matches the loaded one.
        QCOMPARE(int(vt.güncelle(düzenlenen, yüklenen)), sonuç);
        const std::optional<Şiir> sonra = vt.şiirYükle(no);
        if (sonuç == int(ŞiirVeriTabanı::Kayıt::Sonuç::Kaydedildi)) QCOMPARE(sonra->Şiir1, düzenlenen.Şiir1);
        else QCOMPARE(sonra ? sonra->değerler() : QStringList(), önce ? önce->değerler() : QStringList());
    }

    void noteWriteTouchesOnlyTextAndNote() {
        ŞiirVeriTabanı vt;
        açıkKütüphane(vt);
        const qint64 no = vt.ekle(yeniŞiir());
        const Şiir önce = vt.şiirYükle(no).value();
        // veriRTF2Kaydet writes the first and second pages only; every other column must keep its
        // value.
        QVERIFY(vt.veriRTF2Kaydet(no, QStringLiteral("Ab;cd<e"), QStringLiteral("xy<e")));
        Şiir beklenen = önce;
        beklenen.Şiir1 = QStringLiteral("Ab;cd<e");
        beklenen.Şiir2 = QStringLiteral("xy<e");
        QCOMPARE(vt.şiirYükle(no)->değerler(), beklenen.değerler());
        // A row number that does not exist is reported as false.
        QVERIFY(!vt.veriRTF2Kaydet(no + 1, QStringLiteral("a"), QStringLiteral("b")));
    }

    void writesToAReadOnlyDatabaseReportFailure() {
        ŞiirVeriTabanı vt;
        açıkKütüphane(vt);
        const qint64 no = vt.ekle(yeniŞiir());
        const QStringList önce = vt.şiirYükle(no)->değerler();
        QVERIFY(vt.db().exec(QStringLiteral("PRAGMA query_only = ON")));

        QCOMPARE(vt.ekle(yeniŞiir(QStringLiteral("Başka Şair"))), 0);
        Şiir d = vt.şiirYükle(no).value();
        d.ŞiirinAdı = QStringLiteral("değişti");
        QVERIFY(!vt.güncelle(d));
        QVERIFY(!vt.veriRTF2Kaydet(no, QStringLiteral("x"), QStringLiteral("y")));
        {
            ŞiirVeriTabanı::TopluEkleme toplu(vt);
            // The batch counts as refused if any one of its three steps reports failure, whichever
            // step the refusal shows up in. The block ends the batch before the row is checked.
            QVERIFY(!toplu.hazır() || !toplu.ekle(yeniŞiir()) || !toplu.bitir());
        }
        // Each failed write leaves the stored row and the count untouched.
        QCOMPARE(vt.şiirYükle(no)->değerler(), önce);
        QCOMPARE(vt.şiirSayısı(), 1);
    }

    void bulkAddingIsAllOrNothing() {
        ŞiirVeriTabanı vt;
        açıkKütüphane(vt);
        {
            // A TopluEkleme destroyed without bitir undoes every poem it added.
            ŞiirVeriTabanı::TopluEkleme toplu(vt);
            QVERIFY(toplu.ekle(yeniŞiir()));
            QVERIFY(toplu.ekle(yeniŞiir(QStringLiteral("İlhan"), QStringLiteral("Bir"))));
            // destroyed without bitir(): rolled back
        }
        QCOMPARE(vt.şiirSayısı(), 0);
        ŞiirVeriTabanı::TopluEkleme toplu(vt);
        QVERIFY(toplu.ekle(yeniŞiir()));
        // A poem without a poet is refused by ekle but does not spoil the batch. bitir still
        // commits, and eklenen counts only the accepted poem.
        QVERIFY(!toplu.ekle(yeniŞiir(QString())));
        QVERIFY(toplu.bitir());
        QCOMPARE(toplu.eklenen(), 1);
        QCOMPARE(vt.şiirSayısı(), 1);
    }

    // The poet index is grown row by row while a bulk add is small beside the
    // library, dropped and made again once it is not, and put back by a
    // rollback: every way, it is there and agrees with the table.
    void poetIndexSurvivesBulkAddingOfAnySize() {
        ŞiirVeriTabanı vt;
        açıkKütüphane(vt);
        // Adds kaç poems whose poets cycle through Şair 0 to Şair 12 by i % 13. With bitir false,
        // the batch ends with the scope and rolls back.
        auto ekle = [&](int kaç, bool bitir) {
            ŞiirVeriTabanı::TopluEkleme toplu(vt);
            for (int i = 0; i < kaç; ++i)
                QVERIFY(toplu.ekle(yeniŞiir(QStringLiteral("Şair %1").arg(i % 13))));
            if (bitir) QVERIFY(toplu.bitir());
        };
        auto dizinTamam = [&] {
            // The index must exist by name in sqlite_master. integrity_check also checks indexes
            // against their table, so it must return "ok".
            QCOMPARE(vt.db().scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'idxŞairinAdı'")),
                     QStringLiteral("1"));
            QCOMPARE(vt.db().scalar(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        };
        ekle(40, true);   // into an empty table
        dizinTamam();
        ekle(3, true);    // a tenth of the library: grown row by row
        dizinTamam();
        ekle(30, false);  // past a quarter, then rolled back
        dizinTamam();
        ekle(30, true);   // past a quarter: made again
        dizinTamam();
        // The committed batches of 40, 3 and 30 make 73; the rolled-back 30 are not counted.
        QCOMPARE(vt.şiirSayısı(), 73);
        // The first 40 poems already cover all 13 values of i % 13, so later batches add no new
        // poets.
        QCOMPARE(vt.şairSayısı(), 13);
    }

    void poetsAreDistinctInTurkishOrder() {
        ŞiirVeriTabanı vt;
        açıkKütüphane(vt);
        // Initials C, Ç, I, İ and Ö exercise Turkish order, where dotless ı precedes i and Ç
        // follows C.
        for (const char* şair : {"Özdemir Asaf", "ılgaz", "Ilgaz", "İlhan Berk", "Cemal Süreya", "Çiğdem"})
            QVERIFY(vt.ekle(yeniŞiir(QString::fromUtf8(şair))) > 0);
        // A second poem by Cemal Süreya checks that a poet is listed only once.
        vt.ekle(yeniŞiir(QStringLiteral("Cemal Süreya"), QStringLiteral("Afrika")));
        // "ılgaz" and "Ilgaz" are one poet; which spelling stands for both is the engine's choice.
        QStringList şairler;
        // Names are folded before comparing, so the check holds whichever spelling of ılgaz/Ilgaz
        // the engine keeps.
        for (const QString& ş : vt.şairler()) şairler << velnora::tr::fold(ş);
        QCOMPARE(şairler, QStringList({"cemal süreya", "çiğdem", "ılgaz", "ilhan berk", "özdemir asaf"}));
        QCOMPARE(vt.şairSayısı(), 5);
        QStringList adlar;
        // Looking up the upper-case name still finds both poems by Cemal Süreya, with Afrika
        // listed before Otuz Beş Yaş.
        for (const Şiir& ş : vt.şairinŞiirleri(QStringLiteral("CEMAL SÜREYA"))) adlar << ş.ŞiirinAdı;
        QCOMPARE(adlar, QStringList({"Afrika", "Otuz Beş Yaş"}));
    }
};

// QTEST_GUILESS_MAIN supplies main with a QCoreApplication. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestPoemDatabase)
#include "tst_poemdatabase.moc"
