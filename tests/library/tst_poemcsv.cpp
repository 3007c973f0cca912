// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TestHome.h"
#include "library/Generator.h"
#include "library/PoemCsv.h"
#include "library/PoemSearchIndex.h"

#include <QBuffer>
#include <QFile>
#include <QTest>

using namespace velnora::library;

class TestPoemCsv : public QObject {
    Q_OBJECT

    velnora::test::TestHome home;
    std::unique_ptr<ŞiirVeriTabanı> vt;

    // Wraps the bytes in a QBuffer and imports them into the fresh database.
    AktarımSonucu aktar(const QByteArray& veri) {
        QBuffer b;
        b.setData(veri);
        b.open(QIODevice::ReadOnly);
        return csvAktar(*vt, b);
    }

private slots:
    // vt is constructed before opening because yol() is needed to remove the old file. Opening
    // must then create a new one.
    void init() {
        QVERIFY(velnora::shell::VeriKlasörleriniHazırla());
        vt = std::make_unique<ŞiirVeriTabanı>();
        QFile::remove(vt->yol());
        QCOMPARE(vt->ŞiirVeriTabanıAç(), ŞiirVeriTabanı::AçmaSonucu::Oluşturuldu);
    }

    // The header mixes table column names, export names in capitals and " Kind " with spaces
    // around it, and all are accepted. The values under ŞiirSayıNo and ŞiirOkunma do not survive:
    // the poem gets a new number and 0 reads. An empty group becomes "*", and the CR LF inside the
    // quoted text comes back as LF.
    void columnNamesOfTheTableAreHeadersToo() {
        const AktarımSonucu s = aktar(
            "ŞiirSayıNo,ŞairinAdı,TITLE,Şiir1,ŞiirOkunma,ŞiirGrup,NOTE, Kind \r\n"
            "77,Nâzım Hikmet,Kız Çocuğu,\"Kapıları çalan benim\r\nkapıları birer birer.\",12,,bir not,Lirik Şiir\r\n");
        QVERIFY2(s.başarılı, qPrintable(s.hata));
        QCOMPARE(s.eklenen, 1);
        const Şiir ş = vt->şairinŞiirleri(QStringLiteral("Nâzım Hikmet")).at(0);
        QVERIFY(ş.ŞiirSayıNo != QStringLiteral("77"));          // a new poem gets a new number
        QCOMPARE(ş.ŞiirOkunma, QStringLiteral("0"));
        QCOMPARE(ş.Şiir1, QStringLiteral("Kapıları çalan benim\nkapıları birer birer."));
        QCOMPARE(ş.ŞiirGrup, QStringLiteral("*"));
        QCOMPARE(ş.Şiir2, QStringLiteral("bir not"));
        QCOMPARE(ş.ŞiirTür, QStringLiteral("Lirik Şiir"));
        QCOMPARE(ş.ŞiirKayıtTarih, bugününTarihi());
    }

    // Under the export names reads, saved and lastread the values are kept. Empty ones get 0 and
    // today's date.
    void exportNamesCarryTheBookkeeping() {
        const AktarımSonucu s = aktar("poet,title,text,reads,saved,lastread\r\n"
                                      "Ahmet,Bir,metin,7,05.03.2009,17.11.2015\r\n"
                                      "Ahmet,İki,metin,,,\r\n");
        QVERIFY2(s.başarılı, qPrintable(s.hata));
        const auto şiirler = vt->şairinŞiirleri(QStringLiteral("Ahmet"));
        QCOMPARE(şiirler.size(), size_t(2));
        QCOMPARE((QStringList{şiirler[0].ŞiirOkunma, şiirler[0].ŞiirKayıtTarih, şiirler[0].ŞiirOkunmaTarih}),
                 (QStringList{"7", "05.03.2009", "17.11.2015"}));
        // Empty: as for any new poem.
        QCOMPARE((QStringList{şiirler[1].ŞiirOkunma, şiirler[1].ŞiirKayıtTarih, şiirler[1].ŞiirOkunmaTarih}),
                 (QStringList{"0", bugününTarihi(), bugününTarihi()}));
        // What export writes reads back as the same poem.
        QCOMPARE(tamCsvBaşlığı(), QStringLiteral("poet,title,text,book,group,date,score,subject,kind,translator,"
                                                 "note,critique,reads,saved,lastread\r\n"));
        // The record ends with the same three fields in header order, so an exported poem imports
        // with its bookkeeping.
        QVERIFY(tamCsvKaydı(şiirler[0]).endsWith(QStringLiteral(",7,05.03.2009,17.11.2015\r\n")));
    }

    void badFilesAddNothing_data() {
        QTest::addColumn<QByteArray>("veri");
        QTest::addColumn<int>("satır");
        QTest::addColumn<QString>("hata");
        const QByteArray iyi = "Ahmet,Bir,metin\r\n";
        QTest::newRow("empty file") << QByteArray() << 0 << "başlık satırı yok";
        QTest::newRow("missing column") << QByteArray("poet,text\r\nAhmet,metin\r\n") << 1 << "gerekli sütun yok: title";
        QTest::newRow("unknown column") << QByteArray("poet,title,text,yazar\r\n") << 1 << "bilinmeyen sütun: \"yazar\"";
        QTest::newRow("same column twice") << QByteArray("poet,title,text,ŞiirinAdı\r\n") << 1 << "iki kez";
        QTest::newRow("empty required field")
            << "poet,title,text\r\n" + iyi + "Ahmet,  ,metin\r\n" << 3 << "gerekli alan boş: title";
        QTest::newRow("field count") << "poet,title,text\r\n" + iyi + iyi + "Ahmet,Bir\r\n" << 4
                                     << "3 alan bekleniyordu, 2 alan var";
        QTest::newRow("read count not a number")
            << "poet,title,text,reads\r\n" + iyi.chopped(2) + ",12\r\n" + iyi.chopped(2) + ",beş\r\n" << 3
            << "okunma sayısı bir sayı değil: \"beş\"";
        QTest::newRow("date not in the Turkish short form")
            << QByteArray("poet,title,text,saved\r\nAhmet,Bir,metin,2009-03-05\r\n") << 2 << "GG.AA.YYYY";
        QTest::newRow("malformed quote at the end")
            << "poet,title,text\r\n" + iyi + "Ahmet,Bir,\"metin\r\n" << 3 << "tırnak işareti kapanmamış";
    }
    // The count stays 0 even when valid lines came before the bad one, so an import either adds
    // every poem or none.
    void badFilesAddNothing() {
        QFETCH(QByteArray, veri);
        QFETCH(int, satır);
        QFETCH(QString, hata);
        const AktarımSonucu s = aktar(veri);
        QVERIFY(!s.başarılı);
        QCOMPARE(s.satır, satır);
        QVERIFY2(s.hata.contains(hata), qPrintable(s.hata));
        QCOMPARE(vt->şiirSayısı(), 0);
        // The connection is usable afterwards: the next file goes in.
        QVERIFY(aktar("poet,title,text\r\nA,B,C\r\n").başarılı);
        QCOMPARE(vt->şiirSayısı(), 1);
    }

    // 120 poems by 15 poets with seed 9. Calling şiirlerÜret with the same poet count and seed
    // regenerates the first poem, so its multi-line text can be looked up in the database.
    void generatedLibraryImportsWhole() {
        QByteArray veri;
        {
            QTextStream çıktı(&veri);
            csvÜret(çıktı, 120, 15, 9);
        }
        const AktarımSonucu s = aktar(veri);
        QVERIFY2(s.başarılı, qPrintable(s.hata));
        QCOMPARE(s.eklenen, 120);
        QCOMPARE(vt->şairSayısı(), 15);
        const Şiir ilk = şiirlerÜret(1, 15, 9).front();
        const auto şiirler = vt->şairinŞiirleri(ilk.ŞairinAdı);
        QVERIFY(std::any_of(şiirler.begin(), şiirler.end(), [&](const Şiir& ş) { return ş.Şiir1 == ilk.Şiir1; }));
    }

    // A watched import hears the poems added, their total reckoned from the
    // share of the file read, and ends on what was added.
    void watchedImportEndsOnWhatWasAdded() {
        // With 1000 poems the import reports progress more than once. yapılan must rise at each
        // step. The first total is already an estimate, while the last step is final, not
        // estimated, and at 1000 of 1000.
        QByteArray veri;
        {
            QTextStream çıktı(&veri);
            csvÜret(çıktı, 1000, 20, 4);
        }
        QBuffer b(&veri);
        b.open(QIODevice::ReadOnly);
        std::vector<velnora::shell::İlerlemeAdımı> adımlar;
        const AktarımSonucu s = csvAktar(*vt, b, [&](const velnora::shell::İlerlemeAdımı& a) { adımlar.push_back(a); });
        QVERIFY2(s.başarılı, qPrintable(s.hata));
        QCOMPARE(s.eklenen, 1000);
        QVERIFY(adımlar.size() >= 2);
        for (size_t i = 1; i < adımlar.size(); ++i) QVERIFY(adımlar[i].yapılan > adımlar[i - 1].yapılan);
        QVERIFY(adımlar.front().toplam > 0);   // reckoned from the start
        const velnora::shell::İlerlemeAdımı& son = adımlar.back();
        QVERIFY(son.son && !son.tahmini);
        QCOMPARE(son.yapılan, qint64(1000));
        QCOMPARE(son.toplam, qint64(1000));
    }

    // The file is read ahead on a second thread, which also numbers the
    // search words: what it built, over two imports, is what a rebuild from
    // the table builds.
    void importedSearchIndexEqualsRebuild() {
        // Two imports go into one database. The second adds a line with dotless ı, capital İ, long
        // s, the Kelvin sign and hyphen and semicolon breaks, padded with empty fields to 12.
        for (int tohum : {3, 4}) {
            QByteArray veri;
            QTextStream çıktı(&veri);
            csvÜret(çıktı, 1500, 40, tohum);
            çıktı.flush();
            if (tohum == 4) veri += "Yeni Şair,Son,\"ılık İĞNE, yepyeni-kelime; ſes \u212Aar\",,,,,,,,,\r\n";
            const AktarımSonucu s = aktar(veri);
            QVERIFY2(s.başarılı, qPrintable(s.hata));
        }
        // The index built during import is saved as text, dropped and rebuilt from the table. It
        // must match row for row, word numbers included.
        QVERIFY(aramaDiziniGeçerli(vt->db()));
        const QStringList içe = dizinTabloları();
        QVERIFY(aramaDiziniKaldır(vt->db()));
        QVERIFY(aramaDiziniHazırla(vt->db()));
        QCOMPARE(dizinTabloları(), içe);
    }

    // A write that fails half-way (the file may not grow) stops the reading
    // thread, names the line and leaves nothing behind.
    void writeFailureMidFileAddsNothing() {
        QByteArray veri;
        QTextStream çıktı(&veri);
        csvÜret(çıktı, 6000, 30, 5);
        çıktı.flush();
        const qint64 sayfa = vt->db().scalar(QStringLiteral("PRAGMA page_count")).toLongLong();
        QVERIFY(vt->db().exec(QStringLiteral("PRAGMA max_page_count = %1").arg(sayfa + 100)));
        const AktarımSonucu s = aktar(veri);
        QVERIFY(!s.başarılı);
        QVERIFY2(s.hata.startsWith(QStringLiteral("şiir veritabanına yazılamadı")), qPrintable(s.hata));
        QVERIFY2(s.satır > 2 && s.satır < veri.count('\n') / 2, qPrintable(QString::number(s.satır)));
        QCOMPARE(vt->şiirSayısı(), 0);
        QVERIFY(vt->db().exec(QStringLiteral("PRAGMA max_page_count = 1000000000")));
        QVERIFY(aktar(veri).başarılı);
        QCOMPARE(vt->şiirSayısı(), 6000);
        QVERIFY(aramaDiziniGeçerli(vt->db()));
    }

private:
    // Every row of the search index's tables, as text.
    QStringList dizinTabloları() {
        // Each of the four tables is read in a fixed order and blobs come out as hex, so two
        // builds compare as plain string lists.
        QStringList satırlar;
        for (const char* sql : {"SELECT no, kelime FROM tblŞiirAraKelime ORDER BY no",
                                "SELECT kelime, parça, hex(satırlar) FROM tblŞiirAraGeçiş ORDER BY kelime, parça",
                                "SELECT no, ad, sıra, ikiliSıra FROM tblŞiirAraŞair ORDER BY no",
                                "SELECT parça, hex(şairler) FROM tblŞiirAraSatır ORDER BY parça"}) {
            velnora::db::Query q = vt->db().query(QString::fromUtf8(sql));
            while (q.next()) {
                QStringList alanlar;
                for (int i = 0; i < q.columnCount(); ++i) alanlar << q.text(i);
                satırlar << alanlar.join(QLatin1Char('|'));
            }
        }
        return satırlar;
    }
};

QTEST_GUILESS_MAIN(TestPoemCsv)
#include "tst_poemcsv.moc"
