/*
 * Passes screen changes on to VxSimulatedScreens and undoes them at the end of the object's life.
 * The constructor takes a snapshot of the configuration, each successful change sets a flag, and
 * the destructor restores the snapshot only if that flag is set.
 */
#include "TestScreens.h"

#include <VxSimulatedScreens.h>

#include <QGuiApplication>
#include <QScreen>
#include <QtDebug>

TestScreens::TestScreens()
    : m_original(VxSimulatedScreens::configuration())
{
}

TestScreens::~TestScreens()
{
    // An empty snapshot holds nothing to restore, so it is not applied.
    if (m_changed && !m_original.isEmpty())
        VxSimulatedScreens::setConfiguration(m_original);
}

bool TestScreens::isAvailable()
{
    return VxSimulatedScreens::isAvailable();
}

bool TestScreens::setScreens(const QList<QRect> &geometries)
{
    const bool applied = VxSimulatedScreens::setScreens(geometries);
    // Once set, the flag survives a later call that fails; otherwise the earlier change would not
    // be undone.
    m_changed = m_changed || applied;
    return applied;
}

bool TestScreens::addScreen(const QString &name, const QRect &geometry)
{
    const bool applied = VxSimulatedScreens::addScreen(name, geometry);
    m_changed = m_changed || applied;
    return applied;
}

bool TestScreens::removeScreen(const QString &name)
{
    const bool applied = VxSimulatedScreens::removeScreen(name);
    m_changed = m_changed || applied;
    return applied;
}

QScreen *TestScreens::screenAt(int index)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (index < 0 || index >= screens.size()) {
        qWarning() << "[TestScreens] no screen" << index << "among" << screens.size();
        return nullptr;
    }
    return screens.at(index);
}
