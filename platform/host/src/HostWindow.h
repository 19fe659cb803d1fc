#pragma once

#include "HostOptions.h"

#include <QObject>
#include <QPointer>
#include <QQuickWindow>

class HostSession;
class QQmlApplicationEngine;
class QQmlComponent;

/**
 * The main window: the current monitor's widgets as tiles, a monitor switcher, and the
 * pages, sections and popups that the widgets open.
 */
class HostWindow : public QObject
{
    Q_OBJECT

public:
    HostWindow(HostSession *session, const HostOptions &options, QObject *parent = nullptr);
    ~HostWindow() override;

    /**
     * Starts compiling the main window and the packages' widgets on the QML engine's loader
     * thread, so that the compiling overlaps the monitors' start. Call it once the packages
     * are loaded; load() finishes what it started.
     */
    void startLoading();
    /** Loads the window's QML; false with `error` when it does not load. */
    bool load(QString *error);
    /**
     * Renders the window into `path` (PNG) once the frames after the first sync have come to
     * rest. False with `error` when no frame comes within frameTimeoutMs or the file cannot be
     * written.
     */
    bool screenshotAndQuit(const QString &path, QString *error);

    /**
     * Waits for the first sync, then for the first frame the window shows after it, and
     * prints "first frame" on stdout: a program that started the host measures its start
     * to the first frame with the values in it. False with `error` when no frame comes
     * within frameTimeoutMs.
     */
    bool reportFirstFrameAndQuit(QString *error);

    /** How long a screenshot waits for the first frame after the first sync. */
    static constexpr int frameTimeoutMs = 20000;
    /** A window with no new frame for this long has come to rest. */
    static constexpr int quietMs = 100;
    /** The longest a screenshot waits for moving widgets to come to rest. */
    static constexpr int settleLimitMs = 3000;

    QQuickWindow *window() const { return m_window; }
    /** The window's engine; null until startLoading() or load() made it. */
    QQmlApplicationEngine *engine() const { return m_engine; }

private:
    /** Creates the engine with the import paths and file selectors the window's QML needs. */
    void setUpEngine();
    void actAsMacos();
    /** Lets the compiling started by startLoading() finish; hand-overs run meanwhile. */
    void waitForCompiledComponents();
    bool waitForSettledFrame();
    bool waitForFrame();

    HostSession *m_session = nullptr;
    const HostOptions m_options;
    QQmlApplicationEngine *m_engine = nullptr;
    QPointer<QQuickWindow> m_window;
    QList<QQmlComponent *> m_compiling; // keeps what startLoading() compiles until load() uses it
};
