/*
 * Translates gamma, gamut and colour temperature between enumeration values, VCP values and schema
 * names, and gives the VCP codes of hue and saturation per axis. One table per control serves both
 * directions through forward() and reverse(), so a write and the reading that follows it agree.
 * Numeric lookups answer nullopt for anything not in a table, while name lookups fall back to a
 * default. The tables are constant once built, and no other state is kept.
 */
#include "VxPictureVcpMaps.h"

#include <QHash>

#include <map>

namespace {

// Keyed by enumeration value and ordered by it, so that a reverse lookup that several
// entries could answer takes the lowest one.
template<typename Enum>
using VcpMap = std::map<int, int>;

// The three maps share the type std::map<int, int>; the template argument is only a label, so the
// compiler does not notice when the wrong map is passed to a lookup.
const VcpMap<VxVCPNode::Gamma> &gammaMap()
{
    // Built on the first call, which C++ makes thread-safe for a local static, and only read
    // afterwards; the returned reference stays valid.
    static const VcpMap<VxVCPNode::Gamma> map{
        {VxVCPNode::Gamma_18, 80},  {VxVCPNode::Gamma_20, 100},     {VxVCPNode::Gamma_sRGB, 119},
        {VxVCPNode::Gamma_22, 120}, {VxVCPNode::Gamma_24, 140},     {VxVCPNode::Gamma_26, 160},
        {VxVCPNode::Gamma_16, 60},  {VxVCPNode::Gamma_BT1886, 135},
    };
    return map;
}

const VcpMap<VxVCPNode::Gamut> &gamutMap()
{
    static const VcpMap<VxVCPNode::Gamut> map{
        {VxVCPNode::Gamut_sRGB, 0},  {VxVCPNode::Gamut_AdobeRGB, 1}, {VxVCPNode::Gamut_Native, 2},
        {VxVCPNode::Gamut_DCIP3, 3}, {VxVCPNode::Gamut_Rec709, 4},   {VxVCPNode::Gamut_Rec2020, 5},
    };
    return map;
}

const VcpMap<VxVCPNode::ColorTemperature> &colorTemperatureMap()
{
    static const VcpMap<VxVCPNode::ColorTemperature> map{
        {VxVCPNode::ColorTemperature_5000, 4},   {VxVCPNode::ColorTemperature_6500, 5},
        {VxVCPNode::ColorTemperature_9300, 8},   {VxVCPNode::ColorTemperature_UserDefine, 0x0B},
        {VxVCPNode::ColorTemperature_DCI, 0x0D},
    };
    return map;
}

// The key is a plain int, so a number that names no enumeration value can be asked for and gives
// nullopt.
std::optional<int> forward(const std::map<int, int> &map, int key)
{
    const auto it = map.find(key);
    if (it == map.end())
        return std::nullopt;
    return it->second;
}

// Scans for an exact match and never picks the nearest: in the gamma map 120 gives Gamma_22 and
// 121 gives nullopt. Enum cannot be deduced from the arguments, so callers have to name it.
template<typename Enum>
std::optional<Enum> reverse(const std::map<int, int> &map, int vcpValue)
{
    for (const auto &[key, value] : map) {
        if (value == vcpValue)
            return Enum(key);
    }
    return std::nullopt;
}

// Overall value first, then the axes R, Y, G, C, B, M.
constexpr quint8 HueCodes[] = {0x90, 0x9B, 0x9C, 0x9D, 0x9E, 0x9F, 0xA0};
// Same order as HueCodes, since one axis number indexes both: axis 3 (G) is 0x9D for hue and 0x5B
// for saturation.
constexpr quint8 SaturationCodes[] = {0x8A, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E};
// sizeof counts bytes, which equals the entries only because quint8 is one byte. The count bounds
// both arrays, so they must stay equally long.
constexpr int AxisCount = int(sizeof(HueCodes));

// Names match exactly, including case and spaces: "BT1886" without its space gives the fallback.
// The result does not tell an unknown name from one that really means the fallback.
template<typename Enum>
Enum lookupName(const QHash<QString, Enum> &hash, const QString &name, Enum fallback)
{
    return hash.value(name, fallback);
}

} // namespace

std::optional<int> VxPictureVcpMaps::gammaToVcp(int gamma)
{
    return forward(gammaMap(), gamma);
}

std::optional<VxVCPNode::Gamma> VxPictureVcpMaps::gammaFromVcp(int vcpValue)
{
    return reverse<VxVCPNode::Gamma>(gammaMap(), vcpValue);
}

std::optional<int> VxPictureVcpMaps::gamutToVcp(int gamut)
{
    return forward(gamutMap(), gamut);
}

std::optional<VxVCPNode::Gamut> VxPictureVcpMaps::gamutFromVcp(int vcpValue)
{
    return reverse<VxVCPNode::Gamut>(gamutMap(), vcpValue);
}

std::optional<int> VxPictureVcpMaps::colorTemperatureToVcp(int temperature)
{
    return forward(colorTemperatureMap(), temperature);
}

std::optional<VxVCPNode::ColorTemperature> VxPictureVcpMaps::colorTemperatureFromVcp(int vcpValue)
{
    return reverse<VxVCPNode::ColorTemperature>(colorTemperatureMap(), vcpValue);
}

std::optional<quint8> VxPictureVcpMaps::hueCode(int axis)
{
    // Axis 0 is the overall value and 6 the last axis (M); the check comes before indexing because
    // a negative or larger number would read outside the array.
    if (axis < 0 || axis >= AxisCount)
        return std::nullopt;
    return HueCodes[axis];
}

std::optional<quint8> VxPictureVcpMaps::saturationCode(int axis)
{
    if (axis < 0 || axis >= AxisCount)
        return std::nullopt;
    return SaturationCodes[axis];
}

VxVCPNode::Gamma VxPictureVcpMaps::stringToGamma(const QString &name)
{
    static const QHash<QString, VxVCPNode::Gamma> hash{
        {QStringLiteral("1.8"), VxVCPNode::Gamma_18},    {QStringLiteral("2.0"), VxVCPNode::Gamma_20},
        {QStringLiteral("sRGB"), VxVCPNode::Gamma_sRGB}, {QStringLiteral("2.2"), VxVCPNode::Gamma_22},
        {QStringLiteral("2.4"), VxVCPNode::Gamma_24},    {QStringLiteral("2.6"), VxVCPNode::Gamma_26},
        {QStringLiteral("1.6"), VxVCPNode::Gamma_16},    {QStringLiteral("BT 1886"), VxVCPNode::Gamma_BT1886},
    };
    return lookupName(hash, name, VxVCPNode::Gamma_sRGB);
}

VxVCPNode::Gamut VxPictureVcpMaps::stringToGamut(const QString &name)
{
    static const QHash<QString, VxVCPNode::Gamut> hash{
        {QStringLiteral("sRGB"), VxVCPNode::Gamut_sRGB},      {QStringLiteral("Adobe RGB"), VxVCPNode::Gamut_AdobeRGB},
        {QStringLiteral("Native"), VxVCPNode::Gamut_Native},  {QStringLiteral("DCI P3"), VxVCPNode::Gamut_DCIP3},
        {QStringLiteral("Rec 709"), VxVCPNode::Gamut_Rec709}, {QStringLiteral("Rec 2020"), VxVCPNode::Gamut_Rec2020},
    };
    return lookupName(hash, name, VxVCPNode::Gamut_sRGB);
}

VxVCPNode::ColorTemperature VxPictureVcpMaps::stringToColorTemperature(const QString &name)
{
    // The user-defined temperature has no schema name: it is offered by the colour mode.
    static const QHash<QString, VxVCPNode::ColorTemperature> hash{
        {QStringLiteral("5000"), VxVCPNode::ColorTemperature_5000},
        {QStringLiteral("6500"), VxVCPNode::ColorTemperature_6500},
        {QStringLiteral("9300"), VxVCPNode::ColorTemperature_9300},
        {QStringLiteral("DCI"), VxVCPNode::ColorTemperature_DCI},
    };
    // An unknown name yields a real preset, 5000 K, rather than nullopt.
    return lookupName(hash, name, VxVCPNode::ColorTemperature_5000);
}
