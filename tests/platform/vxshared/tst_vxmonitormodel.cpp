#include "RecordingModule.h"
#include "TestMonitor.h"
#include "TestMonitorModel.h"
#include "TestPackage.h"

#include <VxDataCollection.h>
#include <VxFocusAction.h>
#include <VxFocusRestoreAction.h>
#include <VxPlatform.h>
#include <VxPlatformNotifications.h>
#include <VxSyncTasks.h>
#include <VxUtils.h>
#include <VxVCPNode.h>

#include <XClock.h>
#include <XDispatch.h>

#include <QSemaphore>
#include <QSettings>
#include <QtTest>

#include <memory>

namespace {

/** Holds a model's queue until release(), so that requests pile up before it runs. */
class QueueBlocker
{
public:
    explicit QueueBlocker(XDispatch *queue)
    {
        queue->post(nullptr, QStringLiteral("block"), [this] {
            m_started.release();
            m_release.acquire();
        });
        m_started.acquire();
    }
    ~QueueBlocker() { release(); }
    void release()
    {
        if (!m_released) {
            m_released = true;
            m_release.release();
        }
    }

private:
    QSemaphore m_started;
    QSemaphore m_release;
    bool m_released = false;
};

/** Stores something for the monitor, as an earlier run would have. */
void storeEarlierRun(const QString &serial, bool recordVersion)
{
    QSettings settings;
    const QString section = QStringLiteral("monitors/VXTEST1_") + serial;
    settings.setValue(section + QStringLiteral("/RecordingModuleA/level"), 12);
    if (recordVersion)
        settings.setValue(section + QStringLiteral("/connectedVersions"), QStringList{QStringLiteral("1.0.0")});
}

} // namespace

class TestVxMonitorModel : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<FakeClock::Scope> m_clockScope;
    std::shared_ptr<SimulatedMonitor> m_monitor;

    std::unique_ptr<TestMonitorModel> makeModel(const QString &serial = QStringLiteral("SN1"))
    {
        auto model = std::make_unique<TestMonitorModel>(nullptr, TestMonitor::makeInfo(serial, &m_monitor));
        model->dispatch()->sync();
        return model;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        TestMonitor::useTemporarySettings(m_dir);
    }

    void init()
    {
        TestMonitor::clearSettings();
        RecordingModule::clearCalls();
        VxDataCollection::clearRecordedEvents();
        VxMonitorModel::setAutoSyncEnabled(true);
        VxMonitorModel::setLoadSettingsEnabled(true);
        m_clock = std::make_unique<FakeClock>();
        m_clockScope = std::make_unique<FakeClock::Scope>(*m_clock);
    }

    void cleanup()
    {
        m_clockScope.reset();
        m_clock.reset();
        m_monitor.reset();
    }

    void startupOrder_data()
    {
        QTest::addColumn<bool>("autoSync");
        QTest::addColumn<bool>("loadSettings");
        QTest::addColumn<bool>("seenBefore");
        QTest::addColumn<bool>("versionRecorded");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("firstConnection");

        const QStringList head{"A:readSchemaExt", "B:readSchemaExt", "A:registerShortcutActions",
                               "B:registerShortcutActions"};
        const QStringList load{"A:loadSettings", "B:loadSettings"};
        const QStringList apply{"A:applyValues", "B:applyValues"};
        const QStringList sync{"A:syncAtBeginning", "B:syncAtBeginning", "A:syncPeriodically", "A:task",
                               "B:syncPeriodically", "B:task"};

        QTest::newRow("known monitor, known version") << true << true << true << true << head + load + apply + sync << false;
        QTest::newRow("known monitor, new package version") << true << true << true << false << head + load + apply + sync << true;
        QTest::newRow("monitor never seen: no applyValues") << true << true << false << false << head + load + sync << true;
        QTest::newRow("auto-sync off") << false << true << true << true << head + load + apply << false;
        QTest::newRow("settings loading off") << true << false << true << true << head + sync << false;
    }

    void startupOrder()
    {
        QFETCH(bool, autoSync);
        QFETCH(bool, loadSettings);
        QFETCH(bool, seenBefore);
        QFETCH(bool, versionRecorded);
        QFETCH(QStringList, expected);
        QFETCH(bool, firstConnection);

        if (seenBefore)
            storeEarlierRun(QStringLiteral("SN1"), versionRecorded);
        VxMonitorModel::setAutoSyncEnabled(autoSync);
        VxMonitorModel::setLoadSettingsEnabled(loadSettings);

        auto model = std::make_unique<TestMonitorModel>(nullptr, TestMonitor::makeInfo(QStringLiteral("SN1"), &m_monitor));
        // The flag stays until the step queued behind the start-up tasks clears it.
        if (firstConnection || !autoSync)
            QVERIFY(model->isFirstTimeConnected());
        model->dispatch()->sync();
        QVERIFY(!model->isFirstTimeConnected());

        QStringList texts = RecordingModule::callTexts();
        texts.replaceInStrings(QStringLiteral("RecordingModuleA"), QStringLiteral("A"));
        texts.replaceInStrings(QStringLiteral("RecordingModuleB"), QStringLiteral("B"));
        QCOMPARE(texts, expected);

        const QList<RecordingModule::Call> calls = RecordingModule::calls();
        for (const RecordingModule::Call &call : calls) {
            const bool busWork = call.text.endsWith(QLatin1String(":applyValues"))
                                 || call.text.endsWith(QLatin1String(":syncAtBeginning"))
                                 || call.text.endsWith(QLatin1String(":task"));
            QVERIFY2(call.onGuiThread != busWork, qPrintable(call.text));
            if (call.text.endsWith(QLatin1String(":syncAtBeginning")) || call.text.endsWith(QLatin1String(":task")))
                QCOMPARE(call.firstConnection, firstConnection);
        }
        QCOMPARE(model->moduleA()->level(), loadSettings && seenBefore ? 12 : 0);
        QCOMPARE(model->moduleA()->schemaSeen().contains("TestSwitch"), true);
    }

    void firstConnectionIsRecordedPerVersion()
    {
        auto first = makeModel();
        first.reset();
        auto again = std::make_unique<TestMonitorModel>(nullptr, TestMonitor::makeInfo(QStringLiteral("SN1")));
        QVERIFY(!again->isFirstTimeConnected());
        again.reset();
        auto upgraded = std::make_unique<TestMonitorModel>(nullptr, TestMonitor::makeInfo(QStringLiteral("SN1")),
                                                           QStringLiteral("1.1.0"));
        QVERIFY(upgraded->isFirstTimeConnected());
        upgraded->dispatch()->sync();
    }

    void periodicSyncFollowsTheClockAndSyncEnable()
    {
        auto model = makeModel();
        QCOMPARE(model->syncInterval(), VxMonitorModel::DefaultSyncIntervalMs);
        auto countOf = [](const QString &text) { return RecordingModule::callTexts().count(text); };
        QCOMPARE(countOf("RecordingModuleA:task"), 1);

        m_clock->advance(VxMonitorModel::DefaultSyncIntervalMs - 1);
        model->dispatch()->sync();
        QCOMPARE(countOf("RecordingModuleA:task"), 1);

        m_clock->advance(1);
        model->dispatch()->sync();
        QCOMPARE(countOf("RecordingModuleA:task"), 2);

        model->moduleA()->setSyncEnable(false);
        m_clock->advance(VxMonitorModel::DefaultSyncIntervalMs);
        model->dispatch()->sync();
        QCOMPARE(countOf("RecordingModuleA:syncPeriodically"), 2);
        QCOMPARE(countOf("RecordingModuleB:task"), 3);

        model->moduleA()->setSyncEnable(true);
        m_clock->advance(VxMonitorModel::DefaultSyncIntervalMs);
        model->dispatch()->sync();
        QCOMPARE(countOf("RecordingModuleA:task"), 3);

        // The colour mode is re-read only while a widget asks for it.
        model->setSyncCurrentColorMode(false);
        m_monitor->clearTranscript();
        m_clock->advance(VxMonitorModel::DefaultSyncIntervalMs);
        model->dispatch()->sync();
        QCOMPARE(m_monitor->readCount(VxMonitorModel::VcpColorMode), 0);
        model->setSyncCurrentColorMode(true);
        m_clock->advance(VxMonitorModel::DefaultSyncIntervalMs);
        model->dispatch()->sync();
        QCOMPARE(m_monitor->readCount(VxMonitorModel::VcpColorMode), 1);
    }

    void forceSyncPairResyncsTheNamedModule()
    {
        auto model = makeModel();
        model->registerForceSyncPairs(model->moduleA(), &RecordingModule::levelChanged, QStringLiteral("RecordingModuleB"));
        model->registerForceSyncPairs(model.get(), &VxMonitorModel::colorModeChanged, QStringLiteral("RecordingModuleA"));
        RecordingModule::clearCalls();

        Q_EMIT model->moduleA()->levelChanged();
        model->dispatch()->sync();
        QCOMPARE(RecordingModule::callTexts(),
                 (QStringList{"RecordingModuleB:onForceSyncRequested", "RecordingModuleB:syncPeriodically",
                              "RecordingModuleB:task"}));

        RecordingModule::clearCalls();
        model->setColorMode(model->getColorModeByName(QStringLiteral("sRGB")));
        model->dispatch()->sync();
        QCoreApplication::processEvents();
        model->dispatch()->sync();
        QVERIFY(RecordingModule::callTexts().contains("RecordingModuleA:onForceSyncRequested"));
        QVERIFY(!RecordingModule::callTexts().contains("RecordingModuleB:onForceSyncRequested"));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("force sync of a module this model does not have"));
        model->registerForceSyncPairs(model->moduleB(), &RecordingModule::levelChanged, QStringLiteral("VxMissing"));
        Q_EMIT model->moduleB()->levelChanged();
    }

    void colorModeIsReadThroughTheModeRegister_data()
    {
        QTest::addColumn<int>("registerValue");
        QTest::addColumn<QString>("expected");
        QTest::newRow("code only") << 0x0A << "sRGB";
        QTest::newRow("shared code, sub-code 2") << 0x0227 << "Coding";
        QTest::newRow("shared code, sub-code 4") << 0x0427 << "ePaper";
        QTest::newRow("unknown value keeps the mode") << 0x0099 << "Standard";
    }

    void colorModeIsReadThroughTheModeRegister()
    {
        QFETCH(int, registerValue);
        QFETCH(QString, expected);
        auto model = makeModel();
        QVERIFY(model->colorMode());
        QCOMPARE(model->colorMode()->name(), QStringLiteral("Standard"));

        QSignalSpy changed(model.get(), &VxMonitorModel::colorModeChanged);
        m_monitor->setAllowedValues(VxMonitorModel::VcpColorMode, {});
        m_monitor->setValue(VxMonitorModel::VcpColorMode, registerValue);
        if (expected == QLatin1String("Standard"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unknown colour mode"));
        m_clock->advance(model->syncInterval());
        model->dispatch()->sync();
        QCOMPARE(model->colorMode()->name(), expected);
        QCOMPARE(changed.count(), expected == QLatin1String("Standard") ? 0 : 1);
    }

    void colorModeBeforeTheFirstReadIsNull()
    {
        VxMonitorModel::setAutoSyncEnabled(false);
        VxMonitorModel::setLoadSettingsEnabled(false);
        auto model = makeModel();
        QCOMPARE(model->colorMode(), nullptr);
        // The schema's attributes as the node factory received them.
        const QList<VxVCPNode *> modes = model->colorModeList();
        QCOMPARE(modes.size(), 5);
        QCOMPARE(modes[0]->name(), QStringLiteral("Standard"));
        QCOMPARE(modes[0]->code(), 0x0F);
        QCOMPARE(modes[0]->levelList(), (QVariantList{1, 2, 3}));
        QCOMPARE(modes[0]->sharpnessEnable(), 0);
        QCOMPARE(modes[0]->defaultIccProfile(), QStringLiteral("VXTEST1/VXTEST1.icc"));
        QCOMPARE(modes[1]->contrastEnable(), 2);
        QVERIFY(modes[2]->isHdr());
        QCOMPARE(modes[2]->blcOnBrightnessEnable(), 1);
        QCOMPARE(modes[3]->subCode(), 2);
        QCOMPARE(modes[4]->aiContrastEnable(), 1);
        QCOMPARE(model->getColorModeByName(QStringLiteral("Nope")), nullptr);
        QVERIFY(model->isModelSupported());
    }

    void quickColorModeRequestsEndAtTheLast()
    {
        auto model = makeModel();
        VxVCPNode *srgb = model->getColorModeByName(QStringLiteral("sRGB"));
        VxVCPNode *epaper = model->getColorModeByName(QStringLiteral("ePaper"));
        m_monitor->clearTranscript();
        QSignalSpy changed(model.get(), &VxMonitorModel::colorModeChanged);
        Qt::HANDLE signalThread = nullptr;
        connect(model.get(), &VxMonitorModel::colorModeChanged, this,
                [&signalThread] { signalThread = QThread::currentThreadId(); });
        {
            QueueBlocker blocker(model->dispatch());
            model->setColorMode(srgb);
            model->setColorMode(epaper);
        }
        model->dispatch()->sync();
        QCOMPARE(m_monitor->writeCount(VxMonitorModel::VcpColorMode), 1);
        QCOMPARE(m_monitor->value(VxMonitorModel::VcpColorMode), 0x0427);
        QCOMPARE(model->colorMode(), epaper);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(signalThread, QThread::currentThreadId());

        // The same node again posts nothing; null is refused.
        model->setColorMode(epaper);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("setColorMode ignores"));
        model->setColorMode(nullptr);
        model->dispatch()->sync();
        QCOMPARE(m_monitor->writeCount(VxMonitorModel::VcpColorMode), 1);
    }

    void refusedColorModeWriteChangesNothing()
    {
        auto model = makeModel();
        m_monitor->setFailing(VxMonitorModel::VcpColorMode, true);
        QSignalSpy changed(model.get(), &VxMonitorModel::colorModeChanged);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused colour mode"));
        model->setColorMode(model->getColorModeByName(QStringLiteral("sRGB")));
        model->dispatch()->sync();
        QCOMPARE(model->colorMode()->name(), QStringLiteral("Standard"));
        QCOMPARE(changed.count(), 0);
        // The refused request is forgotten: asking again writes again.
        m_monitor->setFailing(VxMonitorModel::VcpColorMode, false);
        model->setColorMode(model->getColorModeByName(QStringLiteral("sRGB")));
        model->dispatch()->sync();
        QCOMPARE(model->colorMode()->name(), QStringLiteral("sRGB"));
    }

    void queuedSetterEndsAtTheUsersLastChoice_data()
    {
        QTest::addColumn<QList<int>>("requests");
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("writes");
        QTest::newRow("50 then 40") << QList<int>{50, 40} << 40 << 1;
        QTest::newRow("50 then back to 0") << QList<int>{50, 0} << 0 << 1;
        QTest::newRow("same value twice") << QList<int>{30, 30} << 30 << 1;
    }

    void queuedSetterEndsAtTheUsersLastChoice()
    {
        QFETCH(QList<int>, requests);
        QFETCH(int, written);
        QFETCH(int, writes);
        auto model = makeModel();
        m_monitor->clearTranscript();
        {
            QueueBlocker blocker(model->dispatch());
            for (int request : requests)
                model->moduleA()->setLevel(request);
        }
        model->dispatch()->sync();
        QCOMPARE(m_monitor->writeCount(0x62), writes);
        QCOMPARE(m_monitor->value(0x62), written);
        QCOMPARE(model->moduleA()->level(), written);
    }

    void settingsAreKeptApartPerMonitorAndModule()
    {
        auto one = makeModel(QStringLiteral("SN1"));
        auto two = makeModel(QStringLiteral("../SN/2"));
        one->moduleA()->setModuleSetting(QStringLiteral("state"), true);
        one->moduleA()->setMonitorSetting(QStringLiteral("shared"), 5);

        QVERIFY(one->moduleA()->hasModuleSetting(QStringLiteral("state")));
        QVERIFY(!one->moduleB()->hasModuleSetting(QStringLiteral("state")));
        QVERIFY(!two->moduleA()->hasModuleSetting(QStringLiteral("state")));
        QCOMPARE(one->moduleB()->monitorSetting(QStringLiteral("shared")).toInt(), 5);
        QVERIFY(!two->moduleB()->hasMonitorSetting(QStringLiteral("shared")));
        QCOMPARE(two->moduleA()->moduleSetting(QStringLiteral("state"), QStringLiteral("default")).toString(),
                 QStringLiteral("default"));

        // Outside input never adds a level to the settings tree.
        QCOMPARE(one->settingSection(), QStringLiteral("monitors/VXTEST1_SN1"));
        // Replaced characters get a hash of the exact serial behind the readable part.
        QVERIFY2(QRegularExpression(QStringLiteral("^monitors/VXTEST1_\\.\\._SN_2_[0-9a-f]{16}$"))
                     .match(two->settingSection())
                     .hasMatch(),
                 qPrintable(two->settingSection()));
        one->moduleA()->removeMonitorSetting(QStringLiteral("shared"));
        QVERIFY(!one->moduleA()->hasMonitorSetting(QStringLiteral("shared")));
    }

    void vcpDelaysOfTheSeriesAndTheModel()
    {
        auto model = makeModel();
        QCOMPARE(model->packageName(), QStringLiteral("TestPackage"));
        QCOMPARE(model->vcpDelay(0xDC), 500);
        QCOMPARE(model->vcpDelay(0x08), 5000);
        QCOMPARE(model->vcpDelay(0x94), 150);
        QCOMPARE(model->vcpDelay(0x86), 0); // another model's entry
    }

    void usageEventsAreRecorded()
    {
        auto model = makeModel();
        model->moduleA()->fireOnOffEvent(VxDataCollection::ACT_BRIGHTNESS, true, VxDataCollection::SOURCE_USER);
        model->moduleB()->fireCustomEvent(VxDataCollection::ACT_VOLUME, QStringLiteral("add_setting"),
                                          VxDataCollection::SOURCE_FIRST_CONNECTION, {QStringLiteral("55")});
        model->fireHdrChangedEvent(true, VxDataCollection::SOURCE_SYNC);
        const QList<VxUsageEvent> events = VxDataCollection::recordedEvents();
        QCOMPARE(events.size(), 3);
        QCOMPARE(events[0].kind, VxUsageEvent::Kind::OnOff);
        QCOMPARE(events[0].action, 35);
        QCOMPARE(events[0].value, QStringLiteral("on"));
        QCOMPARE(events[0].moduleName, QStringLiteral("RecordingModuleA"));
        QCOMPARE(events[0].packageName, QStringLiteral("TestPackage"));
        QCOMPARE(events[0].serialNumber, QStringLiteral("SN1"));
        QCOMPARE(events[1].value, QStringLiteral("add_setting"));
        QCOMPARE(events[1].source, 5);
        QCOMPARE(events[1].parameters, QStringList{QStringLiteral("55")});
        QCOMPARE(events[2].action, int(VxDataCollection::ACT_HDR));

        // Exit events are reported once per module.
        VxDataCollection::clearRecordedEvents();
        model->fireExitEvents();
        model->fireExitEvents();
        QCOMPARE(VxDataCollection::recordedEvents().size(), 2);
        QCOMPARE(VxDataCollection::recordedEvents().first().source, int(VxDataCollection::SOURCE_EXIT));
    }

    void focusActionTriggersOnTheModulesThread()
    {
        auto model = makeModel();
        QSignalSpy registered(model.get(), &VxMonitorModel::focusActionRegistered);
        VxFocusAction *action = model->registerFocusAction(QStringLiteral("work"), model->moduleA(),
                                                           {{QStringLiteral("level"), 7}});
        QVERIFY(action);
        QCOMPARE(registered.count(), 1);
        QCOMPARE(action->title(), VxActionInterface::Brightness);
        QCOMPARE(model->focusAction(QStringLiteral("work"), VxActionInterface::Brightness), action);
        QCOMPARE(model->focusActions(QStringLiteral("work")).size(), 1);
        QCOMPARE(action->actionProperties(), QStringList{QStringLiteral("level")});

        // Triggered from another queue's thread, as the focus sync does.
        XDispatch other(QStringLiteral("VxFocusSyncTest"));
        bool triggered = false;
        RecordingModule::clearCalls();
        other.post(nullptr, QStringLiteral("trigger"), [&] { triggered = action->trigger(); });
        other.sync();
        QVERIFY(triggered);
        const QList<RecordingModule::Call> calls = RecordingModule::calls();
        QVERIFY(!calls.isEmpty());
        QCOMPARE(calls.first().text, QStringLiteral("RecordingModuleA:setLevel 7"));
        QVERIFY(calls.first().onGuiThread);
        QVERIFY(calls.first().otherFunction);
        QVERIFY(!model->isOtherFunctionTrigger(model->moduleA()));
        model->dispatch()->sync();
        QCOMPARE(model->moduleA()->level(), 7);

        // Stored with the monitor: a new model of the same monitor has it again.
        model.reset();
        auto again = makeModel();
        QCOMPARE(again->focusActions().size(), 1);
        QCOMPARE(again->focusActions().first()->actionProperty(QStringLiteral("level")).toInt(), 7);
        QSignalSpy unregistered(again.get(), &VxMonitorModel::focusActionUnregistered);
        again->moduleA()->unregisterFocusAction(QStringLiteral("work"));
        QCOMPARE(unregistered.count(), 1);
        QVERIFY(again->focusActions().isEmpty());
    }

    void focusRestoreActionKeepsTheOlderSnapshot()
    {
        auto model = makeModel();
        model->moduleB()->registerFocusRestoreAction(true, {{QStringLiteral("level"), 1}});
        model->moduleB()->registerFocusRestoreAction(false, {{QStringLiteral("level"), 2}});
        QVERIFY(model->hasFocusRestoreAction(VxActionInterface::Volume));
        QVERIFY(!model->hasFocusRestoreAction(VxActionInterface::Brightness));
        QCOMPARE(model->focusRestoreActions().size(), 1);
        QCOMPARE(model->focusRestoreActions().first()->actionProperty(QStringLiteral("level")).toInt(), 1);

        QVERIFY(model->focusRestoreActions().first()->trigger());
        model->dispatch()->sync();
        QCOMPARE(model->moduleB()->level(), 1);
        model->moduleB()->unregisterFocusRestoreAction();
        QVERIFY(model->focusRestoreActions().isEmpty());
    }

    void shortcutRunsForTheCurrentModelOnly_data()
    {
        QTest::addColumn<bool>("current");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("active");
        QTest::addColumn<int>("expectedRuns");
        QTest::newRow("current, enabled, active") << true << true << true << 1;
        QTest::newRow("not the current model") << false << true << true << 0;
        QTest::newRow("disabled by the user") << true << false << true << 0;
        QTest::newRow("owner switched off") << true << true << false << 0;
    }

    void shortcutRunsForTheCurrentModelOnly()
    {
        QFETCH(bool, current);
        QFETCH(bool, enabled);
        QFETCH(bool, active);
        QFETCH(int, expectedRuns);
        auto model = makeModel();
        int runs = 0;
        bool sawRepeat = true;
        model->moduleA()->registerShortcutAction(VxShortcutAction::ColorMode_LoopAllColorMode, [&](QKeyEvent *event) {
            ++runs;
            sawRepeat = event->isAutoRepeat();
            return true;
        });
        // Shift+1 is reported with its unshifted key.
        model->moduleA()->registerShortcutKeys(VxShortcutAction::ColorMode_LoopAllColorMode,
                                               {QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_1)});
        VxShortcutAction *action = model->shortcutAction(VxShortcutAction::ColorMode_LoopAllColorMode);
        QCOMPARE(action->title(), VxActionInterface::ColorMode);
        action->setEnabled(enabled);
        action->setActive(active);
        model->setCurrentModel(current);

        VxPlatformNotifications::instance()->pressKey(
            QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Exclam));
        QCOMPARE(runs, expectedRuns);
        if (expectedRuns)
            QVERIFY(!sawRepeat);
    }

    void shortcutActionsAndDuplicates()
    {
        auto model = makeModel();
        QCOMPARE(model->shortcutActions().size(), VxShortcutAction::ActionNameCount);
        QCOMPARE(model->shortcutAction(VxShortcutAction::Kvm_LoopAllKvmSwitch)->title(), VxActionInterface::KvmSwitch);
        QCOMPARE(model->shortcutAction(VxShortcutAction::Input_SwitchtoThunderbolt4)->title(), VxActionInterface::Input);
        QCOMPARE(model->shortcutAction(VxShortcutAction::ExtraCopyPaste_Paste)->title(),
                 VxActionInterface::ExtraCopyPaste);
        const QKeyCombination combo(Qt::AltModifier, Qt::Key_K);
        model->moduleA()->registerShortcutKeys(VxShortcutAction::ExtraCopyPaste_Copy, {combo});
        model->moduleA()->registerShortcutKeys(VxShortcutAction::ExtraCopyPaste_Paste, {combo});
        QVERIFY(model->shortcutAction(VxShortcutAction::ExtraCopyPaste_Copy)->isDuplicated());
        model->moduleA()->registerShortcutKeys(VxShortcutAction::ExtraCopyPaste_Paste, {});
        QVERIFY(!model->shortcutAction(VxShortcutAction::ExtraCopyPaste_Copy)->isDuplicated());
        QVERIFY(!model->shortcutAction(VxShortcutAction::ExtraCopyPaste_Paste)->hasCombination());
    }

    void propertySnapshotReachesTheUpdateHandler()
    {
        auto model = makeModel();
        RecordingModuleA *module = model->moduleA();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("without a property snapshot"));
        module->fireUpdateSettingEvent(VxDataCollection::SOURCE_USER);
        QCOMPARE(module->lastSnapshotSource(), -1);

        module->takePropertySnapshot();
        module->setLevel(9);
        model->dispatch()->sync();
        module->fireUpdateSettingEvent(VxDataCollection::SOURCE_SYNC);
        QCOMPARE(module->lastSnapshotSource(), int(VxDataCollection::SOURCE_SYNC));
        QCOMPARE(module->lastSnapshot().value(QStringLiteral("level")).toInt(), 0);
        QCOMPARE(module->lastSnapshot().value(QStringLiteral("syncEnable")).toBool(), true);
        QCOMPARE(module->level(), 9);
    }

    void hostMembersOfTheModel()
    {
        TestPackage package;
        QCOMPARE(package.name(), QStringLiteral("TestPackage"));
        QCOMPARE(package.qmlBasePath(), QStringLiteral("TestPackage/qml/TestPackage"));
        QCOMPARE(package.version(), QStringLiteral("1.0.0"));
        QCOMPARE(qobject_cast<VxPackagesInterface *>(&package), static_cast<VxPackagesInterface *>(&package));

        std::unique_ptr<VxMonitorModel> model(package.modelConstructor()(nullptr, TestMonitor::makeInfo("SN9", &m_monitor)));
        m_monitor->setRegister(VxMonitorModel::VcpRestoreColorDefaults, 0, 1);
        model->dispatch()->sync();
        QVERIFY(model->inWidgets(QStringLiteral("VxVolumeWidget")));
        QVERIFY(model->inWidgets(QStringLiteral("VxBrightnessWidget.qml")));
        QVERIFY(!model->inWidgets(QStringLiteral("VxSmartKvmBasicWidget")));
        QCOMPARE(model->nickName(), QStringLiteral("VXTEST1"));
        QVERIFY(!model->isModelBuiltIn());
        QCOMPARE(VxUtils::packageName(model->module(QStringLiteral("RecordingModuleB"))), QStringLiteral("TestPackage"));

        // Resetting the colour writes VCP 0x08 and re-reads every module.
        RecordingModule::clearCalls();
        model->resetCurrentColorMode();
        model->dispatch()->sync();
        // (the 5 s restore delay moves the fake clock on, so a periodic round may join in)
        QVERIFY(RecordingModule::callTexts().count("RecordingModuleB:task") >= 1);
        QCOMPARE(m_monitor->value(VxMonitorModel::VcpRestoreColorDefaults), 1);
    }

    void hdrChangesReachQmlWhoeverMakesThem()
    {
        auto model = makeModel();
        VxPlatform *platform = VxPlatform::instance();
        platform->setHdrSupported(model->info(), true);
        QSignalSpy changed(model.get(), &VxMonitorModel::isHDRChanged);

        model->setHDR(true); // from the widget
        QCOMPARE(changed.count(), 1);
        QVERIFY(model->isHDR());
        platform->setHdrEnabled(model->info(), false); // from the system's settings
        QCOMPARE(changed.count(), 2);
        QVERIFY(!model->isHDR());
        platform->setHdrEnabled(model->info(), false); // no change, no signal
        QCOMPARE(changed.count(), 2);

        platform->setHdrSupported(model->info(), false);
        model->setHDR(true); // refused
        QCOMPARE(changed.count(), 2);
    }
};

QTEST_MAIN(TestVxMonitorModel)
#include "tst_vxmonitormodel.moc"
