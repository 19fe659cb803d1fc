/*
 * Reads simulated monitors from a command-line text or a JSON file into plain records. The command
 * line gives one monitor or an error. A file gives a list, in file order, of the entries that name
 * both a package and a model; the others are dropped with a warning.
 */
#include "SimulatedMonitorSpec.h"

#include <XS.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QtDebug>

bool SimulatedMonitorSpec::fromCommandLine(const QString &text, SimulatedMonitorSpec *spec, QString *error)
{
    const QStringList fields = text.split(':');
    if (fields.size() < 2 || fields.size() > 3 || fields[0].isEmpty() || fields[1].isEmpty()) {
        *error = QStringLiteral("--monitor wants Package:model[:serial], got \"%1\"").arg(text);
        return false;
    }
    spec->package = fields[0];
    spec->model = fields[1];
    // value() gives an empty text when there is no third field, where an index would be out of
    // range.
    spec->serial = fields.value(2);
    return true;
}

QList<SimulatedMonitorSpec> SimulatedMonitorSpec::fromFile(const QString &path, QString *error)
{
    QList<SimulatedMonitorSpec> specs;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(XS::loadData(path), &parseError);
    if (!document.isObject()) {
        *error = QStringLiteral("%1 is not a monitor description: %2").arg(path, parseError.errorString());
        return specs;
    }
    // A missing "monitors", or one that is no list, becomes an empty array: the loop does not run
    // and the result is empty with `error` left as it was.
    const QJsonArray monitors = document.object().value("monitors").toArray();
    for (const QJsonValue &entry : monitors) {
        const QJsonObject object = entry.toObject();
        SimulatedMonitorSpec spec;
        spec.package = XS::optString(object, "package");
        spec.model = XS::optString(object, "model");
        spec.serial = XS::optString(object, "serial");
        spec.builtIn = XS::optString(object, "connection") == QLatin1String("builtin");
        spec.busLatencyMs = XS::optInt(object, "busLatencyMs", -1);
        spec.simulator = object.value("simulator").toObject();
        // Tested after the other fields are read, and it ends only this entry; the ones around it
        // still count.
        if (spec.package.isEmpty() || spec.model.isEmpty()) {
            qWarning() << "[SimulatedMonitorSpec] skipping an entry of" << path << "without package and model";
            continue;
        }
        specs.append(spec);
    }
    return specs;
}
