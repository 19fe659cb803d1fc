#include "VxVolume.h"

#include <VxDataCollection.h>
#include <MonitorInfo.h>
#include <VxMonitorModel.h>

#include <QDebug>
#include <QRegularExpression>

#include <utility>

namespace {

const QByteArray BuiltInSpeakerId = QByteArrayLiteral("BuiltInSpeakerDevice");

} // namespace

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
    // Both of two monitors of one model find their model in either speaker's name; where the
    // platform says whose speakers an output is, that decides: the display first, as two monitors
    // may report the same serial number, or none.
    if (output.monitorDisplay != 0) {
        const QSharedPointer<MonitorInfo> info = monitorModel()->info();
        return info && output.monitorDisplay == info->nativeDisplayId;
    }
    if (!output.monitorModel.isEmpty())
        return output.monitorModel == model && output.monitorSerial == monitorModel()->serialNumber();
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
