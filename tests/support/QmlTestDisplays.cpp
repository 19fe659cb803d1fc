/*
 * Scripts the desktop around a test: the screens, each monitor's display, the pointer and counts
 * of window update requests. Display calls find the attached monitor by its model and pass its
 * info to VxPlatform, which holds the display state; nothing is cached here. Changed screens and
 * update counters are kept in the facet until reset(), whereas display states and failures set on
 * the platform are not undone there.
 */
#include "QmlTestDisplays.h"

#include "QmlTestMonitor.h"
#include "TestScreens.h"
#include "UpdateRequestCounter.h"

#include <VxPlatform.h>

#include <QCursor>
#include <QRect>
#include <QWindow>
#include <QtDebug>

namespace {

QVariantMap modeMap(const VxDisplayState::Mode &mode)
{
    return {{QStringLiteral("width"), mode.size.width()},
            {QStringLiteral("height"), mode.size.height()},
            {QStringLiteral("frequency"), mode.frequency},
            {QStringLiteral("hidpi"), mode.hidpi}};
}

} // namespace

QmlTestDisplays::QmlTestDisplays(QmlTestFixture *fixture)
    : QmlTestFacet(fixture)
{
}

// Defined here because the unique_ptr needs the complete TestScreens type to delete it, and the
// header only declares that class.
QmlTestDisplays::~QmlTestDisplays() = default;

bool QmlTestDisplays::setScreens(const QVariantList &geometries)
{
    QList<QRect> rects;
    // QML rects arrive as floating-point rects, so the coordinates are rounded to whole pixels.
    for (const QVariant &geometry : geometries)
        rects.append(geometry.toRectF().toRect());
    // Made on the first change only, so a test that leaves the screens alone has nothing to put
    // back.
    if (!m_screens)
        m_screens = std::make_unique<TestScreens>();
    return m_screens->setScreens(rects);
}

bool QmlTestDisplays::moveMonitorToScreen(QObject *monitor, int screenIndex)
{
    QmlTestMonitor *attached = testMonitor(monitor);
    QScreen *screen = TestScreens::screenAt(screenIndex);
    if (!attached || !attached->model() || !screen)
        return false;
    // The info changes before the model is told, so whatever reacts to setScreen() already finds
    // the new screen there.
    attached->info()->screen = screen;
    attached->model()->setScreen(screen);
    drain();
    return true;
}

QVariantMap QmlTestDisplays::displayState(QObject *monitor) const
{
    const QmlTestMonitor *attached = testMonitor(monitor);
    if (!attached)
        return {};
    const VxDisplayState state = VxPlatform::instance()->displayState(attached->info());
    QVariantList modes;
    for (const VxDisplayState::Mode &mode : state.modes)
        modes.append(modeMap(mode));
    QVariantList scalings;
    for (const int scaling : state.scalings)
        scalings.append(scaling);
    QVariantMap map = modeMap(state.current);
    // These two inserts replace the mode's own width and height with the size the desktop sees.
    // The entries under "modes" keep the sizes of their modes.
    map.insert(QStringLiteral("width"), state.desktopSize().width());
    map.insert(QStringLiteral("height"), state.desktopSize().height());
    map.insert(QStringLiteral("modes"), modes);
    map.insert(QStringLiteral("scalings"), scalings);
    map.insert(QStringLiteral("scaling"), state.scaling);
    map.insert(QStringLiteral("pivot"), state.pivot);
    return map;
}

bool QmlTestDisplays::applyDisplayMap(QObject *monitor, const QVariantMap &map, bool fromSystem)
{
    const QmlTestMonitor *attached = testMonitor(monitor);
    if (!attached) {
        qWarning() << "[QmlTestFixture] no such monitor to script its display";
        return false;
    }
    // The change starts from the current state, which is how keys missing from the map stay as
    // they are: a map with only "scaling" leaves the mode alone.
    const VxDisplayState state = VxPlatform::instance()->displayState(attached->info()).changedBy(map);
    VxPlatform *platform = VxPlatform::instance();
    const bool applied = fromSystem ? platform->changeDisplayFromSystem(attached->info(), state)
                                    : platform->setDisplayState(attached->info(), state);
    drain();
    return applied;
}

bool QmlTestDisplays::scriptDisplay(QObject *monitor, const QVariantMap &state)
{
    return applyDisplayMap(monitor, state, false);
}

bool QmlTestDisplays::changeDisplayFromSystem(QObject *monitor, const QVariantMap &state)
{
    return applyDisplayMap(monitor, state, true);
}

void QmlTestDisplays::setDisplayFailing(QObject *monitor, bool failing)
{
    if (const QmlTestMonitor *attached = testMonitor(monitor))
        VxPlatform::instance()->setDisplayFailing(attached->info(), failing);
}

bool QmlTestDisplays::placePointer(const QPointF &globalPosition)
{
    // Rounded to whole pixels first, since the comparison below must be exact: 10.6 becomes 11.
    const QPoint target = globalPosition.toPoint();
    QCursor::setPos(target);
    // QCursor::setPos() reports no result, so reading the position back is the only way to tell
    // whether the platform obeyed.
    if (QCursor::pos() == target)
        return true;
    qWarning() << "[QmlTestFixture] the platform keeps the pointer at" << QCursor::pos() << "instead of" << target;
    return false;
}

int QmlTestDisplays::updateRequests(QObject *window)
{
    auto *watched = qobject_cast<QWindow *>(window);
    if (!watched) {
        qWarning() << "[QmlTestFixture] updateRequests needs a window, not" << window;
        return -1;
    }
    // One counter serves each window, so a repeated call reads the running count instead of
    // starting again from 0.
    for (UpdateRequestCounter *counter : std::as_const(m_updateCounters)) {
        if (counter->window() == watched)
            return counter->count();
    }
    // Counting starts here, so call this once before the action under test and compare the second
    // result.
    m_updateCounters.append(new UpdateRequestCounter(watched, this));
    return 0;
}

void QmlTestDisplays::reset()
{
    m_screens.reset();
    // Deleting the counters leaves their pointers in the list, so it must be cleared before the
    // next updateRequests() walks it.
    qDeleteAll(m_updateCounters);
    m_updateCounters.clear();
}

#include "moc_QmlTestDisplays.cpp"
