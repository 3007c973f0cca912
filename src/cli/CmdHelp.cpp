// SPDX-License-Identifier: GPL-3.0-or-later
// velnora-cli help, version and completion: what the tool says about itself,
// all of it written from the commands' tables (cli/Help.h).

#include "cli/Command.h"
#include "cli/Help.h"
#include "shell/Version.h"

namespace {

using namespace velnora;

const cli::Komut kYardım{
    .ad = "help",
    .özet = "komutların listesini ya da bir komutun yardımını yazar",
    .kullanım = {"[KOMUT]", "--man", "--json"},
    .seçenekler = {{.uzun = "--man", .yardım = "Bütün komutların yardımını kılavuz sayfası (roff) olarak yazar."},
                   {.uzun = "--json", .yardım = "Komutları ve seçeneklerini JSON olarak yazar."}},
    .bağımsız = {.ad = "KOMUT", .enAz = 0, .enÇok = 1, .tamamla = "command"},
    .açıklama = "KOMUT verilmezse komutların kısa listesini, verilirse o komutun kullanımını, açıklamasını, "
                "seçeneklerini ve örneklerini yazar. Aynı sayfa \"velnora-cli KOMUT --help\" ile de görülür.",
    .örnekler = {"velnora-cli help", "velnora-cli help import", "velnora-cli help --man | man -l -"},
};

int yardım(cli::Context& ctx) {
    // --man is tested first, so "--man --json" reaches the --man error.
    if (ctx.opt.var(QStringLiteral("--man"))) {
        // --man takes no KOMUT and no --json.
        if (!ctx.args.isEmpty() || ctx.json()) return ctx.kullanımHatası(QStringLiteral("--man tek başına verilir"));
        ctx.out << cli::kılavuzSayfası(shell::sürüm());
        return 0;
    }
    if (ctx.json()) {
        // --json cannot be combined with a command name.
        if (!ctx.args.isEmpty()) return ctx.kullanımHatası(QStringLiteral("--json tek başına verilir"));
        ctx.out << cli::tabloJson();
        return 0;
    }
    if (ctx.args.isEmpty()) {
        ctx.out << cli::kısaListe();
        return 0;
    }
    const cli::KayıtlıKomut* k = cli::komutBul(ctx.args.first());
    // An unknown name is reported through bilinmeyenKomut, whose return value becomes the exit
    // code.
    if (!k) return cli::bilinmeyenKomut(ctx.err, ctx.args.first());
    ctx.out << cli::yardımSayfası(k->komut);
    return 0;
}

const cli::Komut kSürüm{
    .ad = "version",
    .özet = "sürümü yazar",
    .açıklama = "Programın sürümünü \"velnora-cli SÜRÜM\" biçiminde yazar; \"velnora-cli --version\" ve "
                "\"velnora-cli -V\" ile aynıdır.",
};

int sürüm(cli::Context& ctx) {
    ctx.out << "velnora-cli " << shell::sürüm() << '\n';
    return 0;
}

const cli::Komut kTamamlama{
    .ad = "completion",
    .özet = "kabuk için tamamlama betiğini yazar",
    .bağımsız = {.ad = "KABUK", .enAz = 1, .enÇok = 1, .tamamla = "shell"},
    .açıklama = "bash ya da zsh için komut, seçenek, sütun adı ve veri dosyası tamamlamasını yazar. Paketle "
                "kurulan program bunları kendi yerlerine koyar; elle kurmak için çıktıyı kabuğun tamamlama "
                "klasörüne yazın ya da bash'te \"source\" ile okuyun.",
    .örnekler = {"source <(velnora-cli completion bash)",
                 "velnora-cli completion zsh > ~/.zsh/completions/_velnora-cli"},
};

int tamamla(cli::Context& ctx) {
    // The argument table asks for exactly one KABUK, so first() is there; an empty script means
    // the shell is not one that cli::tamamlama knows.
    const QString betik = cli::tamamlama(ctx.args.first());
    if (betik.isEmpty())
        return ctx.kullanımHatası(QStringLiteral("Bilinmeyen kabuk: %1 (bash ya da zsh)").arg(ctx.args.first()));
    ctx.out << betik;
    return 0;
}

}  // namespace

VELNORA_CLI_COMMAND(kYardım, yardım);
VELNORA_CLI_COMMAND(kSürüm, sürüm);
VELNORA_CLI_COMMAND(kTamamlama, tamamla);
