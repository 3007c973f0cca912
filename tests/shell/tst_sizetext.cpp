// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SizeText.h"

#include <QTest>

#include <cmath>

using velnora::shell::BoyutYazısı;

class TestSizeText : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a byte count with its exact text: Kb is 1024 bytes, with three decimals below
    // 10 ("1,000"), two below 100 ("10,00") and one above ("512,5"). Plain bytes group thousands
    // with a dot ("1.023 b"). A unit moves up once the value reaches 1000, not 1024: 999999 Kb
    // gives "976,6 Mb" but 1000000 Kb gives "0,954 Gb".
    void table_data() {
        QTest::addColumn<double>("bayt");
        QTest::addColumn<QString>("yazı");
        QTest::newRow("zero") << 0.0 << "0 b";
        QTest::newRow("512") << 512.0 << "512 b";
        QTest::newRow("1023 grouped") << 1023.0 << "1.023 b";
        QTest::newRow("1024") << 1024.0 << "1,000 Kb";
        QTest::newRow("2048") << 2048.0 << "2,000 Kb";
        QTest::newRow("just under 10 Kb") << 10239.0 << "9,999 Kb";
        QTest::newRow("10 Kb two decimals") << 10240.0 << "10,00 Kb";
        QTest::newRow("512,5 Kb one decimal") << 524800.0 << "512,5 Kb";
        QTest::newRow("1 500 000") << 1500000.0 << "1,431 Mb";
        QTest::newRow("999 999 Kb stays Mb") << 999999.0 * 1024 << "976,6 Mb";
        QTest::newRow("1 000 000 Kb is Gb") << 1000000.0 * 1024 << "0,954 Gb";
        QTest::newRow("one Tb") << std::ldexp(1.0, 40) << "1,000 Tb";
        QTest::newRow("largest unit") << 1e27 << "827,2 Yb";
        // Values past the largest unit and NaN each give their own fixed text instead of a size.
        QTest::newRow("past the units") << 1e28 << "Out of bounds";
        QTest::newRow("not a number") << std::nan("") << "Overflow";
    }
    void table() {
        QFETCH(double, bayt);
        QFETCH(QString, yazı);
        QCOMPARE(BoyutYazısı(bayt), yazı);
    }
};

// No application object is created.
QTEST_APPLESS_MAIN(TestSizeText)
#include "tst_sizetext.moc"
