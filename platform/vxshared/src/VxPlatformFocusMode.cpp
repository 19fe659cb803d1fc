#include "VxPlatformFocusMode.h"

#include "FocusModeInfo.h"

#include <QDebug>

VxPlatformFocusMode *VxPlatformFocusMode::instance()
{
    static VxPlatformFocusMode *focusMode = new VxPlatformFocusMode; // process lifetime
    return focusMode;
}

VxPlatformFocusMode::VxPlatformFocusMode(QObject *parent)
    : QObject(parent)
{
}

QList<FocusModeInfo *> VxPlatformFocusMode::focusModeList() const
{
    QList<FocusModeInfo *> list;
    for (const auto &mode : m_modes)
        list.append(new FocusModeInfo(mode.first, mode.second));
    return list;
}

void VxPlatformFocusMode::setModes(const QList<QPair<QString, QString>> &modes)
{
    m_modes = modes;
    Q_EMIT configChanged();
}

void VxPlatformFocusMode::setCurrentMode(const QString &id)
{
    if (!id.isEmpty()) {
        const bool known = std::any_of(m_modes.cbegin(), m_modes.cend(), [&id](const auto &m) { return m.first == id; });
        if (!known) {
            qWarning() << "[VxPlatformFocusMode] unknown Focus mode" << id;
            return;
        }
    }
    m_on = !id.isEmpty();
    m_currentId = id;
    Q_EMIT configChanged();
}
