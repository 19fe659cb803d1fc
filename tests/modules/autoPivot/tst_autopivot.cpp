/*
 * Tests the auto-rotation module against a simulated monitor and a scripted platform display. Each
 * test begins with prepare, which names the monitor, sets the screen's rotation and adds the
 * module. Settings are stored after that but before start or build, because the module reads them
 * while starting. A sensor value then travels from the simulated register through a sync round to
 * the module's pivot, the platform display and the stored degree. Usage events are recorded
 * globally, outside the fixture, so they are cleared around the tests.
 */
#include "VxAutoPivot.h"

#include <ModuleTestFixture.h>
#include <UsageEventFilter.h>
#include <VxDataCollection.h>
#include <VxDisplayState.h>
#include <VxPlatform.h>
#include <VxSyncTasks.h>
#include <VxUtils.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include "TestProgram.h"
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <memory>

// The test program plays the first package.
VX_REGISTER_PACKAGE(OstraPackage)

namespace {

const QString SensorModel = QStringLiteral("VXPIVOT");
// Stands for a monitor without a sensor: a stored degree is put back on it even when no auto state
// was ever stored.
const QString PlainModel = QStringLiteral("VXNOPIVOT");
// Register of the simulated sensor: 1 is upright, 2 gives 90 degrees and 3 gives 270.
constexpr quint8 VcpPivotStatus = 0xAA;

// Renders the recorded rotation events as text, so that a whole list can be compared at once.
// "off/5[0]" is value "off", source 5 and parameter 0.
QStringList pivotEvents()
{
    return UsageEventFilter()
        .action(VxDataCollection::ACT_AUTO_PIVOT)
        .texts(QStringLiteral("{value}/{source}[{parameters}]"));
}

} // namespace

// Qt Test runs init before and cleanup after every data row, so no row sees the fixture, settings
// or events of another.
class TestAutoPivot : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void sensorValuesTurnIntoDegrees_data();
    void sensorValuesTurnIntoDegrees();
    void sensorIsReadOnlyWhileAutoIsOn();
    void repeatedSensorValueRotatesOnce();
    void startupRestores_data();
    void startupRestores();
    void refusedDegreesChangeNothing_data();
    void refusedDegreesChangeNothing();
    void refusedRotationIsNotStored();
    void systemRotationIsMirroredNotStored();
    void landscapeComesBeforeThePivot();
    void pageCloseReportsAManualRotation_data();
    void pageCloseReportsAManualRotation();
    void firstConnectionReportsOffOnce();
    void platformCallsOnTheGuiThreadBusOnTheQueue();

private:
    // With `seen` the current package version is stored as already connected; without it the start
    // counts as a first connection.
    void prepare(const QString &model = SensorModel, int pivot = 0, bool seen = true);
    // Needs a model, so it may be called only after start or build.
    void syncOnce() { m_fixture->advance(m_fixture->model()->syncInterval()); }
    VxAutoPivot *module() const { return m_fixture->module<VxAutoPivot>(); }
    // Counts calls by the name up to its opening parenthesis, so a longer name that merely begins
    // the same way is not counted.
    int platformCalls(const QString &name) const
    {
        const QStringList calls = m_fixture->platformCalls();
        return int(std::count_if(calls.cbegin(), calls.cend(),
                                 [&](const QString &call) { return call.startsWith(name + QLatin1Char('(')); }));
    }
    // Gives an invalid QVariant when nothing is stored, which the refusal tests rely on.
    QVariant stored(const QString &key) const
    {
        return m_fixture->storedModuleSetting(QStringLiteral("VxAutoPivot"), key);
    }

    std::unique_ptr<ModuleTestFixture> m_fixture;
};

void TestAutoPivot::init()
{
    VxDataCollection::clearRecordedEvents();
    m_fixture = std::make_unique<ModuleTestFixture>();
}

void TestAutoPivot::cleanup()
{
    // The fixture goes first, so that events recorded during its destruction are cleared as well.
    m_fixture.reset();
    VxDataCollection::clearRecordedEvents();
}

void TestAutoPivot::prepare(const QString &model, int pivot, bool seen)
{
    m_fixture->setMonitor(model, QStringLiteral("PV0001"));
    VxPlatform::instance()->registerDisplay(m_fixture->info());
    VxDisplayState display = VxDisplayState::forScreenSize(QSize(2560, 1440), 60);
    display.pivot = pivot;
    QVERIFY(m_fixture->scriptDisplay(display));
    m_fixture->addModule<VxAutoPivot>();
    if (seen)
        m_fixture->storeConnectedVersion(m_fixture->packageVersion());
}

void TestAutoPivot::sensorValuesTurnIntoDegrees_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("degrees");

    // The rows are entered from 90 degrees, so "turned right" checks that a value is held and the
    // others check a real turn.
    QTest::newRow("upright") << 1 << 0;
    QTest::newRow("turned right") << 2 << 90;
    QTest::newRow("turned left") << 3 << 270;
    QTest::newRow("unknown value counts as upright") << 7 << 0;
}

void TestAutoPivot::sensorValuesTurnIntoDegrees()
{
    QFETCH(int, status);
    QFETCH(int, degrees);
    // 180 is a rotation that no sensor value gives, so the 90 seen after the start can come from
    // the sensor alone.
    prepare(SensorModel, 180);
    m_fixture->storeModuleSetting<VxAutoPivot>(QStringLiteral("state"), true);
    m_fixture->simulator()->setValue(VcpPivotStatus, 2);
    m_fixture->start();
    QCOMPARE(module()->currentPivot(), 90); // the sensor overrides the screen's 180 at start
    // The last argument is the register's maximum; 7 leaves room for the row with the unknown
    // value.
    m_fixture->simulator()->setRegister(VcpPivotStatus, status, 7);
    syncOnce();
    QCOMPARE(module()->currentPivot(), degrees);
    QCOMPARE(m_fixture->displayState().pivot, degrees);
    QCOMPARE(stored(QStringLiteral("degree")).toInt(), degrees);
}

void TestAutoPivot::sensorIsReadOnlyWhileAutoIsOn()
{
    prepare();
    m_fixture->start();
    m_fixture->simulator()->setValue(VcpPivotStatus, 2);
    syncOnce();
    // The sensor already says 2, yet with auto off its register is not even read, and the pivot
    // stays 0.
    QVERIFY(!m_fixture->codesRead().contains(VcpPivotStatus));
    QCOMPARE(module()->currentPivot(), 0);
    module()->setState(true);
    syncOnce();
    QVERIFY(m_fixture->codesRead().contains(VcpPivotStatus));
    QCOMPARE(module()->currentPivot(), 90);
}

void TestAutoPivot::repeatedSensorValueRotatesOnce()
{
    prepare();
    m_fixture->storeModuleSetting<VxAutoPivot>(QStringLiteral("state"), true);
    m_fixture->start();
    // The first round turns the screen to 270; the next two read the same 3 and must not call the
    // platform again.
    m_fixture->simulator()->setValue(VcpPivotStatus, 3);
    syncOnce();
    syncOnce();
    syncOnce();
    QCOMPARE(platformCalls(QStringLiteral("setMonitorPivot")), 1);
    QCOMPARE(module()->currentPivot(), 270);
}

void TestAutoPivot::startupRestores_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QVariant>("state");
    QTest::addColumn<QVariant>("degree");
    QTest::addColumn<int>("rotations");
    QTest::addColumn<int>("pivot");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<int>("warnings");

    QTest::newRow("auto off, portrait stored")
        << SensorModel << QVariant(false) << QVariant(90) << 1 << 90 << false << 0;
    QTest::newRow("auto off, upside down") << SensorModel << QVariant(false) << QVariant(180) << 1 << 180 << true << 0;
    // The stored rotation is never put back, so the screen's upright one shows (the sensor's poll
    // is not part of the start-up here).
    QTest::newRow("auto on leaves it to the sensor")
        << SensorModel << QVariant(true) << QVariant(90) << 0 << 0 << true << 0;
    QTest::newRow("nothing stored rotates nothing") << SensorModel << QVariant() << QVariant() << 0 << 0 << true << 0;
    // The missing state does not matter here: without a sensor the stored 270 is restored, and 270
    // counts as portrait.
    QTest::newRow("no sensor, portrait stored") << PlainModel << QVariant() << QVariant(270) << 1 << 270 << false << 0;
    QTest::newRow("no sensor, nothing stored") << PlainModel << QVariant() << QVariant() << 0 << 0 << true << 0;
    QTest::newRow("a degree of 45 is no rotation")
        << SensorModel << QVariant(false) << QVariant(45) << 0 << 0 << true << 1;
    // Neither this text nor the 45 above is a usable rotation: each costs one warning and leaves
    // the screen alone.
    QTest::newRow("a degree as text") << PlainModel << QVariant() << QVariant("left") << 0 << 0 << true << 1;
    QTest::newRow("state as text") << SensorModel << QVariant("on") << QVariant() << 0 << 0 << true << 1;
}

void TestAutoPivot::startupRestores()
{
    QFETCH(QString, model);
    QFETCH(QVariant, state);
    QFETCH(QVariant, degree);
    QFETCH(int, rotations);
    QFETCH(int, pivot);
    QFETCH(bool, landscape);
    QFETCH(int, warnings);
    prepare(model);
    // An invalid QVariant in a row means that the key is absent, which is a different case from a
    // stored false.
    if (state.isValid())
        m_fixture->storeModuleSetting<VxAutoPivot>(QStringLiteral("state"), state);
    if (degree.isValid())
        m_fixture->storeModuleSetting<VxAutoPivot>(QStringLiteral("degree"), degree);
    // An announced message that never comes fails the test, so this demands exactly the warnings
    // of the row as well as silencing them.
    for (int i = 0; i < warnings; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("VxAutoPivot.*stored")));
    m_fixture->setAutoSync(false); // the sensor stays out of it
    m_fixture->start();
    QCOMPARE(platformCalls(QStringLiteral("setMonitorPivot")), rotations);
    QCOMPARE(m_fixture->displayState().pivot, pivot);
    QCOMPARE(module()->isLandscape(), landscape);
}

void TestAutoPivot::refusedDegreesChangeNothing_data()
{
    QTest::addColumn<int>("degrees");

    // Values are not folded into range: -90 does not become 270, and 360 does not become 0.
    QTest::newRow("45") << 45;
    QTest::newRow("-90") << -90;
    QTest::newRow("360") << 360;
}

void TestAutoPivot::refusedDegreesChangeNothing()
{
    QFETCH(int, degrees);
    prepare();
    m_fixture->start();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("\\[VxAutoPivot\\] setCurrentPivot refused")));
    module()->setCurrentPivot(degrees);
    QCOMPARE(module()->currentPivot(), 0);
    QCOMPARE(platformCalls(QStringLiteral("setMonitorPivot")), 0);
    QVERIFY(!stored(QStringLiteral("degree")).isValid());
}

void TestAutoPivot::refusedRotationIsNotStored()
{
    prepare();
    m_fixture->start();
    // Switched on after the start, so that only the rotation asked for below is refused.
    m_fixture->setDisplayFailing(true);
    QSignalSpy changed(module(), &VxAutoPivot::currentPivotChanged);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("\\[VxAutoPivot\\] the platform refused")));
    module()->setCurrentPivot(90);
    QCOMPARE(module()->currentPivot(), 0);
    QCOMPARE(changed.count(), 0);
    QVERIFY(!stored(QStringLiteral("degree")).isValid());
}

void TestAutoPivot::systemRotationIsMirroredNotStored()
{
    prepare();
    // A stored 0 gives the test something that a wrongly saved 90 would overwrite.
    m_fixture->storeModuleSetting<VxAutoPivot>(QStringLiteral("degree"), 0);
    m_fixture->start();
    VxDataCollection::clearRecordedEvents();
    VxDisplayState display = m_fixture->displayState();
    display.pivot = 90;
    QVERIFY(m_fixture->changeDisplayFromSystem(display));
    QCOMPARE(module()->currentPivot(), 90);
    QCOMPARE(module()->isLandscape(), false);
    // The stored degree remains the user's own choice, although the module already shows the
    // system's 90.
    QCOMPARE(stored(QStringLiteral("degree")).toInt(), 0);
    QCOMPARE(pivotEvents(), QStringList{});
}

void TestAutoPivot::landscapeComesBeforeThePivot()
{
    prepare();
    m_fixture->start();
    QStringList order;
    connect(module(), &VxAutoPivot::isLandscapeChanged, this, [&] { order.append(QStringLiteral("landscape")); });
    connect(module(), &VxAutoPivot::currentPivotChanged, this, [&] {
        order.append(
            QStringLiteral("pivot %1 landscape %2").arg(module()->currentPivot()).arg(module()->isLandscape()));
    });
    module()->setCurrentPivot(90);
    module()->setCurrentPivot(270);
    // A listener to the pivot may read isLandscape and get the matching value. Going from 90 to
    // 270 stays portrait, so the second turn brings no landscape signal.
    QCOMPARE(order, (QStringList{"landscape", "pivot 90 landscape 0", "pivot 270 landscape 0"}));
}

void TestAutoPivot::pageCloseReportsAManualRotation_data()
{
    QTest::addColumn<bool>("autoOn");
    QTest::addColumn<int>("rotateTo");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("rotated while auto is off") << false << 90 << QStringList{"off_update_setting/0[90]"};
    QTest::newRow("not rotated") << false << 0 << QStringList{};
    QTest::newRow("auto on reports nothing") << true << 90 << QStringList{};
}

void TestAutoPivot::pageCloseReportsAManualRotation()
{
    QFETCH(bool, autoOn);
    QFETCH(int, rotateTo);
    QFETCH(QStringList, events);
    prepare();
    m_fixture->start();
    module()->setState(autoOn);
    // The snapshot is what the page close compares with, so it is taken after the auto switch and
    // before the rotation.
    module()->takePropertySnapshot();
    module()->setCurrentPivot(rotateTo);
    // Drops what the rotation itself recorded, leaving just the report of the page close.
    VxDataCollection::clearRecordedEvents();
    module()->fireUpdateSettingEvent();
    QCOMPARE(pivotEvents(), events);
}

void TestAutoPivot::firstConnectionReportsOffOnce()
{
    prepare(SensorModel, 0, false);
    m_fixture->build();
    // Lists built while the first connection lasts (the start-up round's among them) report it once.
    QVERIFY(m_fixture->model()->isFirstTimeConnected());
    // The caller owns the returned list. These two are deleted without being run, since building
    // them is what is tested.
    delete module()->syncPeriodically();
    delete module()->syncPeriodically();
    m_fixture->settle();
    syncOnce();
    QCOMPARE(pivotEvents(), QStringList{"off/5[0]"});
}

void TestAutoPivot::platformCallsOnTheGuiThreadBusOnTheQueue()
{
    prepare();
    m_fixture->storeModuleSetting<VxAutoPivot>(QStringLiteral("state"), true);
    m_fixture->start();
    m_fixture->simulator()->setValue(VcpPivotStatus, 2);
    syncOnce();
    module()->setState(false);
    module()->setCurrentPivot(180);
    // Shows that the platform really was asked to rotate before the threads of its calls are
    // checked.
    QCOMPARE(m_fixture->displayState().pivot, 180);
    for (QThread *thread : VxPlatform::instance()->callThreads())
        QCOMPARE(thread, qApp->thread());
    const auto transcript = m_fixture->transcript();
    // Makes sure that the sensor was polled; with an empty transcript the loop below would pass
    // without checking anything.
    QVERIFY(
        std::any_of(transcript.cbegin(), transcript.cend(), [](const auto &t) { return t.code == VcpPivotStatus; }));
    for (const auto &transaction : transcript)
        QVERIFY(!transaction.guiThread);
}

// The class has Q_OBJECT inside a .cpp file, so its moc output has to be included after it, as the
// next line does.
VISTREL_TEST_MAIN(TestAutoPivot)
#include "tst_autopivot.moc"
