#pragma once

#include <QObject>

/**
 * Hands the key presses of a window to VxPlatformNotifications::activeKeyEvent, where the
 * real application has its system-wide key listener: a combination pressed in the host's
 * window reaches the packages' shortcuts as if pressed in any application. The window still
 * gets every key.
 */
class HostKeyForwarder : public QObject
{
    Q_OBJECT

public:
    /** Listens to `window` (any QObject that receives key events) for as long as both live. */
    explicit HostKeyForwarder(QObject *window, QObject *parent = nullptr);

    /** How many presses were handed on; a test can tell the forwarder saw the window's keys. */
    int forwardedCount() const { return m_forwarded; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int m_forwarded = 0;
};
