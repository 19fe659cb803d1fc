#include "VxFocusMode.h"

#include <FocusModeInfo.h>
#include <VxPlatform.h>
#include <VxPlatformFocusMode.h>
#include <XDispatch.h>
#include <XS.h>

#include <QCoreApplication>
#include <QDebug>
#include <QThread>

namespace {

const QString SyncKey = QStringLiteral("sync");

QThread *guiThread()
{
    return QCoreApplication::instance() ? QCoreApplication::instance()->thread() : nullptr;
}

} // namespace

VxFocusMode *VxFocusMode::instance()
{
    return XS::singleton<VxFocusMode>();
}

const QString &VxFocusMode::unknownModeId()
{
    static const QString id = QStringLiteral("MODE_UNKNOWN");
    return id;
}

VxFocusMode::VxFocusMode(QObject *parent)
    : QObject(parent)
    , m_platform(VxPlatformFocusMode::instance())
{
    m_grantRequired = m_platform->grantRequired();
    if (!m_grantRequired) {
        m_granted = true;
        Q_EMIT grantedChanged();
    }
    updateModeConfig();
    // The first monitor may be built on any thread; QML and the modules read the mirror on the
    // GUI thread, so it (and the mode objects it owns) must live there.
    QThread *gui = guiThread();
    if (gui && thread() != gui && !parent)
        moveToThread(gui);
    connect(m_platform, &VxPlatformFocusMode::configChanged, this, &VxFocusMode::onConfigChanged);
}

VxFocusMode::~VxFocusMode()
{
    XDispatch::cancelHandOvers(this);
    qDeleteAll(m_modes);
}

QString VxFocusMode::modeName(const QString &id) const
{
    const FocusModeInfo *mode = m_modes.value(id);
    return mode ? mode->name() : QString();
}

void VxFocusMode::grant() const
{
    VxPlatform::instance()->openFullDiskAccessSettings();
}

void VxFocusMode::sync()
{
    if (QThread::currentThread() == thread()) {
        syncNow();
        return;
    }
    // A round of several monitors asks in turn; one pass on the GUI thread answers them all,
    // and the monitor's queue never waits for it.
    if (m_syncQueued.exchange(true))
        return;
    XDispatch::main()->post(this, SyncKey, [this] {
        m_syncQueued = false;
        syncNow();
    });
}

void VxFocusMode::syncNow()
{
    // Re-read, so a platform whose rules change (a system update, the test's platform) is followed.
    m_grantRequired = m_platform->grantRequired();
    if (!m_grantRequired && !m_granted) {
        m_granted = true;
        Q_EMIT grantedChanged();
    }
    if (m_grantRequired) {
        const bool granted = VxPlatform::instance()->isFullDiskAccessGranted();
        if (granted != m_granted) {
            m_granted = granted;
            Q_EMIT grantedChanged();
        }
    }
    const bool on = m_platform->isFocusModeOn();
    // While a Focus stays on, the mode is re-read as well: a switch whose notification was
    // missed would otherwise never reach the modules.
    if (m_currentMode == unknownModeId() || on == m_state) {
        refreshCurrentMode(on);
        if (on == m_state)
            return;
    }
    refreshCurrentMode(on);
    qInfo().noquote() << "[VxFocusMode] sync focus mode state changed:" << XS::formatBool(on);
    m_state = on;
    Q_EMIT stateChanged();
}

void VxFocusMode::refreshCurrentMode(bool on)
{
    setCurrentMode(on ? m_platform->currentFocusModeId() : QString());
}

void VxFocusMode::onConfigChanged()
{
    // The service may still name the last mode after a Focus ended; only a Focus that is on has a mode.
    refreshCurrentMode(m_platform->isFocusModeOn());
    updateModeConfig();
}

void VxFocusMode::setCurrentMode(const QString &id)
{
    if (id == m_currentMode)
        return;
    qInfo().noquote() << "[VxFocusMode] current mode changed:" << id;
    m_currentMode = id;
    Q_EMIT currentModeChanged();
}

void VxFocusMode::updateModeConfig()
{
    const QList<FocusModeInfo *> old = m_modes.values();
    m_modes.clear();
    const QList<FocusModeInfo *> modes = m_platform->focusModeList();
    for (FocusModeInfo *mode : modes) {
        if (mode->id().isEmpty() || m_modes.contains(mode->id())) {
            qWarning() << "[VxFocusMode] skips a Focus mode with an empty or repeated id:" << mode->id()
                       << mode->name();
            delete mode;
            continue;
        }
        mode->setParent(this);
        m_modes.insert(mode->id(), mode);
    }
    if (!old.isEmpty() || !m_modes.isEmpty()) {
        qInfo().noquote() << "[VxFocusMode] focus mode list changed:" << m_modes.keys();
        Q_EMIT modeListChanged();
    }
    // QML may still hold the old objects until it re-reads the list.
    for (FocusModeInfo *mode : old)
        mode->deleteLater();
}

#include "moc_VxFocusMode.cpp"
