/*
 * Stores an id and a name; a given parent owns the object.
 */
#include "FocusModeInfo.h"

FocusModeInfo::FocusModeInfo(const QString &id, const QString &name, QObject *parent)
    : QObject(parent)
    , m_id(id)
    , m_name(name)
{
}

FocusModeInfo::~FocusModeInfo() = default;

#include "moc_FocusModeInfo.cpp"
