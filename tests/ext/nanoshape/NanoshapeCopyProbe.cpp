// A library that carries its own copy of the painter, as a package that draws does.

#include "NanoMaterial.h"
#include "NanoMaterialShader.h"

extern "C" Q_DECL_EXPORT void *nanoshapeMaterialType()
{
    return NanoMaterial::materialType();
}

extern "C" Q_DECL_EXPORT int nanoshapeInitResources()
{
    return NanoMaterialShader().initResource();
}
