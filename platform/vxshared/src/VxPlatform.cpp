#include "VxPlatform.h"

#include "VxPlatformNotifications.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QWindow>

namespace {
const char kLayerProperty[] = "_vx_windowLayer";
const char kSpacesProperty[] = "_vx_joinActiveSpaces";
} // namespace

VxPlatform *VxPlatform::instance()
{
    static VxPlatform *platform = new VxPlatform; // lives as long as the process
    return platform;
}

VxPlatform::VxPlatform(QObject *parent)
    : QObject(parent)
{
}

QString VxPlatform::idOf(const QSharedPointer<MonitorInfo> &info)
{
    return info ? info->displayId : QString();
}

void VxPlatform::record(const QString &call)
{
    // m_mutex held by the caller
    m_calls.append(call);
    if (m_calls.size() > 10000)
        m_calls.removeFirst();
}

double VxPlatform::getMonitorBrightness(const QSharedPointer<MonitorInfo> &info)
{
    QMutexLocker lock(&m_mutex);
    record(QStringLiteral("getMonitorBrightness(%1)").arg(idOf(info)));
    if (!info) {
        qWarning() << "[VxPlatform] getMonitorBrightness without a monitor";
        return 0.0;
    }
    return m_brightness.value(idOf(info), 0.0);
}

bool VxPlatform::setMonitorBrightness(const QSharedPointer<MonitorInfo> &info, double value)
{
    QMutexLocker lock(&m_mutex);
    record(QStringLiteral("setMonitorBrightness(%1,%2)").arg(idOf(info)).arg(value));
    if (!info) {
        qWarning() << "[VxPlatform] setMonitorBrightness without a monitor";
        return false;
    }
    if (m_failing)
        return false;
    m_brightness.insert(idOf(info), qBound(0.0, value, 1.0));
    return true;
}

void VxPlatform::registerBrightnessChangeNotifications(const QSharedPointer<MonitorInfo> &info)
{
    QMutexLocker lock(&m_mutex);
    record(QStringLiteral("registerBrightnessChangeNotifications(%1)").arg(idOf(info)));
    if (info)
        m_brightnessRegistered.insert(idOf(info));
}

bool VxPlatform::isBrightnessChangeRegistered(const QSharedPointer<MonitorInfo> &info) const
{
    QMutexLocker lock(&m_mutex);
    return info && m_brightnessRegistered.contains(idOf(info));
}

void VxPlatform::changeBrightnessFromSystem(const QSharedPointer<MonitorInfo> &info, double value)
{
    bool notify = false;
    {
        QMutexLocker lock(&m_mutex);
        if (!info)
            return;
        m_brightness.insert(idOf(info), qBound(0.0, value, 1.0));
        notify = m_brightnessRegistered.contains(idOf(info));
    }
    if (notify)
        Q_EMIT VxPlatformNotifications::instance()->systemBrightnessChanged();
}

QUrl VxPlatform::iccFolderUrl() const
{
    QMutexLocker lock(&m_mutex);
    QString folder = m_iccFolder;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/ColorSync/Profiles");
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return QUrl::fromLocalFile(folder);
}

bool VxPlatform::setIccProfile(const QSharedPointer<MonitorInfo> &info, const QString &identifier)
{
    const QString folder = QDir::cleanPath(iccFolderUrl().toLocalFile());
    const QString path = QDir::cleanPath(folder + QLatin1Char('/') + identifier);
    QMutexLocker lock(&m_mutex);
    record(QStringLiteral("setIccProfile(%1,%2)").arg(idOf(info), identifier));
    if (!info || m_failing)
        return false;
    if (identifier.isEmpty() || QDir::isAbsolutePath(identifier) || !path.startsWith(folder + QLatin1Char('/'))) {
        qWarning() << "[VxPlatform] refuses an ICC profile outside the ICC folder:" << identifier;
        return false;
    }
    if (!QFileInfo(path).isFile()) {
        qWarning() << "[VxPlatform] no ICC profile file" << path;
        return false;
    }
    QStringList &installed = m_installedProfiles[idOf(info)];
    installed.removeAll(identifier);
    installed.append(identifier);
    return true;
}

bool VxPlatform::uninstallIccProfile(const QSharedPointer<MonitorInfo> &info, const QString &identifier)
{
    QMutexLocker lock(&m_mutex);
    record(QStringLiteral("uninstallIccProfile(%1,%2)").arg(idOf(info), identifier));
    if (!info || m_failing)
        return false;
    return m_installedProfiles[idOf(info)].removeAll(identifier) > 0;
}

QString VxPlatform::iccProfile(const QSharedPointer<MonitorInfo> &info) const
{
    QMutexLocker lock(&m_mutex);
    const QStringList installed = m_installedProfiles.value(idOf(info));
    return installed.isEmpty() ? QString() : installed.last();
}

Qt::WindowFlags VxPlatform::windowFlags() const
{
    return Qt::FramelessWindowHint;
}

void VxPlatform::setWindowLayer(QWindow *window, int layer)
{
    {
        QMutexLocker lock(&m_mutex);
        record(QStringLiteral("setWindowLayer(%1)").arg(layer));
    }
    if (window)
        window->setProperty(kLayerProperty, layer);
}

int VxPlatform::windowLayer(QWindow *window) const
{
    return window ? window->property(kLayerProperty).toInt() : 0;
}

void VxPlatform::setWindowJoinActiveSpaces(QWindow *window, bool join)
{
    {
        QMutexLocker lock(&m_mutex);
        record(QStringLiteral("setWindowJoinActiveSpaces(%1)").arg(join));
    }
    if (window)
        window->setProperty(kSpacesProperty, join);
}

bool VxPlatform::windowJoinsActiveSpaces(QWindow *window) const
{
    return window && window->property(kSpacesProperty).toBool();
}

bool VxPlatform::isFullDiskAccessGranted() const
{
    QMutexLocker lock(&m_mutex);
    return m_fullDiskAccess;
}

void VxPlatform::openFullDiskAccessSettings()
{
    QMutexLocker lock(&m_mutex);
    record(QStringLiteral("openFullDiskAccessSettings()"));
}

void VxPlatform::simulateCopy()
{
    std::function<void(Keystroke)> hook;
    {
        QMutexLocker lock(&m_mutex);
        record(QStringLiteral("simulateCopy()"));
        hook = m_keystrokeHook;
    }
    m_frontApplication.receiveCopyKeystroke();
    if (hook)
        hook(Keystroke::Copy);
}

void VxPlatform::simulatePaste()
{
    std::function<void(Keystroke)> hook;
    {
        QMutexLocker lock(&m_mutex);
        record(QStringLiteral("simulatePaste()"));
        hook = m_keystrokeHook;
    }
    m_frontApplication.receivePasteKeystroke();
    if (hook)
        hook(Keystroke::Paste);
}

void VxPlatform::openDisplaySettings()
{
    QMutexLocker lock(&m_mutex);
    record(QStringLiteral("openDisplaySettings()"));
}

bool VxPlatform::isHdrSupported(const QSharedPointer<MonitorInfo> &info) const
{
    QMutexLocker lock(&m_mutex);
    return m_hdrSupported.value(idOf(info), false);
}

bool VxPlatform::isHdrEnabled(const QSharedPointer<MonitorInfo> &info) const
{
    QMutexLocker lock(&m_mutex);
    return m_hdrEnabled.value(idOf(info), false);
}

bool VxPlatform::setHdrEnabled(const QSharedPointer<MonitorInfo> &info, bool enabled)
{
    const QString id = idOf(info);
    {
        QMutexLocker lock(&m_mutex);
        record(QStringLiteral("setHdrEnabled(%1,%2)").arg(id).arg(enabled));
        if (!info || m_failing || (enabled && !m_hdrSupported.value(id, false)))
            return false;
        if (m_hdrEnabled.value(id, false) == enabled)
            return true;
        m_hdrEnabled.insert(id, enabled);
    }
    Q_EMIT VxPlatformNotifications::instance()->hdrChanged(id);
    return true;
}

QStringList VxPlatform::calls() const
{
    QMutexLocker lock(&m_mutex);
    return m_calls;
}

void VxPlatform::clearCalls()
{
    QMutexLocker lock(&m_mutex);
    m_calls.clear();
}

void VxPlatform::reset()
{
    QMutexLocker lock(&m_mutex);
    m_calls.clear();
    m_brightness.clear();
    m_brightnessRegistered.clear();
    m_installedProfiles.clear();
    m_iccFolder.clear();
    m_failing = false;
    m_fullDiskAccess = false;
    m_hdrSupported.clear();
    m_hdrEnabled.clear();
    m_keystrokeHook = {};
    m_frontApplication.reset();
}

void VxPlatform::setFailing(bool failing)
{
    QMutexLocker lock(&m_mutex);
    m_failing = failing;
}

void VxPlatform::setIccFolder(const QString &path)
{
    QMutexLocker lock(&m_mutex);
    m_iccFolder = path;
}

void VxPlatform::setFullDiskAccessGranted(bool granted)
{
    QMutexLocker lock(&m_mutex);
    m_fullDiskAccess = granted;
}

void VxPlatform::setHdrSupported(const QSharedPointer<MonitorInfo> &info, bool supported)
{
    QMutexLocker lock(&m_mutex);
    m_hdrSupported.insert(idOf(info), supported);
    if (!supported)
        m_hdrEnabled.remove(idOf(info));
}

void VxPlatform::setKeystrokeHook(std::function<void(Keystroke)> hook)
{
    QMutexLocker lock(&m_mutex);
    m_keystrokeHook = std::move(hook);
}
