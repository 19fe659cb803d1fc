#pragma once

#include <XQmlPlugin.h>

/**
 * The engine plug-in of the "OstraPackage" QML module. It lives inside the package file and
 * is registered there as a static plug-in, so the engine finds the module without loading
 * another file. It adds nothing to its base.
 */
class OstraPackagePlugin : public XQmlPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlExtensionInterface_iid URI "OstraPackage")

public:
    explicit OstraPackagePlugin(QObject *parent = nullptr);
};
