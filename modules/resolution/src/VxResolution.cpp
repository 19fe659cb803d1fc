/*
 * Keeps the sizes a user may choose for a monitor's screen, the size now in force and whether the
 * screen stands upright or on its side, and passes a chosen size to the platform. readSchemaExt()
 * decides whether the feature is on, builds the list and connects the geometry notification, after
 * which syncResolution() follows what the platform reports. A user's choice goes through
 * setCurrentResolution(), which checks it against the list and records it only once the platform
 * has taken it. A stored size takes its own path: loadSettings() parses it and applyValues() hands
 * it back to the screen.
 */
#include "VxResolution.h"

#include <VxDataCollection.h>
#include <VxMonitorModel.h>
#include <VxPlatform.h>
#include <VxPlatformNotifications.h>
#include <VxUtils.h>
#include <XEnvironment.h>
#include <XPlatform.h>

#include <QLoggingCategory>
#include <QDebug>
#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace {

const QString SettingKey = QStringLiteral("resolution");

// Both factors are widened before the multiplication, so the product of two large int dimensions
// cannot overflow.
qint64 pixelCount(const QSize &size)
{
    return qint64(size.width()) * qint64(size.height());
}

// Callers must rule out a zero height first.
double aspectRatio(const QSize &size)
{
    return double(size.width()) / double(size.height());
}

bool isPositive(const QSize &size)
{
    return size.width() > 0 && size.height() > 0;
}

// Text that is no number, or one beyond the range of int, gives 0, which isPositive() then rejects
// as part of a size.
int decimalOrZero(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace

// The environment sets the first value of the enable flag. readSchemaExt() can only turn it off
// later, because it returns at once when the flag is already false.
VxResolution::VxResolution(VxMonitorModel *model)
    : VxModelModuleInterface(model)
    , m_resolutionEnable(XEnvironment::varDeviceChoice(QStringLiteral("using.resolution")))
{
}

VxResolution::~VxResolution()
{
    qDeleteAll(m_resolutions);
}

QQmlListProperty<VxResolutionInfo> VxResolution::resolutionList()
{
    // Read-only for QML: the list belongs to the module and is built from the platform.
    return QQmlListProperty<VxResolutionInfo>(this, &m_resolutions);
}

void VxResolution::readSchemaExt(const QByteArray &xml)
{
    if (!m_resolutionEnable)
        return;
    // The built-in display skips this lookup, so for it the environment's answer alone decides.
    if (!monitorModel()->isModelBuiltIn()) {
        m_resolutionEnable = loadVCPFunctionOnOffByCategory(xml, QStringLiteral("Resolution"));
        if (!m_resolutionEnable)
            return;
    }
    // The orientation is remembered together with the list built for it; syncResolution() compares
    // against it to know when the list has to be rebuilt.
    m_listSideways = isScreenSideways();
    replaceList(buildList(m_listSideways));
    // The schema may be read more than once; a second connection would run syncResolution() twice
    // for each notification.
    if (!m_connected) {
        connect(VxPlatformNotifications::instance(), &VxPlatformNotifications::screenGeometryChanged, this,
                &VxResolution::syncResolution);
        m_connected = true;
    }
}

bool VxResolution::isScreenSideways() const
{
    const int pivot = VxPlatform::instance()->getMonitorPivot(monitorModel()->info());
    return pivot == 90 || pivot == 270;
}

// Returns entries without a parent, which replaceList() then adopts. On a sideways screen a table
// size of 1920 x 1200 becomes 1200 x 1920.
QList<VxResolutionInfo *> VxResolution::buildList(bool sideways)
{
    // Sizes as the desktop gets them: those are what the screen reports and takes. The table
    // lists a panel upright; the platform's modes already stand as the screen does.
    QList<VxResolutionInfo *> list;
    if (monitorModel()->isModelBuiltIn()) {
        for (const QSize &size : builtInResolutionsFromSchema())
            list.append(new VxResolutionInfo(sideways ? size.transposed() : size, 0, false));
    }
    // Reached for external monitors, and for a built-in display whose model has no usable row in
    // the table. The platform's entries belong to this method, so the ones filtered out are
    // deleted here.
    if (list.isEmpty()) {
        QList<VxResolutionInfo *> dropped;
        list = filterAndDedup(VxPlatform::instance()->availableMonitorResolutionInfo(monitorModel()->info()), dropped,
                              roundedRefreshRate());
        qDeleteAll(dropped);
    }
    // Sorting has to come before thinning, because limitResolutionCount() takes the last entry as
    // the largest.
    sortByPixelCount(list);
    const auto info = monitorModel()->info();
    if (!list.isEmpty() && info && info->isDdc())
        limitResolutionCount(list, MaximumListLength);
    return list;
}

// Takes ownership of the new entries. The old ones are deleted first, so `list` must not contain
// any entry the module already holds.
void VxResolution::replaceList(const QList<VxResolutionInfo *> &list)
{
    qDeleteAll(m_resolutions);
    m_resolutions.clear();
    for (VxResolutionInfo *entry : list) {
        entry->setParent(this);
        m_resolutions.append(entry);
    }
}

// Rounding keeps a mode listed at 60 when the monitor reports 59.94; compared unrounded, it would
// count as too fast in filterAndDedup().
int VxResolution::roundedRefreshRate() const
{
    return int(std::lround(monitorModel()->getRefreshRate()));
}

void VxResolution::syncAtBeginning()
{
    if (m_resolutionEnable)
        runOnOwner([this] { syncResolution(); });
}

// No periodic work is needed: later changes arrive through the geometry notification.
VxSyncTasks *VxResolution::syncPeriodically()
{
    return nullptr;
}

void VxResolution::syncResolution()
{
    qCInfo(roundLog()) << "[VxResolution] sync:" << monitorModel()->modelName();
    const auto info = monitorModel()->info();
    const QSize size = VxPlatform::instance()->getMonitorResolution(info);
    const int pivot = VxPlatform::instance()->getMonitorPivot(info);

    // A rotation of 180 degrees counts as upright, since width and height keep their roles.
    const bool vertical = pivot == 90 || pivot == 270;
    if (vertical != m_isVertical) {
        qInfo() << "[VxResolution] sync isVertical changed:" << (vertical ? "true" : "false");
        m_isVertical = vertical;
        Q_EMIT isVerticalChanged();
    }
    if (vertical != m_listSideways) {
        // Turned on its side or back: the sizes offered so far would all be refused.
        qInfo() << "[VxResolution] sync: the list turns with the screen";
        m_listSideways = vertical;
        replaceList(buildList(vertical));
        Q_EMIT resolutionListChanged();
    }
    // Checked after the rotation, so a turn is still followed when the size cannot be read. An
    // unusable size never replaces the last good one or reaches the settings.
    if (!isPositive(size)) {
        qWarning() << "[VxResolution] the platform reports no usable size" << size << "; keeping"
                   << m_currentResolution;
        return;
    }
    if (size == m_currentResolution)
        return;
    qInfo() << "[VxResolution] sync resolution changed:" << size;
    storeCurrent(size, monitorModel()->isFirstTimeConnected() ? VxDataCollection::SOURCE_FIRST_CONNECTION
                                                              : VxDataCollection::SOURCE_SYNC);
}

// The field is set before the signal, so handlers already read the new size. A later
// syncResolution() that finds the same size stops at its comparison, and the change is not
// reported again with another source.
void VxResolution::storeCurrent(const QSize &size, int source)
{
    m_currentResolution = size;
    setModuleSetting(SettingKey, toString(size));
    Q_EMIT currentResolutionChanged();
    fireCustomEvent(VxDataCollection::ACT_RESOLUTION, toString(size), source, {});
}

void VxResolution::loadSettings()
{
    if (!m_resolutionEnable)
        return;
    if (hasModuleSetting(SettingKey)) {
        const QString text = moduleSetting(SettingKey).toString();
        const QSize stored = fromString(text);
        // The screen's size until it takes the stored one.
        if (isPositive(stored))
            keepRestoredValue(SettingKey, stored);
        else
            qWarning() << "[VxResolution] stored resolution" << text << "is no size; keeping" << m_currentResolution;
    }
    // The rotation is not read here; the shape stands in for it until syncResolution() asks the
    // platform. A square size counts as vertical.
    m_isVertical = m_currentResolution.height() >= m_currentResolution.width();
}

void VxResolution::applyValues()
{
    if (!m_resolutionEnable)
        return;
    runOnOwner([this] { applyStoredValue(); });
}

// The first callback tries the size on the platform and returns whether it was taken; the second
// adopts it. storeCurrent() is not used, since the value came from the settings and the event has
// to name the restore as its source.
void VxResolution::applyStoredValue()
{
    // Only a size that an earlier run stored goes back to the screen: never the unknown size.
    applyRestoredValue(
        SettingKey,
        [this](const QVariant &size) {
            qInfo() << "[VxResolution] apply resolution:" << size.toSize();
            return applyToPlatform(size.toSize());
        },
        [this](const QVariant &size) {
            m_currentResolution = size.toSize();
            m_isVertical = m_currentResolution.height() >= m_currentResolution.width();
            Q_EMIT currentResolutionChanged();
            Q_EMIT isVerticalChanged();
            fireCustomEvent(VxDataCollection::ACT_RESOLUTION, toString(m_currentResolution),
                            VxDataCollection::SOURCE_RESTORE, {});
        });
}

void VxResolution::setCurrentResolution(const QSize &size)
{
    if (size == m_currentResolution)
        return;
    if (!m_resolutionEnable) {
        qWarning() << "[VxResolution] scaled resolution is not offered for" << monitorModel()->modelName()
                   << "; ignoring" << size;
        return;
    }
    // The comparison is exact, orientation included: with 1920 x 1080 in an upright list, 1080 x
    // 1920 is refused.
    if (!isOffered(size)) {
        qWarning() << "[VxResolution]" << size << "is not one of the offered sizes; ignored";
        return;
    }
    qInfo() << "[VxResolution] setCurrentResolution:" << size;
    if (!applyToPlatform(size)) {
        qWarning() << "[VxResolution] the screen did not take" << size << "; keeping" << m_currentResolution;
        return;
    }
    storeCurrent(size, VxDataCollection::SOURCE_USER);
}

bool VxResolution::isOffered(const QSize &size) const
{
    return std::any_of(m_resolutions.cbegin(), m_resolutions.cend(), [&](const VxResolutionInfo *entry) {
        return entry->size() == size;
    });
}

// Asks for the same rounded refresh rate that buildList() filters the platform's modes with.
bool VxResolution::applyToPlatform(const QSize &size)
{
    return VxPlatform::instance()->setResolution(monitorModel()->info(), size, roundedRefreshRate(), true,
                                                 VxPlatform::HidpiMatchPreferCurrent);
}

QString VxResolution::toString(const QSize &size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// Text without exactly one "x" gives -1 x -1, and a part that is no number becomes 0, so
// "1920xabc" gives 1920 x 0. Callers have to check the result.
QSize VxResolution::fromString(const QString &text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('x'));
    if (parts.size() != 2)
        return QSize(-1, -1);
    return QSize(decimalOrZero(parts.at(0)), decimalOrZero(parts.at(1)));
}

// The first element whose Identifier equals the device model decides, and reading stops there. A
// missing file or model gives an empty list, which sends buildList() to the platform's modes.
QList<QSize> VxResolution::builtInResolutionsFromSchema() const
{
    const QString model = XPlatform::deviceModel();
    QFile file(QStringLiteral(":/%1/schema/Resolutions.xml").arg(VxUtils::packageName(this)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader reader(file.readAll());
    while (!reader.atEnd() && !reader.hasError()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.attributes().isEmpty())
            continue;
        if (reader.attributes().value(QStringLiteral("Identifier")) != model)
            continue;
        QList<QSize> sizes;
        const QStringList entries =
            reader.attributes().value(QStringLiteral("Resolutions")).toString().split(QLatin1Char(','));
        for (const QString &entry : entries) {
            const QSize size = fromString(entry);
            // An entry that does not split into two parts is left out here, so a trailing comma in
            // the row adds no size.
            if (size.width() >= 0 && size.height() >= 0)
                sizes.append(size);
        }
        return sizes;
    }
    return {};
}

// Sorts pointers into two lists without deleting any, so the caller must free `dropped`. With a
// rate of 60, a 75 Hz mode is dropped even when no other mode has its size. Null entries are
// skipped and appear in neither list.
QList<VxResolutionInfo *> VxResolution::filterAndDedup(const QList<VxResolutionInfo *> &modes,
                                                       QList<VxResolutionInfo *> &dropped, int refreshRate)
{
    QList<VxResolutionInfo *> kept;
    for (VxResolutionInfo *mode : modes) {
        if (!mode)
            continue;
        if (refreshRate > 0 && mode->frequency() > refreshRate) {
            dropped.append(mode);
            continue;
        }
        const auto same = std::find_if(kept.begin(), kept.end(),
                                       [&](const VxResolutionInfo *entry) { return entry->size() == mode->size(); });
        if (same == kept.end()) {
            // The HiDPI mode takes the place of the plain one already kept for that size; between
            // two equals the earlier one stays.
            kept.append(mode);
        } else if (mode->hidpiSupport() && !(*same)->hidpiSupport()) {
            dropped.append(*same);
            *same = mode;
        } else {
            dropped.append(mode);
        }
    }
    return kept;
}

void VxResolution::sortByPixelCount(QList<VxResolutionInfo *> &list)
{
    // The width settles ties such as 1080 x 1920 against 1920 x 1080, which have the same pixel
    // count.
    std::sort(list.begin(), list.end(), [](const VxResolutionInfo *a, const VxResolutionInfo *b) {
        const qint64 pa = pixelCount(a->size());
        const qint64 pb = pixelCount(b->size());
        return pa != pb ? pa < pb : a->width() < b->width();
    });
}

void VxResolution::limitResolutionCount(QList<VxResolutionInfo *> &list, int maximumCount)
{
    if (list.isEmpty())
        return;
    const QSize largest = list.last()->size();
    // Guards the division in aspectRatio(); with no valid shape to compare against, the whole list
    // is given up.
    if (largest.height() <= 0) {
        qDeleteAll(list);
        list.clear();
        return;
    }
    const double reference = aspectRatio(largest);
    QList<VxResolutionInfo *> sameShape;
    for (VxResolutionInfo *entry : std::as_const(list)) {
        // Ratios are compared exactly: 1280 x 720 matches 1920 x 1080, while 1366 x 768 is close
        // but goes. The pixel limit works for turned sizes too, since 720 x 1280 has the same
        // count.
        if (entry->height() > 0 && aspectRatio(entry->size()) == reference
            && pixelCount(entry->size()) >= MinimumPixelCount)
            sameShape.append(entry);
        else
            delete entry;
    }
    list = sameShape;

    const int count = int(list.size());
    // A maximum of 1 would make the divisor below zero. Past this point there are more entries
    // than wanted, so the step is at least 1.
    if (maximumCount < 2 || count <= maximumCount)
        return;
    // With 25 entries and a maximum of 10 the step is 24 / 9 = 2: indices 0, 2, up to 16 are
    // picked, then the last, 24. Rounding down keeps the stepped indices below the last one, so it
    // is never picked twice.
    const int step = (count - 1) / (maximumCount - 1);
    QList<VxResolutionInfo *> picked;
    for (int i = 0; i < maximumCount - 1; ++i)
        picked.append(list.at(i * step));
    picked.append(list.last());
    for (VxResolutionInfo *entry : std::as_const(list)) {
        if (!picked.contains(entry))
            delete entry;
    }
    list = picked;
}

#include "moc_VxResolution.cpp"
