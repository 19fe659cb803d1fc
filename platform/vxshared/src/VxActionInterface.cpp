/*
 * Holds an action's title and active state, and signals a change only when setActive() brings a
 * different value.
 */
#include "VxActionInterface.h"

#include <QMetaEnum>

VxActionInterface::VxActionInterface(ActionTitle title, QObject *parent)
    : QObject(parent)
    , m_title(title)
{
}

VxActionInterface::~VxActionInterface() = default;

void VxActionInterface::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    Q_EMIT activeChanged();
}

QString VxActionInterface::titleKey(int title)
{
    // A number outside the enumeration gives a null key, returned as a null string.
    const char *key = QMetaEnum::fromType<ActionTitle>().valueToKey(title);
    return key ? QString::fromLatin1(key) : QString();
}

#include "moc_VxActionInterface.cpp"
