#include "cipher/TextCipher.h"
#include "library/PoemDatabase.h"
#include "shell/DataPaths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace velnora;

// velnora-cli lock and unlock, run as a user would, the password on standard input.
class TestCliCipher : public QObject {
    Q_OBJECT

    QTemporaryDir home;
    QList<qint64> nolar;

    struct Çıktı {
        int kod;
        QString out;
        QString err;
    };

    Çıktı run(QStringList args, const QByteArray& girdi) {
        QProcess p;
        p.start(QStringLiteral(VELNORA_CLI), QStringList{QStringLiteral("--home"), home.path()} + args);
        p.write(girdi);
        p.closeWriteChannel();
        if (!p.waitForFinished(60000)) return {-1, {}, QStringLiteral("did not finish")};
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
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
        shell::anaKlasörüBelirle(home.path());
        QDir(home.filePath(QStringLiteral("Veri"))).removeRecursively();
        QVERIFY(shell::VeriKlasörleriniHazırla());
        library::ŞiirVeriTabanı vt;
        QCOMPARE(vt.ŞiirVeriTabanıAç(), library::ŞiirVeriTabanı::AçmaSonucu::Oluşturuldu);
        nolar.clear();
        for (int i = 0; i < 3; ++i) {
            library::Şiir ş;
            ş.ŞairinAdı = QStringLiteral("Karacaoğlan");
            ş.ŞiirinAdı = QStringLiteral("Koşma %1").arg(i);
            ş.Şiir1 = QStringLiteral("İncecikten bir kar yağar\r\nTozar Elif Elif diye %1").arg(i);
            nolar << vt.ekle(ş);
        }
        library::Şiir başka;
        başka.ŞairinAdı = QStringLiteral("karacaoğlan");
        başka.ŞiirinAdı = QStringLiteral("Başka");
        başka.Şiir1 = QStringLiteral("dize");
        vt.ekle(başka);
    }

    void lockAndUnlockAPoet() {
        Çıktı ç = run({QStringLiteral("lock"), QStringLiteral("--poet"), QStringLiteral("Karacaoğlan")},
                      "gizli söz\nikinci satır okunmaz\n");
        QCOMPARE(ç.kod, 0);
        QCOMPARE(ç.out, QStringLiteral("Şifrelenen şiir: 3\nZaten şifreli: 0\n"));
        QCOMPARE(şifreli(), 3);

        const QStringList önce = tablo();
        ç = run({QStringLiteral("unlock"), QStringLiteral("--poet"), QStringLiteral("Karacaoğlan")}, "gizli");
        QCOMPARE(ç.kod, 1);
        QCOMPARE(ç.err, QStringLiteral("Şifre Yanlış\n"));
        QCOMPARE(tablo(), önce);

        ç = run({QStringLiteral("unlock"), QStringLiteral("--poet"), QStringLiteral("Karacaoğlan")},
                "gizli söz\r\n");
        QCOMPARE(ç.kod, 0);
        QCOMPARE(ç.out, QStringLiteral("Çözülen şiir: 3\nŞifreli kalan: 0\n"));
        QCOMPARE(şifreli(), 0);
    }

    void lockAndUnlockOnePoem() {
        const QString no = QString::number(nolar[1]);
        Çıktı ç = run({QStringLiteral("lock"), QStringLiteral("--id"), no}, "anahtar\n");
        QCOMPARE(ç.kod, 0);
        QCOMPARE(ç.out, QStringLiteral("Şifrelenen şiir: 1\n"));
        QCOMPARE(şifreli(), 1);
        ç = run({QStringLiteral("lock"), QStringLiteral("--id"), no}, "anahtar\n");
        QCOMPARE(ç.kod, 1);
        const QStringList önce = tablo();
        ç = run({QStringLiteral("unlock"), QStringLiteral("--id"), no}, "Anahtar\n");
        QCOMPARE(ç.kod, 1);
        QCOMPARE(ç.err, QStringLiteral("Şifre Yanlış\n"));
        QCOMPARE(tablo(), önce);
        ç = run({QStringLiteral("unlock"), QStringLiteral("--id"), no}, "anahtar\n");
        QCOMPARE(ç.kod, 0);
        QCOMPARE(şifreli(), 0);
        ç = run({QStringLiteral("unlock"), QStringLiteral("--id"), no}, "anahtar\n");
        QCOMPARE(ç.kod, 1);
        QCOMPARE(ç.err, QStringLiteral("Veri şifreli değil\n"));
    }

    void refusedWithoutChange_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("code");
        QTest::newRow("no password") << QStringList{"lock", "--poet", "Karacaoğlan"} << QByteArray("\n") << 2;
        QTest::newRow("both targets") << QStringList{"lock", "--poet", "Karacaoğlan", "--id", "1"}
                                      << QByteArray("x\n") << 2;
        QTest::newRow("no target") << QStringList{"unlock"} << QByteArray("x\n") << 2;
        QTest::newRow("password as argument") << QStringList{"lock", "--poet", "Karacaoğlan", "--password", "x"}
                                              << QByteArray("x\n") << 2;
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
        QVERIFY(!ç.err.isEmpty());
        QCOMPARE(tablo(), önce);
    }

    void missingLibraryIsNotCreated() {
        QFile::remove(shell::şiirVeriTabanıYolu());
        const Çıktı ç = run({QStringLiteral("lock"), QStringLiteral("--id"), QStringLiteral("1")}, "x\n");
        QCOMPARE(ç.kod, 1);
        QVERIFY(!QFile::exists(shell::şiirVeriTabanıYolu()));
    }
};

QTEST_GUILESS_MAIN(TestCliCipher)
#include "tst_cli_cipher.moc"
