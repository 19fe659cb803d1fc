/*
 * Holds one monitor's partition settings: whether partitioning is on, which layout is chosen, and
 * two custom layouts with their icon files. The current layout and its areas live in the view
 * object; this class stores the settings, has the view draw the icons and sends usage events. User
 * changes pass through setState() and setType(), which store, signal and report, whereas loading
 * writes to the member and the view directly and leaves the signals to applyValues().
 * loadSettings() therefore has to run before applyValues().
 */
#include "VxPartition.h"

#include <VxDataCollection.h>
#include <VxMonitorModel.h>
#include <XDispatch.h>
#include <XS.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QStandardPaths>
#include <QtDebug>

#include <optional>

namespace {

// The custom layouts are stored beside these under the names from partitionTypeName(), so
// "custom1" and "custom2" are taken as keys too.
const QString StateKey = QStringLiteral("state");
const QString TypeKey = QStringLiteral("type");

/** The icon folders of every monitor lie below this folder of the application's local data. */
const QString IconBase = QStringLiteral("images/partitions");

/** Saving a custom layout makes it current once its icons exist. */
constexpr int SelectSavedLayoutDelayMs = 100;

/** One icon file of a custom layout: its kind, and whether it is the dark scheme's copy. */
struct Icon
{
    VxPartitionView::SnapshotType kind;
    bool dark;
};

// The widget shows the normal and hovered icons on the tile's own background, which the dark
// scheme darkens: they get a copy in the scheme's colours. The large icon takes the accent colour
// and the active one is white on the accent, in either scheme.
const QList<Icon> Icons{
    {VxPartitionView::SnapshotTypeLarge, false},  {VxPartitionView::SnapshotTypeNormal, false},
    {VxPartitionView::SnapshotTypeHovered, false}, {VxPartitionView::SnapshotTypeActive, false},
    {VxPartitionView::SnapshotTypeNormal, true},  {VxPartitionView::SnapshotTypeHovered, true}};

QString typeText(VxPartitionView::PartitionType type)
{
    // valueToKey() returns null for a number that matches no enumerator; the log then shows the
    // bare number.
    const char *key = QMetaEnum::fromType<VxPartitionView::PartitionType>().valueToKey(type);
    return key ? QString::fromLatin1(key) : QString::number(int(type));
}

/** A stored switch: a bool, "true"/"false" or 1/0; anything else is unreadable. */
std::optional<bool> switchFrom(const QVariant &stored)
{
    // Values that are not bools are compared as text after trimming and lower-casing: " True " and
    // the number 1 give true, while 2 or an empty value gives nullopt, which lets loadState() keep
    // the current state.
    if (stored.typeId() == QMetaType::Bool)
        return stored.toBool();
    const QString text = stored.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    return std::nullopt;
}

QString localDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QLatin1Char('/');
}

} // namespace

// The base class is constructed before the members, so iconFolder() can already ask for the
// monitor model while the initialiser list runs.
VxPartition::VxPartition(VxMonitorModel *model)
    : VxModelModuleInterface(model)
    , m_view(new VxPartitionView)
    , m_customImageFolder(iconFolder())
{
    // The folder URL is empty without a model or when iconFolder() rejected the path.
    // snapshotPath() then returns no path, and drawIcon() writes nothing.
    const QString folder = XS::resolveLocalFile(m_customImageFolder);
    if (!folder.isEmpty() && !XS::makePath(folder))
        qWarning() << "[VxPartition] cannot create the icon folder" << folder;
    m_view->setTargetScreen(model ? model->screen() : nullptr);
    connect(m_view, &VxPartitionView::customPartitionsChanged, this, &VxPartition::updateCustomPartition);
    connect(m_view, &VxPartitionView::customPartitionsRemoved, this, &VxPartition::removeCustomPartition);
}

VxPartition::~VxPartition()
{
    // The view is created without a parent, so nothing but this destructor deletes it.
    m_view->hide();
    delete m_view;
}

QUrl VxPartition::iconFolder() const
{
    const VxMonitorModel *model = monitorModel();
    if (!model)
        return {};
    // Model names and serials come from the monitor: reduced, they never climb out of the icon
    // base, and two monitors never share a folder.
    const QString relative = QStringLiteral("%1/%2/%3/")
                                 .arg(IconBase, VxMonitorModel::folderNameFor(model->modelName()),
                                      VxMonitorModel::folderNameFor(model->serialNumber()));
    const QString base = localDataFolder();
    const QUrl folder = XS::resolveUrl(QUrl::fromLocalFile(base), relative);
    const QString iconBase = QDir::cleanPath(base + IconBase) + QLatin1Char('/');
    // Cleaning resolves ".." before the comparison. The slash at the end of the base matters:
    // without it a sibling such as "images/partitions2" would pass the prefix test.
    if (!QDir::cleanPath(folder.toLocalFile()).startsWith(iconBase)) {
        qWarning() << "[VxPartition] icon folder" << folder << "lies outside" << iconBase << "; no icons are written";
        return {};
    }
    return folder;
}

// --- names and icons -----------------------------------------------------------------------------

const QHash<VxPartitionView::PartitionType, QString> &VxPartition::usageNames()
{
    using V = VxPartitionView;
    // Inside each package: four packages compile this class into one process.
    static const QHash<V::PartitionType, QString> names{
        {V::PartitionTypeNone, QString()},
        {V::PartitionTypeVertical_1_1, QStringLiteral("v_half")},
        {V::PartitionTypeHorizontal_1_1, QStringLiteral("h_half")},
        {V::PartitionTypeHorizontal_1_1_1, QStringLiteral("h_thirds")},
        {V::PartitionTypeHorizontal_2_2, QStringLiteral("fourths")},
        {V::PartitionTypeVertical_1_2, QStringLiteral("top1_bottom2")},
        {V::PartitionTypeVertical_2_1, QStringLiteral("top2_bottom1")},
        {V::PartitionTypeHorizontal_2_1, QStringLiteral("left2_right1")},
        {V::PartitionTypeHorizontal_1_2, QStringLiteral("left1_right2")},
        {V::PartitionTypeHorizontal_3_1, QStringLiteral("left3_right1")},
        {V::PartitionTypeHorizontal_1_3, QStringLiteral("left1_right3")},
        {V::PartitionTypeCustom_1, QStringLiteral("custom1")},
        {V::PartitionTypeCustom_2, QStringLiteral("custom2")},
    };
    return names;
}

bool VxPartition::isKnownType(int value)
{
    // A plain range test from None to Custom_2. An enumerator added beyond Custom_2 is refused by
    // setType() and loadType() until the upper bound moves with it.
    return value >= VxPartitionView::PartitionTypeNone && value <= VxPartitionView::PartitionTypeCustom_2;
}

bool VxPartition::hasLayout(VxPartitionView::PartitionType type) const
{
    return m_view->availableTypes().contains(type);
}

// Only the two custom slots have a name, and an empty result is how the other methods recognise a
// layout that cannot be saved, removed or given icon files. The same text is the settings key and
// part of the icon file names, so changing it would orphan stored layouts.
QString VxPartition::partitionTypeName(VxPartitionView::PartitionType type)
{
    switch (type) {
    case VxPartitionView::PartitionTypeCustom_1:
        return QStringLiteral("custom1");
    case VxPartitionView::PartitionTypeCustom_2:
        return QStringLiteral("custom2");
    default:
        return {};
    }
}

QString VxPartition::snapshotPath(VxPartitionView::PartitionType type, VxPartitionView::SnapshotType kind,
                                  bool dark) const
{
    const QString name = partitionTypeName(type);
    if (name.isEmpty() || m_customImageFolder.isEmpty())
        return {};
    // The entry for each kind is a file name pattern that takes the slot name. A dark copy has the
    // same file name behind the DARK_SNAPSHOT_FOLDER prefix, so it does not replace the light
    // icon.
    const QString file = VxPartitionView::SNAPSHOT_TYPES().value(kind).arg(name);
    return XS::resolveLocalFile(
        XS::resolveUrl(m_customImageFolder, dark ? VxPartitionView::DARK_SNAPSHOT_FOLDER + file : file));
}

bool VxPartition::drawIcon(VxPartitionView::PartitionType type, VxPartitionView::SnapshotType kind, bool dark)
{
    const QString path = snapshotPath(type, kind, dark);
    if (path.isEmpty())
        return false;
    // The constructor creates only the folder of the light icons; the one for the dark copies is
    // made here when first needed.
    if (dark && !XS::makePath(QFileInfo(path).absolutePath())) {
        qWarning() << "[VxPartition] cannot create the icon folder" << QFileInfo(path).absolutePath();
        return false;
    }
    return m_view->generateSvg(path, type, kind, dark);
}

void VxPartition::checkSnapshots(VxPartitionView::PartitionType type)
{
    // Folders written before the dark copies existed get them here too.
    for (const Icon &icon : Icons) {
        const QString path = snapshotPath(type, icon.kind, icon.dark);
        // A file that exists is left as it is, so this fills gaps but never refreshes an icon.
        // updateCustomPartition() is the method that draws all six again.
        if (path.isEmpty() || QFile::exists(path))
            continue;
        qInfo().noquote() << "[VxPartition] missing snapshot:" << typeText(type);
        drawIcon(type, icon.kind, icon.dark);
    }
}

// --- properties ----------------------------------------------------------------------------------

void VxPartition::setState(bool state)
{
    // An unchanged value stops here, so a repeated assignment neither stores nor signals nor sends
    // a usage event.
    if (state == m_state)
        return;
    qInfo().noquote() << "[VxPartition] setState:" << XS::formatBool(state);
    m_state = state;
    setModuleSetting(StateKey, state);
    Q_EMIT stateChanged();
    // The layout name goes along only when switching on; the event for switching off carries no
    // parameters.
    fireOnOffEvent(UsageAction, state, VxDataCollection::SOURCE_USER, state ? parametersStrings() : QStringList());
}

VxPartitionView::PartitionType VxPartition::type() const
{
    return m_view->type();
}

void VxPartition::setTypeValue(int value)
{
    // Checks the raw number before it is cast to the enum. setType() tests the range again for
    // callers that come in directly.
    if (!isEnumValue<VxPartitionView::PartitionType>(value)) {
        qWarning() << "[VxPartition] type" << value << "names no layout; kept" << typeValue();
        return;
    }
    setType(VxPartitionView::PartitionType(value));
}

void VxPartition::setType(VxPartitionView::PartitionType type)
{
    if (type == m_view->type())
        return;
    // QML hands numbers over: one that names no layout never becomes the current type.
    if (!isKnownType(type)) {
        qWarning() << "[VxPartition] layout" << int(type) << "does not exist; keeping" << typeText(m_view->type());
        return;
    }
    qInfo().noquote() << "[VxPartition] setType:" << typeText(type);
    m_view->setType(type);
    setModuleSetting(TypeKey, int(type));
    Q_EMIT typeChanged();
    // Choosing a layout while the module is off is reported at once as "off_edit". While it is on,
    // nothing is sent here; onFireUpdateSettingEventRequested() compares the layouts later and
    // reports the change.
    if (!m_state)
        fireCustomEvent(UsageAction, QStringLiteral("off_edit"), VxDataCollection::SOURCE_USER, {});
}

void VxPartition::setViewInited(bool inited)
{
    if (inited == m_viewInited)
        return;
    qInfo().noquote() << "[VxPartition] setViewInited:" << XS::formatBool(inited);
    m_viewInited = inited;
    Q_EMIT viewInitedChanged();
}

// --- custom layouts ------------------------------------------------------------------------------

void VxPartition::updateCustomPartition(VxPartitionView::PartitionType type, const QStringList &fractions)
{
    qInfo().noquote() << "[VxPartition] updateCustomPartition:" << typeText(type);
    const QString name = partitionTypeName(type);
    if (name.isEmpty()) {
        qWarning() << "[VxPartition] layout" << int(type) << "is no custom slot; nothing saved";
        return;
    }
    // The icons are drawn from the window object's areas: they must be the ones stored.
    if (!m_view->importCustomPartitions(type, fractions)) {
        qWarning() << "[VxPartition] custom layout" << name << "is not usable; nothing saved";
        return;
    }
    // A failed icon does not stop the save: the result of drawIcon() is not used, and
    // checkSnapshots() draws files that are still missing when the layout is next loaded.
    for (const Icon &icon : Icons)
        drawIcon(type, icon.kind, icon.dark);
    setModuleSetting(name, fractions);
    // setType() stores the type as well, so the delayed call also means that the type is written
    // after the layout it refers to.
    XDispatch::runInContextLater(this, SelectSavedLayoutDelayMs, [this, type] { setType(type); });
}

void VxPartition::removeCustomPartition(VxPartitionView::PartitionType type)
{
    qInfo().noquote() << "[VxPartition] removeCustomPartition:" << typeText(type);
    const QString name = partitionTypeName(type);
    if (name.isEmpty()) {
        qWarning() << "[VxPartition] layout" << int(type) << "is no custom slot; nothing removed";
        return;
    }
    for (const Icon &icon : Icons) {
        const QString path = snapshotPath(type, icon.kind, icon.dark);
        if (!path.isEmpty())
            QFile::remove(path); // an icon already gone is fine
    }
    // The stored fractions have to go as well, or loadCustomPartitions() would bring the layout
    // back at the next load.
    removeModuleSetting(name);
    m_view->forgetCustomPartitions(type);
    // The fallback is a built-in layout, which needs no stored fractions. It goes through
    // setType(), so it is stored and signalled like a user's choice, and nothing happens if it is
    // already current.
    setType(VxPartitionView::PartitionTypeHorizontal_1_1);
}

// --- module operations ---------------------------------------------------------------------------

void VxPartition::readSchemaExt(const QByteArray &)
{
}

void VxPartition::syncAtBeginning()
{
}

VxSyncTasks *VxPartition::syncPeriodically()
{
    // There is nothing to poll on the monitor, hence the null result. The hook is used only to
    // report a module that is on while the monitor counts as connected for the first time.
    if (m_state && monitorModel()->isFirstTimeConnected())
        fireOnOffEvent(UsageAction, true, VxDataCollection::SOURCE_FIRST_CONNECTION, parametersStrings());
    return nullptr;
}

void VxPartition::loadCustomPartitions(VxPartitionView::PartitionType type)
{
    const QString name = partitionTypeName(type);
    const QVariant stored = moduleSetting(name);
    // A slot that was never saved has no stored value; that is the normal case and gets no
    // warning.
    if (stored.isNull())
        return;
    // QVariant also converts a single string into a list of one element, so such a value passes
    // here and is left to importCustomPartitions() to accept or refuse.
    if (!stored.canConvert<QStringList>()) {
        qWarning() << "[VxPartition] stored custom layout" << name << "is unreadable; left undefined";
        return;
    }
    const QStringList fractions = stored.toStringList();
    if (fractions.isEmpty())
        return;
    // Missing icons are drawn only after a successful import, because the view draws them from the
    // areas it has just taken over.
    if (m_view->importCustomPartitions(type, fractions))
        checkSnapshots(type);
}

void VxPartition::loadType()
{
    // The view's current type is the default, so without a stored value the layout stays as it is.
    const QVariant stored = moduleSetting(TypeKey, int(m_view->type()));
    bool isNumber = false;
    const int value = stored.toInt(&isNumber);
    if (!isNumber) {
        // A stored value that is no number at all resets the layout to None, whereas a number
        // without a usable layout keeps the current one further down.
        m_view->setType(VxPartitionView::PartitionTypeNone);
        return;
    }
    const auto type = VxPartitionView::PartitionType(value);
    if (!isKnownType(value) || !hasLayout(type)) {
        qWarning() << "[VxPartition] stored layout" << value << "does not exist; keeping" << typeText(m_view->type());
        return;
    }
    // Set on the view and not through setType(), which would write the setting back and could send
    // an "off_edit" event for a mere load.
    m_view->setType(type);
}

void VxPartition::loadState()
{
    const QVariant stored = moduleSetting(StateKey, m_state);
    const std::optional<bool> state = switchFrom(stored);
    if (!state) {
        qWarning() << "[VxPartition] stored state" << stored.toString() << "is unreadable; keeping"
                   << XS::formatBool(m_state);
        return;
    }
    m_state = *state;
}

void VxPartition::loadSettings()
{
    // The custom layouts come first because loadType() asks the view whether the stored type is
    // available, and a custom slot has to be imported by then.
    loadCustomPartitions(VxPartitionView::PartitionTypeCustom_1);
    loadCustomPartitions(VxPartitionView::PartitionTypeCustom_2);
    loadType();
    // Must be taken before loadState() overwrites m_state; applyValues() needs both the old and
    // the new value.
    m_stateBeforeLoading = m_state;
    loadState();
    // applyValues() announces what was loaded.
}

void VxPartition::applyValues()
{
    // Runs on the model's queue: what QML reads changes hands on the GUI thread.
    runOnOwner([this] {
        qInfo().noquote() << "[VxPartition] apply values";
        Q_EMIT stateChanged();
        Q_EMIT typeChanged();
        // Applies only when the module was off before loading and is off afterwards. With off then
        // on, on then off, or on both times, the model's skip setting is not touched here.
        if (!m_stateBeforeLoading && !m_state)
            monitorModel()->setSkipApplyValuesWithLaunchTime(this, true);
        fireOnOffEvent(UsageAction, m_state, VxDataCollection::SOURCE_RESTORE,
                       m_state ? parametersStrings() : QStringList());
    });
}

void VxPartition::onFireUpdateSettingEventRequested(const QVariantHash &snapshot, int source)
{
    bool isNumber = false;
    // toInt() clears isNumber when the snapshot has no type entry or an unreadable one; the layout
    // then counts as 0 for the comparison.
    int typeAtOpening = snapshot.value(TypeKey).toInt(&isNumber);
    if (!isNumber)
        typeAtOpening = 0;
    // With the module on, a snapshot type of 3 and a current type of 5 send one event; equal
    // types, or a module that is off, send none.
    if (m_state && int(m_view->type()) != typeAtOpening)
        fireCustomEvent(UsageAction, QStringLiteral("on_update_setting"), source, parametersStrings());
}

void VxPartition::fireExitEvent()
{
    // Only the usage event says off: m_state and the stored setting keep their values, so a module
    // that was on is loaded as on next time.
    if (m_state)
        fireOnOffEvent(UsageAction, false, VxDataCollection::SOURCE_EXIT, {});
}

QStringList VxPartition::parametersStrings() const
{
    // The list has exactly one element. A type without an entry in usageNames() gives an empty
    // string, the same as PartitionTypeNone.
    return {usageNames().value(m_view->type())};
}

#include "moc_VxPartition.cpp"
