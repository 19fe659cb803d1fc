/*
 * Checks how VCP settings are read from schema XML and from the text a node is built with. Each
 * XML row goes through the same five reader calls of VxModelModuleInterface, so one row states
 * what the on/off, string, number and list readers have to report for the same input. The
 * VxVCPNode tests build nodes directly from a text and compare their flags, lists, colour profiles
 * and enum numbers. The test class holds no state of its own: rows carry both the input and the
 * expected results.
 */
#include <VxModelModuleInterface.h>
#include <VxVCPNode.h>

#include "TestProgram.h"
#include <QtTest>

namespace {

// Puts the entries inside the VCPTree and VCPList elements, so a row only has to spell out the
// VCPcode elements it is about.
QByteArray ext(const QByteArray &entries)
{
    return "<?xml version=\"1.0\"?><VCPTree><VCPList>" + entries + "</VCPList></VCPTree>";
}

// Type and Name both receive `name`. The texts are pasted in without XML escaping, so a row must
// not pass quotes, ampersands or angle brackets.
QByteArray entry(const char *name, const char *category, const char *value)
{
    return QByteArray("<VCPcode Type=\"") + name + "\" Name=\"" + name + "\" Category=\"" + category + "\" Value=\""
           + value + "\"/>";
}

} // namespace

class TestVxSchemaReaders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readers_data()
    {
        // The order of these columns is the order in which each row below streams its values. The
        // two found flags say whether a reader returns true; when one is false, the expected text
        // or number beside it is not compared.
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("category");
        QTest::addColumn<bool>("onOff");
        QTest::addColumn<bool>("stringFound");
        QTest::addColumn<QString>("string");
        QTest::addColumn<bool>("valueFound");
        QTest::addColumn<int>("value");
        QTest::addColumn<QStringList>("switchesOn");
        QTest::addColumn<bool>("malformed");

        // Three Gamma entries with the middle one off, plus a Volume entry that is on. Reading
        // "Gamma" must leave out 2.2 because it is off and Volume because its category differs,
        // which leaves 1.8 and sRGB.
        const QByteArray gamma = ext(entry("1.8", "Gamma", "on") + entry("2.2", "Gamma", "off")
                                     + entry("sRGB", "Gamma", "on") + entry("Volume", "Volume", "on"));
        QTest::newRow("switch on") << ext(entry("Volume", "Volume", "on")) << "Volume" << true << true << "on" << false
                                   << 0 << QStringList{"Volume"} << false;
        QTest::newRow("switch off") << ext(entry("Volume", "Volume", "off")) << "Volume" << false << true << "off"
                                    << false << 0 << QStringList{} << false;
        QTest::newRow("missing category") << ext(entry("Volume", "Volume", "on")) << "Telcora" << false << false << ""
                                          << false << 0 << QStringList{} << false;
        // A number is found as text and as a value, yet it does not count as a switch: "50" gives
        // the string "50", the int 50 and on/off false.
        QTest::newRow("number") << ext(entry("MaxVolume", "MaxVolume", "50")) << "MaxVolume" << false << true << "50"
                                << true << 50 << QStringList{} << false;
        QTest::newRow("word") << ext(entry("Lumetra Type", "Lumetra Type", "DTL")) << "Lumetra Type" << false << true
                              << "DTL" << false << 0 << QStringList{} << false;
        QTest::newRow("several elements, in document order")
            << gamma << "Gamma" << true << true << "on" << false << 0 << QStringList{"1.8", "sRGB"} << false;
        // No XML declaration and no whitespace between the two elements. A reader that skips one
        // token too many after an element would lose B here.
        QTest::newRow("elements without text between them")
            << QByteArray("<VCPTree><VCPList><VCPcode Type=\"A\" Name=\"A\" Category=\"Kvm\" Value=\"on\"/><VCPcode "
                          "Type=\"B\" Name=\"B\" Category=\"Kvm\" Value=\"on\"/></VCPList></VCPTree>")
            << "Kvm" << true << true << "on" << false << 0 << QStringList{"A", "B"} << false;
        // VCPList and VCPTree are never closed. The complete Volume element in front of the error
        // must not count either, so every reader reports nothing found.
        QTest::newRow("malformed reads as absent")
            << QByteArray("<VCPTree><VCPList><VCPcode Category=\"Volume\" Value=\"on\"/>") << "Volume" << false << false
            << "" << false << 0 << QStringList{} << true;
        // An empty schema is not treated as malformed: the row expects plain "not found" results
        // and announces no warning.
        QTest::newRow("empty schema") << QByteArray() << "Volume" << false << false << "" << false << 0 << QStringList{}
                                      << false;
    }

    void readers()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, category);
        QFETCH(bool, onOff);
        QFETCH(bool, stringFound);
        QFETCH(QString, string);
        QFETCH(bool, valueFound);
        QFETCH(int, value);
        QFETCH(QStringList, switchesOn);
        QFETCH(bool, malformed);

        if (malformed) {
            // One expected warning for each of the five reader calls below: on/off, string, value,
            // and the list into a QMap and into a QHash. An announced message that never arrives
            // fails the test, so this count has to change together with the number of calls.
            for (int i = 0; i < 5; ++i)
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression("malformed"));
        }
        QCOMPARE(VxModelModuleInterface::loadVCPFunctionOnOffByCategory(xml, category), onOff);

        // The preset text shows that a failed read leaves the caller's variable alone instead of
        // clearing it.
        QString text = QStringLiteral("untouched");
        QCOMPARE(VxModelModuleInterface::loadVCPFunctionStringByCategory(xml, category, text), stringFound);
        QCOMPARE(text, stringFound ? string : QStringLiteral("untouched"));

        // No row expects -7, so a reader that wrote 0 on failure would be noticed.
        int number = -7;
        // The number reader warns when the category has a text that is not a number, as with "on"
        // or "DTL". A missing category stays silent, hence the check of both flags.
        if (stringFound && !valueFound)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("holds no number"));
        QCOMPARE(VxModelModuleInterface::loadVCPFunctionValueByCategory(xml, category, number), valueFound);
        QCOMPARE(number, valueFound ? value : -7);

        QMap<QString, bool> ordered;
        VxModelModuleInterface::loadVCPFunctionsOnOffByCategory(xml, category, ordered);
        QHash<QString, bool> hashed;
        VxModelModuleInterface::loadVCPFunctionsOnOffByCategory(xml, category, hashed);
        QStringList on;
        for (auto it = ordered.cbegin(); it != ordered.cend(); ++it) {
            if (it.value())
                on.append(it.key());
        }
        // QMap iterates in key order, not document order, so the expected names are sorted before
        // the comparison. The hash has no fixed order and is compared by size only.
        QStringList expectedSorted = switchesOn;
        expectedSorted.sort();
        QCOMPARE(on, expectedSorted);
        QCOMPARE(hashed.size(), ordered.size());
    }

    void nodeCapabilities_data()
    {
        QTest::addColumn<QString>("text2");
        QTest::addColumn<QString>("getter");
        QTest::addColumn<int>("expected");
        // A bare name in the text counts as 1, a name that is absent as 0, and "name=2" as 2. In
        // several rows further down the getter's name differs from the name in the text, so both
        // are written out.
        QTest::newRow("switch on") << "ContrastEnable,GammaEnable"
                                   << "contrastEnable" << 1;
        QTest::newRow("switch absent") << "ContrastEnable"
                                       << "gammaEnable" << 0;
        QTest::newRow("numeric flag") << "ContrastEnable=2"
                                      << "contrastEnable" << 2;
        QTest::newRow("preset colour temperature") << "ColorTempDefaultEnable"
                                                   << "presetColorTempEnable" << 1;
        QTest::newRow("Lumetra custom colour temperature") << "LumetraOnColorTempCustomEnable"
                                                           << "lumetraOnCustomColorTempEnable" << 1;
        QTest::newRow("Lumetra Plus preset (added attribute)") << "LumetraPlusOnColorTempDefaultEnable"
                                                               << "lumetraPlusOnPresetColorTempEnable" << 1;
        QTest::newRow("backlight control brightness (added)") << "BlcOnBrightnessEnable"
                                                              << "blcOnBrightnessEnable" << 1;
        QTest::newRow("local contrast (added)") << "AiContrastEnable"
                                                << "aiContrastEnable" << 1;
        QTest::newRow("device-matched sync") << "AppleColorSyncEnable"
                                             << "appleColorSyncEnable" << 1;
        QTest::newRow("HDR brand mode") << "isHDR,isVivanta"
                                        << "isVivanta" << 1;
        // The two rows expecting 0 for an HDR getter make sure that isHDR alone does not switch on
        // the more specific modes.
        QTest::newRow("plain HDR is no HDR brand") << "isHDR"
                                                   << "isVivanta" << 0;
        QTest::newRow("dynamic HDR mode") << "isHDR,isHdrDynamic"
                                          << "isHdrDynamic" << 1;
        QTest::newRow("SDR mode is no dynamic HDR") << "ContrastEnable"
                                                    << "isHdrDynamic" << 0;
    }

    void nodeCapabilities()
    {
        QFETCH(QString, text2);
        QFETCH(QString, getter);
        QFETCH(int, expected);
        VxVCPNode node(nullptr, 0x0F, 0, QStringLiteral("Brevan"), QStringLiteral("M/own.icc"), text2);
        // The getter is looked up by name through the meta-object. An unknown name would give an
        // invalid QVariant, which converts to 0, so each row needs the exact property name.
        QCOMPARE(node.property(getter.toLatin1().constData()).toInt(), expected);
    }

    void nodeListsAndProfiles()
    {
        // Has to be announced before the node exists, because the warning about 9.9 is raised
        // while its text is being read.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ignores unknown .GammaFilter. entry"));
        VxVCPNode node(nullptr, 0x23, 0, QStringLiteral("HDR"), QStringLiteral("M/own.icc"),
                       QStringLiteral("isHDR,Levels=1|2|3,GammaFilter=2.2|2.4|9.9,ColorTemperatureFilter=6500|DCI"));
        QVERIFY(node.isHdr());
        QCOMPARE(node.displayName(), QStringLiteral("HDR"));
        QCOMPARE(node.levelList(), (QVariantList{1, 2, 3}));
        // Known entries become enum values in the order of the text. 9.9 matches no gamma and is
        // dropped without losing 2.2 and 2.4 beside it.
        QCOMPARE(node.gammaFilter(), (QVariantList{int(VxVCPNode::Gamma_22), int(VxVCPNode::Gamma_24)}));
        QCOMPARE(node.colorTemperatureFilter(),
                 (QVariantList{int(VxVCPNode::ColorTemperature_6500), int(VxVCPNode::ColorTemperature_DCI)}));
        QCOMPARE(node.defaultIccProfile(), QStringLiteral("M/own.icc"));
        QCOMPARE(node.currentIccProfile(), QStringLiteral("M/own.icc"));
        // Setting the same profile twice must signal once. The default profile keeps the value
        // from the constructor, so it stays available after the user picks another one.
        QSignalSpy changed(&node, &VxVCPNode::currentIccProfileChanged);
        node.setCurrentIccProfile(QStringLiteral("User Upload/mine.icc"));
        node.setCurrentIccProfile(QStringLiteral("User Upload/mine.icc"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(node.defaultIccProfile(), QStringLiteral("M/own.icc"));
    }

    // Every monitor of a model builds the same modes: their nodes share one parse of each text.
    void nodesOfOneTextShareTheirParse()
    {
        const QString text = QStringLiteral("ContrastEnable,Levels=4|5,GammaFilter=2.2");
        VxVCPNode first(nullptr, 0x0F, 0, QStringLiteral("Brevan"), QString(), text);
        VxVCPNode second(nullptr, 0x0F, 0, QStringLiteral("Brevan"), QString(), text);
        // A repeated key adds to the list instead of replacing it: Levels=4|5 followed by Levels=6
        // gives 4, 5, 6.
        VxVCPNode other(nullptr, 0x0F, 0, QStringLiteral("Brevan"), QString(), text + QStringLiteral(",Levels=6"));
        QCOMPARE(second.levelList(), (QVariantList{4, 5}));
        QCOMPARE(second.contrastEnable(), 1);
        // Equal contents would not prove sharing, so the buffer addresses are compared. Copies of
        // a QVariantList keep the same buffer until one is modified, and constData() does not
        // detach.
        QCOMPARE(first.levelList().constData(), second.levelList().constData());
        QCOMPARE(first.gammaFilter().constData(), second.gammaFilter().constData());
        QCOMPARE(other.levelList(), (QVariantList{4, 5, 6}));
        QVERIFY(other.levelList().constData() != first.levelList().constData());
    }

    void enumerationValues()
    {
        // Pins the numeric values, so that inserting or reordering an enumerator shows up as a
        // failure.
        QCOMPARE(int(VxVCPNode::Gamma_BT1886), 7);
        QCOMPARE(int(VxVCPNode::Gamut_Rec2020), 5);
        QCOMPARE(int(VxVCPNode::ColorTemperature_DCI), 4);
        QCOMPARE(int(VxVCPNode::FunctionOn), 1);
        QCOMPARE(VxVCPNode::gammaFromName(QStringLiteral("BT 1886")), int(VxVCPNode::Gamma_BT1886));
        // Names are matched with their case; an unknown name gives -1.
        QCOMPARE(VxVCPNode::gammaFromName(QStringLiteral("bt 1886")), -1);
    }
};

VISTREL_TEST_GUILESS_MAIN(TestVxSchemaReaders)
#include "tst_vxschemareaders.moc"
