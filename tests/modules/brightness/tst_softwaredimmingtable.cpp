/*
 * Checks the table that splits one display brightness into a mask opacity and a backlight value,
 * and the way back from such a pair to a brightness. The forward tests pin single entries and the
 * clamping at both ends. The reverse tests cover pairs between entries, pairs outside the table
 * and brightness values that share an entry. Some tests first pass the opacity through a colour,
 * because the value read back from a mask is no longer exactly the one sent.
 */
#include "VxSoftwareDimmingTable.h"

#include <QColor>
#include "TestProgram.h"
#include <QTest>

// What the mask window gives back after an opacity went through a colour's alpha channel.
static double throughColor(double opacity)
{
    // QColor keeps the alpha as a 16-bit integer, so 0.35 becomes 22937 of 65535 and comes back as
    // about 0.349996. An exact comparison with the table would miss its entry.
    QColor color(0, 0, 0);
    color.setAlphaF(float(opacity));
    return color.alphaF();
}

class TestSoftwareDimmingTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void forward_data();
    void forward();
    void reverse_data();
    void reverse();
    void reverseAfterColorRoundTrip_data();
    void reverseAfterColorRoundTrip();
    void tiedValuesAreRecognised_data();
    void tiedValuesAreRecognised();
    void tableIsMonotone();
};

void TestSoftwareDimmingTable::forward_data()
{
    QTest::addColumn<int>("display");
    QTest::addColumn<double>("opacity");
    QTest::addColumn<int>("hardware");

    QTest::newRow("below range clamps to 0") << -5 << 0.85 << 0;
    QTest::newRow("-1") << -1 << 0.85 << 0;
    QTest::newRow("0") << 0 << 0.85 << 0;
    QTest::newRow("5, last of the darkest") << 5 << 0.85 << 0;
    QTest::newRow("6") << 6 << 0.80 << 0;
    QTest::newRow("20") << 20 << 0.35 << 0;
    QTest::newRow("29") << 29 << 0.05 << 0;
    // 30 is the turning point: below it only the mask changes, above it only the backlight.
    QTest::newRow("30, mask gone, backlight still 0") << 30 << 0.0 << 0;
    QTest::newRow("31") << 31 << 0.0 << 1;
    // From 30 up the backlight fits (display - 30) * 100 / 70, rounded to the nearest: 32 gives
    // 2.86, so 3, and 33 gives 4.29, so 4.
    QTest::newRow("32") << 32 << 0.0 << 3;
    QTest::newRow("33") << 33 << 0.0 << 4;
    QTest::newRow("37") << 37 << 0.0 << 10;
    QTest::newRow("44") << 44 << 0.0 << 20;
    QTest::newRow("51") << 51 << 0.0 << 30;
    QTest::newRow("58") << 58 << 0.0 << 40;
    QTest::newRow("65") << 65 << 0.0 << 50;
    QTest::newRow("99") << 99 << 0.0 << 99;
    QTest::newRow("100") << 100 << 0.0 << 100;
    QTest::newRow("above range clamps to 100") << 250 << 0.0 << 100;
}

void TestSoftwareDimmingTable::forward()
{
    QFETCH(int, display);
    QFETCH(double, opacity);
    QFETCH(int, hardware);
    QCOMPARE(VxSoftwareDimmingTable::maskOpacity(display), opacity);
    QCOMPARE(VxSoftwareDimmingTable::hardwareBrightness(display), hardware);
}

void TestSoftwareDimmingTable::reverse_data()
{
    QTest::addColumn<double>("opacity");
    QTest::addColumn<int>("hardware");
    QTest::addColumn<int>("display");

    QTest::newRow("{0, 50}") << 0.0 << 50 << 65;
    // No entry has backlight 2, as 31 gives 1 and 32 gives 3; the lower neighbour wins.
    QTest::newRow("{0, 2} between entries") << 0.0 << 2 << 31;
    QTest::newRow("{0, 100}") << 0.0 << 100 << 100;
    QTest::newRow("{0, 120} above range") << 0.0 << 120 << 100;
    // Once the backlight is above 0 it decides alone: 10 belongs to 37, whatever the mask shows.
    QTest::newRow("{0.85, 10} opacity ignored") << 0.85 << 10 << 37;
    // 0 to 5 share this pair, and the highest of them is returned.
    QTest::newRow("{0.85, 0}") << 0.85 << 0 << 5;
    QTest::newRow("{0.5, 0}") << 0.5 << 0 << 16;
    QTest::newRow("{0.3, 0}") << 0.3 << 0 << 22;
    QTest::newRow("{0, 0}") << 0.0 << 0 << 30;
    // -1 is the answer for a pair the table cannot explain: an opacity above its darkest 0.85, or
    // a negative backlight.
    QTest::newRow("{0.9, 0} darker than the table") << 0.9 << 0 << -1;
    QTest::newRow("{0.3, -1}") << 0.3 << -1 << -1;
    QTest::newRow("{0, -1}") << 0.0 << -1 << -1;
}

void TestSoftwareDimmingTable::reverse()
{
    QFETCH(double, opacity);
    QFETCH(int, hardware);
    QFETCH(int, display);
    QCOMPARE(VxSoftwareDimmingTable::displayBrightness({opacity, hardware}), display);
}

void TestSoftwareDimmingTable::reverseAfterColorRoundTrip_data()
{
    QTest::addColumn<int>("display");
    QTest::addColumn<int>("expected");

    // A display brightness goes to the mask as an opacity and comes back from the colour;
    // the reverse mapping must land on the highest value of the same table entry.
    QTest::newRow("0 -> 5") << 0 << 5;
    QTest::newRow("5") << 5 << 5;
    QTest::newRow("6") << 6 << 6;
    // 7 and 8 share an entry, so a 7 that was sent is read back as 8.
    QTest::newRow("7 -> 8") << 7 << 8;
    QTest::newRow("12") << 12 << 12;
    QTest::newRow("20") << 20 << 20;
    QTest::newRow("29") << 29 << 29;
    QTest::newRow("30") << 30 << 30;
}

void TestSoftwareDimmingTable::reverseAfterColorRoundTrip()
{
    QFETCH(int, display);
    QFETCH(int, expected);
    const SoftwareDimmingPair sent = VxSoftwareDimmingTable::pairFor(display);
    // Only the opacity makes the trip through the colour; the backlight is handed on unchanged.
    const SoftwareDimmingPair readBack{throughColor(sent.maskOpacity), sent.hardwareBrightness};
    QCOMPARE(VxSoftwareDimmingTable::displayBrightness(readBack), expected);
}

void TestSoftwareDimmingTable::tiedValuesAreRecognised_data()
{
    QTest::addColumn<int>("display");
    QTest::addColumn<int>("other");
    QTest::addColumn<bool>("shows");

    QTest::newRow("3 shows what 3 sent") << 3 << 3 << true;
    // 0 and 3 both send 0.85 over backlight 0, so what is read back fits either.
    QTest::newRow("3 shows what 0 sent") << 3 << 0 << true;
    QTest::newRow("3 does not show what 6 sent") << 3 << 6 << false;
    QTest::newRow("7 shows what 8 sent") << 7 << 8 << true;
    QTest::newRow("65 shows what 65 sent") << 65 << 65 << true;
    QTest::newRow("65 does not show what 66 sent") << 65 << 66 << false;
    // The forward mapping clamps -1 to the pair of 0, but shows() must not accept it as a match.
    QTest::newRow("out of range never matches") << -1 << 0 << false;
}

void TestSoftwareDimmingTable::tiedValuesAreRecognised()
{
    QFETCH(int, display);
    QFETCH(int, other);
    QFETCH(bool, shows);
    const SoftwareDimmingPair sent = VxSoftwareDimmingTable::pairFor(other);
    const SoftwareDimmingPair readBack{throughColor(sent.maskOpacity), sent.hardwareBrightness};
    QCOMPARE(VxSoftwareDimmingTable::shows(display, readBack), shows);
}

void TestSoftwareDimmingTable::tableIsMonotone()
{
    // The binary search in the reverse mapping relies on this.
    for (int d = 1; d <= 100; ++d) {
        const SoftwareDimmingPair before = VxSoftwareDimmingTable::pairFor(d - 1);
        const SoftwareDimmingPair here = VxSoftwareDimmingTable::pairFor(d);
        // Equal neighbours are allowed, since 0 to 5 share one entry and the backlight stays 0 up
        // to 30.
        QVERIFY2(here.hardwareBrightness >= before.hardwareBrightness, qPrintable(QString::number(d)));
        QVERIFY2(here.maskOpacity <= before.maskOpacity, qPrintable(QString::number(d)));
    }
}

VISTREL_TEST_GUILESS_MAIN(TestSoftwareDimmingTable)
#include "tst_softwaredimmingtable.moc"
