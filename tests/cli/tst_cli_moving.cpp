// SPDX-License-Identifier: GPL-3.0-or-later
// velnora-cli account --reset on the settings file as it really is on disk
// (keys percent-encoded by QSettings, or an old bare user name), the pad set
// aside rather than lost; archive and unarchive through standard output and
// input; desktop --remove.

#include "cipher/Accounts.h"
#include "cipher/PadFile.h"
#include "cipher/PadKey.h"
#include "common/CliRun.h"
#include "common/TestHome.h"
#include "shell/DataPaths.h"
#include "shell/FileTypes.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <csignal>
#include <sys/resource.h>

using namespace velnora;

namespace {

// Runs velnora-cli in child processes to check account --reset on the settings file in each form
// it can take on disk. It also checks that a reset keeps an encrypted pad by renaming it, and that
// archive and unarchive work through standard output and input. A failed archive write must leave
// an existing archive whole, and desktop --remove must report what it deleted. oku returns a
// file's whole content, or an empty array when the file cannot be opened. initTestCase calls
// cipher::ucuzÖzetKullan(true) once. Before each slot, init gives the tool a new temporary
// settings folder through XDG_CONFIG_HOME, so one slot's account never reaches the next.
QByteArray oku(const QString& yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class TestCliMoving : public QObject {
    Q_OBJECT

    test::TestHome home_;
    // init replaces it before every slot, and the previous folder is deleted when the unique_ptr
    // takes the new one.
    std::unique_ptr<QTemporaryDir> ayarlar_;   // the settings folder of the tool's runs

    // The settings file velnora-cli reads and writes (XDG_CONFIG_HOME).
    QString ayarDosyası() const { return ayarlar_->filePath(QStringLiteral("Velnora/Velnora.conf")); }
    // Creates the settings folder when needed and replaces the file with exactly these bytes, so
    // the tool reads what the data row holds.
    void ayarDosyasınıYaz(const QByteArray& içerik) {
        QVERIFY(QDir().mkpath(QFileInfo(ayarDosyası()).absolutePath()));
        QFile f(ayarDosyası());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(içerik);
    }
    // hazırla lets a slot set up the QProcess before it starts, for example to send standard
    // output to a file or to limit file size in the child.
    test::CliÇıktı cli(const QString& ev, const QStringList& args, const QByteArray& girdi = {},
                       const std::function<void(QProcess&)>& hazırla = {}) {
        return test::cliÇalıştır(ev, args, girdi, hazırla);
    }

private slots:
    void initTestCase() { cipher::ucuzÖzetKullan(true); }
    void init() {
        ayarlar_ = std::make_unique<QTemporaryDir>();
        // The variable is set in this process, so every child run started afterwards inherits the
        // new folder.
        qputenv("XDG_CONFIG_HOME", ayarlar_->path().toUtf8());
    }

    void accountResetOnTheRealFile_data() {
        // Each row writes one top-level account key with the same hash, spelled in a different
        // form. Each also writes a Pencere=1 entry in another section, which the reset must keep.
        QTest::addColumn<QByteArray>("ayarlar");
        QTest::newRow("keys encoded as QSettings writes them")
            << QByteArray("[General]\nHesap%3Aay%U015Fe=$argon2id$v=19$m=8,t=1,p=1$c2FsdA$b3pldA\n\n"
                          "[%U015Eiir]\nPencere=1\n");
        QTest::newRow("an old bare user name")
            << QByteArray("[General]\nay%U015Fe=$argon2id$v=19$m=8,t=1,p=1$c2FsdA$b3pldA\n\n[%U015Eiir]\nPencere=1\n");
        QTest::newRow("keys written by hand in UTF-8")
            << QByteArray("[General]\nHesap:ayşe=$argon2id$v=19$m=8,t=1,p=1$c2FsdA$b3pldA\n\n[Şiir]\nPencere=1\n");
    }
    void accountResetOnTheRealFile() {
        QFETCH(QByteArray, ayarlar);
        ayarDosyasınıYaz(ayarlar);

        // A script without --yes is not taken for a yes.
        test::CliÇıktı r = cli(home_.path(), {QStringLiteral("account"), QStringLiteral("--reset")});
        QCOMPARE(r.kod, 1);
        QVERIFY2(r.err.contains(QStringLiteral("--yes")), qPrintable(r.err));
        QCOMPARE(oku(ayarDosyası()), ayarlar);

        r = cli(home_.path(), {QStringLiteral("account"), QStringLiteral("--reset"), QStringLiteral("--yes")});
        QCOMPARE(r.kod, 0);
        QVERIFY2(r.out.contains(QStringLiteral("Hesap silindi.")), qPrintable(r.out + r.err));
        QVERIFY(r.out.contains(QStringLiteral("Kilitli şiirler kendi şifreleriyle kilitli kalır")));
        // The file is reread through QSettings so that the section key is compared decoded,
        // whichever spelling the row used.
        QSettings s(ayarDosyası(), QSettings::IniFormat);
        QCOMPARE(s.childKeys(), QStringList());   // no account at the top level
        QCOMPARE(s.value(QStringLiteral("Şiir/Pencere")).toString(), QStringLiteral("1"));   // the rest kept
        // The raw bytes are searched too, so no copy of the hash may survive in any spelling.
        QVERIFY(!oku(ayarDosyası()).contains("argon2id"));

        // A second reset is not an error: it exits 0 and says that no account is stored.
        r = cli(home_.path(), {QStringLiteral("account"), QStringLiteral("--reset"), QStringLiteral("--yes")});
        QCOMPARE(r.kod, 0);
        QVERIFY2(r.out.contains(QStringLiteral("Kayıtlı bir hesap yok")), qPrintable(r.out));
    }

    void resetSetsThePadAsideNotLost() {
        ayarDosyasınıYaz("[General]\nHesap%3Aay%U015Fe=$argon2id$v=19$m=8,t=1,p=1$c2FsdA$b3pldA\n");
        QVERIFY(shell::VeriKlasörleriniHazırla());
        // The pad's key is derived from a password in this process, so the new account cannot open
        // the pad, as the output below states.
        QVERIFY(cipher::SayfaAnahtarı::örnek().türet(QStringLiteral("eski şifre")));
        QCOMPARE(cipher::SayfaDosyasınıYaz(shell::sayfaDosyasıYolu(), QStringLiteral("sayfa\r\n")),
                 cipher::SayfaYazımı::Yazıldı);
        // The raw bytes are kept to prove the set-aside copy is identical.
        const QByteArray sayfa = oku(shell::sayfaDosyasıYolu());

        const test::CliÇıktı r = cli(home_.path(), {QStringLiteral("account"), QStringLiteral("--reset"), QStringLiteral("--yes")});
        QCOMPARE(r.kod, 0);
        QVERIFY2(r.out.contains(QStringLiteral("yeni hesapla açılamaz")), qPrintable(r.out));
        QVERIFY(!QFileInfo::exists(shell::sayfaDosyasıYolu()));
        // Exactly one file matching the set-aside pattern must be in the data folder. Its name
        // must appear in the output and its bytes must be unchanged.
        const QStringList kenarda = QDir(shell::yollar().veri).entryList({QStringLiteral("Şiir.txt.okunamadı-*")}, QDir::Files);
        QCOMPARE(kenarda.size(), 1);
        QVERIFY(r.out.contains(kenarda.first()));
        QCOMPARE(oku(shell::yollar().veri + kenarda.first()), sayfa);

        // Put back, it opens with the old password (the key needs nothing of the account).
        QVERIFY(QFile::rename(shell::yollar().veri + kenarda.first(), shell::sayfaDosyasıYolu()));
        // The singleton key still holds the old password's derivation, so the restored pad
        // decrypts. It is cleared and the pad removed afterwards so later slots start without
        // them.
        QCOMPARE(cipher::SayfaDosyasınıÇöz(shell::sayfaDosyasıYolu()).sayfa, QStringLiteral("sayfa\r\n"));
        cipher::SayfaAnahtarı::örnek().temizle();
        QFile::remove(shell::sayfaDosyasıYolu());
    }

    void archiveThroughStandardOutputAndInput() {
        QTemporaryDir eski, yeni;
        // The old home is filled by importing a one-poem CSV written into it.
        QVERIFY(test::cliÇalıştır(eski.path(), {QStringLiteral("import"),
                                                test::dosyaYaz(eski.path(), QStringLiteral("ş.csv"),
                                                               "\"ŞairinAdı\",\"ŞiirinAdı\",\"Şiir1\"\n"
                                                               "\"Ahmet Haşim\",\"Merdiven\",\"Ağır ağır\"\n")})
                    .kod == 0);
        const QString arşiv = yeni.filePath(QStringLiteral("a.tar"));
        // "archive -" writes the tar to standard output, which goes to a file. The success message
        // goes to standard error, so it never mixes with the archive bytes.
        test::CliÇıktı r = cli(eski.path(), {QStringLiteral("archive"), QStringLiteral("-")}, {},
                               [&](QProcess& p) { p.setStandardOutputFile(arşiv); });
        QCOMPARE(r.kod, 0);
        QVERIFY2(r.err.contains(QStringLiteral("Arşiv yazıldı")), qPrintable(r.err));

        const QString ev = yeni.filePath(QStringLiteral("ev"));
        // The archive bytes go in on standard input to a fresh home, and export then proves the
        // poem arrived.
        r = cli(ev, {QStringLiteral("unarchive"), QStringLiteral("-")}, oku(arşiv));
        QCOMPARE(r.kod, 0);
        QVERIFY2(r.out.contains(QStringLiteral("Arşiv açıldı")), qPrintable(r.out + r.err));
        r = cli(ev, {QStringLiteral("export")});
        QVERIFY2(r.out.contains(QStringLiteral("Ağır ağır")), qPrintable(r.out + r.err));

        // A second unarchive into the now-filled home is refused unless --overwrite is given.
        r = cli(ev, {QStringLiteral("unarchive"), arşiv});
        QCOMPARE(r.kod, 1);
        QVERIFY2(r.err.contains(QStringLiteral("--overwrite")), qPrintable(r.err));

        // An archive with its last 700 bytes cut fails even with --overwrite and says nothing was
        // changed.
        r = cli(ev, {QStringLiteral("unarchive"), QStringLiteral("--overwrite"), QStringLiteral("-")}, oku(arşiv).chopped(700));
        QCOMPARE(r.kod, 1);
        QVERIFY2(r.err.contains(QStringLiteral("Hiçbir şey değiştirilmedi")), qPrintable(r.err));
    }

    // A full disk or a size limit: the run fails saying so, and an archive of
    // that name keeps its old content (no half file, nothing left beside it).
    void aFailedWriteLeavesNoHalfArchive() {
        QTemporaryDir ev, dışarı;
        QVERIFY(test::cliÇalıştır(ev.path(), {QStringLiteral("import"),
                                              test::dosyaYaz(ev.path(), QStringLiteral("ş.csv"),
                                                             "\"ŞairinAdı\",\"ŞiirinAdı\",\"Şiir1\"\n\"A\",\"B\",\"C\"\n")})
                    .kod == 0);
        // Every file fits under the limit (the database copy is made first), the archive does not.
        test::dosyaYaz(ev.path(), QStringLiteral("Veri/Fon/fon.bmp"), QByteArray(300 * 1024, 'x'));
        // Worked limit: the larger of the database size and 300 KiB, plus 16 KiB. With a small
        // database that is 316 KiB, enough for each single file but not for a tar holding the 300
        // KiB image and the rest.
        const qint64 sınır = qMax<qint64>(QFileInfo(ev.filePath(QStringLiteral("Veri/ŞiirŞiir.mdb"))).size(), 300 * 1024) + 16 * 1024;
        const QString arşiv = test::dosyaYaz(dışarı.path(), QStringLiteral("a.tar"), "eski arşiv");
        test::CliÇıktı r = cli(ev.path(), {QStringLiteral("archive"), arşiv}, {}, [&](QProcess& p) {
            // The modifier runs in the child before it executes the tool, so the limits apply to
            // the tool and not to the test.
            p.setChildProcessModifier([sınır] {
                ::signal(SIGXFSZ, SIG_IGN);   // a write past the limit fails instead of killing
                // Soft and hard limits are both set to sınır, so the tool cannot raise them again.
                const rlimit l{rlim_t(sınır), rlim_t(sınır)};
                ::setrlimit(RLIMIT_FSIZE, &l);
            });
        });
        QCOMPARE(r.kod, 1);
        QVERIFY2(r.err.contains(QStringLiteral("yazılamadı (dosya boyu sınırı aşıldı)")), qPrintable(r.err));
        // The old archive keeps its content, and no temporary file, hidden or not, remains beside
        // it.
        QCOMPARE(oku(arşiv), QByteArray("eski arşiv"));
        QCOMPARE(QDir(dışarı.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.tar")});

        // Every write to /dev/full fails for lack of space, so the tool must report a full disk
        // and must not claim success.
        r = cli(ev.path(), {QStringLiteral("archive"), QStringLiteral("-")}, {},
                [](QProcess& p) { p.setStandardOutputFile(QStringLiteral("/dev/full")); });
        QCOMPARE(r.kod, 1);
        QVERIFY2(r.err.contains(QStringLiteral("disk dolu")), qPrintable(r.err));
        QVERIFY(!r.err.contains(QStringLiteral("Arşiv yazıldı")));
    }

    void desktopRemoveSaysWhatItRemoved() {
        // Registering in this process writes the file-type entries. Their paths are what --remove
        // must name and delete.
        const shell::DosyaTürüKaydı k = shell::DosyaTürleriniKaydet(QStringLiteral("/opt/velnora/velnora"));
        QVERIFY(!k.yazılanlar.isEmpty());
        test::CliÇıktı r = cli(home_.path(), {QStringLiteral("desktop"), QStringLiteral("--remove")});
        QCOMPARE(r.kod, 0);
        for (const QString& y : k.yazılanlar) {
            QVERIFY2(r.out.contains(QStringLiteral("Silindi: ") + y), qPrintable(r.out));
            QVERIFY(!QFileInfo::exists(y));
        }
        // A second removal finds nothing and still exits 0.
        r = cli(home_.path(), {QStringLiteral("desktop"), QStringLiteral("--remove")});
        QCOMPARE(r.kod, 0);
        QVERIFY2(r.out.contains(QStringLiteral("Silinecek bir kayıt yok.")), qPrintable(r.out));
    }
};

QTEST_GUILESS_MAIN(TestCliMoving)
#include "tst_cli_moving.moc"
