// velnora-cli bios-import / bios-export: the poets' biographies through CSV.

#include "biography/BiographyCsv.h"
#include "cli/Command.h"
#include "shell/DataPaths.h"

#include <QFile>
#include <QFileInfo>

namespace {

using namespace velnora;
using namespace velnora::biography;

constexpr const char* kİçeKullanım = "bios-import        DOSYA.csv [--replace]  biyografileri CSV dosyasından ekler ya da birleştirir";
constexpr const char* kDışaKullanım = "bios-export                             biyografileri CSV olarak standart çıktıya yazar";

// Opens (or creates) Veri/ŞairŞiir.mdb; false with a message when it cannot be read.
bool aç(ŞairVeriTabanı& vt, cli::Context& ctx) {
    shell::VeriKlasörleriniHazırla();
    if (vt.ŞairVeriTabanıAç() != ŞairVeriTabanı::AçmaSonucu::Okunamadı) return true;
    ctx.err << "Hata: " << vt.hata() << '\n';
    return false;
}

int içeAktar(cli::Context& ctx) {
    // An empty cell keeps the stored value unless --replace says to empty it.
    const bool boşlarıYaz = cli::takeFlag(ctx.args, QStringLiteral("--replace"));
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
    cli::İlerlemeÇubuğu çubuk = ctx.ilerlemeÇubuğu();
    const BiyografiAktarımı s = biyografileriAktar(vt, f, QFileInfo(dosya).absolutePath(), boşlarıYaz, çubuk.bildirim());
    çubuk.bitir();
    if (!s.yazıldı) {
        const QString yer = s.satır ? QStringLiteral("%1, satır %2").arg(dosya).arg(s.satır) : dosya;
        ctx.err << "Hata: " << yer << ": " << s.hata << ". Bu dosyadan hiçbir biyografi yazılmadı.\n";
        return 1;
    }
    QTextStream& özet = ctx.özet();
    özet << dosya << ": " << cli::sayıYazısı(s.eklenenler.size()) << " biyografi eklendi, "
         << cli::sayıYazısı(s.güncellenenler.size()) << " biyografi güncellendi";
    if (s.aynıKalan) özet << ", " << cli::sayıYazısı(s.aynıKalan) << " biyografi zaten aynıydı";
    özet << '\n';
    for (const QString& ad : s.eklenenler) özet << "  eklendi: " << ad << '\n';
    for (const QString& ad : s.güncellenenler) özet << "  güncellendi: " << ad << '\n';
    if (!s.resimHataları.isEmpty()) {
        ctx.err << "Hata: " << dosya << ": biyografiler yukarıdaki gibi kaydedildi, ama şu resimler kaydedilemedi:\n";
        for (const QString& r : s.resimHataları) ctx.err << "  " << r << '\n';
        return 1;
    }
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
    const QString csv = biyografilerCsv(vt);
    if (vt.okumaHatası()) {
        ctx.err << "Hata: " << vt.hata() << '\n';
        return 1;
    }
    ctx.out << csv;
    return 0;
}

}  // namespace

VELNORA_CLI_COMMAND("bios-import", kİçeKullanım, içeAktar);
VELNORA_CLI_COMMAND("bios-export", kDışaKullanım, dışaAktar);
