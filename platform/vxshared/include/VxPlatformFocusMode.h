#pragma once

#include "VxSharedExport.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

class FocusModeInfo;

/**
 * The operating system's Focus modes: which exist, whether one is on and which.
 * Reading them may need Full Disk Access (grantRequired). The state comes from the
 * test hooks; configChanged() follows every change of the mode list or the current mode.
 */
class VXSHARED_EXPORT VxPlatformFocusMode : public QObject
{
    Q_OBJECT

public:
    static VxPlatformFocusMode *instance();

    bool grantRequired() const { return m_grantRequired; }
    /** Every Focus mode as new objects that the caller owns. */
    QList<FocusModeInfo *> focusModeList() const;
    bool isFocusModeOn() const { return m_on; }
    /** The id of the current mode; "" while no Focus is on. */
    QString currentFocusModeId() const { return m_on ? m_currentId : QString(); }

    // --- test hooks ---

    /** Replaces the modes (id, name) and emits configChanged. */
    void setModes(const QList<QPair<QString, QString>> &modes);
    /** Turns a Focus mode on (a known id) or off (""), and emits configChanged. */
    void setCurrentMode(const QString &id);
    void setGrantRequired(bool required) { m_grantRequired = required; }

Q_SIGNALS:
    void configChanged();

private:
    explicit VxPlatformFocusMode(QObject *parent = nullptr);

    QList<QPair<QString, QString>> m_modes;
    bool m_on = false;
    QString m_currentId;
    bool m_grantRequired = false;
};
