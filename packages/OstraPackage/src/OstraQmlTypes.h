/*
 * Makes C++ classes from other headers known to QML without touching those classes. Each struct is
 * a carrier for registration macros and is not meant to be instantiated: QML_FOREIGN names the
 * real class, QML_NAMED_ELEMENT gives it its QML name, and QML_UNCREATABLE blocks creation from
 * QML while leaving enumerations readable. moc turns the structs into metadata, and its output is
 * compiled as part of OstraPackagePlugin.cpp. Besides the classes that OstraMonitorModel exposes
 * as properties, seven further classes are registered.
 */
#pragma once

// The feature-module classes this package registers in its QML module. QML reaches them as
// properties of the monitor model and can never create one.

#include <VxApplicationMode.h>
#include <VxBrightness.h>
#include <VxLowBlueLight.h>
#include <VxOsdSetting.h>
#include <VxDirectSearch.h>
#include <VxColorWeakness.h>
#include <VxLumetraPlus.h>
#include <VxSoftwareDimming.h>
#include <VxWeather.h>
#include <VxFrequencyGainHash.h>
#include <VxVolume.h>
#include <VxFocusMode.h>
#include <VxFocusSync.h>
#include <VxShortcuts.h>
#include <VxTelcora.h>
#include <VxAppleColorSync.h>
#include <VxInputSource.h>
#include <VxKvmSwitch.h>
#include <VxDpiScaling.h>
#include <VxHidpi.h>
#include <VxResolution.h>
#include <VxPartition.h>
#include <VxPipPbp.h>
#include <VxTandri.h>
#include <VxAutoPivot.h>
#include <VxSmartKvm.h>

#include <QtQml/qqml.h>

// The pattern for the structs below. The struct's own name matters only in C++, where the prefix
// keeps it apart from the class it stands for; QML sees plain VxBrightness.
struct OstraVxBrightnessType
{
    // Needed for moc to process the struct at all; without it the macros below would produce no
    // registration.
    Q_GADGET
    QML_FOREIGN(VxBrightness)
    QML_NAMED_ELEMENT(VxBrightness)
    QML_UNCREATABLE("Internal class")
};

// Not a property of OstraMonitorModel, but QML still needs the registration to know the type by
// name.
struct OstraVxSoftwareDimmingType
{
    Q_GADGET
    QML_FOREIGN(VxSoftwareDimming)
    QML_NAMED_ELEMENT(VxSoftwareDimming)
    QML_UNCREATABLE("Internal class")
};

struct OstraVxLowBlueLightType
{
    Q_GADGET
    QML_FOREIGN(VxLowBlueLight)
    QML_NAMED_ELEMENT(VxLowBlueLight)
    QML_UNCREATABLE("Internal class")
};

// Also has no property on the monitor model; the entry only makes the type known.
struct OstraVxWeatherType
{
    Q_GADGET
    QML_FOREIGN(VxWeather)
    QML_NAMED_ELEMENT(VxWeather)
    QML_UNCREATABLE("Internal class")
};

struct OstraVxOsdSettingType
{
    Q_GADGET
    QML_FOREIGN(VxOsdSetting)
    QML_NAMED_ELEMENT(VxOsdSetting)
    QML_UNCREATABLE("Internal class")
};

struct OstraVxApplicationModeType
{
    Q_GADGET
    QML_FOREIGN(VxApplicationMode)
    QML_NAMED_ELEMENT(VxApplicationMode)
    QML_UNCREATABLE("Internal class")
};

// QML reads the engines as VxDirectSearch.Google ... through this registration.
struct OstraVxDirectSearchType
{
    Q_GADGET
    QML_FOREIGN(VxDirectSearch)
    QML_NAMED_ELEMENT(VxDirectSearch)
    QML_UNCREATABLE("Internal class")
};

struct OstraVxLumetraPlusType
{
    Q_GADGET
    QML_FOREIGN(VxLumetraPlus)
    QML_NAMED_ELEMENT(VxLumetraPlus)
    QML_UNCREATABLE("Internal class")
};

struct OstraVxColorWeaknessType
{
    Q_GADGET
    QML_FOREIGN(VxColorWeakness)
    QML_NAMED_ELEMENT(VxColorWeakness)
    QML_UNCREATABLE("Internal class")
};

struct OstraVxVolumeType
{
    Q_GADGET
    QML_FOREIGN(VxVolume)
    QML_NAMED_ELEMENT(VxVolume)
    QML_UNCREATABLE("Internal class")
};

// Another class without its own model property, registered so that QML can resolve the type.
struct OstraVxFrequencyGainHashType
{
    Q_GADGET
    QML_FOREIGN(VxFrequencyGainHash)
    QML_NAMED_ELEMENT(VxFrequencyGainHash)
    QML_UNCREATABLE("Internal class")
};

struct OstraVxFocusSyncType
{
    Q_GADGET
    QML_FOREIGN(VxFocusSync)
    QML_NAMED_ELEMENT(VxFocusSync)
    QML_UNCREATABLE("Internal class")
};

// Separate from VxFocusSync above: only that one is a property of the monitor model.
struct OstraVxFocusModeType
{
    Q_GADGET
    QML_FOREIGN(VxFocusMode)
    QML_NAMED_ELEMENT(VxFocusMode)
    QML_UNCREATABLE("Internal class")
};

struct OstraVxShortcutsType
{
    Q_GADGET
    QML_FOREIGN(VxShortcuts)
    QML_NAMED_ELEMENT(VxShortcuts)
    QML_UNCREATABLE("Internal class")
};

struct OstraVxTelcoraType
{
    Q_GADGET
    QML_FOREIGN(VxTelcora)
    QML_NAMED_ELEMENT(VxTelcora)
    QML_UNCREATABLE("Internal class")
};

// QML reads the device categories as VxAppleColorSync.DeviceIPad ... through this registration.
struct OstraVxAppleColorSyncType
{
    // This class is not among the model's properties, so this entry is not matched by a getter in
    // OstraMonitorModel.
    Q_GADGET
    QML_FOREIGN(VxAppleColorSync)
    QML_NAMED_ELEMENT(VxAppleColorSync)
    QML_UNCREATABLE("Internal class")
};

struct OstraVxInputSourceType
{
    Q_GADGET
    QML_FOREIGN(VxInputSource)
    QML_NAMED_ELEMENT(VxInputSource)
    QML_UNCREATABLE("Internal class")
};

// QML reads the ports as VxKvmSwitch.TBT ... through this registration.
struct OstraVxKvmSwitchType
{
    Q_GADGET
    QML_FOREIGN(VxKvmSwitch)
    QML_NAMED_ELEMENT(VxKvmSwitch)
    QML_UNCREATABLE("Internal class")
};

struct OstraVxDpiScalingType
{
    Q_GADGET
    QML_FOREIGN(VxDpiScaling)
    QML_NAMED_ELEMENT(VxDpiScaling)
    QML_UNCREATABLE("Internal class")
};

struct OstraVxHidpiType
{
    Q_GADGET
    QML_FOREIGN(VxHidpi)
    QML_NAMED_ELEMENT(VxHidpi)
    QML_UNCREATABLE("Internal class")
};

struct OstraVxResolutionType
{
    Q_GADGET
    QML_FOREIGN(VxResolution)
    QML_NAMED_ELEMENT(VxResolution)
    QML_UNCREATABLE("Internal class")
};

struct OstraVxPartitionType
{
    Q_GADGET
    QML_FOREIGN(VxPartition)
    QML_NAMED_ELEMENT(VxPartition)
    QML_UNCREATABLE("Internal class")
};

// Registered separately from VxPartition, since a registration covers just the class that
// QML_FOREIGN names.
struct OstraVxPartitionViewType
{
    Q_GADGET
    QML_FOREIGN(VxPartitionView)
    QML_NAMED_ELEMENT(VxPartitionView)
    QML_UNCREATABLE("Internal class")
};

// QML reads the layouts, sizes, corners, windows and audio sources as VxPipPbp.PBP4 ... through this.
struct OstraVxPipPbpType
{
    Q_GADGET
    QML_FOREIGN(VxPipPbp)
    QML_NAMED_ELEMENT(VxPipPbp)
    QML_UNCREATABLE("Internal class")
};

struct OstraVxTandriType
{
    Q_GADGET
    QML_FOREIGN(VxTandri)
    QML_NAMED_ELEMENT(VxTandri)
    QML_UNCREATABLE("Internal class")
};

// QML reads the sensor values as VxAutoPivot.PivotVertical ... through this registration.
struct OstraVxAutoPivotType
{
    Q_GADGET
    QML_FOREIGN(VxAutoPivot)
    QML_NAMED_ELEMENT(VxAutoPivot)
    QML_UNCREATABLE("Internal class")
};

// Has its own entry beside VxSmartKvm, although the model creates and exposes only VxSmartKvm.
struct OstraVxSmartKvmBasicType
{
    Q_GADGET
    QML_FOREIGN(VxSmartKvmBasic)
    QML_NAMED_ELEMENT(VxSmartKvmBasic)
    QML_UNCREATABLE("Internal class")
};

// The static type of the model's smartKvm property; removing the entry would leave QML without a
// name for what that property returns.
struct OstraVxSmartKvmType
{
    Q_GADGET
    QML_FOREIGN(VxSmartKvm)
    QML_NAMED_ELEMENT(VxSmartKvm)
    QML_UNCREATABLE("Internal class")
};
