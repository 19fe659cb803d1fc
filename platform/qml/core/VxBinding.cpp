/*
 * Switches a property between a bound and an unbound state. Setters that affect the conditions
 * store the change, signal it and call update(), which leaves a binding that no longer fits before
 * entering a new one. The bound target and property are kept apart from the requested ones, so the
 * old object can still be restored after a change. Nothing binds before componentComplete().
 */
#include "VxBinding.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>

VxBinding::VxBinding(QObject *parent)
    : QObject(parent)
{
}

VxBinding::~VxBinding()
{
    // The owner is going away: its wish no longer holds. Script actions are
    // skipped when the engine is already gone.
    unbind(true);
}

void VxBinding::setTarget(QObject *target)
{
    if (m_target == target)
        return;
    m_target = target;
    Q_EMIT targetChanged();
    update();
}

void VxBinding::setProperty(const QString &property)
{
    if (m_property == property)
        return;
    m_property = property;
    Q_EMIT propertyChanged();
    update();
}

void VxBinding::setValue(const QVariant &value)
{
    // QVariant can compare equal across types, such as int 1 and double 1.0, so the type check
    // lets a mere change of type through.
    if (m_value == value && m_value.metaType() == value.metaType())
        return;
    m_value = value;
    Q_EMIT valueChanged();
    // Written straight to the target without rebinding, so the two actions do not run on a value
    // change.
    if (isBound())
        writeTo(m_boundTarget, m_value);
}

void VxBinding::setWhen(bool when)
{
    if (m_when == when)
        return;
    m_when = when;
    Q_EMIT whenChanged();
    update();
}

void VxBinding::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    Q_EMIT activeChanged();
    update();
}

void VxBinding::setDefaultValue(const QVariant &value)
{
    m_defaultValue = value;
    Q_EMIT defaultValueChanged();
}

void VxBinding::setAfterBindAction(const QJSValue &action)
{
    m_afterBindAction = action;
    Q_EMIT afterBindActionChanged();
}

void VxBinding::setBeforeUnbindAction(const QJSValue &action)
{
    m_beforeUnbindAction = action;
    Q_EMIT beforeUnbindActionChanged();
}

void VxBinding::componentComplete()
{
    m_completed = true;
    // Leave force while the owning document's context is still alive, so that
    // the unbind action can still reach the objects it names.
    QObject *componentAttached =
        qmlAttachedPropertiesObject(this, qmlAttachedPropertiesFunction(this, &QQmlComponent::staticMetaObject), true);
    if (componentAttached)
        connect(componentAttached, SIGNAL(destruction()), this, SLOT(leaveForceOnDestruction()));
    update();
}

void VxBinding::leaveForceOnDestruction()
{
    // Cleared first, so that an update() triggered by the unbind action cannot bind again.
    m_completed = false;
    unbind(true);
}

bool VxBinding::shouldBeBound() const
{
    return m_completed && m_when && m_active && m_target && !m_property.isEmpty();
}

void VxBinding::update()
{
    // When the target changes from A to B, A gets its default value here before B is bound below.
    if (isBound() && (m_boundTarget != m_target || m_boundProperty != m_property || !shouldBeBound()))
        unbind(true);
    if (!isBound() && shouldBeBound())
        bind();
}

void VxBinding::bind()
{
    if (!QQmlProperty(m_target, m_property).isWritable()) {
        qWarning() << "[VxBinding] property" << m_property << "of" << m_target << "is not writable";
        return;
    }
    // Both are set before the write, because writeTo() prefers the bound property and isBound()
    // looks at the bound target.
    m_boundTarget = m_target;
    m_boundProperty = m_property;
    writeTo(m_boundTarget, m_value);
    Q_EMIT boundChanged();
    callAction(m_afterBindAction, m_boundTarget);
}

void VxBinding::unbind(bool runActions)
{
    // Also the way out when the bound target was destroyed: its QPointer is null by then, so no
    // action runs.
    if (!isBound())
        return;
    QObject *target = m_boundTarget;
    if (runActions)
        callAction(m_beforeUnbindAction, target);
    // The action may have deleted the target, so the QPointer is tested again. The bound property
    // is cleared only after this write, which needs it.
    if (m_defaultValue.isValid() && m_boundTarget)
        writeTo(m_boundTarget, m_defaultValue);
    m_boundTarget.clear();
    m_boundProperty.clear();
    Q_EMIT boundChanged();
}

void VxBinding::writeTo(QObject *target, const QVariant &value) const
{
    if (!target)
        return;
    if (!QQmlProperty::write(target, m_boundProperty.isEmpty() ? m_property : m_boundProperty, value))
        qWarning() << "[VxBinding] could not write" << value << "to" << m_property << "of" << target;
}

void VxBinding::callAction(QJSValue action, QObject *target) const
{
    if (!action.isCallable())
        return;
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return;
    const QJSValue result = action.call({engine->toScriptValue(target)});
    if (result.isError())
        qWarning() << "[VxBinding] action of" << m_property << "failed:" << result.toString();
}

#include "moc_VxBinding.cpp"
