#include "HostAudioOutputs.h"

#include "HostMonitorNames.h"

#include <QAudioDevice>
#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMediaDevices>

#include <algorithm>

HostAudioOutputs::HostAudioOutputs(QObject *parent)
    : QObject(parent)
{
}

HostAudioOutputs::~HostAudioOutputs() = default;

QList<VxMediaDevices::Output> HostAudioOutputs::machineOutputs()
{
    QList<VxMediaDevices::Output> outputs;
    for (const QAudioDevice &device : QMediaDevices::audioOutputs())
        outputs.append({device.id(), device.description()});
    return outputs;
}

QList<VxMediaDevices::Output> HostAudioOutputs::buildTable(const QList<MonitorSpeaker> &speakers,
                                                           const QList<VxMediaDevices::Output> &machineOutputs)
{
    QList<VxMediaDevices::Output> table{{QByteArray(BuiltInSpeakerId), QStringLiteral("Built-in Speakers")}};
    // Two monitors may report the same model and serial number, or none: like the Monitor menu,
    // the names tell them apart. The model stays in the name, where a volume module looks for its
    // monitor's speakers. The id and the output name the monitor's display, which is each
    // monitor's own, so that each monitor claims only its own speakers.
    QList<HostMonitorNames::Monitor> monitors;
    for (const MonitorSpeaker &speaker : speakers)
        monitors.append({speaker.model, speaker.serial});
    const QStringList monitorNames = HostMonitorNames::shortNames(monitors);
    for (qsizetype i = 0; i < speakers.size(); ++i) {
        const MonitorSpeaker &speaker = speakers.at(i);
        VxMediaDevices::Output output{QByteArrayLiteral("display-audio-") + QByteArray::number(speaker.display),
                                      QStringLiteral("%1 Speakers").arg(monitorNames.at(i)), speaker.model,
                                      speaker.serial};
        output.monitorDisplay = speaker.display;
        table.append(output);
    }
    for (const VxMediaDevices::Output &output : machineOutputs) {
        const bool taken = std::any_of(table.cbegin(), table.cend(),
                                       [&output](const VxMediaDevices::Output &o) { return o.id == output.id; });
        if (!output.isNull() && !taken)
            table.append(output);
    }
    return table;
}

void HostAudioOutputs::start(const QList<MonitorSpeaker> &speakers)
{
    m_speakers = speakers;
    if (!m_machine) {
        m_machine = new QMediaDevices(this);
        connect(m_machine, &QMediaDevices::audioOutputsChanged, this, &HostAudioOutputs::refresh);
    }
    refresh();
}

void HostAudioOutputs::refresh()
{
    VxMediaDevices *devices = VxMediaDevices::instance();
    const QList<VxMediaDevices::Output> table = buildTable(m_speakers, machineOutputs());
    // The user's pick stays while its output is there; the built-in speakers otherwise.
    QByteArray defaultId = devices->defaultOutputId();
    const bool present = std::any_of(table.cbegin(), table.cend(),
                                     [&defaultId](const VxMediaDevices::Output &o) { return o.id == defaultId; });
    if (defaultId.isEmpty() || !present)
        defaultId = BuiltInSpeakerId;
    devices->setOutputs(table, defaultId);
}

bool HostAudioOutputs::loadFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    const QJsonArray outputs = document.object().value(QLatin1String("outputs")).toArray();
    if (!document.isObject() || outputs.isEmpty()) {
        *error = QStringLiteral("%1 lists no audio outputs (%2)").arg(path, parseError.errorString());
        return false;
    }
    delete m_machine; // the file's table stands as it is
    m_machine = nullptr;
    VxMediaDevices::instance()->setOutputEntries(outputs.toVariantList(),
                                                 document.object().value(QLatin1String("default")).toString());
    return true;
}

#include "moc_HostAudioOutputs.cpp"
