#pragma once

#include "VistrelQmlExport.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqml.h>

class QQuickItem;
class QQuickWindow;

/**
 * Keeps Tab inside an item that holds the keyboard as a dialog does (a side panel of the
 * window): Tab past its last keyboard stop goes round to its first, Shift+Tab past its first to
 * its last, and nothing outside it takes the keyboard, not even for a moment (a control beneath
 * would show its focus ring). `VxTabFence.enabled: true` on the item.
 */
class VISTRELQML_EXPORT VxTabFence : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(VxTabFence)
    QML_UNCREATABLE("Attached to an item: VxTabFence.enabled")
    /** Whether Tab and Shift+Tab stay inside the item while it holds the keyboard. */
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)

public:
    explicit VxTabFence(QObject *item = nullptr);

    static VxTabFence *qmlAttachedProperties(QObject *item);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    /** The items inside the fenced item that Tab stops at, in Tab order. */
    Q_INVOKABLE QList<QQuickItem *> stops() const;
    /**
     * The stop Tab (`forward`) or Shift+Tab goes to from the item this object is attached to,
     * round inside the fenced item that holds it, as the keyboard goes from there; null for none.
     */
    Q_INVOKABLE QQuickItem *stopBeside(bool forward) const;

Q_SIGNALS:
    void enabledChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchWindow();
    bool holds(const QQuickItem *item) const;
    /** Moves the keyboard one stop on, round inside the item; false when Qt's own move stays inside. */
    bool goRound(bool forward);

    QQuickItem *m_item = nullptr;
    QPointer<QQuickWindow> m_window;
    bool m_enabled = false;
};
