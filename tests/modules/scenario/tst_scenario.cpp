#include "VxScenario.h"

#include <ModuleTestFixture.h>
#include <VxUtils.h>

#include <QSignalSpy>
#include <QTest>

#include <memory>

VX_REGISTER_PACKAGE(ZimbaPackage)

class TestScenario : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void assistantStateLogsStoresAndSignalsOnce_data();
    void assistantStateLogsStoresAndSignalsOnce();

private:
    std::unique_ptr<ModuleTestFixture> m_fixture;
};

void TestScenario::init()
{
    m_fixture = std::make_unique<ModuleTestFixture>(QStringLiteral("scenario"));
    m_fixture->setMonitor(QStringLiteral("VXAPPMODE"), QStringLiteral("SC0001"));
    m_fixture->addModule<VxScenario>();
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
}

void TestScenario::cleanup()
{
    m_fixture.reset();
}

void TestScenario::assistantStateLogsStoresAndSignalsOnce_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("value");
    QTest::newRow("on") << false << true;
    QTest::newRow("off") << true << false;
}

void TestScenario::assistantStateLogsStoresAndSignalsOnce()
{
    QFETCH(bool, stored);
    QFETCH(bool, value);
    m_fixture->storeModuleSetting<VxScenario>(QStringLiteral("Assistant/state"), stored);
    m_fixture->start();
    auto *scenario = m_fixture->module<VxScenario>();
    QCOMPARE(scenario->assistantState(), stored);
    QSignalSpy changed(scenario, &VxScenario::assistantStateChanged);

    QTest::ignoreMessage(QtInfoMsg, value ? "[VxScenario] set assistant state: true"
                                          : "[VxScenario] set assistant state: false");
    scenario->setAssistantState(value);
    scenario->setAssistantState(value); // unchanged: no log, no store, no signal

    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_fixture->storedModuleSetting(QStringLiteral("VxScenario"), QStringLiteral("Assistant/state")).toBool(),
             value);
}

QTEST_MAIN(TestScenario)
#include "tst_scenario.moc"
