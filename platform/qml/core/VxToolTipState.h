#pragma once

#include "VistrelQmlExport.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

/**
 * The one plain tool tip of the host window (`VxContext.toolTip`): package QML
 * asks it to show a short text next to an item; the host window draws it.
 */
class VISTRELQML_EXPORT VxToolTipState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through VxContext.toolTip")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QObject *anchor READ anchor NOTIFY changed)
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed)

public:
    explicit VxToolTipState(QObject *parent = nullptr);

    QString text() const { return m_text; }
    QObject *anchor() const { return m_anchor; }
    bool isVisible() const { return m_visible; }

    /** Shows `text` next to `anchor` (an item). */
    Q_INVOKABLE void show(const QString &text, QObject *anchor = nullptr);
    /** Hides the tool tip. */
    Q_INVOKABLE void hide();

Q_SIGNALS:
    void changed();

private:
    QString m_text;
    QPointer<QObject> m_anchor;
    bool m_visible = false;
};
