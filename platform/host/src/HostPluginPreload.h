#pragma once

#include <thread>

/**
 * Loads what the first monitor's start needs of Qt on a worker thread while the window's QML
 * loads:
 * - the libraries of Qt Quick Controls, which the QML loader thread would otherwise map and
 *   relocate itself while the window waits for the shared QML modules (Qt Quick Templates alone
 *   has some seven thousand symbols to bind);
 * - the SQLite driver (and SQLite with it), which the first monitor's colour-sync database asks
 *   for as the monitor attaches;
 * - the image-format plug-ins, which the first picture a tile shows asks for, every one of them.
 * Each is loaded once per process and kept; the last two held back the tiles on the GUI thread.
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
    static void loadQuickControlsLibraries();
    static void loadSqlDriver();
    static void loadImageFormats();

    std::thread m_worker;
};
