// SPDX-License-Identifier: GPL-3.0-or-later
// velnora-cli stats: how big the library is. Reads only (read-only
// connections: nothing is created, migrated or indexed): a missing database
// counts as empty; one that cannot be read is an error, never zero.

#include "cli/Command.h"
#include "library/PoemDatabase.h"
#include "shell/DataPaths.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using namespace velnora;

const cli::Komut kKomut{
    .ad = "stats",
    .özet = "şiir, şair ve dize sayılarını yazar",
    .kullanım = {"[--json]"},
    .seçenekler = {cli::jsonSeçeneği()},
    .açıklama = "Kütüphanedeki şiirleri, şairleri ve dize veritabanındaki dizeleri sayar. Yalnız okur: olmayan "
                "bir veritabanı boş sayılır, okunamayan bir veritabanı hatadır.",
    .örnekler = {"velnora-cli stats --json"},
};

// -1 when the file is there but cannot be read.
qint64 dizeSayısı(QString& hata) {
    db::Database yaz;
    const QString yol = shell::yazVeriTabanıYolu();
    if (!QFile::exists(yol)) return 0;
    if (!yaz.open(yol, true) || !yaz.sağlamMı(QStringLiteral("tblYaz"), {QStringLiteral("YazDize")})) {
        hata = QStringLiteral("Şiir yazma veritabanı okunamıyor: %1 (%2).").arg(yol, db::sorunMetni(yaz.sorun()));
        return -1;
    }
    db::Query q = yaz.query(QStringLiteral("SELECT COUNT(*) FROM tblYaz"));
    if (q.next()) return q.integer(0);
    // A count that did not run is not zero lines.
    hata = QStringLiteral("Şiir yazma veritabanı okunamadı: %1 (%2).").arg(yol, db::sorunMetni(yaz.sorun()));
    return -1;
}

int istatistik(cli::Context& ctx) {
    const bool json = ctx.json();
    if (cli::noLibrary(ctx)) return 1;
    library::ŞiirVeriTabanı vt;
    qint64 şiir = 0, şair = 0;
    if (QFile::exists(vt.yol())) {
        if (!vt.okumakİçinAç()) {
            ctx.err << "Hata: " << vt.okunamıyorMesajı() << '\n';
            return 1;
        }
        şiir = vt.şiirSayısı();
        şair = vt.şairSayısı();
        if (şiir < 0 || şair < 0) {
            ctx.err << "Hata: şiir veritabanı okunamadı: " << vt.yol() << " (" << db::sorunMetni(vt.db().sorun()) << ")\n";
            return 1;
        }
    }
    QString hata;
    const qint64 dize = dizeSayısı(hata);
    if (dize < 0) {
        ctx.err << "Hata: " << hata << '\n';
        return 1;
    }
    if (json) {
        ctx.out << QJsonDocument(QJsonObject{{QStringLiteral("poems"), şiir},
                                             {QStringLiteral("poets"), şair},
                                             {QStringLiteral("verseLines"), dize}})
                       .toJson(QJsonDocument::Indented);
    } else {
        ctx.out << "Şiir sayısı: " << şiir << "\nŞair sayısı: " << şair << "\nDize sayısı: " << dize << '\n';
    }
    return 0;
}

}  // namespace

VELNORA_CLI_COMMAND(kKomut, istatistik);
