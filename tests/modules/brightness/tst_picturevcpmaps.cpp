/*
 * Checks the two-way translation between the program's picture presets and the numbers a monitor
 * uses for them. Data-driven tests send each listed pair through both directions, so an entry that
 * is right one way and wrong the other still fails. The other tests cover lookups that must come
 * back empty, the per-axis hue and saturation codes, and the lookup by name, which falls back to a
 * default preset instead of an empty result. The functions under test are static and the tests
 * share no state, so they can run in any order.
 */
#include "VxPictureVcpMaps.h"

#include "TestProgram.h"
#include <QTest>

using Maps = VxPictureVcpMaps;

class TestPictureVcpMaps : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gamma_data();
    void gamma();
    void gamut_data();
    void gamut();
    void colorTemperature_data();
    void colorTemperature();
    void valuesWithoutEntry();
    void sixAxisCodes();
    void schemaNames_data();
    void schemaNames();
};

void TestPictureVcpMaps::gamma_data()
{
    // The preset travels through the table as a plain int, and gamma() casts it back to the enum
    // for the reverse check.
    QTest::addColumn<int>("gamma");
    QTest::addColumn<int>("vcp");
    // The numbered gammas fit (gamma - 1) * 100: 1.8 gives 80 and 2.6 gives 160. sRGB (119) and BT
    // 1886 (135) lie off that grid, and 119 is right beside 2.2's 120, so the lookup has to match
    // exactly and not pick the nearest value.
    QTest::newRow("1.8") << int(VxVCPNode::Gamma_18) << 80;
    QTest::newRow("2.0") << int(VxVCPNode::Gamma_20) << 100;
    QTest::newRow("sRGB") << int(VxVCPNode::Gamma_sRGB) << 119;
    QTest::newRow("2.2") << int(VxVCPNode::Gamma_22) << 120;
    QTest::newRow("2.4") << int(VxVCPNode::Gamma_24) << 140;
    QTest::newRow("2.6") << int(VxVCPNode::Gamma_26) << 160;
    QTest::newRow("1.6") << int(VxVCPNode::Gamma_16) << 60;
    QTest::newRow("BT 1886") << int(VxVCPNode::Gamma_BT1886) << 135;
}

void TestPictureVcpMaps::gamma()
{
    QFETCH(int, gamma);
    QFETCH(int, vcp);
    // Comparing with a filled optional makes an empty result fail.
    QCOMPARE(Maps::gammaToVcp(gamma), std::optional<int>(vcp));
    QCOMPARE(Maps::gammaFromVcp(vcp), std::optional<VxVCPNode::Gamma>(VxVCPNode::Gamma(gamma)));
}

void TestPictureVcpMaps::gamut_data()
{
    QTest::addColumn<int>("gamut");
    QTest::addColumn<int>("vcp");
    // 0 is a real gamut code, so a missing entry cannot be signalled by 0.
    QTest::newRow("sRGB") << int(VxVCPNode::Gamut_sRGB) << 0;
    QTest::newRow("Adobe RGB") << int(VxVCPNode::Gamut_AdobeRGB) << 1;
    QTest::newRow("Native") << int(VxVCPNode::Gamut_Native) << 2;
    QTest::newRow("DCI P3") << int(VxVCPNode::Gamut_DCIP3) << 3;
    QTest::newRow("Rec 709") << int(VxVCPNode::Gamut_Rec709) << 4;
    QTest::newRow("Rec 2020") << int(VxVCPNode::Gamut_Rec2020) << 5;
}

void TestPictureVcpMaps::gamut()
{
    QFETCH(int, gamut);
    QFETCH(int, vcp);
    QCOMPARE(Maps::gamutToVcp(gamut), std::optional<int>(vcp));
    QCOMPARE(Maps::gamutFromVcp(vcp), std::optional<VxVCPNode::Gamut>(VxVCPNode::Gamut(gamut)));
}

void TestPictureVcpMaps::colorTemperature_data()
{
    QTest::addColumn<int>("temperature");
    QTest::addColumn<int>("vcp");
    // The codes have gaps: the 6 that valuesWithoutEntry() tries lies between 6500 (5) and 9300
    // (8).
    QTest::newRow("5000") << int(VxVCPNode::ColorTemperature_5000) << 4;
    QTest::newRow("6500") << int(VxVCPNode::ColorTemperature_6500) << 5;
    QTest::newRow("9300") << int(VxVCPNode::ColorTemperature_9300) << 8;
    QTest::newRow("user defined") << int(VxVCPNode::ColorTemperature_UserDefine) << 11;
    QTest::newRow("DCI") << int(VxVCPNode::ColorTemperature_DCI) << 13;
}

void TestPictureVcpMaps::colorTemperature()
{
    QFETCH(int, temperature);
    QFETCH(int, vcp);
    const auto preset = VxVCPNode::ColorTemperature(temperature);
    QCOMPARE(Maps::colorTemperatureToVcp(preset), std::optional<int>(vcp));
    QCOMPARE(Maps::colorTemperatureFromVcp(vcp), std::optional<VxVCPNode::ColorTemperature>(preset));
}

void TestPictureVcpMaps::valuesWithoutEntry()
{
    // A monitor value no entry has is not some preset, and a preset without a value is not 0.
    QVERIFY(!Maps::gammaFromVcp(121));
    QVERIFY(!Maps::gamutFromVcp(7));
    QVERIFY(!Maps::colorTemperatureFromVcp(6));
    // From here the lookup goes the other way, with preset numbers that have no monitor value.
    QVERIFY(!Maps::gammaToVcp(42));
    QVERIFY(!Maps::gamutToVcp(-1));
    QVERIFY(!Maps::colorTemperatureToVcp(5));
}

void TestPictureVcpMaps::sixAxisCodes()
{
    // The position in both lists is the axis number. Neither list is one unbroken run (0x90 then
    // 0x9B, 0x8A then 0x59), so a code cannot be computed as a base plus the axis.
    const QList<int> hue{0x90, 0x9B, 0x9C, 0x9D, 0x9E, 0x9F, 0xA0};
    const QList<int> saturation{0x8A, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E};
    for (int axis = 0; axis < hue.size(); ++axis) {
        // A missing code becomes 0, which is in neither list, so it fails the comparison.
        QCOMPARE(int(Maps::hueCode(axis).value_or(0)), hue.at(axis));
        QCOMPARE(int(Maps::saturationCode(axis).value_or(0)), saturation.at(axis));
    }
    // Seven axes are numbered 0 to 6, so 7 is one past the end and -1 one before the start.
    QVERIFY(!Maps::hueCode(7));
    QVERIFY(!Maps::saturationCode(-1));
}

void TestPictureVcpMaps::schemaNames_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("expected");
    QTest::newRow("gamma BT 1886") << "Gamma"
                                   << "BT 1886" << int(VxVCPNode::Gamma_BT1886);
    QTest::newRow("gamma 1.6") << "Gamma"
                               << "1.6" << int(VxVCPNode::Gamma_16);
    // An unknown name gives a default: sRGB for gamma and for gamut, 5000 for the colour
    // temperature.
    QTest::newRow("gamma is case-sensitive") << "Gamma"
                                             << "bt 1886" << int(VxVCPNode::Gamma_sRGB);
    QTest::newRow("gamut DCI P3") << "Gamut"
                                  << "DCI P3" << int(VxVCPNode::Gamut_DCIP3);
    QTest::newRow("gamut unknown") << "Gamut"
                                   << "P3-D65" << int(VxVCPNode::Gamut_sRGB);
    QTest::newRow("temperature DCI") << "ColorTemperature"
                                     << "DCI" << int(VxVCPNode::ColorTemperature_DCI);
    QTest::newRow("temperature 9300") << "ColorTemperature"
                                      << "9300" << int(VxVCPNode::ColorTemperature_9300);
    QTest::newRow("temperature unknown") << "ColorTemperature"
                                         << "7500" << int(VxVCPNode::ColorTemperature_5000);
}

void TestPictureVcpMaps::schemaNames()
{
    QFETCH(QString, category);
    QFETCH(QString, name);
    QFETCH(int, expected);
    int actual = -1;
    // Anything but these two categories is taken as a colour temperature, so a new category needs
    // its own branch.
    if (category == QLatin1String("Gamma"))
        actual = Maps::stringToGamma(name);
    else if (category == QLatin1String("Gamut"))
        actual = Maps::stringToGamut(name);
    else
        actual = Maps::stringToColorTemperature(name);
    QCOMPARE(actual, expected);
}

VISTREL_TEST_GUILESS_MAIN(TestPictureVcpMaps)
#include "tst_picturevcpmaps.moc"
