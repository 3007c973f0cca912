// SPDX-License-Identifier: GPL-3.0-or-later
// The search index's words: the folding table must read every character as
// the rule does (fold as like() folds, then split at separators), from UTF-16
// and from stored UTF-8 alike; and the word table must find every word it was
// given and nothing else, however large it grows.

#include "library/IndexWords.h"

#include <QRandomGenerator>
#include <QTest>

using namespace velnora;
using namespace velnora::library::kelimeler;

namespace {

// The rule itself, a character at a time.
std::vector<std::string> kuraldan(const std::u32string& metin) {
    std::vector<std::string> sözler(1);
    for (char32_t c : metin) {
        const char32_t f = db::likeFold(c);
        if (ayraç(f)) {
            if (!sözler.back().empty()) sözler.emplace_back();
        } else {
            tr::appendUtf8(sözler.back(), f);
        }
    }
    if (sözler.back().empty()) sözler.pop_back();
    return sözler;
}

template <typename Metin>
std::vector<std::string> bulunan(Metin metin) {
    std::vector<std::string> sözler;
    kelimeleri(metin, [&](std::string_view w) { sözler.emplace_back(w); });
    return sözler;
}

}  // namespace

class TestIndexWords : public QObject {
    Q_OBJECT

private slots:
    // Every code point of the basic plane and a sample beyond, between two
    // letters and alone, through both readers.
    void everyCharacterReadsAsTheRule() {
        auto dene = [](char32_t c) {
            for (const std::u32string& m : {std::u32string{U'a', c, U'b'}, std::u32string{c}}) {
                const QString q = QString::fromUcs4(m.data(), qsizetype(m.size()));
                const QByteArray u = q.toUtf8();
                const std::vector<std::string> beklenen = kuraldan(m);
                if (bulunan(QStringView(q)) != beklenen || bulunan(std::string_view(u.constData(), size_t(u.size()))) != beklenen)
                    return false;
            }
            return true;
        };
        for (char32_t c = 1; c < 0x10000; ++c) {
            if (c >= 0xD800 && c < 0xE000) continue;
            QVERIFY2(dene(c), qPrintable(QString::number(uint(c), 16)));
        }
        for (char32_t c = 0x10000; c < 0x30000; c += 37) QVERIFY2(dene(c), qPrintable(QString::number(uint(c), 16)));
    }

    // A lone surrogate reads as U+FFFD would once stored: a separator.
    void loneSurrogateSeparates() {
        const QString q = QStringLiteral("gül") + QChar(0xD800) + QStringLiteral("DAL") + QChar(0xDC00);
        QCOMPARE(bulunan(QStringView(q)), (std::vector<std::string>{"gül", "dal"}));
    }

    // Many words, short and long: each found with its number, strangers not.
    void tableFindsWhatItHolds() {
        Sözlük s;
        QRandomGenerator r(7);
        std::vector<std::string> sözler;
        for (quint32 i = 0; i < 200000; ++i) {
            std::string w = std::to_string(r.generate64()).substr(0, size_t(1 + r.bounded(19)));
            w += char('a' + i % 26);
            w += std::to_string(i);
            sözler.push_back(w);
            QCOMPARE(s.bul(w), 0u);
            s.ekle(w, i + 1);
        }
        QCOMPARE(s.boy(), sözler.size());
        for (quint32 i = 0; i < sözler.size(); ++i) QCOMPARE(s.bul(sözler[i]), i + 1);
        QCOMPARE(s.bul(""), 0u);
        QCOMPARE(s.bul(sözler.front() + "x"), 0u);
        s.ekle("", 999999);
        QCOMPARE(s.bul(""), 999999u);
    }
};

QTEST_GUILESS_MAIN(TestIndexWords)
#include "tst_indexwords.moc"
