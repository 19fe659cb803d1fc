/*
 * Checks how the module turns a model's XML table into function objects. startModel() brings the
 * module up for a model name, and describe() flattens each resulting function into a line of text,
 * so that a whole table can be compared with a list of strings in table order. Small test tables
 * cover odd input such as broken XML, repeated names and unreadable numbers, and the shipped
 * tables are checked for their keys and languages. The number, key and path helpers are also
 * called directly, without a fixture.
 */
#include "VxOsdChoiceFunction.h"
#include "VxOsdFlagOnOffFunction.h"
#include "VxOsdOnOffFunction.h"
#include "VxOsdSetting.h"

#include <ModuleTestFixture.h>
#include <VxSyncTasks.h>
#include <VxUtils.h>

#include <QMetaProperty>
#include "TestProgram.h"
#include <QTest>

#include <memory>

// The test program plays the first package.
VX_REGISTER_PACKAGE(OstraPackage)

namespace {

// One function as a line of text: key, code, enabled, then what its kind holds.
QString describe(VxOsdFunction *function)
{
    // The expected rows spell this text out, for example "usbCAwake 0x6a enabled onoff off=2
    // on=5", so a change to the format means changing the rows too. A kind that none of the casts
    // below matches shows just these three parts and its hints.
    QStringList parts{function->name(), QStringLiteral("0x%1").arg(function->vcpCode(), 2, 16, QLatin1Char('0')),
                      function->enabled() ? QStringLiteral("enabled") : QStringLiteral("disabled")};
    if (auto *choice = qobject_cast<VxOsdChoiceFunction *>(function)) {
        QStringList entries;
        // Entries are kept as a list of pairs and not as a map, so table order and repeated names
        // stay visible, as in "Aspect=5,Aspect=6".
        for (const auto &entry : choice->entries())
            entries.append(QStringLiteral("%1=%2").arg(entry.first).arg(entry.second));
        parts << QStringLiteral("choice") << entries.join(QLatin1Char(','));
    } else if (auto *onOff = qobject_cast<VxOsdOnOffFunction *>(function)) {
        parts << QStringLiteral("onoff off=%1 on=%2").arg(onOff->offCode()).arg(onOff->onCode());
    } else if (auto *flag = qobject_cast<VxOsdFlagOnOffFunction *>(function)) {
        // In one-bit mode a single flag carries the state, so only the on flag is printed.
        // Otherwise on and off have a flag each, as in "flags on=32 off=16".
        parts << (flag->isOneBitMode() ? QStringLiteral("flag on=%1").arg(flag->onFlag())
                                       : QStringLiteral("flags on=%1 off=%2").arg(flag->onFlag()).arg(flag->offFlag()));
    }
    // QVariantMap iterates by key, so Ports comes before SupplyPower whatever their order in the
    // table.
    const QVariantMap hints = function->extraHint();
    for (auto it = hints.cbegin(); it != hints.cend(); ++it)
        parts << QStringLiteral("%1=%2").arg(it.key(), it.value().toString());
    return parts.join(QLatin1Char(' '));
}

QStringList describeAll(const VxOsdSetting *module)
{
    QStringList lines;
    for (VxOsdFunction *function : module->functions())
        lines.append(describe(function));
    return lines;
}

// The function objects the eighteen properties name, by property.
QStringList namedProperties(const VxOsdSetting *module)
{
    QStringList named;
    const QMetaObject *meta = module->metaObject();
    // Starting at propertyOffset() skips the properties inherited from base classes and leaves the
    // module's own.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // Properties that hold no object, or a null one, are left out, so a module without a table
        // gives an empty list. The static_cast relies on the module's object properties all being
        // VxOsdFunction; another object type there would need a checked cast.
        if (auto *function = qvariant_cast<QObject *>(property.read(module)))
            named.append(QStringLiteral("%1:%2").arg(QLatin1String(property.name()),
                                                     static_cast<VxOsdFunction *>(function)->name()));
    }
    return named;
}

} // namespace

// Each test gets its rows from the slot of the same name ending in _data;
// propertiesNameTheLaterOfTwo() has none and runs once.
class TestOsdTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsTheTable_data();
    void readsTheTable();
    void propertiesNameTheLaterOfTwo();
    void numbers_data();
    void numbers();
    void functionKeys_data();
    void functionKeys();
    void unsafeModelNamesReadNoTable_data();
    void unsafeModelNamesReadNoTable();
    void shippedTables_data();
    void shippedTables();

private:
    VxOsdSetting *startModel(const QString &model);

    // Owns the fixture behind the module pointer that startModel() returns, so that pointer is
    // good only until the next startModel().
    std::unique_ptr<ModuleTestFixture> m_fixture;
};

VxOsdSetting *TestOsdTable::startModel(const QString &model)
{
    m_fixture = std::make_unique<ModuleTestFixture>();
    m_fixture->setMonitor(model, QStringLiteral("OSD0001"));
    m_fixture->addModule<VxOsdSetting>();
    // Set before start(), because these tests look at what the table says and not at the monitor's
    // readings.
    m_fixture->setAutoSync(false);
    m_fixture->start();
    return m_fixture->module<VxOsdSetting>();
}

void TestOsdTable::readsTheTable_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QStringList>("functions");

    // An entry whose number cannot be read stays in the list with the value 0, as TooLarge and
    // Missing do, so the entries after it keep their places.
    QTest::newRow("number forms") << QStringLiteral("VXOSDNUM") << true
                                  << QStringList{
                                         QStringLiteral("language 0xcc enabled choice Hex=30,Octal=8,Decimal=12,"
                                                        "Letter=0,TooLarge=0,Missing=0,Spaced=10")};
    // A disabled function is still created and listed; only its enabled flag differs.
    QTest::newRow("Enabled is exactly on")
        << QStringLiteral("VXOSDENA") << true
        << QStringList{QStringLiteral("powerLedIndicator 0x67 enabled onoff off=0 on=1"),
                       QStringLiteral("inputAutoSwitch 0xf6 disabled onoff off=0 on=1"),
                       QStringLiteral("resolutionNotice 0xef disabled onoff off=0 on=1"),
                       QStringLiteral("freeSync 0x71 disabled onoff off=0 on=1")};
    QTest::newRow("elements back to back")
        << QStringLiteral("VXOSDB2B") << true
        << QStringList{QStringLiteral("powerLedIndicator 0x67 enabled onoff off=0 on=1"),
                       QStringLiteral("inputAutoSwitch 0xf6 enabled onoff off=0 on=1"),
                       QStringLiteral("qRV 0xf0 enabled choice Off=0,High=1")};
    // The hints belong to the function they stand in, and a second hint of the same name
    // overwrites the first instead of adding to it.
    QTest::newRow("unknown, attribute-less and other elements ignored; a later hint replaces")
        << QStringLiteral("VXOSDUNK") << true
        << QStringList{
               QStringLiteral("usbCAwake 0x6a enabled onoff off=0 on=1 Ports=Thunderbolt USB-C SupplyPower=true")};
    // Enabling depends on the table being there, not on what it holds. Compare the missing table
    // in the last row, which leaves the module disabled.
    QTest::newRow("no known function still enables") << QStringLiteral("VXOSDNONE") << true << QStringList{};
    // Three functions share the code 0x68 and differ by flag. The -1 shows that a negative number
    // is taken as it stands.
    QTest::newRow("flag variants") << QStringLiteral("VXOSDFLG") << true
                                   << QStringList{QStringLiteral("powerOnCharging 0x68 enabled flag on=2"),
                                                  QStringLiteral("standbyCharging 0x68 enabled flag on=-1"),
                                                  QStringLiteral("powerOffCharging 0x68 enabled flag on=8"),
                                                  QStringLiteral("deepSleep 0xd6 enabled flags on=32 off=16")};
    // A flag function with no attributes is still created, in one-bit mode with the on flag 0.
    QTest::newRow("one-bit deep sleep, flag without attributes")
        << QStringLiteral("VXOSDFL1") << true
        << QStringList{QStringLiteral("deepSleep 0xd6 enabled flag on=32"),
                       QStringLiteral("powerOnCharging 0x68 enabled flag on=0")};
    QTest::newRow("on/off codes from entries in any case")
        << QStringLiteral("VXOSDONF") << true
        << QStringList{QStringLiteral("usbCAwake 0x6a enabled onoff off=2 on=5"),
                       QStringLiteral("backlightControl 0x13 enabled onoff off=0 on=1"),
                       QStringLiteral("freeSync 0x71 enabled onoff off=0 on=4")};
    // Parsing stops at the error, but the functions completed by then stay and the module is
    // enabled.
    QTest::newRow("an XML error keeps what came before; the cut function is dropped")
        << QStringLiteral("VXOSDERR") << true
        << QStringList{QStringLiteral("powerLedIndicator 0x67 enabled onoff off=0 on=1")};
    QTest::newRow("a name listed twice gives two objects")
        << QStringLiteral("VXOSDDUP") << true
        << QStringList{QStringLiteral("displayMode 0x86 enabled choice Full=2"),
                       QStringLiteral("displayMode 0x86 enabled choice Aspect=5,Aspect=6")};
    QTest::newRow("missing table") << QStringLiteral("VXOSDMISSING") << false << QStringList{};
}

void TestOsdTable::readsTheTable()
{
    QFETCH(QString, model);
    QFETCH(bool, enabled);
    QFETCH(QStringList, functions);

    VxOsdSetting *module = startModel(model);

    QCOMPARE(module->enabled(), enabled);
    QCOMPARE(describeAll(module), functions);
    // The caller owns the returned tasks, hence the unique_ptr. A disabled module returns null.
    const std::unique_ptr<VxSyncTasks> tasks(module->syncPeriodically());
    if (!enabled) {
        QVERIFY(!tasks);
        QCOMPARE(namedProperties(module), QStringList{});
        // The checks below dereference tasks, which is null here.
        return;
    }
    QVERIFY(tasks);
    QCOMPARE(tasks->name(), QStringLiteral("VxOsdSetting"));
    // The count covers each listed function, disabled ones included: VXOSDENA gives 4 although
    // three of its functions are disabled.
    QCOMPARE(tasks->count(), functions.size());
}

void TestOsdTable::propertiesNameTheLaterOfTwo()
{
    VxOsdSetting *module = startModel(QStringLiteral("VXOSDDUP"));
    QCOMPARE(module->functions().size(), 2);
    // Both objects stay in functions(), but the property can point to just one, and the later one
    // in the table wins.
    QCOMPARE(module->displayMode(), module->functions().last());
    // values() lists entry names without removing repeats, so the codes 5 and 6 both appear as
    // "Aspect".
    QCOMPARE(module->displayMode()->values(), (QStringList{QStringLiteral("Aspect"), QStringLiteral("Aspect")}));
}

// The prefix picks the base as in C: 0x or 0X for hexadecimal, a leading 0 for octal, otherwise
// decimal. Text that cannot be read gives 0, so a caller cannot tell it from a real zero.
void TestOsdTable::numbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("hexadecimal") << QStringLiteral("0x1E") << 30;
    QTest::newRow("upper-case prefix") << QStringLiteral("0X1e") << 30;
    QTest::newRow("octal") << QStringLiteral("010") << 8;
    QTest::newRow("decimal") << QStringLiteral("12") << 12;
    QTest::newRow("zero") << QStringLiteral("0") << 0;
    QTest::newRow("a letter") << QStringLiteral("x") << 0;
    // The leading 0 selects octal, where 9 is not a digit, so the whole text fails instead of
    // being read as 9 or 0 up to that point.
    QTest::newRow("not octal") << QStringLiteral("09") << 0;
    // This is 2 to the power of 32, one more than 32 bits can hold. It gives 0 because reading
    // fails, not because the value wraps round.
    QTest::newRow("past 32 bits") << QStringLiteral("0x100000000") << 0;
    QTest::newRow("largest") << QStringLiteral("2147483647") << 2147483647;
    QTest::newRow("empty") << QString() << 0;
}

void TestOsdTable::numbers()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(VxOsdSetting::parseNumber(text), value);
}

// Only the first character is lowered, so QRV becomes qRV and not qrv. The keys are what name()
// returns and what the lists in shippedTables_data() spell.
void TestOsdTable::functionKeys_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    QTest::newRow("QRV") << QStringLiteral("QRV") << QStringLiteral("qRV");
    QTest::newRow("UsbCConfiguration") << QStringLiteral("UsbCConfiguration") << QStringLiteral("usbCConfiguration");
    QTest::newRow("UsbCAwake") << QStringLiteral("UsbCAwake") << QStringLiteral("usbCAwake");
    QTest::newRow("one character") << QStringLiteral("X") << QStringLiteral("x");
    QTest::newRow("empty") << QString() << QString();
}

void TestOsdTable::functionKeys()
{
    QFETCH(QString, name);
    QFETCH(QString, key);
    QCOMPARE(VxOsdSetting::functionKey(name), key);
}

void TestOsdTable::unsafeModelNamesReadNoTable_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("path");
    QTest::newRow("plain") << QStringLiteral("OS27Q1") << QStringLiteral(":/schema/osdSetting/OS27Q1_osd.xml");
    // A hyphen is allowed. The path is built from the name alone: this model has no table, as the
    // last row of shippedTables_data() shows, and still gets a path.
    QTest::newRow("generic") << QStringLiteral("OS-Generic")
                             << QStringLiteral(":/schema/osdSetting/OS-Generic_osd.xml");
    // The name becomes part of a resource path, where "../" would lead from osdSetting to the
    // neighbouring model folder. Such a name gets no path at all, rather than one with the dots
    // taken out.
    QTest::newRow("climbs out") << QStringLiteral("../model/OS27Q1") << QString();
    QTest::newRow("two dots") << QStringLiteral("..") << QString();
    QTest::newRow("separator") << QStringLiteral("a/b") << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestOsdTable::unsafeModelNamesReadNoTable()
{
    QFETCH(QString, model);
    QFETCH(QString, path);
    QCOMPARE(VxOsdSetting::tablePath(model), path);
}

void TestOsdTable::shippedTables_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("languages");

    // The shipped tables share these runs of keys in this order, and the rows join them. Tables
    // with autoPowerOff also have the flag functions and 21 languages; those with
    // alwaysOnPowerCharging have neither of the two groups and 18 languages.
    const QStringList head{QStringLiteral("language"), QStringLiteral("resolutionNotice"),
                           QStringLiteral("displayMode"), QStringLiteral("qRV")};
    const QStringList middle{QStringLiteral("powerLedIndicator"), QStringLiteral("inputAutoSwitch"),
                             QStringLiteral("quickInputAutoScan"), QStringLiteral("usbCConfiguration"),
                             QStringLiteral("usbCAwake")};
    const QStringList flags{QStringLiteral("powerOnCharging"), QStringLiteral("standbyCharging"),
                            QStringLiteral("powerOffCharging"), QStringLiteral("deepSleep")};
    const QStringList tail{QStringLiteral("rgbPcRange"), QStringLiteral("backlightControl")};
    const QStringList autoPowerOff{QStringLiteral("autoPowerOff")};
    const QStringList alwaysOn{QStringLiteral("alwaysOnPowerCharging")};

    QTest::newRow("OS24F1") << QStringLiteral("OS24F1") << head + middle + alwaysOn + tail << 18;
    // The parts add up to 16 keys: 4 from head, 1 for autoPowerOff, 5 from middle, 4 from flags
    // and 2 from tail.
    QTest::newRow("OS27Q1") << QStringLiteral("OS27Q1") << head + autoPowerOff + middle + flags + tail << 21;
    QTest::newRow("OS27U2") << QStringLiteral("OS27U2") << head + autoPowerOff + middle + flags + tail << 21;
    QTest::newRow("OS32U1") << QStringLiteral("OS32U1") << head + autoPowerOff + middle + flags + tail << 21;
    QTest::newRow("OS34W1") << QStringLiteral("OS34W1") << head + middle + alwaysOn + tail + QStringList{"freeSync"}
                            << 18;
    QTest::newRow("OS40W2") << QStringLiteral("OS40W2") << head + autoPowerOff + middle + flags + tail << 21;
    QTest::newRow("the generic identifier has none") << QStringLiteral("OS-Generic") << QStringList{} << 0;
}

void TestOsdTable::shippedTables()
{
    QFETCH(QString, model);
    QFETCH(QStringList, keys);
    QFETCH(int, languages);

    VxOsdSetting *module = startModel(model);

    // An empty key list stands for a model without a table, so it is expected to leave the module
    // disabled.
    QCOMPARE(module->enabled(), !keys.isEmpty());
    QStringList read;
    for (VxOsdFunction *function : module->functions()) {
        read.append(function->name());
        // The message names the function, since the loop would otherwise not show which one was
        // disabled.
        QVERIFY2(function->enabled(), qPrintable(function->name()));
    }
    QCOMPARE(read, keys);
    // Only the generic row gets past the key comparison without a language. It has to leave here,
    // because the USB-C functions used below would be null as well.
    if (!module->language())
        return;
    QCOMPARE(module->language()->values().size(), languages);
    // The USB-C rows of the section build their hints from these.
    QVERIFY(module->usbcConfiguration()->values().endsWith(QStringLiteral("USB2.0")));
    // One hint is enough: either the ports are named, or the function is marked as supplying
    // power.
    QVERIFY(module->usbcAwake()->extraHint().contains(QStringLiteral("Ports"))
            || module->usbcAwake()->extraHint().value(QStringLiteral("SupplyPower")) == QStringLiteral("true"));
    // Tables with alwaysOnPowerCharging have no deepSleep, so the pointer is null there. Where it
    // exists, it must have separate on and off flags.
    if (module->deepSleep())
        QCOMPARE(module->deepSleep()->isOneBitMode(), false);
}

VISTREL_TEST_MAIN(TestOsdTable)
#include "tst_table.moc"
