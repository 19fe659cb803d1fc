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
 *                     "connection": "ddc" | "builtin", "busLatencyMs": 40,
 *                     "simulator": { ...SimulatedMonitor description... } } ] }
 * Only "package" and "model" are required.
 */
struct SimulatedMonitorSpec
{
    QString package;
    QString model;
    QString serial;
    bool builtIn = false;
    int busLatencyMs = -1;   ///< -1: the host's --bus-latency, else none
    QJsonObject simulator;   ///< register values, latency and failures for SimulatedMonitor

    /** Parses "Package:model[:serial]". */
    static bool fromCommandLine(const QString &text, SimulatedMonitorSpec *spec, QString *error);
    /** Parses a description file; bad entries are reported and skipped. */
    static QList<SimulatedMonitorSpec> fromFile(const QString &path, QString *error);
};
