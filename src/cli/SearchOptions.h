// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The search panel as command-line options, shared by the commands that take
// a search (search, export, build-verses): --column and --text, the option
// boxes --phrase, --all and one match position of --exact, --contains (the
// default), --starts, --ends; and --group.

#include "cli/Command.h"
#include "search/ConditionBuilder.h"

#include <optional>

namespace velnora::cli {

// hepsiOlur: the column may also be "Hepsi" (every column).
inline std::vector<Seçenek> aramaSeçenekTanımları(bool hepsiOlur) {
    return {
        {.uzun = "--column", .değer = "SÜTUN",
         .yardım = hepsiOlur ? "Aranacak sütun (ŞairinAdı, ŞiirinAdı, Şiir1, …) ya da bütün sütunlar için Hepsi."
                             : "Aranacak sütun (ŞairinAdı, ŞiirinAdı, Şiir1, …).",
         .tamamla = hepsiOlur ? "columnAll" : "column"},
        {.uzun = "--text", .değer = "METİN", .yardım = "Aranacak metin; --column ile birlikte verilir."},
        {.uzun = "--phrase", .yardım = "Metni tek bir kelime grubu olarak arar."},
        {.uzun = "--all", .yardım = "Metnin bütün kelimeleri bulunmalı."},
        {.uzun = "--exact", .yardım = "Sütun metnin tam kendisi olmalı."},
        {.uzun = "--contains", .yardım = "Sütun metni içermeli (varsayılan)."},
        {.uzun = "--starts", .yardım = "Sütun metinle başlamalı."},
        {.uzun = "--ends", .yardım = "Sütun metinle bitmeli."},
        {.uzun = "--group", .yardım = "Grup araması: +olmalı, -olmamalı, \"kelime grubu\"."},
    };
}

// A search as given: none when neither --column nor --text was.
struct Aramaİsteği {
    QString sütun, metin;
    search::AramaSeçenekleri seçenekler = search::kVarsayılanSeçenekler;
    bool grup = false;
};

// Reads the search options; the exit code (2, said with the usage) on a
// mistake. hepsiOlur as for aramaSeçenekTanımları.
inline std::optional<int> aramaİsteğiniOku(Context& ctx, bool hepsiOlur, std::optional<Aramaİsteği>& istek) {
    using namespace velnora::search;
    const Argümanlar& a = ctx.opt;
    Aramaİsteği i;
    i.seçenekler[KelimeGrubu] = a.var(QStringLiteral("--phrase"));
    i.seçenekler[Hepsi] = a.var(QStringLiteral("--all"));
    i.grup = a.var(QStringLiteral("--group"));
    const std::pair<const char*, search::Seçenek> konumlar[] = {
        {"--exact", TamEşleşme}, {"--contains", İçinde}, {"--starts", SolaYanaşık}, {"--ends", SağaYanaşık}};
    int seçilen = 0;
    for (const auto& [bayrak, no] : konumlar) {
        if (!a.var(QLatin1String(bayrak))) continue;
        if (seçilen++ == 0) i.seçenekler[İçinde] = false;
        i.seçenekler[no] = true;
    }
    if (seçilen > 1)
        return ctx.kullanımHatası(QStringLiteral("--exact, --contains, --starts ve --ends seçeneklerinden yalnız biri verilebilir"));
    const bool sütunVar = a.var(QStringLiteral("--column")), metinVar = a.var(QStringLiteral("--text"));
    if (sütunVar != metinVar) return ctx.kullanımHatası(QStringLiteral("--column ile --text birlikte verilir"));
    if (!sütunVar) return std::nullopt;
    i.sütun = a.değer(QStringLiteral("--column"));
    i.metin = a.değer(QStringLiteral("--text"));
    if (!aramaSütunuMu(i.sütun) && !(hepsiOlur && i.sütun == QLatin1String("Hepsi")))
        return ctx.kullanımHatası(QStringLiteral("Bilinmeyen sütun: %1 (geçerli sütunlar: %2%3)")
                                      .arg(i.sütun, aramaSütunları().join(QStringLiteral(", ")),
                                           hepsiOlur ? QStringLiteral(", Hepsi") : QString()));
    istek = i;
    return std::nullopt;
}

}  // namespace velnora::cli
