// ThreadSanitizer must still report a race when our code runs beneath Qt: in a test function,
// a queued call, a slot or a queue task. A suppression that matched the Qt frames under those
// would make the whole ThreadSanitizer run prove nothing.

#include "XDispatch.h"

#include <QCoreApplication>
#include "TestProgram.h"
#include <QTest>

#include <atomic>
#include <thread>

namespace {

std::atomic<int> reportCount{0};

using Race = void (*)();

// Each race writes its own variable: ThreadSanitizer reports one address only once.
// The variables are only written: nothing but ThreadSanitizer is meant to look at them.

void raceInTestFunction()
{
    [[maybe_unused]] static int shared = 0;
    std::thread writer([] { shared = 1; });
    shared = 2;
    writer.join();
}

void raceInQueuedCall()
{
    [[maybe_unused]] static int shared = 0;
    std::thread writer([] { shared = 1; });
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { shared = 2; }, Qt::QueuedConnection);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    writer.join();
}

void raceInSlot()
{
    [[maybe_unused]] static int shared = 0;
    QObject sender;
    QObject::connect(&sender, &QObject::objectNameChanged, [] { shared = 2; });
    std::thread writer([] { shared = 1; });
    sender.setObjectName(QStringLiteral("poked"));
    writer.join();
}

void raceInQueueTask()
{
    [[maybe_unused]] static int shared = 0;
    // Relaxed: waiting for the task must not order the two writes, as sync() would if the task
    // had not run yet.
    static std::atomic<bool> written{false};
    XDispatch queue(QStringLiteral("tsan-selfcheck"));
    queue.post(nullptr, QStringLiteral("write"), [] {
        shared = 1;
        written.store(true, std::memory_order_relaxed);
    });
    shared = 2;
    while (!written.load(std::memory_order_relaxed))
        std::this_thread::yield();
    queue.sync();
}

} // namespace

Q_DECLARE_METATYPE(Race)

// Called by ThreadSanitizer for every report that no suppression dropped.
extern "C" __attribute__((visibility("default"))) void __tsan_on_report(void *)
{
    ++reportCount;
}

class TestTsanSelfCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unsynchronisedWritesAreReported_data();
    void unsynchronisedWritesAreReported();
};

void TestTsanSelfCheck::unsynchronisedWritesAreReported_data()
{
    QTest::addColumn<Race>("race");
    QTest::newRow("test function and a std::thread") << Race(raceInTestFunction);
    QTest::newRow("queued call on the GUI thread and a std::thread") << Race(raceInQueuedCall);
    QTest::newRow("slot on the GUI thread and a std::thread") << Race(raceInSlot);
    QTest::newRow("task on a named queue and the GUI thread") << Race(raceInQueueTask);
}

void TestTsanSelfCheck::unsynchronisedWritesAreReported()
{
    QFETCH(Race, race);
    const int before = reportCount;
    race();
    QVERIFY2(reportCount > before, "ThreadSanitizer did not report the race: is a suppression too broad?");
}

VISTREL_TEST_GUILESS_MAIN(TestTsanSelfCheck)
#include "tst_tsanselfcheck.moc"
