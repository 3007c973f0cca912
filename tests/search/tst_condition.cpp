// SPDX-License-Identifier: GPL-3.0-or-later
// The search builders: the literal condition text for every documented case,
// and what the running (parameterised) form finds on a small library.

#include "common/TestHome.h"
#include "db/Database.h"
#include "search/ConditionBuilder.h"

#include <QtTest>

using namespace velnora;
using namespace velnora::search;

namespace {

// Options written as the six boxes, e.g. "000100" = contains only.
AramaSeçenekleri options(const QString& boxes) {
    // Value-initialised, so every box the string leaves at '0' stays false; exactly six characters
    // are read, and the six-box string is only read for the builders that take options.
    AramaSeçenekleri s{};
    for (int i = 0; i < 6; ++i) s[size_t(i)] = boxes.at(i) == QLatin1Char('1');
    return s;
}

// Maps a builder name from the data rows to one constructor. The verse builders ignore the column
// and the name builder ignores both column and boxes, which is why their rows pass an empty column
// or box string.
Condition build(const QString& builder, const QString& column, const QString& boxes, const QString& text) {
    if (builder == QLatin1String("arama")) return AramaKoşulu(column, text, options(boxes));
    if (builder == QLatin1String("grup")) return GrupAramaKoşulu(column, text, options(boxes));
    if (builder == QLatin1String("yaz")) return YazDizeKoşulu(text, options(boxes));
    if (builder == QLatin1String("yaz2")) return YazDizeKoşulu2(text);
    if (builder == QLatin1String("isim")) return İsimKoşulu(text);
    // qFatal ends the whole run, so a mistyped builder name in a data row stops every test rather
    // than failing one row.
    qFatal("unknown builder");
}

const QString kAd = QStringLiteral("ŞiirinAdı");

}  // namespace

// QtTest calls initTestCase before any data row, so db_ and values_ are filled before finds runs;
// text never touches the database.
class TestCondition : public QObject {
    Q_OBJECT

    test::TestHome home_;
    db::Database db_;
    // The twelve values put into every table; finds checks them again in memory, so a value added
    // here must also fit each finds row's expected list.
    QStringList values_;

private slots:
    void initTestCase();
    void text_data();
    void text();
    void finds_data();
    void finds();
    void listedeBul();
};

void TestCondition::text_data() {
    QTest::addColumn<QString>("builder");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("boxes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Shared by three rows whose different boxes or spacing must all reduce to the same
    // contains-any condition.
    const QString orGülBahar = QStringLiteral(
        "((ŞiirinAdı is Not NULL ) AND ((ŞiirinAdı LIKE '%gül%') OR (ŞiirinAdı LIKE '%bahar%')))");
    // Builder names are read as UTF-8 and the box strings as Latin-1, since the boxes hold only
    // '0' and '1'.
    auto row = [&](const char* name, const char* b, const QString& col, const char* boxes, const QString& text,
                   const QString& expected) { QTest::newRow(name) << QString::fromUtf8(b) << col << QString::fromLatin1(boxes) << text << expected; };

    row("contains, one of", "arama", kAd, "000100", "gül bahar", orGülBahar);
    row("starts with, all", "arama", kAd, "010010", "gül bahar",
        "((ŞiirinAdı is Not NULL ) AND ((ŞiirinAdı LIKE 'gül%') AND (ŞiirinAdı LIKE 'bahar%')))");
    row("ends with, phrase", "arama", kAd, "100001", "gül bahar",
        "((ŞiirinAdı is Not NULL ) AND ((ŞiirinAdı LIKE '%gül bahar')))");
    // With the exact box set, only the first word is used, whether or not the all box is also set.
    row("exact, words: first word only", "arama", kAd, "001000", "gül bahar",
        "((ŞiirinAdı is Not NULL ) AND ((ŞiirinAdı LIKE 'gül')))");
    row("exact, all words: first word only", "arama", kAd, "011000", "gül bahar",
        "((ŞiirinAdı is Not NULL ) AND ((ŞiirinAdı LIKE 'gül')))");
    row("several blanks fold", "arama", kAd, "000100", "gül   bahar", orGülBahar);
    row("phrase, contains", "arama", kAd, "100100", "gül  bahar",
        "((ŞiirinAdı is Not NULL ) AND ((ŞiirinAdı LIKE '%gül bahar%')))");
    row("user % stays a wildcard", "arama", QStringLiteral("Şiir1"), "000100", "a%b",
        "((Şiir1 is Not NULL ) AND ((Şiir1 LIKE '%a%b%')))");
    // The apostrophe appears unescaped only in the display text; text() separately checks that the
    // running SQL holds no quote at all.
    row("apostrophe shown verbatim", "arama", kAd, "000100", "O'nun",
        "((ŞiirinAdı is Not NULL ) AND ((ŞiirinAdı LIKE '%O'nun%')))");
    // An empty search still gives the NOT NULL head, so the condition is not null here, unlike the
    // refused cases below.
    row("empty text: head and tail", "arama", kAd, "000100", "", "((ŞiirinAdı is Not NULL )))");
    row("other column", "arama", QStringLiteral("ŞiirOkunmaTarih"), "000010", "05.03",
        "((ŞiirOkunmaTarih is Not NULL ) AND ((ŞiirOkunmaTarih LIKE '05.03%')))");
    // A refused column gives an empty text, and text() then requires isNull() to be true.
    row("column outside the list refused", "arama", QStringLiteral("ŞiirSayıNo"), "000100", "1", "");
    row("injected column refused", "arama", QStringLiteral("ŞiirinAdı) OR (1=1"), "000100", "x", "");

    // The verse builders always use YazDize, and their first term has a leading blank inside the
    // parentheses.
    row("verse, contains", "yaz", {}, "000100", "gül",
        "((YazDize is Not NULL ) AND (( YazDize LIKE '%gül%')))");
    row("verse, ends with, all", "yaz", {}, "010001", "gül  bahar",
        "((YazDize is Not NULL ) AND (( YazDize LIKE '%gül') AND (YazDize LIKE '%bahar')))");
    row("verse, empty", "yaz", {}, "000100", "", "((YazDize is Not NULL )))");
    row("verse, any word", "yaz2", {}, "", "gül bahar",
        "((YazDize is Not NULL ) AND (( YazDize LIKE '%gül%') OR (YazDize LIKE '%bahar%')))");
    row("name", "isim", {}, "", "Ali Veli", "((ŞairAd is Not NULL ) AND (( ŞairAd LIKE 'Ali Veli')))");
    row("name, two blanks", "isim", {}, "", "Ali  Veli",
        "((ŞairAd is Not NULL ) AND (( ŞairAd LIKE 'Ali Veli')))");

    row("group: plain, +, -", "grup", kAd, "000100", "gül +bahar -kış",
        "((ŞiirinAdı is Not NULL ) AND ((ŞiirinAdı LIKE '%gül%') AND (ŞiirinAdı LIKE '%bahar%') AND "
        "(ŞiirinAdı NOT LIKE '%kış%')))");
    row("group: phrase and +", "grup", kAd, "000100", "\"kara sevda\" +ay",
        "((ŞiirinAdı is Not NULL ) AND ((ŞiirinAdı LIKE '%kara sevda%') AND (ŞiirinAdı LIKE '%ay%')))");
    row("group: starts with, - phrase", "grup", kAd, "000010", "-\"son bahar\"",
        "((ŞiirinAdı is Not NULL ) AND ((ŞiirinAdı NOT LIKE 'son bahar%')))");
    row("group: one word", "grup", kAd, "000100", "gül",
        "((ŞiirinAdı is Not NULL ) AND ((ŞiirinAdı LIKE '%gül%')))");
    row("group: nothing searchable", "grup", kAd, "000100", "+ -", "");
    row("group: phrase trimmed inside quotes", "grup", kAd, "000100", "\" kara sevda \"",
        "((ŞiirinAdı is Not NULL ) AND ((ŞiirinAdı LIKE '%kara sevda%')))");
    row("group: word glued to closing quote dropped", "grup", kAd, "000100", "\"kara sevda\"ay",
        "((ŞiirinAdı is Not NULL ) AND ((ŞiirinAdı LIKE '%kara sevda%')))");
    row("group: reading goes on after a glued word", "grup", kAd, "000100", "\"kara sevda\"ay -gül",
        "((ŞiirinAdı is Not NULL ) AND ((ŞiirinAdı LIKE '%kara sevda%') AND (ŞiirinAdı NOT LIKE '%gül%')))");
    // The joiner in front of each term comes from that term's own prefix: plain kış is joined by
    // OR, while +gül in the next row brings AND.
    row("group: joiner follows the term added (OR)", "grup", kAd, "000100", "+gül kış",
        "((ŞiirinAdı is Not NULL ) AND ((ŞiirinAdı LIKE '%gül%') OR (ŞiirinAdı LIKE '%kış%')))");
    row("group: joiner follows the term added (AND)", "grup", kAd, "000100", "kış +gül",
        "((ŞiirinAdı is Not NULL ) AND ((ŞiirinAdı LIKE '%kış%') AND (ŞiirinAdı LIKE '%gül%')))");
    row("group: unclosed quote", "grup", kAd, "000100", "gül \"kara sevda", "");
    // The stray x before the quote is dropped and the quoted ay is kept, so both terms get the
    // ends-with pattern.
    row("group: other prefix before a quote is dropped", "grup", kAd, "000001", "gül x\"ay\"",
        "((ŞiirinAdı is Not NULL ) AND ((ŞiirinAdı LIKE '%gül') OR (ŞiirinAdı LIKE '%ay')))");
    row("group: second blank skipped, even before a quote", "grup", kAd, "000100", "gül  \"ay\"",
        "((ŞiirinAdı is Not NULL ) AND ((ŞiirinAdı LIKE '%gül%') OR (ŞiirinAdı LIKE '%ay%')))");
    // The group builder ignores the phrase, all and exact boxes, so with no position box it falls
    // back to contains with OR.
    row("group: phrase, all and exact boxes ignored", "grup", kAd, "111000", "gül bahar", orGülBahar);
    row("group: value-list text", "grup", kAd, "000100", "\"Aşk\" \"Doğa\" ",
        "((ŞiirinAdı is Not NULL ) AND ((ŞiirinAdı LIKE '%Aşk%') OR (ŞiirinAdı LIKE '%Doğa%')))");
    row("group: '*' is searchable", "grup", kAd, "000100", "*",
        "((ŞiirinAdı is Not NULL ) AND ((ŞiirinAdı LIKE '%*%')))");
    row("group: dotless ı alone is searchable", "grup", kAd, "000100", "ı",
        "((ŞiirinAdı is Not NULL ) AND ((ŞiirinAdı LIKE '%ı%')))");
}

void TestCondition::text() {
    QFETCH(QString, builder);
    QFETCH(QString, column);
    QFETCH(QString, boxes);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // expected doubles as the null marker: an empty expected text means the builder must refuse
    // the input.
    const Condition c = build(builder, column, boxes, text);
    QCOMPARE(c.text(), expected);
    QCOMPARE(c.isNull(), expected.isEmpty());
    // The running form carries user text only as bound values.
    QVERIFY(!c.sql().contains(QLatin1Char('\'')));
    // Each term must carry exactly one bound value, so the placeholders in sql() match params().
    QCOMPARE(c.params().size(), c.terms().size());
}

// One small library: the same values in the poem titles, the verse lines and
// the biography names, plus a NULL row in each table.
void TestCondition::initTestCase() {
    // Pairs such as IRMAK/irmak and Ali Veli/ali veli test Turkish case folding, and "yüzde %50"
    // and "A_i Veli" hold the LIKE wildcard characters as plain letters.
    values_ = {QStringLiteral("Gül ve Bahar"), QStringLiteral("GÜLÜN ADI"),   QStringLiteral("Kışın O'nun Sesi"),
               QStringLiteral("IRMAK"),        QStringLiteral("irmak"),       QStringLiteral("İstanbul"),
               QStringLiteral("yüzde %50"),    QStringLiteral("yüzde 25"),    QStringLiteral("Ali Veli"),
               QStringLiteral("ali veli"),     QStringLiteral("Ali Velioğlu"), QStringLiteral("A_i Veli")};
    const QString path = home_.filePath(QStringLiteral("t.mdb"));
    QVERIFY(db::Database::createFile(
        path, QStringLiteral("CREATE TABLE tblŞiir (ŞiirSayıNo AUTOINCREMENT PRIMARY KEY, ŞairinAdı TEXT(55), "
                             "ŞiirinAdı TEXT(255), Şiir1 MEMO)")));
    QVERIFY(db_.open(path));
    QVERIFY(db_.exec(db::Database::jetDdlToSqlite(QStringLiteral("CREATE TABLE tblYaz (YazDize TEXT(100))"))));
    QVERIFY(db_.exec(db::Database::jetDdlToSqlite(QStringLiteral("CREATE TABLE tblŞair (ŞairAd TEXT(55))"))));
    for (const QString& v : values_) {
        // Values are bound and never spliced into the SQL, so the apostrophe in "Kışın O'nun Sesi"
        // needs no escaping.
        QVERIFY(db_.exec(QStringLiteral("INSERT INTO tblŞiir (ŞairinAdı, ŞiirinAdı) VALUES ('Şair', ?)"), {v}));
        QVERIFY(db_.exec(QStringLiteral("INSERT INTO tblYaz (YazDize) VALUES (?)"), {v}));
        QVERIFY(db_.exec(QStringLiteral("INSERT INTO tblŞair (ŞairAd) VALUES (?)"), {v}));
    }
    // These NULL rows go into the title and verse tables, and the NOT NULL head of every condition
    // must keep them out of the results.
    QVERIFY(db_.exec(QStringLiteral("INSERT INTO tblŞiir (ŞairinAdı, ŞiirinAdı) VALUES ('Şair', NULL)")));
    QVERIFY(db_.exec(QStringLiteral("INSERT INTO tblYaz (YazDize) VALUES (NULL)")));
}

void TestCondition::finds_data() {
    QTest::addColumn<QString>("builder");
    QTest::addColumn<QString>("boxes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    auto row = [](const char* name, const char* b, const char* boxes, const QString& text, const QStringList& exp) {
        QTest::newRow(name) << QString::fromUtf8(b) << QString::fromLatin1(boxes) << text << exp;
    };

    row("Turkish letters, either case", "arama", "000100", "gül", {"Gül ve Bahar", "GÜLÜN ADI"});
    row("dotless I finds only dotless", "arama", "000100", "ırmak", {"IRMAK"});
    row("dotted i finds only dotted", "arama", "000100", "istanbul", {"İstanbul"});
    row("apostrophe found", "arama", "000100", "o'nun", {"Kışın O'nun Sesi"});
    // LIKE '%yüzde %5%' finds "yüzde 25" as well, because the user's % matches the " 2" before the
    // 5.
    row("% is a wildcard", "arama", "000100", "yüzde %5", {"yüzde %50", "yüzde 25"});
    // Phrase plus exact makes LIKE 'A_i Veli'; _ matches the l, and case folding adds "ali veli".
    row("_ is a wildcard", "arama", "101000", "A_i Veli", {"Ali Veli", "ali veli", "A_i Veli"});
    row("exact ignores case", "arama", "001000", "IRMAK", {"IRMAK"});
    // Both ali and oğlu must occur, so "Ali Veli" fails for lack of oğlu and only "Ali Velioğlu"
    // is left.
    row("all words", "arama", "010100", "ali oğlu", {"Ali Velioğlu"});
    // With starts-with and any word, 'irmak%' finds irmak but not IRMAK under Turkish casing,
    // while 'gül%' finds both gül titles.
    row("one of the words", "arama", "000010", "irmak gül", {"Gül ve Bahar", "GÜLÜN ADI", "irmak"});
    // The empty text finds no row, even though its display text (see the text rows) is not null.
    row("empty text finds nothing", "arama", "000100", "", {});
    // Beyond the engine's expression depth (about 1000): the same answer as the short form.
    row("1,200 terms, any", "arama", "000100", QStringLiteral("gül ").repeated(1200), {"Gül ve Bahar", "GÜLÜN ADI"});
    row("1,200 terms, all", "arama", "010100", QStringLiteral("ali ").repeated(1200) + QStringLiteral("oğlu"),
        {"Ali Velioğlu"});
    row("group: 1,200 terms", "grup", "000100", QStringLiteral("ırmak gül +ve ").repeated(400),
        {"Gül ve Bahar", "IRMAK"});
    row("group: must not", "grup", "000100", "gül -bahar", {"GÜLÜN ADI"});
    // The terms read as ırmak OR (gül AND ve), so "GÜLÜN ADI", which has no "ve", drops out.
    row("group: AND binds before OR", "grup", "000100", "ırmak gül +ve",
        {"Gül ve Bahar", "IRMAK"});
    // NOT LIKE '%a%' under case folding also removes IRMAK and İstanbul; the NULL row is skipped
    // by the head, not by the term.
    row("group: only must-not skips NULL", "grup", "000100", "-a", {"Kışın O'nun Sesi", "yüzde %50", "yüzde 25"});
    row("group: unclosed quote finds nothing", "grup", "000100", "\"gül", {});
    row("verse line, rhyme", "yaz", "000001", "ak", {"IRMAK", "irmak"});
    row("verse line, any word", "yaz2", "", "bahar sesi", {"Gül ve Bahar", "Kışın O'nun Sesi"});
    // Blanks fold and İ folds to i, while Ali Velioğlu is excluded because the name must match
    // whole.
    row("name: whole name, any case", "isim", "", "ALİ  VELİ", {"Ali Veli", "ali veli"});
    // In the name builder _ and % are plain letters, so "A_i Veli" finds only itself and "Ali%"
    // finds nothing.
    row("name: _ is a plain letter", "isim", "", "A_i Veli", {"A_i Veli"});
    row("name: % is a plain letter", "isim", "", "Ali%", {});
}

void TestCondition::finds() {
    QFETCH(QString, builder);
    QFETCH(QString, boxes);
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    const Condition c = build(builder, kAd, boxes, text);
    // The table follows the builder: yaz and yaz2 read tblYaz, isim reads tblŞair, the rest
    // tblŞiir; c.column() then selects that builder's own column, whatever column was passed in.
    const QString table = builder.startsWith(QLatin1String("yaz")) ? QStringLiteral("tblYaz")
                          : builder == QLatin1String("isim")      ? QStringLiteral("tblŞair")
                                                                  : QStringLiteral("tblŞiir");
    db::Query q = db_.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(c.column(), table, c.sql()), c.params());
    QStringList found;
    while (q.next()) found.append(q.text(0));
    // Checked after reading, so a failing query is not mistaken for an empty result.
    QVERIFY(!q.failed());
    // Both lists are sorted, so the order of results and of a row's expected list does not matter.
    found.sort();
    expected.sort();
    QCOMPARE(found, expected);

    // The in-memory evaluation agrees with the engine, value by value.
    QStringList inMemory;
    for (const QString& v : values_) {
        const QByteArray utf8 = v.toUtf8();
        // The byte count comes from the UTF-8 array, not from the string: "gül" is three
        // characters but four bytes.
        QCOMPARE(c.matchesUtf8(utf8.constData(), int(utf8.size())), c.matches(v));
        if (c.matches(v)) inMemory.append(v);
    }
    inMemory.sort();
    QCOMPARE(inMemory, expected);
}

void TestCondition::listedeBul() {
    const QStringList rows{"Ahmet Haşim", "Cahit Sıtkı", "Çağlar", "İlhan Berk", "Ilgaz"};
    // Matching follows Turkish letters: ç is not c, so "ça" passes "Cahit Sıtkı" and lands on
    // "Çağlar" at index 2; dotless ı finds Ilgaz, and a miss gives -1.
    QCOMPARE(ListedeBulSatırı(rows, u"ça"), 2);
    QCOMPARE(ListedeBulSatırı(rows, u"CAH"), 1);
    QCOMPARE(ListedeBulSatırı(rows, u"il"), 3);    // i is İ, not I
    QCOMPARE(ListedeBulSatırı(rows, u"ıl"), 4);
    QCOMPARE(ListedeBulSatırı(rows, u"Zeki"), -1);
}

// The test needs no GUI, so it runs with a core application.
QTEST_GUILESS_MAIN(TestCondition)
#include "tst_condition.moc"
