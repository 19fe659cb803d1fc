#pragma once

#include "QmlTestFacet.h"

#include <QStringList>
#include <QUrl>
#include <QVariantList>

/**
 * `fixture.apps`: the system's installed applications as the simulated platform lists them,
 * bringing one to the front, dragging its windows, and the host's application chooser.
 * reset() forgets them.
 */
class QmlTestApplications : public QmlTestFacet
{
    Q_OBJECT

public:
    using QmlTestFacet::QmlTestFacet;

    /** Lists an installed application: identifier, display name and bundle URL. */
    Q_INVOKABLE void install(const QString &appId, const QString &displayName, const QUrl &url);
    /** Brings an application to the front, as the system reports it; then drains. */
    Q_INVOKABLE void activate(const QString &appId, const QString &name = QString(), const QUrl &url = QUrl());
    /** Whether the user lets the system follow browser `browserId`'s tabs when it asks (granted by default). */
    Q_INVOKABLE void setBrowserPermission(const QString &browserId, bool granted);
    /**
     * Answers the open application chooser (VxPopupSelectApplication) with the application at
     * `fileUrl`, as the user picking it would, and closes it; then drains. False when no chooser
     * is open.
     */
    Q_INVOKABLE bool answerChooser(const QUrl &fileUrl);
    /** The applications the platform was asked to open (local paths; recorded, never started), oldest first. */
    Q_INVOKABLE QStringList opened() const;
    /** Plays the user dragging `appId`'s window through `points` (global) and letting go at the last; drains. */
    Q_INVOKABLE void playDrag(const QString &appId, const QVariantList &points);
    /** The window geometries applications were given: [{appId, geometry}], oldest first. */
    Q_INVOKABLE QVariantList geometries() const;

    void reset() override;
};
