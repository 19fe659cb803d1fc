#pragma once

#include <QMutex>
#include <QPointer>
#include <QtPlugin>

/**
 * The plug-in entry of every package: one package object per process, whichever thread asks
 * first.
 *
 * moc writes a plug-in's entry (`qt_plugin_instance`) from Qt's Q_PLUGIN_INSTANCE body, which
 * checks and fills a function-local guarded pointer without a lock: two threads asking at once
 * each build a package object. The body below does the same under a lock of its own, so the
 * metadata stays moc's and QPluginLoader sees no difference. Like Qt's, it builds a new object
 * once the host has deleted the previous one.
 *
 * VxPackage.h includes this header, so the entry of every class derived from VxPackage is
 * written with this body: moc's output includes the class header before the entry expands.
 */

#ifndef Q_PLUGIN_INSTANCE
#  error "Qt no longer writes plug-in entries through Q_PLUGIN_INSTANCE; revisit VxPluginInstance.h"
#endif

#define VX_PLUGIN_INSTANCE(IMPLEMENTATION) \
  { \
    static QT_PREPEND_NAMESPACE(QBasicMutex) vx_instanceMutex; \
    static QT_PREPEND_NAMESPACE(QPointer)<QT_PREPEND_NAMESPACE(QObject)> vx_instance; \
    const QT_PREPEND_NAMESPACE(QMutexLocker)<QT_PREPEND_NAMESPACE(QBasicMutex)> vx_lock(&vx_instanceMutex); \
    if (!vx_instance) { \
      QT_PLUGIN_RESOURCE_INIT \
      vx_instance = new IMPLEMENTATION; \
    } \
    return vx_instance.data(); \
  }

#undef Q_PLUGIN_INSTANCE
#define Q_PLUGIN_INSTANCE(IMPLEMENTATION) VX_PLUGIN_INSTANCE(IMPLEMENTATION)
