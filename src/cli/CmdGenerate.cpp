// SPDX-License-Identifier: GPL-3.0-or-later
// velnora-cli generate: a synthetic library as import CSV on standard output.

#include "cli/Command.h"
#include "library/Generator.h"

#include <climits>
#include <limits>

namespace {

using namespace velnora;

// The ranges stop at INT_MAX, so the int casts in üret cannot overflow.
const cli::Komut kKomut{
    .ad = "generate",
    .özet = "örnek bir kütüphaneyi CSV olarak yazar",
    .kullanım = {"--poems N [--poets M] [--seed S]"},
    .seçenekler = {{.uzun = "--poems", .değer = "N", .yardım = "Şiir sayısı (0 ya da daha çok).", .sayı = cli::Sayı{0, INT_MAX}},
                   {.uzun = "--poets", .değer = "M", .yardım = "Şair sayısı; verilmezse N/10 (en az 1).",
                    .sayı = cli::Sayı{1, INT_MAX}},
                   {.uzun = "--seed", .değer = "S", .yardım = "Rastgele sayıların tohumu (varsayılan 1); aynı tohum aynı kütüphaneyi verir.",
                    .sayı = cli::Sayı{0, std::numeric_limits<qint64>::max()}}},
    .açıklama = "Denemeler ve ölçümler için uydurma şiirlerden bir kütüphane üretir ve import'un okuduğu CSV "
                "biçiminde standart çıktıya yazar.",
    .örnekler = {"velnora-cli generate --poems 1000 --seed 7 > örnek.csv"},
};

int üret(cli::Context& ctx) {
    if (!ctx.opt.var(QStringLiteral("--poems"))) return ctx.kullanımHatası(QStringLiteral("--poems gerekli"));
    const qint64 şiirler = ctx.opt.sayı(QStringLiteral("--poems"), 0);
    // The default poet count is N/10, at least 1: 1000 poems give 100 poets, 5 poems give 0,
    // raised to 1, and 0 poems also give 1.
    const qint64 şairler = ctx.opt.sayı(QStringLiteral("--poets"), qMax<qint64>(1, şiirler / 10));
    // The seed defaults to 1 and is never negative, so the cast to quint64 keeps its value.
    library::csvÜret(ctx.out, int(şiirler), int(şairler), quint64(ctx.opt.sayı(QStringLiteral("--seed"), 1)));
    return 0;
}

}  // namespace

VELNORA_CLI_COMMAND(kKomut, üret);
