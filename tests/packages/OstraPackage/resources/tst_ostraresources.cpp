/*
 * Loads the resource probe library at run time and checks the schemas, delay table, colour
 * profiles, animations, translations and images that become readable under ":/". The readers in
 * the anonymous namespace turn the schema XML into PictureMode and ExtendedEntry lists, and the
 * tests compare those with the constant tables that follow. The model names from OstraModels drive
 * the schema and profile paths. The generic identifier must come first in that list, because
 * productModels() drops the first entry. Nothing can be read until initTestCase() has loaded the
 * library.
 */
#include "OstraModels.h"

#include <QColorSpace>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibrary>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QResource>
#include <QSet>
#include <QSvgRenderer>
#include <QTranslator>
#include <QXmlStreamReader>
#include "TestProgram.h"
#include <QtTest>

namespace {

// Each code is the suffix of a file name: "zh_TW" stands for OstraPackage_zh_TW.qm. A language
// added here gains a path row and a load row without further changes.
const QStringList kLanguages = {"cs", "de", "en", "es", "fr", "hr", "hu", "it", "ja",
                                "ko", "nl", "pl", "pt", "ro", "ru", "sv", "zh", "zh_TW"};
// Both files are expected in the folder of each product model, with identical bytes, next to that
// model's own .icm file.
const QStringList kStandardProfiles = {"Display P3.icc", "sRGB Profile.icc"};
const QStringList kAnimations = {"intro_ostra01_focus_ok.json", "intro_ostra02_idevice_ok.json"};
const QStringList kHdrImages = {"btn_hdr.svg", "btn_hdr_active.svg"};

// The order in which every schema lists its picture modes.
const QStringList kModeOrder = {"Brevan", "Display-P3", "sRGB", "Cinema", "Game", "HDR", "Coding", "ePaper", "User"};

// Attribute names that readModelSchema() collects as switches. modelSchema() fails on any other
// attribute outside its six fixed ones, so a new switch has to be added here before a schema may
// use it.
const QStringList kKnownSwitches = {"BrightnessEnable",
                                    "ContrastEnable",
                                    "SharpnessEnable",
                                    "ColorTempDefaultEnable",
                                    "ColorTempCustomEnable",
                                    "GammaEnable",
                                    "GamutEnable",
                                    "HueEnable",
                                    "SaturationEnable",
                                    "UniformityEnable",
                                    "BacklightControlEnable",
                                    "LowBlueLightEnable",
                                    "ColorWeaknessEnable",
                                    "AppleColorSyncEnable",
                                    "TandriEnable",
                                    "LumetraEnable",
                                    "LumetraOnBrightnessEnable",
                                    "LumetraOnContrastEnable",
                                    "LumetraOnSharpnessEnable",
                                    "LumetraOnColorTempDefaultEnable",
                                    "LumetraOnColorTempCustomEnable",
                                    "LumetraPlusOnColorTempCustomEnable",
                                    "isHDR"};

// Extended-schema categories and the values each may take ("" means any decimal number).
const QHash<QString, QStringList> kExtendedValues = {{"Brightness", {"on"}},
                                                     {"Brightness Sync", {"on"}},
                                                     {"SixAxis", {"on"}},
                                                     {"Gamma", {"on", "off"}},
                                                     {"Gamut", {"on", "off"}},
                                                     {"Volume", {"on"}},
                                                     {"MaxVolume", {""}},
                                                     {"Audio Mode", {"on"}},
                                                     {"Lumetra Sensor", {"on"}},
                                                     {"Lumetra Type", {"Lumetra Plus", "DTL"}},
                                                     {"MinLumetraSensitivity", {""}},
                                                     {"MaxLumetraSensitivity", {""}},
                                                     {"TransitionStepInterval", {""}},
                                                     {"LowBlueLight", {"normal"}},
                                                     {"ColorWeakness", {"on"}},
                                                     {"Telcora", {"on"}},
                                                     {"AppleColorSync", {"on"}},
                                                     {"Shortcuts", {"on"}},
                                                     {"Auto Pivot", {"on"}},
                                                     {"PIP PBP Lumetra", {"on", "off"}},
                                                     {"PbpAudioSourceEnable", {"on"}},
                                                     {"SwapPipPbpEnable", {"on"}},
                                                     {"Input Source", {"on", "off"}},
                                                     {"Tandri", {"on", "off"}},
                                                     {"TandriPlus", {"on", "off"}},
                                                     {"Hidpi", {"on", "off"}},
                                                     {"Resolution", {"on", "off"}},
                                                     {"Kvm", {"on"}},
                                                     {"SmartKvm Type", {"SmartKvm"}},
                                                     {"ErpLot5", {"on"}},
                                                     {"EcoLocking", {"on"}},
                                                     {"LockStandardVersion", {"2.0"}}};

// Options a multi-element category may name.
const QHash<QString, QStringList> kExtendedOptions = {
    {"Gamma", {"1.8", "2.0", "2.2", "2.4", "2.6", "sRGB"}},
    {"Gamut", {"sRGB", "Adobe RGB", "Native", "DCI P3", "Rec 709", "Rec 2020"}},
    {"Audio Mode", {"Standard", "Dialogue", "Music", "Cinema", "Game"}},
    {"PIP PBP Lumetra", {"PIP", "PBP", "PBP 5:9", "PBPx4", "PBP 3:1", "PBP 2:1"}},
    {"Input Source", {"USB-C", "HDMI1", "HDMI2", "Thunderbolt3"}},
    {"Kvm", {"Auto", "TBT", "TypeC"}}};

// One VCPcode element of a model schema. The raw attributes are kept beside the derived switch set
// so that modelSchema() can still see an unknown name or a value other than "on", which the set
// leaves out.
struct PictureMode
{
    QString name;
    QHash<QString, QString> attributes;
    QSet<QString> switches; // the capability switches that are "on"
};

// One VCPcode element of an extended schema. For a single-element category the type repeats the
// category, as in Volume/Volume; for a category in kExtendedOptions it names the option, as in
// Gamma/2.2.
struct ExtendedEntry
{
    QString type;
    QString category;
    QString value;
};

// Returns an empty array both for a file that can't be opened and for one without content, so a
// caller can't tell the two apart. The XML and profile readers then report the empty data as a
// failure of their own.
QByteArray readResource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Walks the XML with a stack of open element names and returns the attributes of the VCPcode
// elements in document order. *error is written only when something is wrong, so callers pass an
// empty string and test it afterwards. A missing file also sets it, since the reader treats empty
// input as a premature end of the document.
QList<QXmlStreamAttributes> readVcpCodes(const QString &path, QString *error)
{
    QXmlStreamReader xml(readResource(path));
    QList<QXmlStreamAttributes> codes;
    QStringList stack;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QString name = xml.name().toString();
            // The stack depth decides which name is legal: 0 needs VCPTree, 1 needs VCPList and
            // deeper levels need VCPcode. The extra size test below rejects a VCPcode nested
            // inside another one, which has the right name but sits at depth 3.
            const QString expected = stack.isEmpty() ? "VCPTree" : stack.size() == 1 ? "VCPList" : "VCPcode";
            if (name != expected || stack.size() > 2)
                *error = QStringLiteral("unexpected <%1> at depth %2").arg(name).arg(stack.size());
            if (name == "VCPcode")
                codes << xml.attributes();
            stack << name;
        } else if (token == QXmlStreamReader::EndElement) {
            // The reader reports mismatched tags as an error rather than as an EndElement, so the
            // stack can't be empty here.
            stack.removeLast();
        }
    }
    // A syntax error ends the loop just as a normal end does, so it has to be asked for
    // separately. It replaces a structure message stored earlier.
    if (xml.hasError())
        *error = xml.errorString();
    return codes;
}

// Builds one PictureMode per element and keeps the file's order, which modelSchema() compares with
// kModeOrder. After an error the list may be incomplete, so it is meaningful only while *error is
// still empty.
QList<PictureMode> readModelSchema(const QString &model, QString *error)
{
    QList<PictureMode> modes;
    for (const QXmlStreamAttributes &attributes : readVcpCodes(":/schema/model/" + model + ".xml", error)) {
        PictureMode mode;
        for (const QXmlStreamAttribute &attribute : attributes) {
            const QString name = attribute.name().toString();
            const QString value = attribute.value().toString();
            mode.attributes.insert(name, value);
            // A known switch with another value, such as "off", stays out of the set but remains
            // in the attributes, where modelSchema() rejects it.
            if (kKnownSwitches.contains(name) && value == "on")
                mode.switches.insert(name);
        }
        mode.name = mode.attributes.value("Name");
        modes << mode;
    }
    return modes;
}

// Reads the "_ext" companion of a model schema. An element that breaks the four-attribute rule
// sets *error but is still added, so the result should be used only after the error has been
// checked.
QList<ExtendedEntry> readExtendedSchema(const QString &model, QString *error)
{
    QList<ExtendedEntry> entries;
    for (const QXmlStreamAttributes &attributes : readVcpCodes(":/schema/model/" + model + "_ext.xml", error)) {
        if (attributes.size() != 4 || attributes.value("Type") != attributes.value("Name"))
            *error = "an entry does not have exactly Type, Name (= Type), Category and Value";
        entries << ExtendedEntry{attributes.value("Type").toString(), attributes.value("Category").toString(),
                                 attributes.value("Value").toString()};
    }
    return entries;
}

// Returns the value of the first entry in the category, or an empty string if the category is
// absent. That makes it exact for single-element categories; for one with several options, such as
// Gamut, it mainly tells whether the category exists.
QString extendedValue(const QList<ExtendedEntry> &entries, const QString &category)
{
    for (const ExtendedEntry &entry : entries) {
        if (entry.category == category)
            return entry.value;
    }
    return {};
}

// Lists the options that are "on" in file order. Comparing the result with a list therefore checks
// the order as well as the content.
QStringList extendedOptionsOn(const QList<ExtendedEntry> &entries, const QString &category)
{
    QStringList options;
    for (const ExtendedEntry &entry : entries) {
        if (entry.category == category && entry.value == "on")
            options << entry.type;
    }
    return options;
}

// Skips the generic identifier by position, not by name; modelList() guards that it is the first
// entry. Of the seven identifiers, six remain.
QStringList productModels()
{
    return OstraModels::identifiers().mid(1);
}

} // namespace

// Qt Test pairs a slot with the slot of the same name plus "_data" and runs it once per row. Apart
// from the loaded library the tests share no state, so each one reads its resources afresh and can
// be run alone.
class TestOstraResources : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void modelList();
    void everyPathResolves_data();
    void everyPathResolves();
    void modelSchema_data();
    void modelSchema();
    void codingModeInThreeSchemas();
    void genericSchemaSwitches_data();
    void genericSchemaSwitches();
    void extendedSchema_data();
    void extendedSchema();
    void sharedExtendedFacts();
    void capabilityCombinations_data();
    void capabilityCombinations();
    void delayTable();
    void iccProfile_data();
    void iccProfile();
    void standardProfilesIdenticalAcrossModels();
    void animation_data();
    void animation();
    void translation_data();
    void translation();
    void image_data();
    void image();

private:
    // The macro must expand to a string literal that names the library. Constructing the QLibrary
    // loads nothing; initTestCase() does that explicitly.
    QLibrary m_probe{QStringLiteral(OSTRA_RESOURCES_PROBE)};
};

// Qt Test calls this first and runs no test function if it fails. The delay table must be absent
// before the load, which shows that the library brings the resources and that they are not already
// linked into the test program.
void TestOstraResources::initTestCase()
{
    QVERIFY2(!QFile::exists(":/schema/Ostra_vcpDelay.xml"), "resources present before the library was loaded");
    QVERIFY2(m_probe.load(), qPrintable(m_probe.errorString()));
}

// Other tests lean on these facts: the generic entry comes first, there are seven identifiers, and
// none is repeated. The set drops duplicates, so a repeated name would make it smaller than the
// list.
void TestOstraResources::modelList()
{
    const QStringList models = OstraModels::identifiers();
    QCOMPARE(models.size(), 7);
    QCOMPARE(models.first(), QString::fromLatin1(OstraModels::genericIdentifier));
    QCOMPARE(QSet<QString>(models.begin(), models.end()).size(), models.size());
    // The identifiers are inserted into resource paths, so slashes, dots and spaces are ruled out,
    // as is a leading dash or underscore.
    const QRegularExpression safeName("^[A-Za-z0-9][A-Za-z0-9_-]*$");
    for (const QString &model : models)
        QVERIFY2(safeName.match(model).hasMatch(), qPrintable(model));
}

// With seven identifiers this gives 61 rows: 14 schemas, 1 delay table, 18 profiles (six product
// models with three files each), 2 animations, 18 translations, 4 images and 4 shortcut files.
void TestOstraResources::everyPathResolves_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &model : OstraModels::identifiers()) {
        QTest::newRow(qPrintable(model + " schema")) << ":/schema/model/" + model + ".xml";
        QTest::newRow(qPrintable(model + " extended schema")) << ":/schema/model/" + model + "_ext.xml";
    }
    QTest::newRow("delay table") << ":/schema/Ostra_vcpDelay.xml";
    for (const QString &model : productModels()) {
        for (const QString &file : kStandardProfiles + QStringList{model + ".icm"})
            QTest::newRow(qPrintable(model + "/" + file)) << ":/iccProfiles/" + model + "/" + file;
    }
    for (const QString &animation : kAnimations)
        QTest::newRow(qPrintable(animation)) << ":/lottieAnimation/" + animation;
    for (const QString &language : kLanguages)
        QTest::newRow(qPrintable("translation " + language))
            << ":/OstraPackage/translations/OstraPackage_" + language + ".qm";
    for (const QString &image : kHdrImages) {
        QTest::newRow(qPrintable(image)) << ":/OstraPackage/images/packages/" + image;
        QTest::newRow(qPrintable("dark " + image)) << ":/OstraPackage/images/packages/+dark/" + image;
    }
    for (const char *series : {"Ostra", "Fenwel", "Zimba", "Tarvo"})
        QTest::addRow("%s default shortcuts", series)
            << QStringLiteral(":/OstraPackage/schema/%1DefaultShortcuts.xml").arg(QLatin1String(series));
}

// Existence and content are checked separately, so an empty file fails too. Other tests rely on
// this, because some of their comparisons would also hold for two empty reads.
void TestOstraResources::everyPathResolves()
{
    QFETCH(QString, path);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    QVERIFY2(!readResource(path).isEmpty(), qPrintable(path));
}

void TestOstraResources::modelSchema_data()
{
    QTest::addColumn<QString>("model");
    for (const QString &model : OstraModels::identifiers())
        QTest::newRow(qPrintable(model)) << model;
}

// Checks one model schema from the outside in: structure, then the list of modes, then the codes,
// profile and switches of each mode. The error check comes first because a partly read list would
// only produce misleading failures later.
void TestOstraResources::modelSchema()
{
    QFETCH(QString, model);
    QString error;
    const QList<PictureMode> modes = readModelSchema(model, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    QStringList names;
    for (const PictureMode &mode : modes)
        names << mode.name;
    const bool hasCoding = names.contains("Coding");
    // Coding is the one optional mode, so a schema lists either all nine modes or the eight
    // others. The exact list comparison also catches a duplicate, an extra mode or a changed
    // order.
    QStringList expected = kModeOrder;
    if (!hasCoding)
        expected.removeAll("Coding");
    QCOMPARE(names, expected);

    // Expected Code and SHCode for each mode. ePaper depends on the schema: where Coding exists,
    // both share code 0x27 and differ in the second value (0x02 for Coding, 0x04 for ePaper);
    // without Coding, ePaper uses 0x1F with 0x00.
    const QHash<QString, QPair<QString, QString>> codes = {
        {"Brevan", {"0x0F", "0x00"}},
        {"Display-P3", {"0x22", "0x00"}},
        {"sRGB", {"0x0A", "0x00"}},
        {"Cinema", {"0x32", "0x00"}},
        {"Game", {"0x28", "0x00"}},
        {"HDR", {"0x23", "0x00"}},
        {"Coding", {"0x27", "0x02"}},
        {"User", {"0x12", "0x00"}},
        {"ePaper",
         hasCoding ? qMakePair(QString("0x27"), QString("0x04")) : qMakePair(QString("0x1F"), QString("0x00"))}};
    // The generic identifier has no profile folder of its own and borrows a model's.
    const QString firstProfile = modes.first().attributes.value("IccProfile");
    // For the generic schema the folder is the part before the slash: a first profile "X/X.icm"
    // gives "X". All its other modes must then point into that same folder. For a product model
    // the folder has to be its own name, whatever the file says.
    const QString profileFolder = model == OstraModels::genericIdentifier ? firstProfile.section('/', 0, 0) : model;
    QVERIFY2(productModels().contains(profileFolder), qPrintable("no model folder: " + firstProfile));

    for (const PictureMode &mode : modes) {
        const auto &a = mode.attributes;
        QCOMPARE(a.value("Type"), mode.name);
        QCOMPARE(a.value("Category"), QString("Picture Mode"));
        QCOMPARE(a.value("Code"), codes.value(mode.name).first);
        QCOMPARE(a.value("SHCode"), codes.value(mode.name).second);

        // Display-P3 and sRGB use the two standard profiles; the remaining modes use the .icm file
        // named after the folder.
        const QString ownFile = mode.name == "Display-P3" ? "Display P3.icc"
                                : mode.name == "sRGB"     ? "sRGB Profile.icc"
                                                          : profileFolder + ".icm";
        QCOMPARE(a.value("IccProfile"), profileFolder + "/" + ownFile);
        QVERIFY(QFile::exists(":/iccProfiles/" + a.value("IccProfile")));

        // Goes through the raw attributes rather than the switch set, so a misspelled switch or
        // one set to something other than "on" is reported instead of being silently ignored. A
        // switch that doesn't apply must be left out of the schema.
        for (auto it = a.cbegin(); it != a.cend(); ++it) {
            const bool fixed =
                QStringList{"Type", "Name", "Category", "Code", "SHCode", "IccProfile"}.contains(it.key());
            QVERIFY2(fixed || (kKnownSwitches.contains(it.key()) && it.value() == "on"),
                     qPrintable(mode.name + ": " + it.key() + "=" + it.value()));
        }
        for (const char *always : {"BrightnessEnable", "ContrastEnable", "SharpnessEnable"})
            QVERIFY2(mode.switches.contains(always), qPrintable(mode.name + " lacks " + always));
        // Works in both directions: HDR must carry isHDR, and no other mode may.
        QCOMPARE(mode.switches.contains("isHDR"), mode.name == "HDR");
        // One direction only: AppleColorSyncEnable is refused outside Brevan, but a Brevan mode
        // without it passes.
        QVERIFY2(!mode.switches.contains("AppleColorSyncEnable") || mode.name == "Brevan", qPrintable(mode.name));
    }
}

// Counts Coding modes over all schemas. modelSchema() allows at most one per schema, so a count of
// 3 means three schemas. The read error is not examined here because modelSchema() reports it for
// the same files.
void TestOstraResources::codingModeInThreeSchemas()
{
    int withCoding = 0;
    for (const QString &model : OstraModels::identifiers()) {
        QString error;
        for (const PictureMode &mode : readModelSchema(model, &error))
            withCoding += mode.name == "Coding" ? 1 : 0;
    }
    QCOMPARE(withCoding, 3);
}

// Builds the expected switches from shared groups: base has 3 and everyday has 8 (3 + 2 + 3).
// Brevan then has 11, Cinema, Game and Coding 9 each, and User 15. HDR also has 8, but a different
// 8: it has the LumetraOn switches without LumetraEnable.
void TestOstraResources::genericSchemaSwitches_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("switches");
    const QStringList base = {"BrightnessEnable", "ContrastEnable", "SharpnessEnable"};
    const QStringList lumetraOn = {"LumetraOnBrightnessEnable", "LumetraOnContrastEnable", "LumetraOnSharpnessEnable"};
    const QStringList everyday = base + QStringList{"LumetraEnable", "LowBlueLightEnable"} + lumetraOn;
    QTest::newRow("Brevan") << "Brevan"
                            << everyday
                                   + QStringList{"ColorTempCustomEnable", "LumetraOnColorTempCustomEnable",
                                                 "AppleColorSyncEnable"};
    QTest::newRow("Display-P3") << "Display-P3" << base;
    QTest::newRow("sRGB") << "sRGB" << base;
    for (const char *mode : {"Cinema", "Game", "Coding"})
        QTest::newRow(mode) << mode << everyday + QStringList{"ColorWeaknessEnable"};
    QTest::newRow("HDR") << "HDR" << base + lumetraOn + QStringList{"isHDR", "BacklightControlEnable"};
    QTest::newRow("ePaper") << "ePaper" << everyday;
    QTest::newRow("User") << "User" << everyday + QStringList{"ColorTempDefaultEnable",
                                                              "ColorTempCustomEnable",
                                                              "GammaEnable",
                                                              "GamutEnable",
                                                              "LumetraOnColorTempDefaultEnable",
                                                              "LumetraOnColorTempCustomEnable",
                                                              "ColorWeaknessEnable"};
}

// Compares sets, so the order of attributes in the XML doesn't matter, but a missing or additional
// switch fails. The return after the match matters: falling out of the loop means that the mode
// wasn't found.
void TestOstraResources::genericSchemaSwitches()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, switches);
    QString error;
    for (const PictureMode &entry : readModelSchema(OstraModels::genericIdentifier, &error)) {
        if (entry.name == mode) {
            QCOMPARE(entry.switches, QSet<QString>(switches.begin(), switches.end()));
            return;
        }
    }
    QFAIL("mode missing from the generic schema");
}

// Reuses the rows of modelSchema(), so both tests cover the same models and fetch the same "model"
// column.
void TestOstraResources::extendedSchema_data()
{
    modelSchema_data();
}

// Validates each entry against kExtendedValues and kExtendedOptions, then checks the values common
// to all models, and last the stricter demands on the generic schema.
void TestOstraResources::extendedSchema()
{
    QFETCH(QString, model);
    QString error;
    const QList<ExtendedEntry> entries = readExtendedSchema(model, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!entries.isEmpty());

    QSet<QString> seen;
    for (const ExtendedEntry &entry : entries) {
        const QString where = entry.category + "/" + entry.type;
        QVERIFY2(kExtendedValues.contains(entry.category), qPrintable("unknown category " + where));
        const QStringList allowed = kExtendedValues.value(entry.category);
        // A list holding just the empty string marks a numeric category. toInt() reads base 10 and
        // wants a whole number: "100" passes, while "0x64" and "2.0" fail. This is why
        // LockStandardVersion lists "2.0" as a literal value.
        if (allowed == QStringList{""}) {
            bool number = false;
            entry.value.toInt(&number);
            QVERIFY2(number, qPrintable(where + " is not a number"));
        } else {
            QVERIFY2(allowed.contains(entry.value), qPrintable(where + " = " + entry.value));
        }
        // Categories without an option list must repeat their own name as the type. Together with
        // the duplicate check this limits them to one entry, so extendedValue() has a single
        // answer for them.
        if (kExtendedOptions.contains(entry.category))
            QVERIFY2(kExtendedOptions.value(entry.category).contains(entry.type), qPrintable(where));
        else
            QCOMPARE(entry.type, entry.category);
        // The key joins category and type, so Gamma/2.2 and Gamma/2.4 can stand side by side, but
        // a second Gamma/2.2 fails even if its value differs.
        QVERIFY2(!seen.contains(where), qPrintable("duplicate " + where));
        seen.insert(where);
    }

    // What every shipped extended schema of the series offers.
    QCOMPARE(extendedValue(entries, "Lumetra Sensor"), QString("on"));
    QCOMPARE(extendedValue(entries, "MaxLumetraSensitivity"), QString("5"));
    QCOMPARE(extendedValue(entries, "TransitionStepInterval"), QString("100"));
    QCOMPARE(extendedValue(entries, "ColorWeakness"), QString("on"));
    QCOMPARE(extendedValue(entries, "Volume"), QString("on"));
    QCOMPARE(extendedValue(entries, "MaxVolume"), QString("50"));
    QCOMPARE(extendedOptionsOn(entries, "Audio Mode"), kExtendedOptions.value("Audio Mode"));
    QCOMPARE(extendedValue(entries, "LowBlueLight"), QString("normal"));
    // The minimum may be absent, which reads as an empty string; if it is present it must be 1.
    // sharedExtendedFacts() pins down how many schemas leave it out.
    const QString minimum = extendedValue(entries, "MinLumetraSensitivity");
    QVERIFY(minimum.isEmpty() || minimum == "1");

    // The generic schema has to use all the categories in kExtendedValues, so a category added to
    // that table must also be added there. Duplicates are already excluded, so a size of 6 for
    // Gamma means that all six options are on.
    if (model == OstraModels::genericIdentifier) {
        QSet<QString> categories;
        for (const ExtendedEntry &entry : entries)
            categories.insert(entry.category);
        for (auto it = kExtendedValues.cbegin(); it != kExtendedValues.cend(); ++it)
            QVERIFY2(categories.contains(it.key()), qPrintable("generic schema lacks " + it.key()));
        QCOMPARE(extendedOptionsOn(entries, "PIP PBP Lumetra"), QStringList{"PBP"});
        QCOMPARE(extendedOptionsOn(entries, "Gamut"), (QStringList{"sRGB", "Native", "DCI P3"}));
        QCOMPARE(extendedOptionsOn(entries, "Gamma").size(), 6);
    }
}

// Counts over all schemas together. The type counts add up to the seven models (2 + 4 + 1), so no
// schema can have another type unnoticed. The map's operator[] starts a new key at zero, and a
// schema without the category is counted under the empty string.
void TestOstraResources::sharedExtendedFacts()
{
    QMap<QString, int> lumetraTypes;
    int withoutMinimum = 0;
    for (const QString &model : OstraModels::identifiers()) {
        QString error;
        const QList<ExtendedEntry> entries = readExtendedSchema(model, &error);
        ++lumetraTypes[extendedValue(entries, "Lumetra Type")];
        withoutMinimum += extendedValue(entries, "MinLumetraSensitivity").isEmpty() ? 1 : 0;
    }
    QCOMPARE(lumetraTypes.value("Lumetra Plus"), 2);
    QCOMPARE(lumetraTypes.value("DTL"), 4);
    QCOMPARE(lumetraTypes.value(QString()), 1);
    QCOMPARE(withoutMinimum, 1);
}

// Each row names a capability mix that the package's modules and pages handle differently;
// at least one shipped model must show it, so it can be tried with real data.
void TestOstraResources::capabilityCombinations_data()
{
    QTest::addColumn<QString>("combination");
    for (const char *row : {"hue and saturation",
                            "hue without saturation",
                            "saturation without hue",
                            "uniformity",
                            "tandri mode",
                            "six axes with hue",
                            "hue without six axes",
                            "no six axes",
                            "no brightness sync",
                            "no lumetra type",
                            "lumetra plus",
                            "dtl",
                            "lumetra plus custom temperature",
                            "mode without lumetra",
                            "mode without colour weakness",
                            "no pip pbp category",
                            "pip and pbp",
                            "no auto pivot",
                            "kvm",
                            "no kvm",
                            "gamma option off",
                            "gamut option off"})
        QTest::newRow(row) << row;
}

// Collects the names of all combinations found in any model and then looks up the one for this
// row. The strings inserted here must match the row names exactly; a typo would look like a
// combination that no model has.
void TestOstraResources::capabilityCombinations()
{
    QFETCH(QString, combination);
    QSet<QString> found;
    for (const QString &model : OstraModels::identifiers()) {
        QString error;
        const QList<ExtendedEntry> ext = readExtendedSchema(model, &error);
        // A six-axis setting belongs to the model, hue and saturation to the single mode, so the
        // combined cases below join facts from both schemas of the same model.
        const bool sixAxis = extendedValue(ext, "SixAxis") == "on";
        for (const PictureMode &mode : readModelSchema(model, &error)) {
            const bool hue = mode.switches.contains("HueEnable");
            const bool saturation = mode.switches.contains("SaturationEnable");
            if (hue && saturation)
                found << "hue and saturation";
            if (hue && !saturation)
                found << "hue without saturation";
            if (saturation && !hue)
                found << "saturation without hue";
            if (hue && sixAxis)
                found << "six axes with hue";
            if (hue && !sixAxis)
                found << "hue without six axes";
            if (mode.switches.contains("UniformityEnable"))
                found << "uniformity";
            if (mode.switches.contains("TandriEnable"))
                found << "tandri mode";
            if (mode.switches.contains("LumetraPlusOnColorTempCustomEnable"))
                found << "lumetra plus custom temperature";
            // In the generic schema Display-P3, sRGB and HDR have neither LumetraEnable nor
            // ColorWeaknessEnable. Counting them would satisfy both rows without any unusual mode
            // being present. Brevan and ePaper are left out of the second test for the same
            // reason.
            if (!QStringList{"Display-P3", "sRGB", "HDR"}.contains(mode.name)) {
                if (!mode.switches.contains("LumetraEnable"))
                    found << "mode without lumetra";
                if (!mode.switches.contains("ColorWeaknessEnable") && mode.name != "Brevan" && mode.name != "ePaper")
                    found << "mode without colour weakness";
            }
        }
        if (!sixAxis)
            found << "no six axes";
        if (extendedValue(ext, "Brightness Sync").isEmpty())
            found << "no brightness sync";
        const QString type = extendedValue(ext, "Lumetra Type");
        // Anything that is neither empty nor "DTL" counts as Lumetra Plus. That is exact because
        // extendedSchema() admits no third value.
        found << (type.isEmpty() ? "no lumetra type" : type == "DTL" ? "dtl" : "lumetra plus");
        // Empty means that the category is absent, not switched off: an entry with the value "off"
        // still returns a text that isn't empty.
        if (extendedValue(ext, "PIP PBP Lumetra").isEmpty())
            found << "no pip pbp category";
        // Both options have to be on in the same model; one model with PIP and another with PBP
        // would not count.
        const QStringList pip = extendedOptionsOn(ext, "PIP PBP Lumetra");
        if (pip.contains("PIP") && pip.contains("PBP"))
            found << "pip and pbp";
        if (extendedValue(ext, "Auto Pivot").isEmpty())
            found << "no auto pivot";
        found << (extendedValue(ext, "Kvm").isEmpty() ? "no kvm" : "kvm");
        for (const ExtendedEntry &entry : ext) {
            if (entry.category == "Gamma" && entry.value == "off")
                found << "gamma option off";
            if (entry.category == "Gamut" && entry.value == "off")
                found << "gamut option off";
        }
    }
    QVERIFY2(found.contains(combination), qPrintable("no shipped model has: " + combination));
}

// Reads the table into two groups, series-wide entries and entries per model, and writes each as
// "code delay", for example "0xDC 500".
void TestOstraResources::delayTable()
{
    const QString path = ":/schema/Ostra_vcpDelay.xml";
    // An uncompressed resource lets QResource::data() hand out the file's own bytes; with
    // compression it would return the packed data.
    QCOMPARE(QResource(path).compressionAlgorithm(), QResource::Compression::NoCompression);

    QXmlStreamReader xml(readResource(path));
    QString owner;
    QStringList seriesEntries;
    QMap<QString, QStringList> modelEntries;
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name(), QLatin1String("VcpDelay"));
    // readNextStartElement() returns false at the end of the enclosing element, so the outer loop
    // visits the owners and the inner one the entries of a single owner.
    while (xml.readNextStartElement()) {
        const QString element = xml.name().toString();
        QVERIFY2(element == "Package" || element == "Model", qPrintable(element));
        owner = xml.attributes().value("Name").toString();
        if (element == "Package")
            QCOMPARE(owner, QString("Ostra"));
        else
            QVERIFY2(productModels().contains(owner), qPrintable(owner));
        while (xml.readNextStartElement()) {
            QCOMPARE(xml.name(), QLatin1String("Entry"));
            const QString entry =
                xml.attributes().value("VcpCode").toString() + " " + xml.attributes().value("Delay").toString();
            (element == "Package" ? seriesEntries : modelEntries[owner]) << entry;
            // Moves past the end of this Entry. Without it the next call would look for children
            // inside the Entry, find its end tag and stop the inner loop, and the outer loop would
            // then take the next Entry for an owner.
            xml.skipCurrentElement();
        }
    }
    // Both loops also stop on malformed XML, so a damaged file is told apart from a complete one
    // only here.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(seriesEntries, (QStringList{"0xDC 500", "0x08 5000", "0xCA 600"}));

    QStringList perModel;
    for (const QStringList &entries : std::as_const(modelEntries))
        perModel += entries;
    // Sorting makes the comparison independent of which model owns which delay. A model enters the
    // map only with its first entry, so three entries and three keys mean exactly one entry per
    // model.
    perModel.sort();
    QCOMPARE(perModel, (QStringList{"0x86 3000", "0x94 150", "0x94 150"}));
    QCOMPARE(modelEntries.size(), 3);
}

// The enum values travel as int and are compared as int. Custom is what QColorSpace reports for
// primaries that match none of its named sets, which is expected of a model's native profile. That
// profile's description must be the model name itself.
void TestOstraResources::iccProfile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("primaries");
    for (const QString &model : productModels()) {
        QTest::newRow(qPrintable(model + " sRGB")) << ":/iccProfiles/" + model + "/sRGB Profile.icc"
                                                   << "sRGB Profile" << int(QColorSpace::Primaries::SRgb);
        QTest::newRow(qPrintable(model + " P3")) << ":/iccProfiles/" + model + "/Display P3.icc"
                                                 << "Display P3" << int(QColorSpace::Primaries::DciP3D65);
        QTest::newRow(qPrintable(model + " native"))
            << ":/iccProfiles/" + model + "/" + model + ".icm" << model << int(QColorSpace::Primaries::Custom);
    }
}

// Lets QColorSpace parse the profile, so damaged or empty data shows up as an invalid colour
// space. The standard profiles need the sRGB transfer curve and the native ones a plain gamma
// curve, whose exponent is not compared.
void TestOstraResources::iccProfile()
{
    QFETCH(QString, path);
    QFETCH(QString, description);
    QFETCH(int, primaries);
    QCOMPARE(QResource(path).compressionAlgorithm(), QResource::Compression::NoCompression);
    const QColorSpace space = QColorSpace::fromIccProfile(readResource(path));
    QVERIFY2(space.isValid(), qPrintable(path));
    QCOMPARE(space.description(), description);
    QCOMPARE(int(space.primaries()), primaries);
    if (primaries != int(QColorSpace::Primaries::Custom))
        QCOMPARE(space.transferFunction(), QColorSpace::TransferFunction::SRgb);
    else
        QCOMPARE(space.transferFunction(), QColorSpace::TransferFunction::Gamma);
}

// Compares each copy byte for byte with that of the first product model. Missing files would all
// read as empty and so be equal; everyPathResolves() is what rules that out.
void TestOstraResources::standardProfilesIdenticalAcrossModels()
{
    for (const QString &file : kStandardProfiles) {
        const QByteArray first = readResource(":/iccProfiles/" + productModels().first() + "/" + file);
        for (const QString &model : productModels())
            QVERIFY2(readResource(":/iccProfiles/" + model + "/" + file) == first, qPrintable(model + "/" + file));
    }
}

void TestOstraResources::animation_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &animation : kAnimations)
        QTest::newRow(qPrintable(animation)) << animation;
}

// Checks the file twice: first as JSON with the fields and layers an animation needs, then through
// the real player, which can reject things that the JSON checks don't cover.
void TestOstraResources::animation()
{
    QFETCH(QString, file);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(readResource(":/lottieAnimation/" + file), &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    const QJsonObject root = document.object();
    for (const char *key : {"v", "fr", "ip", "op", "w", "h", "layers"})
        QVERIFY2(root.contains(key), key);
    QVERIFY(root.value("fr").toDouble() > 0);
    // The last frame must come after the first, or there would be nothing to play.
    QVERIFY(root.value("op").toDouble() > root.value("ip").toDouble());
    QVERIFY(root.value("w").toInt() > 0 && root.value("h").toInt() > 0);
    const QJsonArray layers = root.value("layers").toArray();
    QVERIFY(!layers.isEmpty());
    for (const QJsonValue &layer : layers) {
        QVERIFY(layer.toObject().contains("ty"));
        QVERIFY(layer.toObject().contains("ks"));
    }

    // The walkthrough plays the file with Qt's Lottie player: it must parse it, frames included.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Qt.labs.lottieqt 1.0\nLottieAnimation { autoPlay: false; source: "
                      "\"qrc:/lottieAnimation/"
                          + file.toUtf8() + "\" }",
                      QUrl());
    // create() returns null if the QML fails to compile, for example when the Lottie module isn't
    // installed. The component's error string then explains why.
    std::unique_ptr<QObject> player(component.create());
    QVERIFY2(player, qPrintable(component.errorString()));
    const int ready = 2; // LottieAnimation.Ready
    // The status may change only after create() has returned, so this keeps the event loop running
    // and retries until the value matches or the time limit is reached.
    QTRY_COMPARE(player->property("status").toInt(), ready);
    // QJsonValue::toInt() returns 0 for a number that isn't whole, so these comparisons need whole
    // values: 25 is read as 25, but 29.97 would become 0.
    QCOMPARE(player->property("frameRate").toInt(), root.value("fr").toInt());
    QCOMPARE(player->property("endFrame").toInt(), root.value("op").toInt());
}

void TestOstraResources::translation_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : kLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

// load() fails for a missing or unreadable file, which is the whole check for most languages.
// English is looked into further: translate() returns an empty string for an unknown text, unlike
// tr(), which falls back to the source. Getting the same text back therefore proves that the entry
// is in the file.
void TestOstraResources::translation()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(":/OstraPackage/translations/OstraPackage_" + language + ".qm"));
    if (language == "en") {
        QCOMPARE(translator.translate("VxHDRWidget", "HDR System Setting"), QString("HDR System Setting"));
        QCOMPARE(translator.translate("PackageStrings", "Thunderbolt"), QString("Thunderbolt"));
    }
}

// The "+dark" folder follows Qt's file selector naming, but the full path is given here, so both
// variants are tested whatever theme is active.
void TestOstraResources::image_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &image : kHdrImages) {
        QTest::newRow(qPrintable(image)) << ":/OstraPackage/images/packages/" + image;
        QTest::newRow(qPrintable("dark " + image)) << ":/OstraPackage/images/packages/+dark/" + image;
    }
}

// A valid SVG can still lack a usable size, so the default size must have a positive width and
// height as well.
void TestOstraResources::image()
{
    QFETCH(QString, path);
    QSvgRenderer renderer(path);
    QVERIFY2(renderer.isValid(), qPrintable(path));
    QVERIFY(!renderer.defaultSize().isEmpty());
}

VISTREL_TEST_MAIN(TestOstraResources)
#include "tst_ostraresources.moc"
