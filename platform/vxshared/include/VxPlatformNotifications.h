#pragma once

#include "NSRunningApplication.h"
#include "VxSharedExport.h"

#include <QKeyCombination>
#include <QObject>

#include <memory>

/**
 * System-wide notifications: the front application, key presses (with the key as it is
 * without Shift, so Shift+1 arrives as Qt::Key_1), the built-in display brightness and
 * screen geometry. One object per process; signals are emitted on the thread of the
 * call that caused them (the GUI thread in the host).
 */
class VXSHARED_EXPORT VxPlatformNotifications : public QObject
{
    Q_OBJECT

public:
    static VxPlatformNotifications *instance();

    /** The application that is in front now; null before the first change. */
    NSRunningApplication *activeApplication() const { return m_activeApplication.get(); }

    // --- test hooks ---

    /** Brings an application to the front and emits activeAppChanged. */
    void activateApplication(const QString &bundleIdentifier, const QString &name = {}, const QUrl &url = {});
    /** Reports a key press; a shifted symbol is turned into its unshifted key first. */
    void pressKey(QKeyCombination combination, bool autoRepeat = false);
    /** The key on a US layout that gives `key` with Shift ("!" gives "1"); `key` itself for other keys. */
    static Qt::Key unshiftedKey(Qt::Key key);

Q_SIGNALS:
    /** Another application came to the front; the pointer is valid until the next change. */
    void activeAppChanged(NSRunningApplication *application);
    /** A key was pressed anywhere in the system. */
    void activeKeyEvent(Qt::KeyboardModifiers modifiers, Qt::Key key, bool autoRepeat);
    /** A built-in display's brightness changed. */
    void systemBrightnessChanged();
    /** A screen was added, removed, moved or resized. */
    void screenGeometryChanged();
    /** HDR was switched on or off for the display `displayId` (VxPlatform::idOf), by anyone. */
    void hdrChanged(const QString &displayId);

private:
    explicit VxPlatformNotifications(QObject *parent = nullptr);
    std::unique_ptr<NSRunningApplication> m_activeApplication;
};
