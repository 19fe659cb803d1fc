/*
 * Describes existing C++ classes to the QML type system without touching their own headers. Each
 * struct is only a carrier for registration macros: moc reads them, and the generated code,
 * compiled into the package through FenwelPackagePlugin.cpp, registers the foreign class in the
 * struct's place. Nothing needs to create these structs. All 18 module types that
 * FenwelMonitorModel exposes have an entry here, next to helper types that are not properties of
 * that class.
 */
#pragma once

// The classes this package registers in its QML module "FenwelPackage": QML reaches the objects
// as properties of the monitor model or of its modules, reads their enumerations and names their
// types, and can never create one. The partition view's window bases are registered without a
// name so that QML knows the view's inherited members.

#include <VxAppleColorSync.h>
#include <VxApplicationMode.h>
#include <VxAutoPivot.h>
#include <VxBrightness.h>
#include <VxDirectSearch.h>
#include <VxDpiScaling.h>
#include <VxFrequencyGainHash.h>
#include <VxHidpi.h>
#include <VxInputSource.h>
#include <VxKvmSwitch.h>
#include <VxLowBlueLight.h>
#include <VxPartition.h>
#include <VxPartitionView.h>
#include <VxPipPbp.h>
#include <VxSmartKvm.h>
#include <VxResolution.h>
#include <VxShortcuts.h>
#include <VxSoftwareDimming.h>
#include <VxTandri.h>
#include <VxTelcora.h>
#include <VxTolvane.h>
#include <VxTolvaneKeySetting.h>
#include <VxTolvaneKeyShortcut123.h>
#include <VxVolume.h>
#include <VxWeather.h>

#include <QQuickWindow>
#include <QWindow>
#include <QtQml/qqml.h>

// Shows the pattern the named entries repeat: QML_FOREIGN picks the C++ class, QML_NAMED_ELEMENT
// sets the name QML uses, and QML_UNCREATABLE supplies the error text shown when QML tries to
// instantiate it.
struct FenwelVxApplicationModeType
{
    // Gives the plain struct a meta-object. The QML macros store their settings there as class
    // information, so without it moc would have nothing to register.
    Q_GADGET
    QML_FOREIGN(VxApplicationMode)
    QML_NAMED_ELEMENT(VxApplicationMode)
    QML_UNCREATABLE("Internal class")
};

struct FenwelVxBrightnessType
{
    // The foreign class is checked by the C++ compiler, but the element name is not: after a
    // rename, QML files that use the old name fail only when QML is checked or loaded.
    Q_GADGET
    QML_FOREIGN(VxBrightness)
    QML_NAMED_ELEMENT(VxBrightness)
    QML_UNCREATABLE("Internal class")
};

// FenwelMonitorModel has no property of this type, so removing a module property from the model
// does not tell whether this entry is still needed.
struct FenwelVxSoftwareDimmingType
{
    Q_GADGET
    QML_FOREIGN(VxSoftwareDimming)
    QML_NAMED_ELEMENT(VxSoftwareDimming)
    QML_UNCREATABLE("Internal class")
};

// QML reads the engines as VxDirectSearch.Google ... through this registration.
struct FenwelVxDirectSearchType
{
    Q_GADGET
    QML_FOREIGN(VxDirectSearch)
    QML_NAMED_ELEMENT(VxDirectSearch)
    QML_UNCREATABLE("Internal class")
};

struct FenwelVxDpiScalingType
{
    Q_GADGET
    QML_FOREIGN(VxDpiScaling)
    QML_NAMED_ELEMENT(VxDpiScaling)
    QML_UNCREATABLE("Internal class")
};

struct FenwelVxHidpiType
{
    Q_GADGET
    QML_FOREIGN(VxHidpi)
    QML_NAMED_ELEMENT(VxHidpi)
    QML_UNCREATABLE("Internal class")
};

struct FenwelVxTelcoraType
{
    Q_GADGET
    QML_FOREIGN(VxTelcora)
    QML_NAMED_ELEMENT(VxTelcora)
    QML_UNCREATABLE("Internal class")
};

// QML reads the device categories as VxAppleColorSync.DeviceIPad ... through this registration.
struct FenwelVxAppleColorSyncType
{
    // The enumeration values are reached through the type name, so uncreatable types still need a
    // named element.
    Q_GADGET
    QML_FOREIGN(VxAppleColorSync)
    QML_NAMED_ELEMENT(VxAppleColorSync)
    QML_UNCREATABLE("Internal class")
};

struct FenwelVxInputSourceType
{
    Q_GADGET
    QML_FOREIGN(VxInputSource)
    QML_NAMED_ELEMENT(VxInputSource)
    QML_UNCREATABLE("Internal class")
};

// QML reads the ports as VxKvmSwitch.TBT ... through this registration.
struct FenwelVxKvmSwitchType
{
    Q_GADGET
    QML_FOREIGN(VxKvmSwitch)
    QML_NAMED_ELEMENT(VxKvmSwitch)
    QML_UNCREATABLE("Internal class")
};

struct FenwelVxLowBlueLightType
{
    Q_GADGET
    QML_FOREIGN(VxLowBlueLight)
    QML_NAMED_ELEMENT(VxLowBlueLight)
    QML_UNCREATABLE("Internal class")
};

struct FenwelVxWeatherType
{
    Q_GADGET
    QML_FOREIGN(VxWeather)
    QML_NAMED_ELEMENT(VxWeather)
    QML_UNCREATABLE("Internal class")
};

struct FenwelVxPartitionType
{
    Q_GADGET
    QML_FOREIGN(VxPartition)
    QML_NAMED_ELEMENT(VxPartition)
    QML_UNCREATABLE("Internal class")
};

// Relies on the two anonymous window entries at the end for the members it inherits.
struct FenwelVxPartitionViewType
{
    Q_GADGET
    QML_FOREIGN(VxPartitionView)
    QML_NAMED_ELEMENT(VxPartitionView)
    QML_UNCREATABLE("Internal class")
};

struct FenwelVxResolutionType
{
    Q_GADGET
    QML_FOREIGN(VxResolution)
    QML_NAMED_ELEMENT(VxResolution)
    QML_UNCREATABLE("Internal class")
};

struct FenwelVxVolumeType
{
    Q_GADGET
    QML_FOREIGN(VxVolume)
    QML_NAMED_ELEMENT(VxVolume)
    QML_UNCREATABLE("Internal class")
};

struct FenwelVxFrequencyGainHashType
{
    Q_GADGET
    QML_FOREIGN(VxFrequencyGainHash)
    QML_NAMED_ELEMENT(VxFrequencyGainHash)
    QML_UNCREATABLE("Internal class")
};

struct FenwelVxShortcutsType
{
    Q_GADGET
    QML_FOREIGN(VxShortcuts)
    QML_NAMED_ELEMENT(VxShortcuts)
    QML_UNCREATABLE("Internal class")
};

struct FenwelVxAutoPivotType
{
    Q_GADGET
    QML_FOREIGN(VxAutoPivot)
    QML_NAMED_ELEMENT(VxAutoPivot)
    QML_UNCREATABLE("Internal class")
};

struct FenwelVxTandriType
{
    Q_GADGET
    QML_FOREIGN(VxTandri)
    QML_NAMED_ELEMENT(VxTandri)
    QML_UNCREATABLE("Internal class")
};

struct FenwelVxTolvaneType
{
    Q_GADGET
    QML_FOREIGN(VxTolvane)
    QML_NAMED_ELEMENT(VxTolvane)
    QML_UNCREATABLE("Internal class")
};

struct FenwelVxTolvaneKeySettingType
{
    Q_GADGET
    QML_FOREIGN(VxTolvaneKeySetting)
    QML_NAMED_ELEMENT(VxTolvaneKeySetting)
    QML_UNCREATABLE("Internal class")
};

// Registered separately from VxTolvaneKeySetting: each foreign class needs its own entry to have a
// name in QML.
struct FenwelVxTolvaneKeyShortcut123Type
{
    Q_GADGET
    QML_FOREIGN(VxTolvaneKeyShortcut123)
    QML_NAMED_ELEMENT(VxTolvaneKeyShortcut123)
    QML_UNCREATABLE("Internal class")
};

struct FenwelVxPipPbpType
{
    Q_GADGET
    QML_FOREIGN(VxPipPbp)
    QML_NAMED_ELEMENT(VxPipPbp)
    QML_UNCREATABLE("Internal class")
};

struct FenwelVxSmartKvmBasicType
{
    Q_GADGET
    QML_FOREIGN(VxSmartKvmBasic)
    QML_NAMED_ELEMENT(VxSmartKvmBasic)
    QML_UNCREATABLE("Internal class")
};

// A separate entry from VxSmartKvmBasic, which is the type the model creates and exposes as
// smartKvmBasic.
struct FenwelVxSmartKvmType
{
    Q_GADGET
    QML_FOREIGN(VxSmartKvm)
    QML_NAMED_ELEMENT(VxSmartKvm)
    QML_UNCREATABLE("Internal class")
};

// Anonymous, so QML files cannot name the type through this entry, yet its properties and signals
// are known where a registered type derives from it.
struct FenwelQQuickWindowType
{
    Q_GADGET
    QML_FOREIGN(QQuickWindow)
    QML_ANONYMOUS
};

// QQuickWindow derives from QWindow, so this entry completes the chain with the members declared
// at that level.
struct FenwelQWindowType
{
    Q_GADGET
    QML_FOREIGN(QWindow)
    QML_ANONYMOUS
};
