#pragma once

#include <QList>
#include <QString>
#include <QStringList>

/**
 * How the host names monitors where several may look alike: two monitors of one model may
 * report the same serial number, or none (common over DDC/CI). Every name a list gives is its
 * own, so the user can tell the monitors apart in the Monitor menu and among the audio outputs.
 */
class HostMonitorNames
{
public:
    /** What a monitor reports of itself (outside input). */
    struct Monitor
    {
        QString model;
        QString serial;
    };

    /**
     * The Monitor menu's titles, in the order given: "model (serial)", or the model alone for a
     * monitor that reports no serial number; where titles would match, each is followed by its
     * number among them ("OS27Q1 #2").
     */
    static QStringList titles(const QList<Monitor> &monitors);
    /**
     * Short names, in the order given: the model, with the serial number where another monitor
     * is of the same model; numbered as titles() numbers where they would still match.
     */
    static QStringList shortNames(const QList<Monitor> &monitors);

private:
    static QString withSerial(const Monitor &monitor);
    /** `names` with " #n" added to each name that occurs more than once, so that none repeats. */
    static QStringList numberedWhereAlike(const QStringList &names);
};
