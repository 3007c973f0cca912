#include "app/DocumentHandover.h"

#include "shell/DataPaths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

#include <memory>

namespace velnora::app {

namespace {
// A path is short; anything longer is not ours and is not read further.
constexpr qint64 kEnÇokBayt = 16 * 1024;
constexpr int kBeklemeMs = 2000;
}  // namespace

QString belgeSoketiAdı() {
    const QByteArray klasör = QDir(velnora::shell::anaKlasör()).canonicalPath().toUtf8();
    const QByteArray anahtar = klasör.isEmpty() ? QDir::cleanPath(velnora::shell::anaKlasör()).toUtf8() : klasör;
    return QStringLiteral("velnora-") +
           QString::fromLatin1(QCryptographicHash::hash(anahtar, QCryptographicHash::Sha256).toHex().left(24));
}

bool belgeAlıcısınıBaşlat(QObject* sahibi, std::function<void(const QString&)> alındı) {
    auto* sunucu = new QLocalServer(sahibi);
    sunucu->setSocketOptions(QLocalServer::UserAccessOption);
    const QString ad = belgeSoketiAdı();
    // We hold the data folder's lock, so a socket left under this name is
    // from a copy that crashed.
    QLocalServer::removeServer(ad);
    if (!sunucu->listen(ad)) {
        delete sunucu;
        return false;
    }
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

bool belgeyiÇalışanKopyayaVer(const QString& yol) {
    const QByteArray veri = yol.toUtf8();
    if (veri.isEmpty() || veri.size() > kEnÇokBayt) return false;
    QLocalSocket s;
    s.connectToServer(belgeSoketiAdı());
    if (!s.waitForConnected(kBeklemeMs)) return false;
    s.write(veri);
    const bool gitti = s.waitForBytesWritten(kBeklemeMs) || s.bytesToWrite() == 0;
    s.disconnectFromServer();
    if (s.state() != QLocalSocket::UnconnectedState) s.waitForDisconnected(kBeklemeMs);
    return gitti;
}

}  // namespace velnora::app
