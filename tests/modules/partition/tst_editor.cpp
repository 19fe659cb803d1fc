/*
 * Drives the partition editor with synthetic mouse and key events and checks the areas, drag line,
 * signals and stored settings that result. A test calls start(), which stores the settings and
 * sets m_view, then open(), which opens the editor and lets its window reach full size, and then
 * drags with press(), moveTo() and releaseAt() in window coordinates. That order matters, because
 * the line positions the tests aim at hold only for the full-size window. A finished drag changes
 * just the shown areas, and later tests cover what becomes of them on saving, resetting, Escape
 * and removal.
 */
#include "VxPartition.h"

#include <ModuleTestFixture.h>
#include <VxUtils.h>
#include <WrenLineShape.h>
#include <WrenRectShape.h>

#include <QFile>
#include <QImage>
#include <QQuickItem>
#include <QRegularExpression>
#include "TestProgram.h"
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

VX_REGISTER_PACKAGE(OstraPackage)

namespace {

using Type = VxPartitionView::PartitionType;
using Rects = QList<QRectF>;

const QString EditorModel = QStringLiteral("VXPARTTEST");
const QString EditorSerial = QStringLiteral("PRT0001");
// The pixel numbers in the tests follow from this size: half the width is 960, a third 640 and a
// quarter 480, and half the height is 540. Changing it means recalculating the rows, not only this
// constant.
const QRect EditorScreen(0, 0, 1920, 1080);

/** Thirds of height with a gap: x 960 divides the top and bottom bands but not the middle one. */
const QStringList TwoRuns{"0,0,0.5,0.25", "0.5,0,0.5,0.25", "0,0.25,1,0.5", "0,0.75,0.5,0.25", "0.5,0.75,0.5,0.25"};
/** A stored layout with nothing right of its only area. */
const QStringList LeftOnly{"0,0,0.5,1"};
/** Two strips too narrow for the line between them to move at all. */
const QStringList Narrow{"0,0,0.45,1", "0.45,0,0.05,1", "0.5,0,0.05,1", "0.55,0,0.45,1"};

// Keeps the order of areaItems(), and the tests compare whole lists, so an area in another place
// in the list fails just as a wrong rectangle does.
Rects editorItemRects(const VxPartitionView *view)
{
    Rects rects;
    for (const WrenRectShape *item : view->areaItems())
        rects.append(QRectF(item->position(), item->size()));
    return rects;
}

// Both ends go into one QLineF, so a single comparison catches a wrong position as well as a run
// that is too long or too short.
QLineF dragLineOf(const VxPartitionView *view)
{
    return QLineF(view->dragLine()->startPoint(), view->dragLine()->endPoint());
}

/** An item of the widget that takes presses, as its buttons do. */
class PressTaker : public QQuickItem
{
public:
    // A QQuickItem accepts no mouse buttons by default, so without the first call the window would
    // never deliver a press here and the counter would stay at 0.
    explicit PressTaker(const QRectF &rect)
    {
        setAcceptedMouseButtons(Qt::LeftButton);
        setPosition(rect.topLeft());
        setSize(rect.size());
    }
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        ++presses;
        event->accept();
    }
};

} // namespace

// Qt Test runs init() and cleanup() around each data row too, so no row sees the settings, screens
// or saved layouts of the one before.
class TestPartitionEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void openingCoversTheScreen_data();
    void openingCoversTheScreen();
    void pressTakesTheNearestLine_data();
    void pressTakesTheNearestLine();
    void releaseResizesTheAreas_data();
    void releaseResizesTheAreas();
    void savingFillsTheFirstFreeSlot();
    void savingNeedsTheOpenEditor();
    void resetPutsTheStoredAreasBack();
    void escapeCancelsTheEditor();
    void removingReturnsToHalves_data();
    void removingReturnsToHalves();
    void mouseIsIgnoredWhileClosed();
    void itemsTakenOverStillGetPresses();
    void cursorsShowOverLines_data();
    void cursorsShowOverLines();

private:
    /** Starts the module on one full-HD screen with `type` current (and slot 11 holding `custom1`). */
    VxPartitionView *start(int type, const QStringList &custom1 = {});
    /** Opens the editor and lets the window settle at its full size. */
    void open();
    // These three take window coordinates and round them to whole pixels. The open editor covers a
    // screen that starts at 0,0, so there window and screen coordinates are the same.
    void press(const QPointF &point);
    void moveTo(const QPointF &point);
    void releaseAt(const QPointF &point);

    std::unique_ptr<ModuleTestFixture> m_fixture;
    // Borrowed from the module inside m_fixture and never deleted here; usable only between a
    // successful start() and cleanup().
    VxPartitionView *m_view = nullptr;
};

void TestPartitionEditor::init()
{
    // Checked before the fixture is built: start() has to replace the screens, which not every
    // platform plugin allows, so the tests are skipped there instead of failing.
    if (!TestScreens::isAvailable())
        QSKIP("screens cannot change on this platform");
    m_fixture = std::make_unique<ModuleTestFixture>();
    m_fixture->setMonitor(EditorModel, EditorSerial);
    m_fixture->addModule<VxPartition>();
}

// Drops the borrowed pointer before the fixture that holds the module behind it goes away.
void TestPartitionEditor::cleanup()
{
    m_view = nullptr;
    m_fixture.reset();
}

// The settings are written before the module starts, so that it comes up with them. Returns null
// if the screen could not be set up, which is why callers wrap the call in QVERIFY; going on would
// use a null m_view. With an empty `custom1` nothing is stored for that slot.
VxPartitionView *TestPartitionEditor::start(int type, const QStringList &custom1)
{
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    if (!m_fixture->setScreens({EditorScreen}))
        return nullptr;
    m_fixture->setMonitorScreen(0);
    if (!custom1.isEmpty())
        m_fixture->storeModuleSetting<VxPartition>(QStringLiteral("custom1"), custom1);
    m_fixture->storeModuleSetting<VxPartition>(QStringLiteral("type"), type);
    m_fixture->start();
    m_view = m_fixture->module<VxPartition>()->view();
    return m_view;
}

// Needs m_view from start(). Opening resizes the window from its small closed size, and without
// handling the pending events a press could meet areas still laid out for the old size.
void TestPartitionEditor::open()
{
    m_view->adjustCustomPartitions();
    QCoreApplication::processEvents(); // the window's new size arrives
    m_fixture->settle();
}

void TestPartitionEditor::press(const QPointF &point)
{
    QTest::mousePress(m_view, Qt::LeftButton, {}, point.toPoint());
}

void TestPartitionEditor::moveTo(const QPointF &point)
{
    QTest::mouseMove(m_view, point.toPoint());
}

void TestPartitionEditor::releaseAt(const QPointF &point)
{
    QTest::mouseRelease(m_view, Qt::LeftButton, {}, point.toPoint());
}

// --- opening -------------------------------------------------------------------------------------

void TestPartitionEditor::openingCoversTheScreen_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<Rects>("areas"); // empty: the editor stays closed

    QTest::newRow("halves") << int(VxPartitionView::PartitionTypeHorizontal_1_1)
                            << Rects{{0, 0, 960, 1080}, {960, 0, 960, 1080}};
    QTest::newRow("thirds") << int(VxPartitionView::PartitionTypeHorizontal_1_1_1)
                            << Rects{{0, 0, 640, 1080}, {640, 0, 640, 1080}, {1280, 0, 640, 1080}};
    QTest::newRow("no partition: nothing opens") << int(VxPartitionView::PartitionTypeNone) << Rects{};
}

void TestPartitionEditor::openingCoversTheScreen()
{
    QFETCH(int, type);
    QFETCH(Rects, areas);
    QVERIFY(start(type));
    // Created after start(), so it counts only what opening the editor emits.
    QSignalSpy opened(m_view, &VxPartitionView::isAdjustingChanged);
    const bool opens = !areas.isEmpty();
    if (opens)
        QTest::ignoreMessage(QtInfoMsg, "[VxPartitionView] adjustCustomPartitions");

    open();

    QCOMPARE(m_view->isAdjusting(), opens);
    QCOMPARE(opened.size(), opens ? 1 : 0);
    QCOMPARE(m_view->isVisible(), opens);
    if (!opens) {
        // The closed view keeps its small size, which shows that the refused call did not resize
        // the window before giving up.
        QCOMPARE(m_view->size(), QSize(128, 92));
        return;
    }
    // The window must match the screen exactly, or the area rectangles compared next, which are
    // relative to the window, would not be screen pixels.
    QCOMPARE(m_view->geometry(), EditorScreen);
    QCOMPARE(editorItemRects(m_view), areas);
    for (const WrenRectShape *item : m_view->areaItems()) {
        QCOMPARE(item->color(), QColor(255, 255, 255, 153));
        QCOMPARE(item->strokeColor(), QColor(0, 0, 0, 128));
        QCOMPARE(item->strokeWidth(), 3.0);
    }
}

// --- lines ---------------------------------------------------------------------------------------

void TestPartitionEditor::pressTakesTheNearestLine_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("custom1");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QLineF>("line"); // null: the press takes nothing
    QTest::addColumn<qreal>("lower");
    QTest::addColumn<qreal>("upper");

    const int halves = VxPartitionView::PartitionTypeHorizontal_1_1;
    const int stacked = VxPartitionView::PartitionTypeVertical_1_1;
    const int quarters = VxPartitionView::PartitionTypeHorizontal_2_2;
    const int oneOverTwo = VxPartitionView::PartitionTypeVertical_1_2;
    const int custom = VxPartitionView::PartitionTypeCustom_1;
    const QLineF middle(960, 0, 960, 1080);
    const QLineF across(0, 540, 1920, 540);
    // The range comes from a minimum of 100 pixels for the areas on both sides: the left one
    // starts at 0, giving 100, and the right one ends at 1920, giving 1820.
    QTest::newRow("halves: near the middle")
        << halves << QStringList() << QPointF(1000, 500) << middle << 100.0 << 1820.0;
    // The reach is 50 pixels, inclusive: 1010 is exactly 50 from the line at 960 and takes it,
    // while 1011 in the next row is 51 away and does not.
    QTest::newRow("halves: just within reach")
        << halves << QStringList() << QPointF(1010, 500) << middle << 100.0 << 1820.0;
    QTest::newRow("halves: too far") << halves << QStringList() << QPointF(1011, 500) << QLineF() << 0.0 << 0.0;
    QTest::newRow("stacked: within reach of y 540")
        << stacked << QStringList() << QPointF(1000, 500) << across << 100.0 << 980.0;
    QTest::newRow("stacked: too far from y 540")
        << stacked << QStringList() << QPointF(1000, 600) << QLineF() << 0.0 << 0.0;
    QTest::newRow("quarters: one run over both quarters")
        << quarters << QStringList() << QPointF(1000, 200) << middle << 100.0 << 1820.0;
    // Both lines are within reach here, 20 pixels to x 960 and 10 to y 540, so the smaller
    // distance decides.
    QTest::newRow("quarters: junction, the nearer horizontal line")
        << quarters << QStringList() << QPointF(980, 530) << across << 100.0 << 980.0;
    // Now both distances are 10, and the vertical line has to win.
    QTest::newRow("quarters: junction, a tie goes to the vertical line")
        << quarters << QStringList() << QPointF(970, 550) << middle << 100.0 << 1820.0;
    QTest::newRow("one over two: the short vertical run")
        << oneOverTwo << QStringList() << QPointF(1000, 800) << QLineF(960, 540, 960, 1080) << 100.0 << 1820.0;
    // The point is 40 pixels from x 960, but the vertical run starts only at y 540. At y 500 the
    // horizontal line, also 40 away, is the one to take.
    QTest::newRow("one over two: above the short run")
        << oneOverTwo << QStringList() << QPointF(1000, 500) << across << 100.0 << 980.0;
    // Both runs lie on x 960 but are separated by the full-width middle band, so the drag line
    // must end at y 270 (0.25 of 1080) and not join the lower run.
    QTest::newRow("two runs: the upper one alone")
        << custom << TwoRuns << QPointF(970, 100) << QLineF(960, 0, 960, 270) << 100.0 << 1820.0;
    QTest::newRow("two runs: between them") << custom << TwoRuns << QPointF(970, 540) << QLineF() << 0.0 << 0.0;
    // The area left of the line still needs its 100 pixels, but nothing lies to the right that
    // could become too small, so the upper limit is the window's edge at 1920 rather than 1820.
    QTest::newRow("stored layout with one side empty: the window bounds it")
        << custom << LeftOnly << QPointF(1000, 500) << middle << 100.0 << 1920.0;
    // The strips beside x 960 are 96 pixels wide (0.05 of 1920) and span 864 to 1056. Keeping 100
    // on each side would need a line at 964 or more and at 956 or less, so the range is empty.
    QTest::newRow("no room to move: refused") << custom << Narrow << QPointF(970, 500) << QLineF() << 0.0 << 0.0;
}

void TestPartitionEditor::pressTakesTheNearestLine()
{
    QFETCH(int, type);
    QFETCH(QStringList, custom1);
    QFETCH(QPointF, point);
    QFETCH(QLineF, line);
    QFETCH(qreal, lower);
    QFETCH(qreal, upper);
    QVERIFY(start(type, custom1));
    open();
    // Taken after opening and before the press, so a press that takes nothing can be shown to
    // leave the areas alone.
    const Rects before = editorItemRects(m_view);
    if (QTest::currentDataTag() == QLatin1String("no room to move: refused"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("has no room to move")));

    press(point);

    QCOMPARE(m_view->dragLine()->isVisible(), !line.isNull());
    // The release is sent as well, because releasing is what marks a layout as adjusted; without a
    // line it must not do so.
    if (line.isNull()) {
        releaseAt(point);
        QVERIFY(!m_view->isAdjusted());
        QCOMPARE(editorItemRects(m_view), before);
        return;
    }
    QCOMPARE(dragLineOf(m_view), line);
    QCOMPARE(m_view->dragLine()->strokeColor(), m_view->themeColor());
    QCOMPARE(m_view->dragLine()->strokeWidth(), 6.0);

    const bool horizontal = line.y1() == line.y2();
    // A horizontal line moves only in y and a vertical one only in x, so this reads the one
    // coordinate a drag can change.
    auto at = [this, horizontal] { return horizontal ? m_view->dragLine()->y() : m_view->dragLine()->x(); };
    VxPartitionView::AdjustRange range;
    // Asks for the range with the line's resting position and not the dragged one; the moves below
    // then show that dragging keeps to the same limits.
    m_view->updateAdjustRange(line, range);
    QCOMPARE(range.lower, lower);
    QCOMPARE(range.upper, upper);
    // Dragged to the window's edges, the line stops at the range.
    const qreal last = (horizontal ? EditorScreen.height() : EditorScreen.width()) - 1;
    // Only the coordinate across the line changes; the other stays at the press point.
    moveTo(horizontal ? QPointF(point.x(), 0) : QPointF(0, point.y()));
    QCOMPARE(at(), lower);
    moveTo(horizontal ? QPointF(point.x(), last) : QPointF(last, point.y()));
    // The last pixel inside the window is 1919 or 1079, so where the range reaches the window's
    // edge at 1920 the pointer can bring the line only to 1919. In the other rows `upper` is the
    // smaller value.
    QCOMPARE(at(), std::min(upper, last));
    // Both targets lie inside every range in the table, so the line must leave its limit again and
    // follow the pointer exactly.
    moveTo(horizontal ? QPointF(point.x(), 400) : QPointF(700, point.y()));
    QCOMPARE(at(), horizontal ? 400.0 : 700.0);
}

void TestPartitionEditor::releaseResizesTheAreas_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<Rects>("areas");

    // The pointer goes to x 50 but the line stops at 100, so the left area gets 100 pixels and the
    // right one the remaining 1820.
    QTest::newRow("halves: the left one down to its minimum")
        << int(VxPartitionView::PartitionTypeHorizontal_1_1) << QPointF(1000, 500) << QPointF(50, 500)
        << Rects{{0, 0, 100, 1080}, {100, 0, 1820, 1080}};
    QTest::newRow("stacked: the line moves down")
        << int(VxPartitionView::PartitionTypeVertical_1_1) << QPointF(1000, 520) << QPointF(1000, 700)
        << Rects{{0, 0, 1920, 700}, {0, 700, 1920, 380}};
    // The areas are listed column by column: top left, bottom left, top right, bottom right. The
    // line lands on the pointer's x, 1200, and does not keep the 10 pixels by which the press
    // missed it; the right column keeps 1920 - 1200 = 720.
    QTest::newRow("quarters: the vertical line resizes all four")
        << int(VxPartitionView::PartitionTypeHorizontal_2_2) << QPointF(950, 200) << QPointF(1200, 200)
        << Rects{{0, 0, 1200, 540}, {0, 540, 1200, 540}, {1200, 0, 720, 540}, {1200, 540, 720, 540}};
    QTest::newRow("quarters: the horizontal line resizes all four")
        << int(VxPartitionView::PartitionTypeHorizontal_2_2) << QPointF(500, 530) << QPointF(500, 300)
        << Rects{{0, 0, 960, 300}, {0, 300, 960, 780}, {960, 0, 960, 300}, {960, 300, 960, 780}};
    QTest::newRow("one over two: the top area stays")
        << int(VxPartitionView::PartitionTypeVertical_1_2) << QPointF(1000, 800) << QPointF(1400, 800)
        << Rects{{0, 0, 1920, 540}, {0, 540, 1400, 540}, {1400, 540, 520, 540}};
    // An empty `to` means no move. The line was taken 40 pixels off centre, yet it must stay at
    // 960 instead of jumping to the press point, and the layout still counts as adjusted.
    QTest::newRow("press and release without a move")
        << int(VxPartitionView::PartitionTypeHorizontal_1_1) << QPointF(1000, 500) << QPointF()
        << Rects{{0, 0, 960, 1080}, {960, 0, 960, 1080}};
}

void TestPartitionEditor::releaseResizesTheAreas()
{
    QFETCH(int, type);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(Rects, areas);
    QVERIFY(start(type));
    // These are the view's fractions for the type, not window pixels; they are read before the
    // drag to compare with afterwards.
    const Rects stored = m_view->partitions(Type(type));
    open();
    QSignalSpy adjusted(m_view, &VxPartitionView::isAdjustedChanged);

    press(from);
    if (!to.isNull())
        moveTo(to);
    // Without a move the release has to happen at the press point, since a release at the empty
    // `to` would be one at 0,0.
    releaseAt(to.isNull() ? from : to);

    QCOMPARE(editorItemRects(m_view), areas);
    QVERIFY(!m_view->dragLine()->isVisible());
    QVERIFY(m_view->isAdjusted());
    QCOMPARE(adjusted.size(), 1);
    // Only the shown areas change until the layout is saved.
    QCOMPARE(m_view->partitions(Type(type)), stored);
}

// --- closing -------------------------------------------------------------------------------------

void TestPartitionEditor::savingFillsTheFirstFreeSlot()
{
    QVERIFY(start(VxPartitionView::PartitionTypeHorizontal_1_1));
    VxPartition *partition = m_fixture->module<VxPartition>();
    // Both signals write into one list, so the test checks their order too, which two separate
    // spies could not show.
    QStringList order;
    connect(m_view, &VxPartitionView::availableTypesChanged, this, [&order] { order.append("available"); });
    connect(m_view, &VxPartitionView::customPartitionsChanged, this, [&order](Type type, const QStringList &fractions) {
        order.append(QStringLiteral("saved %1: %2").arg(int(type)).arg(fractions.join(QLatin1Char(' '))));
    });

    open();
    // Takes the line at 960 from 40 pixels away and drops it at 480. 480 of 1920 is 0.25, hence
    // the saved widths 0.25 and 0.75.
    press({1000, 500});
    moveTo({480, 500});
    releaseAt({480, 500});
    m_view->finishCustomPartitions(true);

    QCOMPARE(order, (QStringList{"available", "saved 11: 0,0,0.25,1 0.25,0,0.75,1"}));
    QVERIFY(!m_view->isAdjusting());
    QVERIFY(!m_view->isVisible());
    QCOMPARE(m_view->size(), QSize(128, 92));
    QVERIFY(m_view->availableTypes().contains(VxPartitionView::PartitionTypeCustom_1));
    QVERIFY(!m_view->availableTypes().contains(VxPartitionView::PartitionTypeCustom_2));
    QCOMPARE(m_fixture->storedModuleSetting("VxPartition", "custom1").toStringList(),
             (QStringList{"0,0,0.25,1", "0.25,0,0.75,1"}));
    // The type is compared only after the fixture has advanced by 100, not directly after saving.
    // The later rounds advance too before they open the editor again.
    m_fixture->advance(100);
    QCOMPARE(partition->type(), VxPartitionView::PartitionTypeCustom_1);

    // Slot 11 is taken: the next layout goes to slot 12, and a third overwrites it.
    order.clear();
    // The editor now opens on the layout just saved, so its line is at 480 and no longer at 960.
    // Dropping it at 1440 gives 0.75.
    open();
    press({480, 500});
    moveTo({1440, 500});
    releaseAt({1440, 500});
    m_view->finishCustomPartitions(true);
    QCOMPARE(order, (QStringList{"available", "saved 12: 0,0,0.75,1 0.75,0,0.25,1"}));
    // The eleven built-in types fill positions 0 to 10, so the rest of the list must be exactly
    // the custom slots.
    QCOMPARE(m_view->availableTypes().mid(11),
             (QList<Type>{VxPartitionView::PartitionTypeCustom_1, VxPartitionView::PartitionTypeCustom_2}));
    m_fixture->advance(100);

    // Saves without any drag while both slots are taken: slot 12 is written again with the layout
    // shown, slot 11 keeps its own, and both signals are emitted although the list of types stays
    // the same.
    order.clear();
    open();
    m_view->finishCustomPartitions(true);
    QCOMPARE(order, (QStringList{"available", "saved 12: 0,0,0.75,1 0.75,0,0.25,1"}));
    QCOMPARE(m_view->partitions(VxPartitionView::PartitionTypeCustom_1), (Rects{{0, 0, 0.25, 1}, {0.25, 0, 0.75, 1}}));
}

void TestPartitionEditor::savingNeedsTheOpenEditor()
{
    QVERIFY(start(VxPartitionView::PartitionTypeHorizontal_2_2));
    QSignalSpy saved(m_view, &VxPartitionView::customPartitionsChanged);
    // An expected message that never arrives fails the test, so this also proves that the refusal
    // is logged. It has to be announced before the call.
    QTest::ignoreMessage(QtWarningMsg, "[VxPartitionView] the editor is closed; nothing to save");

    m_view->finishCustomPartitions(true);

    QCOMPARE(saved.size(), 0);
    QVERIFY(!m_view->availableTypes().contains(VxPartitionView::PartitionTypeCustom_1));
}

void TestPartitionEditor::resetPutsTheStoredAreasBack()
{
    QVERIFY(start(VxPartitionView::PartitionTypeHorizontal_1_1));
    open();
    // Read from the open editor before the drag, so it is in the same window pixels as the areas
    // after the reset.
    const Rects stored = editorItemRects(m_view);
    press({1000, 500});
    moveTo({300, 500});
    releaseAt({300, 500});
    QVERIFY(m_view->isAdjusted());

    m_view->resetCustomPartitions();

    QCOMPARE(editorItemRects(m_view), stored);
    QVERIFY(!m_view->isAdjusted());
    QVERIFY(m_view->isAdjusting());
    QVERIFY(m_view->isVisible());
}

void TestPartitionEditor::escapeCancelsTheEditor()
{
    QVERIFY(start(VxPartitionView::PartitionTypeHorizontal_1_1));
    open();
    press({1000, 500});
    moveTo({300, 500});
    releaseAt({300, 500});
    QVERIFY(m_view->isAdjusted());
    // Attached after the drag, so it watches only the closing: Escape must discard the adjusted
    // areas without saving them.
    QSignalSpy saved(m_view, &VxPartitionView::customPartitionsChanged);

    QTest::keyClick(m_view, Qt::Key_Escape);

    QVERIFY(!m_view->isAdjusting());
    QVERIFY(!m_view->isVisible());
    QCOMPARE(saved.count(), 0);
    QVERIFY(!m_view->availableTypes().contains(VxPartitionView::PartitionTypeCustom_1));
}

void TestPartitionEditor::removingReturnsToHalves_data()
{
    QTest::addColumn<bool>("editing");
    QTest::newRow("while current") << false;
    QTest::newRow("while editing it") << true;
}

void TestPartitionEditor::removingReturnsToHalves()
{
    QFETCH(bool, editing);
    QVERIFY(start(VxPartitionView::PartitionTypeCustom_1, {"0,0,0.25,1", "0.25,0,0.75,1"}));
    VxPartition *partition = m_fixture->module<VxPartition>();
    // The path is asked for while the layout still exists, because the test needs it after the
    // removal to see that the file is gone.
    const QString icon =
        partition->snapshotPath(VxPartitionView::PartitionTypeCustom_1, VxPartitionView::SnapshotTypeLarge);
    QVERIFY(QFile::exists(icon));
    if (editing) {
        open();
        // The stored line is at 480 (0.25 of 1920), 20 pixels from the press. The drag leaves
        // unsaved changes that the removal must drop as well.
        press({500, 500});
        moveTo({700, 500});
        releaseAt({700, 500});
        QVERIFY(m_view->isAdjusted());
    }
    QStringList order;
    connect(m_view, &VxPartitionView::customPartitionsRemoved, this, [&order] { order.append("removed"); });
    connect(m_view, &VxPartitionView::availableTypesChanged, this, [&order] { order.append("available"); });

    m_view->removeCustomPartitions(VxPartitionView::PartitionTypeCustom_1);

    QCOMPARE(order, (QStringList{"removed", "available"}));
    QCOMPARE(partition->type(), VxPartitionView::PartitionTypeHorizontal_1_1);
    QVERIFY(!m_view->availableTypes().contains(VxPartitionView::PartitionTypeCustom_1));
    QVERIFY(!QFile::exists(icon));
    QVERIFY(!m_fixture->storedModuleSetting("VxPartition", "custom1").isValid());
    QVERIFY(!m_view->isAdjusted());
    // Removing the layout neither opens nor closes the editor. If it was open, it goes on with the
    // halves that replace the removed layout.
    QCOMPARE(m_view->isAdjusting(), editing);
    if (editing)
        QCOMPARE(editorItemRects(m_view), (Rects{{0, 0, 960, 1080}, {960, 0, 960, 1080}}));
}

// --- the mouse -----------------------------------------------------------------------------------

void TestPartitionEditor::mouseIsIgnoredWhileClosed()
{
    // The strip's two halves touch at x 64: a closed editor must not take that line.
    QVERIFY(start(VxPartitionView::PartitionTypeHorizontal_1_1));
    const Rects strip = editorItemRects(m_view);
    QCOMPARE(strip.at(1).x(), 64.0);

    // The press is 2 pixels from the line, far within the 50 an open editor allows, so only the
    // closed state can be what keeps it from being taken.
    press({66, 40});
    moveTo({40, 40});
    releaseAt({40, 40});

    QVERIFY(!m_view->dragLine()->isVisible());
    QVERIFY(!m_view->isAdjusted());
    QCOMPARE(editorItemRects(m_view), strip);
    QCOMPARE(m_view->cursor().shape(), Qt::ArrowCursor);
}

void TestPartitionEditor::itemsTakenOverStillGetPresses()
{
    QVERIFY(start(VxPartitionView::PartitionTypeHorizontal_1_1));
    auto *button = new PressTaker(QRectF(900, 400, 200, 200));
    // The view takes over the item and later deletes it, so the raw pointer may not be used to see
    // whether it still exists; the QPointer turns null by itself.
    QPointer<QQuickItem> guard(button);
    m_view->initView({button});
    QCOMPARE(button->parent(), static_cast<QObject *>(m_view));
    QCOMPARE(button->parentItem(), m_view->contentItem());
    open();

    // The point is inside the button and also 40 pixels from the line at 960. One press has to
    // reach both: the button counts it and the editor takes the line.
    press({1000, 500});
    releaseAt({1000, 500});

    QCOMPARE(button->presses, 1);
    QVERIFY(m_view->isAdjusted());

    // Taking the items back closes the editor and deletes them.
    m_view->resetView();
    QVERIFY(!m_view->isAdjusting());
    QVERIFY(guard && !guard->isVisible());
    // The deletion is deferred, so the item is still there, hidden, right after resetView(). No
    // event loop runs in the test, so the pending delete has to be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guard);
    QCOMPARE(m_view->handedOverItems(), QList<QQuickItem *>());
}

void TestPartitionEditor::cursorsShowOverLines_data()
{
    QTest::addColumn<bool>("vertical"); // which line the pointer rests on
    QTest::addColumn<QString>("image"); // "png", "text", "missing", "web" or "" (none set)
    QTest::addColumn<int>("shape");

    QTest::newRow("vertical line, no image") << true << "" << int(Qt::SplitVCursor);
    QTest::newRow("horizontal line, no image") << false << "" << int(Qt::SplitHCursor);
    QTest::newRow("vertical line, image") << true << "png" << int(Qt::BitmapCursor);
    QTest::newRow("horizontal line, image") << false << "png" << int(Qt::BitmapCursor);
    QTest::newRow("file that is no image") << true << "text" << int(Qt::SplitVCursor);
    QTest::newRow("missing file") << false << "missing" << int(Qt::SplitHCursor);
    QTest::newRow("web address") << true << "web" << int(Qt::SplitVCursor);
}

void TestPartitionEditor::cursorsShowOverLines()
{
    QFETCH(bool, vertical);
    QFETCH(QString, image);
    QFETCH(int, shape);
    QVERIFY(start(VxPartitionView::PartitionTypeHorizontal_2_2));
    // Declared at function level so that the image files still exist when the pointer reaches the
    // line below.
    QTemporaryDir folder;
    QUrl url;
    if (image == QLatin1String("png")) {
        QImage picture(24, 24, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(folder.filePath("cursor.png")));
        url = QUrl::fromLocalFile(folder.filePath("cursor.png"));
    } else if (image == QLatin1String("text")) {
        // Named like a picture but holding plain text, so the fallback has to come from the
        // content and not from the file's suffix.
        QFile text(folder.filePath("cursor.png"));
        QVERIFY(text.open(QIODevice::WriteOnly) && text.write("not a picture") > 0);
        text.close();
        url = QUrl::fromLocalFile(text.fileName());
    } else if (image == QLatin1String("missing")) {
        url = QUrl::fromLocalFile(folder.filePath("gone.png"));
    } else if (image == QLatin1String("web")) {
        url = QUrl(QStringLiteral("https://example.com/cursor.png"));
    }
    const bool bad = !url.isEmpty() && image != QLatin1String("png");
    if (bad)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is no local image")));
    // A vertical line is moved sideways and uses the adjustHCursor image, a horizontal one the
    // adjustVCursor image; picking the property by the line's own direction would set the wrong
    // one.
    QSignalSpy changed(m_view, vertical ? &VxPartitionView::adjustHCursorImageUrlChanged
                                        : &VxPartitionView::adjustVCursorImageUrlChanged);
    if (vertical)
        m_view->setAdjustHCursorImageUrl(url);
    else
        m_view->setAdjustVCursorImageUrl(url);
    // An unusable address is still stored and announced once; only the cursor falls back to the
    // plain shape. Setting an empty one changes nothing, so no signal comes.
    QCOMPARE(changed.size(), url.isEmpty() ? 0 : 1);
    open();

    // The first point is 10 pixels from x 960 and the second 5 from y 540, while each is far more
    // than 50 from the other line.
    moveTo(vertical ? QPointF(970, 200) : QPointF(300, 545));

    QCOMPARE(int(m_view->cursor().shape()), shape);
    if (shape == Qt::BitmapCursor)
        QCOMPARE(m_view->cursor().pixmap().size(), QSize(24, 24));
    // Away from every line the window's own cursor comes back.
    moveTo({300, 200});
    QCOMPARE(m_view->cursor().shape(), Qt::ArrowCursor);
}

VISTREL_TEST_MAIN(TestPartitionEditor)
#include "tst_editor.moc"
