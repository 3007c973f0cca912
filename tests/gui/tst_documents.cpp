// SPDX-License-Identifier: GPL-3.0-or-later
// Documents (.Vn1, .Vn2) in the program: the command line opening the adding
// panel around the log-in, a second start handing its document over (the
// socket's private place, a stale socket, paths that are not regular files,
// a document arriving while a poem is edited or typed), and "Belge Olarak
// Kaydet" on the poems list, on the real windows (offscreen).
#include "app/DocumentHandover.h"
#include "app/MainWindow.h"
#include "app/MainWindowMenus.h"
#include "app/SingleCopy.h"
#include "app/attach/DocumentsAttach.h"
#include "cipher/Accounts.h"
#include "cipher/PadFile.h"
#include "cipher/PadKey.h"
#include "common/CipherSample.h"
#include "common/GuiTest.h"
#include "common/OddFiles.h"
#include "library/PoemDocument.h"
#include "library/ui/EditPanel.h"
#include "library/ui/ListPanel.h"
#include "shell/DataPaths.h"
#include "shell/Document.h"
#include "widgets/ProgramState.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QLocalServer>
#include <QLocalSocket>
#include <QScopeGuard>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using velnora::app::frmKŞifre;
using velnora::app::frmŞiir;

using namespace velnora;
using library::Şiir;
using widgets::durum;

namespace {

// A poem with every one of the twelve boxes filled.
Şiir tamŞiir() {
    Şiir ş;
    ş.ŞairinAdı = QStringLiteral("Cemal Süreya");
    ş.ŞiirinAdı = QStringLiteral("Üvercinka");
    ş.ŞiirinÇevireni = QStringLiteral("Çevirmen, Ğ");
    ş.Şiir1 = QStringLiteral("Senin gözlerin, ışık\nıslak çiçekler");
    ş.Şiir2 = QStringLiteral("not: İstanbul");
    ş.Şiir3 = QStringLiteral("eleştiri\nikinci satır");
    ş.ŞiirinKonusu = QStringLiteral("aşk");
    ş.ŞiirTarih = QStringLiteral("1958");
    ş.ŞiirPuan = QStringLiteral("4");
    ş.ŞiirGrup = QStringLiteral("Türk Şairler");
    ş.ŞiirTür = QStringLiteral("serbest");
    ş.ŞiirKitap = QStringLiteral("Üvercinka");
    return ş;
}

QStringList onİkiAlan(const Şiir& ş) {
    QStringList out;
    for (const auto& [kutu, metin] : library::şiirBelgesi(ş).dolular()) out << kutu + QLatin1Char('=') + metin;
    return out;
}

}  // namespace

class TestDocuments : public QObject {
    Q_OBJECT
    test::GuiTest gui;

    QString belgeYaz(const QString& ad, const Şiir& ş = tamŞiir()) {
        const QString yol = gui.home.filePath(ad);
        QDir().mkpath(QFileInfo(yol).path());
        if (!shell::belgeYaz(yol, library::şiirBelgesi(ş))) qFatal("the sample document was not written");
        return yol;
    }
    static QString metin(const char* ad) {
        QWidget* k = test::GuiTest::bul(frmŞiir::örnek(), ad);
        if (auto* l = qobject_cast<QLineEdit*>(k)) return l->text();
        return static_cast<QPlainTextEdit*>(k)->toPlainText();
    }
    static bool eklemePaneliAçık() {
        return !test::GuiTest::bul(frmŞiir::örnek(), "resKaydet")->isHidden() && frmŞiir::örnek()->durum().EklemePaneliAçık;
    }
    // Logged in at once (the account with empty boxes), the receiver listening.
    static frmŞiir* girişliAnaPencere() {
        if (!cipher::HesabıKaydet(QString(), QString()) || !frmKŞifre::başlat() || !durum().GirişYapıldı)
            qFatal("the log-in did not go through");
        return frmŞiir::örnek();
    }
    static void girişYap(const QString& ad, const QString& şifre) {
        frmKŞifre* k = frmKŞifre::örnek();
        k->txtKullanıcı->setText(ad);
        k->txtŞifre->setText(şifre);
        k->GirişK();
    }

private slots:
    void initTestCase() { cipher::ucuzÖzetKullan(true); }

    void cleanup() {
        gui.kaldır();
        app::TekKopyaKilidiniBırak();
        app::attach::komutSatırınıBelirle(std::nullopt);
        QFile::remove(shell::şiirVeriTabanıYolu());
        QFile::remove(shell::sayfaDosyasıYolu());
    }

    // Before anyone has logged in the main window loads hidden with the
    // filled adding panel; the log-in shows it as it is.
    void commandLineAtStart_data() {
        QTest::addColumn<QStringList>("argümanlar");
        QTest::addColumn<bool>("belge");
        const QString yol = belgeYaz(QStringLiteral("x y/Şiir.Vn1"));
        const QString küçük = belgeYaz(QStringLiteral("küçük.vn1"));
        const QString ikinci = belgeYaz(QStringLiteral("ikinci.Vn2"));
        // An unquoted path with blanks arrives in pieces and is taken whole.
        QTest::newRow("Vn1, path with blanks") << yol.split(QLatin1Char(' ')) << true;
        QTest::newRow("Vn2") << QStringList{ikinci} << true;
        QTest::newRow("vn1 is not a document") << QStringList{küçük} << false;
        QTest::newRow("no argument") << QStringList{} << false;
    }
    void commandLineAtStart() {
        QFETCH(QStringList, argümanlar);
        QFETCH(bool, belge);
        QVERIFY(cipher::HesabıKaydet(QStringLiteral("ozan"), QStringLiteral("gül")));
        app::attach::komutSatırınıBelirle(argümanlar);
        QVERIFY(frmKŞifre::başlat());
        QVERIFY(!durum().GirişYapıldı);
        QCOMPARE(frmŞiir::yüklendi(), belge);
        if (belge) {
            QVERIFY(!frmŞiir::örnek()->isVisible());
            QVERIFY(eklemePaneliAçık());
            QCOMPARE(metin("txtŞaAdı"), QStringLiteral("Cemal Süreya"));
        }

        girişYap(QStringLiteral("ozan"), QStringLiteral("yanlış"));   // a failed try changes nothing
        QVERIFY(!durum().GirişYapıldı);
        girişYap(QStringLiteral("ozan"), QStringLiteral("gül"));
        QVERIFY(frmŞiir::örnek()->isVisible());
        QCOMPARE(eklemePaneliAçık(), belge);
        if (!belge) return;
        const Şiir ş = tamŞiir();
        QCOMPARE(metin("txtŞiAdı"), ş.ŞiirinAdı);
        QCOMPARE(metin("txtŞiÇeviren"), ş.ŞiirinÇevireni);
        QCOMPARE(metin("txtŞiirRTF2"), ş.Şiir1);
        QCOMPARE(metin("txtEŞiir1"), ş.Şiir3);
        QCOMPARE(metin("txtNŞiir1"), ş.Şiir2);
        QVERIFY(gui.kutular.isEmpty());
    }

    // A document named before the log-in loads the main window while there
    // is no pad key yet: the pad is read only at the log-in, so it opens
    // whole, and what is typed into it is saved at the end.
    void documentBeforeLogInKeepsThePad() {
        QVERIFY(cipher::HesabıKaydet(QStringLiteral("ozan"), QStringLiteral("gül")));
        const QString önceki = QStringLiteral("dünden kalan dize");
        QVERIFY(shell::VeriKlasörleriniHazırla());
        QVERIFY(cipher::SayfaAnahtarı::örnek().türet(cipher::kelimeVeyaVarsayılan(QStringLiteral("gül"))));
        QCOMPARE(cipher::SayfaDosyasınıYaz(shell::sayfaDosyasıYolu(), önceki), cipher::SayfaYazımı::Yazıldı);
        cipher::SayfaAnahtarı::örnek().temizle();   // a new run: no key before the log-in

        app::attach::komutSatırınıBelirle(QStringList{belgeYaz(QStringLiteral("önce.Vn1"))});
        QVERIFY(frmKŞifre::başlat());
        QVERIFY(frmŞiir::yüklendi());
        girişYap(QStringLiteral("ozan"), QStringLiteral("gül"));
        QVERIFY(durum().GirişYapıldı);
        auto* ped = test::GuiTest::bul<QPlainTextEdit>(frmŞiir::örnek(), "txtŞiirRTF3");
        QCOMPARE(ped->toPlainText(), önceki);
        QVERIFY(gui.kutular.isEmpty());

        ped->appendPlainText(QStringLiteral("bugün eklenen"));
        gui.kaldır();
        const cipher::SayfaOkuması o = cipher::SayfaDosyasınıÇöz(shell::sayfaDosyasıYolu());
        QVERIFY2(o.açıldı(), qPrintable(o.neden));
        QCOMPARE(o.sayfa, önceki + QStringLiteral("\nbugün eklenen"));
    }

    // Logged in at once (the account with empty boxes); the command line is
    // read at that first check only, not again at later log-ins.
    void commandLineOnceAndUnreadableFile() {
        QVERIFY(cipher::HesabıKaydet(QString(), QString()));
        app::attach::komutSatırınıBelirle(QStringList{gui.home.filePath(QStringLiteral("yok.Vn1"))});
        QVERIFY(frmKŞifre::başlat());
        QVERIFY(durum().GirişYapıldı);
        QVERIFY(eklemePaneliAçık());   // opened, nothing filled, no message
        QCOMPARE(metin("txtŞaAdı"), QString());
        QVERIFY(gui.kutular.isEmpty());

        test::GuiTest::tıkla(frmŞiir::örnek(), "lblKapat1");
        QVERIFY(!eklemePaneliAçık());
        girişYap(QString(), QString());
        QVERIFY(!eklemePaneliAçık());
    }

    // A second start hands its document's path to the running copy, which
    // opens it; anything that is not a document path is ignored.
    // A FIFO or a link to /dev/zero named like a document is refused at once,
    // as an unreadable file: the panel opens empty and the window goes on
    // (before, the FIFO froze it and /dev/zero filled the memory).
    void secondCopyHandsOver_data() {
        QTest::addColumn<QByteArray>("ileti");
        QTest::addColumn<bool>("açılır");
        QTest::addColumn<QString>("başlık");
        const QString ev = gui.home.path();
        QTest::newRow("document") << belgeYaz(QStringLiteral("gelen belge.Vn1")).toUtf8() << true << "Üvercinka";
        QTest::newRow("not a document") << gui.home.filePath(QStringLiteral("ayarlar")).toUtf8() << false << "";
        QTest::newRow("oversized") << QByteArray(64 * 1024, 'a') + ".Vn1" << false << "";
        QTest::newRow("FIFO") << test::fifoYap(ev, QStringLiteral("boru.Vn1")).toUtf8() << true << "";
        QTest::newRow("link to /dev/zero") << test::sıfırBağlantısı(ev, QStringLiteral("sıfır.Vn1")).toUtf8() << true << "";
    }
    void secondCopyHandsOver() {
        QFETCH(QByteArray, ileti);
        QFETCH(bool, açılır);
        QFETCH(QString, başlık);
        QVERIFY(cipher::HesabıKaydet(QString(), QString()));
        QVERIFY(frmKŞifre::başlat());
        QVERIFY(!eklemePaneliAçık());

        QLocalSocket s;
        s.connectToServer(app::belgeSoketiAdı());
        QVERIFY(s.waitForConnected(5000));
        s.write(ileti);
        s.flush();
        s.disconnectFromServer();
        QTest::qWait(50);
        if (açılır) {
            QTRY_VERIFY(eklemePaneliAçık());
            QCOMPARE(metin("txtŞiAdı"), başlık);
        } else {
            QCoreApplication::processEvents();
            QTest::qWait(200);
            QVERIFY(!eklemePaneliAçık());
        }
    }

    // The whole second start: it cannot take the data folder, so it sends
    // its document, and the running copy opens it.
    void secondStartSendsItsDocument() {
        QVERIFY(cipher::HesabıKaydet(QString(), QString()));
        QVERIFY(frmKŞifre::başlat());
        const QString yol = belgeYaz(QStringLiteral("Şiir.Vn1"));
        QVERIFY(app::belgeyiÇalışanKopyayaVer(yol));
        QTRY_VERIFY(eklemePaneliAçık());
        QCOMPARE(metin("txtŞaAdı"), QStringLiteral("Cemal Süreya"));

        // Each data folder has its own socket: another home reaches no one.
        const QString ad = app::belgeSoketiAdı();
        test::TestHome başkaEv;
        QVERIFY(app::belgeSoketiAdı() != ad);
        QVERIFY(!app::belgeyiÇalışanKopyayaVer(yol));
        shell::anaKlasörüBelirle(gui.home.path());
    }

    // The socket lies in the user's own run-time folder, never in a folder
    // others may write to (where another user could take the name first and
    // receive our paths), and goes at exit.
    void socketInAPrivateFolder_data() {
        QTest::addColumn<QFile::Permissions>("ortamKipi");   // of $XDG_RUNTIME_DIR
        QTest::addColumn<bool>("ortamda");                   // the socket lies there
        const QFile::Permissions sahibi = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        QTest::newRow("private runtime folder") << sahibi << true;
        QTest::newRow("runtime folder open to all") << (sahibi | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther)
                                                     << false;
        QTest::newRow("runtime folder open to the group") << (sahibi | QFile::ReadGroup | QFile::ExeGroup) << false;
    }
    void socketInAPrivateFolder() {
        QFETCH(QFile::Permissions, ortamKipi);
        QFETCH(bool, ortamda);
        const QByteArray eskiOrtam = qgetenv("XDG_RUNTIME_DIR"), eskiÖnbellek = qgetenv("XDG_CACHE_HOME");
        auto geriKoy = qScopeGuard([&] {
            for (const auto& [ad, değer] : {std::pair{"XDG_RUNTIME_DIR", eskiOrtam}, std::pair{"XDG_CACHE_HOME", eskiÖnbellek}}) {
                if (değer.isNull()) qunsetenv(ad);
                else qputenv(ad, değer);
            }
        });
        QTemporaryDir çalışma;
        QVERIFY(QFile::setPermissions(çalışma.path(), ortamKipi));
        qputenv("XDG_RUNTIME_DIR", çalışma.path().toUtf8());
        qunsetenv("XDG_CACHE_HOME");

        const QString ad = app::belgeSoketiAdı();
        QVERIFY(!ad.isEmpty());
        const QFileInfo klasör(QFileInfo(ad).path());
        QCOMPARE(klasör.absoluteFilePath() == QFileInfo(çalışma.path()).absoluteFilePath(), ortamda);
        QCOMPARE(klasör.ownerId(), uint(::getuid()));
        QCOMPARE(klasör.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QVERIFY(cipher::HesabıKaydet(QString(), QString()));
        QVERIFY(frmKŞifre::başlat());
        QVERIFY(QFileInfo::exists(ad));
        QVERIFY(app::belgeyiÇalışanKopyayaVer(belgeYaz(QStringLiteral("özel.Vn1"))));
        QTRY_VERIFY(eklemePaneliAçık());
        app::belgeAlıcısınıKapat();
        QVERIFY(!QFileInfo::exists(ad));
        app::belgeAlıcısınıKapat();   // twice does no harm
    }

    // A socket left behind by a copy that was killed is replaced; one a live
    // listener holds is not taken over.
    void staleSocketIsReplaced() {
        const QString ad = app::belgeSoketiAdı();
        QVERIFY(!ad.isEmpty());
        {
            // Bound and never listened on: what a killed copy leaves.
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un yer{};
            yer.sun_family = AF_UNIX;
            const QByteArray yol = QFile::encodeName(ad);
            QVERIFY(size_t(yol.size()) < sizeof yer.sun_path);
            memcpy(yer.sun_path, yol.constData(), size_t(yol.size()));
            QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&yer), sizeof yer), 0);
            ::close(fd);
        }
        QVERIFY(QFileInfo::exists(ad));
        QVERIFY(cipher::HesabıKaydet(QString(), QString()));
        QVERIFY(frmKŞifre::başlat());
        QVERIFY(app::belgeyiÇalışanKopyayaVer(belgeYaz(QStringLiteral("eski soket.Vn1"))));
        QTRY_VERIFY(eklemePaneliAçık());

        app::belgeAlıcısınıKapat();
        QLocalServer canlı;
        QVERIFY(canlı.listen(ad));
        QObject sahibi;
        QVERIFY(!app::belgeAlıcısınıBaşlat(&sahibi, [](const QString&) {}));
        QVERIFY(canlı.isListening());
        QLocalSocket s;
        s.connectToServer(ad);
        QVERIFY(s.waitForConnected(5000));
        QVERIFY(canlı.waitForNewConnection(5000));
    }

    // A document that arrives while a poem is being edited, or while a new
    // one is typed, asks first; "Hayır" keeps the work as it was (before,
    // the document was written into the edited poem's boxes and "Kaydet"
    // replaced that poem).
    void documentDuringWorkAsks_data() {
        QTest::addColumn<bool>("düzenleme");   // an edit is open; else the adding panel with typing
        QTest::addColumn<bool>("belgeyiAç");   // the answer
        QTest::newRow("edit kept") << true << false;
        QTest::newRow("edit put aside for the document") << true << true;
        QTest::newRow("typing kept") << false << false;
        QTest::newRow("typing replaced by the document") << false << true;
    }
    void documentDuringWorkAsks() {
        QFETCH(bool, düzenleme);
        QFETCH(bool, belgeyiAç);
        frmŞiir* w = girişliAnaPencere();
        Şiir eski = tamŞiir();
        eski.ŞairinAdı = QStringLiteral("Orhan Veli");
        eski.ŞiirinAdı = QStringLiteral("İstanbul'u Dinliyorum");
        const qint64 no = w->vt().ekle(eski);
        QVERIFY(no > 0);
        w->ŞiirVeriTabanıAç();
        w->listeler().ListView2->seç(0);
        w->listeler().ListView2_2Click();
        const QString yazılan = QStringLiteral("yazılan satır");
        if (düzenleme) {
            w->menüler().prŞiirDüzenle->trigger();
            QVERIFY(w->durum().DüzenlemePaneliAçık);
        } else {
            app::attach::Vn21Ekle(*w);
            QVERIFY(eklemePaneliAçık());
            static_cast<QLineEdit*>(test::GuiTest::bul(w, "txtŞaAdı"))->setText(QStringLiteral("Yeni Şair"));
        }
        static_cast<QPlainTextEdit*>(test::GuiTest::bul(w, "txtŞiirRTF2"))->setPlainText(yazılan);

        gui.yanıtlar << (belgeyiAç ? ui::Answer::Yes : ui::Answer::No);
        QVERIFY(app::belgeyiÇalışanKopyayaVer(belgeYaz(QStringLiteral("araya giren.Vn1"))));
        QTRY_COMPARE(gui.kutular.size(), 1);
        QCOMPARE(gui.kutular[0].title, QStringLiteral("Belge Açılıyor"));
        QCoreApplication::processEvents();
        if (belgeyiAç) {
            QVERIFY(eklemePaneliAçık());
            QVERIFY(!w->durum().DüzenlemePaneliAçık);
            QCOMPARE(metin("txtŞaAdı"), QStringLiteral("Cemal Süreya"));
            QCOMPARE(metin("txtŞiirRTF2"), tamŞiir().Şiir1);
        } else {
            QCOMPARE(w->durum().DüzenlemePaneliAçık, düzenleme);
            QCOMPARE(w->durum().EklemePaneliAçık, !düzenleme);
            QCOMPARE(metin("txtŞaAdı"), düzenleme ? eski.ŞairinAdı : QStringLiteral("Yeni Şair"));
            QCOMPARE(metin("txtŞiirRTF2"), yazılan);
        }
        // The poem that was being edited is never written by the document.
        const std::optional<Şiir> kayıtlı = w->vt().şiirYükle(no);
        QVERIFY(kayıtlı);
        QCOMPARE(kayıtlı->ŞairinAdı, eski.ŞairinAdı);
        QCOMPARE(kayıtlı->Şiir1, eski.Şiir1);
        QCOMPARE(w->vt().şiirSayısı(), 1);
    }

    // An empty adding panel takes the document without a question.
    void documentIntoAnEmptyAddingPanel() {
        frmŞiir* w = girişliAnaPencere();
        app::attach::Vn21Ekle(*w);
        QVERIFY(eklemePaneliAçık());
        QVERIFY(app::belgeyiÇalışanKopyayaVer(belgeYaz(QStringLiteral("boş panele.Vn1"))));
        QTRY_COMPARE(metin("txtŞaAdı"), QStringLiteral("Cemal Süreya"));
        QVERIFY(gui.kutular.isEmpty());
    }

    // "Belge Olarak Kaydet" writes the shown poem; opening that document in
    // the adding panel and saving it gives the same poem again.
    void saveAsDocumentRoundTrip() {
        frmŞiir* w = gui.anaPencere();
        const Şiir ş = tamŞiir();
        QVERIFY(w->vt().ekle(ş) > 0);
        Şiir kilitli = ş;
        kilitli.ŞairinAdı = QStringLiteral("Orhan Veli");
        kilitli.Şiir1 = test::kÖrnekŞifreli;
        QVERIFY(w->vt().ekle(kilitli) > 0);
        w->ŞiirVeriTabanıAç();
        auto* çıkış = dynamic_cast<app::attach::BelgeÇıkışı*>(w->findChild<QObject*>(QStringLiteral("belgeÇıkışı")));
        QVERIFY(çıkış);
        QString seçilen = gui.home.filePath(QStringLiteral("dışarı/Üvercinka"));
        QString önerilen;
        çıkış->yolSeç = [&](QWidget*, const QString& ö) {
            önerilen = ö;
            return seçilen;
        };
        auto şairiGöster = [w](const QString& şair) {
            auto& l = w->listeler();
            for (int i = 0; i < l.ListView2->topLevelItemCount(); ++i)
                if (l.ListView2->topLevelItem(i)->text(0) == şair) l.ListView2->seç(i);
            l.ListView2_2Click();
        };

        şairiGöster(ş.ŞairinAdı);
        QDir().mkpath(gui.home.filePath(QStringLiteral("dışarı")));
        test::GuiTest::bul<QAction>(w, "lv1Belge")->trigger();
        QVERIFY(önerilen.endsWith(QStringLiteral("/Üvercinka.Vn1")));
        const QString yol = seçilen + QStringLiteral(".Vn1");   // the extension is added
        QFile f(yol);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bayt = f.readAll();
        QVERIFY(bayt.contains("\"txtŞaAdı\",\"Cemal Süreya\"\r\n"));
        const std::optional<shell::Belge> belge = shell::belgeOku(yol);
        QVERIFY(belge);
        QCOMPARE(onİkiAlan(library::belgedekiŞiir(*belge)), onİkiAlan(ş));

        app::attach::Vn21Ekle(*w);
        app::attach::DokümanıOku(*w, yol);
        test::GuiTest::tıkla(w, "lblKaydet1");
        auto q = w->vt().db().query(QStringLiteral("SELECT * FROM tblŞiir WHERE ŞairinAdı = ?"), {ş.ŞairinAdı});
        QList<QStringList> kayıtlar;
        while (q.next()) kayıtlar << onİkiAlan(Şiir::satırdan(q));
        QCOMPARE(kayıtlar, (QList<QStringList>{onİkiAlan(ş), onİkiAlan(ş)}));
        QVERIFY(gui.kutular.isEmpty());

        // A locked poem is refused, and nothing is asked or written.
        şairiGöster(kilitli.ŞairinAdı);
        seçilen = gui.home.filePath(QStringLiteral("dışarı/kilitli.Vn1"));
        test::GuiTest::bul<QAction>(w, "lv1Belge")->trigger();
        QCOMPARE(gui.kutular.size(), 1);
        QVERIFY(gui.kutular[0].text.contains(QStringLiteral("Şifreli")));
        QVERIFY(!QFile::exists(seçilen));

        // A file that cannot be written says so.
        şairiGöster(ş.ŞairinAdı);
        seçilen = gui.home.filePath(QStringLiteral("yok/klasör/x.Vn1"));
        test::GuiTest::bul<QAction>(w, "lv1Belge")->trigger();
        QCOMPARE(gui.kutular.size(), 2);
        QCOMPARE(gui.kutular[1].title, QStringLiteral("Hata"));
    }
};

QTEST_MAIN(TestDocuments)
#include "tst_documents.moc"
