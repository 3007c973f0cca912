// velnora-cli bios-import / bios-export: the poets' biographies through CSV.

#include "biography/BiographyCsv.h"
#include "cli/Command.h"
#include "shell/DataPaths.h"

#include <QFile>
#include <QFileInfo>

namespace {

using namespace velnora;
using namespace velnora::biography;

constexpr const char* kİçeKullanım = "bios-import        DOSYA.csv            biyografileri CSV dosyasından ekler ya da günceller";
constexpr const char* kDışaKullanım = "bios-export                             biyografileri CSV olarak standart çıktıya yazar";

// Opens (or creates) Veri/ŞairŞiir.mdb; false with a message when it cannot be read.
bool aç(ŞairVeriTabanı& vt, cli::Context& ctx) {
    shell::VeriKlasörleriniHazırla();
    if (vt.ŞairVeriTabanıAç() != ŞairVeriTabanı::AçmaSonucu::Okunamadı) return true;
    ctx.err << "Hata: " << vt.hata() << '\n';
    return false;
}

int içeAktar(cli::Context& ctx) {
    if (ctx.args.size() != 1 || ctx.args.first().startsWith(QLatin1String("--"))) {
        ctx.err << "Kullanım: velnora-cli " << kİçeKullanım << '\n';
        return 2;
    }
    const QString dosya = ctx.args.first();
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly)) {
        ctx.err << "Hata: " << dosya << ": dosya okunamıyor\n";
        return 1;
    }
    ŞairVeriTabanı vt;
    if (!aç(vt, ctx)) return 1;
    const BiyografiAktarımı s = biyografileriAktar(vt, f, QFileInfo(dosya).absolutePath());
    if (!s.başarılı) {
        const QString yer = s.satır ? QStringLiteral("%1, satır %2").arg(dosya).arg(s.satır) : dosya;
        ctx.err << "Hata: " << yer << ": " << s.hata << ". Bu dosyadan hiçbir biyografi yazılmadı.\n";
        return 1;
    }
    ctx.out << dosya << ": " << s.eklenen << " biyografi eklendi, " << s.üzerineYazılan << " biyografi güncellendi\n";
    return 0;
}

int dışaAktar(cli::Context& ctx) {
    if (!ctx.args.isEmpty()) {
        ctx.err << "Kullanım: velnora-cli " << kDışaKullanım << '\n';
        return 2;
    }
    if (cli::noLibrary(ctx)) return 1;
    ŞairVeriTabanı vt;
    if (!aç(vt, ctx)) return 1;
    ctx.out << biyografilerCsv(vt);
    return 0;
}

}  // namespace

VELNORA_CLI_COMMAND("bios-import", kİçeKullanım, içeAktar);
VELNORA_CLI_COMMAND("bios-export", kDışaKullanım, dışaAktar);
