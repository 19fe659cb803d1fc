#pragma once

#include <VxVCPNode.h>

#include <QString>
#include <QtGlobal>

#include <optional>

/**
 * How the picture controls are spelled on the monitor and in the extended schema:
 * the VCP values of the gamma, gamut and colour-temperature choices, the VCP codes of
 * overall and six-axis hue and saturation, and the schema names of the choices.
 *
 * The tables are built once per process and never change, so every lookup is safe from
 * any thread.
 */
class VxPictureVcpMaps
{
public:
    /** VCP codes of the picture controls. */
    enum VcpCode : quint8 {
        VcpContrast = 0x12,
        VcpBacklightControl = 0x13,
        VcpColorPreset = 0x14,
        VcpRedGain = 0x16,
        VcpGreenGain = 0x18,
        VcpBlueGain = 0x1A,
        VcpGamut = 0x5F,
        VcpGamma = 0x72,
        VcpSharpness = 0x87,
        VcpSaturation = 0x8A,
        VcpHue = 0x90,
        VcpLevel = 0xF9,
        VcpUniformity = 0xFA,
    };

    /**
     * The VCP value that selects a gamma curve (a `VxVCPNode::Gamma` value); none for a
     * value the monitor has no code for. The choices are taken as numbers because they
     * come from QML and settings, where any number may arrive.
     */
    static std::optional<int> gammaToVcp(int gamma);
    /** The gamma curve a VCP value stands for; none when no curve has that value. */
    static std::optional<VxVCPNode::Gamma> gammaFromVcp(int vcpValue);

    static std::optional<int> gamutToVcp(int gamut);
    static std::optional<VxVCPNode::Gamut> gamutFromVcp(int vcpValue);

    static std::optional<int> colorTemperatureToVcp(int temperature);
    static std::optional<VxVCPNode::ColorTemperature> colorTemperatureFromVcp(int vcpValue);

    /**
     * The hue VCP code of a colour axis: 0 is the overall hue, 1 to 6 the axes R, Y, G,
     * C, B, M. None for any other axis.
     */
    static std::optional<quint8> hueCode(int axis);
    /** The saturation VCP code of a colour axis, numbered as for hueCode(). */
    static std::optional<quint8> saturationCode(int axis);

    /**
     * Extended-schema names, matched exactly. A name that is not in the table gives the
     * reader's default: sRGB gamma, sRGB gamut, 5000 K.
     */
    static VxVCPNode::Gamma stringToGamma(const QString &name);
    static VxVCPNode::Gamut stringToGamut(const QString &name);
    static VxVCPNode::ColorTemperature stringToColorTemperature(const QString &name);
};
