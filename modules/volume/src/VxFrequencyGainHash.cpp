/*
 * Looks up equaliser gains, with 0 for a band that has no entry, and exports just the bands
 * present to JSON.
 */
#include "VxFrequencyGainHash.h"

VxFrequencyGainHash::VxFrequencyGainHash(QObject *parent)
    : QObject(parent)
{
}

int VxFrequencyGainHash::get(VxVolume::Frequency key) const
{
    return value(key, 0);
}

QJsonObject VxFrequencyGainHash::toJsonObject() const
{
    QJsonObject object;
    for (auto it = cbegin(); it != cend(); ++it)
        object.insert(VxVolume::frequencyToString(it.key()), it.value());
    return object;
}

#include "moc_VxFrequencyGainHash.cpp"
