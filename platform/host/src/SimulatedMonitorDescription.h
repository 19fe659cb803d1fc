#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

/**
 * One simulated monitor the host attaches: which package and model it is, and how its
 * bus behaves.
 *
 * Description file (--monitors FILE.json):
 *   { "monitors": [ { "package": "OstraPackage", "model": "<model id>", "serial": "SIM-0001",
 *                     "connection": "ddc" | "builtin", "busLatencyMs": 40, "screen": 1,
 *                     "display": { "width": 1920, "height": 1080, "frequency": 60, "hidpi": false,
 *                                  "scaling": 100, "scalings": [100, 150], "pivot": 0,
 *                                  "modes": [ { "width": 1920, "height": 1080, "frequency": 60, "hidpi": false } ] },
 *                     "firmware": "26", "panelName": "<panel id>",
 *                     "simulator": { ...SimulatedMonitor description... } } ] }
 * "serial" is the serial number the monitor reports; "" is a monitor that reports none, as many do
 * over DDC/CI (default: "SIM" and the monitor's place in five digits, "SIM00001").
 * "screen" is an index into the screens (default: monitor i on screen i, else the primary one);
 * "display" changes what it names of the display the platform reports (default: a 4K or QHD panel
 * with several modes and scalings; see HostDisplayDescription::defaultDescription).
 * "firmware" is the firmware version the monitor reports, as text (a number is taken as its decimal
 * text; default "1.0.0"), "panelName" its panel identifier (default: the model).
 * Only "package" and "model" are required; an entry without them is skipped with a warning.
 * A file larger than maxFileBytes, without a "monitors" list, with no usable monitor in it, or
 * with a busLatencyMs or a simulator latency outside 0..maxBusLatencyMs is turned down as a whole.
 */
struct SimulatedMonitorDescription
{
    /** The longest bus transaction a simulated monitor may take, in milliseconds. */
    static constexpr int maxBusLatencyMs = 10000;
    /** The largest description file read; a larger one is turned down. */
    static constexpr int maxFileBytes = 1024 * 1024;

    QString package;
    QString model;
    QString serial;
    bool serialGiven = false; ///< the description names the serial ("" for none); else the host's default
    bool builtIn = false;
    int busLatencyMs = -1; ///< -1: the host's --bus-latency, else none
    QJsonObject simulator; ///< register values, latency and failures for SimulatedMonitor
    int screen = -1;       ///< index of its screen; -1: by its place in the list
    QJsonObject display;   ///< the display's modes, scaling and rotation; empty: from its screen
    QString firmware;      ///< the firmware version the monitor reports; empty: the host's default
    QString panelName;     ///< the panel identifier the monitor reports; empty: the host's default

    /** Parses "Package:model[:serial]". */
    static bool fromCommandLine(const QString &text, SimulatedMonitorDescription *description, QString *error);
    /** Parses a description file; `error` says why a file is turned down (then nothing is returned). */
    static QList<SimulatedMonitorDescription> fromFile(const QString &path, QString *error);

private:
    static QByteArray readCapped(const QString &path, QString *error);
    static bool readLatency(const QJsonObject &entry, int *latencyMs);
    /** A text field that may also be written as a whole number; empty (with a warning) for anything else. */
    static QString readText(const QJsonObject &entry, const char *key, qsizetype index, const QString &path);
};
