/*
 * Checks the default shortcut tables shipped as resources, the reader that turns them into a table
 * from action to Mac key text, and the choice of table by package and series. The layout test
 * reads raw bytes, the reading tests call parse() directly, and others ask lookup() or table() by
 * path. The last test runs this program's shortcuts module beside a copy inside a plug-in. Tables
 * asked for by path are expected to be remembered for the life of the process, so a test that
 * needs a first lookup must use a path no earlier test has looked up.
 */
#include "VxDefaultShortcutTable.h"
#include "VxShortcutNames.h"
#include "VxShortcuts.h"

#include <ModuleTestFixture.h>
#include <MonitorInfo.h>
#include <SimulatedMonitor.h>
#include <VxPackagesInterface.h>
#include <VxUtils.h>

#include <QFile>
#include <QPluginLoader>
#include <QRegularExpression>
#include <QTemporaryDir>
#include "TestProgram.h"
#include <QTest>

#include <memory>
#include <thread>
#include <vector>

// The test program plays the first package; its fixture model's series is "ModuleTestModel".
VX_REGISTER_PACKAGE(OstraPackage)

namespace {

using Table = VxDefaultShortcutTable::Table;
using Name = VxShortcutAction::ActionName;

// The path comes from pathFor() itself, so the tests hold no second copy of the naming scheme;
// only the package is fixed here.
QString shippedPath(const QString &series)
{
    return VxDefaultShortcutTable::pathFor(QStringLiteral("OstraPackage"), series);
}

// A file that cannot be opened and an empty file both give empty bytes, so callers check for
// emptiness before they trust the content.
QByteArray readResource(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/** "Name=MacKeys" lines, so that a failure shows which entries differ. */
QStringList describe(const Table &table)
{
    QStringList lines;
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        lines << VxShortcutNames::nameKey(it.key()) + QLatin1Char('=') + it.value();
    // Sorting frees the comparison from the table's own key order. It compares code units, so
    // capitals come before small letters and expected lists must follow that: "SwitchtoUser"
    // stands before "SwitchtoePaper".
    lines.sort();
    return lines;
}

// By default the element is left open, as in the shipped tables; passing "/>" makes an empty
// element instead. WinKeys stays empty because the expected results hold only the Mac combination.
QString entry(const char *name, const char *macKeys, const char *closing = ">")
{
    return QStringLiteral("<Entry Name=\"%1\" WinKeys=\"\" MacKeys=\"%2\"%3")
        .arg(QLatin1String(name), QLatin1String(macKeys), QLatin1String(closing));
}

} // namespace

/** Stands for a series' monitor model class: only its declared series matters here. */
class FenwelMonitorModel : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("VxSeries", "Fenwel")
};

/** A model class whose name is not its series. */
class RenamedMonitorModel : public FenwelMonitorModel
{
    Q_OBJECT
};

/** A model class that declares no series. */
class UndeclaredMonitorModel : public QObject
{
    Q_OBJECT
};

// These stand at global scope because the macro specialises a Qt template. The pointer type needs
// it to travel through the data column of seriesOfModelClass().
Q_DECLARE_METATYPE(Table)
Q_DECLARE_METATYPE(const QMetaObject *)

class TestTables : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs the slots in the order declared here. One ending in _data fills the rows for
    // the slot of the same name, which then runs once per row.
    void shippedLayout_data();
    void shippedLayout();
    void shippedOstraTable();
    void shippedOstraDefaults_data();
    void shippedOstraDefaults();
    void reading_data();
    void reading();
    void entryWithUnknownNameIsSkipped();
    void firstLookupsFromManyThreadsAgree();
    void missingOrUnreadableTableWarnsOnce_data();
    void missingOrUnreadableTableWarnsOnce();
    void seriesOfModelClass_data();
    void seriesOfModelClass();
    void twoPackagesAnswerTheirOwnSeries();
};

void TestTables::shippedLayout_data()
{
    QTest::addColumn<QString>("series");
    // Counts entry lines in the file, including those with empty MacKeys, so it can exceed the
    // size of the parsed table: 22 lines for Ostra, but 17 parsed defaults.
    QTest::addColumn<int>("entries");
    QTest::newRow("Ostra") << "Ostra" << 22;
    QTest::newRow("Fenwel") << "Fenwel" << 31;
    QTest::newRow("Zimba") << "Zimba" << 24;
    QTest::newRow("Tarvo") << "Tarvo" << 28;
}

void TestTables::shippedLayout()
{
    QFETCH(QString, series);
    QFETCH(int, entries);

    // The raw bytes are examined rather than the parsed table, since the parser accepts closed and
    // empty elements that the shipped layout rules out.
    const QByteArray bytes = readResource(shippedPath(series));
    QVERIFY2(!bytes.isEmpty(), qPrintable(shippedPath(series)));
    QVERIFY2(!bytes.contains('\r'), "lines end with a single line feed");
    QVERIFY(bytes.endsWith("</OsdSetting>\n"));
    QVERIFY2(!bytes.contains("/>") && !bytes.contains("</Entry>"), "entries are never closed");

    // The frame is peeled off in a fixed order: the empty piece after the last line feed must go
    // before the closing tag can be taken from the end. For Ostra, 26 pieces less these four leave
    // the 22 entries.
    QList<QByteArray> lines = bytes.split('\n');
    QCOMPARE(lines.takeLast(), QByteArray()); // after the final line feed
    QCOMPARE(lines.takeFirst(), QByteArray(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"));
    QCOMPARE(lines.takeFirst(), QByteArray("<OsdSetting>"));
    QCOMPARE(lines.takeLast(), QByteArray("</OsdSetting>"));
    QCOMPARE(lines.size(), entries);

    // WinKeys follow MacKeys by the rule, except for the six entries every table treats apart.
    const QHash<QString, QString> winKeysApart = {
        {"Brightness_Decrease", "Ctrl+Shift+F4"}, {"Brightness_Increase", "Ctrl+Shift+F5"},
        {"Volume_Decrease", "Ctrl+Shift+F2"},     {"Volume_Increase", "Ctrl+Shift+F3"},
        {"Volume_Mute", "Ctrl+Shift+F1"},         {"Volume_LoopAllSpeakerOutput", ""},
    };
    // Anchored at both ends, so indentation, attribute order and spacing are all part of the
    // check. The captures are the name, the Windows keys and the Mac keys; only the name must not
    // be empty.
    const QRegularExpression line(
        QStringLiteral(R"re(^    <Entry Name="(\w+)" WinKeys="([^"]*)" MacKeys="([^"]*)">$)re"));
    QSet<QString> names;
    for (const QByteArray &text : std::as_const(lines)) {
        const QRegularExpressionMatch match = line.match(QString::fromLatin1(text));
        QVERIFY2(match.hasMatch(), text.constData());
        const QString name = match.captured(1);
        const QString winKeys = match.captured(2);
        QString expected = match.captured(3);
        // These two replacements turn Mac keys into the Windows keys expected: "Cmd+Shift+C" gives
        // "Ctrl+Shift+C", while "Opt+Ctrl+6" and "Opt+Cmd+K" give "Ctrl+Alt+6" and "Ctrl+Alt+K".
        // Text with another start, such as "Shift+Ctrl+A", or no text, stays as it is.
        expected.replace(QRegularExpression(QStringLiteral("^Cmd\\+Shift\\+")), QStringLiteral("Ctrl+Shift+"));
        expected.replace(QRegularExpression(QStringLiteral("^Opt\\+(Ctrl|Cmd)\\+")), QStringLiteral("Ctrl+Alt+"));
        // An entry in the exception list overrides the derived text, even where its value is
        // empty; any other name falls back to the rule.
        QCOMPARE(winKeys, winKeysApart.value(name, expected));
        bool known = false;
        VxShortcutNames::actionNamed(name, &known);
        QVERIFY2(known, qPrintable(name));
        // A repeated name has to be caught here, because parse() lets the later entry replace the
        // earlier one without the table showing it.
        QVERIFY2(!names.contains(name), qPrintable(name));
        names.insert(name);
    }
    // Each exception must occur in each shipped table, so a name dropped from a table does not
    // linger in the list unnoticed.
    for (auto it = winKeysApart.cbegin(); it != winKeysApart.cend(); ++it)
        QVERIFY2(names.contains(it.key()), qPrintable(it.key()));
}

void TestTables::shippedOstraTable()
{
    const Table table = VxDefaultShortcutTable::parse(readResource(shippedPath("Ostra")), QStringLiteral("Ostra"));
    // The whole table is compared, so an extra default fails as surely as a missing one. The five
    // entries left out are the two brightness and the volume up, down and mute actions, whose
    // MacKeys are empty.
    const QStringList expected = {
        "ColorMode_LoopAllColorMode=Opt+Ctrl+C",    "ColorMode_SwitchtoBrevan=Opt+Ctrl+1",
        "ColorMode_SwitchtoCinema=Opt+Ctrl+4",      "ColorMode_SwitchtoCoding=Opt+Ctrl+6",
        "ColorMode_SwitchtoDisplayP3=Opt+Ctrl+2",   "ColorMode_SwitchtoGame=Opt+Ctrl+5",
        "ColorMode_SwitchtoUser=Opt+Ctrl+8",        "ColorMode_SwitchtoePaper=Opt+Ctrl+7",
        "ColorMode_SwitchtosRGB=Opt+Ctrl+3",        "ExtraCopyPaste_Copy=Cmd+Shift+C",
        "ExtraCopyPaste_Paste=Cmd+Shift+V",         "Input_SwitchtoHDMI1=Cmd+Shift+2",
        "Input_SwitchtoHDMI2=Cmd+Shift+3",          "Input_SwitchtoThunderbolt3=Cmd+Shift+4",
        "Input_SwitchtoUSBC=Cmd+Shift+1",           "Volume_LoopAllAudioMode=Shift+Ctrl+A",
        "Volume_LoopAllSpeakerOutput=Shift+Ctrl+O",
    };
    QCOMPARE(describe(table), expected); // 17 of its 22 entries carry a combination
}

void TestTables::shippedOstraDefaults_data()
{
    QTest::addColumn<int>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("colour mode Coding") << int(VxShortcutAction::ColorMode_SwitchtoCoding) << "Opt+Ctrl+6";
    // An entry without Mac keys and an action without an entry both answer with empty text, so a
    // caller of lookup() cannot tell them apart.
    QTest::newRow("entry with empty MacKeys") << int(VxShortcutAction::Brightness_Increase) << "";
    QTest::newRow("no entry at all") << int(VxShortcutAction::Input_SwitchtoDisplayport) << "";
    QTest::newRow("first entry") << int(VxShortcutAction::Input_SwitchtoUSBC) << "Cmd+Shift+1";
    QTest::newRow("last entry") << int(VxShortcutAction::ExtraCopyPaste_Paste) << "Cmd+Shift+V";
}

void TestTables::shippedOstraDefaults()
{
    QFETCH(int, name);
    QFETCH(QString, text);
    // Goes through lookup() by path, unlike shippedOstraTable(), which hands the bytes to parse()
    // itself.
    QCOMPARE(VxDefaultShortcutTable::lookup(shippedPath("Ostra"), Name(name)), text);
}

void TestTables::reading_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QStringList>("entries");

    const QString head = QStringLiteral("<?xml version=\"1.0\"?>\n<OsdSetting>");
    const QString tail = QStringLiteral("</OsdSetting>\n");
    // Each entry opens inside the one before, and the root's end tag arrives while they are all
    // still open. The reader must still find every entry at whatever depth it sits.
    QTest::newRow("unclosed entries back to back")
        << head + entry("Input_SwitchtoUSBC", "Cmd+Shift+1") + entry("Volume_Mute", "Opt+Ctrl+M")
               + entry("Sadrin_TurnOnOff", "Opt+Ctrl+E") + tail
        << QStringList{"Input_SwitchtoUSBC=Cmd+Shift+1", "Sadrin_TurnOnOff=Opt+Ctrl+E", "Volume_Mute=Opt+Ctrl+M"};
    QTest::newRow("empty-element entries")
        << head + entry("Input_SwitchtoUSBC", "Cmd+Shift+1", "/>") + entry("Volume_Mute", "Opt+Ctrl+M", "/>") + tail
        << QStringList{"Input_SwitchtoUSBC=Cmd+Shift+1", "Volume_Mute=Opt+Ctrl+M"};
    QTest::newRow("closed entries with text between")
        << head + "\n  " + entry("Input_SwitchtoUSBC", "Cmd+Shift+1") + "</Entry>\n  "
               + entry("Volume_Mute", "Opt+Ctrl+M") + "</Entry>\n" + tail
        << QStringList{"Input_SwitchtoUSBC=Cmd+Shift+1", "Volume_Mute=Opt+Ctrl+M"};
    QTest::newRow("a later entry replaces an earlier one")
        << head + entry("Volume_Mute", "Opt+Ctrl+M") + entry("Volume_Mute", "Opt+Ctrl+N") + tail
        << QStringList{"Volume_Mute=Opt+Ctrl+N"};
    // The entry must be absent from the table, not present with empty text, which describe() would
    // show as "Volume_Mute=".
    QTest::newRow("empty MacKeys is no default")
        << head + entry("Volume_Mute", "") + entry("Sadrin_TurnOnOff", "Opt+Ctrl+E") + tail
        << QStringList{"Sadrin_TurnOnOff=Opt+Ctrl+E"};
    // The text breaks off inside an attribute value. What was read before that point is kept
    // instead of the whole table being dropped.
    QTest::newRow("entries before an error count")
        << head + entry("Volume_Mute", "Opt+Ctrl+M") + "<Entry Name=\"Sadrin" << QStringList{"Volume_Mute=Opt+Ctrl+M"};
    QTest::newRow("other elements are passed over")
        << head + "<Comment>x</Comment>" + entry("Volume_Mute", "Opt+Ctrl+M") + tail
        << QStringList{"Volume_Mute=Opt+Ctrl+M"};
    // A null string becomes empty bytes, for which the reader must return an empty table.
    QTest::newRow("no document") << QString() << QStringList{};
}

void TestTables::reading()
{
    QFETCH(QString, xml);
    QFETCH(QStringList, entries);
    QCOMPARE(describe(VxDefaultShortcutTable::parse(xml.toUtf8(), QStringLiteral("fixture"))), entries);
}

void TestTables::entryWithUnknownNameIsSkipped()
{
    const QByteArray xml = "<OsdSetting>\n"
                           "    <Entry Name=\"Input_SwitchtoUSBC\" WinKeys=\"\" MacKeys=\"Cmd+Shift+1\">\n"
                           "    <Entry Name=\"Input_SwitchtoVGA\" WinKeys=\"\" MacKeys=\"Cmd+Shift+9\">\n"
                           "    <Entry Name=\"\" WinKeys=\"\" MacKeys=\"Cmd+Shift+8\">\n"
                           "</OsdSetting>\n";
    // Both expectations must be set before parse() runs. Qt Test fails the test if an expected
    // message never arrives, so this also proves that the warnings are given.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("fixture line 3 names no action: Input_SwitchtoVGA")));
    // With an empty name nothing stands between the colon and the dash but spaces, and " +"
    // accepts one or more of them.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("fixture line 4 names no action: +- entry skipped")));

    const Table table = VxDefaultShortcutTable::parse(xml, QStringLiteral("fixture"));

    // An entry stored under the enumeration's "no such key" (-1) would show as "=Cmd+Shift+9".
    QCOMPARE(describe(table), QStringList{"Input_SwitchtoUSBC=Cmd+Shift+1"});
}

// Races the first load of one table. The layout test reads Fenwel's bytes without lookup(), so the
// table is still unasked for here; a lookup of it in an earlier test would take the race away.
void TestTables::firstLookupsFromManyThreadsAgree()
{
    // A table nobody has asked for yet in this program, asked for by several threads at once.
    const QString path = shippedPath(QStringLiteral("Fenwel"));
    constexpr int Threads = 6;
    std::vector<std::thread> threads;
    // Each thread appends only to its own element, so the answers need no lock.
    QStringList answers[Threads];
    for (int i = 0; i < Threads; ++i) {
        threads.emplace_back([&answers, &path, i] {
            answers[i] << VxDefaultShortcutTable::lookup(path, VxShortcutAction::ColorMode_SwitchtoBrevan)
                       << VxDefaultShortcutTable::lookup(path, VxShortcutAction::Kvm_LoopAllKvmSwitch);
        });
    }
    // Joining comes before any comparison: a failing QCOMPARE returns at once, and destroying a
    // thread that is still joinable ends the program.
    for (std::thread &thread : threads)
        thread.join();

    for (const QStringList &answer : answers)
        QCOMPARE(answer, (QStringList{"Opt+Ctrl+5", "Opt+Cmd+K"}));
    QCOMPARE(VxDefaultShortcutTable::table(path).size(), 26); // 31 entries, 5 without a combination
}

void TestTables::missingOrUnreadableTableWarnsOnce_data()
{
    QTest::addColumn<bool>("folderInstead");
    QTest::newRow("missing") << false;
    QTest::newRow("a folder, not a file") << true;
}

// Asks for one action, then for the whole range, and demands a warning only the first time. The
// temporary folder gives each row a path not asked for before, so the first lookup really tries to
// read it.
void TestTables::missingOrUnreadableTableWarnsOnce()
{
    QFETCH(bool, folderInstead);
    QTemporaryDir folder;
    // The folder row names something that exists but cannot be read as a file, which an existence
    // check alone would let through.
    const QString path = folderInstead ? folder.path() : folder.filePath(QStringLiteral("NoneDefaultShortcuts.xml"));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot read the default shortcut table")));
    QCOMPARE(VxDefaultShortcutTable::lookup(path, VxShortcutAction::Input_SwitchtoUSBC), QString());

    // From here any warning with text fails the test, so the failure has to be remembered for the
    // path rather than met again at each lookup.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    for (int name = 0; name < VxShortcutAction::ActionNameCount; ++name)
        QCOMPARE(VxDefaultShortcutTable::lookup(path, Name(name)), QString());
}

void TestTables::seriesOfModelClass_data()
{
    QTest::addColumn<const QMetaObject *>("modelClass");
    QTest::addColumn<QString>("series");
    QTest::newRow("a series' model class") << &FenwelMonitorModel::staticMetaObject << "Fenwel";
    QTest::newRow("declared by a base class, not the name") << &RenamedMonitorModel::staticMetaObject << "Fenwel";
    QTest::newRow("no MonitorModel in the name") << &ModuleTestModel::staticMetaObject << "ModuleTestModel";
    QTest::newRow("no series declared") << &UndeclaredMonitorModel::staticMetaObject << "";
    // The cast gives the cell the column's exact type; a bare nullptr would have a type of its
    // own, which the column rejects.
    QTest::newRow("no class") << static_cast<const QMetaObject *>(nullptr) << "";
}

void TestTables::seriesOfModelClass()
{
    QFETCH(const QMetaObject *, modelClass);
    QFETCH(QString, series);
    QCOMPARE(VxDefaultShortcutTable::seriesOf(modelClass), series);
}

// Two copies of the shortcuts module live in one process, one in this program and one in a
// plug-in. The questions alternate between them, so state shared by accident would show as one
// copy giving the other's answer.
void TestTables::twoPackagesAnswerTheirOwnSeries()
{
    // This program's copy of the module, on a model of its own class.
    ModuleTestFixture fixture;
    fixture.setMonitor(QStringLiteral("VXKEYTEST"), QStringLiteral("KEY0001"));
    fixture.addModule<VxShortcuts>();
    fixture.start();
    const VxShortcuts *local = fixture.module<VxShortcuts>();

    // The twin plug-in's copy, on its own model class with its own table.
    QPluginLoader loader(QStringLiteral(KEYS_TWIN_PLUGIN));
    auto *twin = qobject_cast<VxPackagesInterface *>(loader.instance());
    // The cast gives null when the plug-in does not load or lacks the interface; the loader's text
    // then explains a failed load.
    QVERIFY2(twin, qPrintable(loader.errorString()));
    auto simulator = std::make_shared<SimulatedMonitor>();
    auto info = QSharedPointer<MonitorInfo>::create();
    info->modelName = QStringLiteral("KT-Generic");
    info->serialNumber = QStringLiteral("KT0001");
    info->transport = simulator;
    // The model is made without a parent, so this pointer is its only owner.
    std::unique_ptr<VxMonitorModel> twinModel(twin->modelConstructor()(nullptr, info));
    const auto twinDefault = [&twinModel](Name name) {
        QString text;
        // Called by name through the meta-object, because the program includes no header of the
        // plug-in's class. The name and the int argument must match the invokable method exactly,
        // or text stays empty.
        QMetaObject::invokeMethod(twinModel.get(), "defaultShortcut", Q_RETURN_ARG(QString, text), Q_ARG(int, name));
        return text;
    };

    // The twin asks first: its table must not become this package's, nor the other way round.
    QCOMPARE(twinDefault(VxShortcutAction::Input_SwitchtoUSBC), QStringLiteral("Opt+Ctrl+T"));
    QCOMPARE(local->defaultShortcuts(VxShortcutAction::Input_SwitchtoUSBC), QStringLiteral("Cmd+Shift+8"));
    // From here each action has a default in only one of the tables, so an answer leaking across
    // would replace an empty text or be replaced by one.
    QCOMPARE(twinDefault(VxShortcutAction::Volume_Mute), QStringLiteral("Opt+Ctrl+M"));
    QCOMPARE(local->defaultShortcuts(VxShortcutAction::Volume_Mute), QString());
    QCOMPARE(local->defaultShortcuts(VxShortcutAction::ExtraCopyPaste_Copy), QStringLiteral("Opt+Ctrl+Y"));
    QCOMPARE(twinDefault(VxShortcutAction::ExtraCopyPaste_Copy), QString());
    QCOMPARE(VxUtils::packageName(local), QStringLiteral("OstraPackage"));

    // The model goes while the loader, the monitor information and the simulator it was built with
    // still exist.
    twinModel.reset();
}

VISTREL_TEST_MAIN(TestTables)
#include "tst_tables.moc"
