#pragma once

#include "VxActionInterface.h"
#include "VxSharedExport.h"

#include <QPointer>
#include <QStringList>
#include <QVariantMap>

class VxModelModuleInterface;

/**
 * An action that writes stored property values into one feature module, for example
 * a focus action that sets the brightness module's "colorModeName".
 *
 * trigger() writes the values through the module's Qt properties on the module's own
 * thread (the GUI thread), so the module's setters, clamps and queue keys apply; while
 * it does, the monitor model reports the module as driven by another function
 * (VxMonitorModel::isOtherFunctionTrigger), so usage events carry source 4.
 */
class VXSHARED_EXPORT VxModuleAction : public VxActionInterface
{
    Q_OBJECT
    Q_PROPERTY(VxModelModuleInterface *module READ module CONSTANT)
    Q_PROPERTY(QVariantMap properties READ properties CONSTANT)

public:
    /** `title` defaults to the module's title (moduleToTitle) when NoTitle is given. */
    VxModuleAction(VxModelModuleInterface *module, ActionTitle title, const QVariantMap &properties,
                   QObject *parent = nullptr);
    ~VxModuleAction() override;

    /** The target module; null once it is gone. */
    VxModelModuleInterface *module() const;
    /** The names of the module properties this action sets. */
    Q_INVOKABLE QStringList actionProperties() const { return m_properties.keys(); }
    /** The value this action sets for property `name`; invalid when it sets none. */
    Q_INVOKABLE QVariant actionProperty(const QString &name) const { return m_properties.value(name); }
    QVariantMap properties() const { return m_properties; }

    /**
     * Writes the values into the module on the module's thread and returns once they are
     * written; callable from any thread. Returns false when the module is gone or a
     * property could not be written (logged).
     */
    Q_INVOKABLE bool trigger();

    /**
     * The focus-action title of a module: 3 brightness (colour mode), 8 Lumetra Plus,
     * 9 low blue light, 4 volume. A module may name its own with the class info
     * "VxActionTitle"; any other module gives NoTitle.
     */
    static ActionTitle moduleToTitle(const QObject *module);

private:
    QPointer<VxModelModuleInterface> m_module;
    const QVariantMap m_properties;
};
