#pragma once

#include <QProcess>
#include <QString>

class QScreen;

/**
 * A real compositing manager (xcompmgr) on one X screen of the virtual X server a test runs on
 * (xvfb with xcb): started and stopped as a desktop that turns compositing on and off does.
 * Each X screen has its own. It goes when this object goes.
 */
class CompositorProcess
{
public:
    CompositorProcess() = default;
    ~CompositorProcess();
    CompositorProcess(const CompositorProcess &) = delete;
    CompositorProcess &operator=(const CompositorProcess &) = delete;

    /** Where xcompmgr is; empty when it is not installed (tools/install-deps.sh installs it). */
    static QString program();
    /** Starts it on `screen`; true once the application sees translucent windows there. */
    bool start(QScreen *screen);
    /** Stops it (the X server hands the compositing selection back); true once the application sees it gone. */
    bool stop();
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }

private:
    QProcess m_process;
    QScreen *m_screen = nullptr;
};
