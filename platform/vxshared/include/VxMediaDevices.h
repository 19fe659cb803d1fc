#pragma once

#include "VxSharedExport.h"

#include <QAudioDevice>
#include <QByteArray>
#include <QList>
#include <QMediaDevices>
#include <QMutex>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

/**
 * The system's audio outputs and volume, the only source of them for modules and QML.
 *
 * Qt cannot make QAudioDevice objects for devices that do not exist, and the static
 * QMediaDevices calls cannot be redirected, so this service keeps its own table of outputs
 * (id bytes and the name the user sees), the default output's id and the system volume. The
 * host fills the table (its simulated monitors' speakers, the machine's outputs); tests set it
 * with setOutputs(). The QAudioDevice overloads map to the table by the device's id.
 *
 * Thread safety: every call may come from any thread. The signals (audioOutputsChanged,
 * inherited, on any change of the table or of the default output; systemVolumeChanged) are
 * emitted on the thread this object lives on (the GUI thread), so QML and modules never see
 * them on a worker.
 *
 * QML sees outputs as entries {id, name}, with {monitorModel, monitorSerial} added for a
 * monitor's speakers; `id` is the id's bytes one character per byte
 * (Latin-1), so entries compare by id with ===. The properties audioOutputs and
 * defaultAudioOutput shadow the inherited ones, which list the machine's own devices.
 */
class VXSHARED_EXPORT VxMediaDevices : public QMediaDevices
{
    Q_OBJECT
    Q_PROPERTY(int systemVolume READ systemVolume WRITE setSystemVolume NOTIFY systemVolumeChanged)
    /** Every output as an entry {id, name}, in table order. */
    Q_PROPERTY(QVariantList audioOutputs READ audioOutputEntries NOTIFY audioOutputsChanged)
    /** The default output as an entry; {id: "", name: ""} when there is none. */
    Q_PROPERTY(QVariantMap defaultAudioOutput READ defaultAudioOutputEntry NOTIFY audioOutputsChanged)

public:
    /** One audio output of the table. An output with an empty id is the null output. */
    struct Output
    {
        QByteArray id;
        QString name;
        /**
         * For a monitor's speakers, the model and serial number of that monitor; empty for
         * every other output. Two monitors of one model both find their model in either
         * speaker's name; these tell each its own.
         */
        QString monitorModel;
        QString monitorSerial;
        /**
         * For a monitor's speakers, the system's numeric id of that monitor's display
         * (MonitorInfo::nativeDisplayId); 0 for every other output and where it is not known.
         * Where it is known it decides whose speakers these are: two monitors may report the
         * same model and serial number (or none).
         */
        uint monitorDisplay = 0;

        bool isNull() const { return id.isEmpty(); }
        /** Outputs are the same device when their ids are equal byte for byte. */
        bool operator==(const Output &other) const { return id == other.id; }
        bool operator!=(const Output &other) const { return id != other.id; }
    };

    static VxMediaDevices *instance();

    /** The table's outputs, in order. */
    QList<Output> outputs() const;
    /** The id of the default output; empty when there is none. */
    QByteArray defaultOutputId() const;
    /** The default output; the null output when there is none or its id is not in the table. */
    Output defaultOutput() const;
    /** The name the user sees for a device id; "" when unknown. */
    QString deviceDisplayName(const QByteArray &id) const;
    QString deviceDisplayName(const QAudioDevice &device) const { return deviceDisplayName(device.id()); }
    QString deviceDisplayName(const Output &output) const { return deviceDisplayName(output.id); }
    /** QML: the name the user sees for an entry of audioOutputs; "" for anything else. */
    Q_INVOKABLE QString deviceDisplayName(const QVariantMap &entry) const;
    /**
     * Makes the output `id` the default; false (with a warning) when the table has no such
     * output. Only the table's default moves; audioOutputsChanged follows a change.
     */
    bool setDefaultAudioOutputDevice(const QByteArray &id);
    bool setDefaultAudioOutputDevice(const QAudioDevice &device) { return setDefaultAudioOutputDevice(device.id()); }
    bool setDefaultAudioOutputDevice(const Output &output) { return setDefaultAudioOutputDevice(output.id); }
    /** QML: makes the output of an audioOutputs entry the default. */
    Q_INVOKABLE bool setDefaultAudioOutputDevice(const QVariantMap &entry);

    /** The system volume, 0 to 100. */
    int systemVolume() const;
    /** Sets the system volume, clamped to 0..100. */
    void setSystemVolume(int volume);
    /** Opens the system's sound settings. */
    Q_INVOKABLE void openSystemSettings();
    int openSystemSettingsCount() const;

    /**
     * Replaces the outputs and the default output (empty: none; an id not among the outputs
     * counts as none) and signals audioOutputsChanged. The host's feed and tests use it.
     */
    void setOutputs(const QList<Output> &outputs, const QByteArray &defaultId);
    /**
     * The same from entries {id, name} and, for a monitor's speakers, {monitorModel,
     * monitorSerial} (a JSON file, QML tests); entries without an id are skipped.
     */
    Q_INVOKABLE void setOutputEntries(const QVariantList &entries, const QString &defaultId);

    /** The entry QML sees for `output`. */
    static QVariantMap toEntry(const Output &output);
    /** The id an entry stands for; empty for anything that is not an entry. */
    static QByteArray idOfEntry(const QVariantMap &entry);

Q_SIGNALS:
    void systemVolumeChanged();

private:
    explicit VxMediaDevices(QObject *parent = nullptr);

    QVariantList audioOutputEntries() const;
    QVariantMap defaultAudioOutputEntry() const;
    /** Emits `signal` on this object's thread: at once when there, else queued. */
    void emitOnOwnerThread(void (VxMediaDevices::*signal)());
    void emitOutputsChanged() { Q_EMIT audioOutputsChanged(); }
    void emitSystemVolumeChanged() { Q_EMIT systemVolumeChanged(); }
    bool hasOutputLocked(const QByteArray &id) const;

    mutable QMutex m_mutex; // guards the members below
    QList<Output> m_outputs;
    QByteArray m_defaultId;
    int m_systemVolume = 50;
    int m_openSettingsCount = 0;
};
