/*
 * Splits a display brightness into mask opacity and hardware brightness, and maps such a pair
 * back. Both directions read one array, filled on first use and indexed by the display brightness
 * itself. Forward lookups clamp their input; the reverse lookup does a binary search, so changed
 * steps must keep opacity from rising and hardware brightness from falling.
 */
#include "VxSoftwareDimmingTable.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cmath>

struct VxSoftwareDimmingTable::Table
{
    std::array<SoftwareDimmingPair, MaxDisplayBrightness + 1> entries;
};

namespace {

// Mask opacity below display brightness 30, where the backlight is already at 0.
double maskOpacityFor(int d)
{
    if (d <= 5)
        return 0.85;
    if (d >= 30)
        return 0.0;
    struct Step
    {
        int upTo;
        double opacity;
    };
    static constexpr Step steps[] = {
        {6, 0.80},  {8, 0.75},  {10, 0.70}, {11, 0.65}, {12, 0.60}, {14, 0.55}, {16, 0.50}, {17, 0.45},
        {18, 0.40}, {20, 0.35}, {22, 0.30}, {23, 0.25}, {24, 0.20}, {25, 0.15}, {27, 0.10}, {29, 0.05},
    };
    // The first step whose limit reaches d wins, so the limits must stay in ascending order: 9
    // passes the 8 step and takes 0.70 from the 10 step.
    for (const Step &step : steps) {
        if (d <= step.upTo)
            return step.opacity;
    }
    return 0.0;
}

// From 31 up the remaining 70 steps spread the monitor's 0..100 range; the quotient
// never falls half-way, so rounding is unambiguous.
int hardwareBrightnessFor(int d)
{
    if (d <= 30)
        return 0;
    return int(std::lround((d - 30) * 10.0 / 7.0));
}

int clampDisplay(int displayBrightness)
{
    return std::clamp(displayBrightness, VxSoftwareDimmingTable::MinDisplayBrightness,
                      VxSoftwareDimmingTable::MaxDisplayBrightness);
}

} // namespace

const VxSoftwareDimmingTable::Table &VxSoftwareDimmingTable::table()
{
    static const Table instance = [] {
        Table t;
        for (int d = MinDisplayBrightness; d <= MaxDisplayBrightness; ++d)
            t.entries[size_t(d)] = SoftwareDimmingPair{maskOpacityFor(d), hardwareBrightnessFor(d)};
        return t;
    }();
    return instance;
}

SoftwareDimmingPair VxSoftwareDimmingTable::pairFor(int displayBrightness)
{
    return table().entries[size_t(clampDisplay(displayBrightness))];
}

double VxSoftwareDimmingTable::maskOpacity(int displayBrightness)
{
    return pairFor(displayBrightness).maskOpacity;
}

int VxSoftwareDimmingTable::hardwareBrightness(int displayBrightness)
{
    return pairFor(displayBrightness).hardwareBrightness;
}

int VxSoftwareDimmingTable::toAlphaSteps(double opacity)
{
    // Clamping would not remove a NaN; infinity also counts as transparent here, not as 1.0.
    if (!std::isfinite(opacity))
        return 0;
    return int(std::lround(std::clamp(opacity, 0.0, 1.0) * AlphaSteps));
}

int VxSoftwareDimmingTable::displayBrightness(const SoftwareDimmingPair &pair)
{
    const int wantedAlpha = toAlphaSteps(pair.maskOpacity);
    const auto qualifies = [&](const SoftwareDimmingPair &entry) {
        if (entry.hardwareBrightness > pair.hardwareBrightness)
            return false;
        // With hardware above 0 the mask is ignored: hardware 50 gives 65, since 66 already needs
        // 51. At 0 the mask decides: opacity 0.50 gives 16, the last entry that dark.
        return pair.hardwareBrightness > 0 || toAlphaSteps(entry.maskOpacity) >= wantedAlpha;
    };
    // Hardware brightness never falls and opacity never rises with d: the entries that
    // qualify form a prefix of the table, and the answer is its last element.
    const auto &entries = table().entries;
    const auto firstFailing = std::partition_point(entries.begin(), entries.end(), qualifies);
    // If entry 0 already fails, as with hardware 0 and opacity 0.90, this gives 0 - 1 = -1.
    return int(firstFailing - entries.begin()) - 1;
}

bool VxSoftwareDimmingTable::shows(int displayBrightness, const SoftwareDimmingPair &pair)
{
    // pairFor() would clamp 120 to 100 and could then report a match for a value outside the
    // table.
    if (displayBrightness < MinDisplayBrightness || displayBrightness > MaxDisplayBrightness)
        return false;
    const SoftwareDimmingPair entry = pairFor(displayBrightness);
    return entry.hardwareBrightness == pair.hardwareBrightness
           && toAlphaSteps(entry.maskOpacity) == toAlphaSteps(pair.maskOpacity);
}
