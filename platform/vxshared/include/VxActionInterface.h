#pragma once

#include "VxSharedExport.h"

#include <QObject>

/**
 * Base of every monitor action the host keeps: keyboard shortcut actions and focus
 * actions. An action belongs to a title (the feature group it acts on) and is active
 * while its owner wants it to run.
 */
class VXSHARED_EXPORT VxActionInterface : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ActionTitle title READ title CONSTANT)
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)

public:
    /** Feature groups of actions; the keys also build shortcut settings keys. */
    enum ActionTitle {
        NoTitle = 0,
        Input = 1,
        ColorMode = 2,
        Brightness = 3, ///< also the colour-mode focus action of the brightness module
        Volume = 4,
        NightProtection = 5,
        Sadrin = 6,
        ExtraCopyPaste = 7,
        LumetraPlus = 8,  ///< focus actions of the Lumetra Plus module
        LowBlueLight = 9, ///< focus actions of the low-blue-light module
        KvmSwitch = 13
    };
    Q_ENUM(ActionTitle)

    explicit VxActionInterface(ActionTitle title, QObject *parent = nullptr);
    ~VxActionInterface() override;

    ActionTitle title() const { return m_title; }
    /** Whether the action may run now (its owner's feature is on). */
    bool isActive() const { return m_active; }
    void setActive(bool active);

    /** The enumerator key of a title ("ColorMode"); "" for a value without one. */
    static QString titleKey(int title);

Q_SIGNALS:
    void activeChanged();

private:
    const ActionTitle m_title;
    bool m_active = false;
};
