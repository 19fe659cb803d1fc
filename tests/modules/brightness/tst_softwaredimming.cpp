#include "VxBrightness.h"
#include "VxSoftwareDimming.h"
#include "VxSoftwareDimmingMask.h"
#include "VxSoftwareDimmingScreens.h"
#include "VxSoftwareDimmingTable.h"

#include <ModuleTestFixture.h>
#include <VxDataCollection.h>
#include <VxPlatform.h>
#include <VxPlatformNotifications.h>
#include <VxUtils.h>
#include <XDispatch.h>

#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include "TestProgram.h"
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The test program plays the first package, so the module logs under its category.
VX_REGISTER_PACKAGE(OstraPackage)

namespace {

// Screens as the test plugs them: the offscreen platform has one real screen and cannot
// add or remove any while running, so this one screen is listed, unlisted or listed under
// another display id.
class PluggableScreens : public VxSoftwareDimmingScreens
{
public:
    QList<QScreen *> screens() const override { return m_ids.keys(); }
    QString displayIdOf(QScreen *screen) const override { return m_ids.value(screen); }

    void plug(QScreen *screen, const QString &displayId)
    {
        m_ids.insert(screen, displayId);
        Q_EMIT screensChanged();
    }
    void unplug(QScreen *screen)
    {
        m_ids.remove(screen);
        Q_EMIT screensChanged();
    }

private:
    QHash<QScreen *, QString> m_ids;
};

} // namespace

class TestSoftwareDimming : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void adjustOpacity_data();
    void adjustOpacity();
    void maskWindowMadeOnlyToShow();
    void enabledHidesAndRestoresTheMask();
    void stateSwitchResplitsAndIsRemembered_data();
    void stateSwitchResplitsAndIsRemembered();
    void maskHidesWhenTheHostReportsItsScreenGone();
    void maskFollowsItsOwnScreenOnly_data();
    void maskFollowsItsOwnScreenOnly();
    void dimmingStaysOffWithoutTranslucentWindows_data();
    void dimmingStaysOffWithoutTranslucentWindows();
    void compositorStartedLaterIsNoticed_data();
    void compositorStartedLaterIsNoticed();

private:
    VxBrightness *brightness() const { return m_fixture->module<VxBrightness>(); }
    VxSoftwareDimming *dimming() const { return brightness()->softwareDimming(); }
    int alphaSteps() const { return VxSoftwareDimmingTable::toAlphaSteps(dimming()->maskOpacity()); }
    void drain() { m_fixture->settle(); }
    /** A returning monitor started on a desktop that cannot show translucent windows. */
    void startWithoutTranslucentWindows()
    {
        m_fixture.reset();
        m_fixture = std::make_unique<ModuleTestFixture>(QStringLiteral("softwaredimming"));
        VxPlatform::instance()->setTranslucentWindowsOverride(false); // after the fixture's platform reset
        m_fixture->setMonitor(QStringLiteral("VXBRTEST"), QStringLiteral("BRT0001"));
        m_fixture->storeConnectedVersion(m_fixture->packageVersion());
        m_fixture->addModule<VxBrightness>();
        m_fixture->start();
    }

    std::unique_ptr<ModuleTestFixture> m_fixture;
};

// A known DDC/CI monitor of the test model with nothing stored, started as a package starts it.
void TestSoftwareDimming::init()
{
    m_fixture = std::make_unique<ModuleTestFixture>(QStringLiteral("softwaredimming"));
    m_fixture->setMonitor(QStringLiteral("VXBRTEST"), QStringLiteral("BRT0001"));
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    m_fixture->addModule<VxBrightness>();
    m_fixture->start();
    VxDataCollection::clearRecordedEvents();
}

void TestSoftwareDimming::cleanup()
{
    m_fixture.reset();
    VxPlatform::instance()->setTranslucentWindowsOverride({});
}

void TestSoftwareDimming::adjustOpacity_data()
{
    QTest::addColumn<bool>("state");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QList<int>>("adjustments");
    QTest::addColumn<double>("opacity");
    QTest::addColumn<bool>("visible");

    QTest::newRow("switched off: nothing changes") << false << true << QList<int>{10} << 0.0 << false;
    QTest::newRow("not enabled: colour set, window closed") << true << false << QList<int>{10} << 0.70 << false;
    QTest::newRow("a burst shows the last") << true << true << QList<int>{10, 20, 25} << 0.15 << true;
    QTest::newRow("30 or more closes the mask while active") << true << true << QList<int>{10, 30} << 0.0 << false;
    QTest::newRow("out of range clamps to the darkest") << true << true << QList<int>{-1} << 0.85 << true;
}

void TestSoftwareDimming::adjustOpacity()
{
    QFETCH(bool, state);
    QFETCH(bool, enabled);
    QFETCH(QList<int>, adjustments);
    QFETCH(double, opacity);
    QFETCH(bool, visible);

    dimming()->restoreState(state);
    dimming()->setEnabled(enabled);
    for (int display : adjustments)
        dimming()->adjustOpacity(display);
    QVERIFY(XDispatch::main()->has(dimming(), QStringLiteral("adjustOpacity")) == state);
    if (state) {
        // Before the window follows, the sync sees the opacity on its way.
        QCOMPARE(VxSoftwareDimmingTable::toAlphaSteps(dimming()->pendingOpacity()),
                 VxSoftwareDimmingTable::toAlphaSteps(opacity));
    }
    XDispatch::main()->sync();

    QCOMPARE(dimming()->pendingOpacity(), -1.0f);
    QCOMPARE(alphaSteps(), VxSoftwareDimmingTable::toAlphaSteps(opacity));
    QCOMPARE(dimming()->maskShown(), visible);
}

// A monitor whose brightness never reaches the mask's range gets no window at all.
void TestSoftwareDimming::maskWindowMadeOnlyToShow()
{
    QVERIFY(dimming()->active());
    QCOMPARE(dimming()->maskWindow(), nullptr);
    dimming()->adjustOpacity(40); // above the mask's range: transparent
    dimming()->setEnabled(false);
    dimming()->setEnabled(true);
    Q_EMIT VxPlatformNotifications::instance()->screenGeometryChanged();
    XDispatch::main()->sync();
    QCOMPARE(dimming()->maskWindow(), nullptr);

    dimming()->adjustOpacity(10);
    XDispatch::main()->sync();
    VxSoftwareDimmingMask *mask = dimming()->maskWindow();
    QVERIFY(mask);
    QVERIFY(mask->isVisible());
    QCOMPARE(mask->targetScreen(), QGuiApplication::primaryScreen());
    QCOMPARE(VxSoftwareDimmingTable::toAlphaSteps(mask->opacity()), VxSoftwareDimmingTable::toAlphaSteps(0.70));
    // Transparent again: hidden, and the window is kept for the next time.
    dimming()->adjustOpacity(40);
    XDispatch::main()->sync();
    QCOMPARE(dimming()->maskWindow(), mask);
    QVERIFY(!mask->isVisible());
}

void TestSoftwareDimming::enabledHidesAndRestoresTheMask()
{
    dimming()->adjustOpacity(10);
    XDispatch::main()->sync();
    QVERIFY(dimming()->maskShown());

    QStringList order;
    connect(dimming(), &VxSoftwareDimming::enabledChanged, this, [&] { order << "enabled"; });
    connect(dimming(), &VxSoftwareDimming::activeChanged, this, [&] { order << "active"; });
    dimming()->setEnabled(false);
    QCOMPARE(order, (QStringList{"enabled", "active"}));
    QVERIFY(!dimming()->active());
    QVERIFY(!dimming()->maskShown());

    dimming()->setEnabled(true);
    QVERIFY(dimming()->maskShown());
    QCOMPARE(alphaSteps(), VxSoftwareDimmingTable::toAlphaSteps(0.70));
}

void TestSoftwareDimming::stateSwitchResplitsAndIsRemembered_data()
{
    QTest::addColumn<bool>("newState");
    QTest::addColumn<QList<int>>("written");
    QTest::addColumn<int>("events");

    // The brightness is 20 with dimming on: backlight 0 under a 0.35 mask.
    QTest::newRow("same state: nothing") << true << QList<int>{} << 0;
    QTest::newRow("off: the backlight takes the whole value") << false << QList<int>{20} << 1;
}

void TestSoftwareDimming::stateSwitchResplitsAndIsRemembered()
{
    QFETCH(bool, newState);
    QFETCH(QList<int>, written);
    QFETCH(int, events);

    brightness()->setDisplayBrightness(20);
    drain();
    m_fixture->clearTranscript();
    VxDataCollection::clearRecordedEvents();
    QSignalSpy stateChanged(dimming(), &VxSoftwareDimming::stateChanged);

    dimming()->setProperty("state", newState);
    drain();

    QCOMPARE(m_fixture->writesTo(0x10), written);
    QCOMPARE(stateChanged.count(), events);
    QCOMPARE(VxDataCollection::recordedEvents().size(), events);
    if (events == 0) {
        QVERIFY(!brightness()->hasModuleSetting(QStringLiteral("softwareDimming")));
        return;
    }
    const VxUsageEvent event = VxDataCollection::recordedEvents().first();
    QCOMPARE(event.action, int(VxDataCollection::ACT_SOFTWARE_DIMMING));
    QCOMPARE(event.source, int(VxDataCollection::SOURCE_USER));
    QCOMPARE(brightness()->moduleSetting(QStringLiteral("softwareDimming")).toBool(), newState);
    QCOMPARE(brightness()->displayBrightness(), 20);
    QVERIFY(!dimming()->maskShown());
}

void TestSoftwareDimming::maskHidesWhenTheHostReportsItsScreenGone()
{
    dimming()->adjustOpacity(10);
    XDispatch::main()->sync();
    QVERIFY(dimming()->maskShown());

    // No connected screen carries the monitor's display id, so nothing can stand in for it.
    m_fixture->model()->setScreen(nullptr);
    QVERIFY(!dimming()->maskShown());
    QCOMPARE(dimming()->maskWindow()->targetScreen(), nullptr);

    // A screen-geometry change re-lays shown masks; a hidden one stays hidden.
    Q_EMIT VxPlatformNotifications::instance()->screenGeometryChanged();
    QVERIFY(!dimming()->maskShown());

    m_fixture->model()->setScreen(QGuiApplication::primaryScreen());
    QVERIFY(dimming()->maskShown());
    QCOMPARE(dimming()->maskWindow()->screen(), QGuiApplication::primaryScreen());
}

void TestSoftwareDimming::maskFollowsItsOwnScreenOnly_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<double>("opacity");

    // Steps: "unplug" (the screen leaves the list), "hostForgets" (the model's screen is
    // cleared), "plug:<id>" (the screen is listed under <id>), "hostHandsBack" (the model
    // gets the screen), "geometry" (a screen-geometry change), "offOn" (dimming disabled
    // and enabled again), "darker" (brightness 3 while the mask is hidden).
    // The monitor's display id is the fixture's "test-BRT0001"; dimming is at brightness 10 (0.70).
    QTest::newRow("unplugged: hides, does not move to the primary screen")
        << QStringList{"unplug", "hostForgets"} << false << 0.70;
    QTest::newRow("unplugged before the host knows: hides at once") << QStringList{"unplug"} << false << 0.70;
    QTest::newRow("unplugged: a geometry change keeps it hidden")
        << QStringList{"unplug", "hostForgets", "geometry"} << false << 0.70;
    QTest::newRow("unplugged: switching dimming off and on keeps it hidden")
        << QStringList{"unplug", "hostForgets", "offOn"} << false << 0.70;
    QTest::newRow("another monitor's screen comes: stays hidden")
        << QStringList{"unplug", "hostForgets", "plug:display-other"} << false << 0.70;
    QTest::newRow("its own screen comes back: covers it again")
        << QStringList{"unplug", "hostForgets", "plug:test-BRT0001"} << true << 0.70;
    QTest::newRow("the host hands its screen back: covers it again")
        << QStringList{"unplug", "hostForgets", "plug:display-other", "hostHandsBack"} << true << 0.70;
    QTest::newRow("darker while gone: back with the new opacity")
        << QStringList{"unplug", "hostForgets", "darker", "plug:test-BRT0001"} << true << 0.85;
}

void TestSoftwareDimming::maskFollowsItsOwnScreenOnly()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, visible);
    QFETCH(double, opacity);

    QScreen *screen = QGuiApplication::primaryScreen();
    auto owned = std::make_unique<PluggableScreens>();
    PluggableScreens *screens = owned.get();
    screens->plug(screen, m_fixture->info()->displayId);
    dimming()->setScreens(std::move(owned));
    dimming()->adjustOpacity(10);
    XDispatch::main()->sync();
    QVERIFY(dimming()->maskShown());

    for (const QString &step : steps) {
        if (step == QLatin1String("unplug")) {
            screens->unplug(screen);
        } else if (step == QLatin1String("hostForgets")) {
            m_fixture->model()->setScreen(nullptr);
        } else if (step.startsWith(QLatin1String("plug:"))) {
            screens->plug(screen, step.mid(5));
        } else if (step == QLatin1String("hostHandsBack")) {
            m_fixture->model()->setScreen(screen);
        } else if (step == QLatin1String("geometry")) {
            Q_EMIT VxPlatformNotifications::instance()->screenGeometryChanged();
        } else if (step == QLatin1String("offOn")) {
            dimming()->setEnabled(false);
            dimming()->setEnabled(true);
        } else if (step == QLatin1String("darker")) {
            dimming()->adjustOpacity(3);
            XDispatch::main()->sync();
        } else {
            QFAIL(qPrintable("unknown step " + step));
        }
    }

    QCOMPARE(dimming()->maskShown(), visible);
    QCOMPARE(alphaSteps(), VxSoftwareDimmingTable::toAlphaSteps(opacity));
    QCOMPARE(dimming()->maskWindow()->targetScreen(), visible ? screen : nullptr);
    if (visible)
        QCOMPARE(dimming()->maskWindow()->screen(), screen);
}

void TestSoftwareDimming::dimmingStaysOffWithoutTranslucentWindows_data()
{
    QTest::addColumn<bool>("fromStart");
    QTest::newRow("no compositing from the start") << true;
    QTest::newRow("compositing stops while dimming") << false;
}

// A desktop that cannot show translucent windows shows the mask opaque: dimming stays off (the
// backlight takes the whole brightness, the mask never shows) while the user's switch is kept,
// and works again once the desktop composites.
void TestSoftwareDimming::dimmingStaysOffWithoutTranslucentWindows()
{
    QFETCH(bool, fromStart);
    if (fromStart) {
        startWithoutTranslucentWindows();
    } else {
        brightness()->setDisplayBrightness(20);
        drain();
        QVERIFY(dimming()->maskShown());
        QCOMPARE(m_fixture->writesTo(0x10), QList<int>{0});
        m_fixture->clearTranscript();
        QSignalSpy supportedChanged(dimming(), &VxSoftwareDimming::supportedChanged);
        QSignalSpy activeChanged(dimming(), &VxSoftwareDimming::activeChanged);
        VxPlatform::instance()->setTranslucentWindowsOverride(false);
        Q_EMIT VxPlatformNotifications::instance()->screenGeometryChanged();
        drain();
        QCOMPARE(supportedChanged.count(), 1);
        QCOMPARE(activeChanged.count(), 1);
        QCOMPARE(m_fixture->writesTo(0x10), QList<int>{20}); // the backlight takes the whole value
    }
    QVERIFY(!dimming()->supported());
    QVERIFY(dimming()->state());
    QVERIFY(!dimming()->active());
    QVERIFY(!dimming()->maskShown());

    m_fixture->clearTranscript();
    brightness()->setDisplayBrightness(10);
    dimming()->setEnabled(false);
    dimming()->setEnabled(true);
    drain();
    QCOMPARE(m_fixture->writesTo(0x10), QList<int>{10});
    QVERIFY(!dimming()->maskShown());
    QCOMPARE(brightness()->displayBrightness(), 10);

    // The user tries again on a desktop that composites now.
    m_fixture->clearTranscript();
    VxPlatform::instance()->setTranslucentWindowsOverride(true);
    Q_EMIT VxPlatformNotifications::instance()->screenGeometryChanged();
    drain();
    QVERIFY(dimming()->supported());
    QVERIFY(dimming()->active());
    QCOMPARE(m_fixture->writesTo(0x10), QList<int>{0});
    QVERIFY(dimming()->maskShown());
    QCOMPARE(alphaSteps(), VxSoftwareDimmingTable::toAlphaSteps(0.70));
}

void TestSoftwareDimming::compositorStartedLaterIsNoticed_data()
{
    QTest::addColumn<bool>("announced");
    QTest::newRow("the window system announces the compositing manager") << true;
    // One that says nothing: the user's next brightness asks the desktop again.
    QTest::newRow("unannounced, noticed at the next brightness") << false;
}

// The host starts on a desktop without a compositing manager and one starts while it runs:
// dimming works from then on, without a restart. The settings' "unavailable" line follows
// `supported`, and a drag down dims.
void TestSoftwareDimming::compositorStartedLaterIsNoticed()
{
    QFETCH(bool, announced);
    startWithoutTranslucentWindows();
    QVERIFY(!dimming()->supported());
    QVERIFY(dimming()->state());

    QSignalSpy supportedChanged(dimming(), &VxSoftwareDimming::supportedChanged);
    {
        const QSignalBlocker silent(announced ? nullptr : VxPlatformNotifications::instance());
        VxPlatform::instance()->setTranslucentWindowsOverride(true);
        drain();
    }
    QCOMPARE(dimming()->supported(), announced);
    QCOMPARE(supportedChanged.count(), announced ? 1 : 0);

    m_fixture->clearTranscript();
    brightness()->setDisplayBrightness(10);
    drain();
    QVERIFY(dimming()->supported());
    QCOMPARE(supportedChanged.count(), 1);
    QVERIFY(dimming()->active());
    QCOMPARE(m_fixture->writesTo(0x10), QList<int>{0});
    QVERIFY(dimming()->maskShown());
    QCOMPARE(alphaSteps(), VxSoftwareDimmingTable::toAlphaSteps(0.70));
    QCOMPARE(brightness()->displayBrightness(), 10);
}

VISTREL_TEST_MAIN(TestSoftwareDimming)
#include "tst_softwaredimming.moc"
