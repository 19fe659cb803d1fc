#pragma once

#include "VxSharedExport.h"

#include <QQuickWindow>

/**
 * Qt Quick window base of the overlays (masks, partition strips, print assist).
 * It follows the platform's screen-geometry notifications: onScreenGeometryChanged()
 * is the hook subclasses override, and a window that entered full screen is laid
 * over its screen again.
 */
class VXSHARED_EXPORT VxQuickWindow : public QQuickWindow
{
    Q_OBJECT

public:
    explicit VxQuickWindow(QWindow *parent = nullptr);
    ~VxQuickWindow() override;

    /** Replaces the window flags. */
    void setWindowFlags(Qt::WindowFlags flags);
    /** Sets or clears one flag. */
    void setWindowFlag(Qt::WindowType flag, bool on = true);
    /**
     * Covers the whole screen, and with `show` true shows the window; either way the window
     * follows its screen's geometry from now on, until enterMaximized().
     */
    void enterFullScreen(bool show);
    /** Covers the screen's available area and shows the window. */
    void enterMaximized();

protected:
    /**
     * The platform reported a screen change. The default lays a window that entered full
     * screen over its screen again, shown or not; subclasses call it before their own steps.
     */
    virtual void onScreenGeometryChanged();

private:
    bool m_fullScreen = false;
};
