#pragma once

#include "QmlTestFacet.h"

#include <QVariantList>
#include <QVariantMap>

/**
 * `fixture.focus`: the system's Focus modes as the simulated platform reports them, and the
 * focus actions the host's editors store on a monitor. reset() leaves no mode.
 */
class QmlTestFocus : public QmlTestFacet
{
    Q_OBJECT

public:
    using QmlTestFacet::QmlTestFacet;

    /** The system's Focus modes, each [id, name] (or {id, name}), in the platform's order; notifies, then drains. */
    Q_INVOKABLE void setModes(const QVariantList &modes);
    /** Turns Focus mode `modeId` on, or every Focus off with ""; notifies, then drains. */
    Q_INVOKABLE void setMode(const QString &modeId);
    /** Whether reading Focus needs Full Disk Access, and whether it is granted (read at the next sync). */
    Q_INVOKABLE void setGrant(bool required, bool granted);
    /** Registers the focus action of `module` (a module of `monitor`) for mode `modeId`; the action, or null. */
    Q_INVOKABLE QObject *registerAction(QObject *monitor, const QString &modeId, QObject *module,
                                        const QVariantMap &properties);
    /** Removes every focus action of `monitor`, as the host's "clear" does. */
    Q_INVOKABLE void clearActions(QObject *monitor);

    void reset() override;
};
