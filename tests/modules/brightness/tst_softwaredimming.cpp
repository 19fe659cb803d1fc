#include "VxBrightness.h"
#include "VxSoftwareDimming.h"
#include "VxSoftwareDimmingMask.h"
#include "VxSoftwareDimmingTable.h"

#include <ModuleTestFixture.h>
#include <VxDataCollection.h>
#include <VxUtils.h>
#include <XDispatch.h>

#include <QSignalSpy>
#include <QTest>

#include <memory>

// The test program plays the first package, so the module logs under its category.
VX_REGISTER_PACKAGE(OstraPackage)

class TestSoftwareDimming : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void adjustOpacity_data();
    void adjustOpacity();
    void enabledHidesAndRestoresTheMask();
    void stateSwitchResplitsAndIsRemembered_data();
    void stateSwitchResplitsAndIsRemembered();

private:
    VxBrightness *brightness() const { return m_fixture->module<VxBrightness>(); }
    VxSoftwareDimming *dimming() const { return brightness()->softwareDimming(); }
    int alphaSteps() const { return VxSoftwareDimmingTable::toAlphaSteps(dimming()->maskOpacity()); }
    void drain() { m_fixture->settle(); }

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
    QCOMPARE(dimming()->maskWindow()->isVisible(), visible);
}

void TestSoftwareDimming::enabledHidesAndRestoresTheMask()
{
    dimming()->adjustOpacity(10);
    XDispatch::main()->sync();
    QVERIFY(dimming()->maskWindow()->isVisible());

    QStringList order;
    connect(dimming(), &VxSoftwareDimming::enabledChanged, this, [&] { order << "enabled"; });
    connect(dimming(), &VxSoftwareDimming::activeChanged, this, [&] { order << "active"; });
    dimming()->setEnabled(false);
    QCOMPARE(order, (QStringList{"enabled", "active"}));
    QVERIFY(!dimming()->active());
    QVERIFY(!dimming()->maskWindow()->isVisible());

    dimming()->setEnabled(true);
    QVERIFY(dimming()->maskWindow()->isVisible());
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
    QVERIFY(!dimming()->maskWindow()->isVisible());
}

QTEST_MAIN(TestSoftwareDimming)
#include "tst_softwaredimming.moc"
