/*
 * Remembers, per setter, the newest value that was requested and has not finished, so that begin()
 * can turn down a repeat and finish() can clear the entry; m_mutex guards the map.
 */
#include "VxPendingRequests.h"

#include <QMutexLocker>

bool VxPendingRequests::begin(const QString &setter, const QVariant &value, const QVariant &stored)
{
    QMutexLocker lock(&m_mutex);
    const auto pending = m_newest.constFind(setter);
    // With 50 stored and 60 pending, a request for 60 is a repeat, but one for 50 is new.
    const QVariant &newest = pending != m_newest.cend() ? pending.value() : stored;
    if (newest == value)
        return false;
    m_newest.insert(setter, value);
    return true;
}

QVariant VxPendingRequests::newest(const QString &setter, const QVariant &stored) const
{
    QMutexLocker lock(&m_mutex);
    return m_newest.value(setter, stored);
}

void VxPendingRequests::force(const QString &setter, const QVariant &value)
{
    QMutexLocker lock(&m_mutex);
    m_newest.insert(setter, value);
}

void VxPendingRequests::finish(const QString &setter, const QVariant &value)
{
    QMutexLocker lock(&m_mutex);
    // A newer request still on its way keeps its place.
    const auto pending = m_newest.find(setter);
    if (pending != m_newest.end() && pending.value() == value)
        m_newest.erase(pending);
}
