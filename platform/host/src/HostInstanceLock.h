#pragma once

#include <QString>

#include <memory>

class QLockFile;

/**
 * One vistrel-host per settings folder. Two hosts writing one folder would each keep its own
 * copy of the list settings and the last to quit would overwrite what the other stored, so a
 * second host on a folder says that one runs there and quits, as desktop applications do. The
 * lock is released when the object goes, and a lock left by a host that crashed is taken over.
 */
class HostInstanceLock
{
public:
    HostInstanceLock();
    ~HostInstanceLock();

    /**
     * Locks `folder` (made when missing). False, with `error` naming the folder and the running
     * host's process, when another host holds it. A folder that cannot be written is a warning:
     * no host can keep its settings there, and this one runs without them.
     */
    bool lock(const QString &folder, QString *error);

private:
    std::unique_ptr<QLockFile> m_lock;
};
