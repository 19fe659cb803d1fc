#pragma once

#include "QmlTestFacet.h"

#include <QList>
#include <QPointF>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

class TestScreens;
class UpdateRequestCounter;

/**
 * `fixture.displays`: the screens the test runs on, the monitors' displays as the platform
 * reports them (modes, scaling, HiDPI, rotation), the pointer on the desktop and the update
 * requests of windows. reset() puts the original screens back.
 */
class QmlTestDisplays : public QmlTestFacet
{
    Q_OBJECT

public:
    explicit QmlTestDisplays(QmlTestFixture *fixture);
    ~QmlTestDisplays() override;

    /**
     * Replaces the screens by `geometries` (rects, the first primary). False with a warning
     * when the platform cannot change screens.
     */
    Q_INVOKABLE bool setScreens(const QVariantList &geometries);
    /** Aims `monitor` at the screen at `screenIndex` of Qt.application.screens, as the host does when a display moves. */
    Q_INVOKABLE bool moveMonitorToScreen(QObject *monitor, int screenIndex);
    /**
     * The monitor's display: {width, height (as the desktop sees them), frequency, hidpi, scaling,
     * scalings, pivot, modes: [{width, height, frequency, hidpi}] (unrotated)}.
     */
    Q_INVOKABLE QVariantMap displayState(QObject *monitor) const;
    /** Scripts the monitor's display from a map like displayState()'s (missing keys stay), no notification. */
    Q_INVOKABLE bool scriptDisplay(QObject *monitor, const QVariantMap &state);
    /** Changes the display as the user would in the system's settings, then drains. */
    Q_INVOKABLE bool changeDisplayFromSystem(QObject *monitor, const QVariantMap &state);
    /** Makes the platform refuse every change of the monitor's display (true) or accept them again. */
    Q_INVOKABLE void setDisplayFailing(QObject *monitor, bool failing);
    /**
     * Puts the pointer at `globalPosition` (device-independent pixels of the desktop), where
     * VxContext.mousePosition reads it; false with a warning when the platform keeps it elsewhere.
     */
    Q_INVOKABLE bool placePointer(const QPointF &globalPosition);
    /**
     * Update requests (QWindow::requestUpdate) `window` received since the first call for it in
     * this test; the offscreen software renderer draws no frame for them, so count them instead.
     */
    Q_INVOKABLE int updateRequests(QObject *window);

    void reset() override;

private:
    bool applyDisplayMap(QObject *monitor, const QVariantMap &state, bool fromSystem);

    std::unique_ptr<TestScreens> m_screens;         // changed screens; put back by reset()
    QList<UpdateRequestCounter *> m_updateCounters; // windows whose update requests a test counts
};
