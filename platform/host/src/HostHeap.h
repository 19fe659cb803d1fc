#pragma once

#include <cstddef>

/**
 * The heap of vistrel-host while it starts. Starting, the host makes tens of thousands of small
 * allocations (the QML engine, the window's controls and tiles, the monitor models): on 4 KiB
 * pages each new page of the heap costs a page fault, some thousands in all, and on a virtual
 * machine that is a good part of the time to the filled window.
 *
 * Where the kernel offers transparent huge pages on request ("madvise" or "always"), the heap
 * grows once, at the start, by a reserve that it asks to be backed by 2 MiB pages, so the start
 * touches a few dozen pages instead. The other threads (the QML loader, the monitors' queues)
 * allocate from the same heap rather than from arenas of their own on 4 KiB pages. A worker
 * thread has the kernel back the first prefaultBytes of the reserve, about what a start uses,
 * ahead of the start's own allocations; the rest is only address space, backed once it is used.
 * The reserve stays with the heap instead of being returned to the system after each free;
 * later growth is glibc's own. Elsewhere (another C library, a sanitizer's allocator, huge pages
 * off) nothing changes.
 */
class HostHeap
{
public:
    static constexpr std::size_t defaultReserve = std::size_t(48) << 20;
    /** How much of the reserve a start uses anyway (the filled window about 19 MiB): backed ahead. */
    static constexpr std::size_t prefaultBytes = std::size_t(20) << 20;

    /** Whether the kernel backs memory with huge pages when a program asks for it. */
    static bool hugePagesOnRequest();
    /** Whether glibc's allocator serves this process, not a stand-in such as a sanitizer's. */
    static bool glibcAllocates();
    /**
     * Has every thread allocate from the heap, grows it by `reserve` bytes ahead and asks for
     * huge pages there. Call it first in main(), before threads start. Returns whether the heap
     * was prepared so.
     */
    static bool reserveOnHugePages(std::size_t reserve = defaultReserve);

private:
    /** Has the kernel back `length` bytes at `start` on a worker thread, without writing to them. */
    static void prefaultInBackground(void *start, std::size_t length);
};
