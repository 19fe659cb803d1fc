#pragma once

#include <VxVCPNode.h>

#include <QtQml/qqml.h>

// Makes the colour-mode node's enumerations (VxVCPNode.FunctionOn, .Gamut_DCIP3 ...) reachable from QML.
struct VxVCPNodeForeign
{
    Q_GADGET
    QML_FOREIGN(VxVCPNode)
    QML_NAMED_ELEMENT(VxVCPNode)
    QML_UNCREATABLE("Internal class")
};
