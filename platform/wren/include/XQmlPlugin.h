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
