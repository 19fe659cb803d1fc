#pragma once

#include "VxSharedExport.h"

#include <VCPNode.h>

#include <QHash>
#include <QMutex>
#include <QString>
#include <QVariantList>

#include <array>
#include <memory>

/**
 * One colour (picture) mode of the monitor, read from the model schema
 * (":/schema/model/<model>.xml", one `VCPcode` element per mode).
 *
 * What the schema says reaches the node through the node factory's arguments:
 * - `code`: the mode's `Code` attribute (its VCP 0xDC value, hexadecimal text in the schema);
 * - `subCode`: the `SHCode` attribute (tells apart two modes that share a code);
 * - `name`: the `Name` attribute, the schema name of the mode (never translated);
 * - `text1`: the `IccProfile` attribute, the default profile identifier ("<model>/<file>.icc");
 * - `text2`: the mode's capability switches, comma-separated. A switch whose attribute is
 *   "on" appears as its attribute name ("ContrastEnable"); a numeric attribute as
 *   "Name=<n>" ("ContrastEnable=2"); the list attributes as "Name=a|b|c" ("Levels=1|2|3").
 *   An attribute that is "off" or absent is left out.
 *
 * Capability getters return an int: 1 (`FunctionOn`) means on, 0 off; other numbers are
 * passed through as the schema gives them. Attributes this system adds to the schema
 * (beyond the mode switches listed in the resource format) for flags the QML reads:
 * `LumetraPlusOnColorTempDefaultEnable`, `LumetraPlusOnColorTempCustomEnable`,
 * `BlcOnBrightnessEnable`, `BlcOnContrastEnable`, `AiContrastEnable`, and the lists
 * `Levels` (level choices), `GammaFilter` (gamma names, "2.2|2.4") and
 * `ColorTemperatureFilter` (preset names, "6500|9300"); an empty filter allows everything.
 * `isHDR` marks the HDR mode, `isVivanta` a mode of the maker's HDR brand and `isHdrDynamic` a
 * dynamic-HDR mode (the colour-mode lists let the user pick those two from any mode).
 *
 * `displayName` is the same text as `name`: translation happens in QML only.
 */
class VXSHARED_EXPORT VxVCPNode : public VCPNode
{
    Q_OBJECT
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    Q_PROPERTY(bool isHdr READ isHdr CONSTANT)
    /** A mode of the maker's HDR brand (Vivanta): choosable from any current mode. */
    Q_PROPERTY(bool isVivanta READ isVivanta CONSTANT)
    /** A dynamic-HDR mode: choosable from any current mode. */
    Q_PROPERTY(bool isHdrDynamic READ isHdrDynamic CONSTANT)
    Q_PROPERTY(int brightnessEnable READ brightnessEnable CONSTANT)
    Q_PROPERTY(int contrastEnable READ contrastEnable CONSTANT)
    Q_PROPERTY(int sharpnessEnable READ sharpnessEnable CONSTANT)
    Q_PROPERTY(int presetColorTempEnable READ presetColorTempEnable CONSTANT)
    Q_PROPERTY(int customColorTempEnable READ customColorTempEnable CONSTANT)
    Q_PROPERTY(int gammaEnable READ gammaEnable CONSTANT)
    Q_PROPERTY(int gamutEnable READ gamutEnable CONSTANT)
    Q_PROPERTY(int hueEnable READ hueEnable CONSTANT)
    Q_PROPERTY(int saturationEnable READ saturationEnable CONSTANT)
    Q_PROPERTY(int uniformityEnable READ uniformityEnable CONSTANT)
    Q_PROPERTY(int backlightControlEnable READ backlightControlEnable CONSTANT)
    Q_PROPERTY(int lowBlueLightEnable READ lowBlueLightEnable CONSTANT)
    Q_PROPERTY(int colorWeaknessEnable READ colorWeaknessEnable CONSTANT)
    Q_PROPERTY(int appleColorSyncEnable READ appleColorSyncEnable CONSTANT)
    Q_PROPERTY(int tandriEnable READ tandriEnable CONSTANT)
    Q_PROPERTY(int lumetraEnable READ lumetraEnable CONSTANT)
    Q_PROPERTY(int lumetraOnBrightnessEnable READ lumetraOnBrightnessEnable CONSTANT)
    Q_PROPERTY(int lumetraOnContrastEnable READ lumetraOnContrastEnable CONSTANT)
    Q_PROPERTY(int lumetraOnSharpnessEnable READ lumetraOnSharpnessEnable CONSTANT)
    Q_PROPERTY(int lumetraOnPresetColorTempEnable READ lumetraOnPresetColorTempEnable CONSTANT)
    Q_PROPERTY(int lumetraOnCustomColorTempEnable READ lumetraOnCustomColorTempEnable CONSTANT)
    Q_PROPERTY(int lumetraPlusOnPresetColorTempEnable READ lumetraPlusOnPresetColorTempEnable CONSTANT)
    Q_PROPERTY(int lumetraPlusOnCustomColorTempEnable READ lumetraPlusOnCustomColorTempEnable CONSTANT)
    Q_PROPERTY(int blcOnBrightnessEnable READ blcOnBrightnessEnable CONSTANT)
    Q_PROPERTY(int blcOnContrastEnable READ blcOnContrastEnable CONSTANT)
    Q_PROPERTY(int aiContrastEnable READ aiContrastEnable CONSTANT)
    Q_PROPERTY(QVariantList levelList READ levelList CONSTANT)
    Q_PROPERTY(QVariantList gammaFilter READ gammaFilter CONSTANT)
    Q_PROPERTY(QVariantList colorTemperatureFilter READ colorTemperatureFilter CONSTANT)
    Q_PROPERTY(QString defaultIccProfile READ defaultIccProfile CONSTANT)
    Q_PROPERTY(
        QString currentIccProfile READ currentIccProfile WRITE setCurrentIccProfile NOTIFY currentIccProfileChanged)

public:
    /** Capability value of a switch that is on. */
    enum FunctionState {
        FunctionOff = 0,
        FunctionOn = 1
    };
    Q_ENUM(FunctionState)

    /** Gamma presets; the VCP 0x72 values belong to the brightness module. */
    enum Gamma {
        Gamma_18 = 0,
        Gamma_20 = 1,
        Gamma_sRGB = 2,
        Gamma_22 = 3,
        Gamma_24 = 4,
        Gamma_26 = 5,
        Gamma_16 = 6,
        Gamma_BT1886 = 7
    };
    Q_ENUM(Gamma)

    /** Colour gamuts (VCP 0x5F value equals the enumeration value). */
    enum Gamut {
        Gamut_sRGB = 0,
        Gamut_AdobeRGB = 1,
        Gamut_Native = 2,
        Gamut_DCIP3 = 3,
        Gamut_Rec709 = 4,
        Gamut_Rec2020 = 5
    };
    Q_ENUM(Gamut)

    /** Colour-temperature presets. */
    enum ColorTemperature {
        ColorTemperature_5000 = 0,
        ColorTemperature_6500 = 1,
        ColorTemperature_9300 = 2,
        ColorTemperature_UserDefine = 3,
        ColorTemperature_DCI = 4
    };
    Q_ENUM(ColorTemperature)

    /** Arguments as the node factory receives them (see the class comment). */
    VxVCPNode(QObject *parent, int code, int subCode, const QString &name, const QString &text1, const QString &text2);
    ~VxVCPNode() override;

    /** The text QML shows before translation: the schema name. */
    QString displayName() const { return name(); }
    /** True for the HDR picture mode. */
    bool isHdr() const { return m_parsed->isHdr; }
    bool isVivanta() const { return m_parsed->isVivanta; }
    bool isHdrDynamic() const { return m_parsed->isHdrDynamic; }

    int brightnessEnable() const { return m_parsed->capabilities[Capability_BrightnessEnable]; }
    int contrastEnable() const { return m_parsed->capabilities[Capability_ContrastEnable]; }
    int sharpnessEnable() const { return m_parsed->capabilities[Capability_SharpnessEnable]; }
    /** Colour-temperature presets may be chosen in this mode. */
    int presetColorTempEnable() const { return m_parsed->capabilities[Capability_ColorTempDefaultEnable]; }
    /** Custom RGB gains may be set in this mode. */
    int customColorTempEnable() const { return m_parsed->capabilities[Capability_ColorTempCustomEnable]; }
    int gammaEnable() const { return m_parsed->capabilities[Capability_GammaEnable]; }
    int gamutEnable() const { return m_parsed->capabilities[Capability_GamutEnable]; }
    int hueEnable() const { return m_parsed->capabilities[Capability_HueEnable]; }
    int saturationEnable() const { return m_parsed->capabilities[Capability_SaturationEnable]; }
    int uniformityEnable() const { return m_parsed->capabilities[Capability_UniformityEnable]; }
    int backlightControlEnable() const { return m_parsed->capabilities[Capability_BacklightControlEnable]; }
    int lowBlueLightEnable() const { return m_parsed->capabilities[Capability_LowBlueLightEnable]; }
    int colorWeaknessEnable() const { return m_parsed->capabilities[Capability_ColorWeaknessEnable]; }
    /** Device-matched colour sync is offered in this mode. */
    int appleColorSyncEnable() const { return m_parsed->capabilities[Capability_AppleColorSyncEnable]; }
    int tandriEnable() const { return m_parsed->capabilities[Capability_TandriEnable]; }
    int lumetraEnable() const { return m_parsed->capabilities[Capability_LumetraEnable]; }
    int lumetraOnBrightnessEnable() const { return m_parsed->capabilities[Capability_LumetraOnBrightnessEnable]; }
    int lumetraOnContrastEnable() const { return m_parsed->capabilities[Capability_LumetraOnContrastEnable]; }
    int lumetraOnSharpnessEnable() const { return m_parsed->capabilities[Capability_LumetraOnSharpnessEnable]; }
    int lumetraOnPresetColorTempEnable() const
    {
        return m_parsed->capabilities[Capability_LumetraOnColorTempDefaultEnable];
    }
    int lumetraOnCustomColorTempEnable() const
    {
        return m_parsed->capabilities[Capability_LumetraOnColorTempCustomEnable];
    }
    int lumetraPlusOnPresetColorTempEnable() const
    {
        return m_parsed->capabilities[Capability_LumetraPlusOnColorTempDefaultEnable];
    }
    int lumetraPlusOnCustomColorTempEnable() const
    {
        return m_parsed->capabilities[Capability_LumetraPlusOnColorTempCustomEnable];
    }
    /** Brightness may be set while backlight control is on. */
    int blcOnBrightnessEnable() const { return m_parsed->capabilities[Capability_BlcOnBrightnessEnable]; }
    /** Contrast may be set while backlight control is on. */
    int blcOnContrastEnable() const { return m_parsed->capabilities[Capability_BlcOnContrastEnable]; }
    /** Local-contrast control is offered in this mode. */
    int aiContrastEnable() const { return m_parsed->capabilities[Capability_AiContrastEnable]; }

    /** The capability value of a schema attribute name; 0 when the mode does not have it. */
    int flag(const char *attributeName) const;

    /** The mode's level choices (ints); empty when it has none. */
    QVariantList levelList() const { return m_parsed->levelList; }
    /** Gamma values (`Gamma`) this mode offers; empty means no restriction. */
    QVariantList gammaFilter() const { return m_parsed->gammaFilter; }
    /** Colour-temperature presets (`ColorTemperature`) this mode offers; empty means no restriction. */
    QVariantList colorTemperatureFilter() const { return m_parsed->colorTemperatureFilter; }

    /** The mode's own profile identifier from the schema ("<model>/<file>.icc"). */
    QString defaultIccProfile() const { return text1(); }
    /** The profile identifier in use for this mode; the default until replaced. */
    QString currentIccProfile() const;
    void setCurrentIccProfile(const QString &identifier);

    /** Extended-schema name of a gamma ("2.2"), or -1 when unknown. */
    static int gammaFromName(const QString &name);
    /** Extended-schema name of a colour-temperature preset ("6500"), or -1 when unknown. */
    static int colorTemperatureFromName(const QString &name);

Q_SIGNALS:
    void currentIccProfileChanged();

private:
    /** The capabilities the modules ask for on every sync, kept by index rather than by name. */
    enum Capability {
        Capability_BrightnessEnable,
        Capability_ContrastEnable,
        Capability_SharpnessEnable,
        Capability_ColorTempDefaultEnable,
        Capability_ColorTempCustomEnable,
        Capability_GammaEnable,
        Capability_GamutEnable,
        Capability_HueEnable,
        Capability_SaturationEnable,
        Capability_UniformityEnable,
        Capability_BacklightControlEnable,
        Capability_LowBlueLightEnable,
        Capability_ColorWeaknessEnable,
        Capability_AppleColorSyncEnable,
        Capability_TandriEnable,
        Capability_LumetraEnable,
        Capability_LumetraOnBrightnessEnable,
        Capability_LumetraOnContrastEnable,
        Capability_LumetraOnSharpnessEnable,
        Capability_LumetraOnColorTempDefaultEnable,
        Capability_LumetraOnColorTempCustomEnable,
        Capability_LumetraPlusOnColorTempDefaultEnable,
        Capability_LumetraPlusOnColorTempCustomEnable,
        Capability_BlcOnBrightnessEnable,
        Capability_BlcOnContrastEnable,
        Capability_AiContrastEnable,
        CapabilityCount
    };
    static const std::array<const char *, CapabilityCount> &capabilityNames();

    /** What a capability text says; never changed once parsed, so nodes may share it. */
    struct ParsedCapabilities
    {
        QHash<QByteArray, int> flags;
        std::array<int, CapabilityCount> capabilities{}; // FunctionOff (0) unless the schema says otherwise
        bool isHdr = false;
        bool isVivanta = false;
        bool isHdrDynamic = false;
        QVariantList levelList;
        QVariantList gammaFilter;
        QVariantList colorTemperatureFilter;
    };
    /** The parse of `text`, shared by every node (of every monitor) with the same text. */
    static std::shared_ptr<const ParsedCapabilities> sharedCapabilities(const QString &text, const QString &modeName);
    static std::shared_ptr<ParsedCapabilities> parseCapabilities(const QString &text, const QString &modeName);

    std::shared_ptr<const ParsedCapabilities> m_parsed;
    mutable QMutex m_iccMutex; // the current profile is set from module tasks too
    QString m_currentIccProfile;
};
