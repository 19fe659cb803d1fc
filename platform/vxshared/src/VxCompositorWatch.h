#pragma once

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QObject>

#include <functional>

class QScreen;

/**
 * Tells when an X11 compositing manager starts or stops on any screen. Qt's X11 platform follows
 * the owner of each screen's compositing selection (_NET_WM_CM_S<n>) through XFixes selection
 * events and answers "compositingenabled" from it, but announces no change. This filter sees
 * those events go by (with the other extension events, which are rare) and, once Qt has handled
 * them, asks again for every screen; `changed` runs on the GUI thread when the answer for one
 * of them differs from before. Separate X screens each have their own compositing manager.
 */
class VxCompositorWatch final : public QObject, public QAbstractNativeEventFilter
{
public:
    /** Watches from now on; GUI thread, with the X11 platform running. */
    explicit VxCompositorWatch(std::function<void()> changed);
    ~VxCompositorWatch() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

    /** Whether a compositing manager owns `screen`'s compositing selection, as Qt last saw it. */
    static bool compositing(QScreen *screen);

private:
    /** The answer for every screen now. */
    static QHash<QScreen *, bool> compositingNow();
    void check();

    std::function<void()> m_changed;
    QHash<QScreen *, bool> m_compositing;
    // A check waits on the GUI queue; a burst of events asks once.
    bool m_checkPosted = false;
};
