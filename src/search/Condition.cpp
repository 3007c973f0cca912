// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/Condition.h"

#include "db/Database.h"
#include "texttools/TurkishText.h"

#include <vector>

namespace velnora::search {

// One matcher per term, made when the condition is made.
struct Condition::Compiled {
    std::vector<db::LikePattern> patterns;   // unused slots for Equal terms
    std::vector<QByteArray> equalUtf8;       // Equal terms' text, for matchesUtf8
};

Condition::Condition(QString column, QList<Term> terms, Style style)
    : column_(std::move(column)), terms_(std::move(terms)), style_(style) {
    auto c = std::make_shared<Compiled>();
    for (const Term& t : terms_) {
        c->patterns.emplace_back(t.test == Test::Equal ? QStringView() : QStringView(t.pattern));
        c->equalUtf8.push_back(t.test == Test::Equal ? t.pattern.toUtf8() : QByteArray());
    }
    compiled_ = std::move(c);
}

QString Condition::text() const {
    if (isNull()) return {};
    QString out = QStringLiteral("((") + column_ + QStringLiteral(" is Not NULL )");
    if (terms_.isEmpty()) return out + QStringLiteral("))");
    out += QStringLiteral(" AND (");
    for (qsizetype i = 0; i < terms_.size(); ++i) {
        const Term& t = terms_[i];
        if (i > 0) out += t.joiner == Joiner::And ? QStringLiteral(" AND ") : QStringLiteral(" OR ");
        out += QLatin1Char('(');
        if (i == 0 && style_ == Style::Spaced) out += QLatin1Char(' ');
        out += column_ + (t.test == Test::NotLike ? QStringLiteral(" NOT LIKE '") : QStringLiteral(" LIKE '"));
        out += t.pattern + QStringLiteral("')");
    }
    return out + QStringLiteral("))");
}

namespace {

// Items joined by op as a balanced tree: a flat chain of n terms nests n
// deep, and the engine refuses expressions nested about 1000 deep, so a long
// search would silently find nothing.
QString balanced(const QStringList& items, qsizetype from, qsizetype to, const QString& op) {
    if (to - from == 1) return items[from];
    const qsizetype mid = from + (to - from) / 2;
    return QLatin1Char('(') + balanced(items, from, mid, op) + op + balanced(items, mid, to, op) + QLatin1Char(')');
}

}  // namespace

QString Condition::sql() const {
    if (matchesNothing()) return QStringLiteral("0");
    // Column names come only from the builders' fixed lists; quoting them is
    // for the engine's parser, not for safety.
    const QString col = QLatin1Char('"') + column_ + QLatin1Char('"');
    // AND binds tighter than OR: OR-groups of AND-chains, each balanced.
    QStringList groups, chain;
    for (qsizetype i = 0; i < terms_.size(); ++i) {
        const Term& t = terms_[i];
        if (i > 0 && t.joiner != Joiner::And) {
            groups << balanced(chain, 0, chain.size(), QStringLiteral(" AND "));
            chain.clear();
        }
        switch (t.test) {
        case Test::Like: chain << col + QStringLiteral(" LIKE ?"); break;
        case Test::NotLike: chain << col + QStringLiteral(" NOT LIKE ?"); break;
        case Test::Equal: chain << col + QStringLiteral(" = ? COLLATE TRNOCASE"); break;
        }
    }
    groups << balanced(chain, 0, chain.size(), QStringLiteral(" AND "));
    return QLatin1Char('(') + col + QStringLiteral(" IS NOT NULL AND ") + balanced(groups, 0, groups.size(), QStringLiteral(" OR ")) +
           QLatin1Char(')');
}

QVariantList Condition::params() const {
    QVariantList out;
    if (matchesNothing()) return out;
    for (const Term& t : terms_) out.append(t.pattern);
    return out;
}

namespace {

// Sum of products: the terms form OR-groups of AND-chains, as SQL reads them.
template <typename TestTerm>
bool evaluate(const QList<Term>& terms, TestTerm test) {
    if (terms.isEmpty()) return false;
    bool group = true;   // the AND-chain being read
    for (qsizetype i = 0; i < terms.size(); ++i) {
        if (i > 0 && terms[i].joiner == Joiner::Or) {
            if (group) return true;
            group = true;
        }
        if (group && !test(i)) group = false;
    }
    return group;
}

}  // namespace

bool Condition::matches(QStringView value) const {
    return evaluate(terms_, [&](qsizetype i) {
        const Term& t = terms_[i];
        switch (t.test) {
        case Test::Like: return compiled_->patterns[size_t(i)].matches(value);
        case Test::NotLike: return !compiled_->patterns[size_t(i)].matches(value);
        case Test::Equal: return tr::compare(value, t.pattern) == 0;
        }
        return false;
    });
}

bool Condition::matchesUtf8(const char* value, int length) const {
    return evaluate(terms_, [&](qsizetype i) {
        const Term& t = terms_[i];
        const auto& c = *compiled_;
        switch (t.test) {
        case Test::Like: return c.patterns[size_t(i)].matchesUtf8(value, length);
        case Test::NotLike: return !c.patterns[size_t(i)].matchesUtf8(value, length);
        case Test::Equal: {
            const QByteArray& e = c.equalUtf8[size_t(i)];
            return tr::compareUtf8(value, length, e.constData(), int(e.size())) == 0;
        }
        }
        return false;
    });
}

}  // namespace velnora::search
