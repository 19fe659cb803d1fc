/*
 * Tests the partition module through what it leaves behind: stored settings, usage events, change
 * signals and the SVG icons drawn for custom layouts. init() adds the module to a fixture without
 * starting it, so a test can store settings first and then bring the module up with startSeen(),
 * or with build() when signals sent during start-up have to be counted. Recorded events are held
 * outside the fixture and are cleared by init() and startSeen(). Custom layouts arrive either from
 * stored settings or by emitting the view's signals by hand, and the icon files are then inspected
 * on disk.
 */
#include "VxPartition.h"

#include <ModuleTestFixture.h>
#include <UsageEventFilter.h>
#include <VxDataCollection.h>
#include <VxMonitorModel.h>
#include <VxUtils.h>
#include <XS.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include "TestProgram.h"
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTest>

#include <memory>

VX_REGISTER_PACKAGE(OstraPackage)

namespace {

using Type = VxPartitionView::PartitionType;
using Kind = VxPartitionView::SnapshotType;

const QString Model = QStringLiteral("VXPARTTEST");
const QString Serial = QStringLiteral("PRT0001");
// Each entry is one area as x, y, width and height in fractions of the screen, so these two are
// the left and the right half.
const QStringList TwoColumns{QStringLiteral("0,0,0.5,1"), QStringLiteral("0.5,0,0.5,1")};
// The last height ends in 4 so that 0.6666666666666666 + 0.3333333333333334 makes exactly 1. The
// saving test compares this text after a round trip through numbers, so the spelling matters.
const QStringList ThreeRows{QStringLiteral("0,0,1,0.3333333333333333"),
                            QStringLiteral("0,0.3333333333333333,1,0.3333333333333333"),
                            QStringLiteral("0,0.6666666666666666,1,0.3333333333333334")};
/** One area in the middle: the frame's edges show the frame colour alone. */
const QStringList Centre{QStringLiteral("0.25,0.25,0.5,0.5")};
const QList<Kind> Kinds{VxPartitionView::SnapshotTypeLarge, VxPartitionView::SnapshotTypeNormal,
                        VxPartitionView::SnapshotTypeHovered, VxPartitionView::SnapshotTypeActive};

using Event = UsageEventRow;

// Narrows the log to the module's own action, so events of other origin cannot disturb the
// comparisons.
QList<Event> partitionEvents()
{
    return UsageEventFilter().action(VxPartition::UsageAction).rows();
}

// Looked up on each call, because the data location differs from one fixture to the next.
QString iconBase()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
           + QStringLiteral("/images/partitions/");
}

// Lists six paths: four light icons, then two dark ones. The order counts, as callers use first()
// for the large icon and last() for the dark hovered one. The paths are returned whether or not
// the files exist.
QStringList iconFiles(const VxPartition *partition, Type type)
{
    QStringList files;
    for (const Kind kind : Kinds)
        files.append(partition->snapshotPath(type, kind));
    // The dark scheme's copies of the icons the tile shows at rest and under the pointer.
    for (const Kind kind : {VxPartitionView::SnapshotTypeNormal, VxPartitionView::SnapshotTypeHovered})
        files.append(partition->snapshotPath(type, kind, true));
    return files;
}

/** The icon's view box drawn on a transparent canvas of the same size. */
QImage rendered(const QString &path)
{
    QSvgRenderer renderer(path);
    QImage image(renderer.viewBox().size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

enum class Step {
    SetState,
    SetType
};

} // namespace

// Lets Step serve as a test data column. The macro has to stand at global scope.
Q_DECLARE_METATYPE(Step)

class TestPartitionModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void changesStoreAndReport_data();
    void changesStoreAndReport();
    void pageVisitReportsOnce_data();
    void pageVisitReportsOnce();
    void exitReportsOffWhileOn_data();
    void exitReportsOffWhileOn();
    void startupRestoresWhatWasStored_data();
    void startupRestoresWhatWasStored();
    void firstConnectionWorksFromDefaults();

    void savingStoresDrawsAndSelectsLater();
    void removingForgetsTheSlot();
    void deletedIconIsRedrawnAlone();
    void iconsShowTheirKind_data();
    void iconsShowTheirKind();
    void badCustomLayoutsLeaveTheSlotEmpty_data();
    void badCustomLayoutsLeaveTheSlotEmpty();

    void monitorNamesKeepFoldersApart_data();
    void monitorNamesKeepFoldersApart();

private:
    VxPartition *startSeen(const QVariantMap &stored = {});
    std::unique_ptr<ModuleTestFixture> m_fixture;
};

void TestPartitionModule::init()
{
    // Done before the fixture exists, so that whatever the module records from its construction on
    // belongs to the current test.
    VxDataCollection::clearRecordedEvents();
    m_fixture = std::make_unique<ModuleTestFixture>();
    m_fixture->setMonitor(Model, Serial);
    m_fixture->addModule<VxPartition>();
}

void TestPartitionModule::cleanup()
{
    m_fixture.reset();
}

/** Starts a monitor seen before with `stored` module settings; the start-up's events are cleared. */
VxPartition *TestPartitionModule::startSeen(const QVariantMap &stored)
{
    // With the version stored as already connected, the start-up does not add the extra event that
    // a new version brings.
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    for (auto it = stored.begin(); it != stored.end(); ++it)
        m_fixture->storeModuleSetting<VxPartition>(it.key(), it.value());
    m_fixture->start();
    // Spies and event checks in the callers therefore see only what the test itself triggers.
    // Settings must be passed in, since storing them after start() would be too late for the
    // restore.
    VxDataCollection::clearRecordedEvents();
    return m_fixture->module<VxPartition>();
}

// --- settings and events -------------------------------------------------------------------------

void TestPartitionModule::changesStoreAndReport_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<Step>("step");
    QTest::addColumn<int>("value");
    QTest::addColumn<QList<Event>>("events");
    QTest::addColumn<QVariant>("storedState");
    QTest::addColumn<QVariant>("storedType");
    QTest::addColumn<int>("notified");

    // An invalid value turns into an empty string, just as a missing setting does, so it stands
    // for "nothing was stored".
    const QVariant none;
    // A direct change is reported with 0 as the leading number. Switching on names the layout in
    // use, switching off carries no name.
    QTest::newRow("switched on") << false << Step::SetState << 1 << QList<Event>{{0, "on", {"h_half"}}}
                                 << QVariant("true") << none << 1;
    QTest::newRow("switched off") << true << Step::SetState << 0 << QList<Event>{{0, "off", {}}} << QVariant("false")
                                  << none << 1;
    // Setting the value it already has must neither notify nor report. The stored "false" was put
    // there by startSeen().
    QTest::newRow("off again") << false << Step::SetState << 0 << QList<Event>{} << QVariant("false") << none << 0;
    // While off, a new layout is reported at once as an edit. While on, the next row expects no
    // event, since that report waits for the end of the page visit.
    QTest::newRow("quarters while off") << false << Step::SetType << 4 << QList<Event>{{0, "off_edit", {}}}
                                        << QVariant("false") << QVariant("4") << 1;
    QTest::newRow("quarters while on") << true << Step::SetType << 4 << QList<Event>{} << QVariant("true")
                                       << QVariant("4") << 1;
    // The halves are the default, so choosing them again changes nothing and the type is not even
    // written to the settings.
    QTest::newRow("halves again") << false << Step::SetType << 2 << QList<Event>{} << QVariant("false") << none << 0;
    QTest::newRow("no layout 13") << false << Step::SetType << 13 << QList<Event>{} << QVariant("false") << none << 0;
}

void TestPartitionModule::changesStoreAndReport()
{
    QFETCH(bool, on);
    QFETCH(Step, step);
    QFETCH(int, value);
    QFETCH(QList<Event>, events);
    QFETCH(QVariant, storedState);
    QFETCH(QVariant, storedType);
    QFETCH(int, notified);
    VxPartition *partition = startSeen({{"state", on}});
    // The spies are attached after start-up, so the signals of the restore are not counted.
    QSignalSpy stateSpy(partition, &VxPartition::stateChanged);
    QSignalSpy typeSpy(partition, &VxPartition::typeChanged);
    // Has to be registered before the call that warns. An announced message that does not arrive
    // fails the test, so this also proves that the warning is given.
    if (value == 13)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("layout 13 does not exist"));

    if (step == Step::SetState)
        partition->setState(value != 0);
    else
        partition->setType(Type(value));
    m_fixture->settle();

    QCOMPARE(partitionEvents(), events);
    QCOMPARE(m_fixture->storedModuleSetting("VxPartition", "state").toString(), storedState.toString());
    QCOMPARE(m_fixture->storedModuleSetting("VxPartition", "type").toString(), storedType.toString());
    QCOMPARE(step == Step::SetState ? stateSpy.count() : typeSpy.count(), notified);
    // The type may differ from the default only where a change was announced. The refused layout
    // 13 thus has to leave the halves in place.
    QCOMPARE(partition->type(),
             step == Step::SetType && notified ? Type(value) : VxPartitionView::PartitionTypeHorizontal_1_1);
}

void TestPartitionModule::pageVisitReportsOnce_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<QList<int>>("choices");
    QTest::addColumn<QList<Event>>("events");
    // Two changes are folded into one event that names the final layout, 5, and not the 4 passed
    // on the way.
    QTest::newRow("on, changed twice") << true << QList<int>{4, 5}
                                       << QList<Event>{{1, "on_update_setting", {"top1_bottom2"}}};
    // Type 2 is the layout at the start of the visit, so 4 followed by 2 ends with no difference
    // and no event.
    QTest::newRow("on, changed and back") << true << QList<int>{4, 2} << QList<Event>{};
    QTest::newRow("on, untouched") << true << QList<int>{} << QList<Event>{};
    // Each change has already been reported by the time the visit ends, so the closing call must
    // not add a third event.
    QTest::newRow("off, each change at once")
        << false << QList<int>{4, 5} << QList<Event>{{0, "off_edit", {}}, {0, "off_edit", {}}};
}

void TestPartitionModule::pageVisitReportsOnce()
{
    QFETCH(bool, on);
    QFETCH(QList<int>, choices);
    QFETCH(QList<Event>, events);
    VxPartition *partition = startSeen({{"state", on}});

    // Records the values that fireUpdateSettingEvent() compares with later, so it has to come
    // before the first change.
    partition->takePropertySnapshot();
    for (const int choice : choices)
        partition->setType(Type(choice));
    partition->fireUpdateSettingEvent(1);

    QCOMPARE(partitionEvents(), events);
}

void TestPartitionModule::exitReportsOffWhileOn_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<QList<Event>>("events");
    // Leaving while the module is on counts as switching it off. A module that is already off has
    // nothing to report.
    QTest::newRow("on") << true << QList<Event>{{2, "off", {}}};
    QTest::newRow("off") << false << QList<Event>{};
}

void TestPartitionModule::exitReportsOffWhileOn()
{
    QFETCH(bool, on);
    QFETCH(QList<Event>, events);
    VxPartition *partition = startSeen({{"state", on}});
    partition->fireExitEvent();
    QCOMPARE(partitionEvents(), events);
}

void TestPartitionModule::startupRestoresWhatWasStored_data()
{
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<bool>("firstOfVersion");
    QTest::addColumn<bool>("state");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("skipped");
    QTest::addColumn<QList<Event>>("events");
    QTest::addColumn<QString>("warning");

    // In these rows the skipped column is the opposite of the restored state: stored values are
    // applied at launch only when the module is on.
    QTest::newRow("on with quarters") << QVariantMap{{"state", true}, {"type", 4}} << false << true << 4 << false
                                      << QList<Event>{{3, "on", {"fourths"}}} << QString();
    QTest::newRow("off with thirds") << QVariantMap{{"state", false}, {"type", 3}} << false << false << 3 << true
                                     << QList<Event>{{3, "off", {}}} << QString();
    QTest::newRow("type only") << QVariantMap{{"type", 1}} << false << false << 1 << true
                               << QList<Event>{{3, "off", {}}} << QString();
    // Text that is no number reads as 0, which is accepted without a warning and reported with an
    // empty name. The numbers in the next rows are well formed but name no layout, so they warn
    // and fall back to 2.
    QTest::newRow("type not a number") << QVariantMap{{"state", true}, {"type", "abc"}} << false << true << 0 << false
                                       << QList<Event>{{3, "on", {""}}} << QString();
    QTest::newRow("type out of range") << QVariantMap{{"state", true}, {"type", 42}} << false << true << 2 << false
                                       << QList<Event>{{3, "on", {"h_half"}}} << "stored layout 42 does not exist";
    QTest::newRow("negative type") << QVariantMap{{"type", -1}} << false << false << 2 << true
                                   << QList<Event>{{3, "off", {}}} << "stored layout -1 does not exist";
    // Number 11 is a known type, yet it counts as missing while its slot is empty. The next row
    // shows type 12 accepted because custom2 is stored with it.
    QTest::newRow("custom type without its layout")
        << QVariantMap{{"state", true}, {"type", 11}} << false << true << 2 << false
        << QList<Event>{{3, "on", {"h_half"}}} << "stored layout 11 does not exist";
    QTest::newRow("custom type with its layout")
        << QVariantMap{{"state", true}, {"type", 12}, {"custom2", TwoColumns}} << false << true << 12 << false
        << QList<Event>{{3, "on", {"custom2"}}} << QString();
    // An unreadable state counts as off, but does not drag the layout down with it: type 5 is
    // still restored.
    QTest::newRow("state unreadable") << QVariantMap{{"state", "maybe"}, {"type", 5}} << false << false << 5 << true
                                      << QList<Event>{{3, "off", {}}} << "stored state \"maybe\" is unreadable";
    // The first start of a version adds a second event, with 5 in front, to the usual start-up
    // event. The row after it shows that this happens only while the module is on.
    QTest::newRow("new version while on")
        << QVariantMap{{"state", true}, {"type", 6}} << true << true << 6 << false
        << QList<Event>{{3, "on", {"top2_bottom1"}}, {5, "on", {"top2_bottom1"}}} << QString();
    QTest::newRow("new version while off")
        << QVariantMap{{"state", false}} << true << false << 2 << true << QList<Event>{{3, "off", {}}} << QString();
}

void TestPartitionModule::startupRestoresWhatWasStored()
{
    QFETCH(QVariantMap, stored);
    QFETCH(bool, firstOfVersion);
    QFETCH(bool, state);
    QFETCH(int, type);
    QFETCH(bool, skipped);
    QFETCH(QList<Event>, events);
    QFETCH(QString, warning);
    if (!firstOfVersion)
        m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    for (auto it = stored.begin(); it != stored.end(); ++it)
        m_fixture->storeModuleSetting<VxPartition>(it.key(), it.value());
    // escape() makes the text match literally. It is registered before build(), ahead of the
    // start-up that gives the warning.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
    // build() and settle() are called separately here, so that the spies can be attached before
    // the start-up signals are sent.
    m_fixture->build();
    VxPartition *partition = m_fixture->module<VxPartition>();
    QSignalSpy stateSpy(partition, &VxPartition::stateChanged);
    QSignalSpy typeSpy(partition, &VxPartition::typeChanged);
    m_fixture->settle();

    QCOMPARE(partition->state(), state);
    QCOMPARE(int(partition->type()), type);
    // Each signal is sent exactly once, also when the restored value equals the default, so
    // listeners can rely on hearing the initial values.
    QCOMPARE(stateSpy.count(), 1);
    QCOMPARE(typeSpy.count(), 1);
    QCOMPARE(m_fixture->model()->skipApplyValuesWithLaunchTime(partition), skipped);
    QCOMPARE(partitionEvents(), events);
}

void TestPartitionModule::firstConnectionWorksFromDefaults()
{
    // Neither a version nor a setting is stored, so the module starts with nothing to restore.
    m_fixture->start();
    VxPartition *partition = m_fixture->module<VxPartition>();

    QCOMPARE(partition->state(), false);
    QCOMPARE(partition->type(), VxPartitionView::PartitionTypeHorizontal_1_1);
    QCOMPARE(partitionEvents(), QList<Event>{}); // no restore, and nothing to report while off
    // This is where a first connection differs from a stored "off", which sets the skip mark
    // although the state is the same.
    QCOMPARE(m_fixture->model()->skipApplyValuesWithLaunchTime(partition), false);

    // The defaults behave like stored values from here on.
    partition->setState(true);
    QCOMPARE(partitionEvents(), (QList<Event>{{0, "on", {"h_half"}}}));
}

// --- custom slots --------------------------------------------------------------------------------

void TestPartitionModule::savingStoresDrawsAndSelectsLater()
{
    VxPartition *partition = startSeen({{"state", true}});
    QSignalSpy typeSpy(partition, &VxPartition::typeChanged);

    // Emitted by hand in place of the editor, with the slot and its new areas.
    Q_EMIT partition->view()->customPartitionsChanged(VxPartitionView::PartitionTypeCustom_1, ThreeRows);

    QCOMPARE(m_fixture->storedModuleSetting("VxPartition", "custom1").toStringList(), ThreeRows);
    for (const QString &file : iconFiles(partition, VxPartitionView::PartitionTypeCustom_1))
        QVERIFY2(QSvgRenderer(file).isValid(), qPrintable(file));
    QVERIFY(partition->view()->availableTypes().contains(VxPartitionView::PartitionTypeCustom_1));

    // Selection follows the save only after a delay of 100: at 99 the old type still holds, and
    // one more step brings the change. Storing and drawing, checked above, do not wait for it.
    m_fixture->advance(99);
    QCOMPARE(partition->type(), VxPartitionView::PartitionTypeHorizontal_1_1);
    QCOMPARE(typeSpy.count(), 0);
    m_fixture->advance(1);
    QCOMPARE(partition->type(), VxPartitionView::PartitionTypeCustom_1);
    QCOMPARE(typeSpy.count(), 1);
    QCOMPARE(m_fixture->storedModuleSetting("VxPartition", "type").toInt(), 11);

    // The next start finds the layout, its icons and the type where they were left.
    QVERIFY(m_fixture->rebuild());
    m_fixture->settle();
    // Fetched anew, because the earlier pointer belongs to the module from before the rebuild.
    VxPartition *restored = m_fixture->module<VxPartition>();
    QCOMPARE(restored->type(), VxPartitionView::PartitionTypeCustom_1);
    QCOMPARE(
        VxPartitionView::fractionsToStringList(restored->view()->partitions(VxPartitionView::PartitionTypeCustom_1)),
        ThreeRows);
}

void TestPartitionModule::removingForgetsTheSlot()
{
    // No state is stored, so the module is off, which is why the fallback at the end is reported
    // as an edit.
    VxPartition *partition = startSeen({{"type", 11}, {"custom1", TwoColumns}, {"custom2", ThreeRows}});
    QCOMPARE(partition->type(), VxPartitionView::PartitionTypeCustom_1);
    // The paths are collected before the removal so the files can be looked for afterwards.
    const QStringList secondIcons = iconFiles(partition, VxPartitionView::PartitionTypeCustom_2);
    QVERIFY(QFile::exists(secondIcons.first()));
    QFile::remove(secondIcons.last()); // one already gone: removing still completes

    Q_EMIT partition->view()->customPartitionsRemoved(VxPartitionView::PartitionTypeCustom_2);

    for (const QString &file : secondIcons)
        QVERIFY2(!QFile::exists(file), qPrintable(file));
    QVERIFY(!m_fixture->storedModuleSetting("VxPartition", "custom2").isValid());
    QCOMPARE(m_fixture->storedModuleSetting("VxPartition", "custom1").toStringList(), TwoColumns);
    // Slot 1 was selected and slot 2 was removed, yet the selection still goes back to the halves,
    // both in memory and in the settings. The layout of slot 1 itself is kept.
    QCOMPARE(partition->type(), VxPartitionView::PartitionTypeHorizontal_1_1);
    QCOMPARE(m_fixture->storedModuleSetting("VxPartition", "type").toInt(), 2);
    QVERIFY(!partition->view()->availableTypes().contains(VxPartitionView::PartitionTypeCustom_2));
    QCOMPARE(partitionEvents(), (QList<Event>{{0, "off_edit", {}}}));
}

void TestPartitionModule::deletedIconIsRedrawnAlone()
{
    VxPartition *partition = startSeen({{"custom1", TwoColumns}});
    const QStringList icons = iconFiles(partition, VxPartitionView::PartitionTypeCustom_1);
    // The marker is not valid SVG, so a redraw of any of these files would be noticed. It also
    // shows that a file which exists is left alone whatever it contains.
    for (const QString &file : icons)
        QVERIFY(XS::saveData(file, "kept")); // marks what a redraw would replace
    QVERIFY(QFile::remove(icons.first()));

    // One message is expected for the slot, although the other five files are present.
    QTest::ignoreMessage(QtInfoMsg, "[VxPartition] missing snapshot: PartitionTypeCustom_1");
    m_fixture->rebuild();
    m_fixture->settle();

    QVERIFY(QSvgRenderer(icons.first()).isValid());
    for (const QString &file : icons.mid(1))
        QCOMPARE(XS::loadData(file), QByteArray("kept"));
}

void TestPartitionModule::iconsShowTheirKind_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("canvas");
    QTest::addColumn<QPoint>("onFrame");
    QTest::addColumn<QColor>("frameColor");
    QTest::addColumn<QColor>("background"); // beside the frame, inside the circle

    const QColor none(0, 0, 0, 0);
    // The frame's left edge lies on x = 10 (large) or x = 8 (others), 2 wide, at mid-height.
    QTest::newRow("large") << VxPartitionView::SnapshotTypeLarge << false << "custom1.svg" << 48 << QPoint(10, 24)
                           << QColor(0x09, 0x7B, 0xF8) << none;
    QTest::newRow("normal") << VxPartitionView::SnapshotTypeNormal << false << "O_DP_custom1_=nor.svg" << 40
                            << QPoint(8, 20) << QColor(0, 0, 0, 141) << QColor(0, 0, 0, 26);
    QTest::newRow("hovered") << VxPartitionView::SnapshotTypeHovered << false << "O_DP_custom1_=hover.svg" << 40
                             << QPoint(8, 20) << QColor(0, 0, 0, 255) << QColor(0, 0, 0, 26);
    QTest::newRow("active") << VxPartitionView::SnapshotTypeActive << false << "O_DP_custom1_=active.svg" << 40
                            << QPoint(8, 20) << QColor(255, 255, 255, 255) << none;
    // Light lines on a light veil: black ones vanish on the dark tile.
    QTest::newRow("normal, dark") << VxPartitionView::SnapshotTypeNormal << true << "O_DP_custom1_=nor.svg" << 40
                                  << QPoint(8, 20) << QColor(235, 235, 245, 141) << QColor(255, 255, 255, 26);
    QTest::newRow("hovered, dark") << VxPartitionView::SnapshotTypeHovered << true << "O_DP_custom1_=hover.svg" << 40
                                   << QPoint(8, 20) << QColor(235, 235, 245, 255) << QColor(255, 255, 255, 26);
}

void TestPartitionModule::iconsShowTheirKind()
{
    QFETCH(Kind, kind);
    QFETCH(bool, dark);
    QFETCH(QString, fileName);
    QFETCH(int, canvas);
    QFETCH(QPoint, onFrame);
    QFETCH(QColor, frameColor);
    QFETCH(QColor, background);
    // The single centred area stays clear of the frame, so no area fill or line mixes into the
    // sampled pixels.
    VxPartition *partition = startSeen({{"custom1", Centre}});
    const QString path = partition->snapshotPath(VxPartitionView::PartitionTypeCustom_1, kind, dark);
    QCOMPARE(QFileInfo(path).fileName(), fileName);
    // A dark icon has the same file name as its light counterpart and is told apart only by its
    // folder.
    QCOMPARE(QFileInfo(path).absolutePath() + '/',
             XS::resolveLocalFile(partition->customImageFolder()) + (dark ? QStringLiteral("+dark/") : QString()));

    QSvgRenderer renderer(path);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.viewBox(), QRect(0, 0, canvas, canvas));
#if defined(__SANITIZE_THREAD__)
    // Qt's raster engine splits long span lists over its own thread pool, which is not built
    // for ThreadSanitizer; the pixels are checked in the ordinary build.
    return;
#endif
    const QImage image = rendered(path);
    const auto near = [](const QColor &seen, const QColor &wanted) {
        // Premultiplied: a faint pixel's colour is only as exact as its alpha allows.
        const int tolerance = wanted.alpha() < 64 ? 12 : 2;
        // Two fully transparent colours count as equal whatever their red, green and blue hold.
        return (wanted.alpha() == 0 && seen.alpha() == 0)
               || (qAbs(seen.red() - wanted.red()) <= tolerance && qAbs(seen.green() - wanted.green()) <= tolerance
                   && qAbs(seen.blue() - wanted.blue()) <= tolerance && qAbs(seen.alpha() - wanted.alpha()) <= 3);
    };
    const QColor frame = image.pixelColor(onFrame);
    QVERIFY2(near(frame, frameColor), qPrintable(frame.name(QColor::HexArgb)));
    // The top centre, (20, 3) on the small canvas: above the frame but still inside the circle, so
    // only the background shows there.
    const QColor inside = image.pixelColor(QPoint(canvas / 2, 3));
    QVERIFY2(near(inside, background), qPrintable(inside.name(QColor::HexArgb)));
    QCOMPARE(image.pixelColor(QPoint(0, 0)).alpha(), 0); // outside the circle
}

void TestPartitionModule::badCustomLayoutsLeaveTheSlotEmpty_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("warning");
    // The second area reaches 0.5 + 0.7 = 1.2 of the width. One bad area rejects the whole layout,
    // including the valid first one.
    QTest::newRow("area off the screen") << QVariant(QStringList{"0,0,0.5,1", "0.5,0,0.7,1"}) << "left undefined";
    QTest::newRow("area without size") << QVariant(QStringList{"0,0,0,0"}) << "left undefined";
    QTest::newRow("a map") << QVariant(QVariantMap{{"x", 1}}) << "is unreadable";
}

void TestPartitionModule::badCustomLayoutsLeaveTheSlotEmpty()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, warning);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    // A second warning follows from the first: with slot 1 left empty, the stored type 11 has no
    // layout and falls back to the halves.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("stored layout 11 does not exist"));
    VxPartition *partition = startSeen({{"type", 11}, {"custom1", stored}});

    QVERIFY(!partition->view()->availableTypes().contains(VxPartitionView::PartitionTypeCustom_1));
    QCOMPARE(partition->type(), VxPartitionView::PartitionTypeHorizontal_1_1);
    for (const QString &file : iconFiles(partition, VxPartitionView::PartitionTypeCustom_1))
        QVERIFY(!QFile::exists(file));
}

// --- icon folders --------------------------------------------------------------------------------

void TestPartitionModule::monitorNamesKeepFoldersApart_data()
{
    QTest::addColumn<QString>("serialA");
    QTest::addColumn<QString>("serialB");
    QTest::newRow("plain and plain") << "SN01"
                                     << "SN02";
    // Both names consist of parent steps only. They must neither leave the model's folder nor end
    // up in the same one.
    QTest::newRow("climbing out") << "../../.."
                                  << "..";
    // Merely swapping the slash for an underscore would give both monitors the folder A_B. The
    // absolute path row tests the same clash at the start of a name.
    QTest::newRow("slash and underscore") << "A/B"
                                          << "A_B";
    // Used as they are, both names would lead to the model's own folder, so each needs a distinct
    // name of its own.
    QTest::newRow("dot and empty") << "."
                                   << "";
    QTest::newRow("absolute path") << "/etc"
                                   << "_etc";
}

void TestPartitionModule::monitorNamesKeepFoldersApart()
{
    QFETCH(QString, serialA);
    QFETCH(QString, serialB);
    // Model names go through the same reduction; a model name also names the schema, so the
    // reduction is checked on its own for the names a monitor cannot be built with here.
    QVERIFY(VxMonitorModel::folderNameFor(QStringLiteral("../") + serialA)
            != VxMonitorModel::folderNameFor(QStringLiteral("../") + serialB));

    QStringList folders;
    for (const QString &serial : {serialA, serialB}) {
        m_fixture.reset(); // one isolated settings and data folder at a time
        m_fixture = std::make_unique<ModuleTestFixture>();
        m_fixture->setMonitor(Model, serial);
        m_fixture->addModule<VxPartition>();
        m_fixture->storeConnectedVersion(m_fixture->packageVersion());
        m_fixture->storeModuleSetting<VxPartition>(QStringLiteral("custom1"), TwoColumns);
        m_fixture->start();
        VxPartition *partition = m_fixture->module<VxPartition>();
        const QString folder = XS::resolveLocalFile(partition->customImageFolder());
        // cleanPath() resolves any ".." before the prefix is compared, so climbing out cannot go
        // unnoticed. The trailing slash in the prefix also demands a real subfolder, even for an
        // empty serial.
        QVERIFY2(QDir::cleanPath(folder).startsWith(iconBase() + Model + '/'), qPrintable(folder));
        for (const QString &file : iconFiles(partition, VxPartitionView::PartitionTypeCustom_1))
            QVERIFY2(QFile::exists(file) && QDir::cleanPath(file).startsWith(QDir::cleanPath(folder)),
                     qPrintable(file));
        // Each run has a data folder of its own: compare what lies below the icon base.
        folders.append(QDir::cleanPath(folder).mid(iconBase().size()));
        // A plain serial must come through unchanged, so making names distinct may not alter the
        // ordinary ones.
        if (serial == QLatin1String("SN01"))
            QCOMPARE(folders.last(), Model + QStringLiteral("/SN01"));
    }
    QVERIFY2(folders.first() != folders.last(), qPrintable(folders.first()));
}

VISTREL_TEST_MAIN(TestPartitionModule)
#include "tst_partition.moc"
