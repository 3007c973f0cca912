#pragma once
// velnora-cli sub-commands. Each command lives in its own file and registers
// itself with VELNORA_CLI_COMMAND, so that subsystems add commands without
// touching a shared list.

#include "cli/ProgressBar.h"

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
    QString home;          // the data folder (--home, else the program's own)
    QStringList args;      // the arguments after the command name
    QTextStream& out;      // standard output, UTF-8
    QTextStream& err;      // standard error, UTF-8
    bool homeGiven = false;   // the folder came from --home (and may be mistyped)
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
        return İlerlemeÇubuğu(err, ilerlemeKipi, hataUçbirimde && !(veriAkar && çıktıUçbirimde), uçbirimGenişliği);
    }
    // Where a summary line goes: standard output, or nowhere under --quiet.
    QTextStream& özet();
};

// A command returns the process exit code.
using Handler = std::function<int(Context&)>;

struct Command {
    const char* name;
    const char* usage;     // one line for the help text
    Handler run;
};

std::vector<Command>& registry();

struct Registrar {
    Registrar(const char* name, const char* usage, Handler h) { registry().push_back({name, usage, std::move(h)}); }
};

// Reads the value after a flag ("--poems 5"); false when absent or last.
bool takeOption(QStringList& args, const QString& flag, QString& value);
// Removes a bare flag ("--json"); true when it was there.
bool takeFlag(QStringList& args, const QString& flag);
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
#define VELNORA_CLI_COMMAND(name, usage, fn) \
    static ::velnora::cli::Registrar VELNORA_CLI_CAT(velnoraCliReg_, __LINE__)(name, usage, fn)
