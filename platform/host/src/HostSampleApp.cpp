/*
 * Paints a frameless window and turns a left-button drag of its title bar into window moves and
 * notifications. A press records the grab offset, moves reposition the window before emitting
 * activeAppDragged, and a release ends with activeAppReleased. Separately, a geometry hook lets
 * VxPlatformProgram place the window.
 */
#include "HostSampleApp.h"

#include <VxPlatformNotifications.h>
#include <VxPlatformProgram.h>

#include <QMouseEvent>
#include <QPainter>

QString HostSampleApp::appId()
{
    return QStringLiteral("com.vistrel.sample");
}

HostSampleApp::HostSampleApp(QWindow *parent)
    : QRasterWindow(parent)
    , m_application(appId(), QStringLiteral("Sample"), QUrl())
{
    setTitle(QStringLiteral("Sample application"));
    setFlag(Qt::FramelessWindowHint); // its own title bar is what the user drags
    resize(480, 320);
    VxPlatformProgram::instance()->setApplicationGeometryHook([this](NSRunningApplication *app, const QRectF &rect) {
        if (app && app->bundleIdentifier() == appId())
            setGeometry(rect.toRect());
    });
}

HostSampleApp::~HostSampleApp()
{
    // The hook captures this window's pointer, so leaving it set would let a later call reach a
    // destroyed object.
    VxPlatformProgram::instance()->setApplicationGeometryHook({});
}

void HostSampleApp::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(QRect(QPoint(), size()), QColor(245, 245, 245));
    painter.fillRect(QRect(0, 0, width(), titleBarHeight), QColor(60, 60, 60));
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, width(), titleBarHeight), Qt::AlignCenter, title());
    painter.setPen(Qt::darkGray);
    painter.drawText(QRect(0, titleBarHeight, width(), height() - titleBarHeight), Qt::AlignCenter,
                     tr("Drag me by the title bar"));
}

void HostSampleApp::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || event->position().y() > titleBarHeight)
        return;
    m_dragging = true;
    m_grabOffset = event->position().toPoint();
}

void HostSampleApp::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;
    // Keeps the grabbed point under the pointer: grabbed at (100, 10) with the pointer now at
    // (500, 300), the window goes to (400, 290).
    setPosition(event->globalPosition().toPoint() - m_grabOffset);
    Q_EMIT VxPlatformNotifications::instance()->activeAppDragged(&m_application, event->globalPosition());
}

void HostSampleApp::mouseReleaseEvent(QMouseEvent *event)
{
    // A press and release without movement still emits activeAppReleased, with no activeAppDragged
    // before it.
    if (!m_dragging)
        return;
    m_dragging = false;
    Q_EMIT VxPlatformNotifications::instance()->activeAppReleased(&m_application, event->globalPosition());
}

#include "moc_HostSampleApp.cpp"
