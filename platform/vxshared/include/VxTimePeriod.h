#pragma once

#include "VxSharedExport.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QTime>

/**
 * A recurring time of day on chosen weekdays, such as "09:00 to 18:00 on Monday to Friday".
 *
 * Each chosen day holds the period [start, end): the start belongs to it, the end does not. An
 * end before the start runs past midnight and belongs to the start's day (22:00 to 06:00 on
 * Friday is Friday 22:00 up to Saturday 06:00). A start equal to the end is an empty period.
 * Days are numbered 1 (Monday) to 7 (Sunday), as the weekday row of the host's controls does.
 *
 * Stored as {"startTime": "hh:mm", "endTime": "hh:mm", "days": [1, ...]}. QML reads and edits a
 * period but never creates one.
 */
class VXSHARED_EXPORT VxTimePeriod : public QObject
{
    Q_OBJECT
    /** The time of day the period begins. */
    Q_PROPERTY(QTime startTime READ startTime NOTIFY modified)
    /** The time of day the period ends; before startTime: on the next day. */
    Q_PROPERTY(QTime endTime READ endTime NOTIFY modified)
    /** The weekdays the period begins on, 1 (Monday) to 7 (Sunday), ascending. */
    Q_PROPERTY(QList<int> days READ days NOTIFY modified)

public:
    /** An empty period: 00:00 to 00:00 on no day. */
    explicit VxTimePeriod(QObject *parent = nullptr);

    /**
     * The period stored in `object`; an empty period, with a warning, when a member is missing
     * or is not what the stored form holds.
     */
    static VxTimePeriod *fromJsonObject(const QJsonObject &object, QObject *parent = nullptr);
    /** The stored form of the period. */
    QJsonObject toJsonObject() const;

    QTime startTime() const { return m_startTime; }
    QTime endTime() const { return m_endTime; }
    QList<int> days() const { return m_days; }
    /** No moment lies in the period: no day is chosen or the start equals the end. */
    bool isEmpty() const { return m_days.isEmpty() || m_startTime == m_endTime; }

    /** Whether `time` lies inside the period; false for an invalid time. */
    bool inPeriod(const QDateTime &time) const;
    /**
     * The first moment strictly after `time` at which the period begins or ends; invalid for an
     * empty period or an invalid time.
     */
    QDateTime nextCheckTime(const QDateTime &time) const;

    /**
     * Sets the times and days (days outside 1 to 7 are dropped with a warning, repeats count once);
     * invalid times are refused with a warning and change nothing. Emits modified() once when
     * something changed.
     */
    Q_INVOKABLE void modify(const QTime &startTime, const QTime &endTime, const QList<int> &days);

Q_SIGNALS:
    /** The times or days changed. */
    void modified();

private:
    /** Where the period of `day` begins and ends; both invalid when `day` is not chosen. */
    QPair<QDateTime, QDateTime> occurrenceOn(const QDate &day) const;
    static QList<int> normalisedDays(const QList<int> &days);

    QTime m_startTime = QTime(0, 0);
    QTime m_endTime = QTime(0, 0);
    QList<int> m_days;
};
