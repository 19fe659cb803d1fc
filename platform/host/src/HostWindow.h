#pragma once

#include "HostOptions.h"

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QUrl>

class HostSession;
class QQmlApplicationEngine;
class QQmlComponent;

/**
 * The main window: the current monitor's widgets as tiles, a monitor switcher, and the
 * pages, sections and popups that the widgets open.
 *
 * The host's start, in order: a worker preloads the SQLite driver and the image formats;
 * load() shows the first frame, then the controls and shared modules compile on the QML loader
 * thread; waitForSharedModules(); the first monitor's package loads; loadControls() (its tiles
 * compile); the first monitor attaches; showMonitors() builds its tiles; showOtherMonitors()
 * attaches the rest once those tiles are shown.
 */
class HostWindow : public QObject
{
    Q_OBJECT

public:
    HostWindow(HostSession *session, const HostOptions &options, QObject *parent = nullptr);
    ~HostWindow() override;

    /**
     * Loads the window's QML; with --first-frame or --screenshot it waits until the window has
     * shown its first frame (its background and header bar, no controls and no monitor yet),
     * printing "first frame" on stdout with --first-frame. False with `error` when the window
     * does not load or, waiting, shows no frame within frameTimeoutMs.
     */
    bool load(QString *error);
    /**
     * Runs the event loop until the window's controls and the QML modules the packages' widgets
     * share, which load() started compiling, are loaded with their plug-ins. Call it after
     * load(), before the packages load.
     */
    void waitForSharedModules();
    /**
     * Installs the packages' translations and lets the window build its controls between
     * frames. Call it after load(), once the packages are loaded: their widgets then compile on
     * the QML engine's loader thread while the monitors attach.
     */
    void loadControls();
    /**
     * Gives the attached monitors their package's strings and shows the first of them: the
     * window builds its tiles between frames.
     */
    void showMonitors();
    /**
     * Renders the window into `path` (PNG) once the frames after the first sync have come to
     * rest. False with `error` when no frame comes within frameTimeoutMs or the file cannot be
     * written.
     */
    bool screenshotAndQuit(const QString &path, QString *error);
    /**
     * Once the first sync is done and the tiles are built, opens the page of the current
     * monitor's tile `widgetFileName` ("VxBrightnessWidget.qml") as a click on the tile does.
     * False with `error` when the current monitor has no such tile or the tile has no page.
     */
    bool openPageOfTile(const QString &widgetFileName, QString *error);

    /**
     * Waits until the window has built every tile and the monitors finished their first sync,
     * then for the next frame, and prints "all tiles shown" on stdout: a program that started
     * the host measures its start to the window filled with the values of the monitor it shows.
     * False with `error` when the tiles or the frame do not come within frameTimeoutMs.
     */
    bool reportTilesShown(QString *error);
    /**
     * Once the window has shown the first monitor's tiles (or waited otherMonitorsWaitMs for
     * them), attaches the other monitors and compiles their tiles for a switch to them.
     */
    void showOtherMonitors();

    /** How long a screenshot waits for the first frame after the first sync. */
    static constexpr int frameTimeoutMs = 20000;
    /** The longest the other monitors wait for the first monitor's tiles, and then for the frame that shows them. */
    static constexpr int otherMonitorsWaitMs = 3000;
    /** A window with no new frame for this long has come to rest. */
    static constexpr int quietMs = 100;
    /** The longest a screenshot waits for moving widgets to come to rest. */
    static constexpr int settleLimitMs = 3000;

    QQuickWindow *window() const { return m_window; }
    /** The window's engine; null until load() made it. */
    QQmlApplicationEngine *engine() const { return m_engine; }

private Q_SLOTS:
    void onTilesLoadedChanged();

private:
    /** Creates the engine with the import paths and file selectors the window's QML needs. */
    void setUpEngine();
    /** Starts compiling `urls` on the engine's loader thread; the components are kept until the tiles are built. */
    QList<QQmlComponent *> compileInBackground(const QList<QUrl> &urls);
    /** Runs the event loop until none of `components` is loading any more. */
    static void waitWhileLoading(const QList<QQmlComponent *> &components);
    /** Compiles the PackageStrings and widgets of the monitors other than the first on the loader thread. */
    void compileOtherMonitorsQml();
    void actAsMacos();
    void dropFileSelector();
    /** Reports what did not compile and lets go of what compileInBackground() compiled. */
    void releaseCompiledComponents();
    /** True once the window has built every tile of the current monitor. */
    bool tilesLoaded() const;
    /** Waits (at most `timeoutMs`) until the window has built its tiles. */
    bool waitForTiles(int timeoutMs);
    bool waitForSettledFrame();
    /** The widget the tile `widgetFileName` of the current monitor shows; null without one. */
    QObject *widgetOfTile(const QString &widgetFileName) const;
    /** Waits (at most `timeoutMs`) for the window's next frame. */
    bool waitForFrame(int timeoutMs);

    HostSession *m_session = nullptr;
    const HostOptions m_options;
    QQmlApplicationEngine *m_engine = nullptr;
    QPointer<QQuickWindow> m_window;
    QList<QQmlComponent *> m_compiling;     // keeps what compileInBackground() compiles until the tiles are built
    QList<QQmlComponent *> m_sharedModules; // the window's controls and the shared modules, until they are loaded
};
