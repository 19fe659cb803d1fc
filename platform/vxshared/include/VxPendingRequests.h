#pragma once

#include "VxSharedExport.h"

#include <QMutex>
#include <QString>
#include <QVariant>
#include <QVariantHash>

/**
 * The newest value each queued setter of a module was asked for, while its task waits.
 *
 * A setter compares a new request with the newest one still on its way (or with the
 * stored value when none is), so that a quick on-then-off, or 50-then-40, ends at the
 * user's last choice and a repeated request queues nothing. Safe from any thread: the
 * setters run on the GUI thread, the tasks that finish requests on the model's queue.
 */
class VXSHARED_EXPORT VxPendingRequests
{
public:
    /**
     * True, and `value` remembered as the newest request of `setter`, when it differs from the
     * newest request still waiting (or from `stored` when none waits). False: nothing to do.
     */
    bool begin(const QString &setter, const QVariant &value, const QVariant &stored);
    /** Remembers `value` as the newest request of `setter` whatever was asked before (a forced write). */
    void force(const QString &setter, const QVariant &value);
    /** The newest value asked of `setter` while its task waits; `stored` when none waits. */
    QVariant newest(const QString &setter, const QVariant &stored) const;
    /** The task of `value` has run: forgets it, unless a newer request of `setter` waits. */
    void finish(const QString &setter, const QVariant &value);

private:
    mutable QMutex m_mutex;
    QVariantHash m_newest; // setter -> newest requested value
};
