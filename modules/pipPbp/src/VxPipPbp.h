#pragma once

#include "VxPipPbpWindowInputs.h"

#include <VxModelModuleInterface.h>
#include <VxPendingRequests.h>

#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

class VxInputSource;
class VxMonitorModel;

/**
 * The monitor's picture-in-picture (a small sub window over the main picture) and
 * picture-by-picture (two or four pictures side by side) function: on/off, the layout, the
 * input of every extra window, the PiP window's size and corner, the PbP audio source and the
 * swap of main and sub window. The main window's input belongs to the input-source module.
 *
 * Writes are queued on the monitor model's queue; what the monitor took is stored, persisted
 * and signalled on the GUI thread. The periodic sync mirrors changes made on the monitor's own
 * menu. The smart-KVM modules rely on the signals: stateAboutToBeChanged and
 * modeAboutToBeChanged come only from the user's requests (and applyValues for the state), on
 * the model's queue, after the new value is readable and before it is written to the monitor;
 * the Changed signals come on the GUI thread once the value is stored and persisted.
 *
 * Choices reach QML as numbers (`mode`, `pipSize`, `pipPosition`, `pbpAudioSource`), so that a
 * number that names no choice is refused with a warning instead of forming an enumeration value.
 */
class VxPipPbp : public VxModelModuleInterface
{
    Q_OBJECT
    /** The model offers at least one picture-by-picture layout (PiP alone does not count). */
    Q_PROPERTY(bool atLeastOnePbpEnable READ atLeastOnePbpEnable CONSTANT FINAL)
    /** The chosen layout is one of the picture-by-picture layouts. */
    Q_PROPERTY(bool isPbpMode READ isPbpMode NOTIFY isPbpModeChanged FINAL)
    /** The layouts and choices this model offers (from its extended schema). */
    Q_PROPERTY(bool pipEnable READ pipEnable CONSTANT FINAL)
    Q_PROPERTY(bool pbpEnable READ pbpEnable CONSTANT FINAL)
    Q_PROPERTY(bool pbp5_9Enable READ pbp5_9Enable CONSTANT FINAL)
    Q_PROPERTY(bool pbp4Enable READ pbp4Enable CONSTANT FINAL)
    Q_PROPERTY(bool pbp3_1Enable READ pbp3_1Enable CONSTANT FINAL)
    Q_PROPERTY(bool pbp2_1Enable READ pbp2_1Enable CONSTANT FINAL)
    Q_PROPERTY(bool pbpAudioSourceEnable READ pbpAudioSourceEnable CONSTANT FINAL)
    Q_PROPERTY(bool swapPipPbpEnable READ swapPipPbpEnable CONSTANT FINAL)
    /** PiP or PbP is on. */
    Q_PROPERTY(bool state READ state WRITE setState NOTIFY stateChanged FINAL)
    /** The chosen layout (a PIPPBPMode value), kept while the function is off. */
    Q_PROPERTY(int mode READ modeValue WRITE setModeFromUser NOTIFY modeChanged FINAL)
    /** Input name of the PiP sub window; empty while unknown. */
    Q_PROPERTY(QString pipSource READ pipSource WRITE setPipSource NOTIFY pipSourceChanged FINAL)
    /** Size of the PiP sub window (a PIPSize value). */
    Q_PROPERTY(int pipSize READ pipSizeValue WRITE setPipSizeFromUser NOTIFY pipSizeChanged FINAL)
    /** Corner of the PiP sub window (a PIPPosition value). */
    Q_PROPERTY(int pipPosition READ pipPositionValue WRITE setPipPositionFromUser NOTIFY pipPositionChanged FINAL)
    /** Input names of the right-hand window of the two-window layouts. */
    Q_PROPERTY(QString pbpSource READ pbpSource WRITE setPbpSource NOTIFY pbpSourceChanged FINAL)
    Q_PROPERTY(QString pbp5_9Source READ pbp5_9Source WRITE setPbp5_9Source NOTIFY pbp5_9SourceChanged FINAL)
    Q_PROPERTY(QString pbp3_1Source READ pbp3_1Source WRITE setPbp3_1Source NOTIFY pbp3_1SourceChanged FINAL)
    Q_PROPERTY(QString pbp2_1Source READ pbp2_1Source WRITE setPbp2_1Source NOTIFY pbp2_1SourceChanged FINAL)
    /** Input names of the top-right, bottom-left and bottom-right windows of the four-window layout. */
    Q_PROPERTY(QStringList pbp4SourceList READ pbp4SourceList NOTIFY pbp4SourceListChanged FINAL)
    /** The window whose sound plays in the PbP layouts (a PBPAudioSource value). */
    Q_PROPERTY(
        int pbpAudioSource READ pbpAudioSourceValue WRITE setPbpAudioSourceFromUser NOTIFY pbpAudioSourceChanged FINAL)

public:
    /** The layout; also the value of VCP 0x7D while the function is on (0 there means off). */
    enum PIPPBPMode {
        PIP = 1,    ///< a small sub window over the main picture
        PBP = 2,    ///< two pictures side by side
        PBP4 = 5,   ///< four pictures, two by two
        PBP5_9 = 6, ///< a 16:9 picture beside a 9:5 one
        PBP3_1 = 7, ///< a wide picture beside a narrow one
        PBP2_1 = 8, ///< a picture twice as wide as the other
    };
    Q_ENUM(PIPPBPMode)

    /** Size of the PiP sub window. */
    enum PIPSize {
        PIPSmall = 0,
        PIPMedium = 1,
        PIPLarge = 2
    };
    Q_ENUM(PIPSize)

    /** Corner of the PiP sub window. */
    enum PIPPosition {
        PIPUpperRight = 0,
        PIPLowerRight = 1,
        PIPUpperLeft = 2,
        PIPLowerLeft = 3
    };
    Q_ENUM(PIPPosition)

    /** The window VCP 0x7E addresses. */
    enum WindowSelect {
        WindowSelectDisable = 0,
        WindowSelectPIPPBP = 0x100, ///< the sub window of every layout but the four-window one
        WindowSelectPBP2 = 0x200,   ///< four-window layout, top right
        WindowSelectPBP3 = 0x400,   ///< four-window layout, bottom left
        WindowSelectPBP4 = 0x800,   ///< four-window layout, bottom right
    };
    Q_ENUM(WindowSelect)

    /** The window whose sound the monitor plays in a PbP layout. */
    enum PBPAudioSource {
        AudioSourceMainWindow = 4,
        AudioSourceSubWindow = 5
    };
    Q_ENUM(PBPAudioSource)

    /** `inputSource` names the windows' inputs; it belongs to the same model and outlives this module. */
    VxPipPbp(VxMonitorModel *model, VxInputSource *inputSource);
    ~VxPipPbp() override;

    /** Reads what the model offers and chooses the first offered layout. */
    void readSchemaExt(const QByteArray &xml) override;
    /** The layout text, and for PiP its size and corner texts ("n/a" otherwise). */
    QStringList parametersStrings() const override;
    /** Nothing: the first periodic sync reads the monitor. */
    void syncAtBeginning() override;
    /** One task that reads the function's state from the monitor; none when nothing is offered. */
    VxSyncTasks *syncPeriodically() override;
    /** Restores the stored values that are valid for this model. */
    void loadSettings() override;
    /** Puts the restored values on the monitor (only what was restored). */
    void applyValues() override;
    /** Reports a changed layout (or PiP size or corner) when the page closes while on. */
    void onFireUpdateSettingEventRequested(const QVariantHash &snapshot, int source) override;

    bool atLeastOnePbpEnable() const;
    bool isPbpMode() const { return isPbpModeValue(m_mode.load()); }
    bool pipEnable() const { return m_pipEnable; }
    bool pbpEnable() const { return m_pbpEnable; }
    bool pbp5_9Enable() const { return m_pbp5_9Enable; }
    bool pbp4Enable() const { return m_pbp4Enable; }
    bool pbp3_1Enable() const { return m_pbp3_1Enable; }
    bool pbp2_1Enable() const { return m_pbp2_1Enable; }
    bool pbpAudioSourceEnable() const { return m_pbpAudioSourceEnable; }
    bool swapPipPbpEnable() const { return m_swapPipPbpEnable; }
    /** Whether this model offers any layout; without one the module stays silent. */
    bool isOffered() const;
    /** Whether this model offers layout `mode`. */
    bool offersMode(int mode) const;

    /** Readable from any thread (the smart-KVM modules read them in their AboutToBe handlers). */
    bool state() const { return m_state.load(); }
    PIPPBPMode mode() const { return PIPPBPMode(m_mode.load()); }
    int modeValue() const { return m_mode.load(); }
    QString pipSource() const { return m_pipSource; }
    PIPSize pipSize() const { return m_pipSize; }
    int pipSizeValue() const { return m_pipSize; }
    PIPPosition pipPosition() const { return m_pipPosition; }
    int pipPositionValue() const { return m_pipPosition; }
    QString pbpSource() const { return m_pbpSource; }
    QString pbp5_9Source() const { return m_pbp5_9Source; }
    QString pbp3_1Source() const { return m_pbp3_1Source; }
    QString pbp2_1Source() const { return m_pbp2_1Source; }
    QStringList pbp4SourceList() const { return m_pbp4SourceList; }
    PBPAudioSource pbpAudioSource() const { return m_pbpAudioSource; }
    int pbpAudioSourceValue() const { return m_pbpAudioSource; }

    /** Turns the function on or off (queued; the newest request wins). */
    void setState(bool on);
    /** Chooses an offered layout (queued); written to the monitor only while the function is on. */
    void setMode(PIPPBPMode mode);
    /** The inputs of the extra windows; only inputs this monitor lists are taken (queued). */
    void setPipSource(const QString &name);
    void setPbpSource(const QString &name);
    void setPbp5_9Source(const QString &name);
    void setPbp3_1Source(const QString &name);
    void setPbp2_1Source(const QString &name);
    /** The PiP window's size and corner (queued). */
    void setPipSize(PIPSize size);
    void setPipPosition(PIPPosition position);
    /** The PbP audio source; only where the model offers the choice (queued). */
    void setPbpAudioSource(PBPAudioSource source);

    /** The input of one extra window of the four-window layout (PBP2, PBP3 or PBP4), queued per window. */
    Q_INVOKABLE void setPbp4Source(int window, const QString &inSource);
    /** Swaps the main and the sub window, where the model can and while the function is on. */
    Q_INVOKABLE void swapPipPbp();
    /** Makes sure a PbP layout is on (the smart KVMs need one): chooses PBP and turns it on as needed. */
    Q_INVOKABLE void forceOpenPbp();

    /** Whether `mode` is one of the picture-by-picture layouts. */
    static bool isPbpModeValue(int mode);
    /** Whether `value` is one VCP 0x7D may hold: 0 (off) or a layout. */
    static bool isModeRegisterValue(int value);
    /** The VCP 0x80 value of a size and corner. */
    static int packSizePosition(int size, int position) { return size | (position << 8); }

Q_SIGNALS:
    void isPbpModeChanged();
    /** On the model's queue: the state is about to be written; state() already reads the new value. */
    void stateAboutToBeChanged();
    void stateChanged();
    /** On the model's queue: the layout is about to be written; mode() already reads the new value. */
    void modeAboutToBeChanged();
    void modeChanged();
    void pipSourceChanged();
    void pipSizeChanged();
    void pipPositionChanged();
    void pbpSourceChanged();
    void pbp5_9SourceChanged();
    void pbp3_1SourceChanged();
    void pbp2_1SourceChanged();
    void pbp4SourceListChanged();
    void pbpAudioSourceChanged();
    /** The monitor swapped its main and sub window; the next sync reads the new inputs. */
    void swapped();

private:
    struct SourceField;
    struct SyncSnapshot;
    struct SyncReading;
    struct SyncRun;
    struct Taken;

    // QML writers: numbers checked before they become a choice.
    void setModeFromUser(int mode);
    void setPipSizeFromUser(int size);
    void setPipPositionFromUser(int position);
    void setPbpAudioSourceFromUser(int source);

    const SourceField &sourceField(int mode) const;
    void requestSource(const SourceField &field, const QString &name);
    void runSourceTask(const SourceField &field, const QString &name);
    void runStateTask(bool on);
    void runModeTask(int mode);
    void runSizePositionTask(const QString &setter, int size, int position);
    void runAudioTask(int source);
    void runPbp4Task(int window, const QString &name);
    void runSwapTask();
    void setPbp4SourceList(const QStringList &list);
    /** Writes one of the module's registers (queue), counting the write for the sync's steps. */
    bool writePipRegister(quint8 code, int value);

    SyncSnapshot syncSnapshot() const;
    void runSyncTask(VxSyncTasks *tasks, const SyncSnapshot &held);
    void addSyncStep(VxSyncTasks *tasks, const std::shared_ptr<SyncRun> &run, const std::function<void()> &step);
    void addWindowSourceSteps(VxSyncTasks *tasks, const std::shared_ptr<SyncRun> &run, int window,
                              const std::function<void(SyncReading &, const QString &)> &store);
    void readPipSizePosition(SyncReading &reading);
    void readPbpAudioSource(SyncReading &reading);
    void concludeSync(const SyncRun &run);
    void adoptSyncReading(const SyncSnapshot &held, const SyncReading &reading);
    void emitSourceChanged(int mode);
    void loadStoredValues();
    /** Turns the stored layout on; false when the monitor refused it (the switch stays as it was). */
    bool applyStateOn(int mode);
    void applyStateOff();
    /**
     * End of the apply step (GUI thread), with the function `on` as it then is: of the layout and
     * the choices it shows, a stored one the monitor did not take gives way to what the module had
     * before loading. Off, they stay, remembered for the next switch on.
     */
    void keepOnlyWhatTheMonitorTook(const Taken &taken, bool on);
    /** The monitor took the stored switch: it becomes the module's (GUI thread). */
    void adoptRestoredState(bool on);

    VxInputSource *const m_inputSource; // not owned
    VxPipPbpWindowInputs m_windowInputs; // the sources' side: the extra windows' inputs on the bus
    bool m_pipEnable = false;
    bool m_pbpEnable = false;
    bool m_pbp5_9Enable = false;
    bool m_pbp4Enable = false;
    bool m_pbp3_1Enable = false;
    bool m_pbp2_1Enable = false;
    bool m_pbpAudioSourceEnable = false;
    bool m_swapPipPbpEnable = false;
    // Stored on the GUI thread, read on the queue too (the AboutToBe handlers and the tasks).
    std::atomic<bool> m_state{false};
    std::atomic<int> m_mode{PIP};
    // Queue: every write of the module's registers, so that a sync spread over several queue
    // tasks notices a user's write that got in between two of them.
    std::atomic<int> m_pipWrites{0};
    QString m_pipSource;
    PIPSize m_pipSize = PIPSmall;
    PIPPosition m_pipPosition = PIPUpperLeft;
    QString m_pbpSource;
    QString m_pbp5_9Source;
    QString m_pbp3_1Source;
    QString m_pbp2_1Source;
    QStringList m_pbp4SourceList{QString(), QString(), QString()};
    PBPAudioSource m_pbpAudioSource = AudioSourceMainWindow;
    // Which values came from the settings (applyValues writes only those).
    QSet<QString> m_restoredKeys;
    // What the module held before loading, until the apply step is over. GUI thread.
    std::unique_ptr<SyncSnapshot> m_beforeLoad;
    VxPendingRequests m_pendingRequests;
};
