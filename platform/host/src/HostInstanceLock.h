#pragma once

#include <QString>

#include <functional>

/**
 * One vistrel-host per settings folder. Two hosts writing one folder would each keep its own
 * copy of the list settings and the last to quit would overwrite what the other stored, so a
 * second host on a folder says that one runs there and quits, as desktop applications do.
 *
 * A lock is the file "vistrel-host.lock" in the folder, held (flock) by the host for as long as
 * it runs; the file names the host's process for people who read it. Whether a host runs there
 * is judged by whether a process holds that file, never by what the file names: a file that a
 * crash, a copy of the folder, a run in another PID namespace or with other rights (sudo) left
 * behind is taken over, as long as the folder lets this user remove it. A file that no process
 * holds yet, empty and younger than a start takes, may be a host that is starting: it is
 * waited for and looked at again. The lock is released when the object goes.
 */
class HostInstanceLock
{
public:
    HostInstanceLock();
    ~HostInstanceLock();
    HostInstanceLock(const HostInstanceLock &) = delete;
    HostInstanceLock &operator=(const HostInstanceLock &) = delete;

    /**
     * Locks `folder` (made when missing). False, with `error` saying why in one line, when
     * another host holds it (naming its process where this process can see it) or when
     * something that is no lock file stands in the lock's place. A folder that cannot be
     * written is a warning: no host can keep its settings there, and this one runs without them.
     */
    bool lock(const QString &folder, QString *error);

    /**
     * Runs `hook` after this host has made its lock file and before it takes the lock, as a
     * start held up at that moment (tests of starts that race).
     */
    void setBetweenCreatingAndLocking(std::function<void()> hook) { m_betweenCreatingAndLocking = std::move(hook); }

private:
    /** What stands at the lock file's place. */
    enum class Finding {
        Nothing,  ///< no file (any more): try to make it
        Held,     ///< a running process holds it
        Starting, ///< nobody holds it yet, but a host may be making it
        Stale,    ///< nobody holds it: left behind
        NotAFile, ///< a folder or some other thing that is no lock file
    };
    Finding lookAt(const QString &path, qint64 *holder) const;
    /** Makes the lock file and takes it; false with `errno` set when it could not be made. */
    bool create(const QString &path, bool *raced);
    enum class Removal {
        Removed, ///< gone: the lock can be made anew
        Changed, ///< a process took it, or it went, meanwhile: look again
        Refused, ///< the folder does not let this user remove it
    };
    /** Removes a lock file nobody holds, unless a process took it meanwhile. */
    static Removal removeStale(const QString &path);

    int m_fd = -1; // the lock file this object holds, open and locked
    QString m_path;
    std::function<void()> m_betweenCreatingAndLocking;
};
