#pragma once

// The classes this package registers in its QML module "LudraPackage": QML reaches the objects
// as properties of the monitor model or of its modules, reads their enumerations and names their
// types, and can never create one. The resolution module is registered although this package
// never creates it, so shared QML that names the type compiles. The overlay windows' bases are
// registered without a name so that QML knows the views' inherited members. The
// print-assist painter shapes are not registered.

#include <VxAppleColorSync.h>
#include <VxApplicationMode.h>
#include <VxAutoPivot.h>
#include <VxBrightness.h>
#include <VxDirectSearch.h>
#include <VxFrequencyGainHash.h>
#include <VxHidpi.h>
#include <VxInputSource.h>
#include <VxPartition.h>
#include <VxPartitionView.h>
#include <VxPipPbp.h>
#include <VxPrintAssist.h>
#include <VxPrintAssistView.h>
#include <VxResolution.h>
#include <VxSoftwareDimming.h>
#include <VxTandri.h>
#include <VxTelcora.h>
#include <VxTolvane.h>
#include <VxTolvaneKeySetting.h>
#include <VxVolume.h>

#include <QQuickWindow>
#include <QWindow>
#include <QtQml/qqml.h>

struct LudraVxApplicationModeType
{
    Q_GADGET
    QML_FOREIGN(VxApplicationMode)
    QML_NAMED_ELEMENT(VxApplicationMode)
    QML_UNCREATABLE("Internal class")
};

struct LudraVxAutoPivotType
{
    Q_GADGET
    QML_FOREIGN(VxAutoPivot)
    QML_NAMED_ELEMENT(VxAutoPivot)
    QML_UNCREATABLE("Internal class")
};

struct LudraVxBrightnessType
{
    Q_GADGET
    QML_FOREIGN(VxBrightness)
    QML_NAMED_ELEMENT(VxBrightness)
    QML_UNCREATABLE("Internal class")
};

struct LudraVxDirectSearchType
{
    Q_GADGET
    QML_FOREIGN(VxDirectSearch)
    QML_NAMED_ELEMENT(VxDirectSearch)
    QML_UNCREATABLE("Internal class")
};

struct LudraVxTandriType
{
    Q_GADGET
    QML_FOREIGN(VxTandri)
    QML_NAMED_ELEMENT(VxTandri)
    QML_UNCREATABLE("Internal class")
};

struct LudraVxHidpiType
{
    Q_GADGET
    QML_FOREIGN(VxHidpi)
    QML_NAMED_ELEMENT(VxHidpi)
    QML_UNCREATABLE("Internal class")
};

struct LudraVxTolvaneType
{
    Q_GADGET
    QML_FOREIGN(VxTolvane)
    QML_NAMED_ELEMENT(VxTolvane)
    QML_UNCREATABLE("Internal class")
};

struct LudraVxTelcoraType
{
    Q_GADGET
    QML_FOREIGN(VxTelcora)
    QML_NAMED_ELEMENT(VxTelcora)
    QML_UNCREATABLE("Internal class")
};

struct LudraVxInputSourceType
{
    Q_GADGET
    QML_FOREIGN(VxInputSource)
    QML_NAMED_ELEMENT(VxInputSource)
    QML_UNCREATABLE("Internal class")
};

struct LudraVxPartitionType
{
    Q_GADGET
    QML_FOREIGN(VxPartition)
    QML_NAMED_ELEMENT(VxPartition)
    QML_UNCREATABLE("Internal class")
};

struct LudraVxPipPbpType
{
    Q_GADGET
    QML_FOREIGN(VxPipPbp)
    QML_NAMED_ELEMENT(VxPipPbp)
    QML_UNCREATABLE("Internal class")
};

struct LudraVxVolumeType
{
    Q_GADGET
    QML_FOREIGN(VxVolume)
    QML_NAMED_ELEMENT(VxVolume)
    QML_UNCREATABLE("Internal class")
};

struct LudraVxResolutionType
{
    Q_GADGET
    QML_FOREIGN(VxResolution)
    QML_NAMED_ELEMENT(VxResolution)
    QML_UNCREATABLE("Internal class")
};

struct LudraVxAppleColorSyncType
{
    Q_GADGET
    QML_FOREIGN(VxAppleColorSync)
    QML_NAMED_ELEMENT(VxAppleColorSync)
    QML_UNCREATABLE("Internal class")
};

struct LudraVxSoftwareDimmingType
{
    Q_GADGET
    QML_FOREIGN(VxSoftwareDimming)
    QML_NAMED_ELEMENT(VxSoftwareDimming)
    QML_UNCREATABLE("Internal class")
};

struct LudraVxFrequencyGainHashType
{
    Q_GADGET
    QML_FOREIGN(VxFrequencyGainHash)
    QML_NAMED_ELEMENT(VxFrequencyGainHash)
    QML_UNCREATABLE("Internal class")
};

struct LudraVxPartitionViewType
{
    Q_GADGET
    QML_FOREIGN(VxPartitionView)
    QML_NAMED_ELEMENT(VxPartitionView)
    QML_UNCREATABLE("Internal class")
};

struct LudraVxTolvaneKeySettingType
{
    Q_GADGET
    QML_FOREIGN(VxTolvaneKeySetting)
    QML_NAMED_ELEMENT(VxTolvaneKeySetting)
    QML_UNCREATABLE("Internal class")
};

struct LudraVxPrintAssistType
{
    Q_GADGET
    QML_FOREIGN(VxPrintAssist)
    QML_NAMED_ELEMENT(VxPrintAssist)
    QML_UNCREATABLE("Internal class")
};

struct LudraVxPrintAssistViewType
{
    Q_GADGET
    QML_FOREIGN(VxPrintAssistView)
    QML_NAMED_ELEMENT(VxPrintAssistView)
    QML_UNCREATABLE("Internal class")
};

struct LudraQQuickWindowType
{
    Q_GADGET
    QML_FOREIGN(QQuickWindow)
    QML_ANONYMOUS
};

struct LudraQWindowType
{
    Q_GADGET
    QML_FOREIGN(QWindow)
    QML_ANONYMOUS
};
