#pragma once

#include <VxMediaDevices.h>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QMediaDevices;

/**
 * Fills the platform's audio-output table (VxMediaDevices) the way a desktop shows its
 * outputs: the computer's built-in speakers (id "BuiltInSpeakerDevice"), one speaker per
 * attached monitor whose volume module offers speakers (named after its model, and its serial
 * number too where several monitors share the model, and a number where they would still read
 * the same, as HostMonitorNames names them; its id names the monitor's display), and, where
 * the machine has an audio server, its Qt Multimedia outputs, followed as they come and go.
 * The user's pick in a widget moves only the table's default, which a refresh keeps while
 * that output is still there.
 *
 * A file given with --audio-outputs replaces the table once; the machine's outputs are not
 * followed then. Its form: {"outputs": [{"id": "...", "name": "..."}, ...], "default": "..."}.
 */
class HostAudioOutputs : public QObject
{
    Q_OBJECT

public:
    /** One monitor's speaker: the monitor's model and serial, and its display (MonitorInfo::nativeDisplayId). */
    struct MonitorSpeaker
    {
        QString model;
        QString serial;
        uint display = 0;
    };

    static constexpr const char *BuiltInSpeakerId = "BuiltInSpeakerDevice";

    explicit HostAudioOutputs(QObject *parent = nullptr);
    ~HostAudioOutputs() override;

    /** Builds the table from the built-in speakers, `speakers` and the machine's outputs, and follows the machine. */
    void start(const QList<MonitorSpeaker> &speakers);
    /** Replaces the table from a JSON file; false (with `error`) when the file does not describe outputs. */
    bool loadFile(const QString &path, QString *error);

    /** The table the built-in speakers, `speakers` and the machine's `machineOutputs` make. */
    static QList<VxMediaDevices::Output> buildTable(const QList<MonitorSpeaker> &speakers,
                                                    const QList<VxMediaDevices::Output> &machineOutputs);
    /** The machine's Qt Multimedia outputs; empty without an audio server. */
    static QList<VxMediaDevices::Output> machineOutputs();

private:
    void refresh();

    QList<MonitorSpeaker> m_speakers;
    QMediaDevices *m_machine = nullptr; // follows the machine's outputs; null once a file replaced the table
};
