// The search index of the poem file: a pre-filter that must never change an
// answer. Searches through it are compared with the plain Turkish like() scan
// over thousands of random conditions; the index follows every write, also
// writes made by a plain SQLite connection; and a missing or stale index is
// built anew when the file is opened.

#include "common/TestHome.h"
#include "library/Generator.h"
#include "library/PoemDatabase.h"
#include "library/PoemLists.h"
#include "library/PoemSearchIndex.h"
#include "search/ConditionBuilder.h"
#include "search/TrigramFilter.h"
#include "texttools/TurkishText.h"

#include <QRandomGenerator>
#include <QtTest>

#include <sqlite3.h>

using namespace velnora;

namespace {

// A connection without Velnora's functions, as another tool would open the file.
class DüzBağlantı {
public:
    explicit DüzBağlantı(const QString& yol) { sqlite3_open(yol.toUtf8().constData(), &db_); }
    ~DüzBağlantı() { sqlite3_close(db_); }
    bool çalıştır(const QString& sql) { return sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK; }

private:
    sqlite3* db_ = nullptr;
};

QString metinParçası(QRandomGenerator& r, const QString& kaynak) {
    const QList<uint> harfler = kaynak.toUcs4();
    if (harfler.isEmpty()) return QStringLiteral("a");
    const int baş = r.bounded(int(harfler.size()));
    const int uzunluk = 1 + r.bounded(7);
    QString s;
    for (int i = baş; i < harfler.size() && i < baş + uzunluk; ++i) {
        char32_t c = harfler[i];
        switch (r.bounded(12)) {   // case changes and the characters a search treats specially
        case 0: c = tr::upper(c); break;
        case 1: c = tr::lower(c); break;
        case 2: s += QLatin1Char('\''); break;
        case 3: s += QLatin1Char(r.bounded(2) ? '%' : '_'); break;
        default: break;
        }
        s += QString::fromUcs4(&c, 1);
    }
    return s;
}

}  // namespace

class TestSearchIndex : public QObject {
    Q_OBJECT

    test::TestHome ev;

    QStringList şairler(library::ŞiirVeriTabanı& vt, const QList<search::Condition>& koşullar, bool dizinle) {
        QStringList sqller;
        QVariantList değerler;
        for (const auto& k : koşullar) {
            sqller << k.sql();
            değerler += k.params();
        }
        library::ListeSüzgeci s{false, sqller.join(QStringLiteral(" OR ")), değerler, {}, false};
        if (dizinle) {
            const search::TrigramSüzgeci ön = search::trigramSüzgeci(koşullar);
            s.önSüzgeç = ön.sorgu;
            s.önSüzgeçKesin = ön.kesin;
        }
        return library::listelenecekŞairler(vt, s);
    }

    QStringList ara(library::ŞiirVeriTabanı& vt, const QString& sütun, const QString& metin) {
        return şairler(vt, {search::AramaKoşulu(sütun, metin, search::kVarsayılanSeçenekler)}, true);
    }

private slots:
    // Every spelling the Turkish folding makes a safe letter is found by the
    // index under that letter; for exact letters nothing else is (all of
    // Unicode's basic plane, each spelling in a row of its own).
    void safeLettersFoldAlike() {
        const QString yol = ev.filePath(QStringLiteral("harf.db"));
        QVERIFY(db::Database::createFile(yol, QStringLiteral("CREATE TABLE x (a TEXT)")));
        db::Database db;
        QVERIFY(db.open(yol));
        QVERIFY(db.exec(QStringLiteral("CREATE VIRTUAL TABLE h USING fts5(a, tokenize='trigram')")));
        {
            db::Transaction t(db);
            db::Query ekle = db.query(QStringLiteral("INSERT INTO h(rowid, a) VALUES (?, ?)"));
            for (char32_t c = 1; c < 0x10000; ++c) {
                if (c >= 0xD800 && c < 0xE000) continue;
                QVERIFY(ekle.run({qint64(c), QStringLiteral("qq") + QChar(char16_t(c)) + QStringLiteral("qq")}));
            }
            QVERIFY(t.commit());
        }
        QList<char32_t> güvenli{U'ç', U'ğ', U'ö', U'ş', U'ü'};
        for (char32_t c = 1; c < 0x80; ++c)
            if (tr::fold(c) == c) güvenli << c;
        int sınanan = 0;
        for (char32_t c : güvenli) {
            if (!search::trigramGüvenli(c)) continue;
            ++sınanan;
            QSet<qint64> bulunan;
            const QString harf = QString::fromUcs4(&c, 1).replace(QLatin1Char('"'), QStringLiteral("\"\""));
            db::Query q = db.query(QStringLiteral("SELECT rowid FROM h WHERE h MATCH ?"), {QStringLiteral("\"qq") + harf + QLatin1Char('"')});
            while (q.next()) bulunan << q.integer(0);
            for (char32_t t = 1; t < 0x10000; ++t) {
                if (t >= 0xD800 && t < 0xE000) continue;
                const bool türkçe = tr::fold(t) == c;
                if (türkçe) QVERIFY2(bulunan.contains(t), qPrintable(QStringLiteral("U+%1 for %2").arg(uint(t), 4, 16).arg(harf)));
                if (search::trigramKesin(c) && bulunan.contains(t))
                    QVERIFY2(türkçe, qPrintable(QStringLiteral("U+%1 for %2").arg(uint(t), 4, 16).arg(harf)));
            }
        }
        QVERIFY(sınanan > 80);
        QVERIFY(!search::trigramGüvenli(U'i') && !search::trigramGüvenli(U'ı') && !search::trigramKesin(U's'));
    }

    // Random conditions on every column, with every option and the group
    // syntax: the index never changes the poets listed, nor their order.
    void randomConditionsListSamePoets() {
        library::ŞiirVeriTabanı vt(ev.filePath(QStringLiteral("rastgele.mdb")));
        QCOMPARE(vt.ŞiirVeriTabanıAç(), library::ŞiirVeriTabanı::AçmaSonucu::Oluşturuldu);
        std::vector<library::Şiir> örnekler;
        {
            library::ŞiirÜretici üretici(60, 11);
            library::ŞiirVeriTabanı::TopluEkleme ekleme(vt);
            for (int i = 0; i < 1500; ++i) {
                library::Şiir ş = üretici.sonraki();
                // Case variants of one poet, and letters the two foldings treat apart.
                if (i % 7 == 0) ş.ŞairinAdı = tr::upper(ş.ŞairinAdı);
                if (i % 11 == 0) ş.Şiir1 += QStringLiteral("\nIRMAK İNCİ ıslak Kelvin \u212Aar ſes GÜL'ün %_ Çİçek \"söz\"");
                if (i % 13 == 0) ş.ŞiirinAdı = QStringLiteral("Şu'nun GÜLÜ ı İ i I");
                QVERIFY(ekleme.ekle(ş));
                if (i % 5 == 0) örnekler.push_back(ş);
            }
            QVERIFY(ekleme.bitir());
        }
        QVERIFY(library::aramaDiziniGeçerli(vt.db(), true));

        QRandomGenerator r(2026);
        const QStringList sütunlar = search::aramaSütunları();
        int daraltılan = 0, kesin = 0;
        for (int deneme = 0; deneme < 3000; ++deneme) {
            const bool hepsi = r.bounded(10) == 0;
            const QString sütun = r.bounded(2) ? QStringLiteral("Şiir1") : sütunlar[r.bounded(int(sütunlar.size()))];
            const library::Şiir& ş = örnekler[size_t(r.bounded(int(örnekler.size())))];
            QString metin = metinParçası(r, *ş.alan(sütun));
            const bool grup = r.bounded(4) == 0;
            if (r.bounded(3) == 0) metin += QLatin1Char(' ') + metinParçası(r, ş.Şiir1);
            if (grup && r.bounded(2)) metin = QStringLiteral("+") + metin + QStringLiteral(" -\"") + metinParçası(r, ş.Şiir1) + QLatin1Char('"');
            search::AramaSeçenekleri seçenekler{};
            for (bool& b : seçenekler) b = r.bounded(2);
            QList<search::Condition> koşullar;
            for (const QString& s : hepsi ? sütunlar : QStringList{sütun})
                koşullar << search::SeçiliAramaKoşulu(s, metin, seçenekler, grup);
            const search::TrigramSüzgeci ön = search::trigramSüzgeci(koşullar);
            daraltılan += !ön.sorgu.isEmpty();
            kesin += ön.kesin;
            QCOMPARE(şairler(vt, koşullar, true), şairler(vt, koşullar, false));
        }
        // The comparison is only worth something when the index was used.
        QVERIFY2(daraltılan > 600 && kesin > 20, qPrintable(QStringLiteral("%1 %2").arg(daraltılan).arg(kesin)));
    }

    // Adding, editing, renaming and deleting through the store and through a
    // plain connection: the index follows.
    void indexFollowsEveryWrite() {
        const QString yol = ev.filePath(QStringLiteral("izle.mdb"));
        library::ŞiirVeriTabanı vt(yol);
        QVERIFY(vt.ŞiirVeriTabanıAç() != library::ŞiirVeriTabanı::AçmaSonucu::Başarısız);
        library::Şiir ş;
        ş.ŞairinAdı = QStringLiteral("Ayşe");
        ş.ŞiirinAdı = QStringLiteral("Bir");
        ş.Şiir1 = QStringLiteral("gölgeler uzar");
        const qint64 no = vt.ekle(ş);
        QVERIFY(no > 0);
        QCOMPARE(ara(vt, QStringLiteral("Şiir1"), QStringLiteral("gölge")), QStringList{QStringLiteral("Ayşe")});

        ş.ŞiirSayıNo = QString::number(no);
        ş.Şiir1 = QStringLiteral("dağlar susar");
        QVERIFY(vt.güncelle(ş));
        QVERIFY(ara(vt, QStringLiteral("Şiir1"), QStringLiteral("gölge")).isEmpty());
        QCOMPARE(ara(vt, QStringLiteral("Şiir1"), QStringLiteral("dağlar")), QStringList{QStringLiteral("Ayşe")});

        {
            DüzBağlantı düz(yol);
            QVERIFY(düz.çalıştır(QStringLiteral("UPDATE tblŞiir SET ŞairinAdı = 'Zeynep', Şiir1 = 'çöller yanar' WHERE ŞiirSayıNo = %1").arg(no)));
            QVERIFY(düz.çalıştır(QStringLiteral("INSERT INTO tblŞiir (ŞairinAdı, ŞiirinAdı, Şiir1) VALUES ('Nazım', 'İki', 'DAĞLAR yanar')")));
        }
        QCOMPARE(ara(vt, QStringLiteral("Şiir1"), QStringLiteral("yanar")), (QStringList{QStringLiteral("Nazım"), QStringLiteral("Zeynep")}));
        QCOMPARE(ara(vt, QStringLiteral("ŞairinAdı"), QStringLiteral("zeynep")), QStringList{QStringLiteral("Zeynep")});
        {
            DüzBağlantı düz(yol);
            QVERIFY(düz.çalıştır(QStringLiteral("DELETE FROM tblŞiir WHERE ŞiirSayıNo = %1").arg(no)));
        }
        QCOMPARE(ara(vt, QStringLiteral("Şiir1"), QStringLiteral("yanar")), QStringList{QStringLiteral("Nazım")});
        QVERIFY(library::aramaDiziniGeçerli(vt.db(), true));
    }

    // An index without its triggers, or gone, is not used (the plain scan
    // answers) and is built anew at the next opening.
    void missingOrStaleIndexRebuilt_data() {
        QTest::addColumn<QString>("bozma");
        QTest::newRow("tetikler silindi") << QStringLiteral("DROP TRIGGER \"tblŞiirAra_ekle\"; DROP TRIGGER \"tblŞiirAra_değiştir\"");
        QTest::newRow("dizin silindi") << QStringLiteral("DROP TRIGGER \"tblŞiirAra_ekle\"; DROP TRIGGER \"tblŞiirAra_sil\"; "
                                                         "DROP TRIGGER \"tblŞiirAra_değiştir\"; DROP TABLE \"tblŞiirAra\"");
    }
    void missingOrStaleIndexRebuilt() {
        QFETCH(QString, bozma);
        const QString yol = ev.filePath(QStringLiteral("eski-%1.mdb").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
        library::ŞiirVeriTabanı vt(yol);
        QVERIFY(vt.ŞiirVeriTabanıAç() != library::ŞiirVeriTabanı::AçmaSonucu::Başarısız);
        library::Şiir ş;
        ş.ŞairinAdı = QStringLiteral("Ayşe");
        ş.ŞiirinAdı = QStringLiteral("Bir");
        ş.Şiir1 = QStringLiteral("gölgeler uzar");
        QVERIFY(vt.ekle(ş) > 0);
        vt.kapat();
        {
            DüzBağlantı düz(yol);
            QVERIFY(düz.çalıştır(bozma));
            QVERIFY(düz.çalıştır(QStringLiteral("INSERT INTO tblŞiir (ŞairinAdı, ŞiirinAdı, Şiir1) VALUES ('Nazım', 'İki', 'uzar GÖLGE')")));
            QVERIFY(düz.çalıştır(QStringLiteral("UPDATE tblŞiir SET Şiir1 = 'yok' WHERE ŞairinAdı = 'Ayşe'")));
        }
        QVERIFY(vt.okumakİçinAç());
        QVERIFY(!library::aramaDiziniGeçerli(vt.db(), false));
        QCOMPARE(ara(vt, QStringLiteral("Şiir1"), QStringLiteral("gölge")), QStringList{QStringLiteral("Nazım")});
        vt.kapat();
        QVERIFY(vt.ŞiirVeriTabanıAç() != library::ŞiirVeriTabanı::AçmaSonucu::Başarısız);
        QVERIFY(library::aramaDiziniGeçerli(vt.db(), true));
        QCOMPARE(ara(vt, QStringLiteral("Şiir1"), QStringLiteral("gölge")), QStringList{QStringLiteral("Nazım")});
        QCOMPARE(ara(vt, QStringLiteral("Şiir1"), QStringLiteral("yok")), QStringList{QStringLiteral("Ayşe")});
    }
};

QTEST_GUILESS_MAIN(TestSearchIndex)
#include "tst_searchindex.moc"
