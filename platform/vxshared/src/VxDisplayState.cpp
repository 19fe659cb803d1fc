/*
 * Describes a display's modes, scaling and pivot as a plain value: forScreenSize() makes a
 * starting state and changedBy() returns an altered copy. Mode sizes are kept unrotated, and
 * rotated() turns them into what the desktop sees. changedBy() accepts values that do not fit
 * together, so isConsistent() has to be asked about the result.
 */
#include "VxDisplayState.h"

#include <QtGlobal>
#include <QVariantList>

#include <algorithm>
#include <cstdlib>

namespace {

int intOr(const QVariantMap &map, const QString &key, int fallback)
{
    bool ok = false;
    const int value = map.value(key).toInt(&ok);
    // A value that does not convert counts as missing; the text "60" does convert.
    return map.contains(key) && ok ? value : fallback;
}

bool boolOr(const QVariantMap &map, const QString &key, bool fallback)
{
    const QVariant value = map.value(key);
    // Only a real bool counts: toBool() would turn the number 1 into true, while here it gives the
    // fallback.
    return value.typeId() == QMetaType::Bool ? value.toBool() : fallback;
}

VxDisplayState::Mode modeFrom(const QVariantMap &map, const VxDisplayState::Mode &fallback)
{
    VxDisplayState::Mode mode;
    mode.size = QSize(intOr(map, QStringLiteral("width"), fallback.size.width()),
                      intOr(map, QStringLiteral("height"), fallback.size.height()));
    mode.frequency = intOr(map, QStringLiteral("frequency"), fallback.frequency);
    mode.hidpi = boolOr(map, QStringLiteral("hidpi"), fallback.hidpi);
    return mode;
}

} // namespace

bool VxDisplayState::Mode::operator==(const Mode &other) const
{
    return size == other.size && frequency == other.frequency && hidpi == other.hidpi;
}

bool VxDisplayState::operator==(const VxDisplayState &other) const
{
    return modes == other.modes && current == other.current && scalings == other.scalings && scaling == other.scaling
           && pivot == other.pivot;
}

VxDisplayState VxDisplayState::forScreenSize(const QSize &screenSize, int refreshRate)
{
    const QSize native = screenSize.isEmpty() ? QSize(1920, 1080) : screenSize;
    const int frequency = refreshRate > 0 ? refreshRate : 60;
    VxDisplayState state;
    state.current = Mode{native, frequency, false};
    state.modes.append(state.current);
    // Smaller standard modes as a real panel lists them, then the half size drawn at full detail.
    for (const double factor : {0.8, 2.0 / 3.0, 0.5}) {
        // For 1920x1080 these are 1536x864, 1280x720 and 960x540.
        const QSize smaller(qRound(native.width() * factor), qRound(native.height() * factor));
        if (!smaller.isEmpty())
            state.modes.append(Mode{smaller, frequency, false});
    }
    // The same size as the 0.5 mode above, so only hidpi tells the two apart; findMode() therefore
    // compares both.
    const QSize half = native / 2;
    if (!half.isEmpty())
        state.modes.append(Mode{half, frequency, true});
    return state;
}

bool VxDisplayState::isSideways() const
{
    return pivot == 90 || pivot == 270;
}

QSize VxDisplayState::desktopSize() const
{
    return rotated(current.size);
}

QSize VxDisplayState::rotated(const QSize &size) const
{
    // Swapping width and height twice gives the size back, so this converts in both directions.
    return isSideways() ? size.transposed() : size;
}

bool VxDisplayState::isValidPivot(int degrees)
{
    return degrees == 0 || degrees == 90 || degrees == 180 || degrees == 270;
}

std::optional<VxDisplayState::Mode> VxDisplayState::findMode(const QSize &modeSize, bool hidpi, int frequency,
                                                             bool nearestFrequency) const
{
    std::optional<Mode> best;
    for (const Mode &mode : modes) {
        if (mode.size != modeSize || mode.hidpi != hidpi)
            continue;
        if (mode.frequency == frequency)
            return mode;
        // The strict comparison keeps the earlier mode on a tie: asked for 60 with 50 and 70
        // listed, the first in the list wins.
        if (nearestFrequency && (!best || std::abs(mode.frequency - frequency) < std::abs(best->frequency - frequency)))
            best = mode;
    }
    return best;
}

bool VxDisplayState::isConsistent() const
{
    // An empty scalings list fails here, as it cannot contain the scaling in force.
    return modes.contains(current) && scalings.contains(scaling) && isValidPivot(pivot)
           && std::is_sorted(scalings.cbegin(), scalings.cend());
}

VxDisplayState VxDisplayState::changedBy(const QVariantMap &description) const
{
    VxDisplayState state = *this;
    // Read before the sizes, because rotated() below must work with the new pivot.
    state.pivot = intOr(description, QStringLiteral("pivot"), pivot);
    if (description.contains(QStringLiteral("modes"))) {
        state.modes.clear();
        // Each entry starts from a default Mode, so keys left out do not take values from the
        // current mode.
        for (const QVariant &mode : description.value(QStringLiteral("modes")).toList())
            state.modes.append(modeFrom(mode.toMap(), Mode{}));
    }
    // The mode in force is described as the desktop sees it; modes are kept unrotated.
    Mode mode = current;
    // With pivot 90 and only width 1200 given, 1920x1080 is turned to 1080x1920, becomes 1200x1920
    // and is stored as 1920x1200.
    mode.size = state.rotated(mode.size);
    mode = modeFrom(description, mode);
    mode.size = state.rotated(mode.size);
    state.current = mode;
    if (description.contains(QStringLiteral("scalings"))) {
        state.scalings.clear();
        for (const QVariant &scaling : description.value(QStringLiteral("scalings")).toList())
            state.scalings.append(scaling.toInt());
    }
    state.scaling = intOr(description, QStringLiteral("scaling"), scaling);
    return state;
}
