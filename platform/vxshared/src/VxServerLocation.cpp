/*
 * Keeps one status and position for the whole process; an update stores all three values before
 * its single signal, which is emitted even when nothing changed.
 */
#include "VxServerLocation.h"

VxServerLocation *VxServerLocation::instance()
{
    static VxServerLocation *location = new VxServerLocation; // process lifetime
    return location;
}

VxServerLocation::VxServerLocation(QObject *parent)
    : QObject(parent)
{
}

void VxServerLocation::setLocation(int status, double latitude, double longitude)
{
    m_status = status;
    m_latitude = latitude;
    m_longitude = longitude;
    Q_EMIT locationStatusChanged();
}

#include "moc_VxServerLocation.cpp"
