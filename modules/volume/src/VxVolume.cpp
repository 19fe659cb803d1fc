#include "VxVolume.h"

#include "VxFrequencyGainHash.h"

#include <VxDataCollection.h>
#include <VxMonitorModel.h>
#include <VxShortcutAction.h>
#include <VxSyncTasks.h>

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

const QString VolumeKey = QStringLiteral("displayVolume");
const QString MuteKey = QStringLiteral("mute");
const QString AudioModeKey = QStringLiteral("audioMode");
const QString CurrentOutputKey = QStringLiteral("isCurrentAudioOutput");
const QString GainsKey = QStringLiteral("frequencyGainHash");

const QString SetVolumeTask = QStringLiteral("setDisplayVolume");
const QString SetMuteTask = QStringLiteral("setMute");
const QString SetAudioModeTask = QStringLiteral("setAudioMode");
const QString SetGainTask = QStringLiteral("setGain");
const QString ResetGainsTask = QStringLiteral("resetGains");

const QString VolumeWidget = QStringLiteral("VxVolumeWidget");
const QByteArray BuiltInSpeakerId = QByteArrayLiteral("BuiltInSpeakerDevice");

constexpr int BandSelect = 0xFF;

// The three tables live in function-local statics: each package that links the module gets
// its own, built on first use.

const QMap<QString, int> &audioModeMap()
{
    static const QMap<QString, int> map = {
        {QStringLiteral("Standard"), 1}, {QStringLiteral("Dialogue"), 2}, {QStringLiteral("Music"), 3},
        {QStringLiteral("Cinema"), 4},   {QStringLiteral("Game"), 5},     {QStringLiteral("Studio"), 6},
        {QStringLiteral("User"), 7},
    };
    return map;
}

const QHash<VxVolume::Frequency, QString> &frequencyStrHash()
{
    static const QHash<VxVolume::Frequency, QString> hash = {
        {VxVolume::Frequency100Hz, QStringLiteral("100Hz")},  {VxVolume::Frequency300Hz, QStringLiteral("300Hz")},
        {VxVolume::Frequency1KHz, QStringLiteral("1KHz")},    {VxVolume::Frequency30KHz, QStringLiteral("30KHz")},
        {VxVolume::Frequency100KHz, QStringLiteral("100KHz")},
    };
    return hash;
}

// Sign and magnitude: bit 4 marks a cut, the low four bits hold the dB.
const QHash<int, int> &gainHash()
{
    static const QHash<int, int> hash = {
        {0, 0x00},   {1, 0x01},   {2, 0x02},   {3, 0x03},   {4, 0x04},   {5, 0x05},   {6, 0x06},
        {-1, 0x11},  {-2, 0x12},  {-3, 0x13},  {-4, 0x14},  {-5, 0x15},  {-6, 0x16},
    };
    return hash;
}

QString onOff(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

int syncSource(bool first)
{
    return first ? VxDataCollection::SOURCE_FIRST_CONNECTION : VxDataCollection::SOURCE_SYNC;
}

} // namespace

VxVolume::VxVolume(VxMonitorModel *model)
    : VxModelModuleInterface(model)
{
    m_frequencyGainHash = new VxFrequencyGainHash(this);
    m_mediaDevices = VxMediaDevices::instance();
    // Automatic connections: the output handling runs on this module's (GUI) thread.
    connect(m_mediaDevices, &VxMediaDevices::systemVolumeChanged, this, &VxVolume::systemVolumeChanged);
    connect(m_mediaDevices, &QMediaDevices::audioOutputsChanged, this, &VxVolume::onAudioOutputChanged);
}

VxVolume::~VxVolume() = default;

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

std::optional<int> VxVolume::audioModeValue(const QString &mode)
{
    const auto it = audioModeMap().constFind(mode);
    if (it == audioModeMap().cend())
        return std::nullopt;
    return it.value();
}

QString VxVolume::audioModeName(int value)
{
    const auto &map = audioModeMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (it.value() == value)
            return it.key();
    }
    return {};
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

bool VxVolume::getAudioMode(QString &mode)
{
    int value = 0;
    if (!getVCP(VcpAudioMode, value))
        return false;
    mode = audioModeName(value);
    if (mode.isEmpty())
        qWarning() << "[VxVolume] audio mode value" << value << "from the monitor names no mode";
    return true;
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

// --- schema ---

void VxVolume::readSchemaExt(const QByteArray &xml)
{
    m_volumeEnable = loadVCPFunctionOnOffByCategory(xml, QStringLiteral("Volume"));
    int maximum = 0;
    if (loadVCPFunctionValueByCategory(xml, QStringLiteral("MaxVolume"), maximum)) {
        if (maximum >= 1)
            m_maxVolume = maximum;
        else
            qWarning() << "[VxVolume] MaxVolume" << maximum << "is no volume scale; keeping" << m_maxVolume;
    }

    QStringList modes;
    QStringList editable;
    QXmlStreamReader reader(xml);
    while (!xml.isEmpty() && !reader.atEnd() && !reader.hasError()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (attributes.value(QLatin1String("Value")) != QLatin1String("on"))
            continue;
        const QStringView category = attributes.value(QLatin1String("Category"));
        if (category == QLatin1String("Audio Mode"))
            modes.append(attributes.value(QLatin1String("Type")).toString());
        else if (category == QLatin1String("Editable Audio Mode"))
            editable.append(attributes.value(QLatin1String("Type")).toString());
    }
    if (!xml.isEmpty() && reader.hasError())
        qWarning() << "[VxVolume] extended schema does not parse:" << reader.errorString();
    m_audioModeList = modes;
    m_editableAudioModeList = editable;
    m_audioModeEnable = !m_audioModeList.isEmpty();
}

// --- queued requests ---

// --- volume and mute ---

void VxVolume::setDisplayVolume(int volume)
{
    volume = std::min(volume, m_maxVolume);
    if (volume < 1)
        volume = 0;
    if (!monitorModel()->isDDC() || !m_pendingRequests.begin(SetVolumeTask, volume, m_displayVolume))
        return;
    const bool other = monitorModel()->isOtherFunctionTrigger(this);
    postUniqueAtFront(this, SetVolumeTask, [this, volume, other] {
        qInfo() << "[VxVolume] setDisplayVolume:" << volume;
        const bool written = monitorModel()->setVolume(volume, 0);
        if (!written)
            qWarning() << "[VxVolume] the monitor refused volume" << volume;
        runOnOwner([&] { concludeVolumeWrite(volume, written, other); });
    });
}

void VxVolume::concludeVolumeWrite(int volume, bool written, bool other)
{
    m_pendingRequests.finish(SetVolumeTask, volume);
    if (!written) {
        Q_EMIT displayVolumeChanged();
        return;
    }
    m_displayVolume = volume;
    setModuleSetting(VolumeKey, volume);
    if (other)
        fireVolumeEvent(VxDataCollection::SOURCE_OTHER_FUNCTION);
    Q_EMIT displayVolumeChanged();
    // A new volume is meant to be heard.
    setMute(false);
}

void VxVolume::setMute(bool mute)
{
    if (!monitorModel()->isDDC() || !m_pendingRequests.begin(SetMuteTask, mute, m_mute))
        return;
    postUniqueAtFront(this, SetMuteTask, [this, mute] {
        qInfo() << "[VxVolume] setMute:" << onOff(mute);
        const bool written = monitorModel()->setMute(mute, 0);
        if (!written)
            qWarning() << "[VxVolume] the monitor refused mute" << onOff(mute);
        runOnOwner([&] { concludeMuteWrite(mute, written); });
    });
}

void VxVolume::concludeMuteWrite(bool mute, bool written)
{
    m_pendingRequests.finish(SetMuteTask, mute);
    if (written) {
        m_mute = mute;
        setModuleSetting(MuteKey, mute);
    }
    Q_EMIT muteChanged();
}

// --- audio mode ---

void VxVolume::setAudioMode(const QString &mode)
{
    const std::optional<int> value = audioModeValue(mode);
    if (!m_audioModeList.contains(mode) || !value) {
        qWarning() << "[VxVolume] audio mode" << mode << "is not offered by the monitor; keeping" << m_audioMode;
        return;
    }
    if (!monitorModel()->isDDC() || !m_pendingRequests.begin(SetAudioModeTask, mode, m_audioMode))
        return;
    const bool other = monitorModel()->isOtherFunctionTrigger(this);
    postUniqueAtFront(this, SetAudioModeTask, [this, mode, value, other] {
        qInfo() << "[VxVolume] setAudioMode:" << mode;
        ++m_audioWrites;
        const bool written = setVCP(VcpAudioMode, *value);
        if (!written)
            qWarning() << "[VxVolume] the monitor refused audio mode" << mode;
        runOnOwner([&] { concludeAudioModeWrite(mode, written, other); });
    });
}

void VxVolume::concludeAudioModeWrite(const QString &mode, bool written, bool other)
{
    m_pendingRequests.finish(SetAudioModeTask, mode);
    if (!written) {
        Q_EMIT audioModeChanged();
        return;
    }
    m_audioMode = mode;
    setModuleSetting(AudioModeKey, mode);
    if (other)
        fireAudioModeEvent(VxDataCollection::SOURCE_OTHER_FUNCTION);
    Q_EMIT audioModeChanged();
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

// --- usage events ---

void VxVolume::fireVolumeEvent(int source)
{
    fireCustomEvent(VxDataCollection::ACT_VOLUME, QString(), source, parametersStrings());
}

void VxVolume::fireAudioModeEvent(int source)
{
    fireCustomEvent(VxDataCollection::ACT_AUDIO_MODE, m_audioMode, source, {});
}

QStringList VxVolume::parametersStrings() const
{
    return {QString::number(m_displayVolume), QStringLiteral("n/a")};
}

void VxVolume::onFireUpdateSettingEventRequested(const QVariantHash &snapshot, int source)
{
    Q_UNUSED(source) // what the page changed is the user's, whoever asks
    if (m_displayVolume != snapshot.value(VolumeKey).toInt()
        || systemVolume() != snapshot.value(QStringLiteral("systemVolume")).toInt())
        fireVolumeEvent(VxDataCollection::SOURCE_USER);
    if (m_audioMode != snapshot.value(AudioModeKey).toString())
        fireAudioModeEvent(VxDataCollection::SOURCE_USER);
}

// --- sync ---

VxSyncTasks *VxVolume::syncPeriodically()
{
    if (!m_volumeEnable || !monitorModel()->isDDC())
        return nullptr;
    const bool first = monitorModel()->isFirstTimeConnected();
    const int source = syncSource(first);
    VxSyncTasks *tasks = newSyncTasks();
    // The tasks compare their readings with what the module shows now and hand over only what
    // differs. A first connection reports volume and audio mode whatever the monitor holds, so
    // nothing is held for them then: every reading of theirs is handed over.
    if (!first) {
        tasks->holdProperty("displayVolume");
        tasks->holdProperty("audioMode");
    }
    tasks->holdProperty("mute");
    for (Frequency frequency : frequencies())
        tasks->hold(heldGainName(frequency), m_frequencyGainHash->get(frequency));
    tasks->addTask([this, tasks, source, first] { syncVolume(tasks, source, first); });
    tasks->addTask([this, tasks] { syncMute(tasks); });
    if (m_audioModeEnable) {
        const QString shownMode = m_audioMode;
        const QHash<Frequency, int> shownGains = *m_frequencyGainHash;
        tasks->addTask([this, tasks, source, first, shownMode, shownGains] {
            syncAudioMode(tasks, source, first, shownMode, shownGains);
        });
    }
    return tasks;
}

QString VxVolume::heldGainName(Frequency frequency)
{
    return GainsKey + QLatin1Char('/') + frequencyToString(frequency);
}

void VxVolume::syncVolume(VxSyncTasks *tasks, int source, bool first)
{
    qInfo() << "[VxVolume] sync:" << monitorModel()->modelName();
    int current = 0;
    int maximum = m_maxVolume;
    if (!monitorModel()->getVolume(current, maximum))
        return;
    const bool valid = current >= 0 && current <= maximum && current <= m_maxVolume;
    if (!valid) {
        qWarning() << "[VxVolume] volume" << current << "from the monitor is out of range; keeping the current value";
        if (!first)
            return;
    }
    tasks->adopt(VolumeKey, valid ? current : -1, [this, valid, current, source, first] {
        if (valid && current != m_displayVolume) {
            qInfo() << "[VxVolume] sync volume changed:" << current;
            m_displayVolume = current;
            setModuleSetting(VolumeKey, current);
            Q_EMIT displayVolumeChanged();
            fireVolumeEvent(source);
        } else if (first) {
            fireVolumeEvent(VxDataCollection::SOURCE_FIRST_CONNECTION);
        }
    });
}

void VxVolume::syncMute(VxSyncTasks *tasks)
{
    bool muted = false;
    if (!monitorModel()->getMute(muted))
        return;
    tasks->adopt(MuteKey, muted, [this, muted] {
        if (muted == m_mute)
            return;
        qInfo() << "[VxVolume] sync mute changed:" << onOff(muted);
        m_mute = muted;
        setModuleSetting(MuteKey, muted);
        Q_EMIT muteChanged();
    });
}

void VxVolume::syncAudioMode(VxSyncTasks *tasks, int source, bool first, const QString &shownMode,
                             const QHash<Frequency, int> &shownGains)
{
    const int audioWrites = m_audioWrites.load();
    QString read;
    if (!getAudioMode(read))
        return;
    // A value that names no mode keeps the current one; a first connection reports it anyway.
    if (!read.isEmpty() || first) {
        tasks->adopt(AudioModeKey, read, [this, read, source, first] {
            if (!read.isEmpty() && read != m_audioMode) {
                qInfo() << "[VxVolume] sync audio mode changed:" << read;
                m_audioMode = read;
                setModuleSetting(AudioModeKey, read);
                Q_EMIT audioModeChanged();
                fireAudioModeEvent(source);
            } else if (first) {
                fireAudioModeEvent(VxDataCollection::SOURCE_FIRST_CONNECTION);
            }
        });
    }
    const QString mode = read.isEmpty() ? shownMode : read;
    if (m_editableAudioModeList.contains(mode))
        addGainSyncTasks(tasks, mode, shownGains, audioWrites);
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
        tasks->addNextTask([this, frequency, selected, untouched] {
            *selected = untouched() && selectFrequencyBand(frequency);
        });
        const int shownGain = shownGains.value(frequency, 0);
        tasks->addNextTask([this, tasks, frequency, selected, untouched, mode, shownGain, anyFound, anyTaken] {
            int gain = 0;
            if (!*selected || !untouched() || !readSelectedGain(frequency, gain))
                return;
            const auto take = [this, frequency, gain, mode, shownGain, anyTaken] {
                // Gains read under another mode than the one shown now are not this mode's, and
                // a gain the user set since the sync began is newer than the reading.
                if (mode != m_audioMode || m_frequencyGainHash->get(frequency) != shownGain
                    || gain == shownGain)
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

void VxVolume::syncAtBeginning()
{
    if (!m_volumeEnable)
        return;
    // The outputs and their signals belong to the GUI thread; this runs on the queue.
    runOnOwner([this] {
        updateAudioOutputList();
        updateIsCurrentAudioOutput();
        // The first connection reports the output in use even when nothing changes after it.
        if (monitorModel()->isFirstTimeConnected())
            fireCurrentAudioOutputEvent(false);
    });
}

// --- settings ---

std::optional<int> VxVolume::loadInt(const QString &key) const
{
    return storedInt(key);
}

std::optional<bool> VxVolume::loadBool(const QString &key) const
{
    return storedBool(key);
}

void VxVolume::loadSettings()
{
    if (!m_volumeEnable)
        return;
    m_restored.clear();
    if (const std::optional<int> volume = loadInt(VolumeKey)) {
        const int clamped = std::clamp(*volume, 0, m_maxVolume);
        if (clamped != *volume)
            qWarning() << "[VxVolume] stored volume" << *volume << "out of range; clamped to" << clamped;
        m_displayVolume = clamped;
        m_restored.insert(VolumeKey);
    }
    if (const std::optional<bool> mute = loadBool(MuteKey)) {
        m_mute = *mute;
        m_restored.insert(MuteKey);
    }
    if (hasModuleSetting(AudioModeKey)) {
        const QString mode = moduleSetting(AudioModeKey).toString();
        if (m_audioModeList.contains(mode) && audioModeValue(mode)) {
            m_audioMode = mode;
            m_restored.insert(AudioModeKey);
        } else {
            qWarning() << "[VxVolume] stored audio mode" << mode << "is not offered; not restored";
        }
    }
    if (const std::optional<bool> current = loadBool(CurrentOutputKey))
        m_isCurrentAudioOutput = *current;
    loadGains();
}

void VxVolume::loadGains()
{
    m_frequencyGainHash->clear();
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
        m_frequencyGainHash->insert(frequency, clamped);
    }
    if (!m_frequencyGainHash->isEmpty())
        m_restored.insert(GainsKey);
}

// --- apply ---

void VxVolume::applyValues()
{
    if (!m_volumeEnable || !monitorModel()->isDDC())
        return;
    // Values are taken on the GUI thread, the monitor is written here on the queue.
    QSet<QString> restored;
    int volume = 0;
    bool mute = false;
    QString mode;
    QHash<Frequency, int> gains;
    runOnOwner([&] {
        restored = m_restored;
        volume = m_displayVolume;
        mute = m_mute;
        mode = m_audioMode;
        gains = *m_frequencyGainHash;
    });

    const bool volumeWritten = restored.contains(VolumeKey) && applyVolume(volume);
    if (restored.contains(MuteKey))
        applyMute(mute);
    runOnOwner([this] { Q_EMIT isCurrentAudioOutputChanged(); });

    if (m_audioModeEnable && restored.contains(AudioModeKey) && applyAudioMode(mode)) {
        if (m_editableAudioModeList.contains(mode) && restored.contains(GainsKey)) {
            qInfo() << "[VxVolume] apply frequency gain:" << mode;
            applyGains(gains);
        }
        runOnOwner([this] { fireAudioModeEvent(VxDataCollection::SOURCE_RESTORE); });
    }
    if (volumeWritten)
        runOnOwner([this] { fireVolumeEvent(VxDataCollection::SOURCE_RESTORE); });
}

bool VxVolume::applyVolume(int volume)
{
    qInfo() << "[VxVolume] apply volume:" << volume;
    if (!monitorModel()->setVolume(volume, 0)) {
        qWarning() << "[VxVolume] the monitor refused volume" << volume;
        return false;
    }
    runOnOwner([this] { Q_EMIT displayVolumeChanged(); });
    return true;
}

bool VxVolume::applyMute(bool mute)
{
    qInfo() << "[VxVolume] apply mute:" << onOff(mute);
    if (!monitorModel()->setMute(mute, 0)) {
        qWarning() << "[VxVolume] the monitor refused mute" << onOff(mute);
        return false;
    }
    runOnOwner([this] { Q_EMIT muteChanged(); });
    return true;
}

bool VxVolume::applyAudioMode(const QString &mode)
{
    qInfo() << "[VxVolume] apply audio mode:" << mode;
    ++m_audioWrites;
    if (!setVCP(VcpAudioMode, *audioModeValue(mode))) {
        qWarning() << "[VxVolume] the monitor refused audio mode" << mode;
        return false;
    }
    runOnOwner([this] { Q_EMIT audioModeChanged(); });
    return true;
}

void VxVolume::applyGains(const QHash<Frequency, int> &gains)
{
    bool anyWritten = false;
    for (Frequency frequency : frequencies()) {
        const auto stored = gains.constFind(frequency);
        if (stored == gains.cend())
            continue;
        if (setFrequencyGainVCP(frequency, stored.value()))
            anyWritten = true;
        else
            qWarning() << "[VxVolume] the monitor refused gain" << stored.value() << "of" << frequency;
    }
    if (anyWritten)
        runOnOwner([this] { Q_EMIT frequencyGainHashChanged(); });
}

// --- shortcuts ---

void VxVolume::registerShortcutActions()
{
    if (!m_volumeEnable)
        return;
    registerShortcutAction(VxShortcutAction::Volume_LoopAllSpeakerOutput,
                           [this](QKeyEvent *event) { return loopSpeakerOutput(event); });
    if (m_audioModeEnable) {
        registerShortcutAction(VxShortcutAction::Volume_LoopAllAudioMode,
                               [this](QKeyEvent *event) { return loopAudioMode(event); });
    }
}

bool VxVolume::loopAudioMode(QKeyEvent *event)
{
    if (!monitorModel()->inWidgets(VolumeWidget) || (event && event->isAutoRepeat()))
        return false;
    const qsizetype index = m_audioModeList.indexOf(m_audioMode);
    if (index < 0)
        return false;
    setAudioMode(m_audioModeList.at((index + 1) % m_audioModeList.size()));
    return true;
}

bool VxVolume::loopSpeakerOutput(QKeyEvent *event)
{
    if (!monitorModel()->inWidgets(VolumeWidget) || (event && event->isAutoRepeat()))
        return false;
    const QByteArray defaultId = m_mediaDevices->defaultOutputId();
    const auto current = std::find_if(m_audioOutputs.cbegin(), m_audioOutputs.cend(),
                                      [&defaultId](const VxMediaDevices::Output &o) { return o.id == defaultId; });
    if (defaultId.isEmpty() || current == m_audioOutputs.cend())
        return false;
    const qsizetype next = (std::distance(m_audioOutputs.cbegin(), current) + 1) % m_audioOutputs.size();
    m_mediaDevices->setDefaultAudioOutputDevice(m_audioOutputs.at(next).id);
    return true;
}

// --- audio output ---

int VxVolume::systemVolume() const
{
    return m_mediaDevices->systemVolume();
}

void VxVolume::setDefaultAudioOutputDevice(const QVariantMap &entry)
{
    setDefaultAudioOutputDevice(VxMediaDevices::Output{VxMediaDevices::idOfEntry(entry), QString()});
}

void VxVolume::setDefaultAudioOutputDevice(const QAudioDevice &device)
{
    setDefaultAudioOutputDevice(VxMediaDevices::Output{device.id(), QString()});
}

void VxVolume::setDefaultAudioOutputDevice(const VxMediaDevices::Output &output)
{
    if (output.isNull()) {
        qWarning() << "[VxVolume] no audio output to switch to; ignored";
        return;
    }
    if (output.id == m_mediaDevices->defaultOutputId())
        return;
    // Marked before the switch: the platform may report it before it returns.
    m_pickedOutputId = output.id;
    if (!m_mediaDevices->setDefaultAudioOutputDevice(output.id))
        m_pickedOutputId.clear();
}

void VxVolume::onAudioOutputChanged()
{
    updateAudioOutputList();
    const bool changed = updateIsCurrentAudioOutput();
    const QByteArray picked = std::exchange(m_pickedOutputId, QByteArray());
    // The user's pick is reported as theirs only once the system shows it in use.
    if (!picked.isEmpty() && picked == m_mediaDevices->defaultOutputId())
        fireCustomEvent(VxDataCollection::ACT_AUDIO_OUTPUT, getEventName(), VxDataCollection::SOURCE_USER, {});
    else
        fireCurrentAudioOutputEvent(changed);
}

void VxVolume::updateAudioOutputList()
{
    m_audioOutputs = m_mediaDevices->outputs();
}

bool VxVolume::isMonitorSpeaker(const VxMediaDevices::Output &output) const
{
    const QString model = monitorModel()->modelName();
    if (output.isNull() || model.isEmpty())
        return false;
    // A whole word: "OS27Q1" is not the speaker of an "OS27Q1X".
    const QRegularExpression word(QStringLiteral("(?<![\\w])%1(?![\\w])").arg(QRegularExpression::escape(model)));
    return word.match(m_mediaDevices->deviceDisplayName(output)).hasMatch();
}

bool VxVolume::updateIsCurrentAudioOutput()
{
    const bool current = isMonitorSpeaker(m_mediaDevices->defaultOutput());
    if (current == m_isCurrentAudioOutput)
        return false;
    m_isCurrentAudioOutput = current;
    setModuleSetting(CurrentOutputKey, current);
    Q_EMIT isCurrentAudioOutputChanged();
    return true;
}

QString VxVolume::getEventName() const
{
    if (m_isCurrentAudioOutput)
        return QStringLiteral("monitor_speaker");
    if (m_mediaDevices->defaultOutput().id == BuiltInSpeakerId)
        return QStringLiteral("built_in_speaker");
    return QStringLiteral("others");
}

void VxVolume::fireCurrentAudioOutputEvent(bool changed)
{
    const bool first = monitorModel()->isFirstTimeConnected();
    if (first || changed)
        fireCustomEvent(VxDataCollection::ACT_AUDIO_OUTPUT, getEventName(), syncSource(first), {});
}
