#pragma once

#include "VxSharedExport.h"

#include <QAudioDevice>
#include <QByteArray>
#include <QList>
#include <QMediaDevices>
#include <QString>

/**
 * The system's audio outputs and volume. Qt cannot make QAudioDevice objects for
 * devices that do not exist, so this stand-in describes outputs by id and name in a
 * table that tests control (setOutputs); the QAudioDevice calls map to it by the
 * device's id. audioOutputsChanged (inherited) follows every change of the table and of
 * the default output.
 */
class VXSHARED_EXPORT VxMediaDevices : public QMediaDevices
{
    Q_OBJECT
    Q_PROPERTY(int systemVolume READ systemVolume WRITE setSystemVolume NOTIFY systemVolumeChanged)

public:
    /** One audio output of the table. */
    struct Output
    {
        QByteArray id;
        QString name;
    };

    static VxMediaDevices *instance();

    /** The table's outputs, in order. */
    QList<Output> outputs() const { return m_outputs; }
    /** The id of the default output; empty when there is none. */
    QByteArray defaultOutputId() const { return m_defaultId; }
    /** The name the user sees for a device id; "" when unknown. */
    QString deviceDisplayName(const QByteArray &id) const;
    QString deviceDisplayName(const QAudioDevice &device) const { return deviceDisplayName(device.id()); }
    /** Makes the output `id` the default; false when the table has no such output. */
    bool setDefaultAudioOutputDevice(const QByteArray &id);
    bool setDefaultAudioOutputDevice(const QAudioDevice &device) { return setDefaultAudioOutputDevice(device.id()); }

    /** The system volume, 0 to 100. */
    int systemVolume() const { return m_systemVolume; }
    /** Sets the system volume, clamped to 0..100. */
    void setSystemVolume(int volume);
    /** Opens the system's sound settings. */
    Q_INVOKABLE void openSystemSettings();
    int openSystemSettingsCount() const { return m_openSettingsCount; }

    /** Test hook: replaces the outputs and the default output, and emits audioOutputsChanged. */
    void setOutputs(const QList<Output> &outputs, const QByteArray &defaultId);

Q_SIGNALS:
    void systemVolumeChanged();

private:
    explicit VxMediaDevices(QObject *parent = nullptr);

    QList<Output> m_outputs;
    QByteArray m_defaultId;
    int m_systemVolume = 50;
    int m_openSettingsCount = 0;
};
