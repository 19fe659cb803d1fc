/*
 * Holds two switches that signal only when their value changes, and relays a list of monitors as a
 * signal without storing it or consulting `state`.
 */
#include "VxPavrel.h"

VxPavrel::VxPavrel(QObject *parent)
    : QObject(parent)
{
}

void VxPavrel::setState(bool state)
{
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT stateChanged();
}

void VxPavrel::setAcceptAlternateKeys(bool accept)
{
    if (m_acceptAlternateKeys == accept)
        return;
    m_acceptAlternateKeys = accept;
    Q_EMIT acceptAlternateKeysChanged();
}

void VxPavrel::trigger(const QList<QObject *> &monitors)
{
    Q_EMIT triggered(monitors);
}

#include "moc_VxPavrel.cpp"
