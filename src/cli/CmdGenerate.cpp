// velnora-cli generate: a synthetic library as import CSV on standard output.

#include "cli/Command.h"
#include "library/Generator.h"

#include <climits>
#include <optional>

namespace {

using namespace velnora;

constexpr const char* kKullanım =
    "generate           --poems N [--poets M] [--seed S]  örnek bir kütüphaneyi CSV olarak yazar";

// A whole number from min up, or nothing.
std::optional<qint64> sayıOku(const QString& metin, qint64 enAz) {
    bool ok = false;
    const qint64 n = metin.toLongLong(&ok);
    return ok && n >= enAz ? std::optional<qint64>(n) : std::nullopt;
}

int üret(cli::Context& ctx) {
    QStringList args = ctx.args;
    QString şiirMetni, şairMetni, tohumMetni;
    const bool şiirVar = cli::takeOption(args, QStringLiteral("--poems"), şiirMetni);
    const bool şairVar = cli::takeOption(args, QStringLiteral("--poets"), şairMetni);
    const bool tohumVar = cli::takeOption(args, QStringLiteral("--seed"), tohumMetni);
    const auto şiirler = sayıOku(şiirMetni, 0);
    const auto şairler = şairVar ? sayıOku(şairMetni, 1) : std::optional<qint64>(qMax<qint64>(1, şiirler.value_or(0) / 10));
    const auto tohum = tohumVar ? sayıOku(tohumMetni, 0) : std::optional<qint64>(1);
    if (!şiirVar || !args.isEmpty() || !şiirler || !şairler || !tohum || *şiirler > INT_MAX || *şairler > INT_MAX) {
        ctx.err << "Kullanım: velnora-cli " << kKullanım << '\n'
                << "(N ≥ 0, M ≥ 1 tam sayı; M verilmezse N/10)\n";
        return 2;
    }
    library::csvÜret(ctx.out, int(*şiirler), int(*şairler), quint64(*tohum));
    return 0;
}

}  // namespace

VELNORA_CLI_COMMAND("generate", kKullanım, üret);
