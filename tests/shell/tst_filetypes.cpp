// SPDX-License-Identifier: GPL-3.0-or-later
// The document types made known to the desktop under a temporary home and
// XDG folders: every file written once, nothing rewritten on the next run,
// a damaged file put right, the templates folder the user chose; removed
// again without the user's own templates; left to the package for a copy
// installed system-wide.

#include "shell/FileTypes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace velnora::shell;

// init gives every test a fresh temporary home and XDG folders, so registrations and removals
// never carry from one test to the next.
class TestFileTypes : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    // Paths that init puts into XDG_DATA_HOME, XDG_CONFIG_HOME and HOME, all under dir_.
    QString data_, config_, home_;

    // A missing file reads as empty bytes, so a check for contents fails instead of aborting.
    static QByteArray oku(const QString& yol) {
        QFile f(yol);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Parent folders are made first; a failed QVERIFY here returns only from this helper.
    static void yaz(const QString& yol, const QByteArray& veri) {
        QDir().mkpath(QFileInfo(yol).absolutePath());
        QFile f(yol);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(veri);
    }
    QString mimeXml() const { return data_ + QStringLiteral("/mime/packages/velnora.xml"); }
    QString desktop() const { return data_ + QStringLiteral("/applications/velnora.desktop"); }
    QString icon() const { return data_ + QStringLiteral("/icons/hicolor/scalable/apps/velnora.svg"); }
    // The template of the given extension in the default templates folder under the home.
    QString template_(const QString& x) const { return home_ + QStringLiteral("/Templates/Velnora Belgesi.") + x; }
    // Gives the desktop entry's first Exec= line, or an empty string when there is none.
    QString execLine() const {
        for (const QByteArray& l : oku(desktop()).split('\n'))
            if (l.startsWith("Exec=")) return QString::fromUtf8(l);
        return {};
    }

private slots:
    void init() {
        // Replacing the pointer destroys the previous QTemporaryDir, which removes its folder.
        dir_ = std::make_unique<QTemporaryDir>();
        home_ = dir_->filePath(QStringLiteral("ev"));
        data_ = dir_->filePath(QStringLiteral("veri"));
        config_ = dir_->filePath(QStringLiteral("ayar"));
        QDir().mkpath(home_);
        // The environment is set before any call, so every location under test resolves inside the
        // temporary folder.
        qputenv("HOME", home_.toUtf8());
        qputenv("XDG_DATA_HOME", data_.toUtf8());
        qputenv("XDG_CONFIG_HOME", config_.toUtf8());
    }

    void firstRunWritesEverythingAndTheNextNothing() {
        const QString program = QStringLiteral("/usr/bin/velnora");
        DosyaTürüKaydı ilk = DosyaTürleriniKaydet(program);
        // Both lists are sorted because the order in which files are written is not compared.
        ilk.yazılanlar.sort();
        QStringList beklenen{mimeXml(), desktop(), icon(), template_(QStringLiteral("Vn1")),
                             template_(QStringLiteral("Vn2"))};
        beklenen.sort();
        QCOMPARE(ilk.yazılanlar, beklenen);

        const QByteArray xml = oku(mimeXml());
        // The globs are case-sensitive, matching the command-line check that refuses .vn1.
        for (const char* parça : {"<glob pattern=\"*.Vn1\" case-sensitive=\"true\"/>",
                                  "<glob pattern=\"*.Vn2\" case-sensitive=\"true\"/>", "<comment>Velnora Dosyası</comment>"})
            QVERIFY2(xml.contains(parça), parça);
        const QByteArray giriş = oku(desktop());
        // %f hands the program a single file path.
        QCOMPARE(execLine(), QStringLiteral("Exec=/usr/bin/velnora %f"));
        QVERIFY(giriş.contains("\nMimeType=application/x-velnora-vn1;application/x-velnora-vn2;\n"));
        QVERIFY(giriş.contains("\nIcon=velnora\n"));
        QVERIFY(oku(icon()).contains("<svg"));
        // The templates are created empty.
        QCOMPARE(QFileInfo(template_(QStringLiteral("Vn1"))).size(), 0);
        QCOMPARE(QFileInfo(template_(QStringLiteral("Vn2"))).size(), 0);
        // The shared MIME database of the user knows the types when its tool is installed.
        if (!QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty())
            QVERIFY(oku(data_ + QStringLiteral("/mime/globs2")).contains("*.Vn1"));

        QMap<QString, QDateTime> zamanlar;
        for (const QString& f : beklenen) zamanlar[f] = QFileInfo(f).lastModified();
        // The wait lets a rewrite show as a later modification time.
        QTest::qWait(20);
        // A second run finds every file as expected and writes none of them.
        QCOMPARE(DosyaTürleriniKaydet(program).yazılanlar, QStringList());
        for (const QString& f : beklenen) QCOMPARE(QFileInfo(f).lastModified(), zamanlar[f]);
    }

    void aDamagedFileIsPutRightAndAUsersTemplateKept() {
        DosyaTürleriniKaydet(QStringLiteral("/usr/bin/velnora"));
        const QByteArray doğru = oku(desktop());
        // The entry is damaged, the template is given user content and the icon is deleted.
        yaz(desktop(), "[Desktop Entry]\nExec=eski %f\n");
        yaz(template_(QStringLiteral("Vn1")), "\"txtŞiGrup\",\"Benim Şiirlerim\"\r\n");
        QFile::remove(icon());

        QStringList yazılanlar = DosyaTürleriniKaydet(QStringLiteral("/usr/bin/velnora")).yazılanlar;
        yazılanlar.sort();
        // Only the entry and the icon are rewritten: a template with content is the user's and is
        // kept.
        QCOMPARE(yazılanlar, (QStringList{desktop(), icon()}));
        QCOMPARE(oku(desktop()), doğru);
        QCOMPARE(oku(template_(QStringLiteral("Vn1"))), QByteArray("\"txtŞiGrup\",\"Benim Şiirlerim\"\r\n"));
    }

    void execPassesTheFileToThisProgram_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("exec");
        // A path without blanks or special signs is written as it is.
        QTest::newRow("plain path") << "/usr/bin/velnora" << "Exec=/usr/bin/velnora %f";
        // Blanks make the path quoted.
        QTest::newRow("path with blanks") << "/opt/Velnora Şiir/velnora" << "Exec=\"/opt/Velnora Şiir/velnora\" %f";
        // Inside quotes $ is escaped, and the escape itself is escaped as a string.
        QTest::newRow("dollar sign") << "/opt/a$b/velnora" << "Exec=\"/opt/a\\\\$b/velnora\" %f";
        // A percent sign is doubled, so /opt/100%/velnora becomes /opt/100%%/velnora.
        QTest::newRow("percent sign") << "/opt/100%/velnora" << "Exec=/opt/100%%/velnora %f";
    }
    void execPassesTheFileToThisProgram() {
        QFETCH(QString, program);
        QFETCH(QString, exec);
        DosyaTürleriniKaydet(program);
        QCOMPARE(execLine(), exec);
    }

    void templatesFolder_data() {
        QTest::addColumn<QByteArray>("userDirs");   // empty: no user-dirs.dirs
        QTest::addColumn<QString>("klasör");        // under the home folder; "-": none
        QTest::newRow("no settings file") << QByteArray() << "Templates";
        QTest::newRow("named under home")
            << QByteArray("# yorum\nXDG_DESKTOP_DIR=\"$HOME/Masaüstü\"\nXDG_TEMPLATES_DIR=\"$HOME/Şablonlar\"\n")
            << "Şablonlar";
        QTest::newRow("absolute path") << QByteArray("XDG_TEMPLATES_DIR=\"@/başka/Şablon\"\n") << "başka/Şablon";
        // A templates folder set to the home itself counts as none: the result is empty.
        QTest::newRow("turned off: the home folder") << QByteArray("XDG_TEMPLATES_DIR=\"$HOME/\"\n") << "-";
    }
    void templatesFolder() {
        QFETCH(QByteArray, userDirs);
        QFETCH(QString, klasör);
        if (!userDirs.isEmpty())
            yaz(config_ + QStringLiteral("/user-dirs.dirs"), userDirs.replace("@", home_.toUtf8()));
        const QString beklenen = klasör == QLatin1String("-") ? QString() : home_ + QLatin1Char('/') + klasör;
        QCOMPARE(şablonKlasörü(), beklenen);

        const QStringList yazılanlar = DosyaTürleriniKaydet(QStringLiteral("/usr/bin/velnora")).yazılanlar;
        if (beklenen.isEmpty()) {
            // The three are the MIME package, the desktop entry and the icon.
            QCOMPARE(yazılanlar.size(), 3);   // the desktop files only, nothing in the home folder
            QCOMPARE(QDir(home_).entryList(QDir::Files), QStringList());
        } else {
            QVERIFY(yazılanlar.contains(beklenen + QStringLiteral("/Velnora Belgesi.Vn1")));
            QVERIFY(QFile::exists(beklenen + QStringLiteral("/Velnora Belgesi.Vn2")));
        }
    }

    void removalTakesEveryFileButAUsersTemplate() {
        DosyaTürleriniKaydet(QStringLiteral("/opt/velnora/velnora"));
        // The Vn2 template gets user content, and another program's entry is placed beside ours.
        yaz(template_(QStringLiteral("Vn2")), "\"txtŞiGrup\",\"Benim Şiirlerim\"\r\n");
        yaz(data_ + QStringLiteral("/applications/başka.desktop"), "[Desktop Entry]\n");

        // The result has three lists: removed paths (silinenler), kept ones (kalanlar) and ones
        // that could not be removed (silinemeyenler).
        DosyaTürüSilme s = DosyaTürleriniSil();
        s.silinenler.sort();
        // The MIME database was made from our package alone and goes with it;
        // the other program's entry keeps the entries' cache.
        QStringList beklenen{mimeXml(), desktop(), icon(), template_(QStringLiteral("Vn1")), data_ + QStringLiteral("/mime")};
        beklenen.sort();
        QCOMPARE(s.silinenler, beklenen);
        // The template with user content is kept and reported as kept.
        QCOMPARE(s.kalanlar, QStringList{template_(QStringLiteral("Vn2"))});
        QCOMPARE(s.silinemeyenler, QStringList());
        for (const QString& f : beklenen) QVERIFY2(!QFileInfo::exists(f), qPrintable(f));
        QVERIFY(QFileInfo::exists(template_(QStringLiteral("Vn2"))));
        QVERIFY(QFileInfo::exists(data_ + QStringLiteral("/applications/başka.desktop")));
        // The user's MIME database forgets the types when its tool is installed.
        if (!QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty())
            QVERIFY(!oku(data_ + QStringLiteral("/mime/globs2")).contains("*.Vn1"));

        // A second removal finds nothing left to remove but still reports the kept template.
        s = DosyaTürleriniSil();
        QCOMPARE(s.silinenler, QStringList());
        QCOMPARE(s.kalanlar, QStringList{template_(QStringLiteral("Vn2"))});
    }

    // Registered and removed again, a home holds nothing the program or the
    // desktop's tools wrote; a MIME package of the user's own keeps the
    // database it is part of.
    void removalLeavesNothingBehind() {
        DosyaTürleriniKaydet(QStringLiteral("/opt/velnora/velnora"));
        DosyaTürleriniSil();
        // Every file under the temporary folder counts, hidden and system ones included; folders
        // are checked separately below.
        QDirIterator kalan(dir_->path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        QStringList dosyalar;
        while (kalan.hasNext()) dosyalar << kalan.next();
        QCOMPARE(dosyalar, QStringList());
        QVERIFY(!QFileInfo::exists(data_ + QStringLiteral("/applications")));
        QVERIFY(!QFileInfo::exists(data_ + QStringLiteral("/icons")));

        DosyaTürleriniKaydet(QStringLiteral("/opt/velnora/velnora"));
        // Another MIME package owned by the user keeps the mime folder, while ours is still
        // removed.
        yaz(data_ + QStringLiteral("/mime/packages/başka.xml"), "<mime-info/>\n");
        DosyaTürleriniSil();
        QVERIFY(QFileInfo::exists(data_ + QStringLiteral("/mime/packages/başka.xml")));
        QVERIFY(!QFileInfo::exists(mimeXml()));
    }

    void installedSystemWide_data() {
        QTest::addColumn<QString>("program");   // "@": the temporary folder
        QTest::addColumn<bool>("entryBesideIt"); // @/share/applications/velnora.desktop made first
        QTest::addColumn<bool>("installed");
        // A program under /usr/bin or /usr/local/bin counts as installed system-wide.
        QTest::newRow("/usr/bin") << "/usr/bin/velnora" << false << true;
        QTest::newRow("/usr/local/bin") << "/usr/local/bin/velnora" << false << true;
        // Elsewhere it counts only when share/applications/velnora.desktop exists under the folder
        // above bin.
        QTest::newRow("a prefix with its entry") << "@/bin/velnora" << true << true;
        QTest::newRow("a build folder") << "@/bin/velnora" << false << false;
        // The path must start with /usr; a folder named usr deeper in the path is not enough.
        QTest::newRow("a folder named usr elsewhere") << "@/usr/bin/velnora" << false << false;
    }
    void installedSystemWide() {
        QFETCH(QString, program);
        QFETCH(bool, entryBesideIt);
        QFETCH(bool, installed);
        // @ becomes the temporary folder, so the prefix rows work on any machine.
        program.replace(QLatin1Char('@'), dir_->path());
        if (entryBesideIt) yaz(dir_->filePath(QStringLiteral("share/applications/velnora.desktop")), "[Desktop Entry]\n");
        QCOMPARE(sistemeKurulu(program), installed);
    }
};

// Runs under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestFileTypes)
#include "tst_filetypes.moc"
