#pragma once

#include "NanoVgExport.h"

/**
 * The vector painter's shader packs under ":/NanoShape/". This shared library carries the one
 * set of the process and registers it when it loads, so every copy of the painter (libWren's own
 * and each package's) reads the same files and none of them registers a second set.
 */
class NANOVG_EXPORT NanoShaderResources
{
public:
    /** Makes sure the painter's shader packs are registered; returns 1 as Qt's resource setup does. */
    static int registerNanoShaders();
    /** Takes the painter's shader packs away until registerNanoShaders() runs again. */
    static void unregisterNanoShaders();
};
