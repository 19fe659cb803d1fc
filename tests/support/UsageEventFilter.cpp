/*
 * Narrows the recorded usage events by conditions that are chained on one object. The setters only
 * store conditions; events() reads the record anew at each call and tests each event with
 * matches(), and texts() and rows() convert its result. A filter can therefore be built before the
 * events it is to find.
 */
#include "UsageEventFilter.h"

#include <VxDataCollection.h>

#include <QTest>

// QTest finds this overload for failure messages and frees the returned array itself. Value and
// parameters are filled in by one arg() call, so a "%3" inside the value stays as it is.
char *toString(const UsageEventRow &row)
{
    return QTest::toString(QStringLiteral("{source %1, %2, [%3]}")
                               .arg(row.source)
                               .arg(row.value, row.parameters.join(QStringLiteral(", "))));
}

UsageEventFilter &UsageEventFilter::action(int action)
{
    m_actions.append(action);
    return *this;
}

UsageEventFilter &UsageEventFilter::source(int source)
{
    if (source >= 0)
        m_sources.append(source);
    return *this;
}

UsageEventFilter &UsageEventFilter::sources(const QList<int> &sources)
{
    // Adds to the sources named earlier: source(1) followed by sources({2, 3}) accepts all three.
    m_sources.append(sources);
    return *this;
}

UsageEventFilter &UsageEventFilter::module(const QString &moduleName)
{
    // Replaces an earlier module name instead of adding to it, as kind() does with the kind.
    m_module = moduleName;
    return *this;
}

UsageEventFilter &UsageEventFilter::kind(VxUsageEvent::Kind kind)
{
    m_kind = kind;
    return *this;
}

// Values within one list are alternatives, while the four conditions must all hold:
// action(37).source(1).source(3) accepts action 37 from source 1 or 3. A condition left unset
// accepts everything, so a default filter matches each event.
bool UsageEventFilter::matches(const VxUsageEvent &event) const
{
    return (m_actions.isEmpty() || m_actions.contains(event.action))
           && (m_sources.isEmpty() || m_sources.contains(event.source))
           && (m_module.isEmpty() || event.moduleName == m_module) && (!m_kind || event.kind == *m_kind);
}

QList<VxUsageEvent> UsageEventFilter::events() const
{
    QList<VxUsageEvent> matching;
    for (const VxUsageEvent &event : VxDataCollection::recordedEvents()) {
        if (matches(event))
            matching.append(event);
    }
    return matching;
}

QStringList UsageEventFilter::texts(const QString &format) const
{
    QStringList written;
    for (const VxUsageEvent &event : events())
        written.append(text(event, format));
    return written;
}

QList<UsageEventRow> UsageEventFilter::rows() const
{
    QList<UsageEventRow> rows;
    for (const VxUsageEvent &event : events())
        rows.append({event.source, event.value, event.parameters});
    return rows;
}

// With value "on" and parameters a and b, the format "{value}:{parameters}" gives "on:a,b".
QString UsageEventFilter::text(const VxUsageEvent &event, const QString &format)
{
    QString written = format;
    // The value goes last: a value that reads like a placeholder is not filled in again.
    written.replace(QLatin1String("{action}"), QString::number(event.action));
    written.replace(QLatin1String("{source}"), QString::number(event.source));
    written.replace(QLatin1String("{parameters}"), event.parameters.join(QLatin1Char(',')));
    written.replace(QLatin1String("{module}"), event.moduleName);
    written.replace(QLatin1String("{value}"), event.value);
    return written;
}
