// SPDX-License-Identifier: GPL-3.0-or-later
// Every user-facing text of the windows, checked with the Turkish dictionary.
// The texts are gathered from the string literals of the window code (src/*/ui,
// src/app and the shared controls in src/widgets): a literal counts as user text when it holds a blank or a
// Turkish letter, or is one capitalised word; control names (camelCase),
// style sheets, SQL and paths are left out.

#include "library/SpellChecker.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QDebug>
#include <QTest>

using velnora::library::YazımDenetçisi;

namespace {

// Words the dictionary cannot know, each for a reason.
const QSet<QString> kKabul = {
    QStringLiteral("Velnora"), QStringLiteral("YazYaz"),  // the program's and its writing database's names
    QStringLiteral("ŞiirYaz"), QStringLiteral("txt"),     // the written poems' file, ŞiirYaz.txt
    QStringLiteral("DejaVu"), QStringLiteral("Serif"), QStringLiteral("Sans"),  // font family names
    QStringLiteral("Small"), QStringLiteral("Fonts"),
    QStringLiteral("jpg"),                                // the background pictures' file type
    QStringLiteral("PDF"), QStringLiteral("pdf"), QStringLiteral("epub"),  // the book files' types
    QStringLiteral("Adaçayı"),                            // a background picture's name; the dictionary lacks the plant
    QStringLiteral("dd"), QStringLiteral("MM"), QStringLiteral("yyyy"),         // date and time formats
    QStringLiteral("HH"), QStringLiteral("mm"),
    QStringLiteral("True"),                               // a stored setting value, never shown
    QStringLiteral("Italic"),                             // a stored font setting's key, never shown
    QStringLiteral("Web"),                                // the appearance window's link caption, as given
    QStringLiteral("Esc"), QStringLiteral("No"),          // key name; "numara" abbreviated ("Satır No")
    QStringLiteral("li"), QStringLiteral("lı"),           // suffixes shown as examples of the group syntax
    // Words of the language the dictionary lacks: veritabanı is the common
    // written form of "veri tabanı" in computing; "mod", "öznitelik" and
    // "eşleşmek" are in the Turkish dictionary of the language society;
    // "Rasgele" is the form of the given writing-window tool tip.
    QStringLiteral("Veritabanı"), QStringLiteral("veritabanı"), QStringLiteral("Veritabanına"),
    QStringLiteral("veritabanına"), QStringLiteral("Veritabanındaki"), QStringLiteral("veritabanındaki"),
    QStringLiteral("Modunu"), QStringLiteral("Öznitelikler"), QStringLiteral("Eşleşmesin"),
    QStringLiteral("Rasgele"),
};

bool kullanıcıMetniMi(const QString& s) {
    static const QRegularExpression tekKelime(QStringLiteral("^[A-ZÇĞİÖŞÜ][a-zçğıöşü]+$"));
    static const QRegularExpression türkçeHarf(QStringLiteral("[çğıöşüÇĞİÖŞÜâîû]"));
    static const QRegularExpression teknik(
        QStringLiteral("[{};<>=/\\\\#%@]|\\b(SELECT|INSERT|UPDATE|DELETE|WHERE|FROM)\\b|^[.:*]|\\.[a-zA-Z0-9]+$"));
    static const QRegularExpression kontrolAdı(QStringLiteral("^\\S*[a-zçğıöşü][A-ZÇĞİÖŞÜ]\\S*$"));
    if (teknik.match(s).hasMatch() && !türkçeHarf.match(s).hasMatch()) return false;
    static const QRegularExpression sıralıAd(QStringLiteral("^[^\\s(]+\\(\\d+\\)$"));  // "düzileri(0)"
    if (kontrolAdı.match(s).hasMatch() || sıralıAd.match(s).hasMatch()) return false;
    if (s.contains(QLatin1String("QStringLiteral"))) return false;  // a literal split at an escaped quote
    return s.contains(QLatin1Char(' ')) || türkçeHarf.match(s).hasMatch() || tekKelime.match(s).hasMatch();
}

// The string literals of a C++ source, adjacent pieces not joined.
QStringList dizgiler(const QString& kaynak) {
    static const QRegularExpression dizgi(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
    QStringList out;
    for (const QString& satır : kaynak.split(QLatin1Char('\n'))) {
        const QString t = satır.trimmed();
        if (t.startsWith(QLatin1String("//")) || t.startsWith(QLatin1String("#include"))) continue;
        auto it = dizgi.globalMatch(satır);
        while (it.hasNext()) {
            QString s = it.next().captured(1);
            s.replace(QLatin1String("\\n"), QLatin1String(" ")).replace(QLatin1String("\\t"), QLatin1String(" "));
            s.replace(QRegularExpression(QStringLiteral("\\\\.")), QStringLiteral(" "));
            out << s;
        }
    }
    return out;
}

}  // namespace

class TestUiTextSpelling : public QObject {
    Q_OBJECT

private slots:
    void everyWindowTextIsTurkish() {
        if (!YazımDenetçisi::sözlükVar()) QSKIP("the Turkish dictionary is not installed");
        const QString src = QFINDTESTDATA("../../src");
        QVERIFY2(!src.isEmpty(), "source folder not found");
        YazımDenetçisi* d = YazımDenetçisi::paylaşılan();
        QVERIFY(d);

        QStringList yanlışlar;
        int metinSayısı = 0;
        QDirIterator it(src, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString yol = it.next();
            if (!yol.contains(QLatin1String("/ui/")) && !yol.contains(QLatin1String("/app/")) &&
                !yol.contains(QLatin1String("/widgets/")))
                continue;
            QFile f(yol);
            QVERIFY(f.open(QIODevice::ReadOnly));
            for (const QString& s : dizgiler(QString::fromUtf8(f.readAll()))) {
                if (!kullanıcıMetniMi(s)) continue;
                ++metinSayısı;
                for (const auto& k : d->yanlışlar(s)) {
                    const QString kelime = s.mid(k.başlangıç, k.uzunluk);
                    if (kelime.size() > 1 && !kKabul.contains(kelime))  // lone letters are keys and marks
                        yanlışlar << QStringLiteral("%1: \"%2\" in \"%3\"").arg(yol.section(QLatin1Char('/'), -2), kelime, s);
                }
            }
        }
        QVERIFY(metinSayısı > 100);  // the gathering itself works
        yanlışlar.removeDuplicates();
        for (const QString& y : yanlışlar) qWarning().noquote() << y;
        QVERIFY2(yanlışlar.isEmpty(), "unknown words, listed above");
    }
};

QTEST_GUILESS_MAIN(TestUiTextSpelling)
#include "tst_uitextspelling.moc"
