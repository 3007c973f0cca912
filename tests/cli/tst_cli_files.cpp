// SPDX-License-Identifier: GPL-3.0-or-later
#include "biography/BiographyDatabase.h"
#include "db/Database.h"
#include "library/PoemDatabase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// velnora-cli files, backup, restore, compact and check on a temporary home.
class TestCliFiles : public QObject {
    Q_OBJECT

    QTemporaryDir home;

    // Result of one CLI run: kod is the exit code, or -1 on a crash or timeout; both streams are
    // decoded as UTF-8 text.
    struct Çıktı {
        int kod;
        QString out;
        QString err;
    };

    // Starts VELNORA_CLI with --home set to the temporary home; stdin is never written, and a run
    // longer than 60000 ms returns -1.
    Çıktı run(const QStringList& args) {
        QProcess p;
        p.start(QStringLiteral(VELNORA_CLI), QStringList{QStringLiteral("--home"), home.path()} + args);
        if (!p.waitForFinished(60000)) return {-1, {}, QStringLiteral("did not finish")};
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    }

    // Paths inside the home's Veri folder; yedek does the same for Veri/Yedek, and yedek({}) gives
    // that folder itself.
    QString veri(const QString& ad) const { return home.filePath(QStringLiteral("Veri/") + ad); }
    QString yedek(const QString& ad) const { return home.filePath(QStringLiteral("Veri/Yedek/") + ad); }

    // SHA-256 of a file's bytes, or an empty array when it cannot be opened; comparing two of
    // these shows a file was left unchanged.
    static QByteArray özet(const QString& yol) {
        QFile f(yol);
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
    }

    // A verse-lines file of n lines.
    void dizeDosyası(const QString& yol, int n) {
        // Creates a file with one table, tblYaz, of a single text column, then inserts n rows in
        // one transaction; each row is "dize i " followed by 80 'ş' letters.
        QVERIFY(velnora::db::Database::createFile(yol, QStringLiteral("CREATE TABLE tblYaz (YazDize TEXT(100));")));
        velnora::db::Database vt;
        QVERIFY(vt.open(yol));
        QVERIFY(vt.begin());
        for (int i = 0; i < n; ++i)
            QVERIFY(vt.exec(QStringLiteral("INSERT INTO tblYaz VALUES(?)"), {QStringLiteral("dize %1 ").arg(i) + QString(80, QChar(u'ş'))}));
        QVERIFY(vt.commit());
    }

    // A biographies file made by the program's own code, with n poets.
    static void şairDosyası(const QString& yol, int n) {
        // Made through the biographies class itself, so it has the tables that class expects; the
        // open right after creating must report Açıldı.
        velnora::biography::ŞairVeriTabanı vt(yol);
        QVERIFY(vt.ŞairVeriTabanıOluştur());
        QCOMPARE(vt.ŞairVeriTabanıAç(), velnora::biography::ŞairVeriTabanı::AçmaSonucu::Açıldı);
        for (int i = 0; i < n; ++i) {
            velnora::biography::Biyografi b;
            b.ŞairAd = QStringLiteral("Şair %1").arg(i);
            QVERIFY(vt.ekle(b));
        }
    }

    // Every row of a file's table, in key order.
    static QList<QStringList> satırlar(const QString& yol, const QString& tablo) {
        velnora::db::Database vt;
        QList<QStringList> l;
        if (!vt.open(yol)) return l;
        // Ordering by rowid gives the same row order in two files, so their rows can be compared
        // list to list.
        velnora::db::Query q = vt.query(QStringLiteral("SELECT * FROM ") + tablo + QStringLiteral(" ORDER BY rowid"));
        while (q.next()) {
            QStringList r;
            // Every column is read as text, so values of any column type compare as strings.
            for (int i = 0; i < q.columnCount(); ++i) r << q.text(i);
            l << r;
        }
        return l;
    }

    static qint64 satırSayısı(const QString& yol) {
        velnora::db::Database vt;
        if (!vt.open(yol)) return -1;
        // -1 means the file could not be opened; otherwise the count of rows in tblYaz.
        return vt.count(QStringLiteral("SELECT * FROM tblYaz"));
    }

private slots:
    // Each test starts from a fresh Veri with an empty Yedek folder, a biographies file of 3 poets
    // and a verse-lines file of 3000 rows.
    void init() {
        QDir(home.filePath(QStringLiteral("Veri"))).removeRecursively();
        QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("Veri/Yedek"))));
        şairDosyası(veri(QStringLiteral("ŞairŞiir.mdb")), 3);
        dizeDosyası(veri(QStringLiteral("YazYaz.mdb")), 3000);
    }

    void listsTheTwoFolders() {
        // An empty file with an upper-case .MDB suffix, which the listing must leave out.
        QFile f(veri(QStringLiteral("X.MDB")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // One backup, so the Yedek section has an entry to list.
        QVERIFY(QFile::copy(veri(QStringLiteral("YazYaz.mdb")), yedek(QStringLiteral("eski.mdb"))));
        const Çıktı ç = run({QStringLiteral("files")});
        QCOMPARE(ç.kod, 0);
        const QStringList satırlar = ç.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Five lines: the Veri/ heading, its two files, the Veri/Yedek/ heading and the one
        // backup.
        QCOMPARE(satırlar.size(), 5);
        QCOMPARE(satırlar[0], QStringLiteral("Veri/"));
        QCOMPARE(satırlar[3], QStringLiteral("Veri/Yedek/"));
        // File lines are indented two spaces, and the name is followed by a tab.
        QVERIFY(satırlar[4].startsWith(QStringLiteral("  eski.mdb\t")));
        QVERIFY(!ç.out.contains(QStringLiteral("X.MDB")));
        QVERIFY(ç.out.contains(QStringLiteral("  ŞairŞiir.mdb\t")));
    }

    void backupAndRestoreNeverReplaceWithoutOverwrite() {
        // --text is added after the base name, so ŞairŞiir.mdb is backed up as ŞairŞiireski.mdb in
        // Yedek.
        Çıktı ç = run({QStringLiteral("backup"), QStringLiteral("ŞairŞiir.mdb"), QStringLiteral("--text"), QStringLiteral("eski")});
        QCOMPARE(ç.kod, 0);
        QVERIFY(QFile::exists(yedek(QStringLiteral("ŞairŞiireski.mdb"))));
        // The backup can be named without .mdb, and --text names the file written in Veri, here
        // eski.mdb.
        ç = run({QStringLiteral("restore"), QStringLiteral("ŞairŞiireski"), QStringLiteral("--text"), QStringLiteral("eski")});
        QCOMPARE(ç.kod, 0);
        QCOMPARE(satırlar(veri(QStringLiteral("eski.mdb")), QStringLiteral("tblŞair")),
                 satırlar(veri(QStringLiteral("ŞairŞiir.mdb")), QStringLiteral("tblŞair")));
        // The restored copy holds the same 3 poets as the original.
        QCOMPARE(satırlar(veri(QStringLiteral("eski.mdb")), QStringLiteral("tblŞair")).size(), 3);

        // Existing targets: refused with a message, then replaced with --overwrite.
        const QByteArray eski = özet(veri(QStringLiteral("eski.mdb")));
        QVERIFY(QFile::copy(veri(QStringLiteral("YazYaz.mdb")), yedek(QStringLiteral("YazYaz.mdb"))));
        const QStringList geri{QStringLiteral("restore"), QStringLiteral("YazYaz.mdb"), QStringLiteral("--text"), QStringLiteral("eski")};
        // eski.mdb already exists, so restoring YazYaz.mdb under that name is refused with exit 1
        // and the file's hash is unchanged.
        ç = run(geri);
        QCOMPARE(ç.kod, 1);
        QVERIFY2(ç.err.contains(QStringLiteral("Aynı isimde bir dosya var")), qPrintable(ç.err));
        QCOMPARE(özet(veri(QStringLiteral("eski.mdb"))), eski);
        // With --overwrite the same restore succeeds, and eski.mdb now holds the verse rows.
        QCOMPARE(run(geri + QStringList{QStringLiteral("--overwrite")}).kod, 0);
        QCOMPARE(satırlar(veri(QStringLiteral("eski.mdb")), QStringLiteral("tblYaz")),
                 satırlar(veri(QStringLiteral("YazYaz.mdb")), QStringLiteral("tblYaz")));

        // The date form, twice in a row: the second refused (or a new minute).
        ç = run({QStringLiteral("backup"), QStringLiteral("YazYaz"), QStringLiteral("--date")});
        QCOMPARE(ç.kod, 0);
        // The name is the base name, a year-month-day date, then hour and minute of one or two
        // digits; stdout ends with that name and a newline.
        static const QRegularExpression tarihli(QStringLiteral("YazYaz-\\d{4}-\\d\\d-\\d\\d-\\d{1,2}-\\d{1,2}\\.mdb\\n$"));
        QVERIFY2(tarihli.match(ç.out).hasMatch(), qPrintable(ç.out));
        // A plain backup of YazYaz.mdb targets Yedek/YazYaz.mdb, which was copied there earlier,
        // so it is refused with 1 until --overwrite is given.
        ç = run({QStringLiteral("backup"), QStringLiteral("YazYaz.mdb")});
        QCOMPARE(ç.kod, 1);
        QCOMPARE(run({QStringLiteral("backup"), QStringLiteral("YazYaz.mdb"), QStringLiteral("--overwrite")}).kod, 0);
    }

    void refusals_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("mesaj");
        // A --text containing "/" is refused, and the message quotes the character.
        QTest::newRow("text with a slash") << QStringList{"backup", "YazYaz.mdb", "--text", "/../../dışarı"} << 1 << "\"/\"";
        // ".." as the target name is refused and quoted in the message.
        QTest::newRow("restore to ..") << QStringList{"restore", "YazYaz.mdb", "--text", ".."} << 1 << "\"..\"";
        QTest::newRow("restore empty text") << QStringList{"restore", "YazYaz.mdb", "--text", ""} << 1 << "Dosyanın ismini yazın!";
        // A file argument with a path part is refused with the same "/" message as a slash in
        // --text.
        QTest::newRow("file outside") << QStringList{"compact", "../YazYaz.mdb"} << 1 << "\"/\"";
        QTest::newRow("missing file") << QStringList{"backup", "yok.mdb"} << 1 << "İşlem Başarısız Oldu!";
        // --date and --text together are a usage error, which exits 2 and prints the usage.
        QTest::newRow("date and text") << QStringList{"backup", "YazYaz.mdb", "--date", "--text", "a"} << 2 << "Kullanım";
    }
    void refusals() {
        QFETCH(QStringList, args);
        QFETCH(int, kod);
        QFETCH(QString, mesaj);
        // The home's entries are listed before the run, so the run can be shown to add or remove
        // nothing there.
        const QStringList önce = QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const Çıktı ç = run(args);
        QCOMPARE(ç.kod, kod);
        QVERIFY2(ç.err.contains(mesaj), qPrintable(ç.err));
        QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), önce);
        // Yedek must still be empty, hidden files included, so no partial backup is left behind.
        QCOMPARE(QDir(yedek({})).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void restoreRefusesABackupThatIsNotSound_data() {
        QTest::addColumn<QString>("yedekAdı");
        QTest::addColumn<QStringList>("seçenekler");
        QTest::addColumn<QString>("hedef");
        // The library store is created in the test body, so a same-name restore would replace a
        // real file.
        QTest::newRow("library, same name") << "ŞiirŞiir.mdb" << QStringList{} << "ŞiirŞiir.mdb";
        QTest::newRow("verses, text") << "x.mdb" << QStringList{"--text", "YazYaz"} << "YazYaz.mdb";
        QTest::newRow("biographies, text") << "y.mdb" << QStringList{"--text", "ŞairŞiir"} << "ŞairŞiir.mdb";
    }
    void restoreRefusesABackupThatIsNotSound() {
        QFETCH(QString, yedekAdı);
        QFETCH(QStringList, seçenekler);
        QFETCH(QString, hedef);
        {
            velnora::library::ŞiirVeriTabanı vt(veri(QStringLiteral("ŞiirŞiir.mdb")));
            // Opening a missing library store creates it and reports Oluşturuldu.
            QCOMPARE(vt.ŞiirVeriTabanıAç(), velnora::library::ŞiirVeriTabanı::AçmaSonucu::Oluşturuldu);
        }
        QFile f(yedek(yedekAdı));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A one-byte backup that cannot be a database file.
        f.write("x", 1);
        f.close();
        const QByteArray önce = özet(veri(hedef));
        // --overwrite is given, so an existing target is not what stops the restore; only the
        // unsound backup can.
        const Çıktı ç = run(QStringList{QStringLiteral("restore"), yedekAdı} + seçenekler + QStringList{QStringLiteral("--overwrite")});
        QCOMPARE(ç.kod, 1);
        QVERIFY2(ç.err.contains(QStringLiteral("İşlem Başarısız Oldu!\n")), qPrintable(ç.err));
        QVERIFY2(ç.err.contains(QStringLiteral("bir veritabanı dosyası değil")), qPrintable(ç.err));
        // stdout must not carry the Yazıldı note.
        QVERIFY(!ç.out.contains(QStringLiteral("Yazıldı")));
        // The target's hash is unchanged, so nothing was written over it.
        QCOMPARE(özet(veri(hedef)), önce);
        // Yedek still holds only the bad backup: it was neither moved away nor joined by another
        // file.
        QCOMPARE(QDir(yedek({})).entryList(QDir::Files | QDir::Hidden), QStringList{yedekAdı});
    }

    // While the window program runs on the folder (it holds velnora.lock and
    // its files open), a restore that would replace one of them is refused.
    void restoreWaitsForTheWindowProgram() {
        QVERIFY(QFile::copy(veri(QStringLiteral("YazYaz.mdb")), yedek(QStringLiteral("YazYaz.mdb"))));
        const QByteArray önce = özet(veri(QStringLiteral("YazYaz.mdb")));
        const QStringList geri{QStringLiteral("restore"), QStringLiteral("YazYaz.mdb"), QStringLiteral("--overwrite")};
        {
            // Takes velnora.lock in the home as the window program would; tryLock(0) fails at once
            // rather than waiting if the lock is held.
            QLockFile pencere(home.filePath(QStringLiteral("velnora.lock")));
            QVERIFY(pencere.tryLock(0));
            const Çıktı ç = run(geri);
            QCOMPARE(ç.kod, 1);
            // The CLI sees the held lock and refuses, leaving the target's hash as before.
            QVERIFY2(ç.err.contains(QStringLiteral("Velnora bu veri klasöründe açık")), qPrintable(ç.err));
            QCOMPARE(özet(veri(QStringLiteral("YazYaz.mdb"))), önce);
        }
        // Once the scope ends the lock is released and the same restore succeeds.
        QCOMPARE(run(geri).kod, 0);
        // No velnora.lock is left in the home after the unlock and the successful run.
        QVERIFY(!QFile::exists(home.filePath(QStringLiteral("velnora.lock"))));
    }

    void checkSaysWhatIsWrong_data() {
        QTest::addColumn<QString>("yol");
        QTest::addColumn<QString>("mesaj");
        // A device path outside Veri; the message names only its last part, "zero".
        QTest::newRow("device") << "/dev/zero" << "zero bir veritabanı dosyası değil.";
        QTest::newRow("one byte") << "Veri/bir.mdb" << "bir.mdb bir veritabanı dosyası değil.";
        QTest::newRow("missing") << "Veri/yok.mdb" << "yok.mdb dosyası bulunamadı.";
        // In the test body ŞairŞiir.mdb is made again as a verse-lines file, so it has tblYaz but
        // not tblŞair.
        QTest::newRow("poets file of the wrong kind") << "Veri/ŞairŞiir.mdb"
                                                      << "ŞairŞiir.mdb dosyasında beklenen tblŞair tablosu ya da sütunları yok.";
    }
    void checkSaysWhatIsWrong() {
        QFETCH(QString, yol);
        QFETCH(QString, mesaj);
        // The one-byte file checked by the "one byte" row.
        QFile f(home.filePath(QStringLiteral("Veri/bir.mdb")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x", 1);
        f.close();
        dizeDosyası(veri(QStringLiteral("ŞairŞiir.mdb")), 3);
        // Absolute paths are passed as they are; the others are made absolute under the home.
        const Çıktı ç = run({QStringLiteral("check"), yol.startsWith(QLatin1Char('/')) ? yol : home.filePath(yol)});
        QCOMPARE(ç.kod, 1);
        // The message must open stderr, not only appear somewhere in it.
        QVERIFY2(ç.err.startsWith(mesaj), qPrintable(ç.err));
    }

    void compactAndCheck() {
        // compact takes the base name without .mdb and leaves one copy in Yedek whose name matches
        // YazYaz-ONARILDI-*.mdb.
        Çıktı ç = run({QStringLiteral("compact"), QStringLiteral("YazYaz")});
        QCOMPARE(ç.kod, 0);
        const QStringList kopyalar = QDir(yedek({})).entryList({QStringLiteral("YazYaz-ONARILDI-*.mdb")});
        QCOMPARE(kopyalar.size(), 1);
        // The copy keeps all 3000 rows.
        QCOMPARE(satırSayısı(yedek(kopyalar[0])), 3000);
        ç = run({QStringLiteral("check")});
        QCOMPARE(ç.kod, 0);
        // With no file named, check reports on the two files in Veri, one line each.
        QCOMPARE(ç.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 2);
        QVERIFY(ç.out.contains(QStringLiteral("YazYaz.mdb dosyası sağlam.\n")));
        QVERIFY(ç.out.contains(QStringLiteral("ŞairŞiir.mdb dosyası sağlam.\n")));
        QCOMPARE(run({QStringLiteral("check"), kopyalar[0]}).kod, 0);   // found in Veri/Yedek/

        // Some pages of the file overwritten with noise.
        {
            QFile f(veri(QStringLiteral("YazYaz.mdb")));
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Three 4096-byte blocks of random bytes written at offset 25 * 4096 = 102400.
            QByteArray çöp(3 * 4096, '\0');
            for (char& c : çöp) c = char(QRandomGenerator::global()->generate());
            f.seek(25 * 4096);
            f.write(çöp);
        }
        // A check of that file by name and a check of all files must both exit 1 and name the
        // damaged file.
        for (const QStringList& a : {QStringList{"check", "YazYaz.mdb"}, QStringList{"check"}}) {
            ç = run(a);
            QCOMPARE(ç.kod, 1);
            QVERIFY2(ç.err.contains(QStringLiteral("YazYaz.mdb dosyası hasarlı!")), qPrintable(ç.err));
        }
        // The biographies file is untouched, so it still checks as sound, while a missing file
        // gives exit 1.
        QCOMPARE(run({QStringLiteral("check"), QStringLiteral("ŞairŞiir.mdb")}).kod, 0);
        QCOMPARE(run({QStringLiteral("check"), QStringLiteral("yok.mdb")}).kod, 1);

        // Compacting the damaged file saves what reads and says it was damaged.
        QDir(yedek({})).removeRecursively();
        QDir().mkpath(yedek({}));
        ç = run({QStringLiteral("compact"), QStringLiteral("YazYaz.mdb")});
        // compact of a damaged file exits 1 but still writes a copy and says on stdout that the
        // file was damaged.
        QCOMPARE(ç.kod, 1);
        QVERIFY2(ç.out.contains(QStringLiteral("hasarlı")), qPrintable(ç.out + ç.err));
        const QStringList kurtarılan = QDir(yedek({})).entryList({QStringLiteral("*.mdb")});
        QCOMPARE(kurtarılan.size(), 1);
        const qint64 n = satırSayısı(yedek(kurtarılan[0]));
        // The copy holds some rows but fewer than the original 3000.
        QVERIFY2(n > 0 && n < 3000, qPrintable(QString::number(n)));
    }
};

// Runs the test class with a non-GUI application object.
QTEST_GUILESS_MAIN(TestCliFiles)
#include "tst_cli_files.moc"
