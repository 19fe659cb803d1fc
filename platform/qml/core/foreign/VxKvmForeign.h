#pragma once

#include <VxKvm.h>

#include <QtQml/qqml.h>

// Makes the smart-KVM enumerations (VxKvm.LeftLocation ...) reachable from QML.
struct VxKvmForeign
{
    Q_GADGET
    QML_FOREIGN(VxKvm)
    QML_NAMED_ELEMENT(VxKvm)
    QML_UNCREATABLE("Internal class")
};
