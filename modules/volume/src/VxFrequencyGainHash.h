#pragma once

#include "VxVolume.h"

#include <QHash>
#include <QJsonObject>
#include <QObject>

/**
 * The equaliser's gains: band to gain in dB. The volume module keeps one gain per band for
 * all audio modes; a band without an entry reads as 0 dB.
 *
 * QML reads it through get(); the module changes it on the GUI thread only and then signals
 * VxVolume::frequencyGainHashChanged.
 */
class VxFrequencyGainHash : public QObject, public QHash<VxVolume::Frequency, int>
{
    Q_OBJECT

public:
    explicit VxFrequencyGainHash(QObject *parent = nullptr);

    /** The gain of `key` in dB; 0 when the band has no entry. */
    Q_INVOKABLE int get(VxVolume::Frequency key) const;
    /** One member per entry: the band's name ("100Hz") to its gain. */
    QJsonObject toJsonObject() const;
};
