// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// velnora-cli sub-commands. Each command lives in its own file, declares
// what it takes in a Komut table (cli/Options.h) and registers itself with
// VELNORA_CLI_COMMAND, so that subsystems add commands without touching a
// shared list. The handler gets its arguments already read and checked:
//
//   const cli::Komut kKomut{
//       .ad = "backup", .özet = "Veri/DOSYA'yı Veri/Yedek/'e kopyalar",
//       .kullanım = {"[--text YAZI] DOSYA"},
//       .seçenekler = {{.uzun = "--text", .değer = "YAZI", .yardım = "Yedeğin adına bu yazıyı ekler."}},
//       .bağımsız = {.ad = "DOSYA", .enAz = 1, .enÇok = 1, .tamamla = "data"},
//       .açıklama = "…", .örnekler = {"velnora-cli backup ŞiirŞiir --text eski"}};
//   int yedek(cli::Context& ctx) { … ctx.args[0] … ctx.opt.değer(QStringLiteral("--text")) … }
//   VELNORA_CLI_COMMAND(kKomut, yedek);
//
// A mistake the table cannot see is said with ctx.kullanımHatası(message).

#include "cli/Options.h"
#include "cli/ProgressBar.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <vector>

namespace velnora::library {
class ŞiirVeriTabanı;
}

namespace velnora::cli {

struct Context {
    QTextStream& out;      // standard output, UTF-8
    QTextStream& err;      // standard error, UTF-8
    QString home{};        // the data folder (--home, else the program's own)
    bool homeGiven = false;   // the folder came from --home (and may be mistyped)
    const Komut* komut = nullptr;
    Argümanlar opt{};      // the command's options, read and checked
    QStringList args{};    // its plain arguments, in order

    bool json() const { return opt.var(QStringLiteral("--json")); }
    // A mistake in the arguments that the table cannot see (two options that
    // exclude each other, a value of the wrong kind): said with the usage on
    // standard error; returns the exit code 2.
    int kullanımHatası(const QString& mesaj);

    // How long work shows its progress (--quiet, --progress), and on what.
    İlerlemeKipi ilerlemeKipi = İlerlemeKipi::Kendiliğinden;
    bool hataUçbirimde = false;   // standard error is a terminal
    bool çıktıUçbirimde = false;  // standard output is one
    int uçbirimGenişliği = 0;     // standard error's columns, 0 when not known
    bool sessiz = false;          // --quiet: no summary lines (errors and asked-for data still come)

    // The reporter for a long command's work, on standard error. veriAkar:
    // the work writes its data to standard output as it goes (export); a
    // bar redrawn among those lines on the same terminal would garble them.
    İlerlemeÇubuğu ilerlemeÇubuğu(bool veriAkar = false) {
        out.flush();   // what was said before the work shows above its bar
        return İlerlemeÇubuğu(err, ilerlemeKipi, hataUçbirimde && !(veriAkar && çıktıUçbirimde), uçbirimGenişliği);
    }
    // Where a summary line goes: standard output, or nowhere under --quiet.
    QTextStream& özet();
};

// A command returns the process exit code.
using Handler = std::function<int(Context&)>;

struct KayıtlıKomut {
    Komut komut;
    Handler run;
};

// Every command, sorted by name.
std::vector<KayıtlıKomut>& registry();
const KayıtlıKomut* komutBul(const QString& ad);

// The options given before the command name (--home, --quiet, …).
const std::vector<Seçenek>& genelSeçenekler();

struct Registrar {
    Registrar(Komut k, Handler h) { registry().push_back({std::move(k), std::move(h)}); }
};

// The "--json" option, said once for every command that has it.
Seçenek jsonSeçeneği();

// A file argument read as input: "-" is standard input. False when it
// cannot be opened.
bool girdiDosyasıAç(QFile& f, const QString& ad);
// The name for messages: "standart girdi" for "-".
QString dosyaAdıYazısı(const QString& ad);

// For a command that only reads, after its options are read: a --home
// without a library (a mistyped folder) would read as an empty one. Says so
// and returns true then.
bool noLibrary(Context& ctx);

// For a search: the library opened read-only through its check. False, with
// the message said, when there is none (noLibrary) or it cannot be read.
bool kütüphaneyiOkumakİçinAç(Context& ctx, library::ŞiirVeriTabanı& vt);

}  // namespace velnora::cli

#define VELNORA_CLI_CAT2(a, b) a##b
#define VELNORA_CLI_CAT(a, b) VELNORA_CLI_CAT2(a, b)
#define VELNORA_CLI_COMMAND(komut, fn) \
    static ::velnora::cli::Registrar VELNORA_CLI_CAT(velnoraCliReg_, __LINE__)(komut, fn)
