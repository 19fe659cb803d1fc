/*
 * Drives the pomodoro timer module through a fixture whose clock moves when a test advances it, so
 * whole sessions pass without real waiting. Settings are stored before the module starts, because
 * loading reads and clamps them; the test then calls the timer and compares its state, its signals
 * and the recorded usage events. A session counts down while state() is true, whereas started()
 * covers the whole run and stays true between sessions. Recorded events are shared by all tests,
 * so they are cleared around each test and again wherever start-up or set-up steps would add their
 * own.
 */
#include "VxPomodoroTimer.h"

#include <ModuleTestFixture.h>
#include <UsageEventFilter.h>
#include <VxDataCollection.h>
#include <VxUtils.h>

#include <QRegularExpression>
#include "TestProgram.h"
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>

VX_REGISTER_PACKAGE(ZimbaPackage)

using Session = VxPomodoroTimer::Session;

namespace {

const QString Model = QStringLiteral("VXZTIMER");
const QString PomodoroSerial = QStringLiteral("PT0001");
constexpr int MinuteMs = 60 * 1000;

QList<VxUsageEvent> timerEvents()
{
    return UsageEventFilter().action(VxDataCollection::ACT_FOCUS_TIMER).events();
}

/** The focus-timer events as "on/0", "timer_start/0", ...: value and source. */
QStringList eventTexts()
{
    // The source tells who caused an event. In the expectations below, 0 goes with setState() and
    // with a run ending by itself, 2 with fireExitEvent() and 3 with applyValues().
    return UsageEventFilter().action(VxDataCollection::ACT_FOCUS_TIMER).texts(QStringLiteral("{value}/{source}"));
}

} // namespace

// Qt Test runs the private slots as tests and calls init() and cleanup() around each data row, so
// no row sees the timer state of another. A slot ending in _data fills the table for the slot of
// the same name without the suffix.
class TestPomodoroTimer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void restoresClampedSettings_data();
    void restoresClampedSettings();
    void aReaderMadeBeforeTheStartUpShowsTheTimer_data();
    void aReaderMadeBeforeTheStartUpShowsTheTimer();
    void countdownFollowsTheClock();
    void sessionEnds_data();
    void sessionEnds();
    void jumpPastTheDeadlineEndsTheSessionOnce();
    void stopRestoresTheFullTimeAndRestartCountsAgain();
    void resetEndsTheRun();
    void settersClampToTheWidgetRanges_data();
    void settersClampToTheWidgetRanges();
    void lengthChangeShowsOnlyInAWaitingSession_data();
    void lengthChangeShowsOnlyInAWaitingSession();
    void applyResetsAndSignalsOnTheGuiThread();
    void applyDuringARunReportsNoStartedEvent();
    void exitReportsOnlyATickingCountdown_data();
    void exitReportsOnlyATickingCountdown();

private:
    /** Started on a monitor seen before, with `loops` rounds and `breakMinutes` breaks; events cleared. */
    void startWith(int loops, int breakMinutes);
    /** Starts the current session and lets it run to its end. */
    void runSession();
    // The fixture owns the module, so the pointer must not be kept beyond a reset of m_fixture.
    // The tests ask for it after build() or start(), never before.
    VxPomodoroTimer *timer() const { return m_fixture->module<VxPomodoroTimer>(); }

    std::unique_ptr<ModuleTestFixture> m_fixture;
};

void TestPomodoroTimer::init()
{
    // A fresh fixture is prepared but not started, so that a test can still store settings.
    // Storing the package's own version as the connected one makes the monitor count as seen
    // before, and start-up then calls applyValues(). Without it the monitor would be new and that
    // step would be skipped.
    m_fixture = std::make_unique<ModuleTestFixture>();
    m_fixture->setMonitor(Model, PomodoroSerial);
    m_fixture->addModule<VxPomodoroTimer>();
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    VxDataCollection::clearRecordedEvents();
}

void TestPomodoroTimer::cleanup()
{
    // The fixture goes first, so that anything recorded while it is torn down is cleared as well.
    m_fixture.reset();
    VxDataCollection::clearRecordedEvents();
}

void TestPomodoroTimer::startWith(int loops, int breakMinutes)
{
    // Both settings must be stored before start(), which loads them. Start-up applies the values
    // and thereby records an off event, so the events are cleared last and a test sees just what
    // it causes itself.
    m_fixture->storeModuleSetting<VxPomodoroTimer>(QStringLiteral("loops"), loops);
    m_fixture->storeModuleSetting<VxPomodoroTimer>(QStringLiteral("breakInterval"), breakMinutes);
    m_fixture->start();
    VxDataCollection::clearRecordedEvents();
}

void TestPomodoroTimer::runSession()
{
    // The length is read before the start, while the waiting session still shows its full time. A
    // 25-minute work session gives 1500 seconds, so the clock moves 1500000 ms and lands exactly
    // on the deadline. The next session is then waiting, not ticking, so a further call is needed
    // to run it.
    const int seconds = timer()->remainingTime();
    timer()->setState(true);
    m_fixture->advance(seconds * 1000);
}

void TestPomodoroTimer::restoresClampedSettings_data()
{
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QList<int>>("expected"); // loops, work, break, notifications
    QTest::addColumn<QString>("warning");

    // The expected list has the order of the getters compared in the test. A number outside its
    // range moves to the nearest limit, so 99 rounds become 10 and a break of -1 becomes 0, while
    // text that is no number leaves the default of 2 rounds. The settings a row does not store
    // keep their defaults.
    QTest::newRow("nothing stored: the defaults") << QVariantMap{} << QList<int>{2, 25, 5, 3} << "";
    QTest::newRow("stored values") << QVariantMap{{"loops", 4},
                                                  {"workInterval", 30},
                                                  {"breakInterval", 0},
                                                  {"notifications", 1}}
                                   << QList<int>{4, 30, 0, 1} << "";
    QTest::newRow("work length 0 is raised to 5")
        << QVariantMap{{"workInterval", 0}} << QList<int>{2, 5, 5, 3} << "stored workInterval 0 lies outside 5 to 60";
    QTest::newRow("too many rounds") << QVariantMap{{"loops", 99}} << QList<int>{10, 25, 5, 3}
                                     << "stored loops 99 lies outside 0 to 10";
    QTest::newRow("negative break") << QVariantMap{{"breakInterval", -1}} << QList<int>{2, 25, 0, 3}
                                    << "stored breakInterval -1 lies outside 0 to 30";
    QTest::newRow("unknown notification bits")
        << QVariantMap{{"notifications", 7}} << QList<int>{2, 25, 5, 3} << "stored notifications 7 lies outside 0 to 3";
    QTest::newRow("not a number keeps the default")
        << QVariantMap{{"loops", "many"}} << QList<int>{2, 25, 5, 3} << "stored loops is not a number";
}

void TestPomodoroTimer::restoresClampedSettings()
{
    QFETCH(QVariantMap, stored);
    QFETCH(QList<int>, expected);
    QFETCH(QString, warning);
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        m_fixture->storeModuleSetting<VxPomodoroTimer>(it.key(), it.value());
    // The expectation must be in place before start(), since loading prints the warning. Qt Test
    // also fails the test if the announced message never comes, so this checks that the warning is
    // given. The text is escaped to be matched literally, anywhere within the message.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));

    m_fixture->start();

    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    QCOMPARE((QList<int>{timer()->loops(), timer()->workInterval(), timer()->breakInterval(),
                         timer()->notificationsValue()}),
             expected);
    // A loaded timer waits at the start of a run, so the remaining values come from the clamped
    // settings, not the stored ones. A stored work length of 0 becomes 5 minutes and shows 300
    // seconds.
    QCOMPARE(timer()->remainingLoops(), expected.at(0));
    QCOMPARE(timer()->remainingTime(), expected.at(1) * 60);
    QVERIFY(!timer()->state());
    QVERIFY(!timer()->started());
}

void TestPomodoroTimer::aReaderMadeBeforeTheStartUpShowsTheTimer_data()
{
    QTest::addColumn<bool>("seenBefore");
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("rounds");

    // A monitor seen for the first time gets no applyValues(): only loading tells the reader.
    QTest::newRow("a new monitor") << false << QVariantMap{} << 25 * 60 << 2;
    // The stored values differ from the defaults of 25 minutes and 2 rounds, so a reader that
    // missed the change signals would still show 1500 and 2 instead of 1800 and 3.
    QTest::newRow("a monitor seen before") << true << QVariantMap{{"workInterval", 30}, {"loops", 3}} << 30 * 60 << 3;
}

// As the tile does: it reads the timer as soon as the window lists the monitor, which may come
// before the model's start-up has loaded anything, and follows the change signals from then on.
void TestPomodoroTimer::aReaderMadeBeforeTheStartUpShowsTheTimer()
{
    QFETCH(bool, seenBefore);
    QFETCH(QVariantMap, stored);
    QFETCH(int, seconds);
    QFETCH(int, rounds);
    m_fixture.reset(); // first: its clock leaves the stage before the new one takes it
    m_fixture = std::make_unique<ModuleTestFixture>();
    // init() stored a connected version for the other serial. With this one, the row alone decides
    // whether the monitor counts as new.
    m_fixture->setMonitor(Model, QStringLiteral("PT0002"));
    m_fixture->addModule<VxPomodoroTimer>();
    if (seenBefore)
        m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        m_fixture->storeModuleSetting<VxPomodoroTimer>(it.key(), it.value());

    // build() creates the module but leaves its start-up pending until settle(). The reader below
    // has to take its first values and connect between the two calls, or the case under test would
    // not arise.
    m_fixture->build();
    // The negation binds before the comparison, so this reads as "not new equals seen before" and
    // confirms that the set-up produced the intended kind of monitor.
    QVERIFY(!m_fixture->model()->isNewMonitor() == seenBefore);
    // Serves as the context of both connections. They end with it when the test returns, while the
    // module lives on until cleanup(), so no later signal can write to the local variables.
    QObject reader;
    int shownSeconds = timer()->remainingTime();
    int shownRounds = timer()->remainingLoops();
    QObject::connect(timer(), &VxPomodoroTimer::remainingTimeChanged, &reader,
                     [&] { shownSeconds = timer()->remainingTime(); });
    QObject::connect(timer(), &VxPomodoroTimer::remainingLoopsChanged, &reader,
                     [&] { shownRounds = timer()->remainingLoops(); });
    m_fixture->settle();

    QCOMPARE(shownSeconds, seconds);
    QCOMPARE(shownRounds, rounds);
}

void TestPomodoroTimer::countdownFollowsTheClock()
{
    m_fixture->start();
    QSignalSpy ticks(timer(), &VxPomodoroTimer::remainingTimeChanged);

    timer()->setState(true);
    QCOMPARE(timer()->remainingTime(), 1500);
    // A second is taken off once it has fully passed: after 999 ms the display still shows 1500,
    // and the next millisecond brings 1499.
    m_fixture->advance(999);
    QCOMPARE(timer()->remainingTime(), 1500);
    m_fixture->advance(1);
    QCOMPARE(timer()->remainingTime(), 1499);
    m_fixture->advance(99 * 1000);
    QCOMPARE(timer()->remainingTime(), 1400);
    // One signal for each of the 100 seconds from 1500 down to 1400. Starting adds none, since the
    // shown time does not change, and the single 99-second advance still reports its seconds one
    // by one.
    QCOMPARE(ticks.count(), 100);
    QVERIFY(timer()->started());
}

void TestPomodoroTimer::sessionEnds_data()
{
    QTest::addColumn<int>("loops");
    QTest::addColumn<int>("breakMinutes");
    QTest::addColumn<int>("sessions");
    QTest::addColumn<Session>("session");
    QTest::addColumn<Session>("previous");
    QTest::addColumn<int>("remainingLoops");
    QTest::addColumn<int>("remainingTime");
    QTest::addColumn<bool>("started");

    // A round ends with its break, or with the work session if the break length is 0. With 2
    // rounds and 5-minute breaks, session 1 leaves 2 rounds, session 2 leaves 1, and session 4
    // uses up the last. The run then ends and the timer returns to its initial state: work next,
    // break as the previous session, all rounds restored. That is why the rows ending a run
    // without breaks still expect SessionBreak as previous, while a round end within the run
    // expects SessionWork.
    QTest::newRow("work ends, the break is next")
        << 2 << 5 << 1 << Session::SessionBreak << Session::SessionWork << 2 << 300 << true;
    QTest::newRow("break ends with two rounds left")
        << 2 << 5 << 2 << Session::SessionWork << Session::SessionBreak << 1 << 1500 << true;
    QTest::newRow("the last break ends the run")
        << 2 << 5 << 4 << Session::SessionWork << Session::SessionBreak << 2 << 1500 << false;
    QTest::newRow("no break: every work end ends a round")
        << 2 << 0 << 1 << Session::SessionWork << Session::SessionWork << 1 << 1500 << true;
    QTest::newRow("no break: the last round ends the run")
        << 2 << 0 << 2 << Session::SessionWork << Session::SessionBreak << 2 << 1500 << false;
    QTest::newRow("no rounds: the first round end ends the run")
        << 0 << 0 << 1 << Session::SessionWork << Session::SessionBreak << 0 << 1500 << false;
}

void TestPomodoroTimer::sessionEnds()
{
    QFETCH(int, loops);
    QFETCH(int, breakMinutes);
    QFETCH(int, sessions);
    QFETCH(Session, session);
    QFETCH(Session, previous);
    QFETCH(int, remainingLoops);
    QFETCH(int, remainingTime);
    QFETCH(bool, started);
    startWith(loops, breakMinutes);
    QSignalSpy finished(timer(), &VxPomodoroTimer::sessionFinished);

    for (int i = 0; i < sessions; ++i)
        runSession();

    QCOMPARE(finished.count(), sessions);
    QCOMPARE(timer()->session(), session);
    QCOMPARE(timer()->previousSession(), previous);
    QCOMPARE(timer()->remainingLoops(), remainingLoops);
    QCOMPARE(timer()->remainingTime(), remainingTime);
    QCOMPARE(timer()->started(), started);
    QVERIFY(!timer()->state());
    // A run reports "on" once at its first start, however many sessions follow, and "off" once
    // when its last round ends. Four sessions with two rounds thus give on/0 and off/0, but four
    // timer_start/0 events.
    QStringList startedEvents{QStringLiteral("on/0")};
    if (!started)
        startedEvents.append(QStringLiteral("off/0"));
    QStringList onOff = eventTexts().filter(QRegularExpression(QStringLiteral("^(on|off)/")));
    QCOMPARE(onOff, startedEvents);
    QCOMPARE(eventTexts().count(QStringLiteral("timer_start/0")), sessions);
}

void TestPomodoroTimer::jumpPastTheDeadlineEndsTheSessionOnce()
{
    startWith(2, 5);
    QSignalSpy finished(timer(), &VxPomodoroTimer::sessionFinished);

    timer()->setState(true);
    // The clock moves 75 minutes at once, three times the work length. The 50 minutes beyond the
    // deadline are not charged to the break, which keeps its full 300 seconds, and no second
    // session end is reported.
    m_fixture->advance(3 * 25 * MinuteMs);

    QCOMPARE(finished.count(), 1);
    QCOMPARE(timer()->session(), Session::SessionBreak);
    QCOMPARE(timer()->remainingTime(), 300);
    QCOMPARE(timer()->remainingLoops(), 2);
    m_fixture->advance(10 * MinuteMs);
    QCOMPARE(timer()->remainingTime(), 300); // stopped: the break waits for the user
}

void TestPomodoroTimer::stopRestoresTheFullTimeAndRestartCountsAgain()
{
    startWith(2, 5);
    timer()->setState(true);
    m_fixture->advance(1400 * 1000);
    QCOMPARE(timer()->remainingTime(), 100);

    // Stopping drops the progress of the session but does not end the run, so started() stays
    // true. The restart therefore adds a second timer_start event without another "on", and the
    // stop itself records nothing.
    timer()->setState(false);
    QCOMPARE(timer()->remainingTime(), 1500);
    QVERIFY(timer()->started());
    m_fixture->advance(5 * MinuteMs);
    QCOMPARE(timer()->remainingTime(), 1500);
    timer()->setState(true);
    m_fixture->advance(1000);

    QCOMPARE(timer()->remainingTime(), 1499);
    QCOMPARE(eventTexts(), (QStringList{"on/0", "timer_start/0", "timer_start/0"}));
}

void TestPomodoroTimer::resetEndsTheRun()
{
    startWith(3, 5);
    runSession();
    timer()->setState(true);
    // The spy is made after the completed work session, so its count covers just the break that is
    // ticking when reset() is called. The 10 minutes that follow exceed the 5-minute break and
    // would reveal a countdown left running.
    QSignalSpy finished(timer(), &VxPomodoroTimer::sessionFinished);

    timer()->reset();
    m_fixture->advance(10 * MinuteMs);

    QVERIFY(!timer()->state());
    QVERIFY(!timer()->started());
    QCOMPARE(timer()->session(), Session::SessionWork);
    QCOMPARE(timer()->previousSession(), Session::SessionBreak);
    QCOMPARE(timer()->remainingTime(), 1500);
    QCOMPARE(timer()->remainingLoops(), 3);
    QCOMPARE(finished.count(), 0);
}

void TestPomodoroTimer::settersClampToTheWidgetRanges_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("warns");

    // The rows use values just outside, inside or on the limits: 5 to 60 for work, 0 to 30 for
    // breaks, 0 to 10 for rounds and 0 to 3 for notifications. Zero is valid for a break but not
    // for work, which is raised to 5.
    QTest::newRow("work 0") << "workInterval" << 0 << 5 << true;
    QTest::newRow("work 61") << "workInterval" << 61 << 60 << true;
    QTest::newRow("work 30") << "workInterval" << 30 << 30 << false;
    QTest::newRow("break 45") << "breakInterval" << 45 << 30 << true;
    QTest::newRow("break 0 is no break") << "breakInterval" << 0 << 0 << false;
    QTest::newRow("rounds -3") << "loops" << -3 << 0 << true;
    QTest::newRow("rounds 11") << "loops" << 11 << 10 << true;
    QTest::newRow("notifications -1") << "notifications" << -1 << 0 << true;
    QTest::newRow("notifications sound only") << "notifications" << 2 << 2 << false;
    QTest::newRow("rounds left -1") << "remainingLoops" << -1 << 0 << true;
    QTest::newRow("rounds left 11") << "remainingLoops" << 11 << 10 << true;
    QTest::newRow("rounds left 4") << "remainingLoops" << 4 << 4 << false;
}

void TestPomodoroTimer::settersClampToTheWidgetRanges()
{
    QFETCH(QString, property);
    QFETCH(int, requested);
    QFETCH(int, expected);
    QFETCH(bool, warns);
    m_fixture->start();
    // The pattern accepts the requested number with or without a minus sign, and the property name
    // in front ties the warning to the right setter. It has to be announced before setProperty()
    // triggers it.
    if (warns)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(property + QStringLiteral(" -?\\d+ lies outside")));

    // Going through the property system lets one test cover all the setters by name. setProperty()
    // returns true for a declared property that accepts the value, so a mistyped name in a row
    // fails here. Clamping does not make it false.
    QVERIFY(timer()->setProperty(qPrintable(property), requested));

    QCOMPARE(timer()->property(qPrintable(property)).toInt(), expected);
    // The rounds left belong to the run in progress and are not kept.
    if (property != QLatin1String("remainingLoops"))
        QCOMPARE(m_fixture->storedModuleSetting(QStringLiteral("VxPomodoroTimer"), property).toInt(), expected);
}

void TestPomodoroTimer::lengthChangeShowsOnlyInAWaitingSession_data()
{
    QTest::addColumn<int>("sessionsRun");
    QTest::addColumn<bool>("ticking");
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("remainingTime");

    // A new length shows at once if it belongs to the session that is waiting. A ticking one keeps
    // its old deadline: 10 seconds into work leaves 1500 - 10 = 1490, and 10 seconds into a break
    // leaves 300 - 10 = 290. Having run one session puts the break next.
    QTest::newRow("waiting work shows the new work length") << 0 << false << "workInterval" << 30 << 1800;
    QTest::newRow("ticking work keeps counting") << 0 << true << "workInterval" << 30 << 1490;
    QTest::newRow("waiting break ignores the work length") << 1 << false << "workInterval" << 30 << 300;
    QTest::newRow("waiting break shows the new break length") << 1 << false << "breakInterval" << 10 << 600;
    QTest::newRow("ticking break keeps counting") << 1 << true << "breakInterval" << 10 << 290;
    QTest::newRow("waiting work ignores the break length") << 0 << false << "breakInterval" << 10 << 1500;
}

void TestPomodoroTimer::lengthChangeShowsOnlyInAWaitingSession()
{
    QFETCH(int, sessionsRun);
    QFETCH(bool, ticking);
    QFETCH(QString, property);
    QFETCH(int, minutes);
    QFETCH(int, remainingTime);
    startWith(2, 5);
    for (int i = 0; i < sessionsRun; ++i)
        runSession();
    if (ticking) {
        timer()->setState(true);
        m_fixture->advance(10 * 1000);
    }

    timer()->setProperty(qPrintable(property), minutes);

    QCOMPARE(timer()->remainingTime(), remainingTime);
    QCOMPARE(timer()->state(), ticking);
}

void TestPomodoroTimer::applyResetsAndSignalsOnTheGuiThread()
{
    m_fixture->storeModuleSetting<VxPomodoroTimer>(QStringLiteral("loops"), 3);
    // As start-up is still pending after build(), the connections made here catch the signals of
    // both loading and applying once settle() runs it.
    m_fixture->build();
    QStringList order;
    QList<QThread *> threads;
    // Returns a slot that notes its name and the thread it runs on. A direct connection calls the
    // slot in the emitting thread, so the noted thread is the emitter's. A queued one would run on
    // the receiver's thread and prove nothing.
    const auto record = [&](const char *name) {
        return [&order, &threads, name] {
            order.append(QString::fromLatin1(name));
            threads.append(QThread::currentThread());
        };
    };
    VxPomodoroTimer *module = timer();
    connect(module, &VxPomodoroTimer::startedChanged, this, record("started"), Qt::DirectConnection);
    connect(module, &VxPomodoroTimer::stateChanged, this, record("state"), Qt::DirectConnection);
    connect(module, &VxPomodoroTimer::loopsChanged, this, record("loops"), Qt::DirectConnection);
    connect(module, &VxPomodoroTimer::sessionChanged, this, record("session"), Qt::DirectConnection);
    connect(module, &VxPomodoroTimer::workIntervalChanged, this, record("work"), Qt::DirectConnection);
    connect(module, &VxPomodoroTimer::breakIntervalChanged, this, record("break"), Qt::DirectConnection);
    connect(module, &VxPomodoroTimer::remainingLoopsChanged, this, record("remainingLoops"), Qt::DirectConnection);
    connect(module, &VxPomodoroTimer::remainingTimeChanged, this, record("remainingTime"), Qt::DirectConnection);
    connect(module, &VxPomodoroTimer::notificationsChanged, this, record("notifications"), Qt::DirectConnection);

    m_fixture->settle();

    // Loading signals what it changed (the stored rounds), then applying signals everything.
    QCOMPARE(order, (QStringList{"loops", "remainingLoops", "started", "state", "loops", "session", "work", "break",
                                 "remainingLoops", "remainingTime", "notifications"}));
    for (QThread *thread : std::as_const(threads))
        QCOMPARE(thread, QThread::currentThread());
    QCOMPARE(timer()->remainingLoops(), 3);
    QCOMPARE(eventTexts(), QStringList{"off/3"});
}

void TestPomodoroTimer::applyDuringARunReportsNoStartedEvent()
{
    startWith(2, 5);
    timer()->setState(true);
    // Removes the events of starting the run, so that the list below holds just what applyValues()
    // adds. It ends the run with a single off/3, without the off/0 of a run that finishes by
    // itself.
    VxDataCollection::clearRecordedEvents();

    timer()->applyValues();

    QVERIFY(!timer()->started());
    QVERIFY(!timer()->state());
    QCOMPARE(eventTexts(), QStringList{"off/3"});
}

void TestPomodoroTimer::exitReportsOnlyATickingCountdown_data()
{
    QTest::addColumn<int>("sessionsRun");
    QTest::addColumn<bool>("ticking");
    QTest::addColumn<QStringList>("events");

    // The third row has a run in progress with its break waiting. It expects no event, so state()
    // decides here, not started().
    QTest::newRow("ticking") << 0 << true << QStringList{"off/2"};
    QTest::newRow("idle") << 0 << false << QStringList{};
    QTest::newRow("waiting for the break") << 1 << false << QStringList{};
}

void TestPomodoroTimer::exitReportsOnlyATickingCountdown()
{
    QFETCH(int, sessionsRun);
    QFETCH(bool, ticking);
    QFETCH(QStringList, events);
    startWith(2, 5);
    for (int i = 0; i < sessionsRun; ++i)
        runSession();
    // For the rows that do not tick this leaves the timer stopped. The events of the set-up are
    // cleared afterwards, so that only fireExitEvent() can fill the list.
    timer()->setState(ticking);
    VxDataCollection::clearRecordedEvents();

    timer()->fireExitEvent();

    QCOMPARE(eventTexts(), events);
}

// The class uses Q_OBJECT inside a .cpp file, so the generated .moc file has to be included after
// the class definition. Without it the meta-object code would be undefined when linking.
VISTREL_TEST_MAIN(TestPomodoroTimer)
#include "tst_pomodorotimer.moc"
