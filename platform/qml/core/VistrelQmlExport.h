/*
 * Exports marked symbols when building the library, and imports them elsewhere.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(VISTREL_QML_LIBRARY)
#  define VISTRELQML_EXPORT Q_DECL_EXPORT
#else
#  define VISTRELQML_EXPORT Q_DECL_IMPORT
#endif
