/*
 * Maps the names a user can choose to the numbers the monitor uses, and plugs that mapping into
 * the request, sync and restore steps of VxOsdFunction. A name coming from a setter or from the
 * settings is checked against m_entries before it is queued or kept, and a number read from the
 * monitor is turned back into a name before it is compared with the held one. The table has to be
 * filled through insertEntry() first, since an empty table refuses every name and every reading.
 */
#include "VxOsdChoiceFunction.h"

#include "VxOsdSetting.h"

#include <QDebug>

void VxOsdChoiceFunction::syncHwState()
{
    syncFromMonitor();
}

void VxOsdChoiceFunction::loadSettings()
{
    loadStoredValue();
}

bool VxOsdChoiceFunction::applyValues()
{
    return applyStoredValue();
}

void VxOsdChoiceFunction::setCurrentValue(const QString &name)
{
    if (!vcpValueOf(name)) {
        qWarning().noquote() << logPrefix() << this->name() << "has no value named" << name << "; not written";
        return;
    }
    requestValue(name, QStringLiteral(" setCurrentValue"));
}

QStringList VxOsdChoiceFunction::values() const
{
    QStringList names;
    for (const auto &entry : m_entries)
        names.append(entry.first);
    return names;
}

void VxOsdChoiceFunction::insertEntry(const QString &name, int vcpValue)
{
    // Repeats are not rejected: after ("A", 1) and ("A", 2), values() lists A twice,
    // vcpValueOf("A") gives 1 and nameOf(2) still gives A.
    m_entries.append({name, vcpValue});
}

std::optional<int> VxOsdChoiceFunction::vcpValueOf(const QString &name) const
{
    for (const auto &entry : m_entries) {
        if (entry.first == name)
            return entry.second;
    }
    return std::nullopt;
}

std::optional<QString> VxOsdChoiceFunction::nameOf(int vcpValue) const
{
    for (const auto &entry : m_entries) {
        if (entry.second == vcpValue)
            return entry.first;
    }
    return std::nullopt;
}

bool VxOsdChoiceFunction::getHwValue(QString &name) const
{
    int value = 0;
    if (!module()->getVCP(quint8(vcpCode()), value))
        return false;
    // An unlisted number ends like a failed read: `name` stays untouched and readHardwareValue()
    // returns nothing, so a sync changes nothing.
    const std::optional<QString> found = nameOf(value);
    if (!found) {
        qWarning().noquote() << logPrefix() << this->name() << "reads" << value
                             << "from the monitor, which names no value; keeping the current value";
        return false;
    }
    name = *found;
    return true;
}

bool VxOsdChoiceFunction::setHwValue(const QString &name)
{
    const std::optional<int> value = vcpValueOf(name);
    if (!value) {
        qWarning().noquote() << logPrefix() << this->name() << "has no value named" << name << "; nothing written";
        return false;
    }
    return module()->setVCP(quint8(vcpCode()), *value);
}

std::optional<QVariant> VxOsdChoiceFunction::readHardwareValue() const
{
    QString name;
    if (!getHwValue(name))
        return std::nullopt;
    return QVariant(name);
}

std::optional<QVariant> VxOsdChoiceFunction::valueFromSetting(const QVariant &stored) const
{
    const QString name = stored.toString();
    if (!vcpValueOf(name)) {
        qWarning().noquote() << logPrefix() << "stored" << this->name() << "names no value:" << name
                             << "; not restored";
        return std::nullopt;
    }
    return QVariant(name);
}

#include "moc_VxOsdChoiceFunction.cpp"
