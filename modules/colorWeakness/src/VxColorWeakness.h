#pragma once

#include <VxModelModuleInterface.h>
#include <VxPendingRequests.h>

#include <QHash>
#include <QString>
#include <QVariantHash>

#include <optional>

class VxMonitorModel;

/**
 * The monitor's filter for users with a red or green colour weakness: which filter, and how
 * strong. Both travel in one VCP word, so each setter writes its own new half together with
 * the other half as the module holds it when the write runs; two quick requests (filter,
 * then strength) end with both on the monitor. One setting per monitor, not per colour mode.
 *
 * Setters queue one monitor write each (a newer request of the same setter replaces one
 * still waiting); the property changes once the monitor took the word, and a refused write
 * signals the unchanged property so that a view returns to it. Without the function (see
 * colorWeaknessEnable) every setter is refused with a warning and nothing reaches the bus.
 *
 * Lives on the GUI thread; its monitor traffic runs on the monitor model's queue.
 */
class VxColorWeakness : public VxModelModuleInterface
{
    Q_OBJECT
    Q_PROPERTY(bool colorWeaknessEnable READ colorWeaknessEnable CONSTANT)
    /**
     * QML reads and writes it as a number, so that a number that names no value is refused by the
     * setter instead of becoming an enumeration value that does not exist.
     */
    Q_PROPERTY(int mode READ modeValue WRITE setModeValue NOTIFY modeChanged)
    Q_PROPERTY(int weakness READ weakness WRITE setWeakness NOTIFY weaknessChanged)

public:
    /** The filter; the values are the monitor's filter codes. */
    enum ColorWeaknessMode {
        NoFilter = 0,
        RedFilter = 3,
        GreenFilter = 4
    };
    Q_ENUM(ColorWeaknessMode)

    static constexpr quint8 VcpColorWeakness = 0xFD;
    static constexpr int MinWeakness = 0;
    static constexpr int MaxWeakness = 10;

    /** The filter module of `model`, which owns it. */
    explicit VxColorWeakness(VxMonitorModel *model);
    ~VxColorWeakness() override;

    // --- module operations ---

    void readSchemaExt(const QByteArray &xml) override;
    VxSyncTasks *syncPeriodically() override;
    void loadSettings() override;
    void applyValues() override;
    void onFireUpdateSettingEventRequested(const QVariantHash &snapshot, int source) override;
    /** "r05": "r" for the red filter, "g" otherwise, then the strength in two digits. */
    QStringList parametersStrings() const override;

    /** The model has the filter function; while false the module is inert. */
    bool colorWeaknessEnable() const { return m_colorWeaknessEnable; }
    /** The filter in use; NoFilter while the picture is unfiltered. */
    ColorWeaknessMode mode() const { return ColorWeaknessMode(m_mode); }
    /** Chooses the filter; a value other than the three filters is refused. */
    void setMode(ColorWeaknessMode mode);
    int modeValue() const { return m_mode; }
    void setModeValue(int value);
    /** The filter's strength, 0 to 10. */
    int weakness() const { return m_weakness; }
    /** Sets the strength; a value outside 0 to 10 is refused (it would spill into the filter code). */
    void setWeakness(int weakness);

    /** The VCP word of a filter and a strength: the strength in the high byte. */
    static int toWord(int mode, int weakness) { return (weakness << 8) | mode; }
    /** Reads 0xFD and splits it; the out-values hold the halves only when the read succeeded. */
    bool getColorWeakness(int &mode, int &weakness);

Q_SIGNALS:
    void modeChanged();
    void weaknessChanged();

private:
    static bool isKnownMode(int mode);
    static bool isKnownWeakness(int weakness);
    bool refuseWithoutFunction(const char *setter) const;

    void runModeTask(int mode);
    void runWeaknessTask(int weakness);
    /** GUI thread: keeps a word the monitor took, persisting both halves. */
    void keepWord(int mode, int weakness);

    void runSyncTask(int heldMode, int heldWeakness);
    void reportSync(bool switched, bool changed);

    std::optional<int> loadInt(const QString &key) const;

    bool m_colorWeaknessEnable = false;
    // GUI thread: what QML reads.
    int m_mode = NoFilter;
    int m_weakness = 0;
    // Setter name -> newest requested value, while its task has not concluded. GUI thread.
    VxPendingRequests m_pendingRequests; // newest request per setter while its task waits
};
