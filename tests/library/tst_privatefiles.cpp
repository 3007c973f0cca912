// SPDX-License-Identifier: GPL-3.0-or-later
// What Velnora creates is the user's only, whatever the umask: folders 0700,
// files 0600; a folder that already exists keeps its mode.

#include "common/TestHome.h"
#include "library/PoemDatabase.h"
#include "library/PoemExport.h"
#include "settings/SettingsStore.h"
#include "shell/DataPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>

using namespace velnora;

namespace {
// Returns the permission bits of a path (its mode masked to 0777), or -1 when stat fails.
int kip(const QString& yol) {
    struct stat st {};
    return ::stat(QFile::encodeName(yol).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}
}  // namespace

class TestPrivateFiles : public QObject {
    Q_OBJECT

    test::TestHome home;

private slots:
    void createdPrivate_data() {
        QTest::addColumn<int>("umaskDeğeri");
        QTest::newRow("umask 022") << 022;
        QTest::newRow("umask 077") << 077;
    }

    void createdPrivate() {
        QFETCH(int, umaskDeğeri);
        // The row's umask replaces the current one, and the old value is restored at the end. A
        // 022 umask alone would leave folders at 0755 and files at 0644, so 0700 and 0600 here
        // show the modes are set explicitly.
        const mode_t önce = ::umask(mode_t(umaskDeğeri));
        // arg formats the int in decimal, so the octal 022 and 077 give separate folders p18 and
        // p63.
        const QString p = home.filePath(QStringLiteral("p%1").arg(umaskDeğeri));
        shell::anaKlasörüBelirle(p);
        QVERIFY(shell::VeriKlasörleriniHazırla());
        const shell::VeriYolları y = shell::yollar();
        // Each standard data folder must be owner-only.
        for (const QString& k : {y.program, y.veri, y.şairResim, y.yedek, y.fon}) QCOMPARE(kip(k), 0700);
        library::ŞiirVeriTabanı vt;
        QCOMPARE(vt.ŞiirVeriTabanıAç(), library::ŞiirVeriTabanı::AçmaSonucu::Oluşturuldu);
        QCOMPARE(kip(vt.yol()), 0600);
        library::Şiir ş;
        ş.ŞairinAdı = ş.ŞiirinAdı = ş.Şiir1 = QStringLiteral("gül");
        QVERIFY(vt.ekle(ş) > 0);
        // Writing the poem list with empty arguments also creates its file, which must be
        // owner-only too.
        QCOMPARE(library::şiirListesiniYaz(vt, {}, {}, shell::şiirlerDosyasıYolu()), library::ListeSonucu::Yazıldı);
        QCOMPARE(kip(shell::şiirlerDosyasıYolu()), 0600);

        // The settings (the account digest among them): folder and file.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, p + QStringLiteral("/ayarlar"));
        QVERIFY(settings::AyarYaz(QString(), QStringLiteral("hesap"), QStringLiteral("özet")));
        const QString ayar = QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Velnora"),
                                       QStringLiteral("Velnora"))
                                 .fileName();
        QCOMPARE(kip(QFileInfo(ayar).absolutePath()), 0700);
        QCOMPARE(kip(ayar), 0600);
        ::umask(önce);
    }

    void existingFolderKeepsItsMode() {
        const QString p = home.filePath(QStringLiteral("var"));
        QVERIFY(QDir().mkpath(p + QStringLiteral("/Veri")));
        // Veri is made beforehand with mode 0750: owner read, write and execute, and group read
        // and execute.
        QVERIFY(QFile::setPermissions(p + QStringLiteral("/Veri"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                                       QFile::ReadGroup | QFile::ExeGroup));
        shell::anaKlasörüBelirle(p);
        QVERIFY(shell::VeriKlasörleriniHazırla());
        // The existing folder keeps 0750, while yedek, which VeriKlasörleriniHazırla creates, gets
        // 0700.
        QCOMPARE(kip(p + QStringLiteral("/Veri")), 0750);
        QCOMPARE(kip(shell::yollar().yedek), 0700);
    }
};

QTEST_GUILESS_MAIN(TestPrivateFiles)
#include "tst_privatefiles.moc"
