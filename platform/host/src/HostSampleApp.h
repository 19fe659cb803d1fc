#pragma once

#include <NSRunningApplication.h>

#include <QPoint>
#include <QRasterWindow>

/**
 * A stand-in for another application's window (vistrel-host --sample-app): dragging it by its
 * title bar is reported as the system reports window drags (activeAppDragged, then
 * activeAppReleased), and VxPlatformProgram::setApplicationGeometry() moves it, so the desktop
 * partition overlay can be tried by hand.
 */
class HostSampleApp : public QRasterWindow
{
    Q_OBJECT

public:
    /** The identifier the sample application goes by. */
    static QString appId();

    explicit HostSampleApp(QWindow *parent = nullptr);
    /** Stops following setApplicationGeometry(). */
    ~HostSampleApp() override;

    /** The handle the drag signals carry. */
    NSRunningApplication *application() { return &m_application; }
    /** Height of the title bar that moves the window, logical pixels. */
    static constexpr int titleBarHeight = 28;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    NSRunningApplication m_application;
    bool m_dragging = false;
    QPoint m_grabOffset; // where in the window the pointer took hold
};
