#include "HostHeap.h"

#include <QFile>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <thread>
#include <vector>

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define VISTREL_HEAP_ON_HUGE_PAGES 1
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23 // Linux 5.14; older C library headers lack the name
#endif
#endif

namespace {
constexpr std::uintptr_t hugePageSize = std::uintptr_t(2) << 20;
} // namespace

bool HostHeap::hugePagesOnRequest()
{
    // "always [madvise] never": the bracketed word is the current mode.
    QFile mode(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
    if (!mode.open(QIODevice::ReadOnly))
        return false;
    const QByteArray modes = mode.readAll();
    return modes.contains("[madvise]") || modes.contains("[always]");
}

bool HostHeap::glibcAllocates()
{
#ifdef VISTREL_HEAP_ON_HUGE_PAGES
    // A sanitizer's allocator can stand in for glibc's in code not compiled for the sanitizer
    // (a test program links it in): glibc then has no heap of its own to report.
    return mallinfo2().arena > 0;
#else
    return false;
#endif
}

void HostHeap::prefaultInBackground(void *start, std::size_t length)
{
#ifdef VISTREL_HEAP_ON_HUGE_PAGES
    // The kernel clears a huge page when it is first written, and on a virtual machine the host
    // backs it then too: paid there, it held up whichever thread first allocated from the page
    // (the GUI thread, building the tiles). Populating writes nothing, so the allocator may hand
    // the memory out meanwhile; a kernel before 5.14 refuses, and the pages come as before.
    std::thread([start, length] { madvise(start, length, MADV_POPULATE_WRITE); }).detach();
#else
    Q_UNUSED(start);
    Q_UNUSED(length);
#endif
}

bool HostHeap::reserveOnHugePages(std::size_t reserve)
{
#ifdef VISTREL_HEAP_ON_HUGE_PAGES
    if (!glibcAllocates() || !hugePagesOnRequest())
        return false;
    // Every thread allocates from this heap: the QML loader thread and the monitors' queues
    // would each grow an arena of their own on 4 KiB pages, page fault by page fault.
    mallopt(M_ARENA_MAX, 1);
    // The next growth of the heap takes the reserve as well, and frees do not give it back.
    // (Set by hand, these fix glibc's mmap threshold at its 128 KiB default: larger blocks are
    // mapped on their own as before, but the threshold no longer rises as such blocks are freed.)
    mallopt(M_TOP_PAD, int(reserve));
    mallopt(M_TRIM_THRESHOLD, int(2 * reserve));
    char *const start = static_cast<char *>(sbrk(0));
    // Allocations below the mmap threshold come from the heap: a few of them use up what is
    // left of it and make it grow. Two MiB at most: a heap with more room left stays as it is.
    std::vector<void *> blocks;
    constexpr std::size_t blockSize = 64 * 1024;
    while (static_cast<char *>(sbrk(0)) == start && blocks.size() < 32)
        blocks.push_back(std::malloc(blockSize));
    char *const end = static_cast<char *>(sbrk(0));
    for (void *block : blocks)
        std::free(block);
    // Later growth in the usual steps.
    mallopt(M_TOP_PAD, 128 * 1024);
    char *const first =
        reinterpret_cast<char *>((reinterpret_cast<std::uintptr_t>(start) + hugePageSize - 1) & ~(hugePageSize - 1));
    if (end <= first)
        return false;
    const std::size_t length = std::size_t(end - first);
    if (madvise(first, length, MADV_HUGEPAGE) != 0)
        return false;
    prefaultInBackground(first, std::min(length, prefaultBytes));
    return true;
#else
    Q_UNUSED(reserve);
    return false;
#endif
}
