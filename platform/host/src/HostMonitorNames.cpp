/*
 * Turns the models and serial numbers that monitors report into names that differ from each other.
 * Both public functions first build a plain name per monitor, then let numberedWhereAlike() number
 * the repeats, keeping the order given.
 */
#include "HostMonitorNames.h"

#include <QHash>
#include <QSet>

#include <algorithm>

QString HostMonitorNames::withSerial(const Monitor &monitor)
{
    return monitor.serial.isEmpty() ? monitor.model : QStringLiteral("%1 (%2)").arg(monitor.model, monitor.serial);
}

QStringList HostMonitorNames::titles(const QList<Monitor> &monitors)
{
    QStringList names;
    for (const Monitor &monitor : monitors)
        names.append(withSerial(monitor));
    return numberedWhereAlike(names);
}

QStringList HostMonitorNames::shortNames(const QList<Monitor> &monitors)
{
    QStringList names;
    for (const Monitor &monitor : monitors) {
        // The count includes the monitor itself, hence more than one.
        const bool sharedModel = std::count_if(monitors.cbegin(), monitors.cend(), [&monitor](const Monitor &other) {
                                     return other.model == monitor.model;
                                 }) > 1;
        names.append(sharedModel ? withSerial(monitor) : monitor.model);
    }
    return numberedWhereAlike(names);
}

QStringList HostMonitorNames::numberedWhereAlike(const QStringList &names)
{
    QSet<QString> taken(names.cbegin(), names.cend());
    QHash<QString, int> lastNumber;
    QStringList numbered;
    for (const QString &name : names) {
        if (names.count(name) == 1) {
            numbered.append(name);
            continue;
        }
        // A model may itself end in " #2": the next free number then.
        QString candidate;
        // Names in the input are taken from the start: "A", "A", "A #2" become "A #1", "A #3", "A
        // #2", because the second "A" finds "A #2" occupied and moves on.
        do {
            candidate = QStringLiteral("%1 #%2").arg(name).arg(++lastNumber[name]);
        } while (taken.contains(candidate));
        taken.insert(candidate);
        numbered.append(candidate);
    }
    return numbered;
}
