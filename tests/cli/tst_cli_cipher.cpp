// SPDX-License-Identifier: GPL-3.0-or-later
#include "cipher/TextCipher.h"
#include "common/CliRun.h"
#include "library/PoemDatabase.h"
#include "shell/DataPaths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace velnora;

// velnora-cli lock and unlock, run as a user would, the password on standard input.
class TestCliCipher : public QObject {
    Q_OBJECT

    QTemporaryDir home;
    // Record numbers of the three poems init() adds, in order; tests pick the poem they lock by
    // index.
    QList<qint64> nolar;

    using Çıktı = velnora::test::CliÇıktı;

    // girdi is the standard input the program reads its password from.
    Çıktı run(const QStringList& args, const QByteArray& girdi) { return velnora::test::cliÇalıştır(home.path(), args, girdi); }

    struct Ekran {
        // The exit status, or -1 when forkpty fails or the child did not exit normally (for
        // example after SIGKILL).
        int kod;
        QByteArray metin;   // all the terminal showed
    };
    // Runs velnora-cli on a pseudo-terminal as a user at a keyboard would:
    // each answer is typed when a prompt (a line ending in ": ") waits.
    Ekran uçbirimdeÇalıştır(const QStringList& args, const QList<QByteArray>& yanıtlar) {
        // argv[0] is the path execv runs; --home points the child at the test's home before the
        // test's own arguments.
        QList<QByteArray> argümanlar{QByteArray(VELNORA_CLI), "--home", home.path().toUtf8()};
        for (const QString& a : args) argümanlar << a.toUtf8();
        std::vector<char*> argv;
        // The pointers refer to argümanlar's buffers, which stay alive until execv in the child.
        for (QByteArray& a : argümanlar) argv.push_back(a.data());
        argv.push_back(nullptr);
        int usta = -1;
        // usta is the terminal's master side; the child's standard streams are the slave side, so
        // the program sees a terminal.
        const pid_t pid = forkpty(&usta, nullptr, nullptr, nullptr);
        if (pid < 0) return {-1, "forkpty failed"};
        if (pid == 0) {
            // A failed exec ends the child with 127 through _exit, so the child never returns into
            // the test code.
            execv(argv[0], argv.data());
            _exit(127);
        }
        Ekran e{-1, {}};
        qsizetype yanıtlanan = 0;
        for (;;) {
            pollfd p{usta, POLLIN, 0};
            // Sixty seconds without output ends the loop, and the result is checked like any
            // other.
            if (poll(&p, 1, 60000) <= 0) break;   // a hang fails the test, not the run
            char b[256];
            const ssize_t n = read(usta, b, sizeof b);
            if (n <= 0) break;   // the program ended (EIO)
            e.metin.append(b, n);
            // One answer per prompt: when all the text so far ends in ": ", the next answer is
            // typed, so "Şifre: " gets the first answer and "Şifre (yeniden): " the second.
            if (yanıtlanan < yanıtlar.size() && e.metin.endsWith(": ")) {
                const QByteArray& y = yanıtlar[yanıtlanan++];
                // A short write ends the loop.
                if (write(usta, y.constData(), size_t(y.size())) != y.size()) break;
            }
        }
        // Still waiting at a prompt (more prompts than answers): stop it.
        if (e.metin.endsWith(": ")) kill(pid, SIGKILL);
        int durum = 0;
        // The child is reaped before the master is closed; a killed child gives kod -1 below.
        waitpid(pid, &durum, 0);
        close(usta);
        e.kod = WIFEXITED(durum) ? WEXITSTATUS(durum) : -1;
        return e;
    }

    // Reads one poem directly; an empty Şiir is returned if the database does not open or the
    // number has no row.
    library::Şiir şiir(qint64 no) {
        library::ŞiirVeriTabanı vt;
        if (!vt.db().open(vt.yol())) return {};
        return vt.şiirYükle(no).value_or(library::Şiir{});
    }
    // Writes raw text into a named tblŞiir column, bypassing lock and unlock, to set up notes,
    // tampered text or empty poems. The column name goes into the SQL through arg, and the values
    // are bound.
    bool sütunYaz(qint64 no, const QString& sütun, const QString& metin) {
        library::ŞiirVeriTabanı vt;
        return vt.db().open(vt.yol()) &&
               vt.db()
                   .query(QStringLiteral("UPDATE tblŞiir SET %1 = ? WHERE ŞiirSayıNo = ?").arg(sütun))
                   .run({metin, no});
    }

    // Every row of the table, for byte-for-byte comparisons.
    QStringList tablo() {
        library::ŞiirVeriTabanı vt;
        if (!vt.db().open(vt.yol())) return {};
        QStringList l;
        auto q = vt.db().query(QStringLiteral("SELECT * FROM tblŞiir ORDER BY ŞiirSayıNo"));
        while (q.next()) l << library::Şiir::satırdan(q).değerler().join(QChar(0x1f));
        return l;
    }
    // Counts Karacaoğlan's poems whose Şiir1 reads as cipher text; it is 0 if the database does
    // not open.
    int şifreli() {
        library::ŞiirVeriTabanı vt;
        int n = 0;
        if (vt.db().open(vt.yol()))
            for (const library::Şiir& ş : vt.şairinŞiirleri(QStringLiteral("Karacaoğlan")))
                n += cipher::şifreliMetinMi(ş.Şiir1);
        return n;
    }

private slots:
    void init() {
        // Points this process's library helpers at the same home the CLI gets, so tablo() and
        // şiir() read the CLI's files.
        shell::anaKlasörüBelirle(home.path());
        QDir(home.filePath(QStringLiteral("Veri"))).removeRecursively();
        QVERIFY(shell::VeriKlasörleriniHazırla());
        library::ŞiirVeriTabanı vt;
        // The open must report Oluşturuldu, a freshly created library.
        QCOMPARE(vt.ŞiirVeriTabanıAç(), library::ŞiirVeriTabanı::AçmaSonucu::Oluşturuldu);
        nolar.clear();
        for (int i = 0; i < 3; ++i) {
            library::Şiir ş;
            ş.ŞairinAdı = QStringLiteral("Karacaoğlan");
            ş.ŞiirinAdı = QStringLiteral("Koşma %1").arg(i);
            // The text holds CRLF and the poem's index, so the three texts differ.
            ş.Şiir1 = QStringLiteral("İncecikten bir kar yağar\r\nTozar Elif Elif diye %1").arg(i);
            nolar << vt.ekle(ş);
        }
        library::Şiir başka;
        // A fourth poem under lower-case "karacaoğlan"; lock --poet Karacaoğlan leaves it alone,
        // hence the counts of 3.
        başka.ŞairinAdı = QStringLiteral("karacaoğlan");
        başka.ŞiirinAdı = QStringLiteral("Başka");
        başka.Şiir1 = QStringLiteral("dize");
        vt.ekle(başka);
    }

    void lockAndUnlockAPoet() {
        // Only the first line is the password; the later unlock with "gizli söz\r\n" opens, so the
        // second line is ignored.
        Çıktı ç = run({QStringLiteral("lock"), QStringLiteral("--poet"), QStringLiteral("Karacaoğlan")},
                      "gizli söz\nikinci satır okunmaz\n");
        QCOMPARE(ç.kod, 0);
        QCOMPARE(ç.out, QStringLiteral("3 şiir şifrelendi, 0 şiir zaten şifreliydi\n"));
        QCOMPARE(şifreli(), 3);

        const QStringList önce = tablo();
        // "gizli", a prefix of the password with no newline, is refused with that exact message
        // and no change.
        ç = run({QStringLiteral("unlock"), QStringLiteral("--poet"), QStringLiteral("Karacaoğlan")}, "gizli");
        QCOMPARE(ç.kod, 1);
        QCOMPARE(ç.err, QStringLiteral("Şifre Yanlış\n"));
        QCOMPARE(tablo(), önce);

        ç = run({QStringLiteral("unlock"), QStringLiteral("--poet"), QStringLiteral("Karacaoğlan")},
                "gizli söz\r\n");
        QCOMPARE(ç.kod, 0);
        QCOMPARE(ç.out, QStringLiteral("3 şiirin şifresi çözüldü, 0 şiir şifreli kaldı\n"));
        QCOMPARE(şifreli(), 0);
    }

    void lockAndUnlockOnePoem() {
        const QString no = QString::number(nolar[1]);
        Çıktı ç = run({QStringLiteral("lock"), QStringLiteral("--id"), no}, "anahtar\n");
        QCOMPARE(ç.kod, 0);
        QCOMPARE(ç.out, QStringLiteral("1 şiir şifrelendi\n"));
        QCOMPARE(şifreli(), 1);
        // Locking a poem that is already locked fails.
        ç = run({QStringLiteral("lock"), QStringLiteral("--id"), no}, "anahtar\n");
        QCOMPARE(ç.kod, 1);
        const QStringList önce = tablo();
        // Letter case matters: "Anahtar" does not open a poem locked with "anahtar".
        ç = run({QStringLiteral("unlock"), QStringLiteral("--id"), no}, "Anahtar\n");
        QCOMPARE(ç.kod, 1);
        QCOMPARE(ç.err, QStringLiteral("Şifre Yanlış\n"));
        QCOMPARE(tablo(), önce);
        ç = run({QStringLiteral("unlock"), QStringLiteral("--id"), no}, "anahtar\n");
        QCOMPARE(ç.kod, 0);
        QCOMPARE(şifreli(), 0);
        // A second unlock finds nothing locked.
        ç = run({QStringLiteral("unlock"), QStringLiteral("--id"), no}, "anahtar\n");
        QCOMPARE(ç.kod, 1);
        QCOMPARE(ç.err, QStringLiteral("Veri şifreli değil\n"));
    }

    void refusedWithoutChange_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("code");
        // Exit 2 for rows the command line or an empty password rules out; exit 1 for targets that
        // do not resolve or hold nothing to unlock.
        QTest::newRow("no password") << QStringList{"lock", "--poet", "Karacaoğlan"} << QByteArray("\n") << 2;
        QTest::newRow("both targets") << QStringList{"lock", "--poet", "Karacaoğlan", "--id", "1"}
                                      << QByteArray("x\n") << 2;
        QTest::newRow("no target") << QStringList{"unlock"} << QByteArray("x\n") << 2;
        QTest::newRow("password as argument") << QStringList{"lock", "--poet", "Karacaoğlan", "--password", "x"}
                                              << QByteArray("x\n") << 2;
        // "Karaca" is only a prefix of the poet's name and matches nobody.
        QTest::newRow("unknown poet") << QStringList{"lock", "--poet", "Karaca"} << QByteArray("x\n") << 1;
        QTest::newRow("poet with nothing locked") << QStringList{"unlock", "--poet", "Karacaoğlan"}
                                                  << QByteArray("x\n") << 1;
        QTest::newRow("no such poem") << QStringList{"lock", "--id", "999"} << QByteArray("x\n") << 1;
    }
    void refusedWithoutChange() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(int, code);
        const QStringList önce = tablo();
        const Çıktı ç = run(args, input);
        QCOMPARE(ç.kod, code);
        // Every refusal says something on err and leaves the table byte-for-byte the same.
        QVERIFY(!ç.err.isEmpty());
        QCOMPARE(tablo(), önce);
    }

    // A password is used exactly as typed or refused: bytes that are not
    // UTF-8, or a NUL, would open with some other password once made text
    // ("gizli\xfe" with "gizli\xf0", "ab\0cd" with "ab").
    void unusablePasswordRefused_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("message");
        QTest::newRow("lock, not UTF-8") << "lock" << QByteArray("gizli\xfe\n") << "UTF-8";
        // The explicit length 6 keeps the NUL and "cd\n" in the input; without it the array would
        // stop at the NUL.
        QTest::newRow("lock, NUL") << "lock" << QByteArray("ab\0cd\n", 6) << "NUL";
        QTest::newRow("unlock, not UTF-8") << "unlock" << QByteArray("gizli\xfe\n") << "UTF-8";
        QTest::newRow("unlock, NUL") << "unlock" << QByteArray("ab\0cd\n", 6) << "NUL";
    }
    void unusablePasswordRefused() {
        QFETCH(QString, command);
        QFETCH(QByteArray, input);
        QFETCH(QString, message);
        const QString no = QString::number(nolar[0]);
        // Unlock needs cipher text to try, so the poem is first locked with a good password.
        if (command == QLatin1String("unlock"))
            QCOMPARE(run({QStringLiteral("lock"), QStringLiteral("--id"), no}, "gizli\n").kod, 0);
        const QStringList önce = tablo();
        const Çıktı ç = run({command, QStringLiteral("--id"), no}, input);
        QCOMPARE(ç.kod, 1);
        QVERIFY2(ç.err.contains(message), qPrintable(ç.err));
        // Nothing is reported as done.
        QVERIFY(ç.out.isEmpty());
        QCOMPARE(tablo(), önce);
    }

    // A long password is read whole: one that differs only at its end does not open.
    void longPasswordIsReadWhole() {
        const QString no = QString::number(nolar[0]);
        // 700 'ş' take 1400 bytes in UTF-8, so the two passwords differ only in byte 1401; a read
        // that kept only the first 1400 bytes would take them as one password.
        const QByteArray uzun = QString(700, QChar(u'ş')).toUtf8();
        QCOMPARE(run({QStringLiteral("lock"), QStringLiteral("--id"), no}, uzun + "x\n").kod, 0);
        const Çıktı yanlış = run({QStringLiteral("unlock"), QStringLiteral("--id"), no}, uzun + "y\n");
        QCOMPARE(yanlış.kod, 1);
        QCOMPARE(yanlış.err, QStringLiteral("Şifre Yanlış\n"));
        QCOMPARE(run({QStringLiteral("unlock"), QStringLiteral("--id"), no}, uzun + "x\r\n").kod, 0);
        QCOMPARE(şifreli(), 0);
    }

    // An unlock that leaves a page locked says which, and fails: the poem
    // page opens and is saved, the note page stays as it was.
    void unlockNamesTheNotePageThatDidNotOpen_data() {
        QTest::addColumn<bool>("poet");
        QTest::addColumn<bool>("tampered");   // else: locked under another password
        QTest::newRow("one poem, tampered note") << false << true;
        QTest::newRow("one poem, note under another password") << false << false;
        QTest::newRow("poet, tampered note") << true << true;
        QTest::newRow("poet, note under another password") << true << false;
    }
    void unlockNamesTheNotePageThatDidNotOpen() {
        QFETCH(bool, poet);
        QFETCH(bool, tampered);
        const qint64 no = nolar[1];
        // A plain note in Şiir2 before locking, so lock turns both pages into cipher text.
        QVERIFY(sütunYaz(no, QStringLiteral("Şiir2"), QStringLiteral("Bu koşmanın notu")));
        const QStringList hedef = poet ? QStringList{QStringLiteral("--poet"), QStringLiteral("Karacaoğlan")}
                                       : QStringList{QStringLiteral("--id"), QString::number(no)};
        QCOMPARE(run(QStringList{QStringLiteral("lock")} + hedef, "anahtar\n").kod, 0);
        // The note page as lock left it.
        QString not_ = şiir(no).Şiir2;
        QVERIFY(cipher::şifreliMetinMi(not_));
        if (tampered) {
            // Flips the middle character, 'a' to 'b' and anything else to 'a', so the text still
            // reads as cipher text but no longer opens.
            const qsizetype i = not_.size() / 2;
            not_[i] = not_[i] == QLatin1Char('a') ? QLatin1Char('b') : QLatin1Char('a');
        } else {
            // Or the same note, locked under a key derived from another password.
            not_ = cipher::ŞifreAnahtarı::türet(QStringLiteral("başka"))->şifrele(QStringLiteral("Bu koşmanın notu"));
        }
        QVERIFY(cipher::şifreliMetinMi(not_));
        QVERIFY(sütunYaz(no, QStringLiteral("Şiir2"), not_));

        const Çıktı ç = run(QStringList{QStringLiteral("unlock")} + hedef, "anahtar\n");
        QCOMPARE(ç.kod, 1);
        // The poem page's success goes to out while the note page's failure goes to err.
        QVERIFY2(ç.out.contains(QStringLiteral("şiirin şifresi çözüldü")), qPrintable(ç.out));
        QVERIFY2(ç.err.contains(QStringLiteral("not sayfası")), qPrintable(ç.err));
        // Unlocking a whole poet names the poem whose note did not open.
        if (poet) QVERIFY2(ç.err.contains(QString::number(no)), qPrintable(ç.err));
        QVERIFY(!cipher::şifreliMetinMi(şiir(no).Şiir1));
        // The note is left exactly as written before the unlock.
        QCOMPARE(şiir(no).Şiir2, not_);
        // şifreli() checks only Şiir1, so the poem pages all count as open even though a note
        // stays locked.
        QCOMPARE(şifreli(), 0);
    }

    // A poem without text holds nothing locked: said so, never a silent 1.
    void unlockOfAnEmptyPoemIsExplained() {
        // An empty Şiir1, written directly.
        QVERIFY(sütunYaz(nolar[2], QStringLiteral("Şiir1"), QString()));
        const Çıktı ç = run({QStringLiteral("unlock"), QStringLiteral("--id"), QString::number(nolar[2])}, "x\n");
        QCOMPARE(ç.kod, 1);
        QCOMPARE(ç.err, QStringLiteral("Veri şifreli değil\n"));
    }

    // On a terminal the password is asked for and not shown; lock asks it
    // twice and refuses two that differ.
    void terminalPromptsWithoutEcho_data() {
        QTest::addColumn<QByteArray>("again");
        QTest::addColumn<int>("code");
        // The second answer either matches or differs by one letter.
        QTest::newRow("same twice") << QByteArray("anahtar\n") << 0;
        QTest::newRow("typo in the second") << QByteArray("anahtat\n") << 1;
    }
    void terminalPromptsWithoutEcho() {
        QFETCH(QByteArray, again);
        QFETCH(int, code);
        const QString no = QString::number(nolar[0]);
        const QStringList önce = tablo();
        const Ekran e = uçbirimdeÇalıştır({QStringLiteral("lock"), QStringLiteral("--id"), no}, {"anahtar\n", again});
        QCOMPARE(e.kod, code);
        const QString ekran = QString::fromUtf8(e.metin);
        QVERIFY2(ekran.contains(QStringLiteral("Şifre: ")), e.metin.constData());
        QVERIFY2(ekran.contains(QStringLiteral("Şifre (yeniden): ")), e.metin.constData());
        // "anahta" begins both answers, so neither typed password was echoed.
        QVERIFY2(!ekran.contains(QStringLiteral("anahta")), e.metin.constData());
        if (code == 0) {
            QVERIFY(ekran.contains(QStringLiteral("1 şiir şifrelendi")));
            // Unlock gets one answer; a second prompt would be left waiting, the child killed, and
            // the exit code -1.
            const Ekran aç = uçbirimdeÇalıştır({QStringLiteral("unlock"), QStringLiteral("--id"), no}, {"anahtar\n"});
            QCOMPARE(aç.kod, 0);
            QVERIFY(!aç.metin.contains("anahtar"));
            QVERIFY(!aç.metin.contains("yeniden"));
        } else {
            QVERIFY2(ekran.contains(QStringLiteral("birbirini tutmuyor")), e.metin.constData());
        }
        // On success, lock then unlock must restore the table byte-for-byte; on the typo, nothing
        // is written at all.
        QCOMPARE(tablo(), önce);
    }

    void missingLibraryIsNotCreated() {
        // With the library file gone, lock fails and must not create a new one.
        QFile::remove(shell::şiirVeriTabanıYolu());
        const Çıktı ç = run({QStringLiteral("lock"), QStringLiteral("--id"), QStringLiteral("1")}, "x\n");
        QCOMPARE(ç.kod, 1);
        QVERIFY(!QFile::exists(shell::şiirVeriTabanıYolu()));
    }
};

// Runs every slot, with init() before each, under a QCoreApplication.
QTEST_GUILESS_MAIN(TestCliCipher)
#include "tst_cli_cipher.moc"
