#include "VxMediaDevices.h"

#include <QDebug>

VxMediaDevices *VxMediaDevices::instance()
{
    static VxMediaDevices *devices = new VxMediaDevices; // process lifetime
    return devices;
}

VxMediaDevices::VxMediaDevices(QObject *parent)
    : QMediaDevices(parent)
{
}

QString VxMediaDevices::deviceDisplayName(const QByteArray &id) const
{
    for (const Output &o : m_outputs) {
        if (o.id == id)
            return o.name;
    }
    return {};
}

bool VxMediaDevices::setDefaultAudioOutputDevice(const QByteArray &id)
{
    const bool known = std::any_of(m_outputs.cbegin(), m_outputs.cend(), [&id](const Output &o) { return o.id == id; });
    if (!known) {
        qWarning() << "[VxMediaDevices] no audio output" << id;
        return false;
    }
    if (m_defaultId == id)
        return true;
    m_defaultId = id;
    Q_EMIT audioOutputsChanged();
    return true;
}

void VxMediaDevices::setSystemVolume(int volume)
{
    const int v = qBound(0, volume, 100);
    if (v == m_systemVolume)
        return;
    m_systemVolume = v;
    Q_EMIT systemVolumeChanged();
}

void VxMediaDevices::openSystemSettings()
{
    ++m_openSettingsCount;
}

void VxMediaDevices::setOutputs(const QList<Output> &outputs, const QByteArray &defaultId)
{
    m_outputs = outputs;
    m_defaultId = defaultId;
    Q_EMIT audioOutputsChanged();
}
