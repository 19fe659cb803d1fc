#pragma once

#include "VistrelQmlExport.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/**
 * A single-shot timer of package QML that runs on the platform's clock, so that tests move it
 * on with the fake clock instead of waiting. `restart()` starts the whole interval again; only
 * the newest start fires.
 */
class VISTRELQML_EXPORT VxClockTimer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /** Milliseconds from a start until `triggered`. */
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)
    /** True from a start until it fires or is stopped. */
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    explicit VxClockTimer(QObject *parent = nullptr);

    int interval() const { return m_interval; }
    void setInterval(int interval);
    bool running() const { return m_running; }

    /** Starts the interval from now, dropping any earlier start. */
    Q_INVOKABLE void restart();
    /** Drops the pending start; nothing fires. */
    Q_INVOKABLE void stop();

Q_SIGNALS:
    void intervalChanged();
    void runningChanged();
    /** The interval passed since the newest start. */
    void triggered();

private:
    void setRunning(bool running);
    void fire(quint64 generation);

    int m_interval = 1000;
    bool m_running = false;
    quint64 m_generation = 0; // counts starts and stops; a scheduled shot fires only if still the newest
};
