#include <VxSyncTasks.h>

#include <QtTest>

class TestVxSyncTasks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void subTaskRunsBeforeAddSubTaskReturns()
    {
        VxSyncTasks tasks(QStringLiteral("VxVolume"));
        QStringList order;
        int producedBySubTask = 0;
        tasks.addTask([&] {
            order << QStringLiteral("task 1 start");
            tasks.addSubTask([&] {
                order << QStringLiteral("sub-task");
                tasks.addSubTask([&] { order << QStringLiteral("nested sub-task"); });
                producedBySubTask = 42;
            });
            // The task reads what its sub-task produced right after adding it.
            order << QStringLiteral("task 1 reads %1").arg(producedBySubTask);
        });
        tasks.addTask([&] { order << QStringLiteral("task 2"); });

        QCOMPARE(tasks.name(), QStringLiteral("VxVolume"));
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
        QVERIFY(order.isEmpty());
        tasks.addTask([&] { order << QStringLiteral("task"); });
        tasks.run();
        QCOMPARE(order, (QStringList{QStringLiteral("sub"), QStringLiteral("task")}));
    }

    void taskAddedDuringARunRunsAfterTheOthers()
    {
        VxSyncTasks tasks(QStringLiteral("VxBrightness"));
        QStringList order;
        tasks.addTask([&] {
            order << QStringLiteral("first");
            tasks.addTask([&] { order << QStringLiteral("appended"); });
        });
        tasks.addTask([&] { order << QStringLiteral("second"); });
        tasks.run();
        QCOMPARE(order, (QStringList{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("appended")}));
    }
};

QTEST_GUILESS_MAIN(TestVxSyncTasks)
#include "tst_vxsynctasks.moc"
