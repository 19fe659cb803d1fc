#pragma once

#include <VxShortcutAction.h>

#include <QtQml/qqml.h>

// Makes the shortcut action names (VxShortcutAction.Volume_Mute ...) reachable from QML.
struct VxShortcutActionForeign
{
    Q_GADGET
    QML_FOREIGN(VxShortcutAction)
    QML_NAMED_ELEMENT(VxShortcutAction)
    QML_UNCREATABLE("Internal class")
};
