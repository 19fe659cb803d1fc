// The package file's own plug-in entry belongs to ZimbaPackage; this class is exported as
// a static plug-in instead, which makes moc emit qt_static_plugin_ZimbaPackagePlugin.
#define QT_STATICPLUGIN

#include "ZimbaPackagePlugin.h"

#include <QtPlugin>

void qml_register_types_ZimbaPackage();

ZimbaPackagePlugin::ZimbaPackagePlugin(QObject *parent)
    : XQmlPlugin(parent)
{
    // Keeps the type registration linked in even if nothing else refers to it.
    volatile auto registration = &qml_register_types_ZimbaPackage;
    Q_UNUSED(registration);
}

#include "moc_ZimbaPackagePlugin.cpp"
// The foreign-type registrations generated from the package's module list.
#include "moc_ZimbaQmlTypes.cpp"

XQML_REGISTER_STATIC_PLUGIN(ZimbaPackagePlugin)
