#pragma once

#include <VxQuickWindow.h>

class QScreen;

/**
 * The black, click-through window that software dimming lays over a monitor's whole
 * screen. Its colour's alpha is the mask opacity. It never takes a mouse click or the
 * keyboard focus, stays above other windows and has no frame; it follows the platform's
 * screen-geometry changes like every overlay.
 *
 * A window: create, change and destroy it on the GUI thread only.
 */
class VxSoftwareDimmingMask : public VxQuickWindow
{
    Q_OBJECT

public:
    /** The platform window layer of the mask: above normal and floating windows. */
    static constexpr int OverlayLayer = 3;

    /** A closed, fully transparent mask aimed at `screen` (null: the primary screen). */
    explicit VxSoftwareDimmingMask(QScreen *screen);
    ~VxSoftwareDimmingMask() override;

    /** The flags the mask always carries on top of the platform's overlay flags. */
    static Qt::WindowFlags maskFlags();

    /** Aims the mask at another screen (null when the monitor's screen is gone). */
    void moveToScreen(QScreen *screen);
    /** Shows the mask over its whole screen, or closes it. */
    void showOverScreen(bool show);
    /** The opacity the mask shows now (its colour's alpha). */
    double opacity() const;
};
