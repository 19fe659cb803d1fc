/*
 * Checks how a VxFocusMode mirror follows the Focus mode, the mode list and the access grant held
 * by the platform singletons. A test sets up the platform, builds a local mirror and then moves
 * it, either with sync() or through a change the platform announces itself. SignalLog and
 * QSignalSpy attach after the set-up, so they hold only the signals of the step under test. The
 * last test works on the shared VxFocusMode::instance() instead, because it is about several
 * queues reaching one object.
 */
#include "VxFocusMode.h"

#include <FocusModeInfo.h>
#include <VxPlatform.h>
#include <VxPlatformFocusMode.h>
#include <VxUtils.h>
#include <XDispatch.h>

#include <QRegularExpression>
#include "TestProgram.h"
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>

VX_REGISTER_PACKAGE(OstraPackage)

namespace {

using ModeList = QList<QPair<QString, QString>>;

const QString Work = QStringLiteral("com.apple.focus.work");
const QString Sleep = QStringLiteral("com.apple.sleep.sleep-mode");
const QString Personal = QStringLiteral("com.apple.focus.personal-time");

VxPlatformFocusMode *platform()
{
    return VxPlatformFocusMode::instance();
}

/** Every signal of a mirror, in the order they came. */
class SignalLog : public QObject
{
public:
    // The log is the context object of the connections, so they end with it. Mirror and log live
    // on the same thread, so each lambda runs inside the emit and names keeps the true order.
    // Signals from before the log was made are not in it.
    explicit SignalLog(VxFocusMode *mirror)
    {
        connect(mirror, &VxFocusMode::currentModeChanged, this,
                [this] { names.append(QStringLiteral("currentMode")); });
        connect(mirror, &VxFocusMode::stateChanged, this, [this] { names.append(QStringLiteral("state")); });
        connect(mirror, &VxFocusMode::modeListChanged, this, [this] { names.append(QStringLiteral("modeList")); });
        connect(mirror, &VxFocusMode::grantedChanged, this, [this] { names.append(QStringLiteral("granted")); });
    }
    QStringList names;
};

// Keeps the order of the list, so comparing the result checks the sorting as well as the content.
QStringList idsOf(const QList<FocusModeInfo *> &modes)
{
    QStringList ids;
    for (const FocusModeInfo *mode : modes)
        ids.append(mode->id());
    return ids;
}

} // namespace

class TestFocusMode : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // The singletons outlive a test function, and init() also runs before each data row.
        // Without the resets, modes, a stale id setting or a required grant would carry over into
        // the next case.
        platform()->reset();
        VxPlatform::instance()->reset();
    }

    void firstSync_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("currentMode");
        QTest::addColumn<bool>("state");
        QTest::addColumn<QStringList>("emitted");
        // The mirror goes from the unknown id to an empty one, which counts as a change of mode,
        // while state goes from false to false and stays silent.
        QTest::newRow("no Focus: leaves MODE_UNKNOWN for nothing, state stays")
            << QString() << QString() << false << QStringList{QStringLiteral("currentMode")};
        QTest::newRow("a Focus: the mode comes before the state")
            << Work << Work << true << QStringList{QStringLiteral("currentMode"), QStringLiteral("state")};
    }
    void firstSync()
    {
        QFETCH(QString, focus);
        QFETCH(QString, currentMode);
        QFETCH(bool, state);
        QFETCH(QStringList, emitted);
        platform()->setModes({{Work, QStringLiteral("Work")}, {Sleep, QStringLiteral("Sleep")}});
        platform()->setCurrentMode(focus);
        // The mirror is made after the platform's change, so only sync() moves it.
        VxFocusMode mirror;
        // A new mirror holds the unknown id rather than an empty one, so "not read yet" differs
        // from "no Focus".
        QCOMPARE(mirror.currentMode(), VxFocusMode::unknownModeId());
        SignalLog log(&mirror);
        // Expected only for the row that turns the state on: QTest fails a test whose ignored
        // message never arrives.
        if (state)
            QTest::ignoreMessage(QtInfoMsg, "[VxFocusMode] sync focus mode state changed: true");
        mirror.sync();
        QCOMPARE(mirror.currentMode(), currentMode);
        QCOMPARE(mirror.state(), state);
        QCOMPARE(log.names, emitted);
    }

    void focusTurningOffClearsTheModeThenTheState()
    {
        platform()->setModes({{Work, QStringLiteral("Work")}});
        platform()->setCurrentMode(Work);
        VxFocusMode mirror;
        mirror.sync();
        // Made after the first sync(), so the signals of switching Work on are left out.
        SignalLog log(&mirror);
        // Changes the platform without a notification, so both signals below must come from the
        // second sync().
        platform()->switchModeSilently(QString());
        mirror.sync();
        QCOMPARE(mirror.currentMode(), QString());
        QVERIFY(!mirror.state());
        QCOMPARE(log.names, (QStringList{QStringLiteral("currentMode"), QStringLiteral("state")}));
    }

    // A switch whose notification never came still reaches the mirror at the next sync.
    void syncCatchesAMissedModeSwitch()
    {
        platform()->setModes({{Work, QStringLiteral("Work")}, {Sleep, QStringLiteral("Sleep")}});
        platform()->setCurrentMode(Work);
        VxFocusMode mirror;
        mirror.sync();
        SignalLog log(&mirror);
        mirror.sync();
        QCOMPARE(log.names, QStringList()); // unchanged: silent
        platform()->switchModeSilently(Sleep);
        mirror.sync();
        QCOMPARE(mirror.currentMode(), Sleep);
        // Work to Sleep is Focus to Focus: the state stays true and only the mode signals.
        QCOMPARE(log.names, QStringList{QStringLiteral("currentMode")});
    }

    // The service may keep naming the last mode after a Focus ended; the mirror must not.
    void configChangeWithoutFocusStoresNoStaleId()
    {
        platform()->setModes({{Work, QStringLiteral("Work")}});
        platform()->setCurrentMode(Work);
        VxFocusMode mirror;
        mirror.sync();
        platform()->setReportsStaleId(true);
        platform()->setCurrentMode(QString());
        // Proves the set-up: the platform still names Work although no Focus is on. There is no
        // sync() before the next check, so the mirror has to drop the id while handling the change
        // itself.
        QCOMPARE(platform()->currentFocusModeId(), Work);
        QCOMPARE(mirror.currentMode(), QString());
    }

    void configChangeFollowsTheMode()
    {
        platform()->setModes({{Work, QStringLiteral("Work")}, {Sleep, QStringLiteral("Sleep")}});
        platform()->setCurrentMode(Work);
        VxFocusMode mirror;
        mirror.sync();
        QSignalSpy current(&mirror, &VxFocusMode::currentModeChanged);
        // Unlike switchModeSilently(), this announces the change, so the mirror moves without a
        // sync().
        platform()->setCurrentMode(Sleep);
        QCOMPARE(mirror.currentMode(), Sleep);
        QCOMPARE(current.count(), 1);
        QVERIFY(mirror.state()); // the state follows at the next sync only
    }

    void modeListIsSortedByIdAndNamesItsModes()
    {
        platform()->setModes(
            {{Work, QStringLiteral("Work")}, {Personal, QStringLiteral("Personal")}, {Sleep, QStringLiteral("Sleep")}});
        VxFocusMode mirror;
        // The order is by id, not by name: "com.apple.focus.personal-time",
        // "com.apple.focus.work", "com.apple.sleep.sleep-mode". By name, Sleep would come before
        // Work.
        QCOMPARE(idsOf(mirror.modeList()), (QStringList{Personal, Work, Sleep}));
        QCOMPARE(mirror.modeName(Sleep), QStringLiteral("Sleep"));
        // An id that is not in the list gives an empty name.
        QCOMPARE(mirror.modeName(QStringLiteral("com.apple.focus.gaming")), QString());
    }

    void rebuildSignals_data()
    {
        QTest::addColumn<ModeList>("before");
        QTest::addColumn<ModeList>("after");
        QTest::addColumn<int>("signalCount");
        const ModeList one{{Work, QStringLiteral("Work")}};
        QTest::newRow("empty to empty is silent") << ModeList() << ModeList() << 0;
        QTest::newRow("empty to one") << ModeList() << one << 1;
        QTest::newRow("one to empty") << one << ModeList() << 1;
        // Equal content still signals, because the FocusModeInfo objects are new and a reader must
        // let go of the old pointers. Only empty to empty has nothing to replace.
        QTest::newRow("same list: objects replaced") << one << one << 1;
    }
    void rebuildSignals()
    {
        QFETCH(ModeList, before);
        QFETCH(ModeList, after);
        QFETCH(int, signalCount);
        platform()->setModes(before);
        // Built with the first list and spied on afterwards, so the count covers only the second
        // setModes().
        VxFocusMode mirror;
        QSignalSpy list(&mirror, &VxFocusMode::modeListChanged);
        platform()->setModes(after);
        QCOMPARE(list.count(), signalCount);
    }

    // Readers re-read the list on modeListChanged, so the old objects must outlive the signal.
    void replacedModesGoAfterTheSignal()
    {
        platform()->setModes({{Work, QStringLiteral("Work")}});
        VxFocusMode mirror;
        // QPointer turns null when the object is destroyed, so it can be asked about the old mode
        // without touching freed memory.
        QPointer<FocusModeInfo> old = mirror.modeList().constFirst();
        bool aliveAtSignal = false;
        connect(&mirror, &VxFocusMode::modeListChanged, this, [&] { aliveAtSignal = !old.isNull(); });
        platform()->setModes({{Sleep, QStringLiteral("Sleep")}});
        QVERIFY(aliveAtSignal);
        // Deferred deletes wait for the event loop, which does not run inside a test function, so
        // they are sent by hand here. The comma expression then yields old.isNull().
        QTRY_VERIFY_WITH_TIMEOUT((QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete), old.isNull()),
                                 0);
    }

    void badModesAreSkipped()
    {
        // One ignoreMessage() covers one message, hence two: one for the empty id and one for the
        // second Work.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("skips a Focus mode with an empty or repeated id"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("skips a Focus mode with an empty or repeated id"));
        platform()->setModes({{Work, QStringLiteral("Work")},
                              {QString(), QStringLiteral("Nameless")},
                              {Work, QStringLiteral("Work again")}});
        VxFocusMode mirror;
        QCOMPARE(idsOf(mirror.modeList()), QStringList{Work});
        // The first entry with an id wins, so the name is not "Work again".
        QCOMPARE(mirror.modeName(Work), QStringLiteral("Work"));
    }

    void grant_data()
    {
        QTest::addColumn<bool>("required");
        QTest::addColumn<bool>("grantedAtStart");
        QTest::addColumn<bool>("grantedAfterAccess");
        QTest::newRow("no grant needed: granted from the start") << false << true << true;
        QTest::newRow("grant needed: granted once the user allowed") << true << false << true;
    }
    void grant()
    {
        QFETCH(bool, required);
        QFETCH(bool, grantedAtStart);
        QFETCH(bool, grantedAfterAccess);
        platform()->setGrantRequired(required);
        VxFocusMode mirror;
        QCOMPARE(mirror.granted(), grantedAtStart);
        QSignalSpy granted(&mirror, &VxFocusMode::grantedChanged);
        mirror.sync();
        // A sync() before the user has allowed access must not change the grant.
        QCOMPARE(mirror.granted(), grantedAtStart);
        VxPlatform::instance()->setFullDiskAccessGranted(true);
        mirror.sync();
        QCOMPARE(mirror.granted(), grantedAfterAccess);
        // With no grant needed the value is true throughout and nothing signals. With one needed
        // it goes from false to true, which is one signal.
        QCOMPARE(granted.count(), grantedAtStart == grantedAfterAccess ? 0 : 1);
    }

    void grantOpensTheSystemSettings()
    {
        VxFocusMode mirror;
        mirror.grant();
        QVERIFY(VxPlatform::instance()->calls().contains(QStringLiteral("openFullDiskAccessSettings()")));
    }

    // Monitors are built and polled from their own queues: one mirror, living on the GUI thread,
    // changing there only, and the calls of one round answered by one pass.
    void concurrentInstanceAndSync()
    {
        platform()->setModes({{Work, QStringLiteral("Work")}});
        platform()->setCurrentMode(Work);
        constexpr int Queues = 4;
        std::vector<std::unique_ptr<XDispatch>> queues;
        // Sized up front so that each queue writes only its own element and the lists never grow
        // while the queues run.
        QList<VxFocusMode *> seen(Queues, nullptr);
        QList<bool> onGuiThread(Queues, false);
        for (int i = 0; i < Queues; ++i)
            queues.push_back(std::make_unique<XDispatch>(QStringLiteral("monitor %1").arg(i)));
        for (int i = 0; i < Queues; ++i) {
            queues[i]->post(nullptr, QString(), [&seen, &onGuiThread, i] {
                VxFocusMode *mirror = VxFocusMode::instance();
                mirror->sync();
                mirror->sync();
                seen[i] = mirror;
                onGuiThread[i] = mirror->thread() == QCoreApplication::instance()->thread();
            });
        }
        // Waits for the posted blocks, which hold references to the two lists, before the lists
        // are read.
        for (auto &queue : queues)
            queue->sync();
        VxFocusMode *mirror = VxFocusMode::instance();
        for (int i = 0; i < Queues; ++i) {
            QCOMPARE(seen[i], mirror);
            QVERIFY(onGuiThread[i]);
        }
        // The queues handed their polls over without waiting for the GUI thread.
        QVERIFY(!mirror->state());
        // Attached before the GUI thread's queue is drained, so it sees each change the polls
        // cause.
        QSignalSpy state(mirror, &VxFocusMode::stateChanged);
        // Runs what the queues handed over. Four queues polled twice each, yet the eight calls may
        // give only one stateChanged.
        XDispatch::main()->sync();
        QCOMPARE(mirror->currentMode(), Work);
        QVERIFY(mirror->state());
        QCOMPARE(state.count(), 1);
    }
};

VISTREL_TEST_MAIN(TestFocusMode)
#include "tst_focusmode.moc"
