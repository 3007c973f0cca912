// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A search condition on one column: what the search builders return.
//
// It has two faces:
//  - text(): the condition as the program has always written it, in the old
//    literal form ("((ŞiirinAdı is Not NULL ) AND ((ŞiirinAdı LIKE '%gül%')))").
//    For tests and diagnostics only; it is never run.
//  - sql() + params(): the form that runs. User text only ever travels as a
//    bound value; the column name comes from a fixed list. Append it after
//    "... WHERE " and pass params() to db::Database::query().
//
// And it exposes its structure, so that callers holding rows in memory (the
// writing assistant's cached verse lines) evaluate exactly the same condition
// with matches(), or walk terms() themselves.
//
// Meaning: a row matches when the column is not NULL and the flat sequence
// of terms is true, AND binding tighter than OR (as in SQL):
//   t1 OR t2 AND t3  ==  t1 OR (t2 AND t3).
// A condition with no terms, and a null condition (the builder produced
// nothing), match no row at all.
//
// Usage:
//   auto k = search::AramaKoşulu(QStringLiteral("ŞiirinAdı"), "gül bahar", seçenekler);
//   auto q = db.query("SELECT DISTINCT ŞairinAdı FROM tblŞiir WHERE " + k.sql(), k.params());
//   // in memory:
//   auto v = search::YazDizeKoşulu("gül", seçenekler);
//   for (const QString& line : lines) if (v.matches(line)) ...

#include <QList>
#include <QString>
#include <QStringView>
#include <QVariantList>

#include <memory>

namespace velnora::search {

// How a term joins the terms before it. The first term has None.
enum class Joiner { None, And, Or };

// What a term tests on the column value.
enum class Test {
    Like,      // value LIKE pattern ('%' any run, '_' one character, Turkish case folded)
    NotLike,   // NOT (value LIKE pattern)
    Equal,     // value equals pattern ignoring Turkish letter case; no wildcards
};

struct Term {
    Joiner joiner = Joiner::None;
    Test test = Test::Like;
    QString pattern;   // the LIKE pattern (wildcards included) or, for Equal, the plain text

    bool operator==(const Term&) const = default;
};

class Condition {
public:
    // How the old literal form spells the first term's opener: the verse-line
    // and biography builders put a blank after "((".
    enum class Style { Poem, Spaced };

    // A null condition: the builder produced nothing. text() is empty.
    Condition() = default;
    Condition(QString column, QList<Term> terms, Style style = Style::Poem);

    bool isNull() const { return column_.isEmpty(); }
    const QString& column() const { return column_; }
    const QList<Term>& terms() const { return terms_; }
    Style style() const { return style_; }
    // True when no row can match (null, or no terms).
    bool matchesNothing() const { return terms_.isEmpty(); }

    // The old literal condition text (never run). Empty when null.
    QString text() const;
    // The parameterised condition ("0" when it matches nothing) and its values.
    QString sql() const;
    QVariantList params() const;

    // Evaluates the condition on one (non-NULL) value held in memory, exactly
    // as the engine would; a NULL column never matches, so skip those rows.
    // Patterns are compiled once, when the condition is made.
    bool matches(QStringView value) const;
    bool matchesUtf8(const char* value, int length) const;

    bool operator==(const Condition& o) const {
        return column_ == o.column_ && terms_ == o.terms_ && style_ == o.style_;
    }

private:
    struct Compiled;

    QString column_;
    QList<Term> terms_;
    Style style_ = Style::Poem;
    std::shared_ptr<const Compiled> compiled_;
};

}  // namespace velnora::search
