/*
 * Checks that monitor settings written through modules end up in the right section of the settings
 * file, in the right order and without making the writer wait. Tests build a TestMonitorModel,
 * change settings through its modules or its VxSettingsStore, move a fake clock to make flushes
 * due, and then read the file through a separate copy. Each test starts with cleared settings and
 * a new clock in one temporary folder shared by the whole class. The last tests cover how model
 * and serial are turned into a section name and how stored settings are loaded again.
 */
#include "RecordingModule.h"
#include "TestMonitor.h"
#include "TestMonitorModel.h"

#include <VxSettingsStore.h>

#include <XClock.h>
#include <XDispatch.h>

#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QSettings>
#include "TestProgram.h"
#include <QtTest>

#include <memory>

namespace {

/** What the settings file on disk holds for `key`: read from a copy, never from the process's cache. */
QVariant onDisk(const QString &key)
{
    // QSettings objects for the same file share their in-memory state within a process, so reading
    // the original name could return values that were never written out. A copy under another name
    // has to be parsed from disk.
    const QString fileName = QSettings().fileName();
    const QString copy = fileName + QStringLiteral(".copy");
    // QFile::copy() refuses to overwrite, so a copy left behind would make it fail.
    QFile::remove(copy);
    // With no settings file yet, the result is an invalid QVariant, the same as for a missing key.
    // Tests rely on this to check that nothing was saved.
    if (!QFile::copy(fileName, copy))
        return {};
    // The temporary QSettings is gone at the end of this statement, before its file is removed.
    const QVariant value = QSettings(copy, QSettings::IniFormat).value(key);
    QFile::remove(copy);
    return value;
}

// The two ways a session can end with changes still pending; both have to leave them on disk.
enum class Ending {
    ModelDestroyed,
    ApplicationQuits
};

/** The thread a step of a test runs on. */
enum class Where {
    GuiThread,
    ModelQueue,
    OtherQueue,
    // The step is started from the model's queue but passed on to the thread that owns the module.
    HandOverFromModelQueue
};

} // namespace

// Lets the enums travel through QTest columns and QFETCH. The macro has to stand at global scope,
// ahead of the functions that use the types.
Q_DECLARE_METATYPE(Ending)
Q_DECLARE_METATYPE(Where)

class TestVxSettingsStore : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<FakeClock> m_clock;
    // Built from a reference to m_clock, so it is declared after the clock and therefore destroyed
    // before it.
    std::unique_ptr<FakeClock::Scope> m_clockScope;

    std::unique_ptr<TestMonitorModel> makeModel(const QString &serial = QStringLiteral("SN1"))
    {
        auto model = std::make_unique<TestMonitorModel>(nullptr, TestMonitor::makeInfo(serial));
        // Waits for the model's queue, so that work queued there during construction does not mix
        // with the steps of the test.
        model->dispatch()->sync();
        return model;
    }

    /** Runs `step` on `where` and returns once it ran. */
    void runOn(Where where, TestMonitorModel *model, XDispatch *other, const std::function<void()> &step)
    {
        switch (where) {
        case Where::GuiThread:
            step();
            break;
        case Where::ModelQueue:
            model->dispatch()->sync(nullptr, step);
            break;
        case Where::OtherQueue:
            other->sync(nullptr, step);
            break;
        case Where::HandOverFromModelQueue:
            // Runs on the model's queue and hands the step to moduleA's owner from there. The
            // outer sync keeps the caller waiting meanwhile.
            model->dispatch()->sync(nullptr, [model, step] { XDispatch::runOnOwner(model->moduleA(), step); });
            break;
        }
    }

    QString sectionKey(const TestMonitorModel &model, const QString &key) const
    {
        // Gives the full key in the file, for example
        // "monitors/VXTEST1_SN1/RecordingModuleA/level" for the default serial.
        return model.settingSection() + QLatin1Char('/') + key;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        TestMonitor::useTemporarySettings(m_dir);
    }

    void init()
    {
        // Set again for each test because one of them points the path at a blocked folder. It has
        // to come before clearSettings(), which would otherwise work on the wrong file.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
        TestMonitor::clearSettings();
        RecordingModule::clearCalls();
        // The periodic sync has nothing to do with settings; without it, advancing the clock
        // moves only the flushes.
        VxMonitorModel::setAutoSyncEnabled(false);
        VxMonitorModel::setLoadSettingsEnabled(true);
        // A new clock for each test, installed before any model exists, so the timers of a store
        // run on it from the start.
        m_clock = std::make_unique<FakeClock>();
        m_clockScope = std::make_unique<FakeClock::Scope>(*m_clock);
    }

    void cleanup()
    {
        // The scope goes first because it refers to the clock.
        m_clockScope.reset();
        m_clock.reset();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
    }

    void burstIsOnDiskAtTheEnd_data()
    {
        QTest::addColumn<Ending>("ending");
        QTest::newRow("model destroyed") << Ending::ModelDestroyed;
        QTest::newRow("application quits") << Ending::ApplicationQuits;
    }

    void burstIsOnDiskAtTheEnd()
    {
        QFETCH(Ending, ending);
        auto model = makeModel();
        VxSettingsStore *store = model->settingsStore();
        // Counts are compared with this baseline, so flushes made while the model was set up do
        // not matter.
        const int flushesBefore = store->flushCount();
        // A slider drag: many writes of one key, and a few others, with no time passing.
        for (int i = 0; i <= 60; ++i)
            model->moduleA()->setModuleSetting(QStringLiteral("level"), 40 + i);
        model->moduleB()->setModuleSetting(QStringLiteral("state"), true);
        model->moduleA()->setMonitorSetting(QStringLiteral("shared"), QStringLiteral("kept"));
        // Set and removed within the same burst: the key must not appear on disk at the end.
        model->moduleA()->setModuleSetting(QStringLiteral("gone"), 1);
        model->moduleA()->removeModuleSetting(QStringLiteral("gone"));
        // The fake clock has not moved since the writes, so no flush is due and the changes must
        // still be pending.
        store->waitForDueFlushes();
        QCOMPARE(store->flushCount(), flushesBefore); // nothing written while the user drags
        QVERIFY(store->hasUnsavedChanges());

        // The keys are built now because the first ending destroys the model they are taken from.
        const QString level = sectionKey(*model, QStringLiteral("RecordingModuleA/level"));
        const QString state = sectionKey(*model, QStringLiteral("RecordingModuleB/state"));
        const QString shared = sectionKey(*model, QStringLiteral("shared"));
        const QString gone = sectionKey(*model, QStringLiteral("RecordingModuleA/gone"));
        if (ending == Ending::ModelDestroyed) {
            model.reset();
        } else {
            // Queued, because quit() has no effect before exec() runs. The event loop picks it up
            // as soon as it starts and leaves again.
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
            QCoreApplication::exec();
            QVERIFY(!store->hasUnsavedChanges());
            QVERIFY(store->lastFlushSucceeded());
            // A handler that runs after the store's still gets its change saved.
            model->moduleA()->setModuleSetting(QStringLiteral("afterQuit"), 7);
            // No flush is requested and the clock stands still, so after quitting a write has to
            // reach the disk by itself.
            QCOMPARE(onDisk(sectionKey(*model, QStringLiteral("RecordingModuleA/afterQuit"))).toInt(), 7);
        }
        // The last of the 61 writes wins: 40 + 60 = 100.
        QCOMPARE(onDisk(level).toInt(), 100);
        QCOMPARE(onDisk(state).toBool(), true);
        QCOMPARE(onDisk(shared).toString(), QStringLiteral("kept"));
        QVERIFY(!onDisk(gone).isValid());
    }

    void changesReachTheDiskWithinOneInterval()
    {
        auto model = makeModel();
        VxSettingsStore *store = model->settingsStore();
        const QString key = sectionKey(*model, QStringLiteral("RecordingModuleA/level"));
        const int flushesBefore = store->flushCount();

        model->moduleA()->setModuleSetting(QStringLiteral("level"), 1);
        // One millisecond short of the interval: neither the count nor the file may have changed.
        m_clock->advance(VxSettingsStore::FlushIntervalMs - 1);
        store->waitForDueFlushes();
        QCOMPARE(store->flushCount(), flushesBefore);
        QVERIFY(!onDisk(key).isValid());

        // Writes while a flush is due ride along with it: still one write to disk.
        model->moduleA()->setModuleSetting(QStringLiteral("level"), 2);
        // Completes the interval counted from the first write. The second write neither restarts
        // it nor causes a flush of its own, so the count rises by one and the file holds 2.
        m_clock->advance(1);
        store->waitForDueFlushes();
        QCOMPARE(store->flushCount(), flushesBefore + 1);
        QCOMPARE(onDisk(key).toInt(), 2);
        QVERIFY(!store->hasUnsavedChanges());

        // A quiet store does not touch the disk.
        m_clock->advance(10 * VxSettingsStore::FlushIntervalMs);
        // Ten more intervals without a change must leave the count where it was.
        store->waitForDueFlushes();
        QCOMPARE(store->flushCount(), flushesBefore + 1);
    }

    void writesNeverWaitForTheDisk()
    {
        auto model = makeModel();
        VxSettingsStore *store = model->settingsStore();
        QSemaphore diskEntered;
        QSemaphore diskDone;
        // Holds a flush in the middle: diskEntered reports that it started, diskDone keeps it
        // there until the test lets go. The hook uses both semaphores by reference, so they have
        // to outlive the flushes that call it.
        store->setFlushHook([&] {
            diskEntered.release();
            diskDone.acquire();
        });
        model->moduleA()->setModuleSetting(QStringLiteral("level"), 1);
        m_clock->advance(VxSettingsStore::FlushIntervalMs);
        XDispatch::main()->sync(); // the interval is over: the flush starts in the background
        diskEntered.acquire();     // the disk is busy with the first flush from here on

        // From the GUI thread and from the model's queue, while the disk holds the flush.
        model->moduleA()->setModuleSetting(QStringLiteral("level"), 2);
        int seenOnQueue = 0;
        // The disk is released only further down, so a write or read that waited for the flush
        // would hang the test here instead of merely slowing it.
        model->dispatch()->sync(nullptr, [&] {
            model->moduleB()->setModuleSetting(QStringLiteral("level"), 3);
            seenOnQueue = model->moduleA()->moduleSetting(QStringLiteral("level")).toInt();
        });
        // The flush under way was started for level 1; readers must already see the newer 2.
        QCOMPARE(seenOnQueue, 2);
        QCOMPARE(model->moduleB()->moduleSetting(QStringLiteral("level")).toInt(), 3);
        QVERIFY(store->hasUnsavedChanges());

        diskDone.release(2); // this flush and the one the writes above asked for
        store->setFlushHook({});
        // Destroying the model saves what was written while the disk was busy. The keys below are
        // spelled out because there is no model left to ask.
        model.reset();
        QCOMPARE(onDisk(QStringLiteral("monitors/VXTEST1_SN1/RecordingModuleA/level")).toInt(), 2);
        QCOMPARE(onDisk(QStringLiteral("monitors/VXTEST1_SN1/RecordingModuleB/level")).toInt(), 3);
    }

    void readsSeeEarlierWritesOnAnyThread_data()
    {
        QTest::addColumn<Where>("writer");
        QTest::addColumn<Where>("reader");
        // Each row pairs a writing thread with a different reading one. The last row covers a
        // write that is handed over from the model's queue and then read on that same queue.
        QTest::newRow("GUI writes, model queue reads") << Where::GuiThread << Where::ModelQueue;
        QTest::newRow("model queue writes, GUI reads") << Where::ModelQueue << Where::GuiThread;
        QTest::newRow("other queue writes, model queue reads") << Where::OtherQueue << Where::ModelQueue;
        QTest::newRow("hand-over writes, its queue reads") << Where::HandOverFromModelQueue << Where::ModelQueue;
    }

    void readsSeeEarlierWritesOnAnyThread()
    {
        QFETCH(Where, writer);
        QFETCH(Where, reader);
        auto model = makeModel();
        XDispatch other(QStringLiteral("VxSettingsStoreTest"));
        RecordingModuleA *module = model->moduleA();
        for (int round = 1; round <= 20; ++round) {
            runOn(writer, model.get(), &other, [module, round] {
                module->setModuleSetting(QStringLiteral("level"), round);
                module->setMonitorSetting(QStringLiteral("round"), round);
                // Odd rounds remove the key, even rounds store false. As the stored value is
                // false, hasModuleSetting() has to go by presence and not by content.
                if (round % 2)
                    module->removeModuleSetting(QStringLiteral("odd"));
                else
                    module->setModuleSetting(QStringLiteral("odd"), false);
            });
            int level = 0;
            int shared = 0;
            bool hasOdd = false;
            runOn(reader, model.get(), &other, [&] {
                level = module->moduleSetting(QStringLiteral("level")).toInt();
                shared = module->monitorSetting(QStringLiteral("round")).toInt();
                hasOdd = module->hasModuleSetting(QStringLiteral("odd"));
            });
            // The read follows the write directly, with no flush in between, so the values have to
            // come from memory shared by the threads. In round 7, for example, level and round
            // read 7 and "odd" is absent.
            QCOMPARE(level, round);
            QCOMPARE(shared, round);
            QCOMPARE(hasOdd, round % 2 == 0);
            // Rounds 5, 10, 15 and 20 make a flush due, so that some of the following writes and
            // reads overlap with saving.
            if (round % 5 == 0)
                m_clock->advance(VxSettingsStore::FlushIntervalMs); // flushes run alongside
        }
    }

    void removalsReachTheDiskInOrder_data()
    {
        QTest::addColumn<QStringList>("steps");    // "set key value" or "remove key"
        QTest::addColumn<QVariantMap>("expected"); // key -> value on disk; invalid: absent
        // A/x is also in the file from before, so removing A has to delete a stored key as well as
        // the two pending writes.
        QTest::newRow("set below a group, then remove the group")
            << QStringList{"set A/x 1", "set A/y 2", "remove A"} << QVariantMap{{"A/x", {}}, {"A/y", {}}};
        // The removal may only affect what came before it: the later A/y must survive, while A/x
        // stays gone.
        QTest::newRow("remove a group, then set below it")
            << QStringList{"set A/x 1", "remove A", "set A/y 3"} << QVariantMap{{"A/x", {}}, {"A/y", 3}};
        QTest::newRow("remove a key, then set it again")
            << QStringList{"set A/x 1", "remove A/x", "set A/x 4"} << QVariantMap{{"A/x", 4}};
    }

    void removalsReachTheDiskInOrder()
    {
        QFETCH(QStringList, steps);
        QFETCH(QVariantMap, expected);
        // A key stored by an earlier run, never written in this one.
        QSettings().setValue(QStringLiteral("monitors/VXTEST1_SN1/A/x"), 9);
        // Puts the old value into the file before the model is built, so its store starts with A/x
        // = 9.
        QSettings().sync();
        auto model = makeModel();
        VxSettingsStore *store = model->settingsStore();
        for (const QString &step : std::as_const(steps)) {
            // "set A/x 1" splits into "set", "A/x" and "1"; "remove A" has just two parts, so
            // at(2) is read for "set" alone.
            const QStringList parts = step.split(QLatin1Char(' '));
            if (parts.first() == QLatin1String("set"))
                store->setValue(parts.at(1), parts.at(2).toInt());
            else
                store->remove(parts.at(1));
        }
        // Flushes directly instead of moving the clock, so the result of the write can be checked
        // at once.
        QVERIFY(store->flush());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            QCOMPARE(store->contains(it.key()), it.value().isValid());
            QCOMPARE(onDisk(QStringLiteral("monitors/VXTEST1_SN1/") + it.key()).toInt(), it.value().toInt());
            // A missing key and a stored 0 both read as 0 through toInt(), so presence is compared
            // separately.
            QCOMPARE(onDisk(QStringLiteral("monitors/VXTEST1_SN1/") + it.key()).isValid(), it.value().isValid());
        }
    }

    void unwritableSettingsWarnOnceAndAreNotSaved()
    {
        // The folder the settings file belongs in is a file: no one may write there, root neither.
        const QString blocked = m_dir.path() + QStringLiteral("/blocked");
        QVERIFY(QDir().mkpath(blocked));
        QFile blocker(blocked + QLatin1Char('/') + QCoreApplication::organizationName());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The path applies to QSettings objects created from now on, so it has to change before
        // the model is built. cleanup() sets it back.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, blocked);

        auto model = makeModel();
        VxSettingsStore *store = model->settingsStore();
        const QRegularExpression warning(QStringLiteral("VxSettingsStore.*cannot be written"));
        // The ignored message uses up the first matching warning; failOnWarning() turns any
        // further one into a failure. Together they demand exactly one warning for all failed
        // flushes below.
        QTest::ignoreMessage(QtWarningMsg, warning);
        QTest::failOnWarning(warning);
        // Every attempt reports failure and leaves the changes pending, so none of the three
        // levels is forgotten or taken for saved.
        for (int level = 1; level <= 3; ++level) {
            model->moduleA()->setModuleSetting(QStringLiteral("level"), level);
            QVERIFY(!store->flush());
            QVERIFY(!store->lastFlushSucceeded());
            QVERIFY(store->hasUnsavedChanges());
        }
        // A flush that comes due through the clock must stay silent too.
        m_clock->advance(VxSettingsStore::FlushIntervalMs);
        store->waitForDueFlushes();
        // Kept in memory for the monitor meanwhile.
        QCOMPARE(model->moduleA()->moduleSetting(QStringLiteral("level")).toInt(), 3);

        // Once the disk takes it again, what was refused is written too.
        QVERIFY(blocker.remove());
        // Only this new key is written after the folder is usable again. The level of moduleA,
        // refused earlier, has to reach the disk in the same flush.
        model->moduleB()->setModuleSetting(QStringLiteral("state"), true);
        QVERIFY(store->flush());
        QVERIFY(store->lastFlushSucceeded());
        QVERIFY(!store->hasUnsavedChanges());
        QCOMPARE(onDisk(sectionKey(*model, QStringLiteral("RecordingModuleA/level"))).toInt(), 3);
        QCOMPARE(onDisk(sectionKey(*model, QStringLiteral("RecordingModuleB/state"))).toBool(), true);
    }

    void differentMonitorsGetDifferentSections_data()
    {
        QTest::addColumn<QString>("model1");
        QTest::addColumn<QString>("serial1");
        QTest::addColumn<QString>("model2");
        QTest::addColumn<QString>("serial2");
        // Each pair would be easy to mix up if unusual characters were simply replaced by an
        // underscore or model and serial simply joined.
        QTest::newRow("space and underscore") << "VXTEST1"
                                              << "AB 12"
                                              << "VXTEST1"
                                              << "AB_12";
        QTest::newRow("two non-ASCII serials")
            << "VXTEST1" << QStringLiteral("Ä1") << "VXTEST1" << QStringLiteral("Ö1");
        // Joined with an underscore, both pairs would read A_B_C.
        QTest::newRow("underscore moves between model and serial") << "A_B"
                                                                   << "C"
                                                                   << "A"
                                                                   << "B_C";
        QTest::newRow("slash and backslash") << "VXTEST1"
                                             << "A/B"
                                             << "VXTEST1"
                                             << "A\\B";
        QTest::newRow("plain dot and unsafe space") << "VXTEST1"
                                                    << "AB.12"
                                                    << "VXTEST1"
                                                    << "AB 12";
        QTest::newRow("empty serial and underscore serial") << "VXTEST1"
                                                            << ""
                                                            << "VXTEST1"
                                                            << "_";
        QTest::newRow("dot-dot serial and slashes") << "VXTEST1"
                                                    << ".."
                                                    << "VXTEST1"
                                                    << "/";
        // Halves of a surrogate pair have no valid UTF-8 form. A plain conversion would turn both
        // into the same replacement, and the two sections would be equal.
        QTest::newRow("lone surrogates") << "VXTEST1" << QString(QChar(0xD800)) << "VXTEST1" << QString(QChar(0xDC00));
    }

    void differentMonitorsGetDifferentSections()
    {
        QFETCH(QString, model1);
        QFETCH(QString, serial1);
        QFETCH(QString, model2);
        QFETCH(QString, serial2);
        // The section depends on the two strings alone, so no model has to be built.
        const QString one = VxMonitorModel::settingSectionFor(model1, serial1);
        const QString two = VxMonitorModel::settingSectionFor(model2, serial2);
        QVERIFY2(one != two, qPrintable(one));
        // Outside input never adds a level to the settings tree nor leaves the safe characters.
        const QRegularExpression safe(QStringLiteral("^monitors/[A-Za-z0-9._-]+$"));
        // The pattern allows a single slash, the one after "monitors", so a serial like "A/B"
        // cannot open a subgroup of its own.
        QVERIFY2(safe.match(one).hasMatch(), qPrintable(one));
        QVERIFY2(safe.match(two).hasMatch(), qPrintable(two));
        QCOMPARE(VxMonitorModel::settingSectionFor(model1, serial1), one); // the same monitor next time
    }

    void collidingSerialsKeepTheirOwnSettings()
    {
        // Both models are alive at once and write the same key, so a shared section would let 22
        // overwrite 11.
        auto one = makeModel(QStringLiteral("AB 12"));
        auto two = makeModel(QStringLiteral("AB_12"));
        one->moduleA()->setModuleSetting(QStringLiteral("level"), 11);
        two->moduleA()->setModuleSetting(QStringLiteral("level"), 22);
        const QString section = one->settingSection();
        // Destroying the models saves their changes; the model built next has to get 11 back from
        // the stored settings.
        one.reset();
        two.reset();

        auto again = makeModel(QStringLiteral("AB 12"));
        QCOMPARE(again->settingSection(), section);
        QCOMPARE(again->moduleA()->moduleSetting(QStringLiteral("level")).toInt(), 11);
    }

    void plainSectionsStayAsBefore_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("section");
        // Names made of letters, digits, dots and dashes are joined unchanged as model,
        // underscore, serial. An empty serial keeps the underscore at the end. A different result
        // would cut these monitors off from the settings already stored for them.
        QTest::newRow("letters and digits") << "VXTEST1"
                                            << "SN1"
                                            << "monitors/VXTEST1_SN1";
        QTest::newRow("dots and dashes") << "OS-Generic"
                                         << "A1B2-C3.4"
                                         << "monitors/OS-Generic_A1B2-C3.4";
        QTest::newRow("no serial") << "VXTEST1"
                                   << ""
                                   << "monitors/VXTEST1_";
    }

    void plainSectionsStayAsBefore()
    {
        QFETCH(QString, model);
        QFETCH(QString, serial);
        QFETCH(QString, section);
        QCOMPARE(VxMonitorModel::settingSectionFor(model, serial), section);
    }

    void settingsOfAnEarlierRunStillLoad()
    {
        {
            // The block ends the life of this QSettings, whose destructor writes pending changes,
            // before the model looks for them.
            QSettings earlierRun;
            earlierRun.setValue(QStringLiteral("monitors/VXTEST1_SN-7/RecordingModuleA/level"), 12);
            earlierRun.setValue(QStringLiteral("monitors/VXTEST1_SN-7/focusActions"), QVariantList{});
        }
        auto model = makeModel(QStringLiteral("SN-7"));
        // A section that already holds settings must not be taken for a monitor seen for the first
        // time.
        QVERIFY(!model->isNewMonitor());
        // level() shows the value the module took over, while the next check reads the store
        // itself.
        QCOMPARE(model->moduleA()->level(), 12); // loaded and applied at start-up
        QCOMPARE(model->moduleA()->moduleSetting(QStringLiteral("level")).toInt(), 12);
    }
};

VISTREL_TEST_MAIN(TestVxSettingsStore)
#include "tst_vxsettingsstore.moc"
