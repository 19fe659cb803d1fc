#include "SimulatedMonitor.h"

#include <XClock.h>

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QMutexLocker>
#include <QXmlStreamReader>

namespace {

constexpr int MaxVcpValue = 0xFFFF;
constexpr int TranscriptLimit = 100000;
constexpr quint8 VcpColorMode = 0xDC;
constexpr quint8 VcpAudioMode = 0x94;
constexpr quint8 VcpEqualiser = 0x99;
constexpr int EqualiserSelect = 0xFF;
constexpr int LastAudioMode = 7;

/** Whether an extended schema lists an audio mode that is switched on. */
bool listsAudioModes(const QByteArray &extendedXml)
{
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

/** "0x10", "0X10" or "16"; false for anything that is not a VCP code. */
bool parseCode(const QString &text, quint8 &code)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    const uint number = trimmed.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
                            ? trimmed.mid(2).toUInt(&ok, 16)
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
    if (number < 0 || number > limit || number != double(int(number)))
        return false;
    out = int(number);
    return true;
}

struct Default
{
    quint8 code;
    int current;
    int maximum;
    QList<int> allowed;
};

const QList<Default> &commonDefaults()
{
    static const QList<Default> defaults = {
        {0x10, 50, 100, {}},      // brightness
        {0x12, 50, 100, {}},      // contrast
        {0x87, 5, 10, {}},        // sharpness, in ten steps
        {0x62, 30, 100, {}},      // volume
        {0x8D, 2, 2, {1, 2}},     // mute: 1 muted, 2 unmuted
        {0x14, 0x05, 0x0B, {}},   // colour preset: 6500 K
        {0x16, 50, 100, {}},      // red gain
        {0x18, 50, 100, {}},      // green gain
        {0x1A, 50, 100, {}},      // blue gain
        {0x60, 0x0F, 0xFF, {}},   // input source
        {0xD6, 1, 5, {}},         // power mode: on
        {0xCA, 2, 2, {1, 2}},     // OSD lock: unlocked
        {0xE6, 2, 2, {1, 2}},     // ErP Lot 5 lock: unlocked
        {0xE7, 2, 2, {1, 2}},     // CEL lock: unlocked
    };
    return defaults;
}

} // namespace

SimulatedMonitor::SimulatedMonitor(QObject *parent)
    : QObject(parent)
{
}

SimulatedMonitor::~SimulatedMonitor() = default;

std::shared_ptr<SimulatedMonitor> SimulatedMonitor::fromJson(const QJsonObject &description)
{
    auto monitor = std::make_shared<SimulatedMonitor>();
    monitor->loadJson(description);
    return monitor;
}

bool SimulatedMonitor::loadJson(const QJsonObject &description)
{
    bool complete = true;
    auto skip = [&complete](const QString &what) {
        qWarning() << "[SimulatedMonitor] skipping bad description entry:" << what;
        complete = false;
    };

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
        int maximum = 100;
        QList<int> allowed;
        if (it.value().isObject()) {
            const QJsonObject entry = it.value().toObject();
            if (entry.contains(QLatin1String("max"))
                && !parseWhole(entry.value(QLatin1String("max")), MaxVcpValue, maximum)) {
                skip(QStringLiteral("max of ") + it.key());
                continue;
            }
            if (!parseWhole(entry.value(QLatin1String("current")), maximum, current)) {
                skip(QStringLiteral("current of ") + it.key());
                continue;
            }
            bool allowedOk = true;
            for (const QJsonValue &value : entry.value(QLatin1String("allowed")).toArray()) {
                int allowedValue = 0;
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
        setAllowedValues(code, allowed);
    }

    const QJsonObject latency = description.value(QLatin1String("latency")).toObject();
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

    if (description.contains(QLatin1String("unplugged")))
        setUnplugged(description.value(QLatin1String("unplugged")).toBool());
    return complete;
}

bool SimulatedMonitor::seedFromModelSchema(const QByteArray &schemaXml)
{
    QList<int> modes;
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
        modes.append((subCode << 8) | code);
    }
    if (xml.hasError())
        qWarning() << "[SimulatedMonitor] model schema does not parse:" << xml.errorString() << "at line"
                   << xml.lineNumber();
    if (modes.isEmpty()) {
        qWarning() << "[SimulatedMonitor] model schema names no picture mode; nothing seeded";
        return false;
    }
    setRegister(VcpColorMode, modes.first(), MaxVcpValue);
    setAllowedValues(VcpColorMode, modes);
    seedCommonDefaults();
    return true;
}

bool SimulatedMonitor::seedForModel(const QString &model)
{
    QFile extended(QStringLiteral(":/schema/model/%1_ext.xml").arg(model));
    if (extended.open(QIODevice::ReadOnly) && listsAudioModes(extended.readAll()))
        addAudioRegisters();
    QFile schema(QStringLiteral(":/schema/model/%1.xml").arg(model));
    if (schema.open(QIODevice::ReadOnly) && seedFromModelSchema(schema.readAll()))
        return true;
    qWarning() << "[SimulatedMonitor] no usable model schema for" << model << "- common registers only";
    seedCommonDefaults();
    return false;
}

void SimulatedMonitor::seedCommonDefaults()
{
    QMutexLocker lock(&m_mutex);
    for (const Default &entry : commonDefaults()) {
        if (m_registers.contains(entry.code))
            continue;
        m_registers.insert(entry.code, Register{entry.current, entry.maximum, entry.allowed});
    }
}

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

void SimulatedMonitor::applyEqualiserWrite(int value)
{
    const int band = value >> 8;
    const int low = value & 0xFF;
    if (low == EqualiserSelect)
        m_selectedBand = band;
    else
        m_bandGainBytes.insert(band, low);
}

void SimulatedMonitor::setRegister(quint8 code, int current, int maximum)
{
    QMutexLocker lock(&m_mutex);
    Register &reg = m_registers[code];
    reg.current = current;
    reg.maximum = maximum;
}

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

void SimulatedMonitor::setFailEveryNth(int n)
{
    QMutexLocker lock(&m_mutex);
    m_failEveryNth = qMax(0, n);
    m_callsSinceNth = 0;
}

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

void SimulatedMonitor::setReadHook(quint8 code, ReadHook hook)
{
    QMutexLocker lock(&m_mutex);
    if (hook)
        m_readHooks.insert(code, std::move(hook));
    else
        m_readHooks.remove(code);
}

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

void SimulatedMonitor::clearTranscript()
{
    QMutexLocker lock(&m_mutex);
    m_transcript.clear();
    m_readCounts.clear();
    m_writeCounts.clear();
}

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

int SimulatedMonitor::latencyFor(quint8 code, Direction direction) const
{
    const Latency latency = m_latencies.value(code, m_defaultLatency);
    return direction == Direction::Read ? latency.readMs : latency.writeMs;
}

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

void SimulatedMonitor::record(const Transaction &transaction)
{
    QMutexLocker lock(&m_mutex);
    if (m_transcript.size() >= TranscriptLimit)
        m_transcript.removeFirst();
    m_transcript.append(transaction);
    auto &counts = transaction.direction == Direction::Read ? m_readCounts : m_writeCounts;
    ++counts[transaction.code];
}

void SimulatedMonitor::spend(int ms) const
{
    if (ms > 0)
        XClock::instance()->sleepFor(ms);
}

bool SimulatedMonitor::getVCP(quint8 code, int &current, int &maximum)
{
    Transaction transaction{XClock::now(), 0, Direction::Read, code, 0, false};
    bool ok = false;
    int replyCurrent = 0;
    int replyMaximum = 0;
    ReadHook hook;
    int latencyMs = 0;
    {
        QMutexLocker lock(&m_mutex);
        const bool unplugged = m_unplugged;
        ok = !unplugged && !injectedFailure(code);
        latencyMs = unplugged ? 0 : latencyFor(code, Direction::Read);
        const auto reg = m_registers.constFind(code);
        const bool known = reg != m_registers.constEnd();
        if (known) {
            replyCurrent = reg->current;
            replyMaximum = reg->maximum;
        }
        if (known && code == VcpEqualiser && m_equaliser)
            replyCurrent = m_bandGainBytes.value(m_selectedBand, 0);
        hook = m_readHooks.value(code);
        ok = ok && (known || hook);
    }
    spend(latencyMs);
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

bool SimulatedMonitor::setVCP(quint8 code, int value)
{
    Transaction transaction{XClock::now(), 0, Direction::Write, code, value, false};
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
        hook = m_writeHooks.value(code);
        ok = ok && (fits || hook);
    }
    spend(latencyMs);
    if (ok && hook)
        ok = hook(value);
    bool changed = false;
    if (ok && fits) {
        QMutexLocker lock(&m_mutex);
        // Looked up again: the hook or another thread may have changed the register file.
        const auto reg = m_registers.find(code);
        if (reg != m_registers.end() && value <= reg->maximum) {
            changed = reg->current != value;
            reg->current = value;
        }
        if (code == VcpEqualiser && m_equaliser)
            applyEqualiserWrite(value);
    }
    transaction.endMs = XClock::now();
    transaction.success = ok;
    record(transaction);
    if (changed)
        Q_EMIT valueChanged(code, value);
    return ok;
}
