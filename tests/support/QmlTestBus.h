#pragma once

#include "QmlTestFacet.h"

#include <QVariantList>

/**
 * `fixture.bus`: the simulated DDC/CI monitors behind the test's monitor models (VCP registers,
 * failures, the bus transcript) and their queues. Monitors are passed as their models.
 */
class QmlTestBus : public QmlTestFacet
{
    Q_OBJECT

public:
    using QmlTestFacet::QmlTestFacet;

    /** The register's current value; -1 for a monitor the test did not attach. */
    Q_INVOKABLE int registerValue(QObject *monitor, int code) const;
    /** Sets a register's current value as the monitor itself would change it. */
    Q_INVOKABLE void setRegister(QObject *monitor, int code, int value);
    /** Makes every bus call on `code` fail, as a monitor that stops answering it (false: it answers again). */
    Q_INVOKABLE void setCodeFailing(QObject *monitor, int code, bool failing);
    /** Values successfully written to `code` since the transcript was last cleared. */
    Q_INVOKABLE QVariantList writesTo(QObject *monitor, int code) const;
    /** The bus transcript: {direction: "read"/"write", code, value, success, startMs, endMs}. */
    Q_INVOKABLE QVariantList transcript(QObject *monitor) const;
    Q_INVOKABLE void clearTranscript(QObject *monitor);

    /** Keeps `monitor`'s queue busy so that requests pile up (and coalesce) until releaseQueue(). */
    Q_INVOKABLE void holdQueue(QObject *monitor);
    /** Lets a held queue run, then drains. */
    Q_INVOKABLE void releaseQueue(QObject *monitor);
    /** Queues one sync of the module of class `moduleClassName` and drains. */
    Q_INVOKABLE void syncModule(QObject *monitor, const QString &moduleClassName);
};
