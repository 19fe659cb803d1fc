// Keys 1 to 3 of the controller on a simulated monitor: what applying writes, what a sync takes
// over, the application keys opening what the user chose, and the application choices themselves.

#include "TolvaneTestKeys.h"

#include <ModuleTestFixture.h>
#include <SimulatedMonitor.h>
#include <VxPlatformNotifications.h>
#include <VxPlatformProgram.h>
#include <VxTolvaneKeyShortcut123.h>
#include <VxUtils.h>
#include <XDispatch.h>

#include <QRegularExpression>
#include "TestProgram.h"
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Runs the key setting inside a fixture that holds a simulated monitor, the module and its stored
// settings. A test seeds settings or registers, starts the module, then drives it through apply(),
// setAppPathCache() or by moving time forward by a sync interval or a poll period. Results are
// read from three places: the bus transcript, the stored settings and the launcher's record of
// opened applications. Order matters: settings that start-up should load are stored before
// start(), while simulated failures and key presses are set after it. Picked applications live in
// a cache until a successful apply saves them, and many checks tell these two states apart.
VX_REGISTER_PACKAGE(FenwelPackage)

using Shortcut = VxTolvaneKeyShortcut123;

namespace {

const QString Shortcut123Serial = QStringLiteral("TV0035");
const QString Shortcut123CommonModel = QStringLiteral("TVFEN1"); // "Cancel" rows for ColorMode and Input
const QString Shortcut123ThirdModel = QStringLiteral("TVFEN3");  // shared inputs without "Cancel", Tandri, AudioMode

// Expected write lists name these in key order, because the tests compare the order of the writes
// as well as their values.
constexpr quint8 Key1 = 0x4E;
constexpr quint8 Key2 = 0x4F;
constexpr quint8 Key3 = 0x50;
// Register polled while the keys open applications. A test simulates a press by putting the key's
// number here, and a poll that has handled it leaves 0 behind.
constexpr quint8 Pressed = 0xED;

// Absolute paths without a trailing slash, the form in which the cache is expected to return them
// whatever form the choice came in.
const QString Editor = QStringLiteral("/opt/apps/Editor.app");
const QString Viewer = QStringLiteral("/opt/apps/Viewer.app");
const QString Mailer = QStringLiteral("/opt/apps/Mailer.app");

using Write = QPair<int, int>; // register, value
using Writes = QList<Write>;

// Builds the value lists of the rows from plain literals. Position counts: the first name belongs
// to key 1, the last of three to key 3.
QStringList list(std::initializer_list<const char *> names)
{
    QStringList result;
    for (const char *name : names)
        result.append(QString::fromUtf8(name));
    return result;
}

// The value is the same word for each key and does not say which application opens. The paths are
// stored separately under AppKey1 to AppKey3.
const QStringList Application3 = list({"Application", "Application", "Application"});

// The candidates every key offers after the applications.
QStringList offeredAlways()
{
    // The order is part of the check, since the tests append this list to the expected candidates
    // and compare the whole.
    return {VxTolvaneKeyShortcut123::appKeyOthers(), VxTolvaneKeyShortcut123::appKeyEmpty()};
}

} // namespace

// Qt Test calls init() and cleanup() around each data row as well as each plain test, so no row
// sees the monitor or settings of another. A slot ending in _data supplies the rows of the slot
// with the same name.
class TestTolvaneShortcut123 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void applyWritesInOrder_data();
    void applyWritesInOrder();
    void refusedAssignmentsWriteNothing_data();
    void refusedAssignmentsWriteNothing();
    void failedWriteStoresNothingAndKeepsTheCache_data();
    void failedWriteStoresNothingAndKeepsTheCache();

    void syncTakesOverTheKeys_data();
    void syncTakesOverTheKeys();
    void syncKeepsTheAssignment_data();
    void syncKeepsTheAssignment();
    void userWriteWaitsForOneKeyRead_data();
    void userWriteWaitsForOneKeyRead();

    void pressedKeyOpensItsSavedApplication_data();
    void pressedKeyOpensItsSavedApplication();
    void cachedChoiceIsNeverOpened();
    void noPollingAfterSwitchingAway();
    void modelDestroyedWhilePolling();
    void storedApplicationAssignmentPollsFromStartUp();

    void cacheFollowsTheChoices_data();
    void cacheFollowsTheChoices();
    void sixthPickDropsTheOldestCandidate();
    void applyCommitsTheCache();
    void applicationsOnlyForEveryKey_data();
    void applicationsOnlyForEveryKey();
    void defaultCandidatesInListOrderAndReloaded();
    void storedChoicesAreChecked_data();
    void storedChoicesAreChecked();

private:
    Shortcut *start(const QString &model = Shortcut123CommonModel);
    // Looks the key up in the running module, so it gives a result only once the fixture has
    // started. start() turns a missing key into a fatal error.
    Shortcut *shortcut() const { return findKey<Shortcut>(m_fixture->module<VxTolvane>(), VxTolvane::Shortcut123); }
    void setKeys(int key1, int key2, int key3) const;
    // Lets one periodic sync come due. Register values and simulated failures have to be in place
    // before the call.
    void syncOnce() { m_fixture->advance(m_fixture->model()->syncInterval()); }
    // Returns an invalid QVariant when nothing was stored under the name; several tests rely on
    // that to prove that a refused or failed apply saved nothing.
    QVariant stored(const QString &name) const
    {
        return m_fixture->storedModuleSetting(QStringLiteral("VxTolvane"), QStringLiteral("Shortcut123/") + name);
    }
    // Writes beneath the same prefix that stored() reads. For values the module should load at
    // start-up, call it after setMonitor() and before start().
    void store(const QString &name, const QVariant &value)
    {
        m_fixture->storeModuleSetting<VxTolvane>(QStringLiteral("Shortcut123/") + name, value);
    }
    Writes keyWrites() const;
    int pressReads() const;
    void applyApplication(Shortcut *key);
    /** Picks Editor, Viewer and Mailer for keys 1, 2 and 3 on the page. */
    static void pickEveryKey(Shortcut *key);
    /** Starts on a monitor whose keys an earlier run left opening applications: `paths` by key. */
    Shortcut *startWithStoredApplications(const QHash<int, QString> &paths);

    // Owns the whole setup of one test. The key pointers held by the tests come from the module it
    // runs, so they must not be used after destroyModel() or after the reset in cleanup().
    std::unique_ptr<ModuleTestFixture> m_fixture;
};

void TestTolvaneShortcut123::init()
{
    // The program instance is shared by all tests in the process. Applications left registered by
    // one test would appear as default candidates in another and break its exact list comparison.
    VxPlatformProgram::instance()->clearApplications();
    m_fixture = std::make_unique<ModuleTestFixture>();
}

void TestTolvaneShortcut123::cleanup()
{
    // The fixture goes first, so that the module is gone before the applications it may refer to
    // are cleared.
    m_fixture.reset();
    VxPlatformProgram::instance()->clearApplications();
}

// Sets up the monitor, adds the module and runs start-up, in that order. Tests that stored
// settings beforehand have already set the same model and serial, and setting them again here
// keeps one start path for all.
Shortcut *TestTolvaneShortcut123::start(const QString &model)
{
    m_fixture->setMonitor(model, Shortcut123Serial);
    m_fixture->addModule<VxTolvane>();
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    m_fixture->start();
    // Drops the traffic of start-up, so that later counts and searches in the transcript see only
    // what the test itself caused.
    m_fixture->clearTranscript();
    Shortcut *key = shortcut();
    // Callers use the pointer without checking it. QVERIFY cannot be used here because it returns
    // without a value, which a function returning a pointer does not allow.
    if (!key)
        qFatal("the model offers no keys 1 to 3");
    return key;
}

// Changes the registers in the simulator directly, as if the monitor had been set by other means.
// The module learns of it only when it next reads the keys.
void TestTolvaneShortcut123::setKeys(int key1, int key2, int key3) const
{
    m_fixture->simulator()->setValue(Key1, key1);
    m_fixture->simulator()->setValue(Key2, key2);
    m_fixture->simulator()->setValue(Key3, key3);
}

// Collects writes to any register, not just the three keys, so comparing the list exactly also
// catches a stray write elsewhere.
Writes TestTolvaneShortcut123::keyWrites() const
{
    Writes writes;
    for (const auto &write : m_fixture->writesSinceStartup())
        writes.append({write.code, write.value});
    return writes;
}

// Counts reads of the press register since the transcript was last cleared; each matching
// transaction adds true, that is 1. Clear the transcript first if earlier polls must not count.
int TestTolvaneShortcut123::pressReads() const
{
    int reads = 0;
    for (const auto &transaction : m_fixture->transcript())
        reads += transaction.code == Pressed && transaction.direction == SimulatedMonitor::Direction::Read;
    return reads;
}

// Fills only the cache; nothing is saved until an apply succeeds. Without a choice for each key
// the Application category is refused, so tests call this before applying it.
void TestTolvaneShortcut123::pickEveryKey(Shortcut *key)
{
    key->setAppPathCache(Shortcut::AppKey1, Editor);
    key->setAppPathCache(Shortcut::AppKey2, Viewer);
    key->setAppPathCache(Shortcut::AppKey3, Mailer);
}

Shortcut *TestTolvaneShortcut123::startWithStoredApplications(const QHash<int, QString> &paths)
{
    m_fixture->setMonitor(Shortcut123CommonModel, Shortcut123Serial);
    store(QStringLiteral("category"), QStringLiteral("Application"));
    store(QStringLiteral("values"), Application3);
    // The hash has no fixed order, which does no harm because each path goes under its own key's
    // name. A key left out of the hash has nothing stored.
    for (auto it = paths.cbegin(); it != paths.cend(); ++it)
        store(QStringLiteral("AppKey%1").arg(it.key()), it.value());
    return start();
}

// Expects each key to have an application already, picked or saved. A failed comparison leaves
// only this helper: the test is marked as failed, but its remaining lines still run.
void TestTolvaneShortcut123::applyApplication(Shortcut *key)
{
    key->apply(QStringLiteral("Application"), Application3);
    m_fixture->settle();
    QCOMPARE(key->category(), QStringLiteral("Application"));
}

// --- apply ---

void TestTolvaneShortcut123::applyWritesInOrder_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<Writes>("writes");

    // All three cancels come before the first new code: 0x6000 goes to keys 1, 2 and 3, and only
    // then do 0x4002, 0x4004 and 0x4100 follow, six writes in all.
    QTest::newRow("picture modes cancel first")
        << Shortcut123CommonModel << "ColorMode" << list({"sRGB", "Rec.709", "HDR"})
        << Writes{{Key1, 0x6000}, {Key2, 0x6000}, {Key3, 0x6000}, {Key1, 0x4002}, {Key2, 0x4004}, {Key3, 0x4100}};
    QTest::newRow("inputs with a Cancel row cancel first")
        << Shortcut123CommonModel << "Input" << list({"HDMI", "DisplayPort", "Thunderbolt4"})
        << Writes{{Key1, 0x3000}, {Key2, 0x3000}, {Key3, 0x3000}, {Key1, 0x2001}, {Key2, 0x2002}, {Key3, 0x2004}};
    // On this model the three inputs share 0x2000, so there are three equal writes and the
    // registers alone do not tell which input belongs to which key.
    QTest::newRow("shared inputs without a Cancel row write no cancel")
        << Shortcut123ThirdModel << "Input" << list({"HDMI", "DisplayPort", "Thunderbolt4"})
        << Writes{{Key1, 0x2000}, {Key2, 0x2000}, {Key3, 0x2000}};
    QTest::newRow("Tandri cancels with its own bit")
        << Shortcut123ThirdModel << "Tandri" << list({"sRGB|DCI-P3", "sRGB|Display-P3", "Rec.709|DCI-P3"})
        << Writes{{Key1, 0x4800}, {Key2, 0x4800}, {Key3, 0x4800}, {Key1, 0x4001}, {Key2, 0x4002}, {Key3, 0x4004}};
    // The registers receive the same code whatever the options are. Which option belongs to which
    // key is kept in the stored values only.
    QTest::newRow("KVM options share one code") << Shortcut123CommonModel << "KvmSwitch" << list({"Auto", "KVM1", "KVM2"})
                                                << Writes{{Key1, 0x1000}, {Key2, 0x1000}, {Key3, 0x1000}};
    // One value still causes three writes, and values() is expected to return the single value as
    // given, not one repeated for each key.
    QTest::newRow("KVM with one value writes the shared code to every key")
        << Shortcut123ThirdModel << "KvmSwitch" << list({"USB"}) << Writes{{Key1, 0x1000}, {Key2, 0x1000}, {Key3, 0x1000}};
    QTest::newRow("Application with two values writes its code to every key")
        << Shortcut123CommonModel << "Application" << list({"Application", "Application"})
        << Writes{{Key1, 0x0800}, {Key2, 0x0800}, {Key3, 0x0800}};
}

void TestTolvaneShortcut123::applyWritesInOrder()
{
    QFETCH(QString, model);
    QFETCH(QString, category);
    QFETCH(QStringList, values);
    QFETCH(Writes, writes);
    Shortcut *key = start(model);
    QVERIFY(key);
    // Application is refused while a key has no application, and then the list of writes would be
    // empty.
    if (category == QLatin1String("Application"))
        pickEveryKey(key);

    key->apply(category, values);
    m_fixture->settle();

    QCOMPARE(keyWrites(), writes);
    QCOMPARE(key->category(), category);
    QCOMPARE(key->values(), values);
    QCOMPARE(stored(QStringLiteral("category")).toString(), category);
}

void TestTolvaneShortcut123::refusedAssignmentsWriteNothing_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QStringList>("values");

    QTest::newRow("inputs with two values") << "Input" << list({"HDMI", "DisplayPort"});
    // Repeats are refused here, although other categories accept them: Application is applied with
    // the same value three times.
    QTest::newRow("picture modes repeated") << "ColorMode" << list({"sRGB", "sRGB", "HDR"});
    QTest::newRow("an empty picture mode") << "ColorMode" << list({"sRGB", "", "HDR"});
}

void TestTolvaneShortcut123::refusedAssignmentsWriteNothing()
{
    QFETCH(QString, category);
    QFETCH(QStringList, values);
    Shortcut *key = start();
    const QString before = key->category();

    // applicable() only reports. apply() is called regardless, to show that it refuses by itself
    // and does not depend on the caller having asked first.
    QVERIFY(!key->applicable(category, values));
    key->apply(category, values);
    m_fixture->settle();

    QVERIFY(keyWrites().isEmpty());
    QCOMPARE(key->category(), before);
}

void TestTolvaneShortcut123::failedWriteStoresNothingAndKeepsTheCache_data()
{
    QTest::addColumn<int>("failing");

    // The two rows fail at the first and at the last of the three writes. In the second, keys 1
    // and 2 have already taken the new code, yet the setting must still count the apply as failed.
    QTest::newRow("key 1 refused") << int(Key1);
    QTest::newRow("key 3 refused") << int(Key3);
}

void TestTolvaneShortcut123::failedWriteStoresNothingAndKeepsTheCache()
{
    QFETCH(int, failing);
    Shortcut *key = start();
    pickEveryKey(key);
    // Set after start-up, because a failing register refuses reads too and would disturb the
    // module's first look at the keys.
    m_fixture->simulator()->setFailing(quint8(failing), true);
    QSignalSpy categoryChanged(key, &VxTolvaneKeySetting::categoryChanged);

    key->apply(QStringLiteral("Application"), Application3);
    m_fixture->settle();

    QCOMPARE(categoryChanged.count(), 0);
    QCOMPARE(key->category(), QStringLiteral("KvmSwitch"));
    // The picks survive the failure, so the user can apply again without choosing anew, while the
    // saved path and the stored setting below remain unset.
    QVERIFY(key->appPathCacheUsed());
    QCOMPARE(key->savedAppPath(Shortcut::AppKey1), Shortcut::appKeyEmpty());
    QVERIFY(!stored(QStringLiteral("AppKey1")).isValid());
    QVERIFY(!key->appKeyState());
}

// --- sync ---

void TestTolvaneShortcut123::syncTakesOverTheKeys_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QList<int>>("registers");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QStringList>("values");

    // All three registers hold 0x1000, which names the category but no option, so the sync hands
    // out the model's options in their order.
    QTest::newRow("three KVM options spread over the keys")
        << Shortcut123CommonModel << QList<int>{0x1000, 0x1000, 0x1000} << "KvmSwitch" << list({"Auto", "KVM1", "KVM2"});
    // This model has two options for three keys. Keys 1 and 2 get one each and key 3 repeats the
    // last, giving Thunderbolt4, USB, USB.
    QTest::newRow("two KVM options, the last one reused")
        << Shortcut123ThirdModel << QList<int>{0x1000, 0x1000, 0x1000} << "KvmSwitch" << list({"Thunderbolt4", "USB", "USB"});
    QTest::newRow("picture modes") << Shortcut123CommonModel << QList<int>{0x4002, 0x4004, 0x4100} << "ColorMode"
                                   << list({"sRGB", "Rec.709", "HDR"});
    QTest::newRow("applications") << Shortcut123CommonModel << QList<int>{0x0800, 0x0800, 0x0800} << "Application" << Application3;
}

void TestTolvaneShortcut123::syncTakesOverTheKeys()
{
    QFETCH(QString, model);
    QFETCH(QList<int>, registers);
    QFETCH(QString, category);
    QFETCH(QStringList, values);
    Shortcut *key = start(model);

    setKeys(registers.at(0), registers.at(1), registers.at(2));
    syncOnce();

    QCOMPARE(key->category(), category);
    QCOMPARE(key->values(), values);
    QCOMPARE(stored(QStringLiteral("values")).toStringList(), values);
    const bool application = category == QLatin1String("Application");
    QCOMPARE(key->appKeyState(), application);
    // The sync's own traffic is dropped, so that what is counted next comes from the following
    // poll period.
    m_fixture->clearTranscript();
    m_fixture->advance(Shortcut::AppKeyPollMs);
    // Checked in both directions: the press register is read after a sync to Application and left
    // alone after a sync to another category.
    QCOMPARE(pressReads() > 0, application);
}

void TestTolvaneShortcut123::syncKeepsTheAssignment_data()
{
    QTest::addColumn<int>("failingRead");
    QTest::addColumn<QList<int>>("registers");
    QTest::addColumn<bool>("warns");

    // The registers hold a valid ColorMode assignment that a complete sync would take over, so the
    // failed read of a single key is the only reason to keep the old one. No warning is expected
    // for it.
    for (int code : {Key1, Key2, Key3}) {
        QTest::addRow("failed read of 0x%X", code) << code << QList<int>{0x4002, 0x4004, 0x4100} << false;
    }
    // Key 1 holds a ColorMode code, while 0x2001 on key 2 is an Input code. One category has to
    // explain all three keys, so none of them is taken over.
    QTest::newRow("key 2 outside the category of key 1") << 0 << QList<int>{0x4002, 0x2001, 0x4004} << true;
    // 0x6000 is what applying ColorMode writes before the real codes. Finding it in the registers
    // is not an assignment.
    QTest::newRow("a Cancel code") << 0 << QList<int>{0x6000, 0x6000, 0x6000} << true;
    QTest::newRow("no function") << 0 << QList<int>{0, 0, 0} << true;
}

void TestTolvaneShortcut123::syncKeepsTheAssignment()
{
    QFETCH(int, failingRead);
    QFETCH(QList<int>, registers);
    QFETCH(bool, warns);
    Shortcut *key = start();
    QCOMPARE(key->category(), QStringLiteral("KvmSwitch")); // what the simulated monitor starts with
    const QStringList before = key->values();
    setKeys(registers.at(0), registers.at(1), registers.at(2));
    if (failingRead)
        m_fixture->simulator()->setFailing(quint8(failingRead), true);
    // Has to be announced before the sync. Qt Test also fails the test if the announced message
    // never arrives, so this checks the warning as well as silencing it.
    if (warns)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("does not explain")));

    syncOnce();

    QCOMPARE(key->category(), QStringLiteral("KvmSwitch"));
    QCOMPARE(key->values(), before);
    QCOMPARE(stored(QStringLiteral("values")).toStringList(), before);
}

void TestTolvaneShortcut123::userWriteWaitsForOneKeyRead_data()
{
    QTest::addColumn<int>("code"); // the user's write is posted as the sync reads this key

    // If a sync read the keys in one go, the transaction after this read would be another read
    // instead of the user's write.
    QTest::newRow("during key 1") << int(Key1);
    QTest::newRow("during key 2") << int(Key2);
}

void TestTolvaneShortcut123::userWriteWaitsForOneKeyRead()
{
    QFETCH(int, code);
    start();
    VxTolvane *module = m_fixture->module<VxTolvane>();
    XDispatch *queue = m_fixture->model()->dispatch();
    bool posted = false;
    m_fixture->simulator()->setReadHook(quint8(code), [&, module, queue](int &, int &) {
        // The hook may run more than once, so the flag limits it to a single post.
        if (!posted) { // the user's write of another function, from the front of the queue
            posted = true;
            // From the front of the queue the write can overtake whatever the sync still has
            // waiting, which is what the transcript check below depends on.
            queue->postUniqueAtFront(module, QStringLiteral("userWrite"), [module] { module->setVCP(0x10, 33); });
        }
        return true;
    });

    syncOnce();
    // The hook refers to local variables of this test, while the simulator lives on until
    // cleanup(). Left in place, it could run with references to variables that no longer exist.
    m_fixture->simulator()->setReadHook(quint8(code), {});

    // The write goes to the bus right after the key's read it was posted during.
    const QList<SimulatedMonitor::Transaction> transcript = m_fixture->transcript();
    // Stays at -1 if the key was never read. The loop stops at the first matching read, the one
    // during which the write was posted.
    qsizetype during = -1;
    for (qsizetype i = 0; i < transcript.size() && during < 0; ++i) {
        if (transcript.at(i).direction == SimulatedMonitor::Direction::Read && transcript.at(i).code == code)
            during = i;
    }
    QVERIFY(posted);
    // Guards the access to the following transaction, which would be out of range if the read were
    // missing or the last entry.
    QVERIFY(during >= 0 && during + 1 < transcript.size());
    QCOMPARE(transcript.at(during + 1).direction, SimulatedMonitor::Direction::Write);
    QCOMPARE(int(transcript.at(during + 1).code), 0x10);
}

// --- application keys ---

void TestTolvaneShortcut123::pressedKeyOpensItsSavedApplication_data()
{
    QTest::addColumn<int>("pressed");
    QTest::addColumn<int>("launcherAnswer"); // -1: the simulated launcher's default
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QString>("warning");

    // Two poll periods pass but the list holds Editor once, so one press must not open the
    // application again at the next poll.
    QTest::newRow("key 2 opens its application once") << 2 << -1 << QStringList{Editor} << QString();
    QTest::newRow("key 3 without an application opens nothing") << 3 << -1 << QStringList{} << QString();
    QTest::newRow("key 7 does not exist") << 7 << -1 << QStringList{} << QStringLiteral("application key 7");
    // Editor is listed although the launcher answers false: the record shows the attempt, and the
    // failure shows only in the warning.
    QTest::newRow("a failing launcher is warned about")
        << 2 << 0 << QStringList{Editor} << QStringLiteral("open app failed:.*Editor");
}

void TestTolvaneShortcut123::pressedKeyOpensItsSavedApplication()
{
    QFETCH(int, pressed);
    QFETCH(int, launcherAnswer);
    QFETCH(QStringList, opened);
    QFETCH(QString, warning);
    // Key 3 without an application: as an earlier run may have left it.
    startWithStoredApplications({{Shortcut::AppKey1, Viewer}, {Shortcut::AppKey2, Editor}});
    // -1 becomes an empty optional and keeps the launcher's default, 0 becomes an explicit false.
    VxPlatformProgram::instance()->setOpenApplicationAnswer(
        launcherAnswer < 0 ? std::nullopt : std::optional<bool>(launcherAnswer != 0));
    m_fixture->simulator()->setRegister(Pressed, pressed, 0xFF);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));

    m_fixture->advance(Shortcut::AppKeyPollMs);
    m_fixture->advance(Shortcut::AppKeyPollMs);

    QCOMPARE(VxPlatformProgram::instance()->openedApplications(), opened);
    QVERIFY(pressReads() >= 2); // polling goes on after a press
}

// Key 1 has a picked but unsaved application while polling is already active. A press must follow
// the saved choice, and here there is none.
void TestTolvaneShortcut123::cachedChoiceIsNeverOpened()
{
    Shortcut *key = startWithStoredApplications({});
    key->setAppPathCache(Shortcut::AppKey1, Viewer);
    m_fixture->simulator()->setValue(Pressed, 1);

    m_fixture->advance(Shortcut::AppKeyPollMs);

    QVERIFY(VxPlatformProgram::instance()->openedApplications().isEmpty());
    // The press is cleared even though it opened nothing, so it is not left to take effect once an
    // application is saved.
    QCOMPARE(m_fixture->simulator()->value(Pressed), 0);
}

void TestTolvaneShortcut123::noPollingAfterSwitchingAway()
{
    Shortcut *key = start();
    pickEveryKey(key);
    applyApplication(key);
    // Makes sure that polling was on to begin with; otherwise the checks after the switch would
    // hold without proving anything.
    QVERIFY(key->appKeyState());

    key->apply(QStringLiteral("KvmSwitch"), list({"Auto", "KVM1", "KVM2"}));
    m_fixture->settle();
    m_fixture->clearTranscript();
    // Several periods pass, so that a timer left running would have time to show itself as a read.
    for (int round = 0; round < 3; ++round)
        m_fixture->advance(Shortcut::AppKeyPollMs);

    QVERIFY(!key->appKeyState());
    QCOMPARE(pressReads(), 0);
}

void TestTolvaneShortcut123::modelDestroyedWhilePolling()
{
    Shortcut *key = start();
    pickEveryKey(key);
    applyApplication(key);
    m_fixture->simulator()->setValue(Pressed, 1);
    // With the queue held and only the clock moved, the poll falls due but its work is still
    // waiting when the model is destroyed.
    m_fixture->holdQueue();
    m_fixture->clock().advance(Shortcut::AppKeyPollMs);

    m_fixture->destroyModel();

    // Key 1 has Editor saved and its press is pending, so a poll that ran after all would leave an
    // entry here.
    QVERIFY(VxPlatformProgram::instance()->openedApplications().isEmpty());
}

void TestTolvaneShortcut123::storedApplicationAssignmentPollsFromStartUp()
{
    m_fixture->setMonitor(Shortcut123CommonModel, Shortcut123Serial);
    store(QStringLiteral("category"), QStringLiteral("Application"));
    store(QStringLiteral("values"), Application3);
    // One saved application is enough for polling after a restart, although applying the category
    // anew would ask for one on each key.
    store(QStringLiteral("AppKey3"), Viewer);
    Shortcut *key = start();
    m_fixture->simulator()->setValue(Pressed, 3);

    m_fixture->advance(Shortcut::AppKeyPollMs);

    QVERIFY(key->appKeyState());
    QCOMPARE(VxPlatformProgram::instance()->openedApplications(), QStringList{Viewer});
}

// --- application choices ---

void TestTolvaneShortcut123::cacheFollowsTheChoices_data()
{
    QTest::addColumn<int>("keyIndex");
    QTest::addColumn<QString>("choice");
    // What each key shows: the picked path if there is one, otherwise the saved path, otherwise
    // the entry for no application.
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<bool>("cacheUsed");
    QTest::addColumn<bool>("warns");

    const QString none = Shortcut::appKeyEmpty();
    QTest::newRow("a local path") << 2 << Editor << QStringList{none, Editor, Viewer} << true << false;
    QTest::newRow("a file URL from the chooser is kept as its path")
        << 1 << QStringLiteral("file:///opt/apps/Editor.app/") << QStringList{Editor, none, Viewer} << true << false;
    // Choosing what is already saved leaves nothing to apply, so the cache counts as unused.
    QTest::newRow("the saved path clears the key") << 3 << Viewer << QStringList{none, none, Viewer} << false << false;
    QTest::newRow("an empty path clears the key")
        << 3 << QString() << QStringList{none, none, Viewer} << false << false;
    QTest::newRow("no application") << 1 << none << QStringList{none, none, Viewer} << false << false;
    // Keys are numbered from 1 to 3. This row and the next try the numbers just outside and expect
    // a warning and no change.
    QTest::newRow("key 0 does not exist") << 0 << Editor << QStringList{none, none, Viewer} << false << true;
    QTest::newRow("key 4 does not exist") << 4 << Editor << QStringList{none, none, Viewer} << false << true;
    QTest::newRow("a web address is no application")
        << 1 << QStringLiteral("https://example.org/app") << QStringList{none, none, Viewer} << false << true;
    QTest::newRow("a relative path is no application")
        << 1 << QStringLiteral("apps/Editor.app") << QStringList{none, none, Viewer} << false << true;
}

void TestTolvaneShortcut123::cacheFollowsTheChoices()
{
    QFETCH(int, keyIndex);
    QFETCH(QString, choice);
    QFETCH(QStringList, paths);
    QFETCH(bool, cacheUsed);
    QFETCH(bool, warns);
    m_fixture->setMonitor(Shortcut123CommonModel, Shortcut123Serial);
    store(QStringLiteral("AppKey3"), Viewer);
    Shortcut *key = start();
    key->setAppPathCache(Shortcut::AppKey3, Editor); // a pick the choice may replace
    // Picking the saved path again takes the Editor pick back, so each row starts with an unused
    // cache. The rows that expect it to stay unused after a refused choice depend on this.
    key->setAppPathCache(Shortcut::AppKey3, Viewer);
    if (warns)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("setAppPathCache")));

    key->setAppPathCache(keyIndex, choice);

    QCOMPARE(key->appPaths(), paths);
    QCOMPARE(key->appPathCacheUsed(), cacheUsed);
}

void TestTolvaneShortcut123::sixthPickDropsTheOldestCandidate()
{
    Shortcut *key = start();
    QSignalSpy candidatesChanged(key, &Shortcut::appCandidatesChanged);
    QStringList picks;
    // Six different picks go to the same key. Five are kept, so App1 drops out and App2 to App6
    // remain, oldest first.
    for (int index = 1; index <= 6; ++index) {
        picks.append(QStringLiteral("/opt/apps/App%1.app").arg(index));
        key->setAppPathCache(Shortcut::AppKey1, picks.constLast());
    }
    key->setAppPathCache(Shortcut::AppKey2, picks.constLast()); // already offered: no change

    const QStringList newest = picks.mid(1);
    QCOMPARE(key->appCandidates(), newest + offeredAlways());
    // Stored without any apply: the list of candidates is saved as soon as something is picked,
    // unlike the choice for the key itself.
    QCOMPARE(stored(QStringLiteral("customAppCandidates")).toStringList(), newest);
    // One signal for each of the six new picks; offering App6 to key 2 adds none.
    QCOMPARE(candidatesChanged.count(), 6);
}

void TestTolvaneShortcut123::applyCommitsTheCache()
{
    // Key 2 keeps what it was given before; the picks of keys 1 and 3 are applied with it.
    Shortcut *key = startWithStoredApplications({{Shortcut::AppKey2, Mailer}});
    key->setAppPathCache(Shortcut::AppKey1, Editor);
    key->setAppPathCache(Shortcut::AppKey3, Viewer);
    // Created after the picks, so that it counts only the change made by the commit. Two paths are
    // saved, yet one signal is expected.
    QSignalSpy pathsChanged(key, &Shortcut::appPathsChanged);

    applyApplication(key);

    QVERIFY(!key->appPathCacheUsed());
    QCOMPARE(pathsChanged.count(), 1);
    QCOMPARE(key->appPaths(), (QStringList{Editor, Mailer, Viewer}));
    QCOMPARE(stored(QStringLiteral("AppKey1")).toString(), Editor);
    QCOMPARE(stored(QStringLiteral("AppKey3")).toString(), Viewer);
    QCOMPARE(stored(QStringLiteral("AppKey2")).toString(), Mailer);
}

void TestTolvaneShortcut123::applicationsOnlyForEveryKey_data()
{
    QTest::addColumn<QStringList>("picks"); // keys 1 to 3; "" leaves a key as it is
    QTest::addColumn<bool>("applicable");

    const QString none = Shortcut::appKeyEmpty();
    QTest::newRow("no key has one") << QStringList{"", "", ""} << false;
    // The entry for no application is a valid choice but does not count as an application.
    QTest::newRow("every key set to none") << QStringList{none, none, none} << false;
    QTest::newRow("two of three") << QStringList{Editor, Viewer, ""} << false;
    QTest::newRow("one set back to none") << QStringList{Editor, none, Mailer} << false;
    QTest::newRow("every key") << QStringList{Editor, Viewer, Mailer} << true;
    // Unlike picture modes, the keys may share one application.
    QTest::newRow("one application for every key") << QStringList{Editor, Editor, Editor} << true;
}

void TestTolvaneShortcut123::applicationsOnlyForEveryKey()
{
    QFETCH(QStringList, picks);
    QFETCH(bool, applicable);
    Shortcut *key = start();
    const QString before = key->category();
    for (int keyIndex = 1; keyIndex <= 3; ++keyIndex) {
        // An empty path passed on would be a choice of its own that clears the key's pick, so it
        // is skipped to leave the key untouched.
        if (!picks.at(keyIndex - 1).isEmpty())
            key->setAppPathCache(keyIndex, picks.at(keyIndex - 1));
    }

    QCOMPARE(key->applicable(QStringLiteral("Application"), Application3), applicable);
    key->apply(QStringLiteral("Application"), Application3);
    m_fixture->settle();

    if (applicable) {
        QCOMPARE(key->category(), QStringLiteral("Application"));
        QCOMPARE(keyWrites(), (Writes{{Key1, 0x0800}, {Key2, 0x0800}, {Key3, 0x0800}}));
        return;
    }
    // Nothing reaches the monitor or the settings; the picks stay for the user to complete.
    QVERIFY(keyWrites().isEmpty());
    QCOMPARE(key->category(), before);
    // Start-up may or may not have stored an assignment of its own, so both cases pass as long as
    // it is not the refused one.
    QVERIFY(!stored(QStringLiteral("values")).isValid() || stored(QStringLiteral("values")).toStringList() != Application3);
    for (const char *name : {"AppKey1", "AppKey2", "AppKey3"})
        QVERIFY(!stored(QString::fromLatin1(name)).isValid());
    QVERIFY(!key->appKeyState());
}

void TestTolvaneShortcut123::defaultCandidatesInListOrderAndReloaded()
{
    VxPlatformProgram *program = VxPlatformProgram::instance();
    // Registered before start-up, and with Sheets ahead of Paint on purpose: the expected list has
    // Paint first, so the order does not come from registration. Other is registered too but must
    // not be offered.
    program->registerApplication(QStringLiteral("com.microsoft.Excel"), QStringLiteral("Sheets"),
                                 QUrl::fromLocalFile(QStringLiteral("/Applications/Sheets.app")));
    program->registerApplication(QStringLiteral("com.adobe.Photoshop"), QStringLiteral("Paint"),
                                 QUrl::fromLocalFile(QStringLiteral("/Applications/Paint.app")));
    program->registerApplication(QStringLiteral("org.example.other"), QStringLiteral("Other"),
                                 QUrl::fromLocalFile(QStringLiteral("/Applications/Other.app")));
    Shortcut *key = start();
    const QStringList tail = offeredAlways();
    QCOMPARE(key->appCandidates(),
             QStringList({QStringLiteral("/Applications/Paint.app"), QStringLiteral("/Applications/Sheets.app")})
                 + tail);

    QSignalSpy candidatesChanged(key, &Shortcut::appCandidatesChanged);
    program->registerApplication(QStringLiteral("com.apple.Safari"), QStringLiteral("Browser"),
                                 QUrl::fromLocalFile(QStringLiteral("/Applications/Browser.app")));
    // Registering alone does not update the running key; this call makes it reload its default
    // candidates. Browser then takes its place between Paint and Sheets instead of going to the
    // end.
    VxPlatformNotifications::instance()->initializeAppList();

    QCOMPARE(candidatesChanged.count(), 1);
    QCOMPARE(key->appCandidates(),
             QStringList({QStringLiteral("/Applications/Paint.app"), QStringLiteral("/Applications/Browser.app"),
                          QStringLiteral("/Applications/Sheets.app")})
                 + tail);
}

void TestTolvaneShortcut123::storedChoicesAreChecked_data()
{
    // An invalid QVariant in this column or the next means that nothing is stored under that name.
    QTest::addColumn<QVariant>("candidates");
    QTest::addColumn<QVariant>("appKey1");
    QTest::addColumn<QStringList>("customCandidates");
    QTest::addColumn<QString>("path1");
    QTest::addColumn<QString>("warning");

    const QString none = Shortcut::appKeyEmpty();
    QStringList seven;
    for (int index = 1; index <= 7; ++index)
        seven.append(QStringLiteral("/opt/apps/App%1.app").arg(index));
    QTest::newRow("valid choices load") << QVariant(QStringList{Editor, QStringLiteral("file:///opt/apps/Viewer.app")})
                                        << QVariant(Editor) << QStringList{Editor, Viewer} << Editor << QString();
    // Of App1 to App7 the two oldest are dropped, leaving App3 to App7, with a warning about the
    // cut.
    QTest::newRow("more than five candidates keep the newest five")
        << QVariant(seven) << QVariant() << seven.mid(2) << none << QStringLiteral("the newest 5");
    QTest::newRow("a candidate that is no path is skipped")
        << QVariant(QStringList{QStringLiteral("https://example.org"), Viewer}) << QVariant() << QStringList{Viewer}
        << none << QStringLiteral("skips the stored application candidate");
    // Editor.app is a relative name, so key 1 is treated as having no application instead of
    // passing the name to the launcher.
    QTest::newRow("a saved path that is no path opens nothing")
        << QVariant() << QVariant(QStringLiteral("Editor.app")) << QStringList{} << none
        << QStringLiteral("stored application of key 1");
}

void TestTolvaneShortcut123::storedChoicesAreChecked()
{
    QFETCH(QVariant, candidates);
    QFETCH(QVariant, appKey1);
    QFETCH(QStringList, customCandidates);
    QFETCH(QString, path1);
    QFETCH(QString, warning);
    m_fixture->setMonitor(Shortcut123CommonModel, Shortcut123Serial);
    if (candidates.isValid())
        store(QStringLiteral("customAppCandidates"), candidates);
    if (appKey1.isValid())
        store(QStringLiteral("AppKey1"), appKey1);
    // Announced before start(), because the stored choices are checked while the module starts.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));

    Shortcut *key = start();

    QCOMPARE(key->appCandidates(), customCandidates + offeredAlways());
    // value(0) yields an empty string if the list is empty, so the comparison fails cleanly where
    // an index would be out of range.
    QCOMPARE(key->appPaths().value(0), path1);
}

// The moc output is included after this because the class with Q_OBJECT is defined in a source
// file and not in a header.
VISTREL_TEST_MAIN(TestTolvaneShortcut123)
#include "tst_shortcut123.moc"
