/*
 * Checks a list of sync tasks that reads values on a worker queue and gives the differing ones to
 * an owner object on the GUI thread. A list is told which owner properties to hold, then tasks are
 * added and run, one per `runNext()` or all by `run()`. A reading goes through `adopt()`, is
 * compared with the held value, and changes the owner only after the last task. The remaining
 * tests record names in a string list to fix the order in which sub-tasks, next tasks and appended
 * tasks run.
 */
#include <VxSyncTasks.h>
#include <XDispatch.h>

#include "TestProgram.h"
#include <QtTest>

#include <memory>

// A module's state as QML reads it: one property on the GUI thread.
class HeldLevel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int level MEMBER m_level)
    Q_PROPERTY(int gain MEMBER m_gain)

public:
    int m_level = 0;
    int m_gain = 0;
    QStringList adopted; // "name=value" in the order adopted, GUI thread only
    // Sticky: one adoption on a wrong thread keeps it true, whatever the later ones do.
    bool adoptedOffThread = false;
};

namespace {

// Runs `tasks` as the monitor model does: one queue task per sync task, on a worker queue.
void runOnQueue(XDispatch &queue, VxSyncTasks &tasks)
{
    // Starts true so that even an empty list gets one `runNext()` call. The lambda may write to
    // this local by reference because `sync()` has run it before the loop condition is read again.
    bool more = true;
    while (more)
        queue.sync(nullptr, [&] { more = tasks.runNext(); });
}

// A task that reads `reading` for the owner's property `name` and adopts it when it differs.
VxSyncTasks::Task readingTask(VxSyncTasks &tasks, HeldLevel &owner, const char *name, int reading)
{
    // Building the task reads nothing; the comparison happens when the list runs it. `tasks`,
    // `owner` and the characters behind `name` are captured without a copy, so they must outlive
    // the run; the callers pass string literals and locals of the test.
    return [&tasks, &owner, name, reading] {
        // The inner lambda is the change itself and runs only if the reading differs from the held
        // value. With level held at 5, a reading of 5 leaves no trace in `adopted`, while 6 adds
        // "level=6".
        tasks.adopt(QString::fromLatin1(name), reading, [&owner, name, reading] {
            owner.adoptedOffThread |= QThread::currentThread() != owner.thread();
            owner.setProperty(name, reading);
            owner.adopted << QStringLiteral("%1=%2").arg(QLatin1String(name)).arg(reading);
        });
    };
}

} // namespace

class TestVxSyncTasks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findingsAreHandedOverOncePerList_data()
    {
        // `handOvers` counts crossings to the GUI thread, not changed values, so two changes in
        // one list still expect 1.
        QTest::addColumn<int>("levelRead");
        QTest::addColumn<int>("gainRead");
        QTest::addColumn<int>("handOvers");
        QTest::addColumn<QStringList>("adopted");

        // The owner holds level 5 and gain 2.
        QTest::newRow("nothing changed: no hand-over") << 5 << 2 << 0 << QStringList{};
        // Level 5 equals the held 5 and is dropped; gain 3 differs from the held 2, so only
        // "gain=3" arrives.
        QTest::newRow("one value changed") << 5 << 3 << 1 << QStringList{QStringLiteral("gain=3")};
        QTest::newRow("both changed: one hand-over, in reading order")
            << 6 << 3 << 1 << QStringList{QStringLiteral("level=6"), QStringLiteral("gain=3")};
    }

    void findingsAreHandedOverOncePerList()
    {
        QFETCH(int, levelRead);
        QFETCH(int, gainRead);
        QFETCH(int, handOvers);
        QFETCH(QStringList, adopted);

        HeldLevel owner;
        // The values are set before the list holds the properties, so that the readings are
        // compared with 5 and 2 rather than with the zeros of a new object.
        owner.m_level = 5;
        owner.m_gain = 2;
        XDispatch queue(QStringLiteral("synctasks"));
        VxSyncTasks tasks(QStringLiteral("VxLevel"), &owner);
        tasks.holdProperty("level");
        tasks.holdProperty("gain");
        tasks.addTask(readingTask(tasks, owner, "level", levelRead));
        tasks.addTask(readingTask(tasks, owner, "gain", gainRead));
        tasks.addTask([] {}); // a list's last task need not find anything

        // The counter is static and shared by all queues of the process, so only the difference
        // across the run says anything about this list.
        const quint64 before = XDispatch::handOversMade();
        // No event loop is spun afterwards: the checks below rely on the changes having reached
        // the owner by the time the last `sync()` returns.
        runOnQueue(queue, tasks);

        QCOMPARE(XDispatch::handOversMade() - before, quint64(handOvers));
        QCOMPARE(owner.adopted, adopted);
        QVERIFY(!owner.adoptedOffThread);
        QCOMPARE(owner.m_level, levelRead);
        QCOMPARE(owner.m_gain, gainRead);
        QCOMPARE(tasks.pendingChanges(), 0);
    }

    void subTaskFindingIsHeldForItsParent()
    {
        HeldLevel owner;
        owner.m_level = 5;
        VxSyncTasks tasks(QStringLiteral("VxLevel"), &owner);
        tasks.holdProperty("level");
        // An invalid variant here and -1 below are values the task cannot produce, so a task that
        // never ran fails the comparisons.
        QVariant seenByParent;
        int levelSeenByParent = -1;
        tasks.addTask([&] {
            tasks.addSubTask(readingTask(tasks, owner, "level", 8));
            seenByParent = tasks.held(QStringLiteral("level"));
            levelSeenByParent = owner.m_level;
        });
        tasks.addTask(readingTask(tasks, owner, "level", 8)); // the same reading again: nothing more to adopt

        // Within the first task the held level is already 8 while `m_level` is still 5. The second
        // task's 8 is compared with the held 8, not with the owner's 5, so "level=8" is adopted
        // once.
        tasks.run();

        QCOMPARE(seenByParent, QVariant(8));
        QCOMPARE(levelSeenByParent, 5); // the owner's state changes only after the list's last task
        QCOMPARE(owner.adopted, QStringList{QStringLiteral("level=8")});
    }

    void newerValueSetMeanwhileIsNotUndone_data()
    {
        // The negative value is a marker tested by `setMeanwhile >= 0`, so a row cannot use it as
        // a real level.
        QTest::addColumn<int>("setMeanwhile"); // -1: nobody sets the level while the list runs
        QTest::addColumn<int>("expected");

        QTest::newRow("nobody set it: the reading is adopted") << -1 << 9;
        QTest::newRow("the user set 7 after the read: 7 stays") << 7 << 7;
    }

    void newerValueSetMeanwhileIsNotUndone()
    {
        QFETCH(int, setMeanwhile);
        QFETCH(int, expected);

        HeldLevel owner;
        owner.m_level = 5;
        XDispatch queue(QStringLiteral("synctasks"));
        VxSyncTasks tasks(QStringLiteral("VxLevel"), &owner);
        tasks.holdProperty("level");
        tasks.addTask(readingTask(tasks, owner, "level", 9));
        // The empty second task leaves a gap between reading 9 and handing it over; with a single
        // task, no write could fall between the two.
        tasks.addTask([] {});

        bool more = false;
        queue.sync(nullptr, [&] { more = tasks.runNext(); });
        QVERIFY(more);
        // The member is written directly, without telling the list. The list still has 5 as the
        // starting value and 9 as its finding, and must notice that the owner now has 7.
        if (setMeanwhile >= 0)
            owner.m_level = setMeanwhile; // a user's write that the monitor took between two sync tasks
        queue.sync(nullptr, [&] { more = tasks.runNext(); });
        QVERIFY(!more);

        QCOMPARE(owner.m_level, expected);
    }

    void holdingWhatTheOwnerLacksIsAWarning()
    {
        HeldLevel owner;
        VxSyncTasks tasks(QStringLiteral("VxLevel"), &owner);
        // Must be set up before the call that warns. Qt Test also fails the function if the
        // expected message never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("VxLevel has no property brightness")));
        tasks.holdProperty("brightness");
        QVERIFY(!tasks.held(QStringLiteral("brightness")).isValid());
    }

    void subTaskRunsBeforeAddSubTaskReturns()
    {
        // Without an owner there is nothing to adopt into; such a list serves for ordering alone.
        VxSyncTasks tasks(QStringLiteral("VxVolume"));
        QStringList order;
        int producedBySubTask = 0;
        tasks.addTask([&] {
            order << QStringLiteral("task 1 start");
            tasks.addSubTask([&] {
                order << QStringLiteral("sub-task");
                // The nested sub-task also runs on the spot, before 42 is assigned, which puts its
                // entry ahead of "task 1 reads 42".
                tasks.addSubTask([&] { order << QStringLiteral("nested sub-task"); });
                producedBySubTask = 42;
            });
            // The task reads what its sub-task produced right after adding it.
            order << QStringLiteral("task 1 reads %1").arg(producedBySubTask);
        });
        tasks.addTask([&] { order << QStringLiteral("task 2"); });

        QCOMPARE(tasks.name(), QStringLiteral("VxVolume"));
        // Only the two top-level tasks count, as the sub-tasks are not added until task 1 runs.
        QCOMPARE(tasks.count(), 2);
        tasks.run();
        QCOMPARE(order, (QStringList{QStringLiteral("task 1 start"), QStringLiteral("sub-task"),
                                     QStringLiteral("nested sub-task"), QStringLiteral("task 1 reads 42"),
                                     QStringLiteral("task 2")}));
        QVERIFY(!tasks.isRunning());
    }

    void outsideARunASubTaskIsAppended()
    {
        VxSyncTasks tasks(QStringLiteral("VxBrightness"));
        QStringList order;
        tasks.addSubTask([&] { order << QStringLiteral("sub"); });
        // With no run in progress there is no parent waiting for a result, so the sub-task is
        // queued like any task and nothing has happened yet.
        QVERIFY(order.isEmpty());
        tasks.addTask([&] { order << QStringLiteral("task"); });
        tasks.run();
        QCOMPARE(order, (QStringList{QStringLiteral("sub"), QStringLiteral("task")}));
    }

    void nextTasksRunOneAtATimeRightAfterTheirTask()
    {
        HeldLevel owner;
        owner.m_level = 5;
        VxSyncTasks tasks(QStringLiteral("VxVolume"), &owner);
        tasks.holdProperty("level");
        QStringList order;
        QVariant seenByLastStep;
        tasks.addTask([&] {
            order << QStringLiteral("mode");
            tasks.addNextTask([&] {
                order << QStringLiteral("band 1 select");
                // Goes directly behind the step that adds it, ahead of "band 2", which was already
                // waiting. The queue after "band 1 select" is therefore: band 1 read, band 2, next
                // module task.
                tasks.addNextTask([&] {
                    order << QStringLiteral("band 1 read");
                    // The trailing call runs the reading task at once, inside this step, instead
                    // of adding another one to the list.
                    readingTask(tasks, owner, "level", 8)();
                });
            });
            // Added second and runs second: next tasks of the same task keep the order of their
            // calls and do not push each other back.
            tasks.addNextTask([&] {
                order << QStringLiteral("band 2");
                seenByLastStep = tasks.held(QStringLiteral("level"));
            });
        });
        tasks.addTask([&] { order << QStringLiteral("next module task"); });

        // The monitor model runs one task per queue task: each call runs exactly one.
        QList<qsizetype> ranPerCall;
        bool more = true;
        while (more) {
            // Every step appends exactly one entry, so the growth of `order` is the number of
            // steps run by this call. Five entries of 1 also show that the last call returned
            // false without needing an extra, empty one.
            const qsizetype before = order.size();
            more = tasks.runNext();
            ranPerCall << order.size() - before;
        }

        QCOMPARE(order,
                 (QStringList{QStringLiteral("mode"), QStringLiteral("band 1 select"), QStringLiteral("band 1 read"),
                              QStringLiteral("band 2"), QStringLiteral("next module task")}));
        QCOMPARE(ranPerCall, (QList<qsizetype>{1, 1, 1, 1, 1}));
        QCOMPARE(seenByLastStep, QVariant(8));                           // a later task sees what an earlier one found
        QCOMPARE(owner.adopted, QStringList{QStringLiteral("level=8")}); // handed over after the last task
    }

    void taskAddedDuringARunRunsAfterTheOthers()
    {
        VxSyncTasks tasks(QStringLiteral("VxBrightness"));
        QStringList order;
        tasks.addTask([&] {
            order << QStringLiteral("first");
            // Unlike `addNextTask()`, this joins the end of the running list, so "second" still
            // comes before it.
            tasks.addTask([&] { order << QStringLiteral("appended"); });
        });
        tasks.addTask([&] { order << QStringLiteral("second"); });
        tasks.run();
        QCOMPARE(order, (QStringList{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("appended")}));
    }
};

VISTREL_TEST_GUILESS_MAIN(TestVxSyncTasks)
#include "tst_vxsynctasks.moc"
