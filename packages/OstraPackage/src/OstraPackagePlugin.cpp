// The package file's own plug-in entry belongs to OstraPackage; this class is exported as
// a static plug-in instead, which makes moc emit qt_static_plugin_OstraPackagePlugin.
#define QT_STATICPLUGIN

#include "OstraPackagePlugin.h"

#include <QtPlugin>

void qml_register_types_OstraPackage();

OstraPackagePlugin::OstraPackagePlugin(QObject *parent)
    : XQmlPlugin(parent)
{
    // Keeps the type registration linked in even if nothing else refers to it.
    volatile auto registration = &qml_register_types_OstraPackage;
    Q_UNUSED(registration);
}

#include "moc_OstraPackagePlugin.cpp"
// The foreign-type registrations generated from the package's module list.
#include "moc_OstraQmlTypes.cpp"

XQML_REGISTER_STATIC_PLUGIN(OstraPackagePlugin)
