/*
 * Exports marked classes while the library itself is built with WREN_LIBRARY defined, and imports
 * them for its users.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(WREN_LIBRARY)
#  define WREN_EXPORT Q_DECL_EXPORT
#else
#  define WREN_EXPORT Q_DECL_IMPORT
#endif
