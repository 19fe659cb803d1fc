/*
 * Logs usage events and keeps the latest 10000 in one process-wide list behind a mutex. report()
 * stamps and logs an event before it takes the lock, so writing the log does not hold up other
 * threads, and readers get a copy of the list.
 */
#include "VxDataCollection.h"

#include "XClock.h"

#include <QDebug>
#include <QMetaEnum>
#include <QMutex>
#include <QMutexLocker>

namespace {

constexpr qsizetype kMaxRecordedEvents = 10000;

struct Recorder
{
    QMutex mutex;
    QList<VxUsageEvent> events;
};

Recorder &recorder()
{
    static Recorder instance;
    return instance;
}

QString enumText(const char *enumName, int value)
{
    const QMetaObject &mo = VxDataCollection::staticMetaObject;
    const QMetaEnum me = mo.enumerator(mo.indexOfEnumerator(enumName));
    const char *key = me.valueToKey(value);
    // A number the enumeration lacks is shown as digits, so the log line still tells what came in.
    return key ? QString::fromLatin1(key) : QString::number(value);
}

} // namespace

QString VxUsageEvent::toString() const
{
    // All nine texts go in through one arg() call, so a "%2" inside an event's value stays as it
    // is.
    return QStringLiteral("%1 %2 value=\"%3\" source=%4 params=[%5] module=%6 package=%7 monitor=%8/%9")
        .arg(kind == Kind::OnOff ? QStringLiteral("onoff") : QStringLiteral("custom"), enumText("Action", action),
             value, enumText("Source", source), parameters.join(QLatin1Char(',')), moduleName, packageName, modelName,
             serialNumber);
}

void VxDataCollection::report(const VxUsageEvent &event)
{
    VxUsageEvent stamped = event;
    if (!stamped.time.isValid())
        stamped.time = XClock::instance()->currentDateTime();
    qInfo().noquote() << "[VxDataCollection] usage event:" << stamped.toString();

    Recorder &r = recorder();
    QMutexLocker lock(&r.mutex);
    r.events.append(stamped);
    // Drops the oldest from the front: with 10001 events, one goes.
    if (r.events.size() > kMaxRecordedEvents)
        r.events.remove(0, r.events.size() - kMaxRecordedEvents);
}

QList<VxUsageEvent> VxDataCollection::recordedEvents()
{
    Recorder &r = recorder();
    QMutexLocker lock(&r.mutex);
    return r.events;
}

void VxDataCollection::clearRecordedEvents()
{
    Recorder &r = recorder();
    QMutexLocker lock(&r.mutex);
    r.events.clear();
}

#include "moc_VxDataCollection.cpp"
