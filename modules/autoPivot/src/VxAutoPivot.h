#pragma once

#include <VxModelModuleInterface.h>

#include <QString>

#include <atomic>

class VxMonitorModel;

/**
 * The rotation of the monitor's screen (0, 90, 180 or 270 degrees) and, on models with an
 * orientation sensor, auto pivot: the screen follows the way the user turned the monitor.
 *
 * Rotation goes through the platform on the GUI thread; only the sensor read (VCP 0xAA) runs on
 * the model's queue. A rotation made in the system settings is mirrored, not stored.
 */
class VxAutoPivot : public VxModelModuleInterface
{
    Q_OBJECT
    /** The model has the orientation sensor (auto pivot is offered). */
    Q_PROPERTY(bool autoPivotEnable READ autoPivotEnable CONSTANT FINAL)
    /** Auto pivot is on: the sensor decides the rotation. */
    Q_PROPERTY(bool state READ state WRITE setState NOTIFY stateChanged FINAL)
    /** The screen's rotation in degrees: 0, 90, 180 or 270. */
    Q_PROPERTY(int currentPivot READ currentPivot WRITE setCurrentPivot NOTIFY currentPivotChanged FINAL)
    /** The screen is not turned on its side (0 or 180 degrees). */
    Q_PROPERTY(bool isLandscape READ isLandscape NOTIFY isLandscapeChanged FINAL)

public:
    /** The orientation values of VCP 0xAA. */
    enum PivotStatus {
        PivotHorizontal = 1,      ///< upright
        PivotVertical = 2,        ///< turned to 90 degrees
        PivotReverseVertical = 3, ///< turned to 270 degrees
    };
    Q_ENUM(PivotStatus)

    explicit VxAutoPivot(VxMonitorModel *model);
    ~VxAutoPivot() override;

    /** Reads whether the model has the orientation sensor. */
    void readSchemaExt(const QByteArray &xml) override;
    /** Mirrors the screen's rotation as the platform reports it. */
    void syncAtBeginning() override;
    /** While auto pivot is on, one task reading the sensor; none otherwise. */
    VxSyncTasks *syncPeriodically() override;
    /** Restores the auto-pivot switch, keeps a valid stored rotation apart and reads the screen's. */
    void loadSettings() override;
    /**
     * Rotates the screen to the stored rotation while auto pivot is off (nothing without one); the
     * rotation becomes the module's only once the platform took it.
     */
    void applyValues() override;
    /** Reports a manual rotation made on the page while auto pivot is off. */
    void onFireUpdateSettingEventRequested(const QVariantHash &snapshot, int source) override;
    /** The rotation in degrees, as text. */
    QStringList parametersStrings() const override;

    bool autoPivotEnable() const { return m_autoPivotEnable; }
    bool state() const { return m_state.load(); }
    /** Readable from any thread (the smart-KVM modules read it). */
    int currentPivot() const { return m_currentPivot.load(); }
    bool isLandscape() const { return m_isLandscape.load(); }

    /** Turns auto pivot on or off (GUI thread; the next periodic sync starts or stops the sensor poll). */
    void setState(bool on);
    /**
     * Rotates the screen to `degrees` (0, 90, 180 or 270) and stores it. Runs on the GUI thread
     * (called elsewhere, it is handed there and returns once done). A rotation the platform
     * refuses is not stored or signalled.
     */
    void setCurrentPivot(int degrees);
    /** Mirrors the platform's rotation without storing it (a change made elsewhere). */
    void syncOrientation();

    /** The rotation a sensor value stands for: 2 is 90, 3 is 270, anything else 0. */
    static int degreesOfStatus(int status);
    /** Whether `degrees` is a rotation the screen can take. */
    static bool isRotation(int degrees);

Q_SIGNALS:
    void stateChanged();
    void currentPivotChanged();
    void isLandscapeChanged();

private:
    void rotateTo(int degrees);
    void adoptPivot(int degrees);
    void runSensorTask(int held);
    void applyStored();
    bool applyStoredRotation();
    bool updateIsLandscape();

    bool m_autoPivotEnable = false;
    std::atomic<bool> m_state{false};
    std::atomic<int> m_currentPivot{0};
    std::atomic<bool> m_isLandscape{true};
    bool m_restoredState = false;    // "state" came from the settings
    bool m_firstOffReported = false; // the first connection's "off" report went out
};
