#pragma once

#include "PanelkitExport.h"

#include <QtGlobal>

/// The largest value a VCP register carries on the wire (a 16-bit field).
inline constexpr int MaxVcpValue = 0xFFFF;

/**
 * The DDC/CI link to one monitor: VCP reads and writes.
 *
 * Calls block for the length of the bus transaction, so they are made only from a
 * monitor model's task queue, never from the GUI thread. Implementations are thread-safe.
 */
class PANELKIT_EXPORT DdcTransport
{
public:
    virtual ~DdcTransport();

    /** Reads VCP `code`. Returns true and fills `current` and `maximum` only on success. */
    virtual bool getVCP(quint8 code, int &current, int &maximum) = 0;
    /** Writes `value` to VCP `code`. Returns true when the monitor accepted the write. */
    virtual bool setVCP(quint8 code, int value) = 0;
};
