// SPDX-License-Identifier: GPL-3.0-or-later
// The real program (VELNORA_GUI) in its own process, offscreen: when the
// system asks it to end (SIGTERM at desktop shutdown or from kill, SIGHUP,
// SIGINT) it ends as through "Çıkış": the pad and the settings written, the
// lock and the hand-over socket gone. And what it creates is the user's only,
// whatever the umask.
#include "app/DocumentHandover.h"
#include "cipher/Accounts.h"
#include "cipher/PadFile.h"
#include "cipher/PadKey.h"
#include "common/TestHome.h"
#include "settings/SettingsStore.h"
#include "shell/DataPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <sys/stat.h>

using namespace velnora;

namespace {

int kip(const QString& yol) {
    struct stat st {};
    return ::stat(QFile::encodeName(yol).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

QByteArray dosya(const QString& yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<yok>");
}

// Where the hand-over socket of the current data folder may lie: its name as
// given, or under the temporary or the runtime folder.
bool soketVar() {
    const QString ad = app::belgeSoketiAdı();
    QStringList yerler{ad, QDir::temp().filePath(ad)};
    if (const QString çalışma = qEnvironmentVariable("XDG_RUNTIME_DIR"); !çalışma.isEmpty())
        yerler << QDir(çalışma).filePath(ad);
    for (const QString& y : yerler)
        if (QFileInfo(y).isAbsolute() && QFileInfo::exists(y)) return true;
    return false;
}

}  // namespace

class TestProgramExit : public QObject {
    Q_OBJECT
    test::TestHome home;
    int sıra = 0;

    // A fresh data folder (not made yet) for each run, known to this process too.
    QString yeniKlasör() {
        const QString p = home.filePath(QStringLiteral("p%1").arg(++sıra));
        shell::anaKlasörüBelirle(p);
        return p;
    }
    QString kilit() const { return QDir(shell::anaKlasör()).filePath(QStringLiteral("velnora.lock")); }

    // Starts the program on the data folder with the settings of this test;
    // the account of empty boxes logs it in at once. True once it listens
    // for documents: by then the log-in and the pad's read are done.
    bool başlat(QProcess& p, const QString& klasör) {
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        ortam.insert(QStringLiteral("VELNORA_HOME"), klasör);
        ortam.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("ayarlar")));
        p.setProcessEnvironment(ortam);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QStringLiteral(VELNORA_GUI), QStringList{});
        return p.waitForStarted() && QTest::qWaitFor([] { return soketVar(); }, 120000);
    }

private slots:
    void initTestCase() {
        // The program's own cost: the pad key made here must be the one it makes.
        cipher::ucuzÖzetKullan(false);
        QVERIFY(cipher::HesabıKaydet(QString(), QString()));
    }

    void orderlyExitOnSignal_data() {
        QTest::addColumn<int>("sinyal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void orderlyExitOnSignal() {
        QFETCH(int, sinyal);
        const QString klasör = yeniKlasör();
        QVERIFY(shell::VeriKlasörleriniHazırla());
        // The pad of the last run, under the account's key.
        const QString metin = QStringLiteral("Bu gece yazılan dize\nçiçek âşık");
        QVERIFY(cipher::SayfaAnahtarı::örnek().türet(cipher::kelimeVeyaVarsayılan(QString())));
        QCOMPARE(cipher::SayfaDosyasınıYaz(shell::sayfaDosyasıYolu(), metin), cipher::SayfaYazımı::Yazıldı);
        const QByteArray önce = dosya(shell::sayfaDosyasıYolu());
        const QString yazıTipi = QStringLiteral("txtŞiirRTF2.Font.Name");
        QVERIFY(settings::AyarSil(settings::kYazıAnahtarı, yazıTipi));

        QProcess p;
        QVERIFY(başlat(p, klasör));
        QVERIFY(QFileInfo::exists(kilit()));
        QCOMPARE(::kill(pid_t(p.processId()), sinyal), 0);
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);

        QVERIFY(!QFileInfo::exists(kilit()));
        QVERIFY(!soketVar());
        // The pad was written again at the end (a fresh nonce), whole.
        const QByteArray sonra = dosya(shell::sayfaDosyasıYolu());
        QVERIFY(sonra != önce);
        const cipher::SayfaOkuması o = cipher::SayfaDosyasınıÇöz(shell::sayfaDosyasıYolu());
        QVERIFY2(o.açıldı(), qPrintable(o.neden));
        QCOMPARE(o.sayfa, metin);
        // And the main window's settings.
        QVERIFY(!settings::AyarOku(settings::kYazıAnahtarı, yazıTipi).isEmpty());
    }

    // The window program makes the data folder and its subfolders 0700 and
    // the pad 0600, as the command line does, even under umask 022.
    void windowProgramMakesPrivateFolders() {
        const mode_t önce = ::umask(022);
        const QString klasör = yeniKlasör();
        QProcess p;
        const bool başladı = başlat(p, klasör);
        ::umask(önce);
        QVERIFY(başladı);
        p.terminate();
        QVERIFY(p.waitForFinished(120000));
        const shell::VeriYolları y = shell::yollar();
        for (const QString& k : {y.program, y.veri, y.şairResim, y.yedek, y.fon}) QCOMPARE(kip(k), 0700);
        QCOMPARE(kip(shell::sayfaDosyasıYolu()), 0600);
    }
};

QTEST_GUILESS_MAIN(TestProgramExit)
#include "tst_programexit.moc"
