#pragma once

#include "VxSharedExport.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QString>

class FocusModeInfo;

/**
 * The operating system's Focus modes: which exist, whether one is on and which.
 * Reading them may need Full Disk Access (grantRequired). The state comes from the
 * test hooks; configChanged() follows every change of the mode list or the current mode,
 * except a switch made through switchModeSilently().
 *
 * Every member may be called from any thread; configChanged() is emitted on the thread
 * that made the change.
 */
class VXSHARED_EXPORT VxPlatformFocusMode : public QObject
{
    Q_OBJECT

public:
    static VxPlatformFocusMode *instance();

    bool grantRequired() const;
    /** Every Focus mode as new objects that the caller owns. */
    QList<FocusModeInfo *> focusModeList() const;
    bool isFocusModeOn() const;
    /**
     * The id of the current mode; "" while no Focus is on, unless setReportsStaleId(true)
     * makes it answer the last mode's id then (as the real service may).
     */
    QString currentFocusModeId() const;

    // --- test hooks ---

    /** Replaces the modes (id, name) and emits configChanged. The list is kept as given, faults included. */
    void setModes(const QList<QPair<QString, QString>> &modes);
    /** Turns a Focus mode on (a known id) or off (""), and emits configChanged. */
    void setCurrentMode(const QString &id);
    /** Like setCurrentMode() but without configChanged: a notification the application missed. */
    void switchModeSilently(const QString &id);
    void setGrantRequired(bool required);
    /** While true, currentFocusModeId() keeps answering the last mode's id after the Focus ended. */
    void setReportsStaleId(bool stale);
    /** No modes, no Focus, no grant required, no stale id; emits nothing. */
    void reset();

Q_SIGNALS:
    void configChanged();

private:
    explicit VxPlatformFocusMode(QObject *parent = nullptr);
    bool applyCurrentMode(const QString &id);

    mutable QMutex m_mutex;
    QList<QPair<QString, QString>> m_modes;
    bool m_on = false;
    QString m_currentId;
    bool m_grantRequired = false;
    bool m_reportsStaleId = false;
};
