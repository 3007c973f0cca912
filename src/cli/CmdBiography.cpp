// SPDX-License-Identifier: GPL-3.0-or-later
// velnora-cli bios-import / bios-export: the poets' biographies through CSV.

#include "biography/BiographyCsv.h"
#include "cli/Command.h"
#include "shell/DataPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using namespace velnora;
using namespace velnora::biography;

// bios-import takes exactly one argument, a CSV file or -, with file completion, plus --replace
// and the shared --json switch.
const cli::Komut kİçe{
    .ad = "bios-import",
    .özet = "biyografileri CSV dosyasından ekler ya da birleştirir",
    .kullanım = {"[--replace] [--json] DOSYA.csv"},
    .seçenekler = {{.uzun = "--replace", .yardım = "Dosyadaki boş hücre kayıtlı değeri de boşaltır (verilmezse korur)."},
                   cli::jsonSeçeneği()},
    .bağımsız = {.ad = "DOSYA.csv", .enAz = 1, .enÇok = 1, .tamamla = "file"},
    .açıklama = "Şairlerin biyografilerini CSV dosyasından okur: yeni şairleri ekler, olanları günceller. Dosya "
                "tek parça yazılır: bir hata hiçbir biyografiyi yazmaz. Resim adları dosyanın klasörüne göre "
                "okunur. Dosya adı yerine - standart girdidir (resimler o zaman çalışma klasöründen okunur).",
    .örnekler = {"velnora-cli bios-import biyografiler.csv", "velnora-cli bios-import --replace --json yeni.csv"},
};
// bios-export takes no options or arguments.
const cli::Komut kDışa{
    .ad = "bios-export",
    .özet = "biyografileri CSV olarak standart çıktıya yazar",
    .açıklama = "Şairlerin biyografilerini bios-import'un okuduğu CSV biçiminde standart çıktıya yazar.",
    .örnekler = {"velnora-cli bios-export > biyografiler.csv"},
};

// Opens (or creates) Veri/ŞairŞiir.mdb; false with a message when it cannot be read.
bool aç(ŞairVeriTabanı& vt, cli::Context& ctx) {
    // The data folders are prepared first. Every open result other than Okunamadı counts as
    // opened.
    shell::VeriKlasörleriniHazırla();
    if (vt.ŞairVeriTabanıAç() != ŞairVeriTabanı::AçmaSonucu::Okunamadı) return true;
    ctx.err << "Hata: " << vt.hata() << '\n';
    return false;
}

int içeAktar(cli::Context& ctx) {
    // An empty cell keeps the stored value unless --replace says to empty it.
    const bool boşlarıYaz = ctx.opt.var(QStringLiteral("--replace"));
    const QString dosya = cli::dosyaAdıYazısı(ctx.args.first());
    // With - there is no file folder, so picture names are resolved from the working folder.
    const QString klasör = ctx.args.first() == QLatin1String("-") ? QDir::currentPath() : QFileInfo(dosya).absolutePath();
    QFile f;
    // An unreadable file fails before the database is opened.
    if (!cli::girdiDosyasıAç(f, ctx.args.first())) {
        ctx.err << "Hata: " << dosya << ": dosya okunamıyor\n";
        return 1;
    }
    ŞairVeriTabanı vt;
    if (!aç(vt, ctx)) return 1;
    // The bar's callback is handed to the import; the bar is finished whether or not the write
    // succeeded.
    cli::İlerlemeÇubuğu çubuk = ctx.ilerlemeÇubuğu();
    const BiyografiAktarımı s = biyografileriAktar(vt, f, klasör, boşlarıYaz, çubuk.bildirim());
    çubuk.bitir();
    if (!s.yazıldı) {
        // A row of 0 means the error is tied to no row, and only the file name is shown. Row 12
        // gives "DOSYA.csv, satır 12".
        const QString yer = s.satır ? QStringLiteral("%1, satır %2").arg(dosya).arg(s.satır) : dosya;
        ctx.err << "Hata: " << yer << ": " << s.hata << ". Bu dosyadan hiçbir biyografi yazılmadı.\n";
        return 1;
    }
    if (ctx.json()) {
        // The JSON lists added and updated names and picture errors, and gives the unchanged
        // entries as a count.
        ctx.out << QJsonDocument(QJsonObject{{QStringLiteral("file"), ctx.args.first()},
                                             {QStringLiteral("added"), QJsonArray::fromStringList(s.eklenenler)},
                                             {QStringLiteral("updated"), QJsonArray::fromStringList(s.güncellenenler)},
                                             {QStringLiteral("unchanged"), s.aynıKalan},
                                             {QStringLiteral("pictureErrors"), QJsonArray::fromStringList(s.resimHataları)}})
                       .toJson(QJsonDocument::Indented);
    } else {
        QTextStream& özet = ctx.özet();
        özet << dosya << ": " << cli::sayıYazısı(s.eklenenler.size()) << " biyografi eklendi, "
             << cli::sayıYazısı(s.güncellenenler.size()) << " biyografi güncellendi";
        if (s.aynıKalan) özet << ", " << cli::sayıYazısı(s.aynıKalan) << " biyografi zaten aynıydı";
        özet << '\n';
        for (const QString& ad : s.eklenenler) özet << "  eklendi: " << ad << '\n';
        for (const QString& ad : s.güncellenenler) özet << "  güncellendi: " << ad << '\n';
    }
    // Picture failures are reported after the summary and give exit status 1, even though the
    // biographies were stored.
    if (!s.resimHataları.isEmpty()) {
        ctx.err << "Hata: " << dosya << ": biyografiler yukarıdaki gibi kaydedildi, ama şu resimler kaydedilemedi:\n";
        for (const QString& r : s.resimHataları) ctx.err << "  " << r << '\n';
        return 1;
    }
    return 0;
}

int dışaAktar(cli::Context& ctx) {
    // Refuses with status 1 whenever noLibrary says so, before the database is opened.
    if (cli::noLibrary(ctx)) return 1;
    ŞairVeriTabanı vt;
    if (!aç(vt, ctx)) return 1;
    // The whole CSV is built before any of it is written. A read error met while building sends
    // nothing to standard output.
    const QString csv = biyografilerCsv(vt);
    if (vt.okumaHatası()) {
        ctx.err << "Hata: " << vt.hata() << '\n';
        return 1;
    }
    ctx.out << csv;
    return 0;
}

}  // namespace

// Registers each description with the function that runs it.
VELNORA_CLI_COMMAND(kİçe, içeAktar);
VELNORA_CLI_COMMAND(kDışa, dışaAktar);
