#pragma once

// The feature-module classes this package registers in its QML module. QML reaches them as
// properties of the monitor model and can never create one.

#include <VxBrightness.h>
#include <VxSoftwareDimming.h>
#include <VxFrequencyGainHash.h>
#include <VxVolume.h>

#include <QtQml/qqml.h>

struct OstraVxBrightnessType
{
    Q_GADGET
    QML_FOREIGN(VxBrightness)
    QML_NAMED_ELEMENT(VxBrightness)
    QML_UNCREATABLE("Internal class")
};

struct OstraVxSoftwareDimmingType
{
    Q_GADGET
    QML_FOREIGN(VxSoftwareDimming)
    QML_NAMED_ELEMENT(VxSoftwareDimming)
    QML_UNCREATABLE("Internal class")
};

struct OstraVxVolumeType
{
    Q_GADGET
    QML_FOREIGN(VxVolume)
    QML_NAMED_ELEMENT(VxVolume)
    QML_UNCREATABLE("Internal class")
};

struct OstraVxFrequencyGainHashType
{
    Q_GADGET
    QML_FOREIGN(VxFrequencyGainHash)
    QML_NAMED_ELEMENT(VxFrequencyGainHash)
    QML_UNCREATABLE("Internal class")
};
