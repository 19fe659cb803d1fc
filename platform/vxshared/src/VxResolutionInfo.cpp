/*
 * Holds a size, a frequency and a HiDPI flag, and counts the living objects of the whole process;
 * relaxed atomic steps are enough, as no other data depends on the count.
 */
#include "VxResolutionInfo.h"

#include <atomic>

namespace {
std::atomic<int> g_liveInstances{0};
} // namespace

VxResolutionInfo::VxResolutionInfo(const QSize &size, int frequency, bool hidpiSupport, QObject *parent)
    : QObject(parent)
    , m_size(size)
    , m_frequency(frequency)
    , m_hidpiSupport(hidpiSupport)
{
    g_liveInstances.fetch_add(1, std::memory_order_relaxed);
}

VxResolutionInfo::~VxResolutionInfo()
{
    g_liveInstances.fetch_sub(1, std::memory_order_relaxed);
}

int VxResolutionInfo::liveInstances()
{
    return g_liveInstances.load(std::memory_order_relaxed);
}

#include "moc_VxResolutionInfo.cpp"
