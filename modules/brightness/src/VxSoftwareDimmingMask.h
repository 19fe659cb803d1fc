#pragma once

#include <VxQuickWindow.h>

#include <QPointer>
#include <QScreen>

/**
 * The black, click-through window that software dimming lays over a monitor's whole
 * screen. Its colour's alpha is the mask opacity. It never takes a mouse click or the
 * keyboard focus, stays above other windows and has no frame; it follows the platform's
 * screen-geometry changes like every overlay. It covers its monitor's screen or nothing:
 * while that screen is gone it stays hidden rather than darken another monitor.
 *
 * A window: create, change and destroy it on the GUI thread only.
 */
class VxSoftwareDimmingMask : public VxQuickWindow
{
    Q_OBJECT

public:
    /** The platform window layer of the mask: above normal and floating windows. */
    static constexpr int OverlayLayer = 3;

    /** A closed, fully transparent mask aimed at `screen` (null: no screen yet, it stays hidden). */
    explicit VxSoftwareDimmingMask(QScreen *screen);
    ~VxSoftwareDimmingMask() override;

    /** The flags the mask always carries on top of the platform's overlay flags. */
    static Qt::WindowFlags maskFlags();

    /**
     * Aims the mask at another screen. Null when the monitor's screen is gone: the mask
     * hides and stays hidden until it is aimed at a screen again.
     */
    void moveToScreen(QScreen *screen);
    /** Shows the mask over its whole screen (never without one), or closes it. */
    void showOverScreen(bool show);
    /** The opacity the mask shows now (its colour's alpha). */
    double opacity() const;
    /** The screen the mask covers when shown; null while its monitor's screen is gone. */
    QScreen *targetScreen() const { return m_targetScreen; }

private:
    // Kept apart from QWindow::screen(): Qt moves a window whose screen goes away to the
    // primary screen, where the mask must not show.
    QPointer<QScreen> m_targetScreen;
};
