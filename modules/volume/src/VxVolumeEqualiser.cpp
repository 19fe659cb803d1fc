#include "VxVolume.h"

#include "VxFrequencyGainHash.h"

#include <VxMonitorModel.h>
#include <VxSyncTasks.h>

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

const QString SetGainTask = QStringLiteral("setGain");
const QString ResetGainsTask = QStringLiteral("resetGains");

constexpr int BandSelect = 0xFF;

// The tables live in function-local statics: each package that links the module gets
// its own, built on first use.
const QHash<VxVolume::Frequency, QString> &frequencyStrHash()
{
    static const QHash<VxVolume::Frequency, QString> hash = {
        {VxVolume::Frequency100Hz, QStringLiteral("100Hz")},   {VxVolume::Frequency300Hz, QStringLiteral("300Hz")},
        {VxVolume::Frequency1KHz, QStringLiteral("1KHz")},     {VxVolume::Frequency30KHz, QStringLiteral("30KHz")},
        {VxVolume::Frequency100KHz, QStringLiteral("100KHz")},
    };
    return hash;
}

// Sign and magnitude: bit 4 marks a cut, the low four bits hold the dB.
const QHash<int, int> &gainHash()
{
    static const QHash<int, int> hash = {
        {0, 0x00},  {1, 0x01},  {2, 0x02},  {3, 0x03},  {4, 0x04},  {5, 0x05},  {6, 0x06},
        {-1, 0x11}, {-2, 0x12}, {-3, 0x13}, {-4, 0x14}, {-5, 0x15}, {-6, 0x16},
    };
    return hash;
}

} // namespace

// --- encodings ---

QString VxVolume::frequencyToString(Frequency frequency)
{
    return frequencyStrHash().value(frequency);
}

VxVolume::Frequency VxVolume::frequencyFromString(const QString &text)
{
    const auto &hash = frequencyStrHash();
    for (auto it = hash.cbegin(); it != hash.cend(); ++it) {
        if (it.value() == text)
            return it.key();
    }
    return Frequency(0);
}

QList<VxVolume::Frequency> VxVolume::frequencies()
{
    return {Frequency100Hz, Frequency300Hz, Frequency1KHz, Frequency30KHz, Frequency100KHz};
}

std::optional<int> VxVolume::gainByte(int gain)
{
    const auto it = gainHash().constFind(gain);
    if (it == gainHash().cend())
        return std::nullopt;
    return it.value();
}

std::optional<int> VxVolume::gainOfByte(int byte)
{
    const auto &hash = gainHash();
    for (auto it = hash.cbegin(); it != hash.cend(); ++it) {
        if (it.value() == byte)
            return it.key();
    }
    return std::nullopt;
}

// The equaliser is a select-then-read register: the start-up's read cache of the base would
// answer one band's read with another's, so both halves go to the monitor model's bus directly.
bool VxVolume::setFrequencyGainVCP(Frequency frequency, int gain)
{
    const std::optional<int> byte = gainByte(gain);
    if (!byte || frequencyToString(frequency).isEmpty()) {
        qWarning() << "[VxVolume] no equaliser value for" << frequency << gain << "; not written";
        return false;
    }
    if (monitorModel()->isTearingDown())
        return false;
    ++m_audioWrites;
    return monitorModel()->MonitorModel::setVCP(VcpEqualiser, (int(frequency) << 8) | *byte);
}

bool VxVolume::getFrequencyGainVCP(Frequency frequency, int &gain)
{
    return selectFrequencyBand(frequency) && readSelectedGain(frequency, gain);
}

bool VxVolume::selectFrequencyBand(Frequency frequency)
{
    if (monitorModel()->isTearingDown())
        return false;
    return monitorModel()->MonitorModel::setVCP(VcpEqualiser, (int(frequency) << 8) | BandSelect);
}

bool VxVolume::readSelectedGain(Frequency frequency, int &gain)
{
    if (monitorModel()->isTearingDown())
        return false;
    int reply = 0;
    int maximum = 0;
    if (!monitorModel()->MonitorModel::getVCP(VcpEqualiser, reply, maximum))
        return false;
    // Some monitors answer with the band in the high byte, others with the gain byte alone.
    const int high = reply >> 8;
    const std::optional<int> value =
        (high == 0 || high == int(frequency)) ? gainOfByte(reply & 0xFF) : std::optional<int>();
    if (!value) {
        qWarning() << "[VxVolume] equaliser reply" << Qt::hex << reply << "is no gain of band"
                   << frequencyToString(frequency) << "; keeping the current gain";
        return false;
    }
    gain = *value;
    return true;
}

// --- equaliser ---

void VxVolume::setGain(Frequency frequency, int gain)
{
    const QString band = frequencyToString(frequency);
    if (band.isEmpty()) {
        qWarning() << "[VxVolume] no equaliser band" << int(frequency) << "; gain not written";
        return;
    }
    gain = std::clamp(gain, MinGain, MaxGain);
    const QString key = SetGainTask + band;
    if (!monitorModel()->isDDC() || !m_pendingRequests.begin(key, gain, m_frequencyGainHash->get(frequency)))
        return;
    postUniqueAtFront(this, key, [this, frequency, gain, key] {
        qInfo() << "[VxVolume] setGain:" << frequency << gain;
        const bool written = setFrequencyGainVCP(frequency, gain);
        if (!written)
            qWarning() << "[VxVolume] the monitor refused gain" << gain << "of" << frequency;
        runOnOwner([&] {
            m_pendingRequests.finish(key, gain);
            if (written) {
                m_frequencyGainHash->insert(frequency, gain);
                persistGains();
            }
            Q_EMIT frequencyGainHashChanged();
        });
    });
}

void VxVolume::resetGains()
{
    if (!monitorModel()->isDDC())
        return;
    postUniqueAtFront(this, ResetGainsTask, [this] {
        qInfo() << "[VxVolume] resetGains";
        QList<Frequency> reset;
        for (Frequency frequency : frequencies()) {
            if (setFrequencyGainVCP(frequency, 0))
                reset.append(frequency);
            else
                qWarning() << "[VxVolume] the monitor refused to reset" << frequency;
        }
        runOnOwner([&] {
            for (Frequency frequency : std::as_const(reset))
                m_frequencyGainHash->insert(frequency, 0);
            if (!reset.isEmpty())
                persistGains();
            Q_EMIT frequencyGainHashChanged();
        });
    });
}

void VxVolume::persistGains()
{
    const QJsonObject gains = m_frequencyGainHash->toJsonObject();
    setModuleSetting(GainsKey, QString::fromUtf8(QJsonDocument(gains).toJson(QJsonDocument::Compact)));
}

// --- sync ---

QString VxVolume::heldGainName(Frequency frequency)
{
    return GainsKey + QLatin1Char('/') + frequencyToString(frequency);
}

void VxVolume::addGainSyncTasks(VxSyncTasks *tasks, const QString &mode, const QHash<Frequency, int> &shownGains,
                                int audioWrites)
{
    // One bus transaction per queue task: a band is selected in one task and read in the next,
    // so a user's write waits for one transaction at most. An audio-mode or gain write of the
    // user that gets in between moves the select or the gains, so the rest of this sync's band
    // reads are dropped; the next sync reads them again.
    const auto untouched = [this, audioWrites] { return m_audioWrites.load() == audioWrites; };
    const auto anyFound = std::make_shared<bool>(false);
    const auto anyTaken = std::make_shared<bool>(false); // GUI thread, while the findings are handed over
    for (Frequency frequency : frequencies()) {
        const auto selected = std::make_shared<bool>(false);
        tasks->addNextTask(
            [this, frequency, selected, untouched] { *selected = untouched() && selectFrequencyBand(frequency); });
        const int shownGain = shownGains.value(frequency, 0);
        tasks->addNextTask([this, tasks, frequency, selected, untouched, mode, shownGain, anyFound, anyTaken] {
            int gain = 0;
            if (!*selected || !untouched() || !readSelectedGain(frequency, gain))
                return;
            const auto take = [this, frequency, gain, mode, shownGain, anyTaken] {
                // Gains read under another mode than the one shown now are not this mode's, and
                // a gain the user set since the sync began is newer than the reading.
                if (mode != m_audioMode || m_frequencyGainHash->get(frequency) != shownGain || gain == shownGain)
                    return;
                m_frequencyGainHash->insert(frequency, gain);
                *anyTaken = true;
            };
            *anyFound = tasks->adopt(heldGainName(frequency), gain, take) || *anyFound;
        });
    }
    tasks->addNextTask([this, tasks, anyFound, anyTaken] {
        if (!*anyFound)
            return;
        // Named after no property: the gains are kept and signalled once, after every band's change.
        tasks->adopt(QStringLiteral("gainsTaken"), true, [this, anyTaken] {
            if (!*anyTaken)
                return;
            qInfo() << "[VxVolume] sync frequency gain changed";
            persistGains();
            Q_EMIT frequencyGainHashChanged();
        });
    });
}

// --- settings ---

void VxVolume::loadGains()
{
    if (!hasModuleSetting(GainsKey))
        return;
    const QVariant stored = moduleSetting(GainsKey);
    QJsonObject gains;
    if (stored.typeId() == QMetaType::QVariantMap) {
        gains = QJsonObject::fromVariantMap(stored.toMap());
    } else {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(stored.toString().toUtf8(), &error);
        if (!document.isObject()) {
            qWarning() << "[VxVolume] stored gains are no JSON object:" << error.errorString() << "; not restored";
            return;
        }
        gains = document.object();
    }
    QVariantHash restored; // band name -> gain
    for (auto it = gains.constBegin(); it != gains.constEnd(); ++it) {
        const Frequency frequency = frequencyFromString(it.key());
        if (frequencyToString(frequency).isEmpty() || !it.value().isDouble()) {
            qWarning() << "[VxVolume] stored gain" << it.key() << it.value() << "names no band gain; skipped";
            continue;
        }
        const int gain = it.value().toInt();
        const int clamped = std::clamp(gain, MinGain, MaxGain);
        if (clamped != gain)
            qWarning() << "[VxVolume] stored gain" << gain << "of" << it.key() << "out of range; clamped to" << clamped;
        restored.insert(frequencyToString(frequency), clamped);
    }
    if (!restored.isEmpty())
        keepRestoredValue(GainsKey, restored);
}

// --- apply ---

void VxVolume::applyGains()
{
    const QVariantHash gains = restoredValue(GainsKey).value_or(QVariant()).toHash();
    QHash<Frequency, int> written;
    for (Frequency frequency : frequencies()) {
        const auto stored = gains.constFind(frequencyToString(frequency));
        if (stored == gains.cend())
            continue;
        if (setFrequencyGainVCP(frequency, stored.value().toInt()))
            written.insert(frequency, stored.value().toInt());
        else
            qWarning() << "[VxVolume] the monitor refused gain" << stored.value().toInt() << "of" << frequency;
    }
    if (written.isEmpty())
        return;
    // Only the bands the monitor took become the module's.
    runOnOwner([&] {
        m_frequencyGainHash->insert(written);
        Q_EMIT frequencyGainHashChanged();
    });
}
