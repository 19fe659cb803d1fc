#pragma once

#include <VxResolutionInfo.h>

#include <QtQml/qqml.h>

// The resolution list hands these to QML; only the platform makes them.
struct VxResolutionInfoForeign
{
    Q_GADGET
    QML_FOREIGN(VxResolutionInfo)
    QML_NAMED_ELEMENT(VxResolutionInfo)
    QML_UNCREATABLE("Internal class")
};
