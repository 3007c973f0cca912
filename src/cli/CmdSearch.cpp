// SPDX-License-Identifier: GPL-3.0-or-later
// velnora-cli search: the main window's search without the window: the same
// builders and the same list statements, so the same poets in the same order.

#include "cli/Command.h"
#include "cli/MetreSearch.h"
#include "cli/PoetList.h"
#include "cli/SearchOptions.h"
#include "library/PoemLists.h"
#include "search/ConditionBuilder.h"
#include "search/ContainsChains.h"
#include "shell/DataPaths.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using namespace velnora;
using namespace velnora::search;

// Two usages: a column search, or --metre, which cannot be combined with the column search
// options.
const cli::Komut kKomut{
    .ad = "search",
    .özet = "şiirlerde arar, bulunan şairleri yazar",
    .kullanım = {"--column SÜTUN --text METİN [--phrase] [--all] [--exact|--contains|--starts|--ends] [--group] "
                 "[--poems] [--json]",
                 "--metre HECE|serbest|aruz|KALIP [--poems] [--json]"},
    .seçenekler = cli::birlikte(cli::aramaSeçenekTanımları(true),
                                {{.uzun = "--metre", .değer = "HECE|serbest|aruz|KALIP",
                                  .yardım = "Şiirleri ölçüleriyle arar: dizelerinin hece sayısı; serbest ya da 0: serbest "
                                            "şiir; aruz: aruzla yazılmış şiirler; bir aruz kalıbının ayakları ya da adı: "
                                            "o kalıptaki şiirler."},
                                 {.uzun = "--poems", .yardım = "Her şairin altında bulunan şiirlerin numarasını ve adını da yazar."},
                                 cli::jsonSeçeneği()}),
    .açıklama = "Ana penceredeki arama gibi arar: aynı sütunlar, aynı seçenekler, aynı sıra. Bulunan şiirlerin "
                "şairlerini birer satırda yazar; --poems ile her şairin altında şiirlerini de.\n\n"
                "--metre ile arama, bu ölçüde yazılmış şiirlerin şairlerini verir: dizeleri bu hece sayısında, "
                "serbest ya da aruzla (ya da tek bir aruz kalıbında) yazılmış şiirlerin.",
    .örnekler = {"velnora-cli search --column Şiir1 --text \"gül bülbül\" --all --poems",
                 "velnora-cli search --metre 11 --json",
                 "velnora-cli search --metre \"Mef'ûlü Mefâîlü Mefâîlü Feûlün\" --poems"},
};

int ara(cli::Context& ctx) {
    // --metre is handed to ölçüyleAra. Any column search option given with it is refused, and the
    // first one in table order is named.
    if (ctx.opt.var(QStringLiteral("--metre"))) {
        for (const cli::Seçenek& s : cli::aramaSeçenekTanımları(true))
            if (ctx.opt.var(QLatin1String(s.uzun)))
                return ctx.kullanımHatası(QStringLiteral("--metre, %1 ile birlikte verilmez").arg(QLatin1String(s.uzun)));
        return cli::ölçüyleAra(ctx, ctx.opt.değer(QStringLiteral("--metre")));
    }
    std::optional<cli::Aramaİsteği> istek;
    // The flag is the same true as the option table built in kKomut, so the options read match the
    // options accepted.
    if (const auto kod = cli::aramaİsteğiniOku(ctx, true, istek)) return *kod;
    // With neither --metre nor --column and --text there is nothing to search, so it is a usage
    // error.
    if (!istek) return ctx.kullanımHatası(QStringLiteral("--column ve --text ya da --metre gerekli"));
    const QString& sütun = istek->sütun;
    const QString& metin = istek->metin;
    const AramaSeçenekleri& seçenekler = istek->seçenekler;
    const bool grup = istek->grup;
    const bool şiirler = ctx.opt.var(QStringLiteral("--poems"));
    const bool json = ctx.json();
    const bool hepsi = sütun == QLatin1String("Hepsi");   // every column

    library::ŞiirVeriTabanı vt(shell::şiirVeriTabanıYolu());
    if (!cli::kütüphaneyiOkumakİçinAç(ctx, vt)) return 1;
    // Hepsi: a poem matches when any column does.
    QStringList sqller, metinler;
    QVariantList değerler;
    QList<Condition> koşullar;
    for (const QString& s : hepsi ? aramaSütunları() : QStringList{sütun}) {
        const Condition k = SeçiliAramaKoşulu(s, metin, seçenekler, grup);
        sqller << k.sql();
        metinler << k.text();
        değerler += k.params();
        koşullar << k;
    }
    const library::ListeSüzgeci süzgeç{false, sqller.join(QStringLiteral(" OR ")), değerler, içerirZincirleri(koşullar)};
    // Poets come back in the list statement's order, and the output keeps that order.
    const QStringList şairler = library::listelenecekŞairler(vt, süzgeç);

    QJsonArray jŞairler;
    for (const QString& şair : şairler) {
        if (!json && !şiirler) {   // the plain list: no JSON built for a million poems
            ctx.out << şair << '\n';
            continue;
        }
        std::vector<library::ŞiirSatırı> liste;
        // Poem rows are queried per poet only with --poems; otherwise şairiYaz gets nullptr.
        if (şiirler) liste = library::listelenecekŞiirler(vt, süzgeç, şair);
        jŞairler.append(şairiYaz(ctx, şair, şiirler ? &liste : nullptr, json));
    }
    if (json) {
        // The condition shown is each column's readable text joined by OR, matching the SQL that
        // was run.
        QJsonObject kök{{QStringLiteral("column"), sütun},
                        {QStringLiteral("condition"), metinler.join(QStringLiteral(" OR "))},
                        {QStringLiteral("poets"), jŞairler}};
        ctx.out << QJsonDocument(kök).toJson(QJsonDocument::Indented);
    }
    // A search that finds nothing still exits 0, with no output or an empty poets list.
    return 0;
}

}  // namespace

VELNORA_CLI_COMMAND(kKomut, ara);
