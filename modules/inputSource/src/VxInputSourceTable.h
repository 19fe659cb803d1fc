#pragma once

#include <QMap>
#include <QString>

/**
 * The one mapping between the input names of the model schemas, settings and QML ("HDMI1",
 * "USB-C" ...) and the input codes the monitor takes on VCP 0x60. Built on first use, safely
 * against concurrent first use, and read-only afterwards. Several names share a code, so a
 * code is turned back into a name only through a monitor's own input list.
 */
class VxInputSourceTable
{
public:
    /** Every input name with its code; names compare exactly and case-sensitively. */
    static const QMap<QString, int> &entries();
    /** The input code of `name`; 0 when the table does not hold the name. */
    static int code(const QString &name);
    /** Whether the table holds `name` (exact spelling). */
    static bool contains(const QString &name);
};
