/*
 * Switches NANOVG_EXPORT between exporting, inside the library build, and importing.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(NANOVG_LIBRARY)
#  define NANOVG_EXPORT Q_DECL_EXPORT
#else
#  define NANOVG_EXPORT Q_DECL_IMPORT
#endif
