/*
 * Starts the input-source and KVM modules on the shipped models and checks what each model's
 * schema yields. A row names a model, its inputs in listed order and the actions that must have a
 * handler. The one test function builds its own fixture for each row, so no row sees another's
 * state. KVM has no column of its own: it is expected to be on exactly when the action list holds
 * its loop action.
 */
#include "VxInputSource.h"

#include <ModuleTestFixture.h>
#include <VxKvmSwitch.h>
#include <VxShortcutAction.h>
#include <VxUtils.h>

#include "TestProgram.h"
#include <QTest>

#include <memory>

VX_REGISTER_PACKAGE(OstraPackage)

using Name = VxShortcutAction::ActionName;

/**
 * The input and KVM actions each shipped model of the first package gets from its own
 * extended schema, and the input its simulated monitor starts on.
 */
class TestShippedInputs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shippedModelsRegisterTheirActions_data();
    void shippedModelsRegisterTheirActions();
};

void TestShippedInputs::shippedModelsRegisterTheirActions_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QList<int>>("actions"); // with a handler, in ActionName order

    const QStringList threeInputs = {"USB-C", "HDMI1", "HDMI2"};
    const QStringList fourInputs = {"USB-C", "HDMI1", "HDMI2", "Thunderbolt3"};
    const QList<int> threeActions = {Name::Input_SwitchtoUSBC, Name::Input_SwitchtoHDMI1, Name::Input_SwitchtoHDMI2};
    const QList<int> withKvm = threeActions + QList<int>{Name::Kvm_LoopAllKvmSwitch};
    // The order counts: the test collects actions by rising number and compares whole lists, so
    // Thunderbolt3 has to follow the HDMI entries and the KVM action has to come last.
    const QList<int> withThunderboltAndKvm =
        threeActions + QList<int>{Name::Input_SwitchtoThunderbolt3, Name::Kvm_LoopAllKvmSwitch};

    QTest::newRow("OS24F1") << "OS24F1" << threeInputs << threeActions;
    QTest::newRow("OS27Q1") << "OS27Q1" << threeInputs << withKvm;
    QTest::newRow("OS27U2") << "OS27U2" << threeInputs << threeActions;
    QTest::newRow("OS32U1") << "OS32U1" << fourInputs << withThunderboltAndKvm;
    QTest::newRow("OS34W1") << "OS34W1" << threeInputs << threeActions;
    QTest::newRow("OS40W2") << "OS40W2" << fourInputs << withThunderboltAndKvm;
    QTest::newRow("OS-Generic") << "OS-Generic" << fourInputs << withThunderboltAndKvm;
}

void TestShippedInputs::shippedModelsRegisterTheirActions()
{
    QFETCH(QString, model);
    QFETCH(QStringList, inputs);
    QFETCH(QList<int>, actions);
    ModuleTestFixture fixture;
    fixture.setMonitor(model, QStringLiteral("SHIP01"));
    fixture.addModule<VxInputSource>();
    fixture.addModule<VxKvmSwitch>();
    fixture.start();

    auto *inputSource = fixture.module<VxInputSource>();
    // Compares the order too, since the next check relies on the first entry being the input the
    // monitor starts on.
    QCOMPARE(inputSource->inputSourceList(), inputs);
    // The monitor shows its first input, which the first sync adopted.
    QCOMPARE(inputSource->currentMainInputSource(), inputs.first());

    QList<int> handled;
    for (int name = 0; name < VxShortcutAction::ActionNameCount; ++name) {
        VxShortcutAction *action = fixture.model()->shortcutAction(name);
        // Both modules register on the same model, so this one list shows the input and KVM
        // actions together.
        if (action && action->handler())
            handled.append(name);
    }
    QCOMPARE(handled, actions);
    QCOMPARE(fixture.module<VxKvmSwitch>()->enabled(), actions.contains(Name::Kvm_LoopAllKvmSwitch));
}

VISTREL_TEST_MAIN(TestShippedInputs)
#include "tst_shipped.moc"
