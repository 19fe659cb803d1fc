#pragma once

// Qt's posted-event queue orders a call posted from one thread before its run on another,
// but its locks are invisible to ThreadSanitizer (Qt is not built with it), so the run's
// reads of the call's captures look like a race. In ThreadSanitizer builds the poster holds
// one mutex while it posts, and the posted call takes and drops it first thing: the same
// ordering, made visible. Nothing happens in other builds.

#if defined(__SANITIZE_THREAD__)
#  include <mutex>
#endif

namespace PostedCallOrdering {

#if defined(__SANITIZE_THREAD__)
inline std::mutex &postingMutex()
{
    static std::mutex mutex;
    return mutex;
}

/** Held around QMetaObject::invokeMethod (or any post) by the posting thread. */
class PostingScope
{
public:
    PostingScope() { postingMutex().lock(); }
    ~PostingScope() { postingMutex().unlock(); }
    PostingScope(const PostingScope &) = delete;
    PostingScope &operator=(const PostingScope &) = delete;
};

/** First thing in the posted call. */
inline void afterDelivery()
{
    std::lock_guard<std::mutex> lock(postingMutex());
}
#else
class PostingScope
{
public:
    PostingScope() {} // user-provided: a scope object is never "unused"
};
inline void afterDelivery()
{
}
#endif

} // namespace PostedCallOrdering
