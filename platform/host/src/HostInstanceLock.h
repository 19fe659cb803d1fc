#pragma once

#include <QString>

#include <memory>

class QLockFile;

/**
 * One vistrel-host per settings folder. Two hosts writing one folder would each keep its own
 * copy of the list settings and the last to quit would overwrite what the other stored, so a
 * second host on a folder says that one runs there and quits, as desktop applications do. The
 * lock is released when the object goes, and a lock that no running host holds is taken over:
 * one that names a process that is gone, one that names this very process (inside a PID
 * namespace every start gets the same small process id, so a crash leaves a lock naming the
 * next start) and one that cannot be read (empty after a power cut, or no lock at all).
 */
class HostInstanceLock
{
public:
    HostInstanceLock();
    ~HostInstanceLock();

    /**
     * Locks `folder` (made when missing). False, with `error` naming the folder (and the running
     * host's process when the lock names it), when another host holds it. A folder that cannot
     * be written is a warning: no host can keep its settings there, and this one runs without them.
     */
    bool lock(const QString &folder, QString *error);

private:
    /** What holds the lock file `lockFile` could not take. */
    enum class Holder {
        Running,     ///< a host runs there, `pid` names it when known (0 when not)
        Stale,       ///< no running host holds it
        Unremovable, ///< no running host holds it, but it cannot be removed
    };
    Holder holderOf(QLockFile &lockFile, const QString &path, qint64 *pid) const;
    /** Removes a stale lock file unless a process has it locked meanwhile (then false). */
    static bool removeStale(QLockFile &lockFile, const QString &path);

    std::unique_ptr<QLockFile> m_lock;
    QString m_path; // the lock file this object holds
};
