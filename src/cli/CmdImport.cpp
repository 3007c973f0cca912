// velnora-cli import: poems from CSV files into the poem library, each file
// in one transaction, so a bad line leaves that file's poems all out.

#include "cli/Command.h"
#include "library/PoemCsv.h"
#include "shell/DataPaths.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using namespace velnora;
using namespace velnora::library;

constexpr const char* kKullanım = "import             DOSYA.csv... [--json]  şiirleri CSV dosyalarından ekler";

int içeAktar(cli::Context& ctx) {
    QStringList dosyalar = ctx.args;
    const bool json = cli::takeFlag(dosyalar, QStringLiteral("--json"));
    if (dosyalar.isEmpty() || dosyalar.first().startsWith(QLatin1String("--"))) {
        ctx.err << "Kullanım: velnora-cli " << kKullanım << '\n';
        return 2;
    }
    shell::VeriKlasörleriniHazırla();
    ŞiirVeriTabanı vt;
    if (vt.ŞiirVeriTabanıAç() == ŞiirVeriTabanı::AçmaSonucu::Başarısız) {
        if (vt.okunamıyor()) ctx.err << "Hata: " << vt.okunamıyorMesajı() << '\n';
        else ctx.err << "Hata: şiir veritabanı açılamadı: " << vt.yol() << " (" << db::sorunMetni(vt.açmaSorunu()) << ")\n";
        return 1;
    }

    qint64 toplam = 0;
    QJsonArray jDosyalar;
    auto bitir = [&](const QJsonObject& hata) {
        if (json) {
            QJsonObject kök{{QStringLiteral("added"), toplam}, {QStringLiteral("files"), jDosyalar}};
            if (!hata.isEmpty()) kök.insert(QStringLiteral("error"), hata);
            ctx.out << QJsonDocument(kök).toJson(QJsonDocument::Indented);
        } else if (hata.isEmpty() && dosyalar.size() > 1) {
            ctx.özet() << "Toplam: " << cli::sayıYazısı(toplam) << " şiir eklendi\n";
        }
        return hata.isEmpty() ? 0 : 1;
    };

    for (const QString& dosya : dosyalar) {
        QFile f(dosya);
        AktarımSonucu s;
        if (f.open(QIODevice::ReadOnly)) {
            cli::İlerlemeÇubuğu çubuk = ctx.ilerlemeÇubuğu();
            s = csvAktar(vt, f, çubuk.bildirim());
        } else {
            s.hata = QStringLiteral("dosya okunamıyor");
        }
        if (!s.başarılı) {
            const QString yer = s.satır ? QStringLiteral("%1, satır %2").arg(dosya).arg(s.satır) : dosya;
            ctx.err << "Hata: " << yer << ": " << s.hata << ". ";
            if (s.belirsiz) ctx.err << "Bu dosyanın şiirlerinin eklenip eklenmediği bilinmiyor; yeniden aktarmadan önce denetleyin.\n";
            else if (s.eklenen > 0)
                ctx.err << "Bu dosyadan yine de " << cli::sayıYazısı(s.eklenen) << " şiir eklendi; yeniden aktarmayın.\n";
            else ctx.err << "Bu dosyadan hiçbir şiir eklenmedi.\n";
            toplam += s.eklenen;
            return bitir({{QStringLiteral("file"), dosya},
                          {QStringLiteral("line"), s.satır},
                          {QStringLiteral("message"), s.hata},
                          {QStringLiteral("added"), s.eklenen}});
        }
        toplam += s.eklenen;
        jDosyalar.append(QJsonObject{{QStringLiteral("file"), dosya}, {QStringLiteral("added"), s.eklenen}});
        if (!json) ctx.özet() << dosya << ": " << cli::sayıYazısı(s.eklenen) << " şiir eklendi\n";
    }
    return bitir({});
}

}  // namespace

VELNORA_CLI_COMMAND("import", kKullanım, içeAktar);
