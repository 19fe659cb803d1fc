/*
 * Keeps volume, mute and audio mode in step between the user, the monitor and the stored settings.
 * A setter queues a write and its conclude method updates the member on the module's thread; a
 * periodic sync reads the monitor and adopts what differs; a restore holds stored values back
 * until applyValues() has written them. The members therefore show what the monitor accepted or
 * reported, not what was merely requested. readSchemaExt() has to run first, because the limits,
 * the mode lists and the enable flags it sets decide what the rest may do.
 */
#include "VxVolume.h"

#include "VxFrequencyGainHash.h"

#include <VxDataCollection.h>
#include <VxMonitorModel.h>
#include <VxShortcutAction.h>
#include <VxSyncTasks.h>

#include <QLoggingCategory>
#include <QDebug>
#include <QKeyEvent>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// Each name serves as the setting key, as the key of the restored value and as the name a sync
// reading is adopted under. syncPeriodically() passes the same spellings to holdProperty() as
// literals, so they have to stay equal.
const QString VolumeKey = QStringLiteral("displayVolume");
const QString MuteKey = QStringLiteral("mute");
const QString AudioModeKey = QStringLiteral("audioMode");

// Names both the queue task and the pending request, so begin() and finish() must be given the
// same one.
const QString SetVolumeTask = QStringLiteral("setDisplayVolume");
const QString SetMuteTask = QStringLiteral("setMute");
const QString SetAudioModeTask = QStringLiteral("setAudioMode");

const QString VolumeWidget = QStringLiteral("VxVolumeWidget");

// The tables live in function-local statics: each package that links the module gets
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

QString onOff(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

VxVolume::VxVolume(VxMonitorModel *model)
    : VxModelModuleInterface(model)
{
    // Parented to the module, which deletes it.
    m_frequencyGainHash = new VxFrequencyGainHash(this);
    m_mediaDevices = VxMediaDevices::instance();
    // Automatic connections: the output handling runs on this module's (GUI) thread.
    connect(m_mediaDevices, &VxMediaDevices::systemVolumeChanged, this, &VxVolume::systemVolumeChanged);
    connect(m_mediaDevices, &QMediaDevices::audioOutputsChanged, this, &VxVolume::onAudioOutputChanged);
}

VxVolume::~VxVolume() = default;

int VxVolume::syncSource(bool first)
{
    return first ? VxDataCollection::SOURCE_FIRST_CONNECTION : VxDataCollection::SOURCE_SYNC;
}

// --- encodings ---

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
    // The map is ordered by name, so finding a name by its value takes a scan. The values are
    // distinct, so the first match is the only one.
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (it.value() == value)
            return it.key();
    }
    return {};
}

bool VxVolume::getAudioMode(QString &mode)
{
    // False means the read failed. A value outside the table still returns true, with an empty
    // mode: 7 gives "User", 9 gives an empty string. syncAudioMode() depends on telling the two
    // apart.
    int value = 0;
    if (!getVCP(VcpAudioMode, value))
        return false;
    mode = audioModeName(value);
    if (mode.isEmpty())
        qWarning() << "[VxVolume] audio mode value" << value << "from the monitor names no mode";
    return true;
}

// --- schema ---

void VxVolume::readSchemaExt(const QByteArray &xml)
{
    m_volumeEnable = loadVCPFunctionOnOffByCategory(xml, QStringLiteral("Volume"));
    int maximum = 0;
    if (loadVCPFunctionValueByCategory(xml, QStringLiteral("MaxVolume"), maximum)) {
        // A maximum below 1 would leave no usable scale, so the previous one stays in force.
        if (maximum >= 1)
            m_maxVolume = maximum;
        else
            qWarning() << "[VxVolume] MaxVolume" << maximum << "is no volume scale; keeping" << m_maxVolume;
    }

    // Collected in locals and assigned at the end, so modes from an earlier schema do not linger.
    QStringList modes;
    QStringList editable;
    QXmlStreamReader reader(xml);
    while (!xml.isEmpty() && !reader.atEnd() && !reader.hasError()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        // Any element can contribute, whatever its tag. One with Category "Audio Mode", Type
        // "Music" and Value "on" adds "Music"; other values of Value leave the mode out.
        if (attributes.value(QLatin1String("Value")) != QLatin1String("on"))
            continue;
        const QStringView category = attributes.value(QLatin1String("Category"));
        if (category == QLatin1String("Audio Mode"))
            modes.append(attributes.value(QLatin1String("Type")).toString());
        else if (category == QLatin1String("Editable Audio Mode"))
            editable.append(attributes.value(QLatin1String("Type")).toString());
    }
    // Modes read before the parse error are kept. Empty input skips both the loop and this warning
    // and leaves the lists empty.
    if (!xml.isEmpty() && reader.hasError())
        qWarning() << "[VxVolume] extended schema does not parse:" << reader.errorString();
    m_audioModeList = modes;
    m_editableAudioModeList = editable;
    // Syncing, restoring and cycling the audio mode all hang on this flag.
    m_audioModeEnable = !m_audioModeList.isEmpty();
}

// --- queued requests ---

// --- volume and mute ---

void VxVolume::setDisplayVolume(int volume)
{
    // With a maximum of 100, a request for 130 becomes 100 and one for -5 becomes 0.
    volume = std::min(volume, m_maxVolume);
    if (volume < 1)
        volume = 0;
    // The DDC test comes first, so no pending request is recorded for a monitor that will not get
    // the write.
    if (!monitorModel()->isDDC() || !m_pendingRequests.begin(SetVolumeTask, volume, m_displayVolume))
        return;
    // Captured at the time of the request and carried along by value, as the task runs later, when
    // another trigger may be active.
    const bool other = monitorModel()->isOtherFunctionTrigger(this);
    postUniqueAtFront(this, SetVolumeTask, [this, volume, other] {
        qInfo() << "[VxVolume] setDisplayVolume:" << volume;
        const bool written = monitorModel()->setVolume(volume, 0);
        if (!written)
            qWarning() << "[VxVolume] the monitor refused volume" << volume;
        // The members belong to the module's thread, so the outcome is handled there.
        runOnOwner([&] { concludeVolumeWrite(volume, written, other); });
    });
}

void VxVolume::concludeVolumeWrite(int volume, bool written, bool other)
{
    // Closed whether the write worked or not, or the request would stay pending.
    m_pendingRequests.finish(SetVolumeTask, volume);
    if (!written) {
        // m_displayVolume still has the old value. The signal makes a view that already shows the
        // requested one read it again.
        Q_EMIT displayVolumeChanged();
        return;
    }
    // Has to be set before the event, whose parameters are built from this member.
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
        // Goes through the owner for the same reason as the volume: m_mute and the setting change
        // on its thread.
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
    // Emitted for a refusal as well, so a toggle in the page falls back to the state still held.
    Q_EMIT muteChanged();
}

// --- audio mode ---

void VxVolume::setAudioMode(const QString &mode)
{
    // Both tests are needed: the schema may list a name that has no code here, and the table has
    // modes this monitor may not list.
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
        // Counted before the write, so that gain reading started earlier can tell that the audio
        // settings were touched meanwhile.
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
    // Assigned ahead of fireAudioModeEvent(), which reports this member.
    m_audioMode = mode;
    setModuleSetting(AudioModeKey, mode);
    if (other)
        fireAudioModeEvent(VxDataCollection::SOURCE_OTHER_FUNCTION);
    Q_EMIT audioModeChanged();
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
    // A volume of 40 is reported as "40" and "n/a".
    return {QString::number(m_displayVolume), QStringLiteral("n/a")};
}

void VxVolume::onFireUpdateSettingEventRequested(const QVariantHash &snapshot, int source)
{
    // Volume and system volume share one event, so a change of both is reported once. A key
    // missing from the snapshot reads as 0 or as an empty string and is compared as such.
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
    // A null result stands for nothing to sync.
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
    // Bands without an entry are held as 0, the value get() returns for them.
    for (Frequency frequency : frequencies())
        tasks->hold(heldGainName(frequency), m_frequencyGainHash->get(frequency));
    tasks->addTask([this, tasks, source, first] { syncVolume(tasks, source, first); });
    tasks->addTask([this, tasks] { syncMute(tasks); });
    if (m_audioModeEnable) {
        // Copied now because the task runs on the queue, while these members belong to the
        // module's thread.
        const QString shownMode = m_audioMode;
        const QHash<Frequency, int> shownGains = *m_frequencyGainHash;
        tasks->addTask([this, tasks, source, first, shownMode, shownGains] {
            syncAudioMode(tasks, source, first, shownMode, shownGains);
        });
    }
    return tasks;
}

void VxVolume::syncVolume(VxSyncTasks *tasks, int source, bool first)
{
    qCInfo(roundLog()) << "[VxVolume] sync:" << monitorModel()->modelName();
    int current = 0;
    // Starts from the known scale and is then passed to getVolume() together with the reading.
    int maximum = m_maxVolume;
    if (!monitorModel()->getVolume(current, maximum))
        return;
    // The reading has to fit both scales: with m_maxVolume at 50, a reading of 70 is refused even
    // if the monitor gives 100 as its maximum.
    const bool valid = current >= 0 && current <= maximum && current <= m_maxVolume;
    if (!valid) {
        qWarning() << "[VxVolume] volume" << current << "from the monitor is out of range; keeping the current value";
        if (!first)
            return;
    }
    // On a first connection an unusable reading is handed over as -1 just so that the callback
    // runs; valid is false then, so -1 never reaches m_displayVolume. The callback compares once
    // more with the current member. Either branch fires one event, so a first connection reports
    // the volume once, changed or not.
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
    // A changed mute state is stored and signalled, but unlike volume and audio mode it fires no
    // usage event.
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
    // Taken before the mode is read and passed on to the gain tasks, so a mode write from here on
    // shows up as a different count.
    const int audioWrites = m_audioWrites.load();
    QString read;
    // A failed read ends the gain reading too, since it is not known which mode the gains would
    // belong to.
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
    // With an unknown code, the mode shown when the sync was set up decides whether gains are
    // read.
    const QString mode = read.isEmpty() ? shownMode : read;
    if (m_editableAudioModeList.contains(mode))
        addGainSyncTasks(tasks, mode, shownGains, audioWrites);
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
    // What the monitor plays is the monitor's until it takes the stored values.
    if (const std::optional<int> volume = loadInt(VolumeKey)) {
        // Limited to the monitor's scale: with a maximum of 100, a stored 130 is restored as 100.
        const int clamped = std::clamp(*volume, 0, m_maxVolume);
        if (clamped != *volume)
            qWarning() << "[VxVolume] stored volume" << *volume << "out of range; clamped to" << clamped;
        keepRestoredValue(VolumeKey, clamped);
    }
    if (const std::optional<bool> mute = loadBool(MuteKey))
        keepRestoredValue(MuteKey, *mute);
    if (hasModuleSetting(AudioModeKey)) {
        const QString mode = moduleSetting(AudioModeKey).toString();
        // The code check matters later: applyAudioMode() dereferences audioModeValue() without
        // testing it, so a mode without a code must not be kept.
        if (m_audioModeList.contains(mode) && audioModeValue(mode)) {
            keepRestoredValue(AudioModeKey, mode);
        } else {
            qWarning() << "[VxVolume] stored audio mode" << mode << "is not offered; not restored";
        }
    }
    // Set directly instead of being held back, because it is not a value the monitor has to
    // accept. applyValues() emits its change signal.
    if (const std::optional<bool> current = loadBool(CurrentOutputKey))
        m_isCurrentAudioOutput = *current;
    loadGains();
}

// --- apply ---

void VxVolume::applyValues()
{
    if (!m_volumeEnable || !monitorModel()->isDDC())
        return;
    // The first function writes to the monitor, the second takes the value over into the member.
    // The write bypasses setDisplayVolume(), whose conclusion would unmute and so disturb the mute
    // state restored next.
    const bool volumeWritten = applyRestoredValue(
        VolumeKey,
        [this](const QVariant &volume) {
            qInfo() << "[VxVolume] apply volume:" << volume.toInt();
            return monitorModel()->setVolume(volume.toInt(), 0);
        },
        [this](const QVariant &volume) {
            m_displayVolume = volume.toInt();
            Q_EMIT displayVolumeChanged();
        });
    applyRestoredValue(
        MuteKey,
        [this](const QVariant &mute) {
            qInfo() << "[VxVolume] apply mute:" << onOff(mute.toBool());
            return monitorModel()->setMute(mute.toBool(), 0);
        },
        [this](const QVariant &mute) {
            m_mute = mute.toBool();
            Q_EMIT muteChanged();
        });
    runOnOwner([this] { Q_EMIT isCurrentAudioOutputChanged(); });

    // Gains follow the mode and are written just when the mode was taken, is editable and has
    // restored gains. If the mode fails, neither the gains nor its event follow.
    if (m_audioModeEnable && applyAudioMode()) {
        // The gains belong to an editable mode the monitor has just taken.
        const QString mode = restoredValue(AudioModeKey).value_or(QVariant()).toString();
        if (m_editableAudioModeList.contains(mode) && hasRestoredValue(GainsKey)) {
            qInfo() << "[VxVolume] apply frequency gain:" << mode;
            applyGains();
        }
        runOnOwner([this] { fireAudioModeEvent(VxDataCollection::SOURCE_RESTORE); });
    }
    if (volumeWritten)
        runOnOwner([this] { fireVolumeEvent(VxDataCollection::SOURCE_RESTORE); });
}

bool VxVolume::applyAudioMode()
{
    return applyRestoredValue(
        AudioModeKey,
        [this](const QVariant &mode) {
            qInfo() << "[VxVolume] apply audio mode:" << mode.toString();
            // Counts like a user's write in setAudioMode(), so gain reading can notice a restore
            // as well.
            ++m_audioWrites;
            return setVCP(VcpAudioMode, *audioModeValue(mode.toString()));
        },
        [this](const QVariant &mode) {
            m_audioMode = mode.toString();
            Q_EMIT audioModeChanged();
        });
}

// --- shortcuts ---

void VxVolume::registerShortcutActions()
{
    // The flags come from the schema, so actions registered before it is read would be missing.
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
    // A held key sends repeats, and cycling on each would race through the modes. The event may be
    // null, hence the test before it is used.
    if (!monitorModel()->inWidgets(VolumeWidget) || (event && event->isAutoRepeat()))
        return false;
    const qsizetype index = m_audioModeList.indexOf(m_audioMode);
    if (index < 0)
        return false;
    // Wraps around: with four modes, index 3 leads to (3 + 1) % 4 = 0. An empty list has already
    // returned through the negative index, so the divisor is never 0.
    setAudioMode(m_audioModeList.at((index + 1) % m_audioModeList.size()));
    return true;
}

bool VxVolume::loopSpeakerOutput(QKeyEvent *event)
{
    if (!monitorModel()->inWidgets(VolumeWidget) || (event && event->isAutoRepeat()))
        return false;
    // The cycle starts from the system's current default output, which may have been changed
    // outside this module.
    const QByteArray defaultId = m_mediaDevices->defaultOutputId();
    const auto current = std::find_if(m_audioOutputs.cbegin(), m_audioOutputs.cend(),
                                      [&defaultId](const VxMediaDevices::Output &o) { return o.id == defaultId; });
    // An empty output list also ends here, which keeps the modulo below from dividing by 0.
    if (defaultId.isEmpty() || current == m_audioOutputs.cend())
        return false;
    // With three outputs, the one at index 2 is followed by the one at index 0.
    const qsizetype next = (std::distance(m_audioOutputs.cbegin(), current) + 1) % m_audioOutputs.size();
    m_mediaDevices->setDefaultAudioOutputDevice(m_audioOutputs.at(next).id);
    return true;
}

#include "moc_VxVolume.cpp"
