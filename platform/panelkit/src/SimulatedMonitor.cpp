/*
 * Plays a monitor on the DDC bus from memory, with a file of registers that each hold a current
 * value, a maximum and an optional list of allowed values. Seeding methods fill that file from
 * JSON, model schemas, extended schemas and OSD tables; some replace a register and some only fill
 * gaps, so their order decides which source wins. A transfer settles its outcome under the mutex,
 * releases it to sleep for the latency and run a hook, and is then recorded in the transcript.
 * Change signals go out last, with the mutex released.
 */
#include "SimulatedMonitor.h"

#include <XClock.h>

#include <QCoreApplication>
#include <QDebug>
#include <QThread>
#include <QFile>
#include <QJsonArray>
#include <QMutexLocker>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// Once this many transactions are kept, record() drops the oldest for each new one. The read and
// write counts are separate and keep growing.
constexpr int TranscriptLimit = 100000;
constexpr quint8 VcpColorMode = 0xDC;
constexpr quint8 VcpLowBlueLight = 0x19;
constexpr int MaxLowBlueLight = 5;
constexpr quint8 VcpAudioMode = 0x94;
constexpr quint8 VcpEqualiser = 0x99;
constexpr quint8 VcpTandri = 0xF4;
constexpr quint8 VcpPivotStatus = 0xAA;
constexpr quint8 VcpSmartKvm = 0x6F;
constexpr quint8 VcpScenario = 0x61;
constexpr int LastScenario = 3;
// As the low byte of an equaliser write this selects a band instead of setting a gain, so 0xFF
// cannot be sent as a gain over the bus; see applyEqualiserWrite().
constexpr int EqualiserSelect = 0xFF;
constexpr int LastAudioMode = 7;
constexpr quint8 VcpTolvaneLooping = 0x51;
constexpr quint8 VcpTolvaneDial = 0x53;
constexpr quint8 VcpTolvaneChannel = 0x65;
constexpr int TolvaneDialBrightness = 0x0004;
constexpr int TolvaneChannelOne = 0x01;
constexpr int MaxChannelValue = 0xFF;
constexpr quint8 VcpTolvaneKey1 = 0x4E;
constexpr quint8 VcpTolvaneKey2 = 0x4F;
constexpr quint8 VcpTolvaneKey3 = 0x50;
constexpr quint8 VcpTolvaneAppKeyPressed = 0xED;
constexpr int TolvaneKvmSwitch = 0x1000; // a function every shipped key table offers keys 1 to 3
constexpr int LastTolvaneAppKey = 3;
constexpr quint8 VcpRestoreColorDefaults = 0x08;
constexpr quint8 VcpGamut = 0x5F;
constexpr quint8 VcpGamma = 0x72;
constexpr quint8 VcpHue = 0x90;
constexpr quint8 VcpSaturation = 0x8A;
constexpr quint8 VcpUniformity = 0xFA;
// The six colour axes R, Y, G, C, B, M.
constexpr quint8 SixAxisHueCodes[] = {0x9B, 0x9C, 0x9D, 0x9E, 0x9F, 0xA0};
constexpr quint8 SixAxisSaturationCodes[] = {0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E};

/** Whether an extended schema lists an audio mode that is switched on. */
bool listsAudioModes(const QByteArray &extendedXml)
{
    // Looks at the attributes alone, not at the element name. A malformed document gives false
    // unless a match came before the error.
    QXmlStreamReader xml(extendedXml);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (attributes.value(QLatin1String("Category")) == QLatin1String("Audio Mode")
            && attributes.value(QLatin1String("Value")) == QLatin1String("on"))
            return true;
    }
    return false;
}

/** Whether an extended schema switches one of `categories` on. */
bool offersAnyOf(const QByteArray &extendedXml, std::initializer_list<QLatin1String> categories)
{
    QXmlStreamReader xml(extendedXml);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        // A view into attributes, so it must not be kept beyond this pass of the loop.
        const QStringView category = attributes.value(QLatin1String("Category"));
        if (attributes.value(QLatin1String("Value")) != QLatin1String("on"))
            continue;
        for (const QLatin1String &wanted : categories) {
            if (category == wanted)
                return true;
        }
    }
    return false;
}

/** Whether the schema selects the full smart KVM, the kind the monitor switches itself (0x6F). */
bool selectsMonitorSmartKvm(const QByteArray &extendedXml)
{
    // This category carries a type name in Value rather than "on", so offersAnyOf() cannot answer
    // the question.
    QXmlStreamReader xml(extendedXml);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (attributes.value(QLatin1String("Category")) == QLatin1String("SmartKvm Type")
            && attributes.value(QLatin1String("Value")) == QLatin1String("SmartKvm"))
            return true;
    }
    return false;
}

/** "0x10", "0X10" or "16"; false for anything that is not a VCP code. */
bool parseCode(const QString &text, quint8 &code)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    // The prefix alone picks the base: "0x10" gives 16 and "10" gives 10, while "1A" without a
    // prefix is refused.
    const uint number = trimmed.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? trimmed.mid(2).toUInt(&ok, 16)
                                                                                     : trimmed.toUInt(&ok, 10);
    if (!ok || number > 0xFF)
        return false;
    code = quint8(number);
    return true;
}

/** A JSON number that is a whole value in 0..limit. */
bool parseWhole(const QJsonValue &value, int limit, int &out)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    // The range is tested before the cast, so the conversion to int sees only numbers that fit.
    // 12.5 becomes 12, no longer compares equal and is refused; out keeps its old value on
    // failure.
    if (number < 0 || number > limit || number != double(int(number)))
        return false;
    out = int(number);
    return true;
}

// The state a register starts in. An empty allowed list means that setVCP() accepts each value
// from 0 to the maximum.
struct Default
{
    quint8 code;
    int current;
    int maximum;
    QList<int> allowed;
};

// Fallback values: seedCommonDefaults() adds only those whose code has no register yet, so a
// source that must win over them either runs earlier or replaces the register.
const QList<Default> &commonDefaults()
{
    static const QList<Default> defaults = {
        {0x10, 50, 100, {}},    // brightness
        {0x12, 50, 100, {}},    // contrast
        {0x87, 5, 10, {}},      // sharpness, in ten steps
        {0x62, 30, 100, {}},    // volume
        {0x8D, 2, 2, {1, 2}},   // mute: 1 muted, 2 unmuted
        {0x14, 0x05, 0x0B, {}}, // colour preset: 6500 K
        {0x16, 50, 100, {}},    // red gain
        {0x18, 50, 100, {}},    // green gain
        {0x1A, 50, 100, {}},    // blue gain
        {0x60, 0x0F, 0xFF, {}}, // input source
        {0xD6, 1, 5, {}},       // power mode: on
        {0xCA, 2, 2, {1, 2}},   // OSD lock: unlocked
        {0xE6, 2, 2, {1, 2}},   // ErP Lot 5 lock: unlocked
        {0xE7, 2, 2, {1, 2}},   // CEL lock: unlocked
    };
    return defaults;
}

// The picture controls a model schema's modes switch on ("GammaEnable" and so on), with their registers.
struct PictureControl
{
    // Looked up on each mode of the model schema; "on" in a single mode is enough to create the
    // register.
    QLatin1String attribute;
    Default seed;
};

const QList<PictureControl> &pictureControls()
{
    static const QList<PictureControl> controls = {
        // 1.6, 1.8, 2.0, sRGB, 2.2, BT.1886, 2.4, 2.6; 2.2 at first
        {QLatin1String("GammaEnable"), {VcpGamma, 120, 0xFF, {60, 80, 100, 119, 120, 135, 140, 160}}},
        // sRGB, Adobe RGB, native, DCI-P3, Rec. 709, Rec. 2020; native at first
        {QLatin1String("GamutEnable"), {VcpGamut, 2, 5, {}}},
        {QLatin1String("UniformityEnable"), {VcpUniformity, 0, 1, {}}},
        {QLatin1String("HueEnable"), {VcpHue, 50, 100, {}}},
        {QLatin1String("SaturationEnable"), {VcpSaturation, 50, 100, {}}},
    };
    return controls;
}

/** Whether a register holds a colour setting that restoring the colour defaults (0x08) puts back. */
bool isColourSetting(quint8 code)
{
    // Built once, on the first call. rememberColourDefaults() uses it to choose what to save, so a
    // code missing here is not put back by a write to 0x08.
    static const QList<quint8> codes = [] {
        QList<quint8> list{0x14, 0x16, 0x18, 0x1A, VcpGamma, VcpGamut, VcpHue, VcpSaturation};
        for (quint8 code : SixAxisHueCodes)
            list.append(code);
        for (quint8 code : SixAxisSaturationCodes)
            list.append(code);
        return list;
    }();
    return codes.contains(code);
}

// The VCP code behind each function name of an OSD table, as the monitor implements them.
const QHash<QString, quint8> &osdFunctionCodes()
{
    // Several names may lead to one code, as the four charging functions do with 0x68;
    // seedFromOsdTable() then merges them into one register.
    static const QHash<QString, quint8> codes = {
        {QStringLiteral("Language"), 0xCC},
        {QStringLiteral("ResolutionNotice"), 0xEF},
        {QStringLiteral("DisplayMode"), 0x86},
        {QStringLiteral("QRV"), 0xF0},
        {QStringLiteral("AutoPowerOff"), 0xF8},
        {QStringLiteral("PowerLedIndicator"), 0x67},
        {QStringLiteral("InputAutoSwitch"), 0xF6},
        {QStringLiteral("QuickInputAutoScan"), 0xBE},
        {QStringLiteral("AlwaysOnPowerCharging"), 0x68},
        {QStringLiteral("PowerOnCharging"), 0x68},
        {QStringLiteral("StandbyCharging"), 0x68},
        {QStringLiteral("PowerOffCharging"), 0x68},
        {QStringLiteral("UsbCConfiguration"), 0x69},
        {QStringLiteral("UsbCAwake"), 0x6A},
        {QStringLiteral("DeepSleep"), 0xD6},
        {QStringLiteral("RgbPcRange"), 0xEE},
        {QStringLiteral("BacklightControl"), 0x13},
        {QStringLiteral("FreeSync"), 0x71},
    };
    return codes;
}

// Limit for registers seeded from an OSD table, whose start values are clamped to it; the input
// register takes it as its maximum too.
constexpr int MaxOsdValue = 0xFF;

constexpr quint8 VcpInputSource = 0x60;
constexpr quint8 VcpUsbUpstream = 0xE4;
constexpr int UsbUpstreamAuto = 4;

// The input codes the monitor's firmware answers on 0x60, by the input names its schema lists.
int inputCode(const QString &input)
{
    // Aliases share a code, as HDMI and HDMI1 do with 0x11, so callers have to drop duplicates. An
    // unknown name gives 0, which callers take as "no such input".
    static const QHash<QString, int> codes = {
        {QStringLiteral("D-Sub"), 0x01},        {QStringLiteral("DVI"), 0x03},
        {QStringLiteral("DisplayPort"), 0x0F},  {QStringLiteral("MiniDisplayPort"), 0x10},
        {QStringLiteral("HDMI"), 0x11},         {QStringLiteral("HDMI1"), 0x11},
        {QStringLiteral("HDMI2"), 0x12},        {QStringLiteral("USB-C"), 0x13},
        {QStringLiteral("USB-C1"), 0x13},       {QStringLiteral("USB-C2"), 0x14},
        {QStringLiteral("Thunderbolt3"), 0x15}, {QStringLiteral("Thunderbolt4"), 0x15},
        {QStringLiteral("HDMI3"), 0x16},
    };
    return codes.value(input, 0);
}

// The USB upstream ports the monitor answers on 0xE4, by the port types its schema lists.
int upstreamPortValue(const QString &port)
{
    // 0 stands for an unknown port type, so no real port may be given that value.
    static const QHash<QString, int> values = {
        {QStringLiteral("TBT"), 1},
        {QStringLiteral("TypeB"), 2},
        {QStringLiteral("TypeC"), 3},
        {QStringLiteral("Auto"), UsbUpstreamAuto},
    };
    return values.value(port, 0);
}

/** A number of an OSD table: "0x" hexadecimal, a leading "0" octal, else decimal; 0 otherwise. */
int osdNumber(QStringView text)
{
    bool ok = false;
    // Base 0 makes toInt() choose the base from the prefix: "0x1F" gives 31, "010" gives 8 and
    // "10" gives 10.
    const int value = text.trimmed().toInt(&ok, 0);
    return ok ? value : 0;
}

} // namespace

SimulatedMonitor::SimulatedMonitor(QObject *parent)
    : QObject(parent)
{
}

SimulatedMonitor::~SimulatedMonitor() = default;

// Bad entries are logged but not reported to the caller. To learn whether a description was
// complete, call loadJson() and look at its result.
std::shared_ptr<SimulatedMonitor> SimulatedMonitor::fromJson(const QJsonObject &description)
{
    auto monitor = std::make_shared<SimulatedMonitor>();
    monitor->loadJson(description);
    return monitor;
}

// Applies the description section by section. A bad entry is logged and left out while the rest
// still loads, and the result is false if anything was left out. Missing sections change nothing.
bool SimulatedMonitor::loadJson(const QJsonObject &description)
{
    bool complete = true;
    auto skip = [&complete](const QString &what) {
        qWarning() << "[SimulatedMonitor] skipping bad description entry:" << what;
        complete = false;
    };

    // Goes first, so that the registers listed in the description replace the common values.
    if (description.value(QLatin1String("commonDefaults")).toBool())
        seedCommonDefaults();

    const QJsonObject registers = description.value(QLatin1String("registers")).toObject();
    for (auto it = registers.begin(); it != registers.end(); ++it) {
        quint8 code = 0;
        if (!parseCode(it.key(), code)) {
            skip(QStringLiteral("register code ") + it.key());
            continue;
        }
        int current = 0;
        // The limit for the short form, a bare number: 70 gives a register at 70 of 100, while 150
        // is skipped. A wider range needs the object form with its own "max".
        int maximum = 100;
        QList<int> allowed;
        if (it.value().isObject()) {
            const QJsonObject entry = it.value().toObject();
            if (entry.contains(QLatin1String("max"))
                && !parseWhole(entry.value(QLatin1String("max")), MaxVcpValue, maximum)) {
                skip(QStringLiteral("max of ") + it.key());
                continue;
            }
            // The maximum has to be known by now, since it bounds the current value and the
            // allowed ones. An object without "current" is skipped as well, because an absent
            // value is not a number.
            if (!parseWhole(entry.value(QLatin1String("current")), maximum, current)) {
                skip(QStringLiteral("current of ") + it.key());
                continue;
            }
            bool allowedOk = true;
            for (const QJsonValue &value : entry.value(QLatin1String("allowed")).toArray()) {
                int allowedValue = 0;
                // After the first bad value the remaining ones are no longer parsed and zeros fill
                // the list, which does no harm because the whole entry is dropped below.
                allowedOk = allowedOk && parseWhole(value, maximum, allowedValue);
                allowed.append(allowedValue);
            }
            if (!allowedOk) {
                skip(QStringLiteral("allowed values of ") + it.key());
                continue;
            }
        } else if (!parseWhole(it.value(), maximum, current)) {
            skip(QStringLiteral("value of ") + it.key());
            continue;
        }
        setRegister(code, current, maximum);
        // setRegister() keeps the allowed list of an existing register, so the list is set even
        // when it is empty. A description that redefines mute without "allowed" thereby lifts the
        // 1 or 2 restriction of the common default.
        setAllowedValues(code, allowed);
    }

    const QJsonObject latency = description.value(QLatin1String("latency")).toObject();
    // Sets both defaults before the single figures are read, so those can override one of them:
    // "realistic" together with a read latency of 10 leaves writes at 50 ms.
    if (latency.value(QLatin1String("realistic")).toBool())
        useRealisticLatency();
    {
        QMutexLocker lock(&m_mutex);
        int ms = 0;
        if (latency.contains(QLatin1String("read"))) {
            if (parseWhole(latency.value(QLatin1String("read")), 60000, ms))
                m_defaultLatency.readMs = ms;
            else
                skip(QStringLiteral("read latency"));
        }
        if (latency.contains(QLatin1String("write"))) {
            if (parseWhole(latency.value(QLatin1String("write")), 60000, ms))
                m_defaultLatency.writeMs = ms;
            else
                skip(QStringLiteral("write latency"));
        }
    }
    const QJsonObject codeLatencies = latency.value(QLatin1String("codes")).toObject();
    for (auto it = codeLatencies.begin(); it != codeLatencies.end(); ++it) {
        quint8 code = 0;
        const QJsonObject entry = it.value().toObject();
        int readMs = 0;
        int writeMs = 0;
        // A direction left out counts as 0 ms, not as the default latency, because latencyFor()
        // uses a code's own pair as a whole. An entry with only "read": 30 makes writes to that
        // code instant.
        if (!parseCode(it.key(), code)
            || !parseWhole(entry.value(QLatin1String("read")).isUndefined() ? QJsonValue(0)
                                                                            : entry.value(QLatin1String("read")),
                           60000, readMs)
            || !parseWhole(entry.value(QLatin1String("write")).isUndefined() ? QJsonValue(0)
                                                                             : entry.value(QLatin1String("write")),
                           60000, writeMs)) {
            skip(QStringLiteral("latency of ") + it.key());
            continue;
        }
        setLatency(code, readMs, writeMs);
    }

    const QJsonObject failures = description.value(QLatin1String("failures")).toObject();
    for (const QJsonValue &value : failures.value(QLatin1String("codes")).toArray()) {
        quint8 code = 0;
        // Codes must be JSON strings here. A plain number yields no text and is reported as a bad
        // entry.
        if (parseCode(value.toString(), code))
            setFailing(code, true);
        else
            skip(QStringLiteral("failing code ") + value.toString());
    }
    if (failures.contains(QLatin1String("everyNth"))) {
        int n = 0;
        if (parseWhole(failures.value(QLatin1String("everyNth")), 1000000, n))
            setFailEveryNth(n);
        else
            skip(QStringLiteral("everyNth"));
    }
    if (failures.contains(QLatin1String("rate"))) {
        // The fallback of -1 sends anything that is not a number into the range check below.
        // Without a seed the sequence starts from 0, so the failures still repeat from run to run.
        const double rate = failures.value(QLatin1String("rate")).toDouble(-1);
        int seed = 0;
        if (rate < 0 || rate > 1)
            skip(QStringLiteral("failure rate"));
        else if (failures.contains(QLatin1String("seed"))
                 && !parseWhole(failures.value(QLatin1String("seed")), std::numeric_limits<int>::max(), seed))
            skip(QStringLiteral("failure seed"));
        else
            setFailureRate(rate, quint32(seed));
    }

    // Tested for presence, so a description that does not mention the plug leaves the present
    // state alone.
    if (description.contains(QLatin1String("unplugged")))
        setUnplugged(description.value(QLatin1String("unplugged")).toBool());
    return complete;
}

// Collects modes and picture controls first and touches the registers only when at least one mode
// was found. A parse error is logged but not fatal: modes read before it are still used.
bool SimulatedMonitor::seedFromModelSchema(const QByteArray &schemaXml)
{
    QList<int> modes;
    bool lowBlueLight = false;
    QList<Default> pictureSeeds;
    QXmlStreamReader xml(schemaXml);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("VCPcode"))
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        quint8 code = 0;
        quint8 subCode = 0;
        const QString subCodeText = attributes.value(QLatin1String("SHCode")).toString();
        if (!parseCode(attributes.value(QLatin1String("Code")).toString(), code)
            || (!subCodeText.isEmpty() && !parseCode(subCodeText, subCode))) {
            qWarning() << "[SimulatedMonitor] schema mode" << attributes.value(QLatin1String("Name"))
                       << "has no usable Code/SHCode; skipped";
            continue;
        }
        // The sub-code becomes the high byte, so Code 0x05 with SHCode 0x02 gives 0x0205 and Code
        // 0x05 alone gives 0x0005. Modes that share a code stay distinct this way.
        modes.append((subCode << 8) | code);
        if (attributes.value(QLatin1String("LowBlueLightEnable")) == QLatin1String("on"))
            lowBlueLight = true;
        // Each control is seeded once, however many modes switch it on.
        for (const PictureControl &control : pictureControls()) {
            if (attributes.value(control.attribute) == QLatin1String("on")
                && std::none_of(pictureSeeds.cbegin(), pictureSeeds.cend(),
                                [&control](const Default &seed) { return seed.code == control.seed.code; }))
                pictureSeeds.append(control.seed);
        }
    }
    if (xml.hasError())
        qWarning() << "[SimulatedMonitor] model schema does not parse:" << xml.errorString() << "at line"
                   << xml.lineNumber();
    if (modes.isEmpty()) {
        qWarning() << "[SimulatedMonitor] model schema names no picture mode; nothing seeded";
        return false;
    }
    // The first mode listed is the one the monitor starts in. The maximum spans the whole word
    // because the sub-code sits in the high byte; the allowed list does the actual limiting.
    setRegister(VcpColorMode, modes.first(), MaxVcpValue);
    setAllowedValues(VcpColorMode, modes);
    if (lowBlueLight && !hasRegister(VcpLowBlueLight)) {
        // A model with low blue light in any mode has the level register: off, levels 0 to 5.
        setRegister(VcpLowBlueLight, 0, MaxLowBlueLight);
        setAllowedValues(VcpLowBlueLight, {0, 1, 2, 3, 4, 5});
    }
    // Takes the mutex itself, so it runs before the lock below. It also has to come before
    // rememberColourDefaults(), or the preset and the gains would have no default to return to.
    seedCommonDefaults();
    QMutexLocker lock(&m_mutex);
    for (const Default &seed : std::as_const(pictureSeeds)) {
        if (!m_registers.contains(seed.code))
            m_registers.insert(seed.code, Register{seed.current, seed.maximum, seed.allowed});
    }
    // Every monitor with picture modes restores its colour defaults (a write of 1 to 0x08).
    if (!m_registers.contains(VcpRestoreColorDefaults))
        m_registers.insert(VcpRestoreColorDefaults, Register{0, 1, {}});
    // Comes last, so that the picture controls added just above are remembered too.
    rememberColourDefaults();
    return true;
}

// Call with the mutex held. Only the first value seen for a register is saved: if red gain was
// remembered at 50 and has since moved to 70, a second call after more seeding still keeps 50.
void SimulatedMonitor::rememberColourDefaults()
{
    for (auto it = m_registers.cbegin(); it != m_registers.cend(); ++it) {
        if (isColourSetting(it.key()) && !m_colourDefaults.contains(it.key()))
            m_colourDefaults.insert(it.key(), it->current);
    }
}

// Entries and flags belong to the Function element read last. A function with entries starts at
// the code of its first one; a function with flags starts with all its OffFlag bits combined. The
// registers are written after the whole table has parsed, so a broken table changes nothing, and a
// table without a known function returns false.
bool SimulatedMonitor::seedFromOsdTable(const QByteArray &tableXml)
{
    struct Seed
    {
        int current = 0;
        bool flags = false;
    };
    QHash<quint8, Seed> seeds;
    QXmlStreamReader xml(tableXml);
    QString function;
    bool firstEntry = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QLatin1String("Function")) {
            function = attributes.value(QLatin1String("Name")).toString();
            firstEntry = true;
            // Inserting the seed right away gives a function without entries or flags a register
            // too, at 0. Functions that share a code find the seed already there.
            if (osdFunctionCodes().contains(function) && !seeds.contains(osdFunctionCodes().value(function)))
                seeds.insert(osdFunctionCodes().value(function), Seed{});
            continue;
        }
        const auto code = osdFunctionCodes().constFind(function);
        if (code == osdFunctionCodes().cend())
            continue;
        Seed &seed = seeds[code.value()];
        if (xml.name() == QLatin1String("Entry") && firstEntry && !seed.flags) {
            seed.current = osdNumber(attributes.value(QLatin1String("Code")));
            firstEntry = false;
        } else if (xml.name() == QLatin1String("Flag")) {
            // The first flag discards a value taken from an entry, and from then on bits are
            // gathered: OffFlag values 0x01 and 0x04 give 0x05. Once flags is set, later entries
            // are ignored.
            if (!seed.flags)
                seed.current = 0;
            seed.flags = true;
            if (attributes.hasAttribute(QLatin1String("OffFlag")))
                seed.current |= osdNumber(attributes.value(QLatin1String("OffFlag")));
        }
    }
    if (xml.hasError()) {
        qWarning() << "[SimulatedMonitor] OSD table does not parse:" << xml.errorString() << "at line"
                   << xml.lineNumber();
        return false;
    }
    if (seeds.isEmpty())
        return false;
    for (auto it = seeds.cbegin(); it != seeds.cend(); ++it) {
        // Replaces a register that already exists, and the empty list below clears its
        // restriction. Combined flag bits may exceed the limit, hence the clamp.
        setRegister(it.key(), std::clamp(it.value().current, 0, MaxOsdValue), MaxOsdValue);
        setAllowedValues(it.key(), {});
    }
    return true;
}

// Adds registers for the features that are switched on and returns how many it created; existing
// ones are kept and not counted. After a parse error it goes on with the categories read so far.
int SimulatedMonitor::seedFromExtendedSchema(const QByteArray &extendedSchemaXml)
{
    // Category -> its Value text; the first entry of a category counts.
    QHash<QString, QString> values;
    QXmlStreamReader xml(extendedSchemaXml);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("VCPcode"))
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const QString category = attributes.value(QLatin1String("Category")).toString();
        if (!values.contains(category))
            values.insert(category, attributes.value(QLatin1String("Value")).toString());
    }
    if (xml.hasError())
        qWarning() << "[SimulatedMonitor] extended schema does not parse:" << xml.errorString() << "at line"
                   << xml.lineNumber();
    const auto isOn = [&values](const char *category) {
        return values.value(QLatin1String(category)) == QLatin1String("on");
    };
    // The fallback covers both a category that is absent and one whose text is not a decimal
    // number.
    const auto number = [&values](const char *category, int fallback) {
        bool ok = false;
        const int value = values.value(QLatin1String(category)).trimmed().toInt(&ok);
        return ok ? value : fallback;
    };

    QList<Default> seeds;
    const QString sensorType = values.value(QStringLiteral("Lumetra Type"));
    // Both conditions must hold: the sensor is switched on and its type is one of these two. With
    // any other type none of the sensor registers appear.
    if (isOn("Lumetra Sensor") && (sensorType == QLatin1String("Lumetra Plus") || sensorType == QLatin1String("DTL"))) {
        int minimum = number("MinLumetraSensitivity", 1);
        int maximum = number("MaxLumetraSensitivity", 5);
        // Keeps the list built below from being empty or running past the 16-bit range. Both ends
        // are replaced together, since a single corrected end could still clash with the other.
        if (minimum < 0 || maximum > MaxVcpValue || minimum > maximum) {
            qWarning() << "[SimulatedMonitor] sensitivity range" << minimum << "to" << maximum << "is unusable; 1 to 5";
            minimum = 1;
            maximum = 5;
        }
        QList<int> sensitivities;
        for (int value = minimum; value <= maximum; ++value)
            sensitivities.append(value);
        seeds.append({0x81, 0, 2, {}}); // sensor off; 1 Lumetra Plus, 2 Lumetra
        seeds.append({0xE5, minimum, maximum, sensitivities});
        if (isOn("DTLLightMeter"))
            seeds.append({0xE3, 0, 1, {}});
    }
    if (isOn("ColorWeakness"))
        seeds.append({0xFD, 0, MaxVcpValue, {}}); // no filter, strength 0
    if (isOn("AiContrast"))
        seeds.append({0xF3, 0, 1, {}}); // local contrast off
    if (isOn("Scenario"))
        seeds.append({VcpScenario, 1, LastScenario, {1, 2, 3}}); // work; 2 video, 3 game
    if (isOn("SixAxis")) {
        for (quint8 code : SixAxisHueCodes)
            seeds.append({code, 50, 100, {}});
        for (quint8 code : SixAxisSaturationCodes)
            seeds.append({code, 50, 100, {}});
    }

    // Taken only after parsing, so transfers on other threads are not held up by it.
    QMutexLocker lock(&m_mutex);
    int created = 0;
    for (const Default &seed : std::as_const(seeds)) {
        if (m_registers.contains(seed.code))
            continue;
        m_registers.insert(seed.code, Register{seed.current, seed.maximum, seed.allowed});
        ++created;
    }
    // Run again because the six-axis registers above are colour settings that the model schema's
    // pass had not seen. Defaults saved earlier stay as they are.
    rememberColourDefaults();
    return created;
}

// A single "Tolvane Keys" entry that is on creates the whole set of registers, and an entry named
// LoopingTwoPages among them also turns on two-page looping. Returns the number created, which is
// 0 when no key is listed or all registers existed.
int SimulatedMonitor::seedTolvaneFromExtendedSchema(const QByteArray &extendedSchemaXml)
{
    bool anyKey = false;
    bool twoPages = false;
    QXmlStreamReader xml(extendedSchemaXml);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("VCPcode"))
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (attributes.value(QLatin1String("Category")) != QLatin1String("Tolvane Keys")
            || attributes.value(QLatin1String("Value")) != QLatin1String("on"))
            continue;
        anyKey = true;
        twoPages = twoPages || attributes.value(QLatin1String("Name")) == QLatin1String("LoopingTwoPages");
    }
    if (!anyKey)
        return 0;
    const QList<Default> seeds = {
        {VcpTolvaneLooping, 0, MaxVcpValue, {}},
        {VcpTolvaneDial, TolvaneDialBrightness, MaxVcpValue, {}},
        {VcpTolvaneChannel, TolvaneChannelOne, MaxChannelValue, {}},
        {VcpTolvaneKey1, TolvaneKvmSwitch, MaxVcpValue, {}},
        {VcpTolvaneKey2, TolvaneKvmSwitch, MaxVcpValue, {}},
        {VcpTolvaneKey3, TolvaneKvmSwitch, MaxVcpValue, {}},
        {VcpTolvaneAppKeyPressed, 0, LastTolvaneAppKey, {}},
    };
    QMutexLocker lock(&m_mutex);
    int created = 0;
    for (const Default &seed : seeds) {
        if (m_registers.contains(seed.code))
            continue;
        m_registers.insert(seed.code, Register{seed.current, seed.maximum, seed.allowed});
        ++created;
    }
    if (twoPages) {
        m_twoPageLooping = true;
        // In two-page mode this field holds the second page instead of a limit, so the full-word
        // maximum seeded above would read as a filled page.
        m_registers[VcpTolvaneLooping].maximum = 0; // page 2 empty
    }
    return created;
}

// Creates the looping register with both pages empty when there is none. A register that exists
// keeps its fields; only the way they are read and written changes.
void SimulatedMonitor::setTwoPageLooping(bool on)
{
    QMutexLocker lock(&m_mutex);
    m_twoPageLooping = on;
    if (on && !m_registers.contains(VcpTolvaneLooping))
        m_registers.insert(VcpTolvaneLooping, Register{0, 0, {}});
}

bool SimulatedMonitor::isTwoPageLooping() const
{
    QMutexLocker lock(&m_mutex);
    return m_twoPageLooping;
}

// Call with the mutex held. The value is stored whole, marker bits included. For 0x8003 the
// highest bit is 0x8000 and the next one, 0x4000, is clear, so it goes to page 1 in current;
// 0xC003 has 0x4000 set and goes to page 2 in maximum. A value of 0 has no highest bit and lands
// on page 1.
void SimulatedMonitor::applyTwoPageLoopingWrite(int value)
{
    const auto reg = m_registers.find(VcpTolvaneLooping);
    if (reg == m_registers.end())
        return;
    // The monitor tells page 2 by the bit below the category bit, the highest one set.
    int highest = 0;
    for (int bit = 15; bit >= 0 && !highest; --bit) {
        if (value & (1 << bit))
            highest = 1 << bit;
    }
    if (value & (highest >> 1))
        reg->maximum = value;
    else
        reg->current = value;
}

// Returns true only when the model schema supplied a picture mode. Otherwise the common registers
// are added, and whatever the OSD table and the audio check had created by then stays.
bool SimulatedMonitor::seedForModel(const QString &model)
{
    // Runs before the model schema because it replaces registers, while the common defaults only
    // fill gaps. A table with DeepSleep thus keeps its own 0xD6 value.
    QFile osdTable(QStringLiteral(":/schema/osdSetting/%1_osd.xml").arg(model));
    if (osdTable.open(QIODevice::ReadOnly))
        seedFromOsdTable(osdTable.readAll());
    QFile extendedFile(QStringLiteral(":/schema/model/%1_ext.xml").arg(model));
    // Without an extended schema this stays empty, and the audio check below then finds nothing.
    const QByteArray extended = extendedFile.open(QIODevice::ReadOnly) ? extendedFile.readAll() : QByteArray();
    if (listsAudioModes(extended))
        addAudioRegisters();
    QFile schema(QStringLiteral(":/schema/model/%1.xml").arg(model));
    if (schema.open(QIODevice::ReadOnly) && seedFromModelSchema(schema.readAll())) {
        if (!extended.isEmpty()) {
            // Follows the model schema, which has added the common defaults by now; the input
            // seeding on the next line replaces the default input register with the model's own
            // list.
            seedFromExtendedSchema(extended);
            seedInputsFromExtendedSchema(extended);
            seedTolvaneFromExtendedSchema(extended);
            // Tandri off: 0; on: the right-hand mode's code in the high byte, 1 in the low byte.
            if (offersAnyOf(extended, {QLatin1String("Tandri"), QLatin1String("TandriPlus")})
                && !hasRegister(VcpTandri))
                setRegister(VcpTandri, 0, MaxVcpValue);
            // The orientation sensor: 1 upright, 2 turned right, 3 turned left.
            if (offersAnyOf(extended, {QLatin1String("Auto Pivot")}) && !hasRegister(VcpPivotStatus))
                setRegister(VcpPivotStatus, 1, 3);
            // Smart KVM off: 0; on: 1.
            if (selectsMonitorSmartKvm(extended) && !hasRegister(VcpSmartKvm)) {
                setRegister(VcpSmartKvm, 0, 1);
                setAllowedValues(VcpSmartKvm, {0, 1});
            }
            // Has to come after the inputs are seeded, because addPipPbp() takes the inputs for
            // its windows from the input register.
            const SimulatedPipPbp::Offer pipPbpOffer = SimulatedPipPbp::offerOf(extended);
            if (!pipPbpOffer.isEmpty())
                addPipPbp(pipPbpOffer);
        }
        return true;
    }
    qWarning() << "[SimulatedMonitor] no usable model schema for" << model << "- common registers only";
    seedCommonDefaults();
    return false;
}

// Replaces the input and upstream registers outright instead of filling gaps, so the model's list
// wins over the common default. If the schema lists no usable input or port, the register
// concerned is left alone.
void SimulatedMonitor::seedInputsFromExtendedSchema(const QByteArray &extendedSchemaXml)
{
    QList<int> inputs;
    QList<int> ports;
    QXmlStreamReader xml(extendedSchemaXml);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("VCPcode"))
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (attributes.value(QLatin1String("Value")) != QLatin1String("on"))
            continue;
        const QString type = attributes.value(QLatin1String("Type")).toString();
        const QStringView category = attributes.value(QLatin1String("Category"));
        // An unknown type maps to 0 and is passed over. HDMI and HDMI1 both map to 0x11, so the
        // second of them is dropped.
        if (category == QLatin1String("Input Source") && inputCode(type) && !inputs.contains(inputCode(type)))
            inputs.append(inputCode(type));
        else if (category == QLatin1String("Kvm") && upstreamPortValue(type)
                 && !ports.contains(upstreamPortValue(type)))
            ports.append(upstreamPortValue(type));
    }
    QMutexLocker lock(&m_mutex);
    // The input listed first becomes the one shown, and a write to 0x60 is then limited to the
    // listed codes.
    if (!inputs.isEmpty())
        m_registers.insert(VcpInputSource, Register{inputs.first(), MaxOsdValue, inputs});
    if (!ports.isEmpty()) {
        // Automatic switching is where the monitor starts, listed or not.
        if (!ports.contains(UsbUpstreamAuto))
            ports.append(UsbUpstreamAuto);
        // Automatic is both the start value and the maximum, since 4 is the highest of the port
        // values.
        m_registers.insert(VcpUsbUpstream, Register{UsbUpstreamAuto, UsbUpstreamAuto, ports});
    }
}

// Fills gaps only, so it can be called at any point and more than once without undoing other
// seeds. It takes the mutex itself.
void SimulatedMonitor::seedCommonDefaults()
{
    QMutexLocker lock(&m_mutex);
    for (const Default &entry : commonDefaults()) {
        if (m_registers.contains(entry.code))
            continue;
        m_registers.insert(entry.code, Register{entry.current, entry.maximum, entry.allowed});
    }
}

// Replaces an existing register, so it can also move a seeded monitor to another starting
// scenario.
void SimulatedMonitor::addScenarioRegister(int scenario)
{
    QMutexLocker lock(&m_mutex);
    m_registers.insert(VcpScenario, Register{scenario, LastScenario, {1, 2, 3}});
}

// Replaces both registers if they exist. The flag set at the end is what makes 0x99 work on band
// gains; the equaliser's maximum spans the word because the band number travels in the high byte.
// Gains stored earlier are kept.
void SimulatedMonitor::addAudioRegisters(int audioMode)
{
    QList<int> modes;
    for (int mode = 1; mode <= LastAudioMode; ++mode)
        modes.append(mode);
    QMutexLocker lock(&m_mutex);
    m_registers.insert(VcpAudioMode, Register{audioMode, LastAudioMode, modes});
    m_registers.insert(VcpEqualiser, Register{0, MaxVcpValue, {}});
    m_equaliser = true;
}

bool SimulatedMonitor::hasEqualiser() const
{
    QMutexLocker lock(&m_mutex);
    return m_equaliser;
}

// Changes a gain from the monitor's side, without a transcript entry or a signal. Only the low
// byte is kept, so 0x110 is stored as 0x10.
void SimulatedMonitor::setEqualiserGainByte(int band, int gainByte)
{
    QMutexLocker lock(&m_mutex);
    m_bandGainBytes.insert(band, gainByte & 0xFF);
}

int SimulatedMonitor::equaliserGainByte(int band) const
{
    QMutexLocker lock(&m_mutex);
    return m_bandGainBytes.value(band, 0);
}

int SimulatedMonitor::selectedEqualiserBand() const
{
    QMutexLocker lock(&m_mutex);
    return m_selectedBand;
}

// Call with the mutex held. The high byte names the band: 0x03FF selects band 3, and 0x0310 stores
// gain 0x10 for band 3 without moving the selection. The selection decides which gain the next
// read of 0x99 returns.
void SimulatedMonitor::applyEqualiserWrite(int value)
{
    const int band = value >> 8;
    const int low = value & 0xFF;
    if (low == EqualiserSelect)
        m_selectedBand = band;
    else
        m_bandGainBytes.insert(band, low);
}

// Creates the register or changes it in place, leaving its allowed list alone. It emits no signal
// and does not compare current with maximum.
void SimulatedMonitor::setRegister(quint8 code, int current, int maximum)
{
    QMutexLocker lock(&m_mutex);
    Register &reg = m_registers[code];
    reg.current = current;
    reg.maximum = maximum;
}

// Plays a change made at the monitor, not over the bus: range and allowed list are not checked,
// and neither transcript nor valueChanged() tells of it. A missing register is created with a
// maximum of 100.
void SimulatedMonitor::setValue(quint8 code, int current)
{
    QMutexLocker lock(&m_mutex);
    auto it = m_registers.find(code);
    if (it == m_registers.end())
        it = m_registers.insert(code, Register{0, 100, {}});
    it->current = current;
}

bool SimulatedMonitor::hasRegister(quint8 code) const
{
    QMutexLocker lock(&m_mutex);
    return m_registers.contains(code);
}

void SimulatedMonitor::removeRegister(quint8 code)
{
    QMutexLocker lock(&m_mutex);
    m_registers.remove(code);
}

int SimulatedMonitor::value(quint8 code, int fallback) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_registers.constFind(code);
    return it == m_registers.constEnd() ? fallback : it->current;
}

int SimulatedMonitor::maximum(quint8 code, int fallback) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_registers.constFind(code);
    return it == m_registers.constEnd() ? fallback : it->maximum;
}

// An empty list lifts the restriction, and for a code without a register it is simply a no-op
// without a warning. The current value is not checked against the new list.
void SimulatedMonitor::setAllowedValues(quint8 code, const QList<int> &values)
{
    QMutexLocker lock(&m_mutex);
    auto it = m_registers.find(code);
    if (it != m_registers.end())
        it->allowed = values;
    else if (!values.isEmpty())
        qWarning() << "[SimulatedMonitor] allowed values for VCP" << Qt::hex << code
                   << "which has no register; ignored";
}

void SimulatedMonitor::setDefaultLatency(int readMs, int writeMs)
{
    QMutexLocker lock(&m_mutex);
    m_defaultLatency = Latency{qMax(0, readMs), qMax(0, writeMs)};
}

// The pair replaces the default latency for this code in both directions. Negative times count as
// 0.
void SimulatedMonitor::setLatency(quint8 code, int readMs, int writeMs)
{
    QMutexLocker lock(&m_mutex);
    m_latencies.insert(code, Latency{qMax(0, readMs), qMax(0, writeMs)});
}

void SimulatedMonitor::useRealisticLatency()
{
    setDefaultLatency(40, 50);
}

void SimulatedMonitor::setFailing(quint8 code, bool failing)
{
    QMutexLocker lock(&m_mutex);
    if (failing)
        m_failingCodes.insert(code, true);
    else
        m_failingCodes.remove(code);
}

// With n at 3 the third, sixth and ninth transfers fail, counted over reads and writes together; 0
// switches this off. Resetting the counter starts the pattern afresh from this call.
void SimulatedMonitor::setFailEveryNth(int n)
{
    QMutexLocker lock(&m_mutex);
    m_failEveryNth = qMax(0, n);
    m_callsSinceNth = 0;
}

// Seeding restarts the random sequence, so the same seed followed by the same transfers gives the
// same failures.
void SimulatedMonitor::setFailureRate(double rate, quint32 seed)
{
    QMutexLocker lock(&m_mutex);
    m_failureRate = qBound(0.0, rate, 1.0);
    m_failureRandom.seed(seed);
}

void SimulatedMonitor::setUnplugged(bool unplugged)
{
    QMutexLocker lock(&m_mutex);
    m_unplugged = unplugged;
}

bool SimulatedMonitor::isUnplugged() const
{
    QMutexLocker lock(&m_mutex);
    return m_unplugged;
}

// An empty hook removes the current one. A code with a read hook can be read even without a
// register, and the hook may change the reply or refuse it. It runs with the mutex released, so it
// may call back into this monitor.
void SimulatedMonitor::setReadHook(quint8 code, ReadHook hook)
{
    QMutexLocker lock(&m_mutex);
    if (hook)
        m_readHooks.insert(code, std::move(hook));
    else
        m_readHooks.remove(code);
}

// A write hook also lets through values that have no register or do not fit it, and may refuse
// those that do. An empty hook removes the current one.
void SimulatedMonitor::setWriteHook(quint8 code, WriteHook hook)
{
    QMutexLocker lock(&m_mutex);
    if (hook)
        m_writeHooks.insert(code, std::move(hook));
    else
        m_writeHooks.remove(code);
}

QList<SimulatedMonitor::Transaction> SimulatedMonitor::transcript() const
{
    QMutexLocker lock(&m_mutex);
    return m_transcript;
}

// The counts are cleared along with the transcript, so readCount() and writeCount() start again
// from 0.
void SimulatedMonitor::clearTranscript()
{
    QMutexLocker lock(&m_mutex);
    m_transcript.clear();
    m_readCounts.clear();
    m_writeCounts.clear();
}

// AnyCode sums over all codes. Failed transfers count too, because getVCP() records its outcome
// either way.
int SimulatedMonitor::readCount(int code) const
{
    QMutexLocker lock(&m_mutex);
    if (code != AnyCode)
        return m_readCounts.value(quint8(code), 0);
    int total = 0;
    for (int count : m_readCounts)
        total += count;
    return total;
}

int SimulatedMonitor::writeCount(int code) const
{
    QMutexLocker lock(&m_mutex);
    if (code != AnyCode)
        return m_writeCounts.value(quint8(code), 0);
    int total = 0;
    for (int count : m_writeCounts)
        total += count;
    return total;
}

// Call with the mutex held. A code's own pair hides the default completely, even where one of its
// times is 0.
int SimulatedMonitor::latencyFor(quint8 code, Direction direction) const
{
    const Latency latency = m_latencies.value(code, m_defaultLatency);
    return direction == Direction::Read ? latency.readMs : latency.writeMs;
}

// Call with the mutex held and once per transfer: a call advances the every-nth counter and, while
// a rate is set, the random sequence. The three sources are all evaluated, so a code marked as
// failing does not shift the pattern of the others.
bool SimulatedMonitor::injectedFailure(quint8 code)
{
    bool fails = m_failingCodes.contains(code);
    if (m_failEveryNth > 0 && ++m_callsSinceNth >= m_failEveryNth) {
        m_callsSinceNth = 0;
        fails = true;
    }
    // Draw on every call while a rate is set, so the same seed fails the same calls.
    if (m_failureRate > 0 && m_failureRandom.generateDouble() < m_failureRate)
        fails = true;
    return fails;
}

// The windows may show the inputs the input register allows, or just its current input when it has
// no list. The monitor owns the result, and the returned pointer is valid until the next call or
// the monitor's end.
SimulatedPipPbp *SimulatedMonitor::addPipPbp(const SimulatedPipPbp::Offer &offer)
{
    QList<int> inputs;
    {
        // Released before the new object is built, since that installs its registers and hooks
        // through this monitor, whose setters take the mutex themselves.
        QMutexLocker lock(&m_mutex);
        inputs = m_registers.value(VcpInputSource).allowed;
        if (inputs.isEmpty() && m_registers.contains(VcpInputSource))
            inputs.append(m_registers.value(VcpInputSource).current);
    }
    m_pipPbp.reset(); // its hooks are replaced by the new one's
    m_pipPbp = std::make_unique<SimulatedPipPbp>(this, offer, inputs);
    return m_pipPbp.get();
}

// Adds the name of the calling thread and whether it is the GUI thread, so it must run on the
// thread that made the transfer. Call it without the mutex, which it takes itself.
void SimulatedMonitor::record(const Transaction &transaction)
{
    Transaction named = transaction;
    QThread *caller = QThread::currentThread();
    named.thread = caller->objectName();
    named.guiThread = QCoreApplication::instance() && caller == QCoreApplication::instance()->thread();
    QMutexLocker lock(&m_mutex);
    if (m_transcript.size() >= TranscriptLimit)
        m_transcript.removeFirst();
    m_transcript.append(named);
    auto &counts = transaction.direction == Direction::Read ? m_readCounts : m_writeCounts;
    ++counts[transaction.code];
}

// Called with the mutex released, so a slow transfer does not keep other threads from the
// registers.
void SimulatedMonitor::spend(int ms) const
{
    if (ms > 0)
        XClock::instance()->sleepFor(ms);
}

// A read fails when the monitor is unplugged, when a failure is injected, when the code has
// neither register nor hook, or when the hook refuses. The caller's variables are written on
// success only; the transaction is recorded in both cases.
bool SimulatedMonitor::getVCP(quint8 code, int &current, int &maximum)
{
    Transaction transaction{XClock::now(), 0, Direction::Read, code, 0, false, {}, false};
    bool ok = false;
    int replyCurrent = 0;
    int replyMaximum = 0;
    ReadHook hook;
    int latencyMs = 0;
    {
        QMutexLocker lock(&m_mutex);
        const bool unplugged = m_unplugged;
        // Settled before the key press register is cleared below, so a read that fails here leaves
        // the press for the next one. While unplugged, the failure counter and the random sequence
        // stand still.
        ok = !unplugged && !injectedFailure(code);
        // An unplugged monitor fails at once, whereas an injected failure still takes its full
        // latency.
        latencyMs = unplugged ? 0 : latencyFor(code, Direction::Read);
        const auto reg = m_registers.constFind(code);
        const bool known = reg != m_registers.constEnd();
        if (known) {
            replyCurrent = reg->current;
            replyMaximum = reg->maximum;
        }
        // The reply is the gain of the selected band, or 0 if that was never set, and not the word
        // last written to the register.
        if (known && code == VcpEqualiser && m_equaliser)
            replyCurrent = m_bandGainBytes.value(m_selectedBand, 0);
        // The monitor reports an application key press once: reading it takes the press.
        if (known && code == VcpTolvaneAppKeyPressed && ok)
            m_registers[code].current = 0;
        hook = m_readHooks.value(code);
        ok = ok && (known || hook);
    }
    spend(latencyMs);
    // The hook starts from the register's values, or from zeros without a register, and can
    // overwrite both.
    if (ok && hook)
        ok = hook(replyCurrent, replyMaximum);
    transaction.endMs = XClock::now();
    transaction.success = ok;
    transaction.value = ok ? replyCurrent : 0;
    record(transaction);
    if (!ok)
        return false;
    current = replyCurrent;
    maximum = replyMaximum;
    return true;
}

// Call with the mutex held. Returns only the registers whose value really changed, so that
// setVCP() can signal them after unlocking. A default above the register's present maximum is
// skipped.
QHash<quint8, int> SimulatedMonitor::restoreColourDefaults()
{
    QHash<quint8, int> changed;
    for (auto it = m_colourDefaults.cbegin(); it != m_colourDefaults.cend(); ++it) {
        const auto reg = m_registers.find(it.key());
        if (reg == m_registers.end() || reg->current == it.value() || it.value() > reg->maximum)
            continue;
        reg->current = it.value();
        changed.insert(it.key(), it.value());
    }
    return changed;
}

// The write is judged under the mutex, then the latency and the hook run without it, and the value
// is stored under a second lock. It succeeds if the value fits the register or a hook accepts it;
// an installed hook has the last word in both cases.
bool SimulatedMonitor::setVCP(quint8 code, int value)
{
    Transaction transaction{XClock::now(), 0, Direction::Write, code, value, false, {}, false};
    bool ok = false;
    bool fits = false;
    WriteHook hook;
    int latencyMs = 0;
    {
        QMutexLocker lock(&m_mutex);
        const bool unplugged = m_unplugged;
        ok = !unplugged && !injectedFailure(code);
        latencyMs = unplugged ? 0 : latencyFor(code, Direction::Write);
        const auto reg = m_registers.constFind(code);
        fits = reg != m_registers.constEnd() && value >= 0 && value <= reg->maximum
               && (reg->allowed.isEmpty() || reg->allowed.contains(value));
        // The ordinary check would compare with page 2: while that page is empty, the field is 0
        // and each non-zero write would be refused.
        if (code == VcpTolvaneLooping && m_twoPageLooping) // its maximum field is page 2, no limit
            fits = reg != m_registers.constEnd() && value >= 0 && value <= MaxVcpValue;
        hook = m_writeHooks.value(code);
        ok = ok && (fits || hook);
    }
    spend(latencyMs);
    if (ok && hook)
        ok = hook(value);
    bool changed = false;
    QHash<quint8, int> restored; // colour registers that restoring the defaults changed
    // A value that only the hook accepted succeeds without being stored; keeping it is then up to
    // the hook.
    if (ok && fits) {
        QMutexLocker lock(&m_mutex);
        // Looked up again: the hook or another thread may have changed the register file.
        const auto reg = m_registers.find(code);
        if (code == VcpTolvaneLooping && m_twoPageLooping && reg != m_registers.end()) {
            // A two-page write may land in either field, so both are compared to find out whether
            // anything changed.
            const int before = reg->current;
            const int pageTwoBefore = reg->maximum;
            applyTwoPageLoopingWrite(value);
            changed = reg->current != before || reg->maximum != pageTwoBefore;
        } else if (reg != m_registers.end() && value <= reg->maximum) {
            // Writing the value a register already holds succeeds but gives no signal.
            changed = reg->current != value;
            reg->current = value;
        }
        // The register itself keeps the raw word as well, while the band and gain taken from it
        // are what later reads of 0x99 use.
        if (code == VcpEqualiser && m_equaliser)
            applyEqualiserWrite(value);
        if (code == VcpRestoreColorDefaults && reg != m_registers.end()) {
            // An action, not a setting: it reads 0 again once the colours are back.
            reg->current = 0;
            // No signal for 0x08 itself, only for the colour registers that moved. With red gain
            // at 70 and its default at 50, writing 1 signals 50 for 0x16; writing 0 restores
            // nothing.
            changed = false;
            if (value != 0)
                restored = restoreColourDefaults();
        }
    }
    transaction.endMs = XClock::now();
    transaction.success = ok;
    record(transaction);
    // Emitted after the mutex is released, so a directly connected slot can read or write this
    // monitor again.
    if (changed)
        Q_EMIT valueChanged(code, value);
    for (auto it = restored.cbegin(); it != restored.cend(); ++it)
        Q_EMIT valueChanged(it.key(), it.value());
    return ok;
}

#include "moc_SimulatedMonitor.cpp"
