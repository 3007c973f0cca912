// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/ContainsChains.h"

namespace velnora::search {

// Each condition's first term, and each OR term, starts a new chain, so the conditions become
// chains joined by OR; any unfitting term empties the whole result. For example, '%gül%' AND
// '%bahar%' OR '%kış%' gives [[gül, bahar], [kış]].
QList<QStringList> içerirZincirleri(const QList<Condition>& koşullar) {
    QList<QStringList> zincirler;
    for (const Condition& k : koşullar) {
        if (k.column() != u"Şiir1" || k.matchesNothing()) return {};
        for (qsizetype i = 0; i < k.terms().size(); ++i) {
            const Term& t = k.terms()[i];
            const QString& p = t.pattern;
            // At least three characters, so that "%%" (size 2) is refused and the text between the
            // two percent signs is never empty.
            if (t.test != Test::Like || p.size() < 3 || !p.startsWith(QLatin1Char('%')) || !p.endsWith(QLatin1Char('%')))
                return {};
            const QString x = p.mid(1, p.size() - 2);
            if (x.contains(QLatin1Char('%')) || x.contains(QLatin1Char('_'))) return {};
            if (i == 0 || t.joiner == Joiner::Or) zincirler.append(QStringList{});
            zincirler.last() << x;
        }
    }
    return zincirler;
}

}  // namespace velnora::search
