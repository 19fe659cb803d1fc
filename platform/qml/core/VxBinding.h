#pragma once

#include "VistrelQmlExport.h"

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

/**
 * `Binding` of the Vistrel module: keeps `target.property` at `value` while
 * the binding is in force, with hooks around putting it in and out of force.
 *
 * The binding is in force while `when` and `active` are true and the target
 * exists. Widgets list their bindings in `VxWidget.bindings`, and the widget
 * sets `active` while it is shown. On entering force the value is written and
 * `afterBindAction` runs; on leaving it `beforeUnbindAction` runs and, when a
 * `defaultValue` is given, the property falls back to it, so a module is
 * never left in the state that only this widget wanted.
 */
class VISTRELQML_EXPORT VxBinding : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(Binding)
    Q_PROPERTY(QObject *target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(QString property READ property WRITE setProperty NOTIFY propertyChanged)
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(bool when READ when WRITE setWhen NOTIFY whenChanged)
    /** Set by the owner (the widget) while it is shown; true by default. */
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    /** What the property gets when the binding leaves force; unset means "leave as is". */
    Q_PROPERTY(QVariant defaultValue READ defaultValue WRITE setDefaultValue NOTIFY defaultValueChanged)
    /** Function called (with the target) right after the binding entered force. */
    Q_PROPERTY(QJSValue afterBindAction READ afterBindAction WRITE setAfterBindAction NOTIFY afterBindActionChanged)
    /** Function called (with the target) right before the binding leaves force. */
    Q_PROPERTY(QJSValue beforeUnbindAction READ beforeUnbindAction WRITE setBeforeUnbindAction NOTIFY
                   beforeUnbindActionChanged)
    /** True while the binding is in force. */
    Q_PROPERTY(bool bound READ isBound NOTIFY boundChanged)

public:
    explicit VxBinding(QObject *parent = nullptr);
    ~VxBinding() override;

    QObject *target() const { return m_target; }
    void setTarget(QObject *target);
    QString property() const { return m_property; }
    void setProperty(const QString &property);
    QVariant value() const { return m_value; }
    void setValue(const QVariant &value);
    bool when() const { return m_when; }
    void setWhen(bool when);
    bool active() const { return m_active; }
    void setActive(bool active);
    QVariant defaultValue() const { return m_defaultValue; }
    void setDefaultValue(const QVariant &value);
    QJSValue afterBindAction() const { return m_afterBindAction; }
    void setAfterBindAction(const QJSValue &action);
    QJSValue beforeUnbindAction() const { return m_beforeUnbindAction; }
    void setBeforeUnbindAction(const QJSValue &action);
    bool isBound() const { return !m_boundTarget.isNull(); }

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void targetChanged();
    void propertyChanged();
    void valueChanged();
    void whenChanged();
    void activeChanged();
    void defaultValueChanged();
    void afterBindActionChanged();
    void beforeUnbindActionChanged();
    void boundChanged();

private Q_SLOTS:
    void leaveForceOnDestruction();

private:
    bool shouldBeBound() const;
    void update();
    void bind();
    void unbind(bool runActions);
    void writeTo(QObject *target, const QVariant &value) const;
    void callAction(QJSValue action, QObject *target) const;

    QPointer<QObject> m_target;
    QString m_property;
    QVariant m_value;
    bool m_when = true;
    bool m_active = true;
    QVariant m_defaultValue;
    QJSValue m_afterBindAction;
    QJSValue m_beforeUnbindAction;
    bool m_completed = false;
    QPointer<QObject> m_boundTarget; // target (and property) the binding is in force on
    QString m_boundProperty;
};
