/*
 * Checks the overlay that lays a paper frame or a measuring grid over a screen at real size. Most
 * tests set up simulated screens, hand the view a screen and a panel size in millimetres, choose a
 * type, and then read the resulting pixels from its page view or grid view. The screens have to be
 * in place before the view is made, and a test that cannot get them is skipped. Other tests follow
 * the separate window that holds the controls: when it is made, where it lies and what becomes of
 * its items. The simulated screens are renewed and the shared platform object is reset for each
 * row.
 */
#include "VxGridView.h"
#include "VxPageView.h"
#include "VxPrintAssistView.h"

#include <TestScreens.h>
#include <VxPlatform.h>
#include <VxPlatformNotifications.h>
#include <WrenSolidShapeBorder.h>
#include <XDispatch.h>

#include <QGuiApplication>
#include <QQuickGraphicsConfiguration>
#include <QQuickItem>
#include <QScreen>
#include <QSignalSpy>
#include "TestProgram.h"
#include <QTest>

#include <memory>
#include <optional>

namespace {

using Type = VxPrintAssistView::PrintAssistType;

// An overlay whose screens report the physical size a test gives (none given: what the offscreen
// platform reports).
class ReportingView : public VxPrintAssistView
{
public:
    // Left empty, the view asks the base class. It has to be set before initialize, which already
    // looks for a size.
    std::optional<QSizeF> reported;

protected:
    // The hook through which the view asks the system for a panel size in millimetres. A size
    // passed to initialize comes before it when both of its sides are usable.
    QSizeF screenPhysicalSize(QScreen *screen) const override
    {
        return reported ? *reported : VxPrintAssistView::screenPhysicalSize(screen);
    }
};

// Paper sizes in millimetres, as printed on the packet.
const QHash<int, QSizeF> &paperMm()
{
    // Built on the first call and kept until the program ends, so the reference stays valid. The
    // grid types have no entry; looking one up would give an invalid size.
    static const QHash<int, QSizeF> sizes = {
        {Type::PrintAssistType_A3Vertical, {297, 420}}, {Type::PrintAssistType_A3Horizontal, {420, 297}},
        {Type::PrintAssistType_A4Vertical, {210, 297}}, {Type::PrintAssistType_A4Horizontal, {297, 210}},
        {Type::PrintAssistType_B5Vertical, {176, 250}}, {Type::PrintAssistType_B5Horizontal, {250, 176}},
        {Type::PrintAssistType_Letter, {215.9, 279.4}}, {Type::PrintAssistType_Legal, {215.9, 355.6}}};
    return sizes;
}

// The tolerance is absolute and its limit counts as near. A value that is not a number compares
// false and so fails the check.
bool near(double a, double b, double tolerance)
{
    return std::abs(a - b) <= tolerance;
}

} // namespace

// QtTest calls init and cleanup around each row of each test, so a row starts with fresh screens
// whatever the one before it did.
class TestPrintAssistOverlay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void frameSizeAndPosition_data();
    void frameSizeAndPosition();
    void gridSpacing_data();
    void gridSpacing();
    void supportedTypes_data();
    void supportedTypes();
    void fallbackOrder_data();
    void fallbackOrder();
    void unusableSizeDrawsNothing_data();
    void unusableSizeDrawsNothing();
    void dragClamps_data();
    void dragClamps();
    void gridShiftReplaces();
    void widthColourRule_data();
    void widthColourRule();
    void pairedTypes_data();
    void pairedTypes();
    void flagsLayersAndSpaces();
    void surfaceWithoutDepthOrStencil();
    void moveToAnotherScreen();
    void controlsFollowTheOverlayAcrossScreens_data();
    void controlsFollowTheOverlayAcrossScreens();
    void goneScreenLendsNoPanelSize();
    void geometryChangeRecoversHiddenOverlay();
    void controlsWindowMadeOnFirstUse_data();
    void controlsWindowMadeOnFirstUse();
    void destructionTakesControlsBack_data();
    void destructionTakesControlsBack();

private:
    // Returns false when the screens cannot be changed, in which case the caller skips its test.
    bool useScreens(const QList<QRect> &geometries);
    // Owns the simulated screens for the length of one row.
    std::unique_ptr<TestScreens> m_screens;
};

void TestPrintAssistOverlay::init()
{
    m_screens = std::make_unique<TestScreens>();
    // The platform object is a single instance shared by the tests in this program, so it is put
    // back here before a row relies on it.
    VxPlatform::instance()->reset();
}

void TestPrintAssistOverlay::cleanup()
{
    // The views are local to the tests and gone by now, so none of them outlives the simulated
    // screens it was laid over.
    m_screens.reset();
}

bool TestPrintAssistOverlay::useScreens(const QList<QRect> &geometries)
{
    // Availability is asked first, and the screens are not touched when the answer is no. The
    // order of the rectangles is the order in which screenAt counts.
    return TestScreens::isAvailable() && m_screens->setScreens(geometries);
}

void TestPrintAssistOverlay::frameSizeAndPosition_data()
{
    QTest::addColumn<QSizeF>("panel");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<int>("type");
    QTest::newRow("A4 upright, 27-inch panel at 2560x1440")
        << QSizeF(596.74, 335.66) << QRect(0, 0, 2560, 1440) << int(Type::PrintAssistType_A4Vertical);
    QTest::newRow("A3 on its side, same panel")
        << QSizeF(596.74, 335.66) << QRect(0, 0, 2560, 1440) << int(Type::PrintAssistType_A3Horizontal);
    QTest::newRow("Letter, 32-inch panel at 3840x2160")
        << QSizeF(708.48, 398.52) << QRect(0, 0, 3840, 2160) << int(Type::PrintAssistType_Letter);
    QTest::newRow("B5 upright, ultrawide at 3440x1440")
        << QSizeF(799.8, 334.8) << QRect(0, 0, 3440, 1440) << int(Type::PrintAssistType_B5Vertical);
    // The panel size is given as for an upright monitor stand, wider than high, and it is the
    // screen's pixels that tell that the picture has been turned.
    QTest::newRow("A4 upright, panel turned to portrait")
        << QSizeF(596.74, 335.66) << QRect(0, 0, 1440, 2560) << int(Type::PrintAssistType_A4Vertical);
    // A picture of another shape than the panel fills its height and leaves bars beside it.
    QTest::newRow("A3 upright, 16:9 panel at 1920x1200")
        << QSizeF(596.74, 335.66) << QRect(0, 0, 1920, 1200) << int(Type::PrintAssistType_A3Horizontal);
    QTest::newRow("A4 upright, 16:9 panel at 1280x1024")
        << QSizeF(596.74, 335.66) << QRect(0, 0, 1280, 1024) << int(Type::PrintAssistType_A4Vertical);
    // The scales are 1920 / 799.8 = 2.40 and 1080 / 334.8 = 3.23 pixels per millimetre. The larger
    // one counts, as the picture fills the height and leaves part of the width dark.
    QTest::newRow("A4 on its side, ultrawide panel at 1920x1080")
        << QSizeF(799.8, 334.8) << QRect(0, 0, 1920, 1080) << int(Type::PrintAssistType_A4Horizontal);
}

void TestPrintAssistOverlay::frameSizeAndPosition()
{
    QFETCH(QSizeF, panel);
    QFETCH(QRect, screen);
    QFETCH(int, type);
    if (!useScreens({screen}))
        QSKIP("screens cannot change on this platform");
    VxPrintAssistView view;
    view.initialize(TestScreens::screenAt(0), panel);
    view.setType(Type(type));

    // The panel's sides are swapped for a portrait screen so that width is divided by width.
    // Without this, 1440 pixels would be set against 596.74 mm, not 335.66 mm.
    const QSizeF turnedPanel = screen.height() > screen.width() ? panel.transposed() : panel;
    const QSizeF paper = paperMm().value(type);
    // Square pixels: one scale for both axes, that of the axis the picture fills.
    const double pixelsPerMm = std::max(screen.width() / turnedPanel.width(), screen.height() / turnedPanel.height());
    // For 1920x1200 on the 27-inch panel the scales are 3.218 and 3.575, and the larger makes A3
    // on its side about 1501 by 1062 pixels. Taking a scale per axis would stretch the paper.
    const QSizeF expected = paper * pixelsPerMm;
    const QSizeF frame = view.pageView()->size();
    // The proportions are checked apart from the size: two sides that are each within their
    // tolerance could still be off in opposite directions.
    QVERIFY2(near(frame.width() / frame.height(), paper.width() / paper.height(), 0.005),
             qPrintable(QStringLiteral("drawn at %1").arg(frame.width() / frame.height())));
    // Qt gives paper sizes in inches to two decimals: within half a percent of the printed size.
    QVERIFY2(near(frame.width(), expected.width(), expected.width() * 0.005)
                 && near(frame.height(), expected.height(), expected.height() * 0.005),
             qPrintable(QStringLiteral("%1x%2").arg(frame.width()).arg(frame.height())));
    // The centre is worked out from the frame as drawn, so the allowed half percent in its size
    // does not disturb this check.
    QCOMPARE(view.pageView()->position(),
             QPointF((screen.width() - frame.width()) * 0.5, (screen.height() - frame.height()) * 0.5));
    // Frame and grid exclude each other: a paper type shows the page view and hides the grid view.
    QVERIFY(view.pageView()->isVisible());
    QVERIFY(!view.gridView()->isVisible());
    QCOMPARE(view.geometry(), screen);
}

void TestPrintAssistOverlay::gridSpacing_data()
{
    QTest::addColumn<QSizeF>("panel");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<int>("type");
    QTest::addColumn<QSizeF>("spacing");
    // 2560 / 596.74 = 4.29 pixels per millimetre, times 10 mm.
    QTest::newRow("1 cm on the 27-inch panel") << QSizeF(596.74, 335.66) << QRect(0, 0, 2560, 1440)
                                               << int(Type::PrintAssistType_perCm) << QSizeF(42.90, 42.90);
    QTest::newRow("1 inch on the 27-inch panel") << QSizeF(596.74, 335.66) << QRect(0, 0, 2560, 1440)
                                                 << int(Type::PrintAssistType_perInch) << QSizeF(108.96, 108.97);
    // 1920 / 552.96 = 3.472 pixels per millimetre, times 12.7 mm, gives 44.10.
    QTest::newRow("half inch, 25-inch panel at 1920x1080")
        << QSizeF(552.96, 311.04) << QRect(0, 0, 1920, 1080) << int(Type::PrintAssistType_perHalfInch)
        << QSizeF(44.10, 44.10);
    // The picture fills the height, so 1200 / 335.66 * 10 = 35.75 holds for both axes. The width
    // taken alone would give 32.18 and oblong cells.
    QTest::newRow("1 cm, 16:9 panel at 1920x1200: square cells")
        << QSizeF(596.74, 335.66) << QRect(0, 0, 1920, 1200) << int(Type::PrintAssistType_perCm)
        << QSizeF(35.75, 35.75);
}

void TestPrintAssistOverlay::gridSpacing()
{
    QFETCH(QSizeF, panel);
    QFETCH(QRect, screen);
    QFETCH(int, type);
    QFETCH(QSizeF, spacing);
    if (!useScreens({screen}))
        QSKIP("screens cannot change on this platform");
    VxPrintAssistView view;
    view.initialize(TestScreens::screenAt(0), panel);
    view.setType(Type(type));
    // The expected values are rounded to two decimals, which the tolerance of 0.01 pixels allows
    // for.
    QVERIFY2(near(view.gridView()->spacingX(), spacing.width(), 0.01),
             qPrintable(QString::number(view.gridView()->spacingX())));
    QVERIFY2(near(view.gridView()->spacingY(), spacing.height(), 0.01),
             qPrintable(QString::number(view.gridView()->spacingY())));
    // The grid covers the whole screen, unlike the page view, which is only as large as the paper.
    QCOMPARE(view.gridView()->size(), QSizeF(screen.size()));
    QVERIFY(view.gridView()->isVisible());
    QVERIFY(!view.pageView()->isVisible());
}

void TestPrintAssistOverlay::supportedTypes_data()
{
    QTest::addColumn<QSizeF>("panel");
    QTest::addColumn<QList<int>>("unsupported");
    // A3 upright is 420 mm high and Legal 355.6 mm, both more than the 311.04 mm here. The same
    // two are too high for the next two panels, at 335.66 and 334.8 mm.
    QTest::newRow("25-inch panel") << QSizeF(552.96, 311.04)
                                   << QList<int>{Type::PrintAssistType_A3Vertical, Type::PrintAssistType_Legal};
    QTest::newRow("27-inch panel") << QSizeF(596.74, 335.66)
                                   << QList<int>{Type::PrintAssistType_A3Vertical, Type::PrintAssistType_Legal};
    QTest::newRow("ultrawide panel") << QSizeF(799.8, 334.8)
                                     << QList<int>{Type::PrintAssistType_A3Vertical, Type::PrintAssistType_Legal};
    // On a height of 270 mm, B5 upright (250) and A4 on its side (210) fit, while Letter misses by
    // about 9 mm with its 279.4.
    QTest::newRow("small panel: B5, A4 on its side and the grids")
        << QSizeF(480, 270)
        << QList<int>{Type::PrintAssistType_A3Vertical, Type::PrintAssistType_A3Horizontal,
                      Type::PrintAssistType_A4Vertical, Type::PrintAssistType_Letter, Type::PrintAssistType_Legal};
    // The wide picture fills the square panel's width only: 260 x 146 mm of it shows.
    QTest::newRow("square panel under a wide picture: only the grids")
        << QSizeF(260, 255) << QList<int>{Type::PrintAssistType_A3Vertical, Type::PrintAssistType_A3Horizontal,
                                          Type::PrintAssistType_A4Vertical, Type::PrintAssistType_A4Horizontal,
                                          Type::PrintAssistType_B5Vertical, Type::PrintAssistType_B5Horizontal,
                                          Type::PrintAssistType_Letter,     Type::PrintAssistType_Legal};
}

void TestPrintAssistOverlay::supportedTypes()
{
    QFETCH(QSizeF, panel);
    QFETCH(QList<int>, unsupported);
    // The picture is 16:9 in every row, so the visible part may be smaller than the panel. On the
    // 260 mm wide one, 1920 / 260 = 7.38 pixels per millimetre leaves 1080 / 7.38 = 146 mm of
    // height, less than the shortest side of any listed paper.
    if (!useScreens({QRect(0, 0, 1920, 1080)}))
        QSKIP("screens cannot change on this platform");
    VxPrintAssistView view;
    QScreen *screen = TestScreens::screenAt(0);
    view.initialize(screen, panel);
    // The loop runs through the enum by number and checks both directions: a listed type must be
    // refused, and one that is not listed, grids included, must be accepted.
    for (int type = Type::PrintAssistType_A3Vertical; type <= Type::PrintAssistType_perHalfInch; ++type)
        QVERIFY2(view.isTypeSupported(Type(type), screen) == !unsupported.contains(type),
                 qPrintable(QString::number(type)));
    // Even a grid, which fits the panels above, is refused when there is no screen.
    QVERIFY(!view.isTypeSupported(Type::PrintAssistType_perCm, nullptr));
}

void TestPrintAssistOverlay::fallbackOrder_data()
{
    QTest::addColumn<QSizeF>("panel");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("fallback");
    QTest::newRow("fitting type stays") << QSizeF(552.96, 311.04) << int(Type::PrintAssistType_B5Vertical)
                                        << int(Type::PrintAssistType_B5Vertical);
    // Upright it needs 420 mm of height; on its side it needs 297 of the 311.04 mm and keeps the
    // same paper.
    QTest::newRow("A3 upright turns on its side")
        << QSizeF(552.96, 311.04) << int(Type::PrintAssistType_A3Vertical) << int(Type::PrintAssistType_A3Horizontal);
    // A4 upright would fit too, at 297 mm, so this row pins down which type comes first.
    QTest::newRow("Legal: first fitting of the order")
        << QSizeF(552.96, 311.04) << int(Type::PrintAssistType_Legal) << int(Type::PrintAssistType_A3Horizontal);
    // A3 on its side is 420 mm wide and does not fit into 400 either. A4 turned needs 297 by 210
    // mm and does.
    QTest::newRow("A4 upright too tall: on its side")
        << QSizeF(400, 225) << int(Type::PrintAssistType_A4Vertical) << int(Type::PrintAssistType_A4Horizontal);
    // The smallest paper, B5, already needs 176 mm on its shorter side, and this panel offers 150
    // by 100.
    QTest::newRow("nothing fits: the inch grid")
        << QSizeF(150, 100) << int(Type::PrintAssistType_A4Vertical) << int(Type::PrintAssistType_perInch);
}

void TestPrintAssistOverlay::fallbackOrder()
{
    QFETCH(QSizeF, panel);
    QFETCH(int, current);
    QFETCH(int, fallback);
    if (!useScreens({QRect(0, 0, 1920, 1080)}))
        QSKIP("screens cannot change on this platform");
    VxPrintAssistView view;
    view.initialize(TestScreens::screenAt(0), panel);
    // getSupportedType takes no argument; it starts from the type set here and the panel size
    // given above, so both have to come first.
    view.setType(Type(current));
    QCOMPARE(int(view.getSupportedType()), fallback);
}

void TestPrintAssistOverlay::unusableSizeDrawsNothing_data()
{
    QTest::addColumn<QSizeF>("schema");
    QTest::addColumn<QSizeF>("reported");
    QTest::newRow("no schema size, system reports 0") << QSizeF(-1, -1) << QSizeF(0, 0);
    // A width without a usable height is no size at all: the view turns to the system's report,
    // which is of no use here either.
    QTest::newRow("half a schema size, system reports 0") << QSizeF(552.96, -1) << QSizeF(0, 0);
    // One negative side spoils the report, although 200 for the other would be plausible.
    QTest::newRow("negative report") << QSizeF(-1, -1) << QSizeF(-3, 200);
}

void TestPrintAssistOverlay::unusableSizeDrawsNothing()
{
    QFETCH(QSizeF, schema);
    QFETCH(QSizeF, reported);
    if (!useScreens({QRect(0, 0, 1920, 1080)}))
        QSKIP("screens cannot change on this platform");
    ReportingView view;
    // Set before initialize, which is the first call to need the size and so the one expected to
    // warn.
    view.reported = reported;
    QScreen *screen = TestScreens::screenAt(0);
    // One warning however often the geometry is worked out.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("size of the screen is unknown")));
    view.initialize(screen, schema);
    view.setType(Type::PrintAssistType_perCm);
    view.setType(Type::PrintAssistType_B5Vertical);
    QCOMPARE(view.pageView()->size(), QSizeF(0, 0));
    // Without a size no paper can be said to fit, so the paper types from A3 to Legal are refused.
    for (int type = Type::PrintAssistType_A3Vertical; type <= Type::PrintAssistType_Legal; ++type)
        QVERIFY(!view.isTypeSupported(Type(type), screen));
    view.setType(Type::PrintAssistType_perInch);
    // The spacing is 0, for which the grid view draws no lines. The inch grid nevertheless remains
    // the answer of getSupportedType, so there is a type to return even now.
    QCOMPARE(view.gridView()->spacingX(), 0.0);
    QCOMPARE(view.getSupportedType(), Type::PrintAssistType_perInch);
}

void TestPrintAssistOverlay::dragClamps_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QPointF>("shift");
    QTest::addColumn<QString>("edge");
    // B5 upright is about 665 by 945 pixels here, which leaves some 39 pixels above and below and
    // 307 at either side. The move stays within that.
    QTest::newRow("within the screen") << int(Type::PrintAssistType_B5Vertical) << QPointF(-40, 25) << "moved";
    QTest::newRow("beyond the right edge") << int(Type::PrintAssistType_B5Vertical) << QPointF(5000, 0) << "right";
    QTest::newRow("beyond the top edge") << int(Type::PrintAssistType_B5Vertical) << QPointF(0, -5000) << "top";
    // At 3.78 pixels per millimetre A3 on its side is about 1587 pixels wide, more than the 1280
    // of the screen. There is no room to move in, and the left edge wins.
    QTest::newRow("wider than the screen stays at 0")
        << int(Type::PrintAssistType_A3Horizontal) << QPointF(300, 0) << "left";
}

void TestPrintAssistOverlay::dragClamps()
{
    QFETCH(int, type);
    QFETCH(QPointF, shift);
    QFETCH(QString, edge);
    if (!useScreens({QRect(0, 0, 1280, 1024)}))
        QSKIP("screens cannot change on this platform");
    ReportingView view;
    view.reported = QSizeF(338.7, 270.9); // a 17-inch panel: A3 on its side is wider than it
    // The invalid size makes the view use the reported one.
    view.initialize(TestScreens::screenAt(0), QSizeF(-1, -1));
    view.setType(Type(type));
    // The move is relative, so the start is kept to compare with. An axis that is not clamped must
    // end exactly at start plus shift.
    const QPointF start = view.pageView()->position();
    view.movePage(shift);
    const QPointF end = view.pageView()->position();
    if (edge == QLatin1String("moved"))
        QCOMPARE(end, start + shift);
    else if (edge == QLatin1String("right"))
        QCOMPARE(end, QPointF(1280 - view.pageView()->width(), start.y()));
    else if (edge == QLatin1String("top"))
        QCOMPARE(end, QPointF(start.x(), 0));
    else
        QCOMPARE(end.x(), 0.0);
}

// Unlike movePage, which adds to the position, moveGrid sets the shift anew: 10 and then 6 ends at
// 6, not 16. An inch is about 88 pixels here, so neither value is changed by wrapping.
void TestPrintAssistOverlay::gridShiftReplaces()
{
    if (!useScreens({QRect(0, 0, 1920, 1080)}))
        QSKIP("screens cannot change on this platform");
    VxPrintAssistView view;
    view.initialize(TestScreens::screenAt(0), QSizeF(552.96, 311.04));
    view.setType(Type::PrintAssistType_perInch);
    view.moveGrid({10, 4});
    view.moveGrid({6, 3});
    QCOMPARE(view.gridView()->shiftX(), 6.0);
    QCOMPARE(view.gridView()->shiftY(), 3.0);
}

void TestPrintAssistOverlay::widthColourRule_data()
{
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<double>("alpha");
    QTest::newRow("thin line opaque") << QList<int>{1} << 1.0;
    QTest::newRow("width 2 half transparent") << QList<int>{2} << 0.5;
    QTest::newRow("width 3 half transparent") << QList<int>{3} << 0.5;
    // Goes through two widths, since the alpha must be worked out again from the colour that was
    // set and not from the weakened one.
    QTest::newRow("back to 1 opaque again") << QList<int>{3, 1} << 1.0;
}

void TestPrintAssistOverlay::widthColourRule()
{
    QFETCH(QList<int>, widths);
    QFETCH(double, alpha);
    VxPrintAssistView view;
    // The colour is set before the widths, so the alpha has to be adapted when the width changes
    // and not only when a new colour arrives.
    view.setLineColor(QColor(Qt::red));
    for (int width : widths)
        view.setLineWidth(width);
    // The view reports the opaque colour it was given; only the shapes carry the reduced alpha.
    QCOMPARE(view.lineColor(), QColor(Qt::red));
    for (WrenSolidShape *shape :
         {static_cast<WrenSolidShape *>(view.pageView()), static_cast<WrenSolidShape *>(view.gridView())}) {
        // rgb() leaves the alpha out, which is checked with a tolerance below because a colour
        // stores it as an integer.
        QCOMPARE(shape->strokeColor().rgb(), QColor(Qt::red).rgb());
        QVERIFY2(near(shape->strokeColor().alphaF(), alpha, 0.01),
                 qPrintable(QString::number(shape->strokeColor().alphaF())));
        // Just the last width counts for the shapes.
        QCOMPARE(shape->strokeWidth(), qreal(widths.last()));
    }
}

void TestPrintAssistOverlay::pairedTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("paired");
    // The pairing works from either side: this row starts with the paper turned, the next two with
    // it upright.
    QTest::newRow("A4 on its side") << int(Type::PrintAssistType_A4Horizontal) << int(Type::PrintAssistType_A4Vertical);
    QTest::newRow("A3 upright") << int(Type::PrintAssistType_A3Vertical) << int(Type::PrintAssistType_A3Horizontal);
    QTest::newRow("B5 upright") << int(Type::PrintAssistType_B5Vertical) << int(Type::PrintAssistType_B5Horizontal);
    // A type without a counterpart is its own pair, so a caller gets a valid type in this case
    // too.
    QTest::newRow("Letter alone") << int(Type::PrintAssistType_Letter) << int(Type::PrintAssistType_Letter);
    QTest::newRow("grid alone") << int(Type::PrintAssistType_perCm) << int(Type::PrintAssistType_perCm);
}

void TestPrintAssistOverlay::pairedTypes()
{
    QFETCH(int, type);
    QFETCH(int, paired);
    QCOMPARE(int(VxPrintAssistView::pairedType(Type(type))), paired);
}

void TestPrintAssistOverlay::flagsLayersAndSpaces()
{
    VxPlatform *platform = VxPlatform::instance();
    // Cleared before the view is made, so that the list compared below holds the calls of this
    // view's windows alone.
    platform->clearCalls();
    VxPrintAssistView view;
    const Qt::WindowFlags base = platform->windowFlags();
    QCOMPARE(view.flags(), base | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput
                               | Qt::NoDropShadowWindowHint);
    // The controls' window lacks WindowTransparentForInput: clicks pass through the overlay but
    // have to reach the controls.
    QCOMPARE(view.delegateWindow()->flags(),
             base | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint);
    QCOMPARE(platform->windowLayer(&view), 2);
    // One layer higher than the overlay, which keeps the controls above the frame they belong to.
    QCOMPARE(platform->windowLayer(view.delegateWindow()), 3);
    QVERIFY(platform->windowJoinsActiveSpaces(&view));
    QVERIFY(platform->windowJoinsActiveSpaces(view.delegateWindow()));
    QCOMPARE(view.delegateWindow()->transientParent(), &view);
    QStringList windowCalls;
    for (const QString &call : platform->calls()) {
        // Other calls to the platform are left out, and the text from the bracket on is cut off,
        // so names and order are compared but not arguments.
        if (call.startsWith(QLatin1String("setWindow")))
            windowCalls.append(call.section(QLatin1Char('('), 0, 0));
    }
    // The overlay's own, then the controls' window's, made when first asked for.
    QCOMPARE(windowCalls, (QStringList{"setWindowLayer", "setWindowJoinActiveSpaces", "setWindowLayer",
                                       "setWindowJoinActiveSpaces"}));
    QVERIFY(!view.isVisible());
    QVERIFY(!view.delegateWindow()->isVisible());
}

void TestPrintAssistOverlay::surfaceWithoutDepthOrStencil()
{
    VxPrintAssistView view;
    // A reference window: whatever Qt Quick asks for by default is taken from it and not written
    // into the test.
    QQuickWindow plain;
    // With a transparent colour Qt Quick requests an alpha channel, so the reference has to have
    // one as well before the formats are compared.
    plain.setColor(Qt::transparent);
    QCOMPARE(view.requestedFormat().depthBufferSize(), 0);
    QCOMPARE(view.requestedFormat().stencilBufferSize(), 0);
    // The buffer sizes in the format are not enough: Qt Quick has this separate setting for using
    // depth in 2D scenes.
    QVERIFY(!view.graphicsConfiguration().isDepthBufferEnabledFor2D());
    // Everything else as any Qt Quick window asks for it, so the overlay can share a GL context.
    QSurfaceFormat expected = plain.requestedFormat();
    expected.setDepthBufferSize(0);
    expected.setStencilBufferSize(0);
    QCOMPARE(view.requestedFormat(), expected);
    // The controls' window is an ordinary one.
    QCOMPARE(view.delegateWindow()->requestedFormat(), plain.requestedFormat());
    QVERIFY(view.delegateWindow()->graphicsConfiguration().isDepthBufferEnabledFor2D());
}

void TestPrintAssistOverlay::moveToAnotherScreen()
{
    if (!useScreens({QRect(0, 0, 2560, 1440), QRect(2560, 0, 1920, 1080)}))
        QSKIP("screens cannot change on this platform");
    VxPrintAssistView view;
    // The size passed here belongs to the first screen only, so after the move the second has to
    // be measured through the system.
    view.initialize(TestScreens::screenAt(0), QSizeF(596.74, 335.66));
    view.setTargetScreen(TestScreens::screenAt(1));
    QCOMPARE(view.screen(), TestScreens::screenAt(1));
    QCOMPARE(view.geometry(), QRect(2560, 0, 1920, 1080));
    // The system's size there: 0.254 mm a pixel, so A4 upright is 210 / 0.254 pixels wide.
    QVERIFY(near(view.pageView()->width(), 210 / 0.254, 1.0));
    // A null target is ignored and the overlay stays where it was.
    view.setTargetScreen(nullptr);
    QCOMPARE(view.screen(), TestScreens::screenAt(1));
}

void TestPrintAssistOverlay::controlsFollowTheOverlayAcrossScreens_data()
{
    QTest::addColumn<int>("first");
    // The screens to move to, by index, one after the other.
    QTest::addColumn<QList<int>>("moves");
    QTest::addColumn<int>("type");
    // Print assist turned on for the monitor of the second screen, then "other screen" twice.
    QTest::newRow("on the second screen, to the first and back")
        << 1 << QList<int>{0, 1} << int(Type::PrintAssistType_A4Vertical);
    QTest::newRow("on the first screen, to the second and back")
        << 0 << QList<int>{1, 0} << int(Type::PrintAssistType_A4Vertical);
    QTest::newRow("a grid, on the second screen, to the first and back")
        << 1 << QList<int>{0, 1} << int(Type::PrintAssistType_perCm);
}

// The overlay and its controls' window (close, other screen, move, size badge) stay together and
// on show wherever the overlay goes, the controls over the frame or grid on the screen it covers.
void TestPrintAssistOverlay::controlsFollowTheOverlayAcrossScreens()
{
    QFETCH(int, first);
    QFETCH(QList<int>, moves);
    QFETCH(int, type);
    // Two screens alike, so that the paper fits on either: the X server's own where it has two
    // (separate X screens, which the window system does not treat as one desktop), else simulated.
    if (QGuiApplication::screens().size() < 2 && !useScreens({QRect(0, 0, 2560, 1440), QRect(2560, 0, 2560, 1440)}))
        QSKIP("this platform has one screen and cannot change screens");
    VxPrintAssistView view;
    // The type is set before the screen here, the reverse of the other tests, so the geometry has
    // to come out right in this order too.
    view.setType(Type(type));
    view.initialize(QGuiApplication::screens().at(first), QSizeF(596.74, 335.66));
    auto *control = new QQuickItem;
    control->setSize({48, 48});
    view.initDelegate({control});
    view.setVisible(true);
    // Step 0 checks the screen on which the overlay first shows, and the later steps check the
    // moves.
    QList<int> screens{first};
    screens.append(moves);
    for (int i = 0; i < screens.size(); ++i) {
        // A new spy for each step, made before the move, so frames from earlier steps do not count
        // for this one.
        QSignalSpy frames(&view, &QQuickWindow::frameSwapped);
        if (i > 0)
            view.setTargetScreen(QGuiApplication::screens().at(screens.at(i)));
        // Where windows reach a screen, the overlay draws there again after the move.
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            QTRY_VERIFY(frames.count() > 0);
        // Looked up only after the wait, so the checks below use the screen listed at that index
        // now.
        QScreen *covered = QGuiApplication::screens().at(screens.at(i));
        const QByteArray where = "on screen " + QByteArray::number(screens.at(i)) + ", step " + QByteArray::number(i);
        QVERIFY2(view.isVisible(), where);
        QVERIFY2(view.screen() == covered, where);
        QCOMPARE(view.geometry(), covered->geometry());
        QVERIFY2(view.delegateWindow()->isVisible(), where);
        QVERIFY2(view.delegateWindow()->screen() == covered, where);
        // For a grid this is the whole screen, for paper only the frame, and the controls' window
        // must have exactly that extent.
        const QQuickItem *shown = view.isGrid() ? static_cast<QQuickItem *>(view.gridView()) : view.pageView();
        // Item positions are relative to the overlay, so they are mapped to the desktop before
        // being compared with a window geometry, and rounded to whole pixels.
        QCOMPARE(view.delegateWindow()->geometry(), QRectF(view.mapToGlobal(shown->position()), shown->size()).toRect());
        QVERIFY2(covered->geometry().contains(view.delegateWindow()->geometry()), where);
    }
}

void TestPrintAssistOverlay::goneScreenLendsNoPanelSize()
{
    if (!useScreens({QRect(0, 0, 1920, 1080), QRect(1920, 0, 2560, 1440)}))
        QSKIP("screens cannot change on this platform");
    VxPrintAssistView view;
    // The size is remembered for this one screen, not for a position or an index.
    view.initialize(TestScreens::screenAt(1), QSizeF(596.74, 335.66));
    QCOMPARE(view.getPanelSize(TestScreens::screenAt(1)), QSizeF(596.74, 335.66));
    // The monitor's screen goes; whatever screen comes next, even at the same address, is measured
    // by the system.
    QVERIFY(m_screens->removeScreen(TestScreens::screenAt(1)->name()));
    // The new screen has the geometry of the old one, so nothing but its identity tells the two
    // apart.
    QVERIFY(m_screens->addScreen(QStringLiteral("later"), QRect(1920, 0, 2560, 1440)));
    QScreen *later = TestScreens::screenAt(1);
    QVERIFY(later);
    // That is 650.24 by 365.76 mm; the size remembered for the old screen, 596.74 by 335.66, would
    // show that it had been carried over.
    QCOMPARE(view.getPanelSize(later), QSizeF(2560 * 0.254, 1440 * 0.254));
}

void TestPrintAssistOverlay::geometryChangeRecoversHiddenOverlay()
{
    if (!useScreens({QRect(0, 0, 2560, 1440)}))
        QSKIP("screens cannot change on this platform");
    VxPrintAssistView view;
    view.initialize(TestScreens::screenAt(0), QSizeF(596.74, 335.66));
    QVERIFY(!view.isVisible());
    // Pushes the overlay out of place, so that the checks below can only pass if the notification
    // lays it out again.
    view.setGeometry(0, 0, 300, 200);
    // The report comes first and the main dispatcher is synced after it, before any result is
    // read.
    VxPlatformNotifications::instance()->reportScreenGeometryChange();
    XDispatch::main()->sync();
    // Laid over the screen again, and the frame centred in it, though never shown.
    QCOMPARE(view.geometry(), QRect(0, 0, 2560, 1440));
    QVERIFY(near(view.pageView()->x(), (2560 - view.pageView()->width()) * 0.5, 0.01));
    QVERIFY(!view.isVisible());
}

void TestPrintAssistOverlay::controlsWindowMadeOnFirstUse_data()
{
    QTest::addColumn<bool>("controlsFirst");
    // Both orders must end with one controls' window over the frame, whichever of the two calls
    // comes first.
    QTest::newRow("shown, then given controls") << false;
    // The widget hands its controls over before the overlay shows.
    QTest::newRow("given controls, then shown") << true;
}

void TestPrintAssistOverlay::controlsWindowMadeOnFirstUse()
{
    QFETCH(bool, controlsFirst);
    if (!useScreens({QRect(0, 0, 2560, 1440)}))
        QSKIP("screens cannot change on this platform");
    // Most overlays never show: a new one makes no second window.
    const qsizetype windowsBefore = QGuiApplication::allWindows().size();
    VxPrintAssistView view;
    view.initialize(TestScreens::screenAt(0), QSizeF(596.74, 335.66));
    // Only the overlay itself has been added at this point.
    QCOMPARE(QGuiApplication::allWindows().size(), windowsBefore + 1);
    auto *control = new QQuickItem;
    if (controlsFirst)
        view.initDelegate({control});
    view.setVisible(true);
    if (!controlsFirst)
        view.initDelegate({control});
    // Counted before delegateWindow() is called, because that call could itself make the window
    // and hide that showing the controls had not done so.
    QCOMPARE(QGuiApplication::allWindows().size(), windowsBefore + 2);
    QVERIFY(view.delegateWindow()->isVisible());
    QCOMPARE(view.delegateWindow()->transientParent(), &view);
    // Either way the controls' window lies over the paper frame.
    const QRectF frame(view.mapToGlobal(view.pageView()->position()), view.pageView()->size());
    QCOMPARE(view.delegateWindow()->geometry(), frame.toRect());
}

void TestPrintAssistOverlay::destructionTakesControlsBack_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("hidden overlay") << false;
    // Its window base hides it on the way out, after the delegate window is gone.
    QTest::newRow("overlay still shown") << true;
}

void TestPrintAssistOverlay::destructionTakesControlsBack()
{
    QFETCH(bool, shown);
    auto view = std::make_unique<VxPrintAssistView>();
    // A QPointer turns null when its object is deleted, which lets the test tell a living control
    // from a deleted one.
    QPointer<QQuickItem> control = new QQuickItem;
    control->setSize({40, 20});
    view->initDelegate({control.data()});
    // The control gets two parents: the content item, so that it is drawn in the window, and the
    // window itself as its QObject owner. The next check covers the second.
    QCOMPARE(control->parentItem(), view->delegateWindow()->contentItem());
    QCOMPARE(control->parent(), view->delegateWindow());
    if (shown) {
        view->setVisible(true);
        QVERIFY(view->delegateWindow()->isVisible());
    }
    // The overlay and the controls' window end here, in the middle of the test, so that the
    // control can be looked at afterwards.
    view.reset();
    // A window deletes its QObject children, so the control can only be alive now if it was taken
    // back from the window before that went.
    QVERIFY(control);
    // The control has been marked for deletion but no event loop runs here to carry it out.
    // Deferred deletions are sent only when asked for by type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!control);
}

VISTREL_TEST_MAIN(TestPrintAssistOverlay)
#include "tst_overlay.moc"
