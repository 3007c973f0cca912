// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/Database.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using velnora::db::Database;

// Every slot works on one file, t.mdb, inside a QTemporaryDir that lives as long as the test
// object. QtTest runs init() before each test function, so each test starts from a new createFile
// call on that same path. Each test expects tblT to hold no rows at its start;
// transactionRollsBack counts zero.
class TestDatabase : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Built from the directory on every call, so each test's Database objects reach the same file,
    // and so do the raw QFile writes in damageMetByAStatementIsReported.
    QString file() const { return dir.filePath(QStringLiteral("t.mdb")); }

private slots:
    void init() {
        QVERIFY(Database::createFile(file(), QStringLiteral(
            "CREATE TABLE tblT (No AUTOINCREMENT PRIMARY KEY, Ad TEXT(55), Metin MEMO, Tarih DATE);")));
    }

    void distinctFoldsTurkishCase() {
        Database db;
        QVERIFY(db.open(file()));
        for (const char* ad : {"İlhan", "ilhan", "IRMAK", "ırmak", "Irmak", "irmak"})
            QVERIFY(db.exec(QStringLiteral("INSERT INTO tblT (Ad) VALUES (?)"), {QString::fromUtf8(ad)}));
        // İlhan = ilhan, IRMAK = ırmak = Irmak, irmak apart: three groups.
        QCOMPARE(db.count(QStringLiteral("SELECT DISTINCT Ad COLLATE TRNOCASE FROM tblT")), 3);
        QCOMPARE(db.count(QStringLiteral("SELECT * FROM tblT WHERE Ad = ? COLLATE TRNOCASE"), {QStringLiteral("ILHAN")}), 0);
        // The dotted capital İ folds to i, so both "İlhan" and "ilhan" match, giving two rows.
        QCOMPARE(db.count(QStringLiteral("SELECT * FROM tblT WHERE Ad = ? COLLATE TRNOCASE"), {QStringLiteral("İLHAN")}), 2);
    }

    void orderIsTurkishAlphabetical() {
        Database db;
        QVERIFY(db.open(file()));
        const QStringList words{QStringLiteral("Zeki"), QStringLiteral("çiçek"), QStringLiteral("Ceylan"),
                                QStringLiteral("dal"), QStringLiteral("ılık"), QStringLiteral("İnci"),
                                QStringLiteral("Şule"), QStringLiteral("su"), QStringLiteral("ödev"),
                                QStringLiteral("Oya"), QStringLiteral("ğ"), QStringLiteral("gül")};
        // The insert results are not checked here; a lost row would still show up as a shorter
        // list at the comparison below.
        for (const QString& w : words) db.exec(QStringLiteral("INSERT INTO tblT (Ad) VALUES (?)"), {w});
        auto q = db.query(QStringLiteral("SELECT Ad FROM tblT ORDER BY Ad COLLATE TRNOCASE"));
        QStringList got;
        while (q.next()) got << q.text(0);
        // The order is the Turkish alphabet with case ignored: c before ç, g before ğ, ı before i
        // and İ, o before ö, s before ş. So "Ceylan" comes before "çiçek", and "gül" before "ğ".
        QCOMPARE(got, (QStringList{QStringLiteral("Ceylan"), QStringLiteral("çiçek"), QStringLiteral("dal"),
                                   QStringLiteral("gül"), QStringLiteral("ğ"), QStringLiteral("ılık"),
                                   QStringLiteral("İnci"), QStringLiteral("Oya"), QStringLiteral("ödev"),
                                   QStringLiteral("su"), QStringLiteral("Şule"), QStringLiteral("Zeki")}));
    }

    void like_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("match");
        QTest::newRow("dotless capital") << "%ırmak%" << "IRMAK kıyısı" << true;
        QTest::newRow("dotted capital") << "%istanbul%" << "Ah İstanbul" << true;
        QTest::newRow("I is not i") << "%irmak%" << "IRMAK" << false;
        QTest::newRow("apostrophe") << "%Ankara'da%" << "ankara'da bir gün" << true;
        // The % here is the wildcard, so "50%" matches any text that begins with "50".
        QTest::newRow("percent typed") << "50%" << "50 yıl" << true;
        QTest::newRow("underscore") << "g_l" << "GÜL" << true;
        QTest::newRow("anchored start") << "gül%" << "bir gül" << false;
        QTest::newRow("backtracking") << "%aab" << "aaab" << true;
        QTest::newRow("empty pattern") << "" << "" << true;
    }
    void like() {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QFETCH(bool, match);
        Database db;
        QVERIFY(db.open(file()));
        QVERIFY(db.exec(QStringLiteral("INSERT INTO tblT (Metin) VALUES (?)"), {text}));
        // init() gave this row a fresh file, so the table holds only the one inserted text and the
        // count is 1 or 0.
        QCOMPARE(db.count(QStringLiteral("SELECT * FROM tblT WHERE Metin LIKE ?"), {pattern}), match ? 1 : 0);
    }

    void failuresAreReported() {
        Database db;
        // Opening a path that does not exist fails instead of creating the file.
        QVERIFY(!db.open(dir.filePath(QStringLiteral("yok.mdb"))));
        QVERIFY(db.open(file()));
        QVERIFY(!db.exec(QStringLiteral("INSERT INTO yok VALUES (1)")));
        QVERIFY(!db.lastError().isEmpty());
        // A malformed statement yields an invalid Query, not one that simply returns no rows.
        QVERIFY(!db.query(QStringLiteral("SELEC")).isValid());
    }

    // A file that passed its check is damaged under an open connection: the
    // statement that meets the damage fails as damage (never as the end of
    // the rows), the check's stamp goes so the next opening checks again, no
    // write begins on that connection, and the process remembers the file.
    void damageMetByAStatementIsReported() {
        {
            Database db;
            QVERIFY(db.open(file()));
            velnora::db::Transaction t(db);
            // 2000 rows of 300-character texts spread the table over many pages, so the damage
            // written below lands inside rows the query must read.
            for (int i = 0; i < 2000; ++i)
                QVERIFY(db.exec(QStringLiteral("INSERT INTO tblT (Ad, Metin) VALUES (?, ?)"),
                                {QStringLiteral("şair %1").arg(i), QString(300, QLatin1Char('a' + i % 26))}));
            QVERIFY(t.commit());
        }
        Database db;
        // The second argument true opens read-only, as in interruptedWriteIsUndoneOnReadOnlyOpen.
        // This connection stays open while the file is damaged underneath it.
        QVERIFY(db.open(file(), true));
        QVERIFY(db.sağlamMı(QStringLiteral("tblT"), {QStringLiteral("Ad")}));
        QVERIFY(QFile::exists(file() + QStringLiteral(".denetim")));
        QCOMPARE(Database::hasarlıDosya(), QString());
        {
            QFile f(file());
            QVERIFY(f.open(QIODevice::ReadWrite));
            // From offset 32768 on, every 32768 bytes get 64 bytes of 0xff; a 100000-byte file is
            // hit at 32768, 65536 and 98304. The first 32768 bytes stay intact, so the file still
            // opens.
            for (qint64 sayfa = 16384 * 2; sayfa < f.size(); sayfa += 16384 * 2) {
                QVERIFY(f.seek(sayfa));
                f.write(QByteArray(64, '\xff'));
            }
        }
        auto q = db.query(QStringLiteral("SELECT Ad, Metin FROM tblT"));
        int satır = 0;
        while (q.next()) ++satır;
        // next() returns false both at the end of the rows and on an error; failed() is what tells
        // the two apart.
        QVERIFY(q.failed());
        QVERIFY(satır < 2000);
        QVERIFY(db.hasarlı());
        QCOMPARE(db.sorun(), velnora::db::Sorun::Bozuk);
        QVERIFY(!QFile::exists(file() + QStringLiteral(".denetim")));
        QCOMPARE(Database::hasarlıDosya(), file());
        // begin() is refused on a connection that has met damage. close() below does not bring the
        // stamp back.
        QVERIFY(!db.begin());
        db.close();
        QVERIFY(!QFile::exists(file() + QStringLiteral(".denetim")));
    }

    void transactionRollsBack() {
        Database db;
        QVERIFY(db.open(file()));
        {
            velnora::db::Transaction t(db);
            QVERIFY(t.isActive());
            // The Transaction leaves scope without commit(), so this insert is undone.
            db.exec(QStringLiteral("INSERT INTO tblT (Ad) VALUES ('x')"));
        }
        QCOMPARE(db.count(QStringLiteral("SELECT * FROM tblT")), 0);
    }

    // A write cut short leaves a hot journal: a read-only opening undoes it
    // (as any writable one would) instead of failing as if the file were
    // read-only.
    void interruptedWriteIsUndoneOnReadOnlyOpen() {
        const QString kesik = dir.filePath(QStringLiteral("kesik.mdb"));
        {
            Database db;
            QVERIFY(db.open(file()));
            QVERIFY(db.exec(QStringLiteral("INSERT INTO tblT (Ad) VALUES ('önce')")));
            // With a cache of one page, the 300 inserts of 2000 characters cannot wait in memory.
            // Changed pages reach the file before any commit, with their old contents in the
            // journal, and that is what makes the copied journal hot.
            QVERIFY(db.exec(QStringLiteral("PRAGMA cache_size = 1")));
            velnora::db::Transaction t(db);
            for (int i = 0; i < 300; ++i)   // more pages than the cache holds: written before the commit
                QVERIFY(db.exec(QStringLiteral("INSERT INTO tblT (Ad, Metin) VALUES ('yarım', ?)"), {QString(2000, QLatin1Char('x'))}));
            // The file and its journal as a killed process would leave them.
            QVERIFY(QFile::copy(file(), kesik));
            QVERIFY(QFile::copy(file() + QStringLiteral("-journal"), kesik + QStringLiteral("-journal")));
        }
        QVERIFY(QFile::exists(kesik + QStringLiteral("-journal")));
        Database salt;
        QVERIFY2(salt.open(kesik, true), qPrintable(salt.lastError()));
        // Only the row committed before the transaction remains; the journal undid all 300 rows of
        // the cut-short write.
        QCOMPARE(salt.count(QStringLiteral("SELECT * FROM tblT")), 1);
        QVERIFY(!QFile::exists(kesik + QStringLiteral("-journal")));
    }

    void compactIntoNewFile() {
        Database db;
        QVERIFY(db.open(file()));
        db.exec(QStringLiteral("INSERT INTO tblT (Ad) VALUES ('x')"));
        const QString copy = dir.filePath(QStringLiteral("kopya.mdb"));
        QVERIFY(db.compactInto(copy));
        Database c;
        QVERIFY(c.open(copy));
        QCOMPARE(c.count(QStringLiteral("SELECT * FROM tblT")), 1);
        QVERIFY(!db.compactInto(copy));   // never over an existing file
    }
};

QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
