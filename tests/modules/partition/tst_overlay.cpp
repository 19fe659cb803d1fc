/*
 * Checks the strip of screen thumbnails shown while a window is dragged, the indicator window that
 * previews the drop, and the window move made on release. Each test describes a Desk, start()
 * turns it into screens plus stored settings and hands back the module's view, and drag() and
 * release() then emit the platform notifications for the dragged window. The first drag event
 * places the strip, so later pointer positions are given in strip coordinates and converted to
 * global ones. VxPlatform is a singleton outside the fixture, so a test that alters it has to put
 * it back.
 */
#include "VxPartition.h"

#include <ModuleTestFixture.h>
#include <NSRunningApplication.h>
#include <VxPlatform.h>
#include <VxPlatformNotifications.h>
#include <VxUtils.h>
#include <WrenRectShape.h>

#include <QGuiApplication>
#include <QScreen>
#include "TestProgram.h"
#include <QTest>

#include <memory>

VX_REGISTER_PACKAGE(OstraPackage)

namespace {

using Type = VxPartitionView::PartitionType;
using Rects = QList<QRectF>;
using Screens = QList<QRect>;

const QString OverlayModel = QStringLiteral("VXPARTTEST");
const QString OverlaySerial = QStringLiteral("PRT0001");
const QString AppId = QStringLiteral("com.example.editor");

const QRect FullHd(0, 0, 1920, 1080);
// Begins where FullHd ends, so the 1920 offset shows up in every expected rectangle on this
// screen: its right half starts at 1920 + 1280 = 3200.
const QRect WideRight(1920, 0, 2560, 1440);
/** A screen whose areas do not fall on whole pixels. */
const QRect OddSized(0, 0, 1001, 701);

/** Where the first drag event of every drag lands: the strip then hangs below it. */
const QPointF Anchor(500.7, 300.6);

/** The strip's screens, the monitor's place among them (-1: no monitor screen) and its layout. */
struct Desk
{
    Screens screens;
    // An index into screens. For -1, start() gives the fixture screen 0 and afterwards takes the
    // target screen away from the view.
    int target = 0;
    int type = VxPartitionView::PartitionTypeHorizontal_1_1;
    QStringList custom1; // defines slot 11 when not empty
};

// Keeps the order of areaItems(), which the expected lists depend on: screen by screen as listed
// in the Desk, and inside the split screen in the order of the layout's areas.
Rects itemRects(const VxPartitionView *view)
{
    Rects rects;
    for (const WrenRectShape *item : view->areaItems())
        rects.append(QRectF(item->position(), item->size()));
    return rects;
}

/** Indices of the items drawn in the highlight style. */
QList<int> highlighted(const VxPartitionView *view)
{
    QList<int> indices;
    const QList<WrenRectShape *> items = view->areaItems();
    for (int i = 0; i < items.size(); ++i) {
        // Fill and outline must both match, so an item carrying only half of the highlight style
        // is not counted.
        if (items.at(i)->color() == view->themeColor() && items.at(i)->strokeColor() == view->highlightLineColor())
            indices.append(i);
    }
    return indices;
}

} // namespace

// Makes Desk usable as a test data column with addColumn() and QFETCH. The macro has to stand at
// global scope, hence its place after the namespace.
Q_DECLARE_METATYPE(Desk)

class TestPartitionOverlay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void itemsFollowScreensAndLayout_data();
    void itemsFollowScreensAndLayout();
    void stripHangsBelowTheFirstPoint();
    void screenChangeMidDragRebuilds_data();
    void screenChangeMidDragRebuilds();
    void pointerHighlightsAndIndicates_data();
    void pointerHighlightsAndIndicates();
    void releaseMovesTheWindowOnce_data();
    void releaseMovesTheWindowOnce();
    void indicatorMadeOnFirstDrag();
    void windowsTakeThePlatformFlags();

private:
    VxPartitionView *start(const Desk &desk);
    void drag(const QPointF &globalPosition);
    void release(const QPointF &globalPosition);
    /** A point of the strip, in global coordinates. */
    QPointF onStrip(const QPointF &local) const;

    // m_view is taken from a module held by this fixture, so it must not be used once the fixture
    // is reset.
    std::unique_ptr<ModuleTestFixture> m_fixture;
    // Passed as a raw pointer in the notifications. It is destroyed after the fixture, so the
    // pointer stays valid while the module is torn down.
    std::unique_ptr<NSRunningApplication> m_application;
    VxPartitionView *m_view = nullptr;
};

void TestPartitionOverlay::init()
{
    // Skipping in init() keeps the test function itself from running, so the tests can take the
    // fixture for granted.
    if (!TestScreens::isAvailable())
        QSKIP("screens cannot change on this platform");
    m_fixture = std::make_unique<ModuleTestFixture>();
    m_fixture->setMonitor(OverlayModel, OverlaySerial);
    m_fixture->addModule<VxPartition>();
    m_application = std::make_unique<NSRunningApplication>(AppId, QStringLiteral("Editor"), QUrl());
}

void TestPartitionOverlay::cleanup()
{
    // Cleared first because the fixture's reset takes the view away. Both resets also work on
    // pointers that a skipped init() never filled.
    m_view = nullptr;
    m_fixture.reset();
    m_application.reset();
}

// Everything stored here must be in place before m_fixture->start(), because the module reads its
// settings while starting. Returns null when the screens could not be set up, so callers wrap the
// call in QVERIFY.
VxPartitionView *TestPartitionOverlay::start(const Desk &desk)
{
    // Marks this package version as already connected, so the start is an ordinary one and not the
    // first of a new version.
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    if (!m_fixture->setScreens(desk.screens))
        return nullptr;
    m_fixture->setMonitorScreen(std::max(desk.target, 0));
    // Slot 11 must be defined before a type of 11 is restored: a custom type without its layout
    // falls back to the side-by-side halves.
    if (!desk.custom1.isEmpty())
        m_fixture->storeModuleSetting<VxPartition>(QStringLiteral("custom1"), desk.custom1);
    m_fixture->storeModuleSetting<VxPartition>(QStringLiteral("type"), desk.type);
    m_fixture->start();
    m_view = m_fixture->module<VxPartition>()->view();
    // Has to wait until the view exists, and comes before activation so the strip is active
    // without a monitor screen from the outset.
    if (desk.target < 0)
        m_view->setTargetScreen(nullptr);
    m_view->setActive(true);
    return m_view;
}

void TestPartitionOverlay::drag(const QPointF &globalPosition)
{
    Q_EMIT VxPlatformNotifications::instance()->activeAppDragged(m_application.get(), globalPosition);
}

// Settles afterwards, unlike drag(), so that window moves set off by the release are recorded
// before the caller looks at them.
void TestPartitionOverlay::release(const QPointF &globalPosition)
{
    Q_EMIT VxPlatformNotifications::instance()->activeAppReleased(m_application.get(), globalPosition);
    m_fixture->settle();
}

// Uses the strip's present position, so it gives a meaningful point only after a first drag() has
// placed the strip.
QPointF TestPartitionOverlay::onStrip(const QPointF &local) const
{
    return QPointF(m_view->position()) + local;
}

// --- the strip -----------------------------------------------------------------------------------

void TestPartitionOverlay::itemsFollowScreensAndLayout_data()
{
    QTest::addColumn<Desk>("desk");
    QTest::addColumn<QSize>("stripSize");
    QTest::addColumn<Rects>("items");

    // Column order means top left, bottom left, top right, bottom right. Index 2 is therefore the
    // top right quarter, which the pointer and release tests rely on.
    QTest::newRow("one screen, quarters in column order")
        << Desk{{FullHd}, 0, VxPartitionView::PartitionTypeHorizontal_2_2} << QSize(128, 92)
        << Rects{{24, 16, 40, 30}, {24, 46, 40, 30}, {64, 16, 40, 30}, {64, 46, 40, 30}};
    // Each thumbnail is 80 x 60 whatever the screen's proportions. With side margins of 24 and a
    // gap of 20 the second one starts at 24 + 80 + 20 = 124, and the strip is 124 + 80 + 24 = 228
    // wide. Only the monitor's own screen is split by the layout.
    QTest::newRow("two screens, monitor second, halves side by side")
        << Desk{{FullHd, WideRight}, 1, VxPartitionView::PartitionTypeHorizontal_1_1} << QSize(228, 92)
        << Rects{{24, 16, 80, 60}, {124, 16, 40, 60}, {164, 16, 40, 60}};
    QTest::newRow("two screens, monitor first, halves stacked")
        << Desk{{FullHd, WideRight}, 0, VxPartitionView::PartitionTypeVertical_1_1} << QSize(228, 92)
        << Rects{{24, 16, 80, 30}, {24, 46, 80, 30}, {124, 16, 80, 60}};
    // The quarters layout is stored here too, but without a target screen there is nothing to
    // split.
    QTest::newRow("no monitor screen: every screen whole")
        << Desk{{FullHd, WideRight}, -1, VxPartitionView::PartitionTypeHorizontal_2_2} << QSize(228, 92)
        << Rects{{24, 16, 80, 60}, {124, 16, 80, 60}};
    QTest::newRow("no partition: the screen whole")
        << Desk{{FullHd}, 0, VxPartitionView::PartitionTypeNone} << QSize(128, 92) << Rects{{24, 16, 80, 60}};
}

void TestPartitionOverlay::itemsFollowScreensAndLayout()
{
    QFETCH(Desk, desk);
    QFETCH(QSize, stripSize);
    QFETCH(Rects, items);
    QVERIFY(start(desk));

    QCOMPARE(m_view->size(), stripSize);
    QCOMPARE(itemRects(m_view), items);
    for (const WrenRectShape *item : m_view->areaItems()) {
        QCOMPARE(item->color(), QColor(Qt::transparent));
        QCOMPARE(item->strokeColor(), QColor(108, 108, 108));
        QCOMPARE(item->strokeWidth(), 2.0);
        QCOMPARE(item->joinStyle(), Qt::MiterJoin);
    }
    // Being active is not enough to show anything: both windows stay hidden until a drag begins.
    QVERIFY(!m_view->isVisible());
    QVERIFY(!m_view->indicator()->isVisible());
}

void TestPartitionOverlay::stripHangsBelowTheFirstPoint()
{
    QVERIFY(start(Desk{{FullHd}, 0, VxPartitionView::PartitionTypeHorizontal_2_2}));

    // The strip is 128 wide, so its left edge is int(500.7) - 64 = 436 and its top is int(300.6 +
    // 10) = 310.
    drag(Anchor);
    QVERIFY(m_view->isVisible());
    // Half the width taken as a whole number, each coordinate cut to a whole number.
    QCOMPARE(m_view->geometry(), QRect(436, 310, 128, 92));

    // Later events of the same drag must not pull the strip along, or its thumbnails could never
    // be reached with the pointer.
    drag(Anchor + QPointF(300, 200));
    drag(Anchor + QPointF(-120, 40));
    QCOMPARE(m_view->geometry(), QRect(436, 310, 128, 92));
}

void TestPartitionOverlay::screenChangeMidDragRebuilds_data()
{
    QTest::addColumn<Desk>("desk");
    QTest::addColumn<QString>("change"); // "add", or the index of the screen removed
    QTest::addColumn<QSize>("stripSize");
    QTest::addColumn<Rects>("items");
    QTest::addColumn<QPointF>("pointer"); // strip coordinates, after the change
    QTest::addColumn<QRect>("indicator");

    // The added screen is not the monitor's, so it gets one whole thumbnail, and a pointer at x =
    // 150 previews all of it.
    QTest::newRow("screen added behind the monitor")
        << Desk{{FullHd}, 0} << "add" << QSize(228, 92) << Rects{{24, 16, 40, 60}, {64, 16, 40, 60}, {124, 16, 80, 60}}
        << QPointF(150, 40) << QRect(1920, 0, 2560, 1440);
    QTest::newRow("monitor screen removed: the rest whole") << Desk{{FullHd, WideRight}, 1} << "1" << QSize(128, 92)
                                                            << Rects{{24, 16, 80, 60}} << QPointF(60, 40) << FullHd;
    // The remaining screen keeps its global offset although its thumbnail moves to the first
    // place. x = 80 falls on the second half (64 to 104), so the indicator starts at 1920 + 1280 =
    // 3200.
    QTest::newRow("other screen removed")
        << Desk{{FullHd, WideRight}, 1} << "0" << QSize(128, 92) << Rects{{24, 16, 40, 60}, {64, 16, 40, 60}}
        << QPointF(80, 40) << QRect(3200, 0, 1280, 1440);
}

void TestPartitionOverlay::screenChangeMidDragRebuilds()
{
    QFETCH(Desk, desk);
    QFETCH(QString, change);
    QFETCH(QSize, stripSize);
    QFETCH(Rects, items);
    QFETCH(QPointF, pointer);
    QFETCH(QRect, indicator);
    QVERIFY(start(desk));
    drag(Anchor);

    // The change comes between two drag events, with no release, so the strip has to rebuild its
    // items while it is in use.
    if (change == QLatin1String("add"))
        QVERIFY(m_fixture->screens().addScreen(QStringLiteral("added"), WideRight));
    else
        QVERIFY(m_fixture->screens().removeScreen(TestScreens::screenAt(change.toInt())->name()));
    // Lets the screen change reach the view and any follow-up work finish before the items are
    // read.
    QCoreApplication::processEvents();
    m_fixture->settle();

    QCOMPARE(m_view->size(), stripSize);
    QCOMPARE(itemRects(m_view), items);
    // The position is read again here, so the check holds even if the rebuild moved the strip.
    drag(onStrip(pointer));
    QCOMPARE(highlighted(m_view).size(), 1);
    QVERIFY(m_view->indicator()->isVisible());
    QCOMPARE(m_view->indicator()->geometry(), indicator);
}

void TestPartitionOverlay::pointerHighlightsAndIndicates_data()
{
    QTest::addColumn<Desk>("desk");
    QTest::addColumn<QPointF>("pointer"); // strip coordinates
    QTest::addColumn<int>("item");        // -1: none
    QTest::addColumn<bool>("containsMouse");
    QTest::addColumn<QRect>("indicator"); // empty: closed

    QTest::newRow("quarters: top right") << Desk{{FullHd}, 0, VxPartitionView::PartitionTypeHorizontal_2_2}
                                         << QPointF(80, 25) << 2 << true << QRect(960, 0, 960, 540);
    QTest::newRow("monitor second: the first screen whole")
        << Desk{{FullHd, WideRight}, 1} << QPointF(60, 40) << 0 << true << FullHd;
    QTest::newRow("monitor second: its right half")
        << Desk{{FullHd, WideRight}, 1} << QPointF(184, 40) << 2 << true << QRect(3200, 0, 1280, 1440);
    QTest::newRow("no monitor screen: the second screen whole")
        << Desk{{FullHd, WideRight}, -1, VxPartitionView::PartitionTypeHorizontal_2_2} << QPointF(150, 40) << 1 << true
        << WideRight;
    // x = 114 lies in the gap between 104 and 124: inside the strip, so containsMouse stays true,
    // yet on no item, so nothing is highlighted and the indicator closes.
    QTest::newRow("between the thumbnails")
        << Desk{{FullHd, WideRight}, 1} << QPointF(114, 40) << -1 << true << QRect();
    QTest::newRow("beside the strip") << Desk{{FullHd}, 0} << QPointF(-30, 40) << -1 << false << QRect();
    // Edges are rounded, not the width: the third runs from 333.67 to 667.33, which becomes 334 to
    // 667 and leaves a width of 333. Rounding the width by itself would give 334.
    QTest::newRow("odd-sized screen: middle third rounded")
        << Desk{{OddSized}, 0, VxPartitionView::PartitionTypeHorizontal_1_1_1} << QPointF(64, 40) << 1 << true
        << QRect(334, 0, 333, 701);
    // The top edge at 350.5 rounds up to 351, which leaves 701 - 351 = 350 for the height.
    QTest::newRow("odd-sized screen: bottom half rounded")
        << Desk{{OddSized}, 0, VxPartitionView::PartitionTypeVertical_1_1} << QPointF(64, 60) << 1 << true
        << QRect(0, 351, 1001, 350);
    // The second area covers the right half of the first, and x = 80 is inside both (24 to 104 and
    // 64 to 104). The item later in the list wins.
    QTest::newRow("overlapping areas: the later one")
        << Desk{{FullHd}, 0, VxPartitionView::PartitionTypeCustom_1, {"0,0,1,1", "0.5,0,0.5,1"}} << QPointF(80, 40) << 1
        << true << QRect(960, 0, 960, 1080);
}

void TestPartitionOverlay::pointerHighlightsAndIndicates()
{
    QFETCH(Desk, desk);
    QFETCH(QPointF, pointer);
    QFETCH(int, item);
    QFETCH(bool, containsMouse);
    QFETCH(QRect, indicator);
    QVERIFY(start(desk));
    drag(Anchor);
    // A pointer on an item first, so a stale highlight or indicator would show.
    drag(onStrip(QPointF(30, 20)));

    drag(onStrip(pointer));

    QCOMPARE(m_view->containsMouse(), containsMouse);
    QCOMPARE(highlighted(m_view), item < 0 ? QList<int>() : QList<int>{item});
    // isEmpty() on the expected rectangle doubles as the mark for a closed indicator, so the
    // geometry is compared only when one is expected.
    QCOMPARE(m_view->indicator()->isVisible(), !indicator.isEmpty());
    if (!indicator.isEmpty())
        QCOMPARE(m_view->indicator()->geometry(), indicator);
}

void TestPartitionOverlay::releaseMovesTheWindowOnce_data()
{
    QTest::addColumn<Desk>("desk");
    QTest::addColumn<QPointF>("pointer"); // strip coordinates
    QTest::addColumn<QString>("mode");    // "active", "inactive" or "editing"
    QTest::addColumn<Rects>("moves");

    QTest::newRow("quarters: third item is the top right")
        << Desk{{FullHd}, 0, VxPartitionView::PartitionTypeHorizontal_2_2} << QPointF(80, 25) << "active"
        << Rects{{960, 0, 960, 540}};
    QTest::newRow("overlapping areas: one move, to the later one")
        << Desk{{FullHd}, 0, VxPartitionView::PartitionTypeCustom_1, {"0,0,1,1", "0.5,0,0.5,1"}} << QPointF(80, 40)
        << "active" << Rects{{960, 0, 960, 1080}};
    QTest::newRow("another screen: its whole available area")
        << Desk{{FullHd, WideRight}, 0} << QPointF(150, 40) << "active" << Rects{QRectF(WideRight)};
    QTest::newRow("no monitor screen: the first screen whole")
        << Desk{{FullHd, WideRight}, -1, VxPartitionView::PartitionTypeHorizontal_2_2} << QPointF(30, 20) << "active"
        << Rects{QRectF(FullHd)};
    // The window receives the exact fractions, about 333.67 for both x and width, while the
    // indicator for the same area shows whole pixels.
    QTest::newRow("odd-sized screen: the drop is not rounded")
        << Desk{{OddSized}, 0, VxPartitionView::PartitionTypeHorizontal_1_1_1} << QPointF(64, 40) << "active"
        << Rects{{1001 * (1.0 / 3), 0, 1001 * (1.0 / 3), 701}};
    // With one screen the strip is 128 wide and its thumbnail ends at 104, so x = 114 is in the
    // right margin.
    QTest::newRow("outside every item") << Desk{{FullHd}, 0} << QPointF(114, 40) << "active" << Rects{};
    QTest::newRow("inactive") << Desk{{FullHd}, 0} << QPointF(30, 20) << "inactive" << Rects{};
    QTest::newRow("while editing") << Desk{{FullHd}, 0} << QPointF(30, 20) << "editing" << Rects{};
}

void TestPartitionOverlay::releaseMovesTheWindowOnce()
{
    QFETCH(Desk, desk);
    QFETCH(QPointF, pointer);
    QFETCH(QString, mode);
    QFETCH(Rects, moves);
    QVERIFY(start(desk));
    // Both modes are entered after start() has activated the strip, so they must override an
    // active view.
    if (mode == QLatin1String("inactive"))
        m_view->setActive(false);
    if (mode == QLatin1String("editing"))
        m_view->adjustCustomPartitions();
    // Worked out from the placement rule instead of read from the view, because an inactive strip
    // need not have been placed by the drag.
    const QPoint stripAt(int(Anchor.x()) - m_view->width() / 2, int(Anchor.y() + 10));

    drag(Anchor);
    drag(QPointF(stripAt) + pointer);
    release(QPointF(stripAt) + pointer);

    Rects geometries;
    // Collects every recorded move, so a second move for overlapping areas fails the comparison
    // just as a missing one does.
    for (const VxPlatformProgram::ApplicationGeometry &call : m_fixture->applicationGeometries()) {
        QCOMPARE(call.appId, AppId);
        geometries.append(call.geometry);
    }
    QCOMPARE(geometries, moves);
    QVERIFY(!m_view->indicator()->isVisible());
    // A release closes the strip, except while it serves as the editor, which has to stay open.
    QCOMPARE(m_view->isVisible(), mode == QLatin1String("editing"));
    QVERIFY(!m_view->containsMouse());
    QCOMPARE(highlighted(m_view), QList<int>());
}

void TestPartitionOverlay::indicatorMadeOnFirstDrag()
{
    // Every monitor has a strip, and most never see a drag: a new one makes no indicator window.
    VxPartitionView *view = start(Desk{{FullHd}, 0});
    QVERIFY(view);
    // Counted after start(), so the strip's own window is already included and only the indicator
    // can add one.
    const qsizetype windowsBefore = QGuiApplication::allWindows().size();
    drag(Anchor);
    drag(onStrip(QPointF(30, 20))); // over the left half's thumbnail
    // The count comes before the call to indicator() below, since asking for the indicator creates
    // it and would hide a drag that failed to.
    QCOMPARE(QGuiApplication::allWindows().size(), windowsBefore + 1);
    QVERIFY(view->indicator()->isVisible());
}

void TestPartitionOverlay::windowsTakeThePlatformFlags()
{
    // A word the platform would never choose by itself shows that its flags are the base.
    const Qt::WindowFlags base = Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | Qt::BypassWindowManagerHint;
    // Set before start() so that the strip is created with these flags.
    VxPlatform::instance()->setBaseWindowFlags(base);
    VxPartitionView *view = start(Desk{{FullHd}, 0});
    const Qt::WindowFlags overlay = base | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput;
    // The indicator is made when first asked for, so it is asked while the flags hold.
    const Qt::WindowFlags indicatorFlags = view ? view->indicator()->flags() : Qt::WindowFlags();
    // Put back before the first QVERIFY, which returns from the function on failure and would
    // leave the odd flags to the tests that follow.
    VxPlatform::instance()->setBaseWindowFlags(Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    QVERIFY(view);

    // The Qt::Window type bit is masked out, so only the hints are compared.
    QCOMPARE(view->flags() & ~Qt::Window, overlay | Qt::NoDropShadowWindowHint);
    QCOMPARE(indicatorFlags & ~Qt::Window, overlay);
    QCOMPARE(view->color(), QColor(Qt::transparent));
    QCOMPARE(view->indicator()->color(), QColor(0, 0, 0, 128));

    // The editor takes the mouse; closed, the strip lets it through again.
    view->adjustCustomPartitions();
    QVERIFY(!view->flags().testFlag(Qt::WindowTransparentForInput));
    view->finishCustomPartitions(false);
    QVERIFY(view->flags().testFlag(Qt::WindowTransparentForInput));
}

// The Q_OBJECT class is declared in this source file, so the moc output has to be included here,
// after the class.
VISTREL_TEST_MAIN(TestPartitionOverlay)
#include "tst_overlay.moc"
