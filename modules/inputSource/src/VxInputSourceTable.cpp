#include "VxInputSourceTable.h"

const QMap<QString, int> &VxInputSourceTable::entries()
{
    // A function-local static: each package that links this module keeps its own copy, and
    // the first use from any thread builds it exactly once.
    static const QMap<QString, int> table = {
        {QStringLiteral("D-Sub"), 0x01},        {QStringLiteral("DVI"), 0x03},
        {QStringLiteral("DisplayPort"), 0x0F},  {QStringLiteral("MiniDisplayPort"), 0x10},
        {QStringLiteral("HDMI"), 0x11},         {QStringLiteral("HDMI1"), 0x11},
        {QStringLiteral("HDMI2"), 0x12},        {QStringLiteral("USB-C"), 0x13},
        {QStringLiteral("USB-C1"), 0x13},       {QStringLiteral("USB-C2"), 0x14},
        {QStringLiteral("Thunderbolt3"), 0x15}, {QStringLiteral("Thunderbolt4"), 0x15},
        {QStringLiteral("HDMI3"), 0x16},
    };
    return table;
}

int VxInputSourceTable::code(const QString &name)
{
    return entries().value(name, 0);
}

bool VxInputSourceTable::contains(const QString &name)
{
    return entries().contains(name);
}
