/*
 * Tests the KVM port module against a simulated monitor: which ports a model lists, how choices
 * become bus writes, and how monitor reads, stored settings and the loop shortcut move the shown
 * port. The usual path is to set up model and settings, start the fixture, act on the module,
 * drain the queue, then compare the bus transcript with the port shown and stored. Setup has to
 * come before start(), because startup reads it, and queued work has to be settled or released
 * before its result is compared. In the tables ports appear as numbers: TBT is 1, TypeC 3 and Auto
 * 4.
 */
#include "VxKvmSwitch.h"

#include <ModuleTestFixture.h>
#include <VxShortcutAction.h>
#include <VxUtils.h>
#include <XDispatch.h>

#include <QKeyEvent>
#include <QRegularExpression>
#include "TestProgram.h"
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <memory>

VX_REGISTER_PACKAGE(OstraPackage)

using Port = VxKvmSwitch::KvmSwitch;

namespace {

const QString KvmSerial = QStringLiteral("KV0001");
// Ports Auto, TBT, TypeC (an unknown type, TypeB off and the default-port entries beside them).
const QString KvmModel = QStringLiteral("VXINPUT1");
// The module ends up with an empty port list for this model and reports itself as not enabled.
const QString NoKvmModel = QStringLiteral("VXINPUT2");

constexpr quint8 VcpPort = 0xE4;

} // namespace

// Qt Test pairs a slot with the table slot of the same name plus "_data", so the two must be
// renamed together or the test loses its rows.
class TestKvmSwitch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init() and cleanup() around every data row, so no row sees the module, queue or
    // simulator state of the one before.
    void init() { m_fixture = std::make_unique<ModuleTestFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void schemaListsPorts_data();
    void schemaListsPorts();
    void modelWithoutPortsStaysSilent();
    void burstWritesTheNewestChoiceOnce_data();
    void burstWritesTheNewestChoiceOnce();
    void qmlWriteNeedsAListedPort_data();
    void qmlWriteNeedsAListedPort();
    void unqueuedSetRunsAtOnceOnlyOnTheQueue();
    void failedWriteKeepsThePort();
    void commandWritesOnly();
    void syncAdoptsPortValues_data();
    void syncAdoptsPortValues();
    void startupRestoresOnlyAStoredPort_data();
    void startupRestoresOnlyAStoredPort();
    void loopStepsThroughTheList_data();
    void loopStepsThroughTheList();
    void portShowsOnceTheMonitorTellsIt_data();
    void portShowsOnceTheMonitorTellsIt();

private:
    // Has to run before start(): the module is added and its monitor named here, while a test may
    // still store settings or preset simulator values afterwards.
    void prepare(const QString &model = KvmModel);
    // Started on a returning monitor at `port`, transcript cleared.
    void startAt(int port);
    // Moves the fake clock by exactly one sync interval, so the periodic read falls due without
    // real waiting.
    void syncOnce() { m_fixture->advance(m_fixture->model()->syncInterval()); }
    VxKvmSwitch *module() const { return m_fixture->module<VxKvmSwitch>(); }
    // The port as persisted under the module's own group; an invalid QVariant means nothing was
    // ever stored.
    QVariant stored() const
    {
        return m_fixture->storedModuleSetting(QStringLiteral("VxKvmSwitch"), QStringLiteral("KvmSwitch"));
    }
    // Returns what the shortcut handler answered, that is, whether it acted on the key press.
    bool pressLoop(bool autoRepeat);

    std::unique_ptr<ModuleTestFixture> m_fixture;
};

void TestKvmSwitch::prepare(const QString &model)
{
    m_fixture->setMonitor(model, KvmSerial);
    m_fixture->addModule<VxKvmSwitch>();
    // With the current package version on record the monitor counts as a returning one, so start()
    // does not take the path of a first connection.
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
}

void TestKvmSwitch::startAt(int port)
{
    prepare();
    // Set before start(), since no port is stored at this point and the module can learn it only
    // by reading the monitor.
    m_fixture->simulator()->setValue(VcpPort, port);
    m_fixture->start();
    QCOMPARE(int(module()->kvmSwitch()), port);
    m_fixture->clearTranscript();
}

bool TestKvmSwitch::pressLoop(bool autoRepeat)
{
    VxShortcutAction *action = m_fixture->model()->shortcutAction(VxShortcutAction::Kvm_LoopAllKvmSwitch);
    QKeyEvent event(QEvent::KeyPress, Qt::Key_K, Qt::ControlModifier, QString(), autoRepeat);
    // The handler is called directly with a made-up event, so no window or focus is needed. Its
    // answer is taken before settle(), which then runs the write it may have queued.
    const bool acted = action->handler()(&event);
    m_fixture->settle();
    return acted;
}

void TestKvmSwitch::schemaListsPorts_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QList<Port>>("ports");

    QTest::newRow("ports in schema order") << KvmModel << QList<Port>{Port::Auto, Port::TBT, Port::TypeC};
    QTest::newRow("no Kvm entries") << NoKvmModel << QList<Port>{};
}

void TestKvmSwitch::schemaListsPorts()
{
    QFETCH(QString, model);
    QFETCH(QList<Port>, ports);
    prepare(model);
    m_fixture->start();
    QCOMPARE(module()->kvmSwitchList(), ports);
    QCOMPARE(module()->enabled(), !ports.isEmpty());
    // Reads the list once more through the property system, the way QML sees it: it has to convert
    // to a list of the same length.
    QCOMPARE(module()->property("kvmSwitchList").toList().size(), ports.size());
}

void TestKvmSwitch::modelWithoutPortsStaysSilent()
{
    prepare(NoKvmModel);
    // A port left in the settings is the tempting case: without a port list it must be neither
    // restored at startup nor written later.
    m_fixture->storeModuleSetting<VxKvmSwitch>(QStringLiteral("KvmSwitch"), int(Port::TBT));
    m_fixture->start();
    syncOnce();

    QVERIFY(!m_fixture->codesRead().contains(VcpPort));
    QVERIFY(m_fixture->writesTo(VcpPort).isEmpty());
    QCOMPARE(module()->kvmSwitch(), Port::NotRead);
    VxShortcutAction *loop = m_fixture->model()->shortcutAction(VxShortcutAction::Kvm_LoopAllKvmSwitch);
    // Either outcome is accepted, no action at all or an action without a handler; both leave the
    // shortcut with nothing to run.
    QVERIFY(!loop || !loop->handler());
}

void TestKvmSwitch::burstWritesTheNewestChoiceOnce_data()
{
    QTest::addColumn<QList<Port>>("choices");
    QTest::addColumn<QList<int>>("writes");
    QTest::addColumn<Port>("current");

    QTest::newRow("one choice") << QList<Port>{Port::TBT} << QList<int>{1} << Port::TBT;
    QTest::newRow("burst ends at the last") << QList<Port>{Port::TBT, Port::TypeC} << QList<int>{3} << Port::TypeC;
    QTest::newRow("newest again") << QList<Port>{Port::TBT, Port::TBT} << QList<int>{1} << Port::TBT;
    // Auto is already current, yet it is written: the pending TBT is what the second choice is
    // compared with. Choosing Auto alone, as in the next row, writes nothing.
    QTest::newRow("there and back") << QList<Port>{Port::TBT, Port::Auto} << QList<int>{4} << Port::Auto;
    QTest::newRow("the current port") << QList<Port>{Port::Auto} << QList<int>{} << Port::Auto;
}

void TestKvmSwitch::burstWritesTheNewestChoiceOnce()
{
    QFETCH(QList<Port>, choices);
    QFETCH(QList<int>, writes);
    QFETCH(Port, current);
    startAt(Port::Auto);
    QSignalSpy changed(module(), &VxKvmSwitch::kvmSwitchChanged);

    // Holding the queue lets all choices arrive before the first write can run. With TBT then
    // TypeC, both posts wait and only 3 reaches the bus on release.
    m_fixture->holdQueue();
    for (Port choice : choices)
        module()->setKvmSwitch(choice, true);
    m_fixture->releaseQueue();

    QCOMPARE(m_fixture->writesTo(VcpPort), writes);
    QCOMPARE(module()->kvmSwitch(), current);
    // One signal for each write, so a burst that ends in one write also notifies views once, and a
    // choice of the current port not at all.
    QCOMPARE(changed.count(), writes.size());
    // Without a write the module has no reason to store a port, so the setting is compared only
    // for rows that write.
    if (!writes.isEmpty())
        QCOMPARE(stored().toInt(), int(current));
}

void TestKvmSwitch::qmlWriteNeedsAListedPort_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<QList<int>>("writes");

    QTest::newRow("listed") << 1 << QList<int>{1};
    // 2 is a real port value, but this model does not list it; 9 is no port value at all. Both are
    // refused before anything reaches the bus.
    QTest::newRow("not listed") << 2 << QList<int>{};
    QTest::newRow("no port value") << 9 << QList<int>{};
}

void TestKvmSwitch::qmlWriteNeedsAListedPort()
{
    QFETCH(int, port);
    QFETCH(QList<int>, writes);
    startAt(Port::Auto);
    // Must be announced before the write. It also works as a check: Qt Test fails the test if the
    // expected warning never comes.
    if (writes.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("kvmSwitch refused")));
    // Going through setProperty() with a plain int takes the path of a QML assignment rather than
    // that of the C++ setter.
    module()->setProperty("kvmSwitch", port);
    m_fixture->settle();
    QCOMPARE(m_fixture->writesTo(VcpPort), writes);
}

void TestKvmSwitch::unqueuedSetRunsAtOnceOnlyOnTheQueue()
{
    startAt(Port::Auto);

    // Called on the model's queue: the monitor holds the port when the call returns.
    std::atomic<int> heldAfterCall{-1};
    // The value is captured inside the posted job, right after the setter returns; reading it
    // after settle() could not tell an immediate write from a queued one. The start value -1 would
    // show that the job never ran.
    m_fixture->model()->dispatch()->post(module(), QStringLiteral("test"), [this, &heldAfterCall] {
        module()->setKvmSwitch(Port::TypeC, false);
        heldAfterCall = m_fixture->simulator()->value(VcpPort);
    });
    m_fixture->settle();
    QCOMPARE(heldAfterCall.load(), 3);
    QCOMPARE(module()->kvmSwitch(), Port::TypeC);

    // Called elsewhere: posted, so nothing reaches the bus while the queue is busy.
    m_fixture->holdQueue();
    module()->setKvmSwitch(Port::TBT, false);
    // The transcript still holds the 3 from the first half, so this looks for the new value 1
    // instead of an empty list.
    QVERIFY(!m_fixture->writesTo(VcpPort).contains(1));
    m_fixture->releaseQueue();
    QCOMPARE(m_fixture->writesTo(VcpPort), (QList<int>{3, 1}));
    QCOMPARE(module()->kvmSwitch(), Port::TBT);
}

void TestKvmSwitch::failedWriteKeepsThePort()
{
    startAt(Port::Auto);
    m_fixture->simulator()->setFailing(VcpPort, true);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused port")));

    module()->setKvmSwitch(Port::TBT, true);
    m_fixture->settle();

    // The transcript records the attempt even though the monitor refuses it, which proves that the
    // write was tried exactly once.
    QCOMPARE(m_fixture->writesTo(VcpPort), QList<int>{1});
    QCOMPARE(module()->kvmSwitch(), Port::Auto);
    // The setting may be absent or still Auto, depending on whether startup stored the port it
    // read; only the refused TBT would be wrong.
    QVERIFY(!stored().isValid() || stored().toInt() == int(Port::Auto));

    // Not pending any more: the same choice is tried again.
    m_fixture->simulator()->setFailing(VcpPort, false);
    module()->setKvmSwitch(Port::TBT, true);
    m_fixture->settle();
    QCOMPARE(module()->kvmSwitch(), Port::TBT);
}

// The command path reports success to its caller and writes to the bus, but leaves the shown port
// and its signal alone, unlike setKvmSwitch().
void TestKvmSwitch::commandWritesOnly()
{
    startAt(Port::Auto);
    QSignalSpy changed(module(), &VxKvmSwitch::kvmSwitchChanged);
    std::atomic<bool> written{false};
    m_fixture->model()->dispatch()->post(module(), QStringLiteral("test"),
                                         [this, &written] { written = module()->setKvmSwitchCommand(Port::TypeC); });
    m_fixture->settle();

    QVERIFY(written);
    QCOMPARE(m_fixture->writesTo(VcpPort), QList<int>{3});
    QCOMPARE(module()->kvmSwitch(), Port::Auto);
    QCOMPARE(changed.count(), 0);
}

void TestKvmSwitch::syncAdoptsPortValues_data()
{
    QTest::addColumn<int>("value"); // the monitor reports it; -1: the read fails
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("warned");

    QTest::newRow("listed port") << 1 << 1 << false;
    // The list limits what can be picked, not what the monitor may report: 2 is adopted and stored
    // although it is not listed.
    QTest::newRow("port outside the list is stored") << 2 << 2 << false;
    // 5 and 0 lie just outside the port values 1 to 4, so both edges are covered; the module keeps
    // Auto and warns.
    QTest::newRow("above the ports") << 5 << 4 << true;
    QTest::newRow("zero") << 0 << 4 << true;
    QTest::newRow("read fails") << -1 << 4 << false;
}

void TestKvmSwitch::syncAdoptsPortValues()
{
    QFETCH(int, value);
    QFETCH(int, current);
    QFETCH(bool, warned);
    startAt(Port::Auto);
    QSignalSpy changed(module(), &VxKvmSwitch::kvmSwitchChanged);

    if (value < 0)
        m_fixture->simulator()->setFailing(VcpPort, true);
    else
        m_fixture->simulator()->setValue(VcpPort, value);
    if (warned)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("reports port value")));
    syncOnce();

    QCOMPARE(int(module()->kvmSwitch()), current);
    // All rows start at Auto, so a row that ends at 4 saw no change and must not signal.
    QCOMPARE(changed.count(), current == int(Port::Auto) ? 0 : 1);
    if (current != int(Port::Auto))
        QCOMPARE(stored().toInt(), current);
    // A port learned from the monitor must not be written back to it.
    QVERIFY(m_fixture->writesSinceStartup().isEmpty());
}

void TestKvmSwitch::startupRestoresOnlyAStoredPort_data()
{
    QTest::addColumn<QVariant>("storedPort"); // invalid: nothing stored
    QTest::addColumn<QList<int>>("writes");
    QTest::addColumn<bool>("warned");

    QTest::newRow("stored port") << QVariant(1) << QList<int>{1} << false;
    QTest::newRow("stored automatic") << QVariant(4) << QList<int>{4} << false;
    QTest::newRow("no port value") << QVariant(9) << QList<int>{} << true;
    QTest::newRow("not a number") << QVariant(QStringLiteral("TBT")) << QList<int>{} << true;
    QTest::newRow("missing: never the constructor's Auto") << QVariant() << QList<int>{} << false;
}

void TestKvmSwitch::startupRestoresOnlyAStoredPort()
{
    QFETCH(QVariant, storedPort);
    QFETCH(QList<int>, writes);
    QFETCH(bool, warned);
    prepare();
    // Gives the module some stored settings in every row, so the row without a port tests a
    // missing key and not an empty group.
    m_fixture->storeModuleSetting<VxKvmSwitch>(QStringLiteral("unrelated"), 1);
    if (storedPort.isValid())
        m_fixture->storeModuleSetting<VxKvmSwitch>(QStringLiteral("KvmSwitch"), storedPort);
    // No row stores 3, so the final port tells where it came from: a restored setting or the read
    // of the monitor.
    m_fixture->simulator()->setValue(VcpPort, 3);
    if (warned)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("stored port .* not restored")));

    m_fixture->start();

    QCOMPARE(ModuleTestFixture::valuesWrittenTo(m_fixture->startupTranscript(), VcpPort), writes);
    // For the stored 9 nothing is written and the monitor's 3 shows; for the stored 1 the restore
    // wins over that 3.
    QCOMPARE(int(module()->kvmSwitch()), writes.isEmpty() ? 3 : writes.first());
}

void TestKvmSwitch::loopStepsThroughTheList_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<bool>("acted");
    QTest::addColumn<QList<int>>("writes");

    QTest::newRow("Auto to TBT") << 4 << false << true << QList<int>{1};
    QTest::newRow("TBT to TypeC") << 1 << false << true << QList<int>{3};
    // The list is Auto, TBT, TypeC, so the step after the last entry returns to the first.
    QTest::newRow("TypeC wraps to Auto") << 3 << false << true << QList<int>{4};
    // 2 has no position in the list and therefore no successor; the handler declines instead of
    // jumping to some first port.
    QTest::newRow("current port not listed") << 2 << false << false << QList<int>{};
    QTest::newRow("auto-repeated") << 4 << true << false << QList<int>{};
}

void TestKvmSwitch::loopStepsThroughTheList()
{
    QFETCH(int, start);
    QFETCH(bool, autoRepeat);
    QFETCH(bool, acted);
    QFETCH(QList<int>, writes);
    startAt(start);

    QCOMPARE(pressLoop(autoRepeat), acted);
    QCOMPARE(m_fixture->writesTo(VcpPort), writes);
}

void TestKvmSwitch::portShowsOnceTheMonitorTellsIt_data()
{
    QTest::addColumn<QVariant>("storedPort"); // invalid: nothing stored
    QTest::addColumn<bool>("writesTaken");
    QTest::addColumn<Port>("shownAtStart");

    // Every read of the port fails: only a port the monitor took shows.
    QTest::newRow("nothing stored") << QVariant() << true << Port::NotRead;
    QTest::newRow("stored port refused") << QVariant(int(Port::TBT)) << false << Port::NotRead;
    QTest::newRow("stored port taken") << QVariant(int(Port::TBT)) << true << Port::TBT;
}

void TestKvmSwitch::portShowsOnceTheMonitorTellsIt()
{
    QFETCH(QVariant, storedPort);
    QFETCH(bool, writesTaken);
    QFETCH(Port, shownAtStart);
    prepare();
    if (storedPort.isValid())
        m_fixture->storeModuleSetting<VxKvmSwitch>(QStringLiteral("KvmSwitch"), storedPort);
    // A hook returning false makes the access fail. With reads blocked through startup and the
    // later sync, an accepted write is the module's only way to learn the port.
    m_fixture->simulator()->setReadHook(VcpPort, [](int &, int &) { return false; });
    m_fixture->simulator()->setWriteHook(VcpPort, [writesTaken](int) { return writesTaken; });
    // Without a stored port startup attempts no restore, so the warning is expected in just one
    // row.
    if (storedPort.isValid() && !writesTaken)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused the stored KvmSwitch")));

    m_fixture->start();
    syncOnce();
    QCOMPARE(module()->kvmSwitch(), shownAtStart);

    // A pick the monitor refuses leaves what was shown, never a port it did not take.
    m_fixture->simulator()->setWriteHook(VcpPort, [](int) { return false; });
    QSignalSpy changed(module(), &VxKvmSwitch::kvmSwitchChanged);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused port")));
    module()->setProperty("kvmSwitch", int(Port::TypeC));
    m_fixture->settle();
    QCOMPARE(module()->kvmSwitch(), shownAtStart);
    QCOMPARE(changed.count(), 1); // a view showing the pick returns to what is shown
}

VISTREL_TEST_MAIN(TestKvmSwitch)
#include "tst_kvmswitch.moc"
