#include "VxSoftwareDimming.h"

#include "VxBrightness.h"
#include "VxSoftwareDimmingMask.h"
#include "VxSoftwareDimmingTable.h"

#include <VxDataCollection.h>
#include <VxMonitorModel.h>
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
{
    VxMonitorModel *model = m_brightness->monitorModel();
    m_mask = std::make_unique<VxSoftwareDimmingMask>(model->screen());
    m_shownAlpha = VxSoftwareDimmingTable::toAlphaSteps(m_mask->opacity());
    m_state = model->isDDC();
    applyVisibility();

    connect(model, &MonitorModel::screenChanged, this, &VxSoftwareDimming::followScreen);
    connect(VxPlatformNotifications::instance(), &VxPlatformNotifications::screenGeometryChanged, this,
            &VxSoftwareDimming::updateVisiblity);
}

VxSoftwareDimming::~VxSoftwareDimming()
{
    // A window update still waiting on the main queue is dropped with its context (this).
    m_mask->setVisible(false);
}

bool VxSoftwareDimming::active() const
{
    return m_enabled && m_state;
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
    applyVisibility();
}

VxSoftwareDimmingMask *VxSoftwareDimming::maskWindow() const
{
    return m_mask.get();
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
    QColor color = m_mask->color();
    color.setAlphaF(float(alpha) / VxSoftwareDimmingTable::AlphaSteps);
    m_mask->setColor(color);
    m_shownAlpha = alpha;
    applyVisibility();
    // Clear only what this task showed: a newer request keeps its value for its own task.
    int shown = alpha;
    m_pendingAlpha.compare_exchange_strong(shown, NoPendingAlpha);
}

void VxSoftwareDimming::applyVisibility()
{
    m_mask->showOverScreen(active() && m_mask->color().alpha() > 0);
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
    m_mask->moveToScreen(m_brightness->monitorModel()->screen());
}
