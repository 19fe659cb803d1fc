#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

/**
 * Counts the update requests (QWindow::requestUpdate, delivered as QEvent::UpdateRequest) a
 * window receives, so a test sees that something asked the window for a new frame even where
 * the platform draws none (the offscreen software renderer).
 */
class UpdateRequestCounter : public QObject
{
    Q_OBJECT

public:
    explicit UpdateRequestCounter(QWindow *window, QObject *parent = nullptr);

    QWindow *window() const { return m_window; }
    /** Update requests delivered since this counter was made. */
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWindow> m_window;
    int m_count = 0;
};
