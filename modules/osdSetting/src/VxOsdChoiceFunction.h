#pragma once

#include "VxOsdFunction.h"

#include <QList>
#include <QPair>
#include <QStringList>

/**
 * A choice among named values of the monitor's own settings (menu language, display mode,
 * auto power off ...), each name standing for one value of the function's VCP code.
 */
class VxOsdChoiceFunction : public VxOsdFunction
{
    Q_OBJECT
    /** The name of the monitor's current value ("English", "10min"); empty until known. */
    Q_PROPERTY(QString currentValue READ currentValue WRITE setCurrentValue NOTIFY currentValueChanged)
    /** The names the user can choose, in table order. */
    Q_PROPERTY(QStringList values READ values CONSTANT)

public:
    using VxOsdFunction::VxOsdFunction;

    void syncHwState() override;
    void loadSettings() override;
    bool applyValues() override;

    QString currentValue() const { return m_currentValue; }
    /**
     * Queues choosing the value named `name`. A name no entry has is refused with a warning;
     * nothing happens when it equals the newest request or while the function is disabled
     * (with a warning). The value changes once the monitor took it.
     */
    void setCurrentValue(const QString &name);
    QStringList values() const;
    /** The named values with their VCP values, in table order. */
    QList<QPair<QString, int>> entries() const { return m_entries; }

    /** Appends a named value (table order; a repeated name keeps its first value). */
    void insertEntry(const QString &name, int vcpValue);
    /** The VCP value of the first entry named `name`; nothing when none has that name. */
    std::optional<int> vcpValueOf(const QString &name) const;
    /** The name of the first entry with `vcpValue`; nothing when none has it. */
    std::optional<QString> nameOf(int vcpValue) const;

    /** Reads the monitor; whether the read succeeded and the value names an entry (then in `name`). */
    bool getHwValue(QString &name) const;
    /** Writes the value of the entry named `name`; false (nothing written) when none has that name. */
    bool setHwValue(const QString &name);

Q_SIGNALS:
    void currentValueChanged();

protected:
    QVariant heldValue() const override { return m_currentValue; }
    void storeHeldValue(const QVariant &value) override { m_currentValue = value.toString(); }
    void emitValueChanged() override { Q_EMIT currentValueChanged(); }
    std::optional<QVariant> readHardwareValue() const override;
    bool writeHardwareValue(const QVariant &value) override { return setHwValue(value.toString()); }
    std::optional<QVariant> valueFromSetting(const QVariant &stored) const override;
    QString valueText(const QVariant &value) const override { return value.toString(); }

private:
    QString m_currentValue;
    QList<QPair<QString, int>> m_entries;
};
