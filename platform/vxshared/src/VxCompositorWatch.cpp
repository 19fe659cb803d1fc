#include "VxCompositorWatch.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QScreen>
#include <qpa/qplatformnativeinterface.h>

namespace {

// The first byte of every X event (xcb_generic_event_t::response_type); the top bit marks an event
// another client sent. Codes from 64 up belong to extensions, XFixes among them; core events
// (input, exposure, configuration) lie below.
constexpr quint8 SentEventBit = 0x80;
constexpr quint8 FirstExtensionEvent = 64;

} // namespace

VxCompositorWatch::VxCompositorWatch(std::function<void()> changed)
    : m_changed(std::move(changed))
    , m_compositing(compositingNow())
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

VxCompositorWatch::~VxCompositorWatch()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

bool VxCompositorWatch::compositing(QScreen *screen)
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    return native && screen && native->nativeResourceForScreen(QByteArrayLiteral("compositingenabled"), screen);
}

QHash<QScreen *, bool> VxCompositorWatch::compositingNow()
{
    QHash<QScreen *, bool> states;
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *screen : screens)
        states.insert(screen, compositing(screen));
    return states;
}

bool VxCompositorWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t" || !message || m_checkPosted)
        return false;
    const quint8 type = *static_cast<const quint8 *>(message) & quint8(~SentEventBit);
    if (type < FirstExtensionEvent)
        return false;
    // Qt handles the event after this filter: ask once it has.
    m_checkPosted = true;
    QMetaObject::invokeMethod(this, [this] { check(); }, Qt::QueuedConnection);
    return false;
}

void VxCompositorWatch::check()
{
    m_checkPosted = false;
    const QHash<QScreen *, bool> now = compositingNow();
    // A screen that came or went is announced as a screen change; one that stays and answers
    // otherwise is a compositing manager started or stopped there.
    bool changed = false;
    for (auto it = now.cbegin(); it != now.cend(); ++it)
        changed = changed || (m_compositing.contains(it.key()) && m_compositing.value(it.key()) != it.value());
    m_compositing = now;
    if (changed && m_changed)
        m_changed();
}
