// VxContext::afterRequestsAnswered, as a switch uses it after a toggle, while the page that holds
// the switch closes and the monitor is removed: the monitors' queues never touch the control's
// objects, an answer never reaches a control that went, and a marker that a monitor's queue drops
// as its model goes counts as answered, so the control shows the module's value again.

#include "RecordingModule.h"
#include "TestMonitor.h"
#include "TestMonitorModel.h"

#include <QueueGate.h>
#include <VxContext.h>
#include <XDispatch.h>

#include <QJSEngine>
#include <QTemporaryDir>
#include "TestProgram.h"
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

class TestRequestsAnswered : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid());
        TestMonitor::useTemporarySettings(m_settingsDir);
    }

    void cleanup() { VxContext::instance()->setMonitorList({}); }

    void answerAfterAToggleWhileThePageClosesAndTheMonitorGoes_data()
    {
        QTest::addColumn<bool>("markerWaits"); // the monitor's queue is busy until the model goes
        QTest::addColumn<bool>("closePage");
        QTest::addColumn<bool>("removeMonitor");
        QTest::addColumn<int>("rounds");
        // The queue runs the marker while the GUI thread deletes the control and the model.
        QTest::newRow("page closed and monitor removed at once") << false << true << true << 100;
        QTest::newRow("page closed, the marker waiting") << true << true << false << 5;
        QTest::newRow("monitor removed, the marker waiting") << true << false << true << 5;
        QTest::newRow("page closed and monitor removed, the marker waiting") << true << true << true << 5;
    }

    void answerAfterAToggleWhileThePageClosesAndTheMonitorGoes()
    {
        QFETCH(bool, markerWaits);
        QFETCH(bool, closePage);
        QFETCH(bool, removeMonitor);
        QFETCH(int, rounds);
        VxContext *context = VxContext::instance();
        QJSEngine engine;
        engine.globalObject().setProperty(QStringLiteral("answers"), 0);
        const QJSValue showModelValue = engine.evaluate(QStringLiteral("(function () { answers = answers + 1 })"));
        QVERIFY(showModelValue.isCallable());

        for (int round = 0; round < rounds; ++round) {
            auto model = std::make_unique<TestMonitorModel>(nullptr, TestMonitor::makeInfo(QStringLiteral("SN1")));
            TestMonitor::settle(model.get());
            context->setMonitorList({model.get()});
            XDispatch *queue = model->dispatch();
            QueueGate gate;
            if (markerWaits)
                gate.hold(queue, model.get());
            auto control = std::make_unique<QObject>(); // the switch, whose page closes
            engine.globalObject().setProperty(QStringLiteral("answers"), 0);

            // The toggle: the module's write, then the control asks to hear of the answer.
            model->moduleA()->setLevel(round % 2 == 0 ? 40 : 60);
            context->afterRequestsAnswered(control.get(), showModelValue);
            // The GUI queue hands the marker to the monitor's queue, which runs it (or keeps it
            // waiting behind the gate) while the page closes and the monitor goes.
            XDispatch::main()->sync();
            if (closePage)
                control.reset();
            if (removeMonitor) {
                context->setMonitorList({});
                // A queue stops by dropping what waits, then waits for the task it runs: the
                // gate opens once the stop has begun, so the marker is dropped, never run.
                std::thread opener;
                if (markerWaits) {
                    opener = std::thread([queue, &gate] {
                        while (!queue->isStopped())
                            std::this_thread::yield();
                        gate.release();
                    });
                }
                model.reset();
                if (opener.joinable())
                    opener.join();
            } else {
                gate.release();
                TestMonitor::settle(model.get());
            }
            for (int pass = 0; pass < 3; ++pass)
                XDispatch::main()->sync();
            QCoreApplication::processEvents();

            const int answers = engine.globalObject().property(QStringLiteral("answers")).toInt();
            QVERIFY2(answers == (closePage ? 0 : 1),
                     qPrintable(QStringLiteral("round %1: the control heard %2 answers").arg(round).arg(answers)));
            context->setMonitorList({});
        }
    }

private:
    QTemporaryDir m_settingsDir;
};

VISTREL_TEST_MAIN(TestRequestsAnswered)
#include "tst_requestsanswered.moc"
