#pragma once

#include <thread>

/**
 * Loads the SQLite driver's plug-in (and SQLite with it) on a worker thread while the window's
 * QML loads. The first monitor opens its colour-sync database as it attaches, on the GUI thread,
 * where loading the driver held back the tiles; the process keeps a loaded driver, so that
 * database finds it ready. The worker is joined when the object goes.
 */
class HostSqlDriverPreload
{
public:
    HostSqlDriverPreload();
    ~HostSqlDriverPreload();

    HostSqlDriverPreload(const HostSqlDriverPreload &) = delete;
    HostSqlDriverPreload &operator=(const HostSqlDriverPreload &) = delete;

private:
    static void loadDriver();

    std::thread m_worker;
};
