#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <functional>

/**
 * Tells when an X11 compositing manager starts or stops. Qt's X11 platform follows the owner of
 * the compositing selection (_NET_WM_CM_S<n>) through XFixes selection events and answers
 * "compositingenabled" from it, but announces no change. This filter sees those events go by
 * (with the other extension events, which are rare) and, once Qt has handled them, asks again;
 * `changed` runs on the GUI thread when the answer for the primary screen differs from before.
 */
class VxCompositorWatch final : public QObject, public QAbstractNativeEventFilter
{
public:
    /** Watches from now on; GUI thread, with the X11 platform running. */
    explicit VxCompositorWatch(std::function<void()> changed);
    ~VxCompositorWatch() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

    /** Whether a compositing manager owns the primary screen's compositing selection, as Qt last saw it. */
    static bool compositing();

private:
    void check();

    std::function<void()> m_changed;
    bool m_compositing = false;
    // A check waits on the GUI queue; a burst of events asks once.
    bool m_checkPosted = false;
};
