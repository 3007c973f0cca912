// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DocumentHandover.h"

#include "shell/DataPaths.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>

#include <memory>

namespace velnora::app {

namespace {
// A path is short; anything longer is not ours and is not read further.
constexpr qint64 kEnÇokBayt = 16 * 1024;
constexpr int kBeklemeMs = 2000;
constexpr qsizetype kYolSınırı = 108;

// The receiver now listening, for its removal at exit.
QPointer<QLocalServer>& dinleyen() {
    static QPointer<QLocalServer> s;
    return s;
}
}  // namespace

QString belgeSoketiAdı() {
    const QString çalışma = velnora::shell::özelÇalışmaKlasörü();
    if (çalışma.isEmpty()) return {};
    const QByteArray klasör = QDir(velnora::shell::anaKlasör()).canonicalPath().toUtf8();
    const QByteArray anahtar = klasör.isEmpty() ? QDir::cleanPath(velnora::shell::anaKlasör()).toUtf8() : klasör;
    const QString ad = QDir(çalışma).filePath(
        QStringLiteral("velnora-") +
        QString::fromLatin1(QCryptographicHash::hash(anahtar, QCryptographicHash::Sha256).toHex().left(24)));
    // A socket's path has a small fixed room (108 bytes on Linux); a longer
    // one would be cut to another name.
    return QFile::encodeName(ad).size() < kYolSınırı ? ad : QString();
}

bool belgeAlıcısınıBaşlat(QObject* sahibi, std::function<void(const QString&)> alındı) {
    belgeAlıcısınıKapat();   // one receiver per process
    const QString ad = belgeSoketiAdı();
    if (ad.isEmpty()) return false;
    if (QFileInfo::exists(ad) || QFileInfo(ad).isSymLink()) {
        // A copy that died leaves its socket behind: nothing answers there.
        // One that answers belongs to a live listener and is not taken over.
        QLocalSocket dene;
        dene.connectToServer(ad);
        if (dene.waitForConnected(kBeklemeMs)) return false;
        QLocalServer::removeServer(ad);
    }
    auto* sunucu = new QLocalServer(sahibi);
    sunucu->setSocketOptions(QLocalServer::UserAccessOption);
    if (!sunucu->listen(ad)) {
        delete sunucu;
        return false;
    }
    dinleyen() = sunucu;
    // However the program ends its event loop, the socket does not stay.
    if (QCoreApplication* uygulama = QCoreApplication::instance())
        QObject::connect(uygulama, &QCoreApplication::aboutToQuit, sunucu, [] { belgeAlıcısınıKapat(); });
    QObject::connect(sunucu, &QLocalServer::newConnection, sunucu, [sunucu, alındı] {
        while (QLocalSocket* s = sunucu->nextPendingConnection()) {
            // The message is the whole of what the sender wrote before closing.
            auto veri = std::make_shared<QByteArray>();
            auto oku = [s, veri] {
                veri->append(s->read(kEnÇokBayt + 1 - veri->size()));
                if (veri->size() > kEnÇokBayt) s->abort();
            };
            auto bitti = [s, veri, alındı, oku, işlendi = std::make_shared<bool>(false)] {
                if (*işlendi) return;
                *işlendi = true;
                if (veri->size() <= kEnÇokBayt) oku();
                s->deleteLater();
                if (!veri->isEmpty() && veri->size() <= kEnÇokBayt) alındı(QString::fromUtf8(*veri));
            };
            QObject::connect(s, &QLocalSocket::readyRead, s, oku);
            QObject::connect(s, &QLocalSocket::disconnected, s, bitti);
            if (s->state() != QLocalSocket::ConnectedState) bitti();
        }
    });
    return true;
}

void belgeAlıcısınıKapat() {
    QPointer<QLocalServer>& s = dinleyen();
    if (!s) return;
    const QString ad = s->fullServerName();
    s->close();
    QLocalServer::removeServer(ad);
    delete s.data();
}

bool belgeyiÇalışanKopyayaVer(const QString& yol) {
    const QByteArray veri = yol.toUtf8();
    const QString ad = belgeSoketiAdı();
    if (ad.isEmpty() || veri.isEmpty() || veri.size() > kEnÇokBayt) return false;
    QLocalSocket s;
    s.connectToServer(ad);
    if (!s.waitForConnected(kBeklemeMs)) return false;
    s.write(veri);
    const bool gitti = s.waitForBytesWritten(kBeklemeMs) || s.bytesToWrite() == 0;
    s.disconnectFromServer();
    if (s.state() != QLocalSocket::UnconnectedState) s.waitForDisconnected(kBeklemeMs);
    return gitti;
}

}  // namespace velnora::app
