#pragma once

#include "VistrelQmlExport.h"

#include <QObject>
#include <QtQml/qqml.h>

/**
 * Tells whether an item's focus came from the keyboard (`VxKeyboardFocus.byKeyboard`).
 *
 * Controls know it themselves (`visualFocus`); a plain item that is a keyboard stop of its
 * own (a tile) knows only `activeFocus`, which code may also give it (the window handing the
 * keyboard back to a tile the mouse used), and it would show its focus ring to a mouse user.
 * The attached object reads the reason of every focus the item takes.
 */
class VISTRELQML_EXPORT VxKeyboardFocus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(VxKeyboardFocus)
    QML_UNCREATABLE("Attached to an item: VxKeyboardFocus.byKeyboard")
    /** True while the item's last focus came by Tab, Backtab or a shortcut. */
    Q_PROPERTY(bool byKeyboard READ byKeyboard NOTIFY byKeyboardChanged)

public:
    explicit VxKeyboardFocus(QObject *item = nullptr);

    static VxKeyboardFocus *qmlAttachedProperties(QObject *item);

    bool byKeyboard() const { return m_byKeyboard; }
    /** What a focus of `reason` means; an activated window keeps the focus it had, and how it came. */
    static bool isKeyboardReason(Qt::FocusReason reason);

Q_SIGNALS:
    void byKeyboardChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_byKeyboard = false;
};
