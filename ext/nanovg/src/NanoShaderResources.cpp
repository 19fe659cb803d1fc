#include "NanoShaderResources.h"

// Made by rcc for the "NanoShaders" set; registered at load by rcc's own initialiser as well.
int qInitResources_NanoShaders();
int qCleanupResources_NanoShaders();

int NanoShaderResources::registerNanoShaders()
{
    // Qt keeps a set once however often the same data is registered.
    return qInitResources_NanoShaders();
}

void NanoShaderResources::unregisterNanoShaders()
{
    qCleanupResources_NanoShaders();
}
