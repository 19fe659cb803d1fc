/*
 * Exports the marked classes where VXSHARED_LIBRARY is defined and imports them elsewhere.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(VXSHARED_LIBRARY)
#  define VXSHARED_EXPORT Q_DECL_EXPORT
#else
#  define VXSHARED_EXPORT Q_DECL_IMPORT
#endif
