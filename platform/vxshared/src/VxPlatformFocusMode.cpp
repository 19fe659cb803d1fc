/*
 * Keeps an in-memory picture of the Focus modes: a list of id and name pairs, whether one is on,
 * and the last id used. One mutex guards all of it; readers take copies under the lock and setters
 * change it there. configChanged is emitted only once the lock is released, so a slot that runs at
 * once can read the new state.
 */
#include "VxPlatformFocusMode.h"

#include "FocusModeInfo.h"

#include <QDebug>
#include <QMutexLocker>

#include <algorithm>

VxPlatformFocusMode *VxPlatformFocusMode::instance()
{
    static VxPlatformFocusMode *focusMode = new VxPlatformFocusMode; // process lifetime
    return focusMode;
}

VxPlatformFocusMode::VxPlatformFocusMode(QObject *parent)
    : QObject(parent)
{
}

bool VxPlatformFocusMode::grantRequired() const
{
    QMutexLocker lock(&m_mutex);
    return m_grantRequired;
}

QList<FocusModeInfo *> VxPlatformFocusMode::focusModeList() const
{
    QList<QPair<QString, QString>> modes;
    {
        QMutexLocker lock(&m_mutex);
        // Only the copy needs the lock; the objects are built after it. Each call makes new ones
        // and this class keeps no pointer to them.
        modes = m_modes;
    }
    QList<FocusModeInfo *> list;
    for (const auto &mode : modes)
        list.append(new FocusModeInfo(mode.first, mode.second));
    return list;
}

bool VxPlatformFocusMode::isFocusModeOn() const
{
    QMutexLocker lock(&m_mutex);
    return m_on;
}

QString VxPlatformFocusMode::currentFocusModeId() const
{
    QMutexLocker lock(&m_mutex);
    // After mode "a" is set and then ended with an empty id, this gives an empty string, or still
    // "a" while m_reportsStaleId is set.
    return (m_on || m_reportsStaleId) ? m_currentId : QString();
}

void VxPlatformFocusMode::setModes(const QList<QPair<QString, QString>> &modes)
{
    {
        QMutexLocker lock(&m_mutex);
        m_modes = modes;
    }
    Q_EMIT configChanged();
}

void VxPlatformFocusMode::setCurrentMode(const QString &id)
{
    if (applyCurrentMode(id))
        Q_EMIT configChanged();
}

// Same change and same check as setCurrentMode, but no configChanged: listeners learn of it only
// when they next read the state.
void VxPlatformFocusMode::switchModeSilently(const QString &id)
{
    applyCurrentMode(id);
}

// An empty id turns Focus off and needs no lookup. An unknown id returns false and leaves the
// state as it was, so no signal follows.
bool VxPlatformFocusMode::applyCurrentMode(const QString &id)
{
    QMutexLocker lock(&m_mutex);
    if (!id.isEmpty()) {
        const bool known =
            std::any_of(m_modes.cbegin(), m_modes.cend(), [&id](const auto &m) { return m.first == id; });
        if (!known) {
            qWarning() << "[VxPlatformFocusMode] unknown Focus mode" << id;
            return false;
        }
    }
    m_on = !id.isEmpty();
    // The service remembers the last mode after a Focus ends; only a new mode replaces it.
    if (m_on)
        m_currentId = id;
    return true;
}

void VxPlatformFocusMode::setGrantRequired(bool required)
{
    QMutexLocker lock(&m_mutex);
    m_grantRequired = required;
}

void VxPlatformFocusMode::setReportsStaleId(bool stale)
{
    QMutexLocker lock(&m_mutex);
    m_reportsStaleId = stale;
}

// Emits no configChanged, unlike setModes.
void VxPlatformFocusMode::reset()
{
    QMutexLocker lock(&m_mutex);
    m_modes.clear();
    m_on = false;
    m_currentId.clear();
    m_grantRequired = false;
    m_reportsStaleId = false;
}

#include "moc_VxPlatformFocusMode.cpp"
