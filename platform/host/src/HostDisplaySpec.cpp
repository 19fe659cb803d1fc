/*
 * Lays a JSON display description over a base state key by key; absent keys keep the base's
 * values. The pivot is settled first because the mode in force is rotated with it, and the
 * finished state is returned only if it is consistent.
 */
#include "HostDisplaySpec.h"

#include <QJsonArray>
#include <QtDebug>

namespace {

// A value that is absent or of the wrong type comes from fallback.
VxDisplayState::Mode modeFrom(const QJsonObject &object, const VxDisplayState::Mode &fallback)
{
    VxDisplayState::Mode mode;
    mode.size = QSize(object.value(QLatin1String("width")).toInt(fallback.size.width()),
                      object.value(QLatin1String("height")).toInt(fallback.size.height()));
    mode.frequency = object.value(QLatin1String("frequency")).toInt(fallback.frequency);
    mode.hidpi = object.value(QLatin1String("hidpi")).toBool(fallback.hidpi);
    return mode;
}

} // namespace

VxDisplayState HostDisplaySpec::apply(const VxDisplayState &base, const QJsonObject &description)
{
    if (description.isEmpty())
        return base;
    VxDisplayState state = base;
    state.pivot = description.value(QLatin1String("pivot")).toInt(base.pivot);
    if (description.contains(QLatin1String("modes"))) {
        // The given list replaces the base's; a key missing from an entry takes a default Mode's
        // value, not the base's.
        state.modes.clear();
        for (const QJsonValue &mode : description.value(QLatin1String("modes")).toArray())
            state.modes.append(modeFrom(mode.toObject(), VxDisplayState::Mode{}));
    }
    // The mode in force is written as the desktop sees it; modes are kept unrotated.
    VxDisplayState::Mode current = base.current;
    // Turned to the desktop's view, overlaid, then turned back: at pivot 90, a given 1080x1920 is
    // stored as 1920x1080.
    current.size = state.rotated(current.size);
    current = modeFrom(description, current);
    current.size = state.rotated(current.size);
    state.current = current;
    if (description.contains(QLatin1String("scalings"))) {
        state.scalings.clear();
        for (const QJsonValue &scaling : description.value(QLatin1String("scalings")).toArray())
            state.scalings.append(scaling.toInt());
    }
    // If a new list lacks the base's scaling and none is given here, the whole description is
    // rejected below.
    state.scaling = description.value(QLatin1String("scaling")).toInt(base.scaling);
    if (!state.isConsistent()) {
        qWarning() << "[HostDisplaySpec] ignoring a display description that does not hold together"
                      " (mode in force not offered, scaling not offered or an odd rotation)";
        return base;
    }
    return state;
}
