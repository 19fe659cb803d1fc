#pragma once

#include "VistrelQmlExport.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/**
 * The Mac keyboard keys for one quantity (brightness or volume).
 *
 * While `state` is on, the host catches the keys and changes the monitors
 * under the mouse cursor; it then announces the changed monitors through
 * `triggered`, so that the package shows its key popup on each of them.
 */
class VISTRELQML_EXPORT VxPavrel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through VxContext")
    /** True while the host handles the keys (user preference). */
    Q_PROPERTY(bool state READ state WRITE setState NOTIFY stateChanged)
    /** True when F14/F15 count as brightness keys too. */
    Q_PROPERTY(bool acceptAlternateKeys READ acceptAlternateKeys WRITE setAcceptAlternateKeys NOTIFY
                   acceptAlternateKeysChanged)

public:
    explicit VxPavrel(QObject *parent = nullptr);

    bool state() const { return m_state; }
    void setState(bool state);
    bool acceptAlternateKeys() const { return m_acceptAlternateKeys; }
    void setAcceptAlternateKeys(bool accept);

    /** Called by the host's key handling: announces the monitor models whose value the keys changed. */
    Q_INVOKABLE void trigger(const QList<QObject *> &monitors);

Q_SIGNALS:
    void stateChanged();
    void acceptAlternateKeysChanged();
    /** The keys changed these monitor models (VxMonitorModel objects). */
    void triggered(const QList<QObject *> &monitors);

private:
    bool m_state = false;
    bool m_acceptAlternateKeys = false;
};
