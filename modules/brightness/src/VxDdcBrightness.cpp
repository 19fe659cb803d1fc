#include "VxDdcBrightness.h"

#include "SoftwareDimmingPair.h"
#include "VxSoftwareDimming.h"
#include "VxSoftwareDimmingTable.h"

#include <VxMonitorModel.h>
#include <VxSyncTasks.h>

#include <QLoggingCategory>

namespace {

const QString HeldBrightness = QStringLiteral("displayBrightness");
// What a sync list holds besides the properties it compares with: the dimming as it was
// when the list was built, so that the reading is split as the mask showed it then.
const QString HeldDimmingActive = QStringLiteral("softwareDimming/active");
const QString HeldMaskOpacity = QStringLiteral("softwareDimming/maskOpacity");

} // namespace

VxDdcBrightness::VxDdcBrightness(VxMonitorModel *model, const VxSoftwareDimming *dimming)
    : m_model(model)
    , m_dimming(dimming)
{
}

bool VxDdcBrightness::write(int value, bool dimming, const QLoggingCategory &log) const
{
    const int hardwareValue = dimming ? int(VxSoftwareDimming::mapToHardwareBrightness(value)) : value;
    qCInfo(log).noquote() << "set hardware brightness:" << value;
    const bool written = m_model->setBrightness(hardwareValue, 0);
    if (!written)
        qCWarning(log).noquote() << "the monitor refused hardware brightness" << hardwareValue;
    return written;
}

void VxDdcBrightness::hold(VxSyncTasks *tasks) const
{
    const bool dimming = m_dimming->active();
    tasks->hold(HeldDimmingActive, dimming);
    if (dimming) {
        // An adjustment still on its way to the window is what the user asked for last.
        const float pending = m_dimming->pendingOpacity();
        tasks->hold(HeldMaskOpacity, pending < 0.0f ? m_dimming->maskOpacity() : double(pending));
    }
}

bool VxDdcBrightness::heldDimming(const VxSyncTasks *tasks)
{
    return tasks && tasks->held(HeldDimmingActive).toBool();
}

std::optional<int> VxDdcBrightness::read(const VxSyncTasks *tasks, const QLoggingCategory &log) const
{
    Q_ASSERT(tasks); // the split is undone as the list held it
    int hardwareValue = 0;
    if (!m_model->getBrightness(hardwareValue))
        return std::nullopt;
    if (hardwareValue < 0 || hardwareValue > 100) {
        qCWarning(log).noquote() << "hardware brightness out of range:" << hardwareValue;
        return std::nullopt;
    }
    if (!heldDimming(tasks))
        return hardwareValue;
    const double opacity = tasks->held(HeldMaskOpacity).toDouble();
    const SoftwareDimmingPair shown{opacity, hardwareValue};
    if (VxSoftwareDimmingTable::shows(tasks->held(HeldBrightness).toInt(), shown))
        return std::nullopt;
    const int value = VxSoftwareDimming::mapToDisplayBrightness(shown);
    if (value < 0) {
        qCWarning(log).noquote() << "no display brightness shows mask" << opacity << "over hardware" << hardwareValue;
        return std::nullopt;
    }
    return value;
}
