#pragma once

#include <QHash>
#include <QJsonObject>
#include <QObject>

/**
 * Seconds spent in each scenario: one day of the scenario statistics, or the totals of the
 * range the statistics page shows. A scenario without time counts as 0.
 */
class VxDurationHash : public QObject
{
    Q_OBJECT

public:
    explicit VxDurationHash(QObject *parent = nullptr);
    ~VxDurationHash() override;

    /** The seconds spent in `scenario` (a VxScenario::Scenario value); 0 when none. */
    Q_INVOKABLE int get(int scenario) const { return m_seconds.value(scenario, 0); }
    /** Adds `seconds` to `scenario`. */
    void add(int scenario, int seconds);
    /** Adds every scenario's seconds of `other`. */
    void addAll(const VxDurationHash &other);
    void clear() { m_seconds.clear(); }
    bool isEmpty() const { return m_seconds.isEmpty(); }
    /** Scenario to seconds. */
    QHash<int, int> seconds() const { return m_seconds; }

    /** One member per scenario, keyed by its text ("work", ...; "" for a scenario outside 1 to 3). */
    QJsonObject toJsonObject() const;
    /**
     * A new hash with `parent`, from a stored day. A key that names no scenario counts as scenario
     * 0; a value that is no number, or a negative one, counts as 0 seconds (with a warning).
     */
    static VxDurationHash *fromJsonObject(const QJsonObject &object, QObject *parent);

private:
    QHash<int, int> m_seconds; // scenario -> seconds
};
