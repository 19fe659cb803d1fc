// The package file's own plug-in entry belongs to LudraPackage; this class is exported as a
// static plug-in instead, which makes moc emit qt_static_plugin_LudraPackagePlugin.
#define QT_STATICPLUGIN

#include "LudraPackagePlugin.h"

#include <QtPlugin>

void qml_register_types_LudraPackage();

LudraPackagePlugin::LudraPackagePlugin(QObject *parent)
    : XQmlPlugin(parent)
{
    // Keeps the type registration linked in even if nothing else refers to it.
    volatile auto registration = &qml_register_types_LudraPackage;
    Q_UNUSED(registration);
}

#include "moc_LudraPackagePlugin.cpp"
// The foreign-type registrations generated from the package's module list.
#include "moc_LudraQmlTypes.cpp"

XQML_REGISTER_STATIC_PLUGIN(LudraPackagePlugin)
