#pragma once

#include <XQmlPlugin.h>

/**
 * The engine plug-in of the "LudraPackage" QML module. It lives inside the package file and is
 * registered there as a static plug-in, so the engine finds the module without loading another
 * file. It adds nothing to its base.
 *
 * The engine matches a static plug-in to its module by the "uri" list in the metadata, which
 * moc writes from the target's "-Muri=LudraPackage" option.
 */
class LudraPackagePlugin : public XQmlPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlExtensionInterface_iid)

public:
    explicit LudraPackagePlugin(QObject *parent = nullptr);
};
