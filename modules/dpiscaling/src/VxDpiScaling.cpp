/*
 * Mirrors the display scaling of a monitor's screen and lets the user or a stored setting change
 * it. The geometry notification and the start-up sync both lead to syncDpiScaling, which asks the
 * platform for the offered percentages and the current one. Values from a sync or the user pass
 * through storeCurrent, while a restore updates the member itself. Loading only sets a stored
 * percentage aside; applyValues later checks it against the screen's offer before switching.
 */
#include "VxDpiScaling.h"

#include <VxDataCollection.h>
#include <VxMonitorModel.h>
#include <VxPlatform.h>
#include <VxPlatformNotifications.h>
#include <XEnvironment.h>

#include <QLoggingCategory>
#include <QDebug>

namespace {
const QString SettingKey = QStringLiteral("dpiScaling");
}

// The host's choice is read once, here, and the flag keeps that value, as the CONSTANT property
// requires.
VxDpiScaling::VxDpiScaling(VxMonitorModel *model)
    : VxModelModuleInterface(model)
    , m_dpiScalingEnable(XEnvironment::varDeviceChoice(QStringLiteral("using.dpi-scaling")))
{
}

void VxDpiScaling::readSchemaExt(const QByteArray &xml)
{
    Q_UNUSED(xml) // the host environment alone decides whether scaling is offered
    if (!m_dpiScalingEnable || m_connected)
        return;
    // Guarded by m_connected: a second schema read would otherwise connect again and run the sync
    // twice for each notification.
    connect(VxPlatformNotifications::instance(), &VxPlatformNotifications::screenGeometryChanged, this,
            &VxDpiScaling::syncDpiScaling);
    m_connected = true;
}

void VxDpiScaling::syncAtBeginning()
{
    if (m_dpiScalingEnable)
        runOnOwner([this] { syncDpiScaling(); });
}

VxSyncTasks *VxDpiScaling::syncPeriodically()
{
    // No periodic task is needed, since later changes arrive through the geometry notification.
    return nullptr;
}

void VxDpiScaling::syncDpiScaling()
{
    qCInfo(roundLog()) << "[VxDpiScaling] sync:" << monitorModel()->modelName();
    const auto info = monitorModel()->info();
    const QList<int> list = VxPlatform::instance()->availableMonitorDpiScalings(info);
    // Refreshed even if the scaling turns out to be unknown below, because setCurrentDpiScaling
    // accepts only values from this list.
    if (list != m_dpiScalingList) {
        m_dpiScalingList = list;
        Q_EMIT dpiScalingListChanged();
    }
    const int percent = VxPlatform::instance()->getMonitorDpiScaling(info);
    if (percent <= 0) {
        qWarning() << "[VxDpiScaling] the platform reports no scaling" << percent << "; keeping" << m_currentDpiScaling;
        return;
    }
    // The geometry can change without the scaling; stopping here avoids a needless write, signal
    // and event.
    if (percent == m_currentDpiScaling)
        return;
    qInfo() << "[VxDpiScaling] sync dpiScaling changed:" << percent;
    storeCurrent(percent, monitorModel()->isFirstTimeConnected() ? VxDataCollection::SOURCE_FIRST_CONNECTION
                                                                 : VxDataCollection::SOURCE_SYNC);
}

void VxDpiScaling::storeCurrent(int percent, int source)
{
    // Set before the signal, so that slots read the new value. A later sync that reads the same
    // percentage then stops at its equality check and reports no second event.
    m_currentDpiScaling = percent;
    setModuleSetting(SettingKey, percent);
    Q_EMIT currentDpiScalingChanged();
    fireCustomEvent(VxDataCollection::ACT_RESOLUTION, toString(percent), source, {});
}

void VxDpiScaling::loadSettings()
{
    if (!m_dpiScalingEnable || !hasModuleSetting(SettingKey))
        return;
    const QVariant stored = moduleSetting(SettingKey);
    bool ok = false;
    const int percent = stored.toInt(&ok);
    // toInt gives 0 for text that is no number, and a stored 0 would mean unknown, so neither is
    // restored.
    if (!ok || percent <= 0) {
        qWarning() << "[VxDpiScaling] stored scaling" << stored << "is no percentage; keeping" << m_currentDpiScaling;
        return;
    }
    // The screen's scaling until it takes the stored one.
    keepRestoredValue(SettingKey, percent);
}

void VxDpiScaling::applyValues()
{
    if (m_dpiScalingEnable)
        runOnOwner([this] { applyStoredValue(); });
}

void VxDpiScaling::applyStoredValue()
{
    const std::optional<QVariant> stored = restoredValue(SettingKey);
    if (!stored)
        return;
    const int percent = stored->toInt();
    // The list is read by the first sync, after this step: ask the screen what it offers now.
    const auto info = monitorModel()->info();
    // A stored 175 is dropped when the screen now offers only 100, 125 and 150.
    if (!VxPlatform::instance()->availableMonitorDpiScalings(info).contains(percent)) {
        qWarning() << "[VxDpiScaling] the screen no longer offers" << toString(percent) << "; not applied";
        return;
    }
    applyRestoredValue(
        SettingKey,
        [&](const QVariant &) {
            qInfo() << "[VxDpiScaling] apply dpiScaling:" << percent;
            return VxPlatform::instance()->setMonitorDpiScaling(info, percent);
        },
        [&](const QVariant &) {
            // The value came from the settings, so unlike storeCurrent this does not write it
            // back.
            m_currentDpiScaling = percent;
            Q_EMIT currentDpiScalingChanged();
            fireCustomEvent(VxDataCollection::ACT_RESOLUTION, toString(percent), VxDataCollection::SOURCE_RESTORE, {});
        });
}

void VxDpiScaling::setCurrentDpiScaling(int percent)
{
    if (percent == m_currentDpiScaling)
        return;
    if (!m_dpiScalingEnable) {
        qWarning() << "[VxDpiScaling] display scaling is not offered for" << monitorModel()->modelName() << "; ignoring"
                   << percent;
        return;
    }
    // The list is empty until the first sync, so a request made earlier is refused here.
    if (!m_dpiScalingList.contains(percent)) {
        qWarning() << "[VxDpiScaling]" << percent << "is not an offered scaling" << m_dpiScalingList << "; ignored";
        return;
    }
    qInfo() << "[VxDpiScaling] setCurrentDpiScaling:" << percent;
    if (!VxPlatform::instance()->setMonitorDpiScaling(monitorModel()->info(), percent)) {
        qWarning() << "[VxDpiScaling] the screen did not take" << toString(percent) << "; keeping"
                   << m_currentDpiScaling;
        return;
    }
    // Reached only after the platform took the value; the exits above leave member, setting and
    // events untouched.
    storeCurrent(percent, VxDataCollection::SOURCE_USER);
}

QString VxDpiScaling::toString(int percent)
{
    return QStringLiteral("%1%").arg(percent);
}

#include "moc_VxDpiScaling.cpp"
