#pragma once

#include "WrenExport.h"

#include <QQmlExtensionPlugin>

/**
 * Base of the packages' QML plug-ins. Types come from the packages' own QML module
 * registration, so registerTypes() is empty; initializeEngine() is the place for
 * engine-wide set-up the platform needs.
 */
class WREN_EXPORT XQmlPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
public:
    explicit XQmlPlugin(QObject *parent = nullptr);

    void registerTypes(const char *uri) override;
    void initializeEngine(QQmlEngine *engine, const char *uri) override;
};

/**
 * Registers a package's QML plug-in class as a static plug-in when the package file loads, so
 * the engine finds the package's module without loading another file. The file's own plug-in
 * entry belongs to the package object, so the plug-in's source defines QT_STATICPLUGIN before
 * any include (moc then emits `qt_static_plugin_<Class>`) and uses this after including its moc
 * output.
 */
#define XQML_REGISTER_STATIC_PLUGIN(Class) \
  namespace { \
  void xqml_registerStaticPlugin_##Class() \
  { \
    qRegisterStaticPluginFunction(qt_static_plugin_##Class()); \
  } \
  } \
  Q_CONSTRUCTOR_FUNCTION(xqml_registerStaticPlugin_##Class)
