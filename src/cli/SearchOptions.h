#pragma once
// The search panel's option boxes as command-line flags, shared by the
// commands that take a search: --phrase, --all and one match position of
// --exact, --contains (the default), --starts, --ends.

#include "cli/Command.h"
#include "search/ConditionBuilder.h"

#include <optional>

namespace velnora::cli {

// Removes the flags from args; nothing when more than one match position is given.
inline std::optional<search::AramaSeçenekleri> aramaSeçenekleriniOku(QStringList& args) {
    using namespace velnora::search;
    AramaSeçenekleri s = kVarsayılanSeçenekler;
    s[KelimeGrubu] = takeFlag(args, QStringLiteral("--phrase"));
    s[Hepsi] = takeFlag(args, QStringLiteral("--all"));
    const std::pair<const char*, Seçenek> konumlar[] = {
        {"--exact", TamEşleşme}, {"--contains", İçinde}, {"--starts", SolaYanaşık}, {"--ends", SağaYanaşık}};
    int seçilen = 0;
    for (const auto& [bayrak, no] : konumlar) {
        if (!takeFlag(args, QLatin1String(bayrak))) continue;
        if (seçilen++ == 0) s[İçinde] = false;
        s[no] = true;
    }
    if (seçilen > 1) return std::nullopt;
    return s;
}

}  // namespace velnora::cli
