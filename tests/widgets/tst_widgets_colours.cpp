// SPDX-License-Identifier: GPL-3.0-or-later
// The shading colour model: known results worked out by hand from the model's
// formulas (0..240 scale, halves rounded to even).
#include "widgets/Colours.h"

#include <QTest>

using namespace velnora::widgets;

// Registers Hls with the meta-type system so the data tables below can hold it in a column.
Q_DECLARE_METATYPE(velnora::widgets::Hls)

class TestColours : public QObject {
    Q_OBJECT
private slots:
    void rgbToHls_data() {
        QTest::addColumn<QRgb>("rgb");
        QTest::addColumn<Hls>("hls");
        // The row names give the lightness before rounding. Red lands on 120.5 and the expected
        // 120 is its even neighbour, just as white's 240.5 gives 240 and black's 0.5 gives 0.
        QTest::newRow("red, L 120.5 to even") << qRgb(255, 0, 0) << Hls{0, 120, 240};
        QTest::newRow("green") << qRgb(0, 255, 0) << Hls{80, 120, 240};
        QTest::newRow("blue") << qRgb(0, 0, 255) << Hls{160, 120, 240};
        QTest::newRow("white, L 240.5 to even") << qRgb(255, 255, 255) << Hls{160, 240, 0};
        QTest::newRow("black, L 0.5 to even") << qRgb(0, 0, 0) << Hls{160, 0, 0};
        // A grey has no saturation and takes hue 160, the same hue the white and black rows
        // expect.
        QTest::newRow("grey") << qRgb(128, 128, 128) << Hls{160, 121, 0};
        QTest::newRow("orange") << qRgb(255, 128, 0) << Hls{20, 120, 240};
        // Above half lightness the saturation is divided by 510 − max − min instead of max + min;
        // for this tan that divisor is 510 − 300 = 210.
        QTest::newRow("light, S over 510-max-min") << qRgb(200, 150, 100) << Hls{20, 142, 114};
        QTest::newRow("blue max, H 160+dG-dR") << qRgb(40, 90, 200) << Hls{148, 113, 160};
        // Red is the largest channel and green lies below blue, so the hue comes out under zero
        // and wraps round the 240 scale to 220.
        QTest::newRow("negative H wraps") << qRgb(200, 40, 120) << Hls{220, 113, 160};
    }
    void rgbToHls() {
        QFETCH(QRgb, rgb);
        QFETCH(Hls, hls);
        const Hls got = RgbToHls(rgb);
        // Comparing the three fields as lists needs no equality operator or printer for Hls, and a
        // failure shows all three numbers.
        QCOMPARE(QList<int>({got.h, got.l, got.s}), QList<int>({hls.h, hls.l, hls.s}));
    }

    void hlsToRgb_data() {
        QTest::addColumn<Hls>("hls");
        QTest::addColumn<QRgb>("rgb");
        QTest::newRow("white") << Hls{160, 240, 0} << qRgb(255, 255, 255);
        // Grey's lightness of 121 from the first table maps back to 129 rather than 128, so the
        // round trip through the model is not exact.
        QTest::newRow("grey comes back one lighter") << Hls{160, 121, 0} << qRgb(129, 129, 129);
        // the +20/40 rounding term of the hue ramp lifts the low channel to 1
        QTest::newRow("red") << Hls{0, 120, 240} << qRgb(255, 1, 0);
        QTest::newRow("green") << Hls{80, 120, 240} << qRgb(0, 255, 1);
        // This is tan's hue and saturation with lightness 142 + 60 = 202, the same colour the
        // shading table expects from lightening tan by a quarter.
        QTest::newRow("light orange") << Hls{20, 202, 114} << qRgb(234, 215, 195);
    }
    void hlsToRgb() {
        QFETCH(Hls, hls);
        QFETCH(QRgb, rgb);
        QCOMPARE(HlsToRgb(hls), rgb);
    }

    void shading_data() {
        QTest::addColumn<bool>("lighten");
        QTest::addColumn<QRgb>("in");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QRgb>("out");
        const QRgb grey = qRgb(128, 128, 128), tan = qRgb(200, 150, 100);
        // Shading moves the lightness by amount × 240. Grey's 121 becomes 181 here and 61 when
        // darkened, which map back to 192 and 65.
        QTest::newRow("lighten grey by a quarter") << true << grey << 0.25 << qRgb(192, 192, 192);
        QTest::newRow("darken grey by a quarter") << false << grey << 0.25 << qRgb(65, 65, 65);
        QTest::newRow("lighten tan") << true << tan << 0.25 << qRgb(234, 215, 195);
        // Lightness is held inside 0..240, so amounts far past either end give pure white or pure
        // black.
        QTest::newRow("lighten past the top is white") << true << tan << 10.0 << qRgb(255, 255, 255);
        QTest::newRow("darken past the bottom is black") << false << grey << 10.0 << qRgb(0, 0, 0);
        QTest::newRow("zero leaves it alone") << true << tan << 0.0 << tan;
        QTest::newRow("negative leaves it alone") << false << tan << -0.5 << tan;
    }
    void shading() {
        QFETCH(bool, lighten);
        QFETCH(QRgb, in);
        QFETCH(double, amount);
        QFETCH(QRgb, out);
        QCOMPARE(lighten ? Aydınlat(in, amount) : Karart(in, amount), out);
    }

    void mixing_data() {
        QTest::addColumn<double>("t");
        QTest::addColumn<QRgb>("out");
        // Each channel moves a quarter of the way from a to b. The results 12.5 and 37.5 round to
        // the even 12 and 38, and 25 is exact.
        QTest::newRow("a quarter, halves to even") << 0.25 << qRgb(12, 25, 38);
        QTest::newRow("at 0 gives a") << 0.0 << qRgb(10, 20, 30);
        // t is held to 0..1, so -1 and 3 give the end colours unchanged.
        QTest::newRow("below 0 gives a") << -1.0 << qRgb(10, 20, 30);
        QTest::newRow("at 1 gives b") << 1.0 << qRgb(20, 40, 60);
        QTest::newRow("above 1 gives b") << 3.0 << qRgb(20, 40, 60);
    }
    void mixing() {
        QFETCH(double, t);
        QFETCH(QRgb, out);
        QCOMPARE(RenkKarıştır(qRgb(10, 20, 30), qRgb(20, 40, 60), t), out);
    }
};

// The functions under test need no application object, so no QApplication is made.
QTEST_APPLESS_MAIN(TestColours)
#include "tst_widgets_colours.moc"
