/*
 * Keeps a monitor's HiDPI flag in step with the platform from three directions: the user's switch,
 * the periodic sync and the stored setting. Each path updates m_hidpiState and emits
 * hidpiStateChanged(), and each reports its own source in the usage event, except that the sync
 * reports only a first connection. m_hidpiEnable gates them all, so readSchemaExt() has to run
 * before the others for the model's schema to count.
 */
#include "VxHidpi.h"

#include <VxDataCollection.h>
#include <VxMonitorModel.h>
#include <VxPlatform.h>
#include <VxSyncTasks.h>
#include <XEnvironment.h>

#include <QLoggingCategory>
#include <QDebug>

namespace {
const QString SettingKey = QStringLiteral("HiDPI");
const QString StateName = QStringLiteral("hidpiState");
const QString ReportedName = QStringLiteral("firstConnectionReported");

const char *onOff(bool on)
{
    return on ? "true" : "false";
}
} // namespace

VxHidpi::VxHidpi(VxMonitorModel *model)
    : VxModelModuleInterface(model)
    , m_hidpiEnable(XEnvironment::varDeviceChoice(QStringLiteral("using.hi-dpi")))
{
}

// The schema can only take the feature away: when the host's choice is already off, the XML is not
// even read.
void VxHidpi::readSchemaExt(const QByteArray &xml)
{
    if (m_hidpiEnable)
        m_hidpiEnable = loadVCPFunctionOnOffByCategory(xml, QStringLiteral("Hidpi"));
}

VxSyncTasks *VxHidpi::syncPeriodically()
{
    if (!m_hidpiEnable)
        return nullptr;
    VxSyncTasks *tasks = newSyncTasks();
    tasks->holdProperty("hidpiState");
    tasks->hold(ReportedName, m_firstConnectionReported);
    VxMonitorModel *model = monitorModel();
    // The platform is read here, in the task, while members change only in the callbacks given to
    // adopt().
    tasks->addTask([this, tasks, model] {
        qCInfo(roundLog()) << "[VxHidpi] sync:" << model->modelName();
        const bool on = VxPlatform::instance()->getMonitorHiDPI(model->info());
        tasks->adopt(StateName, on, [this, on] { adoptSyncedState(on); });
        // Only a screen that has HiDPI on is reported; a first connection with it off sends
        // nothing.
        if (model->isFirstTimeConnected() && tasks->held(StateName).toBool())
            tasks->adopt(ReportedName, true, [this] { reportFirstConnection(); });
    });
    return tasks;
}

void VxHidpi::adoptSyncedState(bool on)
{
    qInfo() << "[VxHidpi] sync HiDPI changed:" << onOff(on);
    m_hidpiState = on;
    setModuleSetting(SettingKey, on);
    Q_EMIT hidpiStateChanged();
}

void VxHidpi::reportFirstConnection()
{
    // Once per first connection: the sync runs every few seconds while it lasts.
    if (m_firstConnectionReported)
        return;
    m_firstConnectionReported = true;
    fireOnOffEvent(VxDataCollection::ACT_HIDPI, true, VxDataCollection::SOURCE_FIRST_CONNECTION, {});
}

// Only keeps the value for applyValues(); the platform is not touched and m_hidpiState does not
// change yet. Text that is neither true/false nor 1/0 is logged and dropped.
void VxHidpi::loadSettings()
{
    if (!m_hidpiEnable || !hasModuleSetting(SettingKey))
        return;
    const QVariant stored = moduleSetting(SettingKey);
    const QString text = stored.toString().trimmed().toLower();
    // The screen's HiDPI until it takes the stored one.
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        keepRestoredValue(SettingKey, true);
    else if (text == QLatin1String("false") || text == QLatin1String("0"))
        keepRestoredValue(SettingKey, false);
    else
        qWarning() << "[VxHidpi] stored HiDPI" << stored << "is no on/off value; keeping" << onOff(m_hidpiState);
}

void VxHidpi::applyValues()
{
    if (m_hidpiEnable)
        runOnOwner([this] { applyStoredValue(); });
}

// The first callback switches the platform and returns whether it agreed; the second takes the
// value over into m_hidpiState. The setting is not written, as the value came from there.
void VxHidpi::applyStoredValue()
{
    applyRestoredValue(
        SettingKey,
        [this](const QVariant &on) {
            qInfo() << "[VxHidpi] apply HiDPI:" << onOff(on.toBool());
            return VxPlatform::instance()->setMonitorHiDPI(monitorModel()->info(), on.toBool());
        },
        [this](const QVariant &on) {
            m_hidpiState = on.toBool();
            Q_EMIT hidpiStateChanged();
            fireOnOffEvent(VxDataCollection::ACT_HIDPI, m_hidpiState, VxDataCollection::SOURCE_RESTORE, {});
        });
}

void VxHidpi::setHidpiState(bool on)
{
    if (on == m_hidpiState)
        return;
    if (!m_hidpiEnable) {
        qWarning() << "[VxHidpi] HiDPI is not offered for" << monitorModel()->modelName() << "; ignoring" << onOff(on);
        return;
    }
    qInfo() << "[VxHidpi] set HiDPI state:" << onOff(on);
    // The platform goes first: on refusal the function leaves before the state or the setting is
    // touched, so neither can claim a density the screen does not have.
    if (!VxPlatform::instance()->setMonitorHiDPI(monitorModel()->info(), on)) {
        Q_EMIT hidpiFail();
        return;
    }
    m_hidpiState = on;
    setModuleSetting(SettingKey, on);
    Q_EMIT hidpiStateChanged();
    fireOnOffEvent(VxDataCollection::ACT_HIDPI, on, VxDataCollection::SOURCE_USER, {});
}

#include "moc_VxHidpi.cpp"
