// velnora-cli stats: how big the library is. Reads only: a missing
// database counts as empty and is not created.

#include "cli/Command.h"
#include "library/PoemDatabase.h"
#include "shell/DataPaths.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using namespace velnora;

constexpr const char* kKullanım = "stats              [--json]  şiir, şair ve dize sayılarını yazar";

qint64 dizeSayısı() {
    db::Database yaz;
    if (!QFile::exists(shell::yazVeriTabanıYolu()) || !yaz.open(shell::yazVeriTabanıYolu())) return 0;
    db::Query q = yaz.query(QStringLiteral("SELECT COUNT(*) FROM tblYaz"));
    return q.next() ? q.integer(0) : 0;
}

int istatistik(cli::Context& ctx) {
    QStringList args = ctx.args;
    const bool json = cli::takeFlag(args, QStringLiteral("--json"));
    if (!args.isEmpty()) {
        ctx.err << "Kullanım: velnora-cli " << kKullanım << '\n';
        return 2;
    }
    library::ŞiirVeriTabanı vt;
    qint64 şiir = 0, şair = 0;
    if (QFile::exists(vt.yol()) && vt.ŞiirVeriTabanıAç() != library::ŞiirVeriTabanı::AçmaSonucu::Başarısız) {
        şiir = qMax<qint64>(0, vt.şiirSayısı());
        şair = qMax<qint64>(0, vt.şairSayısı());
    }
    const qint64 dize = dizeSayısı();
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

VELNORA_CLI_COMMAND("stats", kKullanım, istatistik);
