#pragma once

#include "VxSharedExport.h"

#include <QQuickWindow>
#include <QRegion>

class QImage;

/**
 * Qt Quick window base of the overlays (masks, partition strips, print assist).
 * It follows the platform's screen-geometry notifications: onScreenGeometryChanged()
 * is the hook subclasses override, and a window that entered full screen is laid
 * over its screen again.
 *
 * Where the window system cannot show a window translucent (X11 without a compositing
 * manager) its clear pixels reach the screen black. An overlay that lays only some pixels
 * over the desktop is cut down to them there (setCutToDrawnPixels()), whatever draws them:
 * the one way every overlay follows.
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

    /**
     * With `on`, wherever the window system cannot show the window translucent, the window
     * keeps only the pixels it draws (drawnPixels()): the desktop shows, and takes clicks,
     * everywhere else, and no clear pixel of the window reaches the screen black, whatever
     * shape its items have. The cut follows every frame, a compositing manager starting or
     * stopping, and a move to another screen; where the window shows translucent it keeps
     * translucentShape(). Off by default, for a window that covers its area on purpose.
     */
    void setCutToDrawnPixels(bool on);
    /** Whether the window is cut now: asked to, and not shown translucent where it is. */
    bool isCutNow() const;
    /**
     * The part of the window that shows, and takes clicks, where the window system shows it
     * translucent: empty (the default) for the whole window.
     */
    QRegion translucentShape() const { return m_translucentShape; }
    void setTranslucentShape(const QRegion &shape);
    /** Cuts the window anew now: for a window that knows where it draws, when that moves. */
    void updateShape();

    /**
     * The logical pixels of `frame` (at its device pixel ratio) that show where the window is
     * cut: those at least half covered (alpha 127 or more), a logical pixel as soon as one of
     * its device pixels is.
     */
    static QRegion coveredRegion(const QImage &frame);

protected:
    /**
     * The platform reported a screen change. The default lays a window that entered full
     * screen over its screen again, shown or not; subclasses call it before their own steps.
     */
    virtual void onScreenGeometryChanged();
    /**
     * The pixels the window keeps where it is cut. The default reads them back from its last
     * frame (coveredRegion()), which costs a second render of it after every frame: a window
     * that knows where it draws (lines over a whole screen) says so here instead, and calls
     * updateShape() when that moves. Empty before the first frame.
     */
    virtual QRegion drawnPixels();

private:
    void applyShape(const QRegion &shape);

    bool m_fullScreen = false;
    bool m_cutToDrawnPixels = false;
    QRegion m_translucentShape;
    /** The native window the mask was last given to: a window made anew on another X screen has none. */
    WId m_shapedWindow = 0;
};
