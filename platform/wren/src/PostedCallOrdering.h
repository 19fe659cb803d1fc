#pragma once

// Qt's posted-event queue orders a call posted from one thread before its run on another,
// but its locks are invisible to ThreadSanitizer (Qt is not built with it), so the run's
// reads of the call's captures look like a race. The poster marks the hand-off with
// beforePosting(), the posted call starts with afterDelivery(): the same ordering, made
// visible. Nothing happens in other builds.

#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void *address);
extern "C" void __tsan_release(void *address);
#endif

namespace PostedCallOrdering {

#if defined(__SANITIZE_THREAD__)
inline void *token()
{
    static char address;
    return &address;
}
inline void beforePosting() { __tsan_release(token()); }
inline void afterDelivery() { __tsan_acquire(token()); }
#else
inline void beforePosting() {}
inline void afterDelivery() {}
#endif

} // namespace PostedCallOrdering
