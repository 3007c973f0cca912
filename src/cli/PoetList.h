// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a search lists a poet: the name on a line of its own and, when the
// poems are asked for, each poem's number and title indented below it; for
// --json the same as an object.

#include "cli/Command.h"
#include "library/PoemLists.h"

#include <QJsonArray>
#include <QJsonObject>

#include <vector>

namespace velnora::cli {

// Prints the poet unless json; returns its object either way. şiirler:
// the poet's poems to list, or nullptr for the name alone.
inline QJsonObject şairiYaz(Context& ctx, const QString& ad, const std::vector<library::ŞiirSatırı>* şiirler,
                            bool json) {
    QJsonObject jŞair{{QStringLiteral("name"), ad}};
    if (!json) ctx.out << ad << '\n';
    if (!şiirler) return jŞair;
    QJsonArray jŞiirler;
    for (const library::ŞiirSatırı& ş : *şiirler) {
        if (json)
            jŞiirler.append(QJsonObject{{QStringLiteral("number"), ş.ŞiirSayıNo.toLongLong()},
                                        {QStringLiteral("title"), ş.ŞiirinAdı}});
        else
            ctx.out << "  " << ş.ŞiirSayıNo << '\t' << ş.ŞiirinAdı << '\n';
    }
    jŞair.insert(QStringLiteral("poems"), jŞiirler);
    return jŞair;
}

}  // namespace velnora::cli
