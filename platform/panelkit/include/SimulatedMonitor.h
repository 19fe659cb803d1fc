#pragma once

#include "DdcTransport.h"
#include "PanelkitExport.h"
#include "SimulatedPipPbp.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QRandomGenerator>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

/**
 * A monitor on a simulated DDC/CI bus: a register file of VCP codes, each with a current
 * and a maximum value, reached through the DdcTransport calls.
 *
 * It behaves like a slow, sometimes unreliable monitor so that the code above it can be
 * tested and measured: every call spends its latency through XClock (a FakeClock in tests
 * moves on instead of waiting), failures can be injected, the cable can be pulled, and
 * every transaction is written to a transcript. All calls are thread-safe.
 *
 * Rules of the register file, as a monitor applies them:
 * - reading or writing a code that has no register fails;
 * - a write outside 0..max fails and leaves the register alone;
 * - a code with allowed values (setAllowedValues) refuses any other value.
 *
 * Colour-mode register: VCP 0xDC holds `(SHCode << 8) | Code` of the current picture mode,
 * so that two modes sharing a code ("Coding" 0x27/0x02 = 0x0227, "ePaper" 0x27/0x04 = 0x0427)
 * stay apart. A mode whose SHCode is 0 is just its code.
 *
 * Controller registers (models whose extended schema switches "Tolvane Keys" on): 0x51 the
 * looping key's mask, 0x53 the dial's code, 0x65 the channel's code, 0x4E to 0x50 the codes of
 * keys 1 to 3, and 0xED the application key (1 to 3) pressed last, 0 when none: a successful read
 * of 0xED takes the press, so one press is read once. See setTwoPageLooping() for the two-page
 * looping key.
 *
 * Audio registers (models whose extended schema lists audio modes, or addAudioRegisters()):
 * VCP 0x94 holds the audio mode (1 to 7); VCP 0x99 is a five-band equaliser behind a band
 * select. A write of `(band << 8) | 0xFF` selects the band that the next read answers; a write
 * of `(band << 8) | gainByte` sets that band's gain byte; a read answers the selected band's
 * gain byte alone (0 for a band never set).
 *
 * Picture-in-picture and picture-by-picture (models whose extended schema offers a layout, or
 * addPipPbp()): VCP 0x7D, 0xA5, 0x7E, 0x80, 0x7F and 0xF5 as SimulatedPipPbp describes them.
 *
 * JSON description (fromJson / loadJson), every key optional:
 * @code
 * {
 *   "commonDefaults": true,                 // seed seedCommonDefaults() first
 *   "registers": {                          // code in hex ("0x10") or decimal ("16")
 *     "0x10": { "current": 50, "max": 100 },
 *     "0x8D": { "current": 2, "max": 2, "allowed": [1, 2] },
 *     "0x12": 70                            // a bare number: current, max 100
 *   },
 *   "latency": {                            // milliseconds of XClock time
 *     "realistic": true,                    // the useRealisticLatency() defaults
 *     "read": 40, "write": 50,              // defaults for every code
 *     "codes": { "0xDC": { "read": 40, "write": 200 } }
 *   },
 *   "failures": {
 *     "codes": ["0x87"],                    // every call on these codes fails
 *     "everyNth": 5,                        // every 5th call fails (0: never)
 *     "rate": 0.1, "seed": 42               // 10 % of calls fail, reproducibly
 *   },
 *   "unplugged": false
 * }
 * @endcode
 * Entries that do not parse are skipped with a warning; the rest still applies.
 */
class PANELKIT_EXPORT SimulatedMonitor : public QObject, public DdcTransport
{
    Q_OBJECT

public:
    enum class Direction {
        Read,
        Write
    };

    /** One bus transaction as the monitor saw it. */
    struct Transaction
    {
        std::int64_t startMs = 0; ///< XClock time the request reached the monitor
        std::int64_t endMs = 0;   ///< XClock time the reply left it (start + latency)
        Direction direction = Direction::Read;
        quint8 code = 0;
        int value = 0; ///< the value written, or the current value read (0 when the read failed)
        bool success = false;
        QString thread;         ///< the calling thread's object name (empty when it has none)
        bool guiThread = false; ///< the call came from the application's GUI thread
    };

    /**
     * Answers a read in place of the register file. `current` and `maximum` come in with the
     * register's values (0 when the code has none) and go out as the reply; returning false
     * fails the read. The hook runs without the monitor's lock, so it may call its methods.
     */
    using ReadHook = std::function<bool(int &current, int &maximum)>;
    /**
     * Decides a write: returning false fails it. On success the value is also stored when the
     * code has a register and the value fits it. Runs without the monitor's lock.
     */
    using WriteHook = std::function<bool(int value)>;

    static constexpr int AnyCode = -1;

    explicit SimulatedMonitor(QObject *parent = nullptr);
    ~SimulatedMonitor() override;

    /** A monitor built from a JSON description (format above), ready to be a MonitorInfo's transport. */
    static std::shared_ptr<SimulatedMonitor> fromJson(const QJsonObject &description);
    /** Applies a JSON description on top of the current state. Returns false when something was skipped. */
    bool loadJson(const QJsonObject &description);
    /**
     * Seeds the registers from a model schema: VCP 0xDC holds the first picture mode, and only
     * the schema's modes are accepted there; a model with low blue light in any mode gets the
     * level register 0x19 (0, levels 0 to 5); the picture controls its modes switch on get theirs
     * (gamma 0x72 at 2.2, gamut 0x5F at native, uniformity 0xFA off, hue 0x90 and saturation 0x8A
     * at 50); the common codes get their defaults where they have no register yet; and VCP 0x08
     * restores the colour defaults: a write of a non-zero value puts the colour registers (preset,
     * gains, gamma, gamut, hue and saturation) back to their seeded values. Returns false (and
     * changes nothing) when the schema names no mode.
     */
    bool seedFromModelSchema(const QByteArray &schemaXml);
    /**
     * Seeds the registers of the functions an extended schema switches on, where they have no
     * register yet: the ambient-light sensor (0x81 off or mode 1 or 2; 0xE5 within the schema's
     * sensitivity range, 1 to 5 unless it names one; 0xE3 off or on where it has the light meter)
     * the colour-weakness filter (0xFD, one 16-bit word: strength << 8 | filter), local contrast
     * (0xF3, off 0 or on 1, where "AiContrast" is on), the scenario (0x61 at work, as
     * addScenarioRegister() makes it, where "Scenario" is on) and the six colour axes' hue
     * (0x9B to 0xA0) and saturation (0x59 to 0x5E) at 50, where "SixAxis" is on. Returns how
     * many registers it created.
     */
    int seedFromExtendedSchema(const QByteArray &extendedSchemaXml);
    /**
     * Seeds the inputs an extended schema lists "on": VCP 0x60 shows the first of them and
     * takes only their codes; with "Kvm" ports listed, VCP 0xE4 starts at automatic switching
     * (4) and takes only the listed ports (and automatic). Replaces the common 0x60 default,
     * which is no input of most models.
     */
    void seedInputsFromExtendedSchema(const QByteArray &extendedSchemaXml);
    /**
     * Seeds the registers of the hotkey controller for an extended schema whose "Tolvane Keys"
     * entries switch keys on, where they have no register yet: the looping key 0x51 (0, no
     * category), the dial 0x53 (0x0004, brightness), the channel 0x65 (0x01, channel 1), keys 1 to 3
     * at 0x4E to 0x50 (0x1000, the KVM switch) and the application key 0xED (0, none pressed). With
     * the key "LoopingTwoPages" on, 0x51 takes two pages (setTwoPageLooping). Returns how many
     * registers it created.
     */
    int seedTolvaneFromExtendedSchema(const QByteArray &extendedSchemaXml);
    /**
     * Makes VCP 0x51 hold the two pages of a two-page looping key: a write whose bit below its
     * highest set bit is set lands in the maximum-value field (page 2), any other write in the
     * current-value field (page 1), so one two-field read sees both pages. Any 16-bit value is
     * accepted then.
     */
    void setTwoPageLooping(bool on);
    bool isTwoPageLooping() const;

    /**
     * Seeds the registers from the schema of `model` in the loaded packages' resources
     * (":/schema/model/<model>.xml"), then from its OSD table and its extended schema
     * ("<model>_ext.xml") when there are. Without a usable schema only the common codes are
     * seeded, with a warning, and it returns false.
     */
    bool seedForModel(const QString &model);
    /**
     * Seeds a register for every function of an OSD table (":/schema/osdSetting/<model>_osd.xml"
     * format): a choice or switch starts at its first entry's value (0 without entries), every
     * value up to 0xFF allowed. Functions held as flag bits share one whole-byte register that
     * starts with their off bits set; such a register replaces a common default of the same code
     * (0xD6, the power mode, takes the deep-sleep bits). Unknown function names are skipped.
     * Returns false (and changes nothing) when the table does not parse or names no function.
     */
    bool seedFromOsdTable(const QByteArray &tableXml);
    /**
     * Gives the common codes a register where they have none: brightness, contrast 50/100;
     * sharpness 5/10; volume 30/100; mute 2 (unmuted); colour preset 0x05 (6500 K); RGB gains 50/100;
     * input 0x0F; power mode 1; OSD, ErP and CEL locks 2 (unlocked).
     */
    void seedCommonDefaults();
    /**
     * Gives the monitor its audio registers (see the class comment): VCP 0x94 at `audioMode`,
     * accepting 1 to 7, and the equaliser on VCP 0x99 with every band at 0 dB.
     */
    void addAudioRegisters(int audioMode = 1);
    /** Gives the monitor its scenario register (VCP 0x61: 1 work, 2 video, 3 game) at `scenario`. */
    void addScenarioRegister(int scenario = 1);
    /**
     * Gives the monitor the picture-in-picture and picture-by-picture function of `offer` (see
     * SimulatedPipPbp), its windows on the inputs VCP 0x60 takes. seedForModel() calls it for
     * models whose extended schema offers a layout. Replaces an earlier one.
     */
    SimulatedPipPbp *addPipPbp(const SimulatedPipPbp::Offer &offer);
    /** The picture-in-picture and picture-by-picture function; null when the monitor has none. */
    SimulatedPipPbp *pipPbp() const { return m_pipPbp.get(); }
    /** Whether VCP 0x99 works as the band-selected equaliser. */
    bool hasEqualiser() const;
    /** The gain byte of equaliser band `band` (the band code of the high byte), as the monitor's own menu sets it. */
    void setEqualiserGainByte(int band, int gainByte);
    /** The gain byte band `band` holds; 0 for a band never set. */
    int equaliserGainByte(int band) const;
    /** The band the next equaliser read answers; -1 before any select. */
    int selectedEqualiserBand() const;

    // --- register file (no latency, no transcript: the monitor's own side) ---

    /** Creates or replaces the register of `code`. */
    void setRegister(quint8 code, int current, int maximum);
    /** Changes the current value, as if done on the monitor's own menu. Creates a register with max 100 when missing. */
    void setValue(quint8 code, int current);
    bool hasRegister(quint8 code) const;
    void removeRegister(quint8 code);
    /** The current value; `fallback` when the code has no register. */
    int value(quint8 code, int fallback = -1) const;
    int maximum(quint8 code, int fallback = -1) const;
    /** Restricts the values a write may set; an empty list lifts the restriction. */
    void setAllowedValues(quint8 code, const QList<int> &values);

    // --- latency ---

    /** Latency of every code without its own. */
    void setDefaultLatency(int readMs, int writeMs);
    void setLatency(quint8 code, int readMs, int writeMs);
    /** About what a real monitor takes: 40 ms per read, 50 ms per write. */
    void useRealisticLatency();

    // --- failures ---

    /** Makes every call on `code` fail (or succeed again). */
    void setFailing(quint8 code, bool failing);
    /** Fails every `n`-th call, counted over all codes from now on; 0 turns it off. */
    void setFailEveryNth(int n);
    /** Fails calls at random with probability `rate` (0..1); the same seed fails the same calls. */
    void setFailureRate(double rate, quint32 seed);
    /** A pulled cable: every call fails at once, without latency. */
    void setUnplugged(bool unplugged);
    bool isUnplugged() const;

    // --- hooks ---

    /** Installs (or with an empty function removes) the read hook of `code`. */
    void setReadHook(quint8 code, ReadHook hook);
    void setWriteHook(quint8 code, WriteHook hook);

    // --- transcript and counters ---

    /** Every transaction so far, oldest first (the oldest are dropped past 100 000). */
    QList<Transaction> transcript() const;
    /** Forgets the transcript and resets the counters. */
    void clearTranscript();
    /** Reads (writes) that reached the bus, failed ones included, of `code` or of all codes. */
    int readCount(int code = AnyCode) const;
    int writeCount(int code = AnyCode) const;

    // --- DdcTransport ---

    bool getVCP(quint8 code, int &current, int &maximum) override;
    bool setVCP(quint8 code, int value) override;

Q_SIGNALS:
    /** A bus write changed the current value of `code` (emitted on the writing thread). */
    void valueChanged(quint8 code, int value);

private:
    struct Register
    {
        int current = 0;
        int maximum = 0;
        QList<int> allowed; // empty: any value up to maximum
    };
    struct Latency
    {
        int readMs = 0;
        int writeMs = 0;
    };

    int latencyFor(quint8 code, Direction direction) const;
    /** Counts the call and decides whether an injected failure hits it. Call with m_mutex held. */
    bool injectedFailure(quint8 code);
    void record(const Transaction &transaction);
    void spend(int ms) const;
    /** The equaliser's side of a write that reached VCP 0x99. Call with m_mutex held. */
    void applyEqualiserWrite(int value);
    /** Puts a write of the two-page looping register into its page's field. Call with m_mutex held. */
    void applyTwoPageLoopingWrite(int value);
    /** Keeps the seeded values of the colour registers as their defaults. Call with m_mutex held. */
    void rememberColourDefaults();
    /** Puts the colour registers back to their defaults; returns those it changed. Call with m_mutex held. */
    QHash<quint8, int> restoreColourDefaults();

    mutable QMutex m_mutex;
    QHash<quint8, Register> m_registers;
    Latency m_defaultLatency;
    QHash<quint8, Latency> m_latencies;
    QHash<quint8, bool> m_failingCodes;
    int m_failEveryNth = 0;
    int m_callsSinceNth = 0;
    double m_failureRate = 0.0;
    QRandomGenerator m_failureRandom;
    bool m_unplugged = false;
    QHash<quint8, ReadHook> m_readHooks;
    QHash<quint8, WriteHook> m_writeHooks;
    QList<Transaction> m_transcript;
    QHash<quint8, int> m_readCounts;
    QHash<quint8, int> m_writeCounts;
    bool m_equaliser = false;
    bool m_twoPageLooping = false;
    int m_selectedBand = -1;
    QHash<int, int> m_bandGainBytes; // band code -> gain byte
    QHash<quint8, int> m_colourDefaults; // colour register -> the value restoring the defaults (0x08) puts back
    std::unique_ptr<SimulatedPipPbp> m_pipPbp;
};
