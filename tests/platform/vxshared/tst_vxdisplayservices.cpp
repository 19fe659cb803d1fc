/*
 * Checks the simulated display platform: resolution, scaling, HiDPI and rotation of a display, the
 * notifications that changes raise, and the KVM and application-window helpers beside it. Two
 * simulated screens are set up once; before each test the platform is reset and fresh monitors D1
 * and D2 are tied to the first and second screen. Screen notifications arrive through the GUI
 * queue, so a test makes a change, runs that queue with settleGui and only then counts signals.
 * Platform, KVM and program objects are shared singletons, so state left on them can reach a later
 * test.
 */
#include "TestMonitor.h"

#include <NSRunningApplication.h>
#include <VxKvm.h>
#include <VxPlatform.h>
#include <VxPlatformNotifications.h>
#include <VxPlatformProgram.h>
#include <VxResolutionInfo.h>
#include <VxSimulatedScreens.h>

#include <XDispatch.h>

#include <QGuiApplication>
#include <QScreen>
#include "TestProgram.h"
#include <QtTest>

namespace {

// Both patterns are searched for anywhere in a warning. With ignoreMessage they also work as a
// check, because Qt Test fails a test whose announced message never comes.
const QRegularExpression kWrongThread(QStringLiteral("belongs on the GUI thread"));
const QRegularExpression kRefused(QStringLiteral("refused"));

// What the display looks like after a call, compared as a whole.
struct DisplayView
{
    QSize resolution;
    int scaling = 0;
    bool hidpi = false;
    int pivot = 0;

    // QCOMPARE needs this operator. A field added to the struct must be added here too, or a
    // change in it would pass unnoticed.
    bool operator==(const DisplayView &other) const
    {
        return resolution == other.resolution && scaling == other.scaling && hidpi == other.hidpi
               && pivot == other.pivot;
    }
};

// QCOMPARE finds this overload through the argument's namespace and prints both views on a
// mismatch, for example "1920x1080 at 100 %" and so on. The percent sign after %3 is no place
// marker, since no digit follows it. Qt Test frees the returned buffer.
char *toString(const DisplayView &view)
{
    return QTest::toString(QStringLiteral("%1x%2 at %3 %, HiDPI %4, %5 degrees")
                               .arg(view.resolution.width())
                               .arg(view.resolution.height())
                               .arg(view.scaling)
                               .arg(view.hidpi)
                               .arg(view.pivot));
}

DisplayView viewOf(const QSharedPointer<MonitorInfo> &info)
{
    // The values below fill DisplayView by position, so their order must follow the order of its
    // fields.
    VxPlatform *platform = VxPlatform::instance();
    return {platform->getMonitorResolution(info), platform->getMonitorDpiScaling(info), platform->getMonitorHiDPI(info),
            platform->getMonitorPivot(info)};
}

} // namespace

// Lets a DisplayView travel through addColumn and QFETCH. It has to stand at global scope, after
// the complete type.
Q_DECLARE_METATYPE(DisplayView)

class TestVxDisplayServices : public QObject
{
    Q_OBJECT

private:
    // Holds the settings files for as long as the test object lives; QTemporaryDir deletes the
    // directory when it is destroyed.
    QTemporaryDir m_dir;
    // Both monitors are made anew by init, so a test may change or drop them without harm to the
    // next one.
    QSharedPointer<MonitorInfo> m_info;
    QSharedPointer<MonitorInfo> m_other;

    // Runs the GUI queue, where screen notifications arrive.
    static void settleGui() { XDispatch::main()->sync(); }

    // Calls the setter a table row names; the arguments follow the platform's order.
    static bool callSetter(const QSharedPointer<MonitorInfo> &info, const QString &call, const QVariantList &args)
    {
        // Arguments are unpacked by position. For setResolution, {QSize(1536, 864), 60, true,
        // prefer} means the size, the rate, whether a nearby rate may stand in, and the density
        // match.
        VxPlatform *platform = VxPlatform::instance();
        if (call == QLatin1String("setResolution"))
            return platform->setResolution(info, args.at(0).toSize(), args.at(1).toInt(), args.at(2).toBool(),
                                           args.at(3).toInt());
        if (call == QLatin1String("setMonitorDpiScaling"))
            return platform->setMonitorDpiScaling(info, args.at(0).toInt());
        if (call == QLatin1String("setMonitorHiDPI"))
            return platform->setMonitorHiDPI(info, args.at(0).toBool());
        if (call == QLatin1String("setMonitorPivot"))
            return platform->setMonitorPivot(info, args.at(0).toInt());
        // Ends the program on a mistyped name. A plain false would look like a refusal and let a
        // row that expects one pass. The return below only completes the function for the
        // compiler.
        qFatal("no setter %s", qPrintable(call));
        return false;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        TestMonitor::useTemporarySettings(m_dir);
        QVERIFY(VxSimulatedScreens::isAvailable());
        // The second screen begins at x = 1920, the right edge of the first. This layout is set
        // only once, so a test that alters it has to put it back.
        QVERIFY(VxSimulatedScreens::setScreens({QRect(0, 0, 1920, 1080), QRect(1920, 0, 2560, 1440)}));
        QCOMPARE(QGuiApplication::screens().size(), 2);
    }

    void init()
    {
        // Resetting comes before the new monitors are made, so that neither state nor failure
        // switches from an earlier test or data row apply to them.
        VxPlatform::instance()->reset();
        // The serial becomes the display id "display-D1", which setters() looks for in the
        // platform's call log.
        m_info = TestMonitor::makeInfo(QStringLiteral("D1"));
        m_info->screen = QGuiApplication::screens().at(0);
        m_other = TestMonitor::makeInfo(QStringLiteral("D2"));
        m_other->screen = QGuiApplication::screens().at(1);
        settleGui(); // nothing from an earlier test still on its way
    }

    void displayStartsFromItsScreen()
    {
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(viewOf(m_info), (DisplayView{QSize(1920, 1080), 100, false, 0}));
        QCOMPARE(viewOf(m_other), (DisplayView{QSize(2560, 1440), 100, false, 0}));
        QCOMPARE(VxPlatform::instance()->availableMonitorDpiScalings(m_info), (QList<int>{100, 125, 150, 175, 200}));
    }

    void setters_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QVariantList>("args");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<DisplayView>("after");

        // The view D1 has after init. Refused rows expect exactly this, so a refusal must leave
        // every field of the view alone.
        const DisplayView start{QSize(1920, 1080), 100, false, 0};
        // Stored as an int because the argument list holds variants and callSetter reads this one
        // back with toInt.
        const int prefer = VxPlatform::HidpiMatchPreferCurrent;
        QTest::newRow("resolution: a smaller mode")
            << "setResolution" << QVariantList{QSize(1536, 864), 60, true, prefer} << true
            << DisplayView{QSize(1536, 864), 100, false, 0};
        // Accepted without changing anything, so setters() expects no notification for this row.
        QTest::newRow("resolution: the mode in force")
            << "setResolution" << QVariantList{QSize(1920, 1080), 60, true, prefer} << true << start;
        QTest::newRow("resolution: nearest rate stands in")
            << "setResolution" << QVariantList{QSize(1536, 864), 75, true, prefer} << true
            << DisplayView{QSize(1536, 864), 100, false, 0};
        // Differs from the row above only in the third argument: with false, no other rate may
        // replace 75.
        QTest::newRow("resolution refused: exact rate missing")
            << "setResolution" << QVariantList{QSize(1536, 864), 75, false, prefer} << false << start;
        QTest::newRow("resolution refused: size without a mode")
            << "setResolution" << QVariantList{QSize(1000, 700), 60, true, prefer} << false << start;
        // A default QSize is -1 by -1, which counts as empty.
        QTest::newRow("resolution refused: empty size")
            << "setResolution" << QVariantList{QSize(), 60, true, prefer} << false << start;
        QTest::newRow("resolution: the HiDPI match takes the HiDPI mode")
            << "setResolution" << QVariantList{QSize(960, 540), 60, true, int(VxPlatform::HidpiMatchHiDPI)} << true
            << DisplayView{QSize(960, 540), 100, true, 0};
        // The first row shows that 1536x864 has a mode at 60, so here only the demand for HiDPI
        // can cause the refusal.
        QTest::newRow("resolution refused: no HiDPI mode of that size")
            << "setResolution" << QVariantList{QSize(1536, 864), 60, true, int(VxPlatform::HidpiMatchHiDPI)} << false
            << start;
        QTest::newRow("resolution refused: unknown density match")
            << "setResolution" << QVariantList{QSize(1536, 864), 60, true, 9} << false << start;
        QTest::newRow("scaling offered") << "setMonitorDpiScaling" << QVariantList{150} << true
                                         << DisplayView{QSize(1920, 1080), 150, false, 0};
        QTest::newRow("scaling refused: not offered") << "setMonitorDpiScaling" << QVariantList{110} << false << start;
        // At 1920x1080 there is nothing to switch to; hidpiFollowsTheModesOfTheSizeInForce does
        // the same at 960x540, where it works.
        QTest::newRow("HiDPI refused: no HiDPI mode of the size in force")
            << "setMonitorHiDPI" << QVariantList{true} << false << start;
        QTest::newRow("HiDPI off while off") << "setMonitorHiDPI" << QVariantList{false} << true << start;
        QTest::newRow("rotation 90 swaps the desktop size")
            << "setMonitorPivot" << QVariantList{90} << true << DisplayView{QSize(1080, 1920), 100, false, 90};
        QTest::newRow("rotation 180 keeps it")
            << "setMonitorPivot" << QVariantList{180} << true << DisplayView{QSize(1920, 1080), 100, false, 180};
        QTest::newRow("rotation refused: 45 degrees") << "setMonitorPivot" << QVariantList{45} << false << start;
    }

    void setters()
    {
        QFETCH(QString, call);
        QFETCH(QVariantList, args);
        QFETCH(bool, accepted);
        QFETCH(DisplayView, after);
        // Both views are taken before the call: D1's decides whether a notification is due, and
        // D2's shows that a setter leaves the other display alone.
        const DisplayView before = viewOf(m_info);
        const DisplayView otherBefore = viewOf(m_other);
        QSignalSpy notified(VxPlatformNotifications::instance(), &VxPlatformNotifications::screenGeometryChanged);

        // The expectation must be in place before the call that warns. Accepted rows set none, as
        // an announced warning that never came would fail them.
        if (!accepted)
            QTest::ignoreMessage(QtWarningMsg, kRefused);
        QCOMPARE(callSetter(m_info, call, args), accepted);
        QCOMPARE(notified.count(), 0); // never inside the setter
        QCOMPARE(viewOf(m_info), after);
        QCOMPARE(viewOf(m_other), otherBefore);
        settleGui();
        // One signal for a real change, none otherwise. Going from 1920x1080 to 1536x864 gives 1;
        // asking for the 1920x1080 already in force, or being refused, gives 0.
        QCOMPARE(notified.count(), after == before ? 0 : 1);
        // For the first row the pattern is ^setResolution\(display-D1, and the closing comma keeps
        // a longer id from matching. Refused calls are expected in the log as well, exactly once.
        const QRegularExpression recorded(QStringLiteral("^%1\\(display-D1,").arg(call));
        QCOMPARE(VxPlatform::instance()->calls().filter(recorded).size(), 1);
    }

    void refusedSetters_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QVariantList>("args");
        // Names the way to fail: "all" for the whole platform, "this" for D1 alone, and anything
        // else for a null monitor.
        QTest::addColumn<QString>("failure");
        const QVariantList pivot{90};
        const QVariantList resolution{QSize(1536, 864), 60, true, int(VxPlatform::HidpiMatchPreferCurrent)};
        QTest::newRow("every display failing") << "setMonitorPivot" << pivot << "all";
        QTest::newRow("this display failing") << "setMonitorDpiScaling" << QVariantList{150} << "this";
        QTest::newRow("unknown monitor") << "setResolution" << resolution << "unknown";
    }

    void refusedSetters()
    {
        QFETCH(QString, call);
        QFETCH(QVariantList, args);
        QFETCH(QString, failure);
        VxPlatform *platform = VxPlatform::instance();
        const DisplayView before = viewOf(m_info);
        // A second reference, so that the "unknown" row can null the target while m_info still
        // keeps D1 alive for the comparison below.
        QSharedPointer<MonitorInfo> target = m_info;
        if (failure == QLatin1String("all"))
            platform->setFailing(true);
        else if (failure == QLatin1String("this"))
            platform->setDisplayFailing(m_info, true);
        else
            target.reset();
        // Leaves D2 without a failure of its own, which the last check of the "this" row depends
        // on. Nothing here switches the failures of the other branches off again; that is left to
        // the reset in init.
        platform->setDisplayFailing(m_other, false);
        QSignalSpy notified(VxPlatformNotifications::instance(), &VxPlatformNotifications::screenGeometryChanged);

        QTest::ignoreMessage(QtWarningMsg, kRefused);
        QVERIFY(!callSetter(target, call, args));
        settleGui();
        QCOMPARE(notified.count(), 0);
        QCOMPARE(viewOf(m_info), before);
        if (failure == QLatin1String("this")) // the other display still obeys
            QVERIFY(callSetter(m_other, call, args));
    }

    void hidpiFollowsTheModesOfTheSizeInForce()
    {
        VxPlatform *platform = VxPlatform::instance();
        // 960x540 exists both as a standard and as a HiDPI mode. Starting from the standard one
        // lets the next calls change the density while the size stays the same.
        QVERIFY(platform->setResolution(m_info, QSize(960, 540), 60, true, VxPlatform::HidpiMatchStandard));
        QVERIFY(!platform->getMonitorHiDPI(m_info));
        QVERIFY(platform->setMonitorHiDPI(m_info, true));
        QCOMPARE(viewOf(m_info), (DisplayView{QSize(960, 540), 100, true, 0}));
        QVERIFY(platform->setMonitorHiDPI(m_info, false));
        QVERIFY(!platform->getMonitorHiDPI(m_info));
    }

    void rotatedDisplayListsAndTakesSwappedSizes()
    {
        VxPlatform *platform = VxPlatform::instance();
        QVERIFY(platform->setMonitorPivot(m_info, 270));
        const QList<VxResolutionInfo *> modes = platform->availableMonitorResolutionInfo(m_info);
        QVERIFY(!modes.isEmpty());
        // At 270 degrees the list is given in desktop terms: the 1920x1080 mode appears as
        // 1080x1920.
        QCOMPARE(modes.first()->size(), QSize(1080, 1920));
        QCOMPARE(modes.first()->width(), 1080);
        // The list's objects belong to the caller, so they are deleted once the checks are done.
        qDeleteAll(modes);
        // The size is asked for as the rotated desktop shows it; 864x1536 selects the 1536x864
        // mode.
        QVERIFY(platform->setResolution(m_info, QSize(864, 1536), 60, true, VxPlatform::HidpiMatchPreferCurrent));
        QCOMPARE(platform->getMonitorResolution(m_info), QSize(864, 1536));
        QCOMPARE(platform->displayState(m_info).current.size, QSize(1536, 864)); // modes stay unrotated
    }

    void resolutionInfosLiveUntilTheCallerDeletesThem()
    {
        // Instances may already be alive, so the test compares against this count instead of zero.
        const int before = VxResolutionInfo::liveInstances();
        const QList<VxResolutionInfo *> modes = VxPlatform::instance()->availableMonitorResolutionInfo(m_info);
        QCOMPARE(modes.size(), VxPlatform::instance()->displayState(m_info).modes.size());
        QCOMPARE(VxResolutionInfo::liveInstances(), before + modes.size());
        // With a QObject parent the objects could be deleted from elsewhere, and the caller's
        // qDeleteAll would then delete them a second time.
        for (const VxResolutionInfo *mode : modes)
            QCOMPARE(mode->parent(), nullptr);
        qDeleteAll(modes);
        QCOMPARE(VxResolutionInfo::liveInstances(), before);
    }

    void scriptedDisplays()
    {
        VxPlatform *platform = VxPlatform::instance();
        VxDisplayState state = VxDisplayState::forScreenSize(QSize(3840, 2160), 120);
        // Replaces the offered scalings. 100 stays in the list, which matters because it is the
        // scaling still expected in force at the end.
        state.scalings = {100, 200};
        QSignalSpy notified(VxPlatformNotifications::instance(), &VxPlatformNotifications::screenGeometryChanged);
        QVERIFY(platform->setDisplayState(m_info, state));
        settleGui();
        QCOMPARE(notified.count(), 0); // a set-up, not a change the system reports
        QCOMPARE(platform->availableMonitorDpiScalings(m_info), (QList<int>{100, 200}));

        // The local state is edited and handed over again as a whole. This call reports the
        // change, unlike setDisplayState above: 3840x2160 at 90 degrees reads as 2160x3840, with
        // one signal.
        state.pivot = 90;
        QVERIFY(platform->changeDisplayFromSystem(m_info, state));
        settleGui();
        QCOMPARE(notified.count(), 1);
        QCOMPARE(platform->getMonitorResolution(m_info), QSize(2160, 3840));

        state.scaling = 150; // not offered
        QTest::ignoreMessage(QtWarningMsg, kRefused);
        // Refused although the rest of the state is unchanged and valid, and the scaling stays at
        // 100.
        QVERIFY(!platform->changeDisplayFromSystem(m_info, state));
        QCOMPARE(platform->getMonitorDpiScaling(m_info), 100);
    }

    void oneNotificationPerBurst()
    {
        VxPlatform *platform = VxPlatform::instance();
        QSignalSpy notified(VxPlatformNotifications::instance(), &VxPlatformNotifications::screenGeometryChanged);
        // Three changes on two displays, made before the GUI queue runs, merge into one signal.
        // The rotation back to 0 comes after that queue has run, so it starts a new burst and
        // brings the total to 2.
        QVERIFY(platform->setMonitorPivot(m_info, 90));
        QVERIFY(platform->setMonitorDpiScaling(m_info, 150));
        QVERIFY(platform->setMonitorPivot(m_other, 180));
        QCOMPARE(notified.count(), 0);
        settleGui();
        QCOMPARE(notified.count(), 1);
        QVERIFY(platform->setMonitorPivot(m_info, 0));
        settleGui();
        QCOMPARE(notified.count(), 2);
    }

    void screenChangesReachTheApplication()
    {
        QSignalSpy notified(VxPlatformNotifications::instance(), &VxPlatformNotifications::screenGeometryChanged);
        // x = 4480 is 1920 + 2560, the right edge of the second screen. The screen list grows at
        // once, while the notification waits for settleGui.
        QVERIFY(VxSimulatedScreens::addScreen(QStringLiteral("extra"), QRect(4480, 0, 1280, 1024)));
        QCOMPARE(QGuiApplication::screens().size(), 3);
        QCOMPARE(QGuiApplication::screens().last()->geometry(), QRect(4480, 0, 1280, 1024));
        // The available area equals the full geometry: a simulated screen reserves no room for
        // panels.
        QCOMPARE(QGuiApplication::screens().last()->availableGeometry(), QRect(4480, 0, 1280, 1024));
        settleGui();
        QCOMPARE(notified.count(), 1);

        QVERIFY(VxSimulatedScreens::removeScreen(QStringLiteral("extra")));
        QCOMPARE(QGuiApplication::screens().size(), 2);
        settleGui();
        QCOMPARE(notified.count(), 2);

        // A screen that resizes is replaced: its monitor's pointer to it goes null.
        QVERIFY(VxSimulatedScreens::setScreens({QRect(0, 0, 1920, 1080), QRect(1920, 0, 1920, 1200)}));
        QCOMPARE(QGuiApplication::screens().at(1)->geometry(), QRect(1920, 0, 1920, 1200));
        QVERIFY(m_other->screen.isNull());
        // The first screen kept its geometry, so it was not replaced and D1 still points to it.
        QVERIFY(!m_info->screen.isNull());
        settleGui();
        QCOMPARE(notified.count(), 3);
        // Puts the shared layout back for later tests. Any notification from this is not awaited
        // here; the settleGui at the end of init runs it before the next test starts to count.
        QVERIFY(VxSimulatedScreens::setScreens({QRect(0, 0, 1920, 1080), QRect(1920, 0, 2560, 1440)}));
    }

    void screenListsFromTheCommandLine_data()
    {
        QTest::addColumn<QString>("text");
        // An empty list stands for text that must be refused.
        QTest::addColumn<QList<QRect>>("screens");
        QTest::newRow("two screens") << "1920x1080+0+0,1280x1024+1920+0"
                                     << QList<QRect>{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
        // After the size come x and y with their signs, so "-800+0" places the screen at x = -800,
        // y = 0.
        QTest::newRow("negative origin") << "800x600-800+0" << QList<QRect>{QRect(-800, 0, 800, 600)};
        QTest::newRow("no origin") << "800x600" << QList<QRect>{};
        QTest::newRow("zero size") << "0x600+0+0" << QList<QRect>{};
        QTest::newRow("huge size") << "99999x600+0+0" << QList<QRect>{};
        QTest::newRow("empty") << "" << QList<QRect>{};
    }

    void screenListsFromTheCommandLine()
    {
        QFETCH(QString, text);
        QFETCH(QList<QRect>, screens);
        QList<QRect> parsed;
        QString error;
        // Success, a filled list and an empty error text go together. On refused text the call
        // returns false, the list stays empty and the error says something.
        QCOMPARE(VxSimulatedScreens::parseScreenList(text, &parsed, &error), !screens.isEmpty());
        QCOMPARE(parsed, screens);
        QCOMPARE(error.isEmpty(), !screens.isEmpty());
    }

    void nativeScreenRects()
    {
        VxPlatform *platform = VxPlatform::instance();
        // Registering fills in nativeDisplayId, the key for the lookups below, so it has to come
        // first.
        platform->registerDisplay(m_info);
        platform->registerDisplay(m_other);
        QVERIFY(m_info->nativeDisplayId != m_other->nativeDisplayId);
        QCOMPARE(platform->getNativeScreenRect(m_other->nativeDisplayId), QRect(1920, 0, 2560, 1440));
        QVERIFY(platform->setMonitorPivot(m_other, 90));
        // The origin stays at 1920,0 and only the size turns, from 2560x1440 to 1440x2560.
        QCOMPARE(platform->getNativeScreenRect(m_other->nativeDisplayId), QRect(1920, 0, 1440, 2560));

        // The id is copied first because the monitor that holds it is dropped on the next line.
        // The lookup then warns and returns a null rectangle, so registering alone does not keep a
        // display known.
        const uint gone = m_other->nativeDisplayId;
        m_other.reset();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no display has the id")));
        QCOMPARE(platform->getNativeScreenRect(gone), QRect());
    }

    void guiOnlyCallsFromAQueueAreReported()
    {
        VxPlatform *platform = VxPlatform::instance();
        // init resets only VxPlatform, so the KVM state is cleared here and again at the end,
        // after activate.
        VxKvm::instance()->reset();
        XDispatch queue(QStringLiteral("display test"));
        QThread *queueThread = nullptr;
        QObject context;

        // Reads are fine anywhere, the first one included (it asks the GUI thread for the screen).
        QTest::failOnWarning(kWrongThread);
        queue.post(&context, QStringLiteral("read"), [&] {
            queueThread = QThread::currentThread();
            platform->getMonitorHiDPI(m_info);
            platform->getMonitorResolution(m_info);
        });
        // Waits for the posted task. Until it has finished, queueThread is not set, and the task
        // still uses locals captured by reference.
        queue.sync();
        QCOMPARE(platform->callThreads().last(), queueThread);

        // The failOnWarning above stays in force until the test ends, but Qt Test handles
        // announced messages first. Each call that should warn therefore needs its own
        // ignoreMessage.
        QTest::ignoreMessage(QtWarningMsg, kWrongThread);
        queue.post(&context, QStringLiteral("write"), [&] { platform->setMonitorPivot(m_info, 90); });
        queue.sync();
        QCOMPARE(platform->getMonitorPivot(m_info), 90); // reported, not refused

        QTest::ignoreMessage(QtWarningMsg, kWrongThread);
        queue.post(&context, QStringLiteral("kvm"), [] { VxKvm::instance()->activate(); });
        queue.sync();
        QCOMPARE(VxKvm::instance()->callThreads().last(), queueThread);

        NSRunningApplication app(QStringLiteral("com.example.editor"), QStringLiteral("Editor"), QUrl());
        QTest::ignoreMessage(QtWarningMsg, kWrongThread);
        queue.post(&context, QStringLiteral("move"),
                   [&app] { VxPlatformProgram::instance()->setApplicationGeometry(&app, QRectF(0, 0, 10, 10)); });
        queue.sync();
        settleGui();
        VxKvm::instance()->reset();
    }

    void dragsAndApplicationGeometry()
    {
        NSRunningApplication app(QStringLiteral("com.example.editor"), QStringLiteral("Editor"), QUrl());
        QSignalSpy dragged(VxPlatformNotifications::instance(), &VxPlatformNotifications::activeAppDragged);
        QSignalSpy released(VxPlatformNotifications::instance(), &VxPlatformNotifications::activeAppReleased);
        // Three points give three drag signals and one release at the last point, 90,30. The
        // counts are checked without settleGui, so the signals must be emitted during this call.
        VxPlatformNotifications::instance()->playDrag(&app, {QPointF(10, 10), QPointF(40.5, 20), QPointF(90, 30)});
        QCOMPARE(dragged.count(), 3);
        QCOMPARE(dragged.at(1).at(1).toPointF(), QPointF(40.5, 20));
        QCOMPARE(released.count(), 1);
        QCOMPARE(released.first().at(0).value<NSRunningApplication *>(), &app);
        QCOMPARE(released.first().at(1).toPointF(), QPointF(90, 30));

        VxPlatformProgram *program = VxPlatformProgram::instance();
        // The program object is shared, and guiOnlyCallsFromAQueueAreReported also sets a geometry
        // on it. Without this, the size of 1 expected below would depend on which tests ran
        // before.
        program->clearApplicationGeometries();
        QRectF moved;
        program->setApplicationGeometryHook([&moved](NSRunningApplication *, const QRectF &rect) { moved = rect; });
        program->setApplicationGeometry(&app, QRectF(960, 0, 960, 540));
        // The hook writes to the local variable moved, so it must be removed before this function
        // returns.
        program->setApplicationGeometryHook({});
        QCOMPARE(moved, QRectF(960, 0, 960, 540));
        QCOMPARE(program->applicationGeometries().size(), 1);
        QCOMPARE(program->applicationGeometries().first().appId, QStringLiteral("com.example.editor"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("without an application")));
        // A null application is reported and not recorded, so the list still holds one entry.
        program->setApplicationGeometry(nullptr, QRectF(0, 0, 1, 1));
        QCOMPARE(program->applicationGeometries().size(), 1);
    }

    void overlayFlagsCarryMoreThanFrameless()
    {
        VxPlatform *platform = VxPlatform::instance();
        QVERIFY(platform->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(platform->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
        // Replaces the flags instead of adding to them: WindowDoesNotAcceptFocus is gone until
        // reset brings the defaults back.
        platform->setBaseWindowFlags(Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
        QCOMPARE(platform->windowFlags(), Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
        platform->reset();
        QVERIFY(platform->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    }

    void driverInstallationCanFail()
    {
        VxKvm *kvm = VxKvm::instance();
        // Done before the spy is created, so a signal from the reset itself could not be counted.
        kvm->reset();
        QSignalSpy driver(kvm, &VxKvm::isDriverInstalledChanged);
        kvm->setDriverInstallFailing(true);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("installing the input driver failed")));
        kvm->installDriver();
        QVERIFY(!kvm->isDriverInstalled());
        QCOMPARE(driver.count(), 0);
        kvm->setDriverInstallFailing(false);
        // The same call now succeeds. The total of 1 shows that the signal follows a change of
        // state, not each attempt.
        kvm->installDriver();
        QVERIFY(kvm->isDriverInstalled());
        QCOMPARE(driver.count(), 1);
        // Leaves no installed driver behind for other tests, since init does not reset the KVM
        // object.
        kvm->reset();
    }
};

VISTREL_TEST_MAIN(TestVxDisplayServices)
#include "tst_vxdisplayservices.moc"
