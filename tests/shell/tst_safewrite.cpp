// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <sys/resource.h>

using namespace velnora::shell;

// A file is written whole or left as it was, and a failure is told in Turkish.
class TestSafeWrite : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    static QByteArray içerik(const QString& yol) {
        QFile f(yol);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void writesWholeAndPrivate() {
        const QString yol = dir.filePath(QStringLiteral("liste.txt"));
        QString hata;
        QVERIFY(dosyayıYaz(yol, "birinci", &hata));
        QVERIFY(dosyayıYaz(yol, "ikinci\r\n", &hata));
        QCOMPARE(içerik(yol), QByteArray("ikinci\r\n"));
        QCOMPARE(QFile::permissions(yol) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                 QFileDevice::Permissions());
        QCOMPARE(hata, QString());
    }

    // Past a file size limit (as on a full disk) the old content stays
    // under the name and no partial copy is left beside it.
    void failedWriteKeepsTheOldFile() {
        QTemporaryDir klasör;
        const QString yol = klasör.filePath(QStringLiteral("Şiirler.txt"));
        QVERIFY(dosyayıYaz(yol, "eski"));
        rlimit önceki{};
        QVERIFY(::getrlimit(RLIMIT_FSIZE, &önceki) == 0);
        const auto eskiSinyal = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit sınır{4096, önceki.rlim_max};
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &sınır) == 0);
        TamDosya f(yol);
        const bool yazıldı = f.yaz(QByteArray(64 * 1024, 'x')) && f.bitir();
        ::setrlimit(RLIMIT_FSIZE, &önceki);
        std::signal(SIGXFSZ, eskiSinyal);
        QVERIFY(!yazıldı);
        QCOMPARE(f.hata(), yol + QStringLiteral(" dosyası yazılamadı (dosya boyu sınırı aşıldı)."));
        QCOMPARE(f.neden(), QStringLiteral("dosya boyu sınırı aşıldı"));
        QCOMPARE(içerik(yol), QByteArray("eski"));
        QCOMPARE(QDir(klasör.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Şiirler.txt")});
    }

    // A pipe (or a device such as /dev/stdout) named as the file is written
    // into and stays what it is; its write errors are said like a file's.
    void aPipeIsWrittenNotReplaced() {
        const QString yol = dir.filePath(QStringLiteral("boru"));
        QVERIFY(::mkfifo(QFile::encodeName(yol).constData(), 0600) == 0);
        const auto borudur = [&yol] {
            struct stat st {};
            return ::stat(QFile::encodeName(yol).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
        };
        int okuyan = ::open(QFile::encodeName(yol).constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(okuyan >= 0);
        QString hata;
        QVERIFY2(dosyayıYaz(yol, "gül", &hata), qPrintable(hata));
        char gelen[16] = {};
        QCOMPARE(::read(okuyan, gelen, sizeof gelen), qint64(4));
        QCOMPARE(QByteArray(gelen), QByteArray("gül"));
        QVERIFY(borudur());

        const auto eskiSinyal = std::signal(SIGPIPE, SIG_IGN);
        TamDosya f(yol);
        ::close(okuyan);
        const bool yazıldı = f.yaz("diken") && f.bitir();
        std::signal(SIGPIPE, eskiSinyal);
        QVERIFY(!yazıldı);
        QCOMPARE(f.hata(), yol + QStringLiteral(" dosyası yazılamadı (okuyan taraf kapandı)."));
        QVERIFY(borudur());
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*boru*")}, QDir::AllEntries | QDir::Hidden | QDir::System),
                 QStringList{QStringLiteral("boru")});
    }

    void missingFolderIsNamed() {
        const QString yol = dir.filePath(QStringLiteral("yok/liste.txt"));
        QString hata;
        QVERIFY(!dosyayıYaz(yol, "x", &hata));
        QCOMPARE(hata, yol + QStringLiteral(" dosyası yazılamadı (klasör yok)."));
        QVERIFY(!QFile::exists(yol));
    }
};

QTEST_GUILESS_MAIN(TestSafeWrite)
#include "tst_safewrite.moc"
