// SPDX-License-Identifier: GPL-3.0-or-later
// The search index of the poem file must never change an answer. Searches
// through it are compared with the plain Turkish like() scan over thousands
// of random conditions; it follows every write, also writes made by a plain
// SQLite connection; a missing or stale index is not used and is built anew
// at the next writable opening. And a file that changed after its integrity
// check passed is checked again.

#include "common/TestHome.h"
#include "library/Generator.h"
#include "library/PoemDatabase.h"
#include "library/PoemLists.h"
#include "library/PoemSearchIndex.h"
#include "search/ConditionBuilder.h"
#include "search/ContainsChains.h"
#include "texttools/TurkishText.h"

#include <QFile>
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
        switch (r.bounded(16)) {   // case changes and the characters a search treats specially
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

// The poets list as the plain statement gives it: the Turkish like() over every row.
QStringList düzTarama(library::ŞiirVeriTabanı& vt, const library::ListeSüzgeci& s) {
    QStringList çıktı;
    db::Query q = vt.db().query(QStringLiteral("SELECT DISTINCT ŞairinAdı COLLATE TRNOCASE FROM tblŞiir NOT INDEXED WHERE (%1) "
                                               "ORDER BY ŞairinAdı COLLATE TRNOCASE")
                                    .arg(s.koşul),
                                s.değerler);
    while (q.next()) çıktı << q.text(0);
    return çıktı;
}

library::ListeSüzgeci süzgeç(const QList<search::Condition>& koşullar) {
    QStringList sqller;
    QVariantList değerler;
    for (const auto& k : koşullar) {
        sqller << k.sql();
        değerler += k.params();
    }
    return {false, sqller.join(QStringLiteral(" OR ")), değerler, search::içerirZincirleri(koşullar)};
}

library::ListeSüzgeci içerir(const QString& metin) {
    return süzgeç({search::AramaKoşulu(QStringLiteral("Şiir1"), metin, search::kVarsayılanSeçenekler)});
}

library::Şiir şiir(const QString& şair, const QString& metin) {
    library::Şiir ş;
    ş.ŞairinAdı = şair;
    ş.ŞiirinAdı = QStringLiteral("Bir");
    ş.Şiir1 = metin;
    return ş;
}

}  // namespace

class TestSearchIndex : public QObject {
    Q_OBJECT

    test::TestHome ev;

    // The index answers, and as the plain scan does.
    void dizinleAynı(library::ŞiirVeriTabanı& vt, const QString& metin, const QStringList& beklenen) {
        const library::ListeSüzgeci s = içerir(metin);
        const auto dizinden = library::dizindenŞairler(vt.db(), s.içerir);
        QVERIFY2(dizinden.has_value(), qPrintable(metin));
        QCOMPARE(*dizinden, beklenen);
        QCOMPARE(düzTarama(vt, s), beklenen);
    }

private slots:
    // Words are cut and compared on like()'s folding, which must not move a
    // folded letter again.
    void foldingIsStable() {
        for (char32_t c = 1; c < 0x30000; ++c) {
            if (c >= 0xD800 && c < 0xE000) continue;
            const char32_t f = db::likeFold(c);
            QVERIFY2(db::likeFold(f) == f, qPrintable(QString::number(uint(c), 16)));
        }
    }

    // Random conditions on every column, with every option and the group
    // syntax, over a library holding case variants, numbers and NULL as poet
    // names: the poets listed and their order are the plain scan's.
    void randomConditionsListSamePoets() {
        library::ŞiirVeriTabanı vt(ev.filePath(QStringLiteral("rastgele.mdb")));
        QCOMPARE(vt.ŞiirVeriTabanıAç(), library::ŞiirVeriTabanı::AçmaSonucu::Oluşturuldu);
        std::vector<library::Şiir> örnekler;
        {
            library::ŞiirÜretici üretici(60, 11);
            library::ŞiirVeriTabanı::TopluEkleme ekleme(vt);
            for (int i = 0; i < 1500; ++i) {
                library::Şiir ş = üretici.sonraki();
                if (i % 7 == 0) ş.ŞairinAdı = tr::upper(ş.ŞairinAdı);
                if (i % 11 == 0) ş.Şiir1 += QStringLiteral("\nIRMAK İNCİ ıslak Kelvin \u212Aar ſes GÜL'ün %_ Çİçek \"söz\" a—b");
                if (i % 13 == 0) ş.ŞiirinAdı = QStringLiteral("Şu'nun GÜLÜ ı İ i I");
                QVERIFY(ekleme.ekle(ş));
                if (i % 5 == 0) örnekler.push_back(ş);
            }
            QVERIFY(ekleme.bitir());
        }
        QVERIFY(library::aramaDiziniGeçerli(vt.db()));
        {   // names another tool may leave: numbers, NULL, case variants met in either order
            DüzBağlantı düz(vt.yol());
            QVERIFY(düz.çalıştır(QStringLiteral(
                "INSERT INTO tblŞiir (ŞairinAdı, ŞiirinAdı, Şiir1) VALUES (42, 'a', 'gül dalı'), (NULL, 'b', 'gül'), "
                "(7.5, 'c', 'bir gül'), ('10', 'd', 'gül'), ('ılgaz', 'e', 'gül'), ('ILGAZ', 'f', 'gül'), ('İnci', 'g', 'gül'), "
                "('Yeni', 'h', NULL)")));
        }
        QVERIFY(!library::aramaDiziniGeçerli(vt.db()));   // the log holds the rows; the next search applies it
        QCOMPARE(*library::dizindenŞairler(vt.db(), {}), vt.şairler());

        QRandomGenerator r(2026);
        const QStringList sütunlar = search::aramaSütunları();
        int dizinden = 0;
        for (int deneme = 0; deneme < 3000; ++deneme) {
            const bool hepsi = r.bounded(10) == 0;
            const QString sütun = r.bounded(3) ? QStringLiteral("Şiir1") : sütunlar[r.bounded(int(sütunlar.size()))];
            const library::Şiir& ş = örnekler[size_t(r.bounded(int(örnekler.size())))];
            QString metin = metinParçası(r, *ş.alan(sütun));
            const bool grup = r.bounded(4) == 0;
            if (r.bounded(3) == 0) metin += QLatin1Char(' ') + metinParçası(r, ş.Şiir1);
            if (grup && r.bounded(2)) metin = QStringLiteral("+") + metin + QStringLiteral(" -\"") + metinParçası(r, ş.Şiir1) + QLatin1Char('"');
            search::AramaSeçenekleri seçenekler{};
            for (bool& b : seçenekler) b = r.bounded(2);
            if (r.bounded(2)) seçenekler = search::kVarsayılanSeçenekler;
            QList<search::Condition> koşullar;
            for (const QString& s : hepsi ? sütunlar : QStringList{sütun})
                koşullar << search::SeçiliAramaKoşulu(s, metin, seçenekler, grup);
            const library::ListeSüzgeci s = süzgeç(koşullar);
            dizinden += library::dizindenŞairler(vt.db(), s.içerir).has_value() && !s.içerir.isEmpty();
            QCOMPARE(library::listelenecekŞairler(vt, s), düzTarama(vt, s));
        }
        // The comparison is only worth something when the index answered.
        QVERIFY2(dizinden > 400, qPrintable(QString::number(dizinden)));
    }

    // Adding, editing, renaming, enciphering and deleting through the store
    // and through a plain connection: the index follows.
    void indexFollowsEveryWrite() {
        const QString yol = ev.filePath(QStringLiteral("izle.mdb"));
        library::ŞiirVeriTabanı vt(yol);
        QVERIFY(vt.ŞiirVeriTabanıAç() != library::ŞiirVeriTabanı::AçmaSonucu::Başarısız);
        library::Şiir ş = şiir(QStringLiteral("Ayşe"), QStringLiteral("gölgeler uzar"));
        const qint64 no = vt.ekle(ş);
        QVERIFY(no > 0);
        dizinleAynı(vt, QStringLiteral("GÖLGE"), {QStringLiteral("Ayşe")});

        ş.ŞiirSayıNo = QString::number(no);
        ş.Şiir1 = QStringLiteral("dağlar susar");
        QVERIFY(vt.güncelle(ş));
        dizinleAynı(vt, QStringLiteral("gölge"), {});
        dizinleAynı(vt, QStringLiteral("dağlar"), {QStringLiteral("Ayşe")});
        QVERIFY(vt.veriRTF2Kaydet(no, QStringLiteral("ırmaklar"), QStringLiteral("*")));
        dizinleAynı(vt, QStringLiteral("IRMAK"), {QStringLiteral("Ayşe")});
        dizinleAynı(vt, QStringLiteral("dağ"), {});

        {
            DüzBağlantı düz(yol);
            QVERIFY(düz.çalıştır(QStringLiteral("UPDATE tblŞiir SET ŞairinAdı = 'Zeynep', Şiir1 = 'çöller yanar' WHERE ŞiirSayıNo = %1").arg(no)));
            QVERIFY(düz.çalıştır(QStringLiteral("INSERT INTO tblŞiir (ŞairinAdı, ŞiirinAdı, Şiir1) VALUES ('Nazım', 'İki', 'DAĞLAR yanar')")));
            QVERIFY(düz.çalıştır(QStringLiteral("UPDATE tblŞiir SET ŞiirSayıNo = 900 WHERE ŞairinAdı = 'Nazım'")));
        }
        dizinleAynı(vt, QStringLiteral("yanar"), {QStringLiteral("Nazım"), QStringLiteral("Zeynep")});
        dizinleAynı(vt, QStringLiteral("ırmak"), {});
        {
            DüzBağlantı düz(yol);
            QVERIFY(düz.çalıştır(QStringLiteral("DELETE FROM tblŞiir WHERE ŞiirSayıNo = %1").arg(no)));
        }
        dizinleAynı(vt, QStringLiteral("yanar"), {QStringLiteral("Nazım")});
        QCOMPARE(*library::dizindenŞairler(vt.db(), {}), QStringList{QStringLiteral("Nazım")});
        QVERIFY(library::aramaDiziniGeçerli(vt.db()));
    }

    // An index whose triggers are gone, that is gone, or that a replaced row
    // slipped past, is not used: the plain scan answers until the next
    // writable opening builds it anew.
    void missingOrStaleIndexRebuilt_data() {
        QTest::addColumn<QString>("bozma");
        QTest::newRow("tetik silindi") << QStringLiteral("DROP TRIGGER \"tblŞiirAra_ekle\"; "
                                                         "INSERT INTO tblŞiir (ŞairinAdı, ŞiirinAdı, Şiir1) VALUES ('Nazım', 'İki', 'uzar GÖLGE')");
        QTest::newRow("dizin silindi") << QStringLiteral("DROP TABLE \"tblŞiirAraGeçiş\"; "
                                                         "INSERT INTO tblŞiir (ŞairinAdı, ŞiirinAdı, Şiir1) VALUES ('Nazım', 'İki', 'uzar GÖLGE')");
        QTest::newRow("satır değişti") << QStringLiteral("INSERT OR REPLACE INTO tblŞiir (ŞiirSayıNo, ŞairinAdı, ŞiirinAdı, Şiir1) "
                                                         "SELECT ŞiirSayıNo, 'Nazım', 'İki', 'uzar GÖLGE' FROM tblŞiir");
    }
    void missingOrStaleIndexRebuilt() {
        QFETCH(QString, bozma);
        const QString yol = ev.filePath(QStringLiteral("eski-%1.mdb").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
        library::ŞiirVeriTabanı vt(yol);
        QVERIFY(vt.ŞiirVeriTabanıAç() != library::ŞiirVeriTabanı::AçmaSonucu::Başarısız);
        QVERIFY(vt.ekle(şiir(QStringLiteral("Ayşe"), QStringLiteral("kara dağlar"))) > 0);
        vt.kapat();
        {
            DüzBağlantı düz(yol);
            QVERIFY(düz.çalıştır(bozma));
            QVERIFY(düz.çalıştır(QStringLiteral("UPDATE tblŞiir SET Şiir1 = 'yok' WHERE ŞairinAdı = 'Ayşe'")));
        }
        QVERIFY(vt.okumakİçinAç());
        QVERIFY(!library::dizindenŞairler(vt.db(), içerir(QStringLiteral("gölge")).içerir));
        QCOMPARE(library::listelenecekŞairler(vt, içerir(QStringLiteral("gölge"))), QStringList{QStringLiteral("Nazım")});
        vt.kapat();
        QVERIFY(vt.ŞiirVeriTabanıAç() != library::ŞiirVeriTabanı::AçmaSonucu::Başarısız);
        QVERIFY(library::aramaDiziniGeçerli(vt.db()));
        dizinleAynı(vt, QStringLiteral("gölge"), {QStringLiteral("Nazım")});
        dizinleAynı(vt, QStringLiteral("dağ"), {});
    }

    // A file damaged after it passed its check (same size, other bytes) is
    // checked again and refused.
    void changedFileCheckedAgain() {
        const QString yol = ev.filePath(QStringLiteral("denetim.mdb"));
        {
            library::ŞiirVeriTabanı vt(yol);
            QVERIFY(vt.ŞiirVeriTabanıAç() != library::ŞiirVeriTabanı::AçmaSonucu::Başarısız);
            library::ŞiirVeriTabanı::TopluEkleme ekleme(vt);
            library::ŞiirÜretici üretici(20, 3);
            for (int i = 0; i < 300; ++i) QVERIFY(ekleme.ekle(üretici.sonraki()));
            QVERIFY(ekleme.bitir());
        }
        library::ŞiirVeriTabanı vt(yol);
        QVERIFY(vt.okumakİçinAç());   // passes, and is stamped
        vt.kapat();
        QVERIFY(QFile::exists(yol + QStringLiteral(".denetim")));
        QVERIFY(vt.okumakİçinAç());   // unchanged: the stamp holds
        vt.kapat();
        {
            QFile f(yol);
            QVERIFY(f.open(QIODevice::ReadWrite));
            const qint64 sayfa = 4096;
            for (qint64 yer = 2 * sayfa; yer + sayfa <= f.size(); yer += 7 * sayfa) {
                f.seek(yer);
                f.write(QByteArray(64, '\xA5'));
            }
        }
        QVERIFY(!vt.okumakİçinAç());
        QVERIFY(vt.okunamıyor());
    }
};

QTEST_GUILESS_MAIN(TestSearchIndex)
#include "tst_searchindex.moc"
