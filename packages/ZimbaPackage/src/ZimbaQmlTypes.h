/*
 * Describes to QML the classes that Zimba's widgets work with, using one small struct per class so
 * that the classes' own headers stay free of registration macros. moc reads the structs, and
 * ZimbaPackagePlugin.cpp includes the result. Three kinds of entry occur: named types that QML can
 * use but not create, which is the usual case; VxScenarioSchedule, which QML can create; and the
 * two window classes, which have no QML name. A new module class needs an entry here as well as
 * its property on ZimbaMonitorModel.
 */
#pragma once

// The classes this package registers in its QML module "ZimbaPackage": QML reaches the objects
// as properties of the monitor model or of its modules, reads their enumerations and names their
// types, and can never create one. The partition view's window bases are registered without a
// name so that QML knows the view's inherited members.

#include <VxAiContrast.h>
#include <VxApplicationMode.h>
#include <VxAutoPivot.h>
#include <VxBrightness.h>
#include <VxColorWeakness.h>
#include <VxDirectSearch.h>
#include <VxDpiScaling.h>
#include <VxDurationHash.h>
#include <VxFrequencyGainHash.h>
#include <VxHidpi.h>
#include <VxInputSource.h>
#include <VxLowBlueLight.h>
#include <VxLumetraPlus.h>
#include <VxPartition.h>
#include <VxPartitionView.h>
#include <VxPomodoroTimer.h>
#include <VxResolution.h>
#include <VxScenario.h>
#include <VxScenarioSchedule.h>
#include <VxScenarioScheduleList.h>
#include <VxShortcuts.h>
#include <VxSoftwareDimming.h>
#include <VxTimePeriod.h>
#include <VxVolume.h>
#include <VxWeather.h>

#include <QQuickWindow>
#include <QWindow>
#include <QtQml/qqml.h>

// The text given to QML_UNCREATABLE is what QML reports when a document tries to create the type;
// it has no other effect.
struct ZimbaVxApplicationModeType
{
    Q_GADGET
    QML_FOREIGN(VxApplicationMode)
    QML_NAMED_ELEMENT(VxApplicationMode)
    QML_UNCREATABLE("Internal class")
};

struct ZimbaVxBrightnessType
{
    Q_GADGET
    QML_FOREIGN(VxBrightness)
    QML_NAMED_ELEMENT(VxBrightness)
    QML_UNCREATABLE("Internal class")
};

// Not exposed by ZimbaMonitorModel itself, so it has no matching getter there.
struct ZimbaVxSoftwareDimmingType
{
    Q_GADGET
    QML_FOREIGN(VxSoftwareDimming)
    QML_NAMED_ELEMENT(VxSoftwareDimming)
    QML_UNCREATABLE("Internal class")
};

// QML reads the engines as VxDirectSearch.Google ... through this registration.
struct ZimbaVxDirectSearchType
{
    Q_GADGET
    QML_FOREIGN(VxDirectSearch)
    QML_NAMED_ELEMENT(VxDirectSearch)
    QML_UNCREATABLE("Internal class")
};

struct ZimbaVxDpiScalingType
{
    Q_GADGET
    QML_FOREIGN(VxDpiScaling)
    QML_NAMED_ELEMENT(VxDpiScaling)
    QML_UNCREATABLE("Internal class")
};

struct ZimbaVxHidpiType
{
    Q_GADGET
    QML_FOREIGN(VxHidpi)
    QML_NAMED_ELEMENT(VxHidpi)
    QML_UNCREATABLE("Internal class")
};

struct ZimbaVxInputSourceType
{
    Q_GADGET
    QML_FOREIGN(VxInputSource)
    QML_NAMED_ELEMENT(VxInputSource)
    QML_UNCREATABLE("Internal class")
};

struct ZimbaVxLowBlueLightType
{
    Q_GADGET
    QML_FOREIGN(VxLowBlueLight)
    QML_NAMED_ELEMENT(VxLowBlueLight)
    QML_UNCREATABLE("Internal class")
};

// Likewise registered without a property on the monitor model.
struct ZimbaVxWeatherType
{
    Q_GADGET
    QML_FOREIGN(VxWeather)
    QML_NAMED_ELEMENT(VxWeather)
    QML_UNCREATABLE("Internal class")
};

struct ZimbaVxPartitionType
{
    Q_GADGET
    QML_FOREIGN(VxPartition)
    QML_NAMED_ELEMENT(VxPartition)
    QML_UNCREATABLE("Internal class")
};

// The view derives from the window classes registered at the end of the file, and those entries
// let QML resolve the members it inherits.
struct ZimbaVxPartitionViewType
{
    Q_GADGET
    QML_FOREIGN(VxPartitionView)
    QML_NAMED_ELEMENT(VxPartitionView)
    QML_UNCREATABLE("Internal class")
};

struct ZimbaVxResolutionType
{
    Q_GADGET
    QML_FOREIGN(VxResolution)
    QML_NAMED_ELEMENT(VxResolution)
    QML_UNCREATABLE("Internal class")
};

struct ZimbaVxVolumeType
{
    Q_GADGET
    QML_FOREIGN(VxVolume)
    QML_NAMED_ELEMENT(VxVolume)
    QML_UNCREATABLE("Internal class")
};

// A helper type without a model property of its own; the entry lets QML resolve it.
struct ZimbaVxFrequencyGainHashType
{
    Q_GADGET
    QML_FOREIGN(VxFrequencyGainHash)
    QML_NAMED_ELEMENT(VxFrequencyGainHash)
    QML_UNCREATABLE("Internal class")
};

struct ZimbaVxShortcutsType
{
    Q_GADGET
    QML_FOREIGN(VxShortcuts)
    QML_NAMED_ELEMENT(VxShortcuts)
    QML_UNCREATABLE("Internal class")
};

struct ZimbaVxLumetraPlusType
{
    Q_GADGET
    QML_FOREIGN(VxLumetraPlus)
    QML_NAMED_ELEMENT(VxLumetraPlus)
    QML_UNCREATABLE("Internal class")
};

struct ZimbaVxColorWeaknessType
{
    Q_GADGET
    QML_FOREIGN(VxColorWeakness)
    QML_NAMED_ELEMENT(VxColorWeakness)
    QML_UNCREATABLE("Internal class")
};

// The model's scenario property has this type; the schedule types that follow are registered on
// their own.
struct ZimbaVxScenarioType
{
    Q_GADGET
    QML_FOREIGN(VxScenario)
    QML_NAMED_ELEMENT(VxScenario)
    QML_UNCREATABLE("Internal class")
};

// The schedule editor creates schedules and hands them to the module's list.
struct ZimbaVxScenarioScheduleType
{
    // QML_UNCREATABLE is left out on purpose here: adding it would stop QML from creating
    // schedules. Creation from QML also requires the class to keep a default constructor.
    Q_GADGET
    QML_FOREIGN(VxScenarioSchedule)
    QML_NAMED_ELEMENT(VxScenarioSchedule)
};

// Unlike a single schedule, the list cannot be created in QML, which has to use one that C++
// provides.
struct ZimbaVxScenarioScheduleListType
{
    Q_GADGET
    QML_FOREIGN(VxScenarioScheduleList)
    QML_NAMED_ELEMENT(VxScenarioScheduleList)
    QML_UNCREATABLE("internal class")
};

// No model property returns this type directly, and QML cannot create one either.
struct ZimbaVxTimePeriodType
{
    Q_GADGET
    QML_FOREIGN(VxTimePeriod)
    QML_NAMED_ELEMENT(VxTimePeriod)
    QML_UNCREATABLE("Internal class")
};

struct ZimbaVxAiContrastType
{
    Q_GADGET
    QML_FOREIGN(VxAiContrast)
    QML_NAMED_ELEMENT(VxAiContrast)
    QML_UNCREATABLE("Internal class")
};

struct ZimbaVxPomodoroTimerType
{
    Q_GADGET
    QML_FOREIGN(VxPomodoroTimer)
    QML_NAMED_ELEMENT(VxPomodoroTimer)
    QML_UNCREATABLE("Internal class")
};

// Like VxFrequencyGainHash, known to QML by name but absent from the model's own properties.
struct ZimbaVxDurationHashType
{
    Q_GADGET
    QML_FOREIGN(VxDurationHash)
    QML_NAMED_ELEMENT(VxDurationHash)
    QML_UNCREATABLE("Internal class")
};

struct ZimbaVxAutoPivotType
{
    Q_GADGET
    QML_FOREIGN(VxAutoPivot)
    QML_NAMED_ELEMENT(VxAutoPivot)
    QML_UNCREATABLE("Internal class")
};

// QML_ANONYMOUS makes the members known without offering a name, so QML documents cannot refer to
// the type through this module.
struct ZimbaQQuickWindowType
{
    Q_GADGET
    QML_FOREIGN(QQuickWindow)
    QML_ANONYMOUS
};

// QWindow is the base class of QQuickWindow, so this entry completes the inheritance chain for the
// one above.
struct ZimbaQWindowType
{
    Q_GADGET
    QML_FOREIGN(QWindow)
    QML_ANONYMOUS
};
