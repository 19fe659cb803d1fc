#pragma once

#include <VxUsageEvent.h>

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <optional>

/** What tests compare of one usage event: where it came from, its value and its parameters. */
struct UsageEventRow
{
    int source = 0;
    QString value;
    QStringList parameters;

    bool operator==(const UsageEventRow &other) const
    {
        return source == other.source && value == other.value && parameters == other.parameters;
    }
};

/** "{source 1, on, [a, b]}" in test failure messages. */
char *toString(const UsageEventRow &row);

Q_DECLARE_METATYPE(UsageEventRow)

/**
 * The usage events recorded so far (VxDataCollection::recordedEvents()), narrowed to those a test
 * looks at. Each condition narrows the set; naming an action or a source again lets either through:
 *
 *     UsageEventFilter().action(VxDataCollection::ACT_BRIGHTNESS).source(VxDataCollection::SOURCE_RESTORE).events()
 *     UsageEventFilter().module("VxVolume").texts("{action}/{source}")   // {"37/3", ...}
 */
class UsageEventFilter
{
public:
    /** Events of `action`. */
    UsageEventFilter &action(int action);
    /** Events reported from `source`; a negative source lets every source through. */
    UsageEventFilter &source(int source);
    /** Events reported from any of `sources`; an empty list lets every source through. */
    UsageEventFilter &sources(const QList<int> &sources);
    /** Events reported by the module class `moduleName`. */
    UsageEventFilter &module(const QString &moduleName);
    /** Events of one kind (on/off or custom). */
    UsageEventFilter &kind(VxUsageEvent::Kind kind);

    bool matches(const VxUsageEvent &event) const;
    /** The matching events in the order they were recorded. */
    QList<VxUsageEvent> events() const;
    /**
     * The matching events, each written as `format` with "{action}", "{source}", "{value}",
     * "{parameters}" (joined with commas) and "{module}" filled in.
     */
    QStringList texts(const QString &format) const;
    /** The matching events as rows of source, value and parameters. */
    QList<UsageEventRow> rows() const;

    static QString text(const VxUsageEvent &event, const QString &format);

private:
    QList<int> m_actions;
    QList<int> m_sources;
    QString m_module;
    std::optional<VxUsageEvent::Kind> m_kind;
};
