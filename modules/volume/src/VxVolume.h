#pragma once

#include <VxMediaDevices.h>
#include <VxModelModuleInterface.h>
#include <VxPendingRequests.h>

#include <QAudioDevice>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <atomic>
#include <optional>

class QKeyEvent;
class VxFrequencyGainHash;
class VxMonitorModel;
class VxSyncTasks;

/**
 * A monitor's speakers: volume and mute, the audio mode (the monitor's sound preset) and,
 * while the audio mode is one the model lets the user edit, a five-band equaliser. It also
 * follows the computer's audio output: whether this monitor's speaker is the default output,
 * the list of outputs the loop shortcut steps through, the output the user picks, and the
 * system volume shown beside the monitor's.
 *
 * QML writes the properties; each write is checked (volume clamped to 0..maxVolume, gains to
 * -6..6 dB, audio modes only from audioModeList), queues one monitor write (a newer value
 * replaces one still waiting) and the property changes once the monitor took it. A refused
 * write signals the unchanged property. The periodic sync follows changes made on the
 * monitor's own menu and ignores readings that name no value. Values are remembered per
 * monitor; start-up writes back only what was remembered.
 *
 * Nothing happens unless the model's extended schema switches "Volume" on, apart from the
 * audio-output handling, which always follows the system.
 *
 * Lives on the GUI thread; its monitor traffic runs on the monitor model's queue. The audio
 * outputs come from VxMediaDevices only.
 */
class VxVolume : public VxModelModuleInterface
{
    Q_OBJECT
    Q_MOC_INCLUDE("VxFrequencyGainHash.h")
    Q_PROPERTY(bool volumeEnable READ volumeEnable CONSTANT)
    Q_PROPERTY(int maxVolume READ maxVolume CONSTANT)
    Q_PROPERTY(bool audioModeEnable READ audioModeEnable CONSTANT)
    Q_PROPERTY(QStringList audioModeList READ audioModeList CONSTANT)
    Q_PROPERTY(QStringList editableAudioModeList READ editableAudioModeList CONSTANT)
    Q_PROPERTY(VxMediaDevices *mediaDevices READ mediaDevices CONSTANT)
    Q_PROPERTY(bool isCurrentAudioOutput READ isCurrentAudioOutput NOTIFY isCurrentAudioOutputChanged)
    Q_PROPERTY(int displayVolume READ displayVolume WRITE setDisplayVolume NOTIFY displayVolumeChanged)
    Q_PROPERTY(bool mute READ mute WRITE setMute NOTIFY muteChanged)
    Q_PROPERTY(QString audioMode READ audioMode WRITE setAudioMode NOTIFY audioModeChanged)
    Q_PROPERTY(VxFrequencyGainHash *frequencyGainHash READ frequencyGainHash NOTIFY frequencyGainHashChanged)
    Q_PROPERTY(int systemVolume READ systemVolume NOTIFY systemVolumeChanged)

public:
    /**
     * An equaliser band: its centre frequency in units of 100 Hz, which is also the band code
     * of VCP 0x99. The last two read "30KHz" and "100KHz" in settings although their bands are
     * 3 kHz and 10 kHz: stored settings use exactly these names.
     */
    enum Frequency {
        Frequency100Hz = 1,
        Frequency300Hz = 3,
        Frequency1KHz = 10,
        Frequency30KHz = 30,
        Frequency100KHz = 100
    };
    Q_ENUM(Frequency)

    static constexpr quint8 VcpAudioMode = 0x94;
    static constexpr quint8 VcpEqualiser = 0x99;
    static constexpr int MinGain = -6;
    static constexpr int MaxGain = 6;

    /** The volume module of `model`, which owns it. */
    explicit VxVolume(VxMonitorModel *model);
    ~VxVolume() override;

    // --- module operations ---

    void readSchemaExt(const QByteArray &xml) override;
    void syncAtBeginning() override;
    VxSyncTasks *syncPeriodically() override;
    void loadSettings() override;
    void applyValues() override;
    void registerShortcutActions() override;
    void onFireUpdateSettingEventRequested(const QVariantHash &snapshot, int source) override;
    /** The volume in decimal and "n/a": the parameters of the volume usage events. */
    QStringList parametersStrings() const override;

    // --- what the monitor offers (extended schema) ---

    /** The model has speakers the module controls. */
    bool volumeEnable() const { return m_volumeEnable; }
    /** The top of the volume scale. */
    int maxVolume() const { return m_maxVolume; }
    /** The model has audio modes. */
    bool audioModeEnable() const { return m_audioModeEnable; }
    /** The audio modes the model offers, in schema order. */
    QStringList audioModeList() const { return m_audioModeList; }
    /** The audio modes whose equaliser the user may edit. */
    QStringList editableAudioModeList() const { return m_editableAudioModeList; }

    // --- the monitor's speakers ---

    /** The monitor's speaker volume, 0 to maxVolume. */
    int displayVolume() const { return m_displayVolume; }
    /**
     * Sets the speaker volume, clamped to 0..maxVolume; a change also unmutes. Nothing happens
     * without DDC/CI or when the value equals the newest one requested.
     */
    void setDisplayVolume(int volume);
    bool mute() const { return m_mute; }
    /** Mutes or unmutes the speakers; nothing happens without DDC/CI. */
    void setMute(bool mute);
    /** The current audio mode's name; "" while unknown. */
    QString audioMode() const { return m_audioMode; }
    /** Switches the audio mode; a name outside audioModeList is refused with a warning. */
    void setAudioMode(const QString &mode);
    /** The equaliser's gains (owned; the object never changes, its content does). */
    VxFrequencyGainHash *frequencyGainHash() const { return m_frequencyGainHash; }
    /** Sets one band's gain, clamped to -6..6 dB; an unknown band is refused with a warning. */
    Q_INVOKABLE void setGain(Frequency frequency, int gain);
    /** Puts every band to 0 dB. */
    Q_INVOKABLE void resetGains();

    // --- the computer's audio output ---

    /** The platform's audio-output service (not owned). */
    VxMediaDevices *mediaDevices() const { return m_mediaDevices; }
    /** The system's default output is this monitor's speaker. */
    bool isCurrentAudioOutput() const { return m_isCurrentAudioOutput; }
    /** The system volume, 0 to 100. */
    int systemVolume() const;
    /**
     * Makes `entry` (an entry of VxMediaDevices.audioOutputs) the system's default output, as
     * the user's choice: the next output change is reported as the user's when it shows that
     * output as default. The output that already is the default, and anything that is not an
     * output, changes nothing.
     */
    Q_INVOKABLE void setDefaultAudioOutputDevice(const QVariantMap &entry);
    void setDefaultAudioOutputDevice(const QAudioDevice &device);
    void setDefaultAudioOutputDevice(const VxMediaDevices::Output &output);

    // --- encodings ---

    /** The band's name string ("100Hz"); "" for a value that is no band. */
    static QString frequencyToString(Frequency frequency);
    /** The band of a name string; 0 (no band) for any other text. */
    static Frequency frequencyFromString(const QString &text);
    /** The five bands in the order every loop takes them. */
    static QList<Frequency> frequencies();
    /** The VCP 0x94 value of an audio mode; nullopt for a name without one. */
    static std::optional<int> audioModeValue(const QString &mode);
    /** The audio mode a VCP 0x94 value names; "" for none. */
    static QString audioModeName(int value);
    /** The VCP 0x99 gain byte of a gain in dB; nullopt outside -6..6. */
    static std::optional<int> gainByte(int gain);
    /** The gain in dB of a VCP 0x99 gain byte; nullopt for a byte that is no gain. */
    static std::optional<int> gainOfByte(int byte);

    /** Reads VCP 0x94: `mode` is the mode it names ("" for none). Returns the read's success. Queue only. */
    bool getAudioMode(QString &mode);
    /** Writes one band's gain to VCP 0x99; true when the monitor took it. Queue only. */
    bool setFrequencyGainVCP(Frequency frequency, int gain);
    /**
     * Selects the band on VCP 0x99 and reads its gain. False when the bus failed or the reply
     * is no gain of that band (with a warning); `gain` is set only on success. Queue only.
     */
    bool getFrequencyGainVCP(Frequency frequency, int &gain);

Q_SIGNALS:
    void isCurrentAudioOutputChanged();
    void displayVolumeChanged();
    void systemVolumeChanged();
    void muteChanged();
    void audioModeChanged();
    void frequencyGainHashChanged();

private:
    // Setting keys shared by the module's parts (equaliser, audio output).
    inline static const QString GainsKey = QStringLiteral("frequencyGainHash");
    inline static const QString CurrentOutputKey = QStringLiteral("isCurrentAudioOutput");
    /** The usage-event source of a sync: the first connection's or the periodic one. */
    static int syncSource(bool first);

    // GUI thread: the newest requested value per queue key.

    void concludeVolumeWrite(int volume, bool written, bool other);
    void concludeMuteWrite(bool mute, bool written);
    void concludeAudioModeWrite(const QString &mode, bool written, bool other);
    void persistGains();
    void fireVolumeEvent(int source);
    void fireAudioModeEvent(int source);

    // Sync tasks (queue): each compares its reading with what the list holds and hands a change to it.
    void syncVolume(VxSyncTasks *tasks, int source, bool first);
    void syncMute(VxSyncTasks *tasks);
    void syncAudioMode(VxSyncTasks *tasks, int source, bool first, const QString &shownMode,
                       const QHash<Frequency, int> &shownGains);
    void addGainSyncTasks(VxSyncTasks *tasks, const QString &mode, const QHash<Frequency, int> &shownGains,
                          int audioWrites);
    /** The name a sync list holds a band's gain under. */
    static QString heldGainName(Frequency frequency);
    // The two halves of a band's read, each one bus transaction (queue).
    bool selectFrequencyBand(Frequency frequency);
    bool readSelectedGain(Frequency frequency, int &gain);

    // Stored values (GUI thread).
    std::optional<int> loadInt(const QString &key) const;
    std::optional<bool> loadBool(const QString &key) const;
    void loadGains();

    // Start-up writes of the values loadSettings() kept (queue).
    bool applyAudioMode();
    void applyGains();

    // Audio output (GUI thread).
    void onAudioOutputChanged();
    void updateAudioOutputList();
    bool updateIsCurrentAudioOutput();
    bool isMonitorSpeaker(const VxMediaDevices::Output &output) const;
    QString getEventName() const;
    void fireCurrentAudioOutputEvent(bool changed);
    bool loopSpeakerOutput(QKeyEvent *event);
    bool loopAudioMode(QKeyEvent *event);

    bool m_volumeEnable = false;
    bool m_audioModeEnable = false;
    QStringList m_audioModeList;
    QStringList m_editableAudioModeList;
    int m_maxVolume = 100;
    VxMediaDevices *m_mediaDevices = nullptr;
    /** The outputs as last notified; the loop shortcut steps through them. */
    QList<VxMediaDevices::Output> m_audioOutputs;
    int m_displayVolume = 0;
    bool m_mute = false;
    bool m_isCurrentAudioOutput = false;
    QString m_audioMode;
    VxFrequencyGainHash *m_frequencyGainHash = nullptr;
    /** The output the user picked; the next notification reports it as the user's when it is default then. */
    QByteArray m_pickedOutputId;
    /** GUI thread: values requested and not yet taken by the monitor, per queue key. */
    VxPendingRequests m_pendingRequests; // newest request per setter while its task waits
    /**
     * Queue: counts the audio-mode and gain writes, so that a sync whose band reads are spread
     * over several queue tasks notices one that got in between.
     */
    std::atomic<int> m_audioWrites{0};
};
