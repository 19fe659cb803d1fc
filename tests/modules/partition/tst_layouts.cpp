/*
 * Checks the layout side of VxPartitionView without the module: layouts to text and back, import
 * into the custom slots, the list of available types, the built-in table, and the mapping from one
 * index to an area on the desktop. Layouts are lists of fractions of the screen, stored as
 * "x,y,width,height" strings. Reading such text is lenient and always yields finite numbers, while
 * the import afterwards decides whether the areas make a usable layout. The order of types and
 * areas is checked throughout, because getGlobalGeometry() counts through the screens and the
 * areas of the target screen by position.
 */
#include "VxPartitionView.h"

#include <TestScreens.h>
#include <VxSimulatedScreens.h>

#include <QGuiApplication>
#include <QScreen>
#include "TestProgram.h"
#include <QTest>

#include <cmath>
#include <limits>

namespace {

using Type = VxPartitionView::PartitionType;
using Areas = QList<QRectF>;

/** The warnings logged while it lives, with their source context. */
class WarningRecorder
{
public:
    struct Warning
    {
        QString text;
        QString file;
        QString function;
    };

    // A Qt message handler is a plain function without an object, so the live recorder is reached
    // through s_current. Only one may exist at a time, and messages are not passed on to the
    // previous handler meanwhile.
    WarningRecorder() { s_current = this, m_previous = qInstallMessageHandler(record); }
    ~WarningRecorder() { qInstallMessageHandler(m_previous), s_current = nullptr; }
    QList<Warning> warnings;

private:
    static void record(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        // Other message types are dropped. The context's strings are copied into QStrings, so the
        // record does not depend on pointers owned by the logging call.
        if (type == QtWarningMsg && s_current)
            s_current->warnings.append({message, QString::fromUtf8(context.file), QString::fromUtf8(context.function)});
    }
    static inline WarningRecorder *s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
};

/** Where the monitor's screen is in the screen list of a geometry case. */
enum class Target {
    First,
    Second,
    // The view never gets a target screen in this case; for Removed it gets the second screen,
    // which is then taken away.
    Unset,
    Removed
};

// Relies on the built-in enumerators being consecutive. The result is also the expected order of
// availableTypes(), to which the tests append the custom types.
QList<Type> builtInTypes()
{
    QList<Type> types;
    for (int value = VxPartitionView::PartitionTypeNone; value <= VxPartitionView::PartitionTypeHorizontal_1_3; ++value)
        types.append(Type(value));
    return types;
}

} // namespace

// Lets test data columns carry the enum through QMetaType. The macro specialises a Qt template, so
// it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Target)

class TestLayouts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textRoundTripKeepsEveryDouble_data();
    void textRoundTripKeepsEveryDouble();
    void readingFillsAndIgnoresParts_data();
    void readingFillsAndIgnoresParts();
    void importDropsLayoutsOffTheScreen_data();
    void importDropsLayoutsOffTheScreen();
    void availableTypesFollowTheSlots_data();
    void availableTypesFollowTheSlots();
    void builtInTableKeepsItsOrder();
    void globalGeometryWalksTheScreens_data();
    void globalGeometryWalksTheScreens();
};

void TestLayouts::textRoundTripKeepsEveryDouble_data()
{
    QTest::addColumn<QRectF>("area");
    QTest::addColumn<QString>("text");
    QTest::newRow("left half") << QRectF(0, 0, 0.5, 1) << "0,0,0.5,1";
    QTest::newRow("thirds") << QRectF(1.0 / 3, 0, 1.0 / 3, 2.0 / 3)
                            << "0.3333333333333333,0,0.3333333333333333,0.6666666666666666";
    // With six significant digits 0.123456789 would be stored as 0.123457 and come back as a
    // different number.
    QTest::newRow("a tenth, not six digits") << QRectF(0.1, 0.123456789, 0.7, 0.2) << "0.1,0.123456789,0.7,0.2";
    QTest::newRow("tiny") << QRectF(1e-17, 0, 1, 1) << "1e-17,0,1,1";
}

void TestLayouts::textRoundTripKeepsEveryDouble()
{
    QFETCH(QRectF, area);
    QFETCH(QString, text);
    QLocale::setDefault(QLocale(QLocale::German)); // a decimal comma must not leak into the stored text
    // With a decimal comma 0.5 would become "0,5", and the comma also separates the four parts, so
    // the text would read back as a different area.
    const QStringList strings = VxPartitionView::fractionsToStringList({area});
    QLocale::setDefault(QLocale::c());

    QCOMPARE(strings, QStringList{text});
    const Areas back = VxPartitionView::stringListToFractions(strings);
    QCOMPARE(back.size(), 1);
    // Exact, not fuzzy: the stored layout must place windows on the same pixels after a restart.
    QVERIFY(back.first().x() == area.x() && back.first().y() == area.y());
    QVERIFY(back.first().width() == area.width() && back.first().height() == area.height());
}

void TestLayouts::readingFillsAndIgnoresParts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRectF>("expected");
    // Missing parts count as 0: the two numbers become x and y, and the area has no size. Reading
    // accepts that; the import is what refuses it.
    QTest::newRow("two numbers padded") << "0.5,1" << QRectF(0.5, 1, 0, 0);
    QTest::newRow("four words") << "a,b,c,d" << QRectF(0, 0, 0, 0);
    QTest::newRow("fifth part ignored") << "0,0,1,1,9" << QRectF(0, 0, 1, 1);
    QTest::newRow("empty") << "" << QRectF(0, 0, 0, 0);
    QTest::newRow("empty parts") << ",0.5,,1" << QRectF(0, 0.5, 0, 1);
    // These words are valid input for a text-to-double conversion, so they need a check of their
    // own; otherwise they would end up in window geometry.
    QTest::newRow("nan and infinities read 0") << "nan,inf,-inf,0.5" << QRectF(0, 0, 0, 0.5);
    QTest::newRow("overflow reads 0") << "1e999,0,1,1" << QRectF(0, 0, 1, 1);
}

void TestLayouts::readingFillsAndIgnoresParts()
{
    QFETCH(QString, text);
    QFETCH(QRectF, expected);
    // One string always gives one area, even when it is empty or unreadable, so positions in the
    // list still match the stored strings.
    const Areas areas = VxPartitionView::stringListToFractions({text});
    QCOMPARE(areas.size(), 1);
    QCOMPARE(areas.first(), expected);
    QVERIFY(std::isfinite(areas.first().x()) && std::isfinite(areas.first().y()));
    QVERIFY(std::isfinite(areas.first().width()) && std::isfinite(areas.first().height()));
}

void TestLayouts::importDropsLayoutsOffTheScreen_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<bool>("taken");
    QTest::newRow("two columns") << 11 << QStringList{"0,0,0.5,1", "0.5,0,0.5,1"} << true;
    QTest::newRow("whole screen in slot 2") << 12 << QStringList{"0,0,1,1"} << true;
    QTest::newRow("rounding overshoot kept")
        << 11 << QStringList{"0,0,1,0.6666666666666666", "0,0.6666666666666666,1,0.3333333333333334"} << true;
    // The second area is fine, but one bad area is enough to refuse the whole layout.
    QTest::newRow("left of the screen") << 11 << QStringList{"-0.1,0,0.5,1", "0.5,0,0.5,1"} << false;
    // The second area ends at 0.6 + 0.5 = 1.1, beyond the full width of 1.
    QTest::newRow("past the right edge") << 11 << QStringList{"0,0,0.5,1", "0.6,0,0.5,1"} << false;
    QTest::newRow("below the screen") << 12 << QStringList{"0,0.5,1,0.6"} << false;
    QTest::newRow("no width") << 11 << QStringList{"0,0,0,1"} << false;
    QTest::newRow("negative height") << 11 << QStringList{"0,1,1,-1"} << false;
    QTest::newRow("padded to nothing") << 12 << QStringList{"0.5,0.5"} << false;
    // Both unreadable parts are read as 0, so this becomes 0,0,1,0 and is refused for having no
    // height.
    QTest::newRow("not a number") << 11 << QStringList{"nan,0,1,1e999"} << false;
    QTest::newRow("empty list") << 11 << QStringList{} << false;
    QTest::newRow("built-in type ignored") << 2 << QStringList{"0,0,1,1"} << false;
}

void TestLayouts::importDropsLayoutsOffTheScreen()
{
    QFETCH(int, type);
    QFETCH(QStringList, stored);
    QFETCH(bool, taken);
    VxPartitionView view;
    // Built-in types and empty lists are refused silently. The warning may be announced only for
    // the other refusals, because an announced message that does not come fails the test.
    const bool builtIn = type < VxPartitionView::PartitionTypeCustom_1;
    if (!taken && !builtIn && !stored.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("custom layout .* left undefined"));

    QCOMPARE(view.importCustomPartitions(Type(type), stored), taken);

    QList<Type> expectedTypes = builtInTypes();
    if (taken)
        expectedTypes.append(Type(type));
    // A refused import must leave the list as it was, and for a built-in type the table's own
    // areas must survive as well.
    QCOMPARE(view.availableTypes(), expectedTypes);
    if (builtIn)
        QCOMPARE(view.partitions(Type(type)), (Areas{{0, 0, 0.5, 1}, {0.5, 0, 0.5, 1}}));
}

void TestLayouts::availableTypesFollowTheSlots_data()
{
    QTest::addColumn<QList<int>>("defined");
    QTest::newRow("none") << QList<int>{};
    QTest::newRow("first only") << QList<int>{11};
    QTest::newRow("second only") << QList<int>{12};
    // The slots are filled in reverse, yet the list must still show 11 before 12.
    QTest::newRow("both, second first") << QList<int>{12, 11};
}

void TestLayouts::availableTypesFollowTheSlots()
{
    QFETCH(QList<int>, defined);
    VxPartitionView view;
    int notified = 0;
    connect(&view, &VxPartitionView::availableTypesChanged, this, [&notified] { ++notified; });
    for (const int type : defined)
        QVERIFY(view.importCustomPartitions(Type(type), {"0,0,1,1"}));

    QList<Type> expected = builtInTypes();
    // Walks the slots in fixed order instead of the order in `defined`, since the list is sorted
    // by slot and not by time of definition.
    for (const int type : {11, 12}) {
        if (defined.contains(type))
            expected.append(Type(type));
    }
    QCOMPARE(view.availableTypes(), expected);
    // One signal for each slot that becomes defined. Redefining below adds none, so the count
    // stays the same.
    QCOMPARE(notified, defined.size());

    // Redefining a slot keeps the list; removing every slot brings back the built-in ones alone.
    for (const int type : defined)
        QVERIFY(view.importCustomPartitions(Type(type), {"0,0,0.5,1"}));
    QCOMPARE(notified, defined.size());
    for (const int type : defined)
        view.removeCustomPartitions(Type(type));
    QCOMPARE(view.availableTypes(), builtInTypes());
}

void TestLayouts::builtInTableKeepsItsOrder()
{
    VxPartitionView view;
    const double third = 1.0 / 3;
    QCOMPARE(view.type(), VxPartitionView::PartitionTypeHorizontal_1_1);
    QCOMPARE(view.partitions(VxPartitionView::PartitionTypeNone), (Areas{{0, 0, 1, 1}}));
    QCOMPARE(view.partitions(VxPartitionView::PartitionTypeVertical_1_1), (Areas{{0, 0, 1, 0.5}, {0, 0.5, 1, 0.5}}));
    // Column by column: both areas of the left half come before those of the right half. An index
    // into the layout depends on this order.
    QCOMPARE(view.partitions(VxPartitionView::PartitionTypeHorizontal_2_2),
             (Areas{{0, 0, 0.5, 0.5}, {0, 0.5, 0.5, 0.5}, {0.5, 0, 0.5, 0.5}, {0.5, 0.5, 0.5, 0.5}}));
    const Areas leftThree = view.partitions(VxPartitionView::PartitionTypeHorizontal_3_1);
    QCOMPARE(leftThree.size(), 4);
    // Compared with == on purpose, since QCOMPARE is fuzzy for doubles: the table has to hold
    // exact thirds.
    QVERIFY(leftThree.at(1).y() == third && leftThree.at(2).y() == 2.0 / 3 && leftThree.at(2).height() == third);
    QCOMPARE(view.partitions(VxPartitionView::PartitionTypeCustom_1), Areas{});
}

void TestLayouts::globalGeometryWalksTheScreens_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<QRectF>("expected"); // empty: invalid, with a warning

    const QRectF first(0, 0, 1920, 1080);
    const QRectF second(1920, 0, 2560, 1440);
    const QRectF none;
    // Indices run through the screens in order. A screen that is not the target takes one index,
    // the target one for each of its areas, so here 0 is the first screen and 1 and 2 are the
    // halves of the second.
    QTest::newRow("target second: first screen whole") << Target::Second << 2 << 0 << first;
    QTest::newRow("target second: left half") << Target::Second << 2 << 1 << QRectF(1920, 0, 1280, 1440);
    // The right half starts at 1920 + 0.5 * 2560 = 3200.
    QTest::newRow("target second: right half") << Target::Second << 2 << 2 << QRectF(3200, 0, 1280, 1440);
    QTest::newRow("target second: past the end") << Target::Second << 2 << 3 << none;
    QTest::newRow("target first: left half") << Target::First << 2 << 0 << QRectF(0, 0, 960, 1080);
    QTest::newRow("target first: right half") << Target::First << 2 << 1 << QRectF(960, 0, 960, 1080);
    QTest::newRow("target first: second screen whole") << Target::First << 2 << 2 << second;
    QTest::newRow("target first: thirds, last third") << Target::First << 3 << 2 << QRectF(1280, 0, 640, 1080);
    QTest::newRow("target first: thirds, second screen") << Target::First << 3 << 3 << second;
    QTest::newRow("target first: none is the screen") << Target::First << 0 << 0 << first;
    QTest::newRow("target first: none, second screen") << Target::First << 0 << 1 << second;
    QTest::newRow("target first: none, past the end") << Target::First << 0 << 2 << none;
    // An undefined custom type has no areas, so the target screen takes no index at all and 0
    // already means the second screen.
    QTest::newRow("target first: undefined custom has no areas") << Target::First << 11 << 0 << second;
    QTest::newRow("target first: undefined custom, past the end") << Target::First << 11 << 1 << none;
    QTest::newRow("target second: minus one") << Target::Second << 2 << -1 << none;
    // Without a target the type plays no part: each screen takes a single index.
    QTest::newRow("unset: first screen") << Target::Unset << 4 << 0 << first;
    QTest::newRow("unset: second screen") << Target::Unset << 4 << 1 << second;
    QTest::newRow("unset: past the screens") << Target::Unset << 4 << 2 << none;
    QTest::newRow("unset: minus one") << Target::Unset << 4 << -1 << none;
    QTest::newRow("removed: the screen left") << Target::Removed << 2 << 0 << first;
    QTest::newRow("removed: past the screens") << Target::Removed << 2 << 1 << none;
}

void TestLayouts::globalGeometryWalksTheScreens()
{
    QFETCH(Target, target);
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(QRectF, expected);
    if (!TestScreens::isAvailable())
        QSKIP("screens cannot change on this platform");
    // Declared before the view, so the view is destroyed first, while the simulated screens still
    // exist.
    TestScreens screens;
    QVERIFY(screens.setScreens({QRect(0, 0, 1920, 1080), QRect(1920, 0, 2560, 1440)}));

    VxPartitionView view;
    view.setType(Type(type));
    if (target == Target::First)
        view.setTargetScreen(TestScreens::screenAt(0));
    else if (target == Target::Second || target == Target::Removed)
        view.setTargetScreen(TestScreens::screenAt(1));
    if (target == Target::Removed) {
        QVERIFY(screens.removeScreen(TestScreens::screenAt(1)->name()));
        // The view must forget a screen that has gone, and from then on it counts as having no
        // target.
        QCOMPARE(view.targetScreen(), nullptr);
    }

    // Installed only now, so that warnings from setting up the screens are not counted.
    WarningRecorder recorder;
    const QRectF geometry = view.getGlobalGeometry(index);

    QCOMPARE(geometry, expected);
    if (!expected.isNull()) {
        QCOMPARE(recorder.warnings.size(), 0);
        return;
    }
    // Exactly one warning, and an empty rectangle as the result, mark an index that matches
    // nothing.
    QCOMPARE(recorder.warnings.size(), 1);
    const WarningRecorder::Warning warning = recorder.warnings.first();
    QCOMPARE(warning.text, QStringLiteral("Unable to get geometry with incorrect partitionIndex: %1").arg(index));
    // Qt fills in file and function in release builds only if QT_MESSAGELOGCONTEXT is defined for
    // the code that logs; without it these two checks see empty strings.
    QVERIFY2(warning.file.endsWith(QLatin1String("VxPartitionView.cpp")), qPrintable(warning.file));
    QVERIFY2(warning.function.contains(QLatin1String("getGlobalGeometry")), qPrintable(warning.function));
}

VISTREL_TEST_MAIN(TestLayouts)
#include "tst_layouts.moc"
