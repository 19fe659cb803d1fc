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
// The foreign-type registrations generated from the package's module list.
#include "moc_FenwelQmlTypes.cpp"

XQML_REGISTER_STATIC_PLUGIN(FenwelPackagePlugin)
