/*
 * Keeps a running total of seconds per scenario number and converts it to and from a JSON object
 * keyed by scenario text, checking each stored value on the way in.
 */
#include "VxDurationHash.h"

#include "VxScenario.h"

#include <QDebug>

#include <limits>

VxDurationHash::VxDurationHash(QObject *parent)
    : QObject(parent)
{
}

VxDurationHash::~VxDurationHash() = default;

void VxDurationHash::add(int scenario, int seconds)
{
    // operator[] creates a missing scenario at 0 first. The sum is made in 64 bits: 2147483000 +
    // 1000 exceeds int, so the total stays at 2147483647.
    int &total = m_seconds[scenario];
    // A table of many years still fits; saturate rather than wrap should it ever not.
    total = int(std::min<qint64>(qint64(total) + seconds, std::numeric_limits<int>::max()));
}

void VxDurationHash::addAll(const VxDurationHash &other)
{
    for (auto it = other.m_seconds.cbegin(); it != other.m_seconds.cend(); ++it)
        add(it.key(), it.value());
}

QJsonObject VxDurationHash::toJsonObject() const
{
    QJsonObject object;
    for (auto it = m_seconds.cbegin(); it != m_seconds.cend(); ++it)
        object.insert(VxScenario::scenarioToString(it.key()), it.value());
    return object;
}

VxDurationHash *VxDurationHash::fromJsonObject(const QJsonObject &object, QObject *parent)
{
    auto *hash = new VxDurationHash(parent);
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const QJsonValue value = it.value();
        // A value that is no number becomes -1 here and stays at 0 seconds below. A fraction is
        // cut off, so 12.9 counts as 12.
        const double number = value.toDouble(-1);
        int seconds = 0;
        if (!value.isDouble() || number < 0 || number > std::numeric_limits<int>::max())
            qWarning().noquote() << "[VxScenario] stored seconds of" << it.key()
                                 << "are unusable:" << value.toVariant().toString() << "; counted as 0";
        else
            seconds = int(number);
        hash->m_seconds.insert(VxScenario::scenarioFromString(it.key()), seconds);
    }
    return hash;
}

#include "moc_VxDurationHash.cpp"
