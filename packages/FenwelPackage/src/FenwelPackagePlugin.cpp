// The package file's own plug-in entry belongs to FenwelPackage; this class is exported as
// a static plug-in instead, which makes moc emit qt_static_plugin_FenwelPackagePlugin.
#define QT_STATICPLUGIN

#include "FenwelPackagePlugin.h"

#include <QtPlugin>

void qml_register_types_FenwelPackage();

FenwelPackagePlugin::FenwelPackagePlugin(QObject *parent)
    : XQmlPlugin(parent)
{
    // Keeps the type registration linked in even if nothing else refers to it.
    volatile auto registration = &qml_register_types_FenwelPackage;
    Q_UNUSED(registration);
}

#include "moc_FenwelPackagePlugin.cpp"

namespace {

void registerStaticPlugin()
{
    qRegisterStaticPluginFunction(qt_static_plugin_FenwelPackagePlugin());
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(registerStaticPlugin)
