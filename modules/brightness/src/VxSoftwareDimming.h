#pragma once

#include "SoftwareDimmingPair.h"

#include <QObject>

#include <atomic>
#include <memory>

class QScreen;
class VxBrightness;
class VxSoftwareDimmingMask;
class VxSoftwareDimmingScreens;

/**
 * Software dimming of one DDC/CI monitor: takes the picture darker than the monitor's
 * backlight allows by laying a black, click-through mask over its screen.
 *
 * The user switches it with `state`; `enabled` is false while another function owns the
 * brightness. Dimming is `active` when both are true. The brightness module splits each
 * display brightness through the dimming table and hands the mask part to
 * adjustOpacity().
 *
 * The mask covers only the monitor's own screen. When that screen goes away the mask hides
 * (it never moves to another monitor) and shows again once the screen is back, whether the
 * host hands it to the monitor model or it is found among the connected screens by the
 * monitor's display id.
 *
 * The mask needs a desktop that shows translucent windows (on X11 a compositing manager):
 * elsewhere it would black the screen out, so there dimming is not `supported` and stays
 * inactive whatever the switch says, until such a desktop is found.
 *
 * Lives on the GUI thread with its brightness module. adjustOpacity(), pendingOpacity(),
 * maskOpacity(), active() and the static lookups may be called from the monitor's task
 * queue; the window itself is changed only on the GUI thread.
 */
class VxSoftwareDimming : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(bool supported READ supported NOTIFY supportedChanged)

public:
    /** Dimming for the monitor of `brightness`, which owns it; on for a DDC/CI monitor. */
    explicit VxSoftwareDimming(VxBrightness *brightness);
    ~VxSoftwareDimming() override;

    /** True while the mask takes part in the display brightness (enabled, switched on and supported). */
    bool active() const;
    /** False while the desktop cannot show the mask as a translucent window: dimming stays off then. */
    bool supported() const;
    /** False while another function owns the brightness and dimming must stay out. */
    bool enabled() const;
    /** The user's switch. */
    bool state() const;

    /** Allows or forbids dimming for now; not remembered. */
    void setEnabled(bool enabled);
    /**
     * The user switches dimming on or off: the current brightness is split anew and
     * written, the choice is remembered for the monitor and reported as a user action.
     */
    void setState(bool state);
    /**
     * Puts back the switch as it was remembered, without writing the monitor or reporting
     * a user action (the stored brightness is applied separately).
     */
    void restoreState(bool state);

    /**
     * Sets the mask opacity for a display brightness (0 to 100, clamped). Does nothing while
     * switched off. The window follows on the GUI thread; of several quick calls only the
     * last one is shown.
     */
    void adjustOpacity(int displayBrightness);
    /** The opacity the mask shows now (also before its window is made). */
    double maskOpacity() const;
    /** The opacity the mask is about to show, or -1 when no change waits. */
    float pendingOpacity() const;
    /** Shows the mask over its screen while active and not transparent, closes it otherwise. */
    void updateVisiblity();
    /**
     * The user asks for a brightness: while switched on but not supported, the desktop is asked
     * again (a compositing manager may have started unannounced), and dimming works if it can
     * now. GUI thread.
     */
    void recheckSupport();

    /** The mask window (for the host and tests); null until the mask first has to show. */
    VxSoftwareDimmingMask *maskWindow() const;
    /** True while the mask window shows over its screen. */
    bool maskShown() const;
    /**
     * Replaces where the mask looks for its monitor's screen (tests plug and unplug screens
     * through it) and aims the mask anew. Null is ignored.
     */
    void setScreens(std::unique_ptr<VxSoftwareDimmingScreens> screens);
    /** The monitor's screen among the connected ones; null while it is gone. */
    QScreen *monitorScreen() const;

    /** Mask opacity of a display brightness (0 to 100, clamped). */
    static double mapToMaskOpacity(int displayBrightness);
    /** Hardware brightness of a display brightness (0 to 100, clamped), as a double. */
    static double mapToHardwareBrightness(int displayBrightness);
    /** The highest display brightness that shows as `pair`; -1 when none does. */
    static int mapToDisplayBrightness(const SoftwareDimmingPair &pair);

Q_SIGNALS:
    void activeChanged();
    void stateChanged();
    void enabledChanged();
    void supportedChanged();

private:
    static constexpr int NoPendingAlpha = -1;

    void applyPendingOpacity();
    /** The mask window, made on first use with the opacity shown so far and aimed at the monitor's screen. */
    VxSoftwareDimmingMask *ensureMask();
    /**
     * Asks the platform again whether the mask can show translucent; when that changed dimming
     * (in)activates: the brightness is split anew (unless `resplit` is false: the caller is about
     * to write one itself) and the mask follows.
     */
    void refreshSupport(bool resplit = true);
    void applyVisibility();
    void emitIfActiveChanged(bool wasActive);
    void followScreen();
    void watchScreens();

    VxBrightness *const m_brightness;
    std::unique_ptr<VxSoftwareDimmingScreens> m_screens;
    std::unique_ptr<VxSoftwareDimmingMask> m_mask;
    // Read by the monitor's task queue, written on the GUI thread.
    std::atomic<bool> m_state{false};
    std::atomic<bool> m_enabled{true};
    std::atomic<bool> m_supported{true};
    // The alpha (0 to 65535) the next main-queue task gives the mask, NoPendingAlpha when
    // none waits. Written by whoever calls adjustOpacity(), cleared by that task.
    std::atomic<int> m_pendingAlpha{NoPendingAlpha};
    // The alpha the mask shows, mirrored so that the task queue never touches the window.
    std::atomic<int> m_shownAlpha{0};
};
