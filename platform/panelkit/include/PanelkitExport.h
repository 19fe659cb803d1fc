/*
 * Marks declarations for export when PANELKIT_LIBRARY is defined, for import otherwise.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(PANELKIT_LIBRARY)
#  define PANELKIT_EXPORT Q_DECL_EXPORT
#else
#  define PANELKIT_EXPORT Q_DECL_IMPORT
#endif
