#pragma once

#include <thread>

/**
 * Loads what the first monitor's start needs of Qt on a worker thread while the window's QML
 * loads:
 * - the SQLite driver (and SQLite with it), which the first monitor's colour-sync database asks
 *   for as the monitor attaches;
 * - the image-format plug-ins, which the first picture a tile shows asks for, every one of them.
 * Each is loaded once per process and kept; both held back the tiles on the GUI thread.
 * The worker is joined when the object goes.
 */
class HostPluginPreload
{
public:
    HostPluginPreload();
    ~HostPluginPreload();

    HostPluginPreload(const HostPluginPreload &) = delete;
    HostPluginPreload &operator=(const HostPluginPreload &) = delete;

private:
    static void loadSqlDriver();
    static void loadImageFormats();

    std::thread m_worker;
};
