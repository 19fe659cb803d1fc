#include "XQmlPlugin.h"

XQmlPlugin::XQmlPlugin(QObject *parent)
    : QQmlExtensionPlugin(parent)
{
}

void XQmlPlugin::registerTypes(const char *uri)
{
    Q_UNUSED(uri)
}

void XQmlPlugin::initializeEngine(QQmlEngine *engine, const char *uri)
{
    // Nothing engine-wide yet; the hook stays so packages never override the base's one.
    Q_UNUSED(engine)
    Q_UNUSED(uri)
}

#include "moc_XQmlPlugin.cpp"
