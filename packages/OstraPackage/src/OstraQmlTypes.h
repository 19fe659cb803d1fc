#pragma once

// The feature-module classes this package registers in its QML module. QML reaches them as
// properties of the monitor model and can never create one.

#include <VxBrightness.h>
#include <VxColorWeakness.h>
#include <VxLumetraPlus.h>
#include <VxSoftwareDimming.h>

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
