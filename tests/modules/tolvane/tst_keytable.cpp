// The controller's schema and key tables: which keys a model gets, what each key reads from the
// model's key table, and which restricted rows hold for a monitor.

#include "TolvaneTestKeys.h"

#include <ModuleTestFixture.h>
#include <VxSyncTasks.h>
#include <VxTolvaneKeyChannel.h>
#include <VxTolvaneKeyLooping.h>
#include <VxTolvaneKeyLoopingTwoPages.h>
#include <VxUtils.h>

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QXmlStreamReader>
#include <QRegularExpression>
#include "TestProgram.h"
#include <QTest>

#include <memory>

VX_REGISTER_PACKAGE(FenwelPackage)

using Key = VxTolvane::Key;
using Type = VxTolvane::TolvaneType;

namespace {

// The tests use one serial throughout and vary the model name, which decides the schema and the
// key table a test gets.
const QString Serial = QStringLiteral("TV0001");
// The URL expected while the tolvane_homepage resource is registered. A module without a page is
// expected to give an empty QUrl instead.
const QString HomePage =
    QStringLiteral("qrc:/FenwelPackage/qml/FenwelPackage/Settings/ControlSetting/HomePageGen3.qml");

} // namespace

// Each test names a model, starts a fresh module for it, and inspects the key objects found
// through findKey() or keyNames(). Warnings are part of what is tested: expected ones are
// announced with ignoreMessage(), which fails the test if the message does not come, and unwanted
// ones are caught with failOnWarning(). Both must be set up before the module starts, because the
// schema and the key table are read then.
class TestTolvaneKeyTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // the keys or monitor of an earlier one.
    void init() { m_fixture = std::make_unique<ModuleTestFixture>(); }
    // Runs after each row even when a check failed. Pointers obtained from the fixture must not be
    // kept beyond the test function.
    void cleanup() { m_fixture.reset(); }

    void schemaGivesGenerationAndKeys_data();
    void schemaGivesGenerationAndKeys();
    void schemaOdditiesAreSkippedWithAWarning();
    void homePageOnlyWhenThePageExists_data();
    void homePageOnlyWhenThePageExists();
    void loadKeysReplacesAndDestroysTheOldKeys();
    void missingKeyTableLeavesTheKeysEmptyQuietly();
    void malformedKeyTableLeavesTheKeysEmpty();
    void unsafeModelNameNamesNoKeyTable();

    void optionsInTableOrder_data();
    void optionsInTableOrder();
    void codesOfOptions_data();
    void codesOfOptions();
    void adjustableWhenCodesDiffer_data();
    void adjustableWhenCodesDiffer();
    void badCodesSkipTheirRows();
    void otherRowsOfTheKeys();
    void shippedTablesOfferTheirKeys_data();
    void shippedTablesOfferTheirKeys();
    void everyShippedTableHasRowsForEveryKey_data();
    void everyShippedTableHasRowsForEveryKey();

    void restrictedRowHoldsForFirmwareAndPanel_data();
    void restrictedRowHoldsForFirmwareAndPanel();

private:
    // Starts the module for a model and returns it. Callers only borrow the pointer and do not
    // delete it.
    VxTolvane *start(const QString &model);
    // The reader-case table, whose bad rows each warn once.
    VxTolvane *startRowsTable();
    // findKey() accepts a null module and then returns null, so a QVERIFY on its result also
    // covers a module that was not found. keyNames() makes no such check.
    VxTolvane *module() const { return m_fixture->module<VxTolvane>(); }

    std::unique_ptr<ModuleTestFixture> m_fixture;
};

VxTolvane *TestTolvaneKeyTable::start(const QString &model)
{
    // The monitor comes first because the model name picks the schema and table that are read when
    // the fixture starts.
    m_fixture->setMonitor(model, Serial);
    m_fixture->addModule<VxTolvane>();
    m_fixture->start();
    return module();
}

VxTolvane *TestTolvaneKeyTable::startRowsTable()
{
    // Each call absorbs one matching message, whatever the order they arrive in, so these four
    // lines stand for four separate warnings. If a bad row in the table is added, removed or
    // renamed, this list has to change with it, or every test that uses this table is affected.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("skips option Garbled of ColorMode")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("skips option Huge of ColorMode")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("skips option Only of Broken")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("LoopingMaxOptionNum three is no number")));
    return start(QStringLiteral("TVROWS"));
}

// --- schema ---

void TestTolvaneKeyTable::schemaGivesGenerationAndKeys_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<Type>("type");
    QTest::addColumn<bool>("hasPage");
    QTest::addColumn<QStringList>("keys");

    // The expected list is alphabetical, so a key added to this model belongs at its sorted place
    // here and not at the end.
    QTest::newRow("Fenwel: keys in name order whatever the schema order")
        << QStringLiteral("TVFEN1") << VxTolvane::TypeGen3_Fenwel << true
        << QStringList{QStringLiteral("Channel"), QStringLiteral("Dial"), QStringLiteral("Looping"),
                       QStringLiteral("Shortcut123")};
    QTest::newRow("first generation: no keys, no page")
        << QStringLiteral("TVGEN1") << VxTolvane::TypeGen1_Ludra << false << QStringList{};
    // The key object for the two-page variant reports the plain name "Looping", so the expected
    // names equal those of the Fenwel row.
    QTest::newRow("two-page looping key goes by Looping")
        << QStringLiteral("TVTWO") << VxTolvane::TypeGen3_Ludra << true
        << QStringList{QStringLiteral("Channel"), QStringLiteral("Dial"), QStringLiteral("Looping"),
                       QStringLiteral("Shortcut123")};
}

void TestTolvaneKeyTable::schemaGivesGenerationAndKeys()
{
    QFETCH(QString, model);
    QFETCH(Type, type);
    QFETCH(bool, hasPage);
    QFETCH(QStringList, keys);

    VxTolvane *tolvane = start(model);

    QCOMPARE(tolvane->type(), type);
    QCOMPARE(tolvane->homePageUrl(), hasPage ? QUrl(HomePage) : QUrl());
    QCOMPARE(keyNames(tolvane), keys);
    // Settings are expected to be enabled exactly when the model has a key: true with the four
    // keys of TVFEN1, false with the empty list of TVGEN1.
    QCOMPARE(tolvane->settingEnable(), !keys.isEmpty());
    // Reads the list through the property system rather than the getter. If the registered
    // property type did not match, value() would return an empty list, and the rows with four keys
    // would fail on 0 against 4.
    QCOMPARE(tolvane->property("keySettings").value<QList<VxTolvaneKeySetting *>>().size(), keys.size());
    // The caller owns the returned object, so it goes straight into a unique_ptr that frees it
    // even when a check below returns early.
    std::unique_ptr<VxSyncTasks> tasks(tolvane->syncPeriodically());
    // One task is expected per key. A null result is accepted as zero tasks, which suits the model
    // without keys; with four keys it would fail as 0 against 4.
    QCOMPARE(tasks ? tasks->count() : 0, int(keys.size()));
    if (tasks)
        QCOMPARE(tasks->name(), QStringLiteral("VxTolvane"));
}

void TestTolvaneKeyTable::schemaOdditiesAreSkippedWithAWarning()
{
    // "Dial" off and "Channel" "yes" are no keys; "Knob" is unknown; both looping keys give one.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unknown controller key \"Knob\"")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("both looping keys")));
    VxTolvane *tolvane = start(QStringLiteral("TVODD"));

    QCOMPARE(tolvane->type(), VxTolvane::TypeNone);
    QCOMPARE(keyNames(tolvane), QStringList{QStringLiteral("Looping")});
    // The cast inside findKey() gives null for any other class, so this also checks that the
    // two-page class is the one created when the schema lists both looping keys.
    auto *looping = findKey<VxTolvaneKeyLoopingTwoPages>(tolvane, VxTolvane::Looping);
    QVERIFY(looping);
    // The settings path starts with the key name "Looping", not with a name of its own for the
    // two-page variant.
    QCOMPARE(looping->settingKey(QStringLiteral("values")), QStringLiteral("Looping/values"));
    QCOMPARE(VxTolvane::stringToKey(QStringLiteral("Knob")), std::nullopt);
    QCOMPARE(VxTolvane::keyToString(Key(5)), QString()); // within the enumeration's range, no key
}

void TestTolvaneKeyTable::homePageOnlyWhenThePageExists_data()
{
    QTest::addColumn<bool>("pageShipped");
    QTest::newRow("page shipped") << true;
    QTest::newRow("page missing") << false;
}

void TestTolvaneKeyTable::homePageOnlyWhenThePageExists()
{
    QFETCH(bool, pageShipped);
    // The page must be gone before the module starts, since that is when its existence is tested.
    if (!pageShipped)
        Q_CLEANUP_RESOURCE(tolvane_homepage);
    VxTolvane *tolvane = start(QStringLiteral("TVFEN1"));
    // Registered again at once, as resources are global to the process and later tests expect the
    // page. No check may stand between removal and this line: a failing QCOMPARE returns from the
    // function and would leave the page missing for the rest of the run. The comparison below runs
    // with the page back, so it passes only if the module settled the URL during the start.
    if (!pageShipped)
        Q_INIT_RESOURCE(tolvane_homepage);

    QCOMPARE(tolvane->homePageUrl(), pageShipped ? QUrl(HomePage) : QUrl());
    QCOMPARE(tolvane->type(), VxTolvane::TypeGen3_Fenwel);
}

void TestTolvaneKeyTable::loadKeysReplacesAndDestroysTheOldKeys()
{
    VxTolvane *tolvane = start(QStringLiteral("TVFEN1"));
    // A QPointer turns null when its object is destroyed, which lets the test observe the deletion
    // without touching freed memory.
    QList<QPointer<VxTolvaneKeySetting>> old;
    for (VxTolvaneKeySetting *key : tolvane->keySettings())
        old.append(key);
    // Without this check an empty list would let the loop below pass without testing anything.
    QCOMPARE(old.size(), 4);

    tolvane->loadKeys({VxTolvane::Dial});

    // Checked right after loadKeys() returns, with no event processing in between here, so old
    // keys still waiting for a deferred deletion would fail.
    for (const QPointer<VxTolvaneKeySetting> &key : old)
        QVERIFY(key.isNull());
    QCOMPARE(keyNames(tolvane), QStringList{QStringLiteral("Dial")});
    // The list has one entry by now, as the comparison above would have returned otherwise, so
    // first() is valid. The option shows that the new key object has read the table too, not just
    // been created.
    QCOMPARE(tolvane->keySettings().first()->options(QStringLiteral("Contrast")),
             QStringList{QStringLiteral("Contrast")});
}

void TestTolvaneKeyTable::missingKeyTableLeavesTheKeysEmptyQuietly()
{
    // A model without a key table is a normal case, so any warning that mentions the key table
    // fails the test. It has to be set before the start, when the table is looked up.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("key table")));
    // The schema of TVODD still gives its two warnings. One call absorbs one message, so the
    // pattern that fits either of them is registered twice.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Knob|both looping")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Knob|both looping")));
    VxTolvane *tolvane = start(QStringLiteral("TVODD"));
    VxTolvaneKeySetting *looping = findKey(tolvane, VxTolvane::Looping);
    QVERIFY(looping);
    QVERIFY(looping->categories().isEmpty());
    // With no rows read, a lookup gives no value at all rather than 0, which could be taken for a
    // real code.
    QCOMPARE(looping->optionVcpValue(QStringLiteral("ColorMode"), QStringLiteral("sRGB")), std::nullopt);
}

void TestTolvaneKeyTable::malformedKeyTableLeavesTheKeysEmpty()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unknown controller generation")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("key table of TVBAD does not parse")));
    // The keys still read their registers; nothing there names an option now.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Dial: the monitor reports dial code 0x4,")));
    VxTolvane *tolvane = start(QStringLiteral("TVBAD"));

    // The keys come from the schema, so a table that does not parse costs them their options but
    // not their existence.
    QCOMPARE(keyNames(tolvane), (QStringList{QStringLiteral("Dial"), QStringLiteral("Looping")}));
    for (VxTolvaneKeySetting *key : tolvane->keySettings())
        QVERIFY2(key->categories().isEmpty(), qPrintable(key->keyName()));
    QCOMPARE(tolvane->type(), VxTolvane::TypeNone);
}

void TestTolvaneKeyTable::unsafeModelNameNamesNoKeyTable()
{
    // The resource system cleans "a/../TVFEN1" to "TVFEN1": the name must not reach it as it is.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not a safe file name")));
    VxTolvane *tolvane = start(QStringLiteral("a/../TVFEN1"));
    // Nothing is loaded for this name at the start, so the key below has to be requested by hand
    // to reach the table lookup.
    QVERIFY(tolvane->keySettings().isEmpty());

    tolvane->loadKeys({VxTolvane::Dial});

    QCOMPARE(keyNames(tolvane), QStringList{QStringLiteral("Dial")});
    // The table of TVFEN1 does have Dial rows, as loadKeysReplacesAndDestroysTheOldKeys() shows
    // with "Contrast". Empty categories here therefore mean that its table was not read under the
    // disguised name.
    QVERIFY(tolvane->keySettings().first()->categories().isEmpty());
}

// --- what a key reads from the table ---

void TestTolvaneKeyTable::optionsInTableOrder_data()
{
    QTest::addColumn<Key>("key");
    QTest::addColumn<QStringList>("categories");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QStringList>("options");

    const QStringList loopingCategories{QStringLiteral("Mute"), QStringLiteral("ColorMode"),
                                        QStringLiteral("Application")};
    // Options keep one entry per row, so "sRGB" is listed twice, while its code comes from the
    // later row, as codesOfOptions() checks. "Cancel" has a row and a code but is left out of the
    // options.
    QTest::newRow("categories by first appearance, a repeated option twice, no Cancel")
        << VxTolvane::Looping << loopingCategories << QStringLiteral("ColorMode")
        << QStringList{QStringLiteral("sRGB"), QStringLiteral("Rec.709"), QStringLiteral("sRGB"),
                       QStringLiteral("Octal"), QStringLiteral("Decimal")};
    // "Contrast" is a category of Dial in the same table. Asked of Looping it gives an empty list,
    // not an error.
    QTest::newRow("rows of another key are not read")
        << VxTolvane::Looping << loopingCategories << QStringLiteral("Contrast") << QStringList{};
    QTest::newRow("any element name is a row")
        << VxTolvane::Dial << QStringList{QStringLiteral("Brightness"), QStringLiteral("Contrast")}
        << QStringLiteral("Brightness") << QStringList{QStringLiteral("Brightness")};
}

void TestTolvaneKeyTable::optionsInTableOrder()
{
    QFETCH(Key, key);
    QFETCH(QStringList, categories);
    QFETCH(QString, category);
    QFETCH(QStringList, options);
    VxTolvaneKeySetting *setting = findKey(startRowsTable(), key);
    QVERIFY(setting);
    QCOMPARE(setting->categories(), categories);
    QCOMPARE(setting->options(category), options);
}

void TestTolvaneKeyTable::codesOfOptions_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("code"); // -1: none

    QTest::newRow("Cancel has a code though not offered")
        << QStringLiteral("ColorMode") << QStringLiteral("Cancel") << 0x6000;
    QTest::newRow("a later row of an option wins") << QStringLiteral("ColorMode") << QStringLiteral("sRGB") << 0x4008;
    // 0x4010 is 16400, or 40020 in octal digits. The same digits read as decimal would be 0x9C54,
    // so the row tells the two readings apart.
    QTest::newRow("leading 0 is octal") << QStringLiteral("ColorMode") << QStringLiteral("Octal") << 0x4010;
    // 0x4040 is 16448 in decimal; those digits read as hexadecimal would give 0x16448 instead.
    QTest::newRow("plain digits are decimal") << QStringLiteral("ColorMode") << QStringLiteral("Decimal") << 0x4040;
    // "Application" has a single option, so its code is returned whatever option name is asked
    // for, even an empty one.
    QTest::newRow("single-code category answers any name")
        << QStringLiteral("Application") << QStringLiteral("Whatever") << 0x0800;
    QTest::newRow("single-code category answers the empty name")
        << QStringLiteral("Application") << QString() << 0x0800;
    QTest::newRow("unknown option has none") << QStringLiteral("ColorMode") << QStringLiteral("HDR") << -1;
    QTest::newRow("unknown category has none") << QStringLiteral("Tandri") << QStringLiteral("sRGB") << -1;
    // The fallback to a single code depends on there being one option, not on the codes being
    // equal: options of "Mute" share a code, yet an unknown name there gets none.
    QTest::newRow("shared codes are not single") << QStringLiteral("Mute") << QStringLiteral("Maybe") << -1;
}

void TestTolvaneKeyTable::codesOfOptions()
{
    QFETCH(QString, category);
    QFETCH(QString, option);
    QFETCH(int, code);
    VxTolvaneKeySetting *looping = findKey(startRowsTable(), VxTolvane::Looping);
    QVERIFY(looping);
    // Any negative number in the column means that no code is expected. The int is wrapped
    // explicitly because nullopt and a plain int have no common type for the conditional operator.
    QCOMPARE(looping->optionVcpValue(category, option), code < 0 ? std::nullopt : std::optional<int>(code));
}

void TestTolvaneKeyTable::adjustableWhenCodesDiffer_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<bool>("adjustable");
    // The one case here that is not adjustable: changing the option would send the same code. A
    // category with one option, or one the key does not know, counts as adjustable.
    QTest::newRow("options sharing a code") << QStringLiteral("Mute") << false;
    QTest::newRow("distinct codes with Cancel") << QStringLiteral("ColorMode") << true;
    QTest::newRow("one option") << QStringLiteral("Application") << true;
    QTest::newRow("unknown category") << QStringLiteral("Tandri") << true;
}

void TestTolvaneKeyTable::adjustableWhenCodesDiffer()
{
    QFETCH(QString, category);
    QFETCH(bool, adjustable);
    VxTolvaneKeySetting *looping = findKey(startRowsTable(), VxTolvane::Looping);
    QVERIFY(looping);
    QCOMPARE(looping->adjustable(category), adjustable);
}

void TestTolvaneKeyTable::badCodesSkipTheirRows()
{
    VxTolvaneKeySetting *looping = findKey(startRowsTable(), VxTolvane::Looping);
    QVERIFY(looping);
    // The three checks look at a skipped row from different sides: it is not offered, it has no
    // code, and a category whose only row was skipped does not appear at all.
    QVERIFY(!looping->options(QStringLiteral("ColorMode")).contains(QStringLiteral("Garbled")));
    QCOMPARE(looping->optionVcpValue(QStringLiteral("ColorMode"), QStringLiteral("Huge")), std::nullopt);
    QVERIFY(!looping->categories().contains(QStringLiteral("Broken")));
}

void TestTolvaneKeyTable::otherRowsOfTheKeys()
{
    VxTolvane *tolvane = startRowsTable();
    auto *looping = findKey<VxTolvaneKeyLooping>(tolvane, VxTolvane::Looping);
    auto *channel = findKey<VxTolvaneKeyChannel>(tolvane, VxTolvane::Channel);
    QVERIFY(looping && channel);
    // -1 means that no limit applies, so a limit that is not a number has the same effect as no
    // such row.
    QCOMPARE(looping->maxOptionNum(), -1); // "three" is ignored
    QCOMPARE(looping->loopingKeyType(), QStringLiteral("Menu"));
    QCOMPARE(channel->pairingSupported(), false); // the last "Pairing Mode" row wins
}

void TestTolvaneKeyTable::shippedTablesOfferTheirKeys_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("loopingCategories");
    QTest::addColumn<int>("maxOptionNum");
    QTest::addColumn<QString>("loopingKeyType");
    QTest::addColumn<bool>("pairing");

    // The two rows differ in category order, limit, key type and pairing, so a model that was
    // given the wrong table fails on several checks.
    QTest::newRow("common table") << QStringLiteral("TVFEN1")
                                  << QStringList{QStringLiteral("ColorMode"), QStringLiteral("Input"),
                                                 QStringLiteral("KvmSwitch"), QStringLiteral("Mute"),
                                                 QStringLiteral("MainMenu"),  QStringLiteral("Marker"),
                                                 QStringLiteral("AreaZoom")}
                                  << 3 << QStringLiteral("Looping") << true;
    QTest::newRow("third table") << QStringLiteral("TVFEN3")
                                 << QStringList{QStringLiteral("ColorMode"), QStringLiteral("Tandri"),
                                                QStringLiteral("AudioMode"), QStringLiteral("Input"),
                                                QStringLiteral("Mute"),      QStringLiteral("MainMenu")}
                                 << -1 << QStringLiteral("Menu") << false;
}

void TestTolvaneKeyTable::shippedTablesOfferTheirKeys()
{
    QFETCH(QString, model);
    QFETCH(QStringList, loopingCategories);
    QFETCH(int, maxOptionNum);
    QFETCH(QString, loopingKeyType);
    QFETCH(bool, pairing);
    // The pattern matches any text, so a single warning while loading fails the test. The tables
    // in use must load without one, unlike the reader-case table.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    VxTolvane *tolvane = start(model);
    auto *looping = findKey<VxTolvaneKeyLooping>(tolvane, VxTolvane::Looping);
    auto *channel = findKey<VxTolvaneKeyChannel>(tolvane, VxTolvane::Channel);
    VxTolvaneKeySetting *dial = findKey(tolvane, VxTolvane::Dial);
    // All three are checked together before use, since a null from findKey() would crash the
    // comparisons below.
    QVERIFY(looping && channel && dial);
    QCOMPARE(looping->categories(), loopingCategories);
    QCOMPARE(looping->maxOptionNum(), maxOptionNum);
    QCOMPARE(looping->loopingKeyType(), loopingKeyType);
    QCOMPARE(channel->pairingSupported(), pairing);
    // The Channel and Dial categories are the same for both models, which is why they are written
    // here and not as data columns.
    QCOMPARE(channel->categories(), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    QCOMPARE(dial->categories(),
             (QStringList{QStringLiteral("Brightness"), QStringLiteral("Contrast"), QStringLiteral("Volume")}));
    QCOMPARE(dial->optionVcpValue(QStringLiteral("Volume"), QStringLiteral("Volume")), 0x0001);
}

// Every shipped model lists all four keys, so a table without rows for one of them leaves that
// key with nothing to offer (and every value the monitor reports for it unexplained).
void TestTolvaneKeyTable::everyShippedTableHasRowsForEveryKey_data()
{
    QTest::addColumn<QString>("path");
    // The macro must expand to a string literal for QStringLiteral to accept it.
    const QDir tables(QStringLiteral(TOLVANE_KEY_TABLE_DIR));
    // The rows come from the directory itself, so a table added there is tested without a change
    // here. Sorting by name keeps the row order stable.
    const QStringList files = tables.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    // Catches a wrong or empty directory, which would otherwise produce no rows and check nothing.
    QVERIFY(!files.isEmpty());
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << tables.filePath(file);
}

void TestTolvaneKeyTable::everyShippedTableHasRowsForEveryKey()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QSet<QString> keysWithRows;
    QXmlStreamReader xml(&file);
    // atEnd() also becomes true after a parse error, so the loop ends on a malformed file as well.
    // That is why hasError() is checked after it, before the collected keys are relied on.
    while (!xml.atEnd()) {
        // Stricter than the module, which takes an element of any name as a row: here only "Code"
        // elements count. The attribute is copied into a QString because the reader's view of it
        // does not outlast the next read.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("Code"))
            keysWithRows.insert(xml.attributes().value(QLatin1String("Key")).toString());
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // These spellings must match the Key attribute exactly, including case. The key is passed as
    // the message so that a failure names the one without rows.
    for (const char *key : {"Shortcut123", "Looping", "Dial", "Channel"})
        QVERIFY2(keysWithRows.contains(QLatin1String(key)), key);
}

// --- restricted rows ---

void TestTolvaneKeyTable::restrictedRowHoldsForFirmwareAndPanel_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("maxOptionNum");

    // The restricted row needs both conditions: firmware below 27 and panel PNL-A. 26 on PNL-A
    // gives the limit 3, while 27 on the same panel or 26 on another gives -1, so the firmware
    // bound itself is excluded.
    QTest::newRow("firmware below the limit on the panel") << QStringLiteral("26") << QStringLiteral("PNL-A") << 3;
    QTest::newRow("firmware at the limit") << QStringLiteral("27") << QStringLiteral("PNL-A") << -1;
    QTest::newRow("another panel") << QStringLiteral("26") << QStringLiteral("PNL-B") << -1;
    // Only text that is a number as a whole counts. If the leading 1 were taken it would be below
    // 27 and the limit would wrongly be 3.
    QTest::newRow("firmware text that is no number") << QStringLiteral("1.0.0") << QStringLiteral("PNL-A") << -1;
    // An unknown version is not treated as 0, which would be below the limit and make the row
    // hold.
    QTest::newRow("firmware unknown") << QString() << QStringLiteral("PNL-A") << -1;
}

void TestTolvaneKeyTable::restrictedRowHoldsForFirmwareAndPanel()
{
    QFETCH(QString, firmware);
    QFETCH(QString, panel);
    QFETCH(int, maxOptionNum);
    // Repeats the steps of start() because the firmware and panel have to be filled in after the
    // monitor is set and before the module starts and evaluates the restricted rows.
    m_fixture->setMonitor(QStringLiteral("TVTWO"), Serial);
    m_fixture->info()->firmwareVersion = firmware;
    m_fixture->info()->panelName = panel;
    m_fixture->addModule<VxTolvane>();
    m_fixture->start();

    // TVTWO has the two-page looping key, so this cast also relies on that object being usable as
    // a VxTolvaneKeyLooping.
    auto *looping = findKey<VxTolvaneKeyLooping>(module(), VxTolvane::Looping);
    QVERIFY(looping);
    QCOMPARE(looping->maxOptionNum(), maxOptionNum);
}

// The moc file included after this is needed because the Q_OBJECT class is declared in a .cpp;
// without it the class's meta-object code would be missing at link time.
VISTREL_TEST_MAIN(TestTolvaneKeyTable)
#include "tst_keytable.moc"
