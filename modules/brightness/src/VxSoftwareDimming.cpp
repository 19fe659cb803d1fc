#include "VxSoftwareDimming.h"

#include "VxBrightness.h"
#include "VxSoftwareDimmingMask.h"
#include "VxSoftwareDimmingScreens.h"
#include "VxSoftwareDimmingTable.h"

#include <VxDataCollection.h>
#include <VxMonitorModel.h>
#include <VxPlatform.h>
#include <VxPlatformNotifications.h>
#include <XDispatch.h>

#include <QColor>
#include <QLoggingCategory>

namespace {

const QString SettingKey = QStringLiteral("softwareDimming");
const QString AdjustOpacityKey = QStringLiteral("adjustOpacity");

const char *boolText(bool value)
{
    return value ? "true" : "false";
}

} // namespace

VxSoftwareDimming::VxSoftwareDimming(VxBrightness *brightness)
    : QObject(brightness)
    , m_brightness(brightness)
    , m_screens(std::make_unique<VxSoftwareDimmingScreens>())
{
    VxMonitorModel *model = m_brightness->monitorModel();
    // The mask window is made when it first has to show: most monitors are never dimmed.
    m_state = model->isDDC();
    m_supported = VxPlatform::instance()->canShowTranslucentWindowsOn(monitorScreen());
    if (!m_supported)
        qWarning().noquote() << "[VxSoftwareDimming] the desktop cannot show translucent windows"
                                " (no compositing manager); software dimming stays off";
    applyVisibility();

    connect(model, &MonitorModel::screenChanged, this, &VxSoftwareDimming::followScreen);
    watchScreens();
    connect(VxPlatformNotifications::instance(), &VxPlatformNotifications::screenGeometryChanged, this,
            &VxSoftwareDimming::updateVisiblity);
    // A compositing manager started after the host lets dimming work at once (and one that
    // stopped turns it off), without a restart.
    connect(VxPlatformNotifications::instance(), &VxPlatformNotifications::translucentWindowsChanged, this,
            &VxSoftwareDimming::updateVisiblity);
}

VxSoftwareDimming::~VxSoftwareDimming()
{
    // A window update still waiting on the main queue is dropped with its context (this).
    if (m_mask)
        m_mask->setVisible(false);
}

bool VxSoftwareDimming::active() const
{
    return m_enabled && m_state && m_supported;
}

bool VxSoftwareDimming::supported() const
{
    return m_supported;
}

bool VxSoftwareDimming::enabled() const
{
    return m_enabled;
}

bool VxSoftwareDimming::state() const
{
    return m_state;
}

void VxSoftwareDimming::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    const bool wasActive = active();
    m_enabled = enabled;
    Q_EMIT enabledChanged();
    emitIfActiveChanged(wasActive);
}

void VxSoftwareDimming::setState(bool state)
{
    if (state == m_state)
        return;
    qInfo().noquote() << "[VxSoftwareDimming] set state:" << boolText(state);
    // A desktop that composites since start-up lets dimming work from this switch on.
    if (state)
        refreshSupport();
    const bool wasActive = active();
    m_state = state;
    // Split the current brightness anew: with dimming on the low end moves to the mask,
    // with it off the monitor gets the display brightness itself.
    m_brightness->setDisplayBrightness(m_brightness->displayBrightness(), true, true);
    m_brightness->setModuleSetting(SettingKey, state);
    Q_EMIT stateChanged();
    emitIfActiveChanged(wasActive);
    m_brightness->fireOnOffEvent(VxDataCollection::ACT_SOFTWARE_DIMMING, state, VxDataCollection::SOURCE_USER,
                                 QStringList());
}

void VxSoftwareDimming::restoreState(bool state)
{
    if (state == m_state)
        return;
    const bool wasActive = active();
    m_state = state;
    Q_EMIT stateChanged();
    emitIfActiveChanged(wasActive);
}

void VxSoftwareDimming::adjustOpacity(int displayBrightness)
{
    if (!m_state)
        return;
    const double opacity = VxSoftwareDimmingTable::maskOpacity(displayBrightness);
    m_pendingAlpha = VxSoftwareDimmingTable::toAlphaSteps(opacity);
    XDispatch::main()->postUnique(this, AdjustOpacityKey, [this] { applyPendingOpacity(); });
}

double VxSoftwareDimming::maskOpacity() const
{
    return double(m_shownAlpha) / VxSoftwareDimmingTable::AlphaSteps;
}

float VxSoftwareDimming::pendingOpacity() const
{
    const int alpha = m_pendingAlpha;
    if (alpha == NoPendingAlpha)
        return -1.0f;
    return float(alpha) / VxSoftwareDimmingTable::AlphaSteps;
}

void VxSoftwareDimming::updateVisiblity()
{
    refreshSupport();
    applyVisibility();
}

void VxSoftwareDimming::recheckSupport()
{
    if (!m_state || m_supported)
        return;
    // The user's brightness that asked is split next, with the answer found here.
    refreshSupport(false);
    applyVisibility();
}

VxSoftwareDimmingMask *VxSoftwareDimming::maskWindow() const
{
    return m_mask.get();
}

bool VxSoftwareDimming::maskShown() const
{
    return m_mask && m_mask->isVisible();
}

VxSoftwareDimmingMask *VxSoftwareDimming::ensureMask()
{
    if (m_mask)
        return m_mask.get();
    m_mask = std::make_unique<VxSoftwareDimmingMask>(monitorScreen());
    QColor color = m_mask->color();
    color.setAlphaF(float(m_shownAlpha) / VxSoftwareDimmingTable::AlphaSteps);
    m_mask->setColor(color);
    return m_mask.get();
}

void VxSoftwareDimming::setScreens(std::unique_ptr<VxSoftwareDimmingScreens> screens)
{
    if (!screens)
        return;
    m_screens = std::move(screens);
    watchScreens();
    followScreen();
}

QScreen *VxSoftwareDimming::monitorScreen() const
{
    const QList<QScreen *> connected = m_screens->screens();
    VxMonitorModel *model = m_brightness->monitorModel();
    // The model's screen counts only while connected: Qt drops a screen from the list
    // before the model's pointer to it clears.
    if (QScreen *screen = model->screen(); screen && connected.contains(screen))
        return screen;
    // A screen that came back is a new object the host may not have handed to the model
    // yet. Only the monitor's own id finds it, so the mask never lands on another monitor.
    const QString displayId = VxPlatform::idOf(model->info());
    if (displayId.isEmpty())
        return nullptr;
    for (QScreen *screen : connected) {
        if (m_screens->displayIdOf(screen) == displayId)
            return screen;
    }
    return nullptr;
}

double VxSoftwareDimming::mapToMaskOpacity(int displayBrightness)
{
    return VxSoftwareDimmingTable::maskOpacity(displayBrightness);
}

double VxSoftwareDimming::mapToHardwareBrightness(int displayBrightness)
{
    return VxSoftwareDimmingTable::hardwareBrightness(displayBrightness);
}

int VxSoftwareDimming::mapToDisplayBrightness(const SoftwareDimmingPair &pair)
{
    return VxSoftwareDimmingTable::displayBrightness(pair);
}

void VxSoftwareDimming::applyPendingOpacity()
{
    const int alpha = m_pendingAlpha;
    if (alpha == NoPendingAlpha)
        return;
    m_shownAlpha = alpha;
    // A mask that would show is made now; a transparent or inactive one waits until it shows.
    if (alpha > 0 && active())
        ensureMask();
    if (m_mask) {
        QColor color = m_mask->color();
        color.setAlphaF(float(alpha) / VxSoftwareDimmingTable::AlphaSteps);
        m_mask->setColor(color);
    }
    // About to show: the created window's format tells whether its alpha reaches the screen.
    if (alpha > 0 && active() && m_mask->targetScreen()) {
        m_mask->create();
        refreshSupport();
    }
    applyVisibility();
    // Clear only what this task showed: a newer request keeps its value for its own task.
    int shown = alpha;
    m_pendingAlpha.compare_exchange_strong(shown, NoPendingAlpha);
}

void VxSoftwareDimming::refreshSupport(bool resplit)
{
    // Before the mask exists, the monitor's screen decides: each X screen has its own compositor.
    VxPlatform *platform = VxPlatform::instance();
    const bool supported = m_mask ? platform->canShowTranslucentWindow(m_mask.get())
                                  : platform->canShowTranslucentWindowsOn(monitorScreen());
    if (supported == m_supported)
        return;
    if (supported) {
        qInfo().noquote() << "[VxSoftwareDimming] the desktop shows translucent windows now; software dimming can work";
    } else {
        qWarning().noquote() << "[VxSoftwareDimming] the desktop cannot show translucent windows"
                                " (no compositing manager); software dimming stays off";
    }
    const bool wasActive = active();
    m_supported = supported;
    Q_EMIT supportedChanged();
    if (active() == wasActive)
        return;
    // The monitor took a split that assumed the other answer: give it the brightness anew.
    if (resplit)
        m_brightness->setDisplayBrightness(m_brightness->displayBrightness(), true, false);
    emitIfActiveChanged(wasActive);
}

void VxSoftwareDimming::applyVisibility()
{
    // Judged on the colour the mask would carry, as when the window always existed.
    QColor shown(Qt::black);
    shown.setAlphaF(float(m_shownAlpha) / VxSoftwareDimmingTable::AlphaSteps);
    const bool show = active() && shown.alpha() > 0;
    if (!show && !m_mask)
        return;
    ensureMask()->showOverScreen(show);
}

void VxSoftwareDimming::emitIfActiveChanged(bool wasActive)
{
    if (active() == wasActive)
        return;
    applyVisibility();
    Q_EMIT activeChanged();
}

void VxSoftwareDimming::followScreen()
{
    QScreen *screen = monitorScreen();
    // A mask not made yet is aimed at the monitor's screen when it is made.
    if (m_mask) {
        if (screen && screen == m_mask->targetScreen())
            return;
        if (!screen && m_mask->targetScreen())
            qInfo().noquote()
                << "[VxSoftwareDimming] the monitor's screen is gone; the mask stays hidden until it is back";
        m_mask->moveToScreen(screen);
    }
    refreshSupport();
    applyVisibility();
}

void VxSoftwareDimming::watchScreens()
{
    connect(m_screens.get(), &VxSoftwareDimmingScreens::screensChanged, this, &VxSoftwareDimming::followScreen);
}

#include "moc_VxSoftwareDimming.cpp"
