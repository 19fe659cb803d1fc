/*
 * Turns a command-line text or a JSON file into descriptions of the monitors to simulate.
 * fromFile() reads the file up to a size cap, checks its outer shape and then goes through the
 * entries in order. A bad latency ends the reading and turns down the whole file, an unusable text
 * or screen index only falls back to a default with a warning, and an entry without package or
 * model is skipped. Failures travel as text in `error`, which the caller must pass in empty.
 */
#include "SimulatedMonitorDescription.h"

#include <XS.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtDebug>

namespace {

// A value from the file for an error message: numbers as written, texts shortened.
QString shownValue(const QJsonValue &value)
{
    // Fifteen digits keep a large number as the user knows it: 86400000 stays 86400000, where the
    // default of six digits would show 8.64e+07.
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 15);
    if (value.isString())
        return QLatin1Char('"') + value.toString().left(40) + QLatin1Char('"');
    return QStringLiteral("that is no number");
}

bool isLatencyMs(const QJsonValue &value)
{
    // Anything but a number becomes -1 here and fails. The range is tested before the cast to int,
    // which is undefined for a double that does not fit. The cast then finds fractions: 40 passes,
    // 40.5 fails because int gives 40, and 10001 is already over the cap.
    const double ms = value.toDouble(-1);
    return value.isDouble() && ms >= 0 && ms <= SimulatedMonitorDescription::maxBusLatencyMs && ms == double(int(ms));
}

// The first latency of a simulator description ("latency": {"read", "write", "codes": {code:
// {"read", "write"}}}) outside 0..maxBusLatencyMs, named as the file writes it; empty when all fit.
QString latencyOverTheCap(const QJsonObject &simulator, QJsonValue *value)
{
    // A missing "latency", or one that is no object, becomes an empty object here; its lookups are
    // then undefined and count as fitting.
    const QJsonObject latency = simulator.value(QLatin1String("latency")).toObject();
    for (const char *direction : {"read", "write"}) {
        *value = latency.value(QLatin1String(direction));
        if (!value->isUndefined() && !isLatencyMs(*value))
            return QStringLiteral("simulator latency %1").arg(QLatin1String(direction));
    }
    const QJsonObject codes = latency.value(QLatin1String("codes")).toObject();
    for (auto code = codes.begin(); code != codes.end(); ++code) {
        for (const char *direction : {"read", "write"}) {
            *value = code.value().toObject().value(QLatin1String(direction));
            if (!value->isUndefined() && !isLatencyMs(*value))
                return QStringLiteral("simulator latency %1 of code %2").arg(QLatin1String(direction), code.key());
        }
    }
    // `value` now holds whatever was looked up last, so the caller must go by the returned name
    // and not by the value.
    return {};
}

} // namespace

bool SimulatedMonitorDescription::fromCommandLine(const QString &text, SimulatedMonitorDescription *description,
                                                  QString *error)
{
    const QStringList fields = text.split(':');
    // "A:b" and "A:b:S1" pass, while "A:b:S:1" has four fields and is refused, so a serial cannot
    // contain a colon. The description is written only after this check and stays untouched on
    // failure.
    if (fields.size() < 2 || fields.size() > 3 || fields[0].isEmpty() || fields[1].isEmpty()) {
        *error = QStringLiteral("--monitor wants Package:model[:serial], got \"%1\"").arg(text);
        return false;
    }
    description->package = fields[0];
    description->model = fields[1];
    description->serial = fields.value(2);
    // "A:b" and "A:b:" both leave the serial empty and so not given; only a description file can
    // ask for a monitor that reports none.
    description->serialGiven = !description->serial.isEmpty();
    return true;
}

// An empty result is no sign of failure, since an empty file gives one too; only the text in
// `error` tells them apart.
QByteArray SimulatedMonitorDescription::readCapped(const QString &path, QString *error)
{
    if (QFileInfo(path).isDir()) {
        *error = QStringLiteral("%1 cannot be read: it is a folder").arg(path);
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString());
        return {};
    }
    // Read one byte past the cap, so that an endless file (/dev/zero) ends too.
    const QByteArray data = file.read(qint64(maxFileBytes) + 1);
    // The extra byte tells a full file from one that is too large: 1048576 bytes are accepted,
    // 1048577 are not.
    if (data.size() > maxFileBytes) {
        *error = QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(maxFileBytes);
        return {};
    }
    return data;
}

// False means the value is there but unusable. A missing one is fine and gives -1, yet a -1
// written in the file is refused, since the range starts at 0.
bool SimulatedMonitorDescription::readLatency(const QJsonObject &entry, int *latencyMs)
{
    const QJsonValue value = entry.value(QLatin1String("busLatencyMs"));
    if (value.isUndefined()) {
        *latencyMs = -1;
        return true;
    }
    if (!isLatencyMs(value))
        return false;
    *latencyMs = value.toInt();
    return true;
}

QString SimulatedMonitorDescription::readText(const QJsonObject &entry, const char *key, qsizetype index,
                                              const QString &path)
{
    const QJsonValue value = entry.value(QLatin1String(key));
    if (value.isUndefined())
        return {};
    // An empty text is returned without a warning and then means the same as a missing key.
    if (value.isString())
        return value.toString().left(64);
    // Whole numbers from 0 to 1e9 are taken, so 26 becomes "26", while 1.5 is warned about and has
    // to be written as a text. The upper bound comes before the cast to keep it within qint64.
    const double number = value.toDouble(-1);
    if (value.isDouble() && number >= 0 && number <= 1e9 && number == double(qint64(number)))
        return QString::number(qint64(number));
    qWarning() << "[SimulatedMonitorDescription] monitor" << index + 1 << "of" << path << "has no usable" << key
               << "; the host's default applies";
    return {};
}

QList<SimulatedMonitorDescription> SimulatedMonitorDescription::fromFile(const QString &path, QString *error)
{
    // readCapped() sets `error` only when it fails and never clears it, so a text left over from
    // before would be taken for a failure here.
    const QByteArray data = readCapped(path, error);
    if (!error->isEmpty())
        return {};
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = QStringLiteral("%1 is not valid JSON: %2 at byte %3")
                     .arg(path, parseError.errorString())
                     .arg(parseError.offset);
        return {};
    }
    if (!document.isObject()) {
        *error = QStringLiteral("%1 is not a monitor description: the top level is not a JSON object").arg(path);
        return {};
    }
    const QJsonValue monitors = document.object().value(QLatin1String("monitors"));
    if (!monitors.isArray()) {
        *error = QStringLiteral("%1 is not a monitor description: \"monitors\" must be a list of monitors").arg(path);
        return {};
    }

    QList<SimulatedMonitorDescription> descriptions;
    const QJsonArray entries = monitors.toArray();
    if (entries.isEmpty()) {
        // An empty list is a mistake, not a wish for the default monitors the host attaches without a file.
        *error = QStringLiteral("%1 lists no monitors").arg(path);
        return {};
    }
    // Latencies are checked before package and model, so a bad one turns the file down even in an
    // entry that would have been skipped. The messages count monitors from 1.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // An entry that is no object becomes an empty one, passes the latency checks and is
        // skipped at the end of the loop for want of a package.
        const QJsonObject object = entries.at(i).toObject();
        SimulatedMonitorDescription description;
        if (!readLatency(object, &description.busLatencyMs)) {
            // Turned down like --bus-latency: a typo must not leave the bus at a day per transaction.
            *error = QStringLiteral("%1: monitor %2 has busLatencyMs %3; it wants milliseconds between 0 and %4")
                         .arg(path)
                         .arg(i + 1)
                         .arg(shownValue(object.value(QLatin1String("busLatencyMs"))))
                         .arg(maxBusLatencyMs);
            return {};
        }
        description.package = XS::optString(object, "package");
        description.model = XS::optString(object, "model");
        const QJsonValue serial = object.value(QLatin1String("serial"));
        // The type decides, not the content: "" counts as given and means a monitor without a
        // serial, while a missing key or a number leaves the host's default in force.
        description.serialGiven = serial.isString();
        description.serial = serial.toString();
        description.builtIn = XS::optString(object, "connection") == QLatin1String("builtin");
        description.simulator = object.value("simulator").toObject();
        QJsonValue badLatency;
        const QString latencyName = latencyOverTheCap(description.simulator, &badLatency);
        if (!latencyName.isEmpty()) {
            *error = QStringLiteral("%1: monitor %2 has %3 %4; it wants milliseconds between 0 and %5")
                         .arg(path)
                         .arg(i + 1)
                         .arg(latencyName, shownValue(badLatency))
                         .arg(maxBusLatencyMs);
            return {};
        }
        description.display = object.value("display").toObject();
        description.firmware = readText(object, "firmware", i, path);
        description.panelName = readText(object, "panelName", i, path);
        const QJsonValue screen = object.value(QLatin1String("screen"));
        if (!screen.isUndefined()) {
            // Whole numbers from 0 to 63 are taken. Anything else, such as 1.5 or "1", leaves the
            // index at -1 and keeps the monitor.
            const double index = screen.toDouble(-1);
            if (screen.isDouble() && index >= 0 && index < 64 && index == double(int(index)))
                description.screen = int(index);
            else
                qWarning() << "[SimulatedMonitorDescription] monitor" << i + 1 << "of" << path
                           << "has no usable screen index; it goes by its place";
        }
        if (description.package.isEmpty() || description.model.isEmpty()) {
            qWarning() << "[SimulatedMonitorDescription] skipping an entry of" << path << "without package and model";
            continue;
        }
        descriptions.append(description);
    }
    // Reached when every entry was skipped; the empty list then comes with a reason.
    if (descriptions.isEmpty())
        *error = QStringLiteral("%1 lists no monitor with a package and a model").arg(path);
    return descriptions;
}
