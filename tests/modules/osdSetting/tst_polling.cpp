#include "VxOsdSetting.h"

#include <ModuleTestFixture.h>
#include <VxMonitorModel.h>
#include <VxUtils.h>

#include "TestProgram.h"
#include <QTest>

// The test program plays the first package.
VX_REGISTER_PACKAGE(OstraPackage)

namespace {

constexpr quint8 VcpColorMode = 0xDC;

// The OSD codes of the functions table, without the disabled display mode (0x86).
const QList<int> PolledCodes = {0xCC, 0x67, 0xF6, 0xBE, 0x6A, 0x68, 0x68, 0x68, 0xD6, 0x13};

} // namespace

// The periodic poll on the clock. One model per program: a second fixture's periodic timer
// does not fire after an earlier fixture's model went (a limit of the shared test support).
class TestOsdPolling : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pollingFollowsSyncEnable();

private:
    ModuleTestFixture m_fixture;
};

void TestOsdPolling::pollingFollowsSyncEnable()
{
    m_fixture.setMonitor(QStringLiteral("VXOSDFUN"), QStringLiteral("OSD0004"));
    m_fixture.addModule<VxOsdSetting>();
    m_fixture.storeConnectedVersion(m_fixture.packageVersion());
    m_fixture.start();
    VxOsdSetting *module = m_fixture.module<VxOsdSetting>();
    QVERIFY(!module->syncEnable());
    const auto readsOfNextRound = [this] {
        // A round starts with the colour mode's read.
        m_fixture.clearTranscript();
        for (int step = 0; step < 5 && !m_fixture.codesRead().contains(VcpColorMode); ++step)
            m_fixture.advance(m_fixture.model()->syncInterval());
        QList<int> codes;
        for (const SimulatedMonitor::Transaction &t : m_fixture.transcript()) {
            if (t.direction == SimulatedMonitor::Direction::Read && PolledCodes.contains(t.code))
                codes.append(t.code);
        }
        return codes;
    };

    QCOMPARE(readsOfNextRound(), QList<int>{});
    QVERIFY(m_fixture.codesRead().contains(VcpColorMode));

    module->setSyncEnable(true);
    QCOMPARE(readsOfNextRound(), PolledCodes);
    QCOMPARE(ModuleTestFixture::writesIn(m_fixture.transcript()).size(), 0);

    module->setSyncEnable(false);
    QCOMPARE(readsOfNextRound(), QList<int>{});
}

VISTREL_TEST_MAIN(TestOsdPolling)
#include "tst_polling.moc"
