#pragma once

#include "HostOptions.h"

#include <QObject>
#include <QPointer>
#include <QQuickWindow>

class HostSession;
class QQmlApplicationEngine;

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

    /** Loads the window's QML; false with `error` when it does not load. */
    bool load(QString *error);
    /** Renders the window after the first sync into `path` (PNG). */
    bool screenshotAndQuit(const QString &path);

    QQuickWindow *window() const { return m_window; }
    QQmlApplicationEngine *engine() const { return m_engine; }

private:
    void actAsMacos();

    HostSession *m_session = nullptr;
    const HostOptions m_options;
    QQmlApplicationEngine *m_engine = nullptr;
    QPointer<QQuickWindow> m_window;
};
