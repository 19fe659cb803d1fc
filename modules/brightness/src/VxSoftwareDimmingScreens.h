#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QScreen;

/**
 * The screens software dimming may lay its mask over, and the operating system's id of
 * each (the id a monitor's MonitorInfo::displayId carries). This one answers with the
 * application's screens; tests put their own in its place to plug and unplug screens,
 * which the offscreen platform cannot do while running.
 *
 * Lives on the GUI thread.
 */
class VxSoftwareDimmingScreens : public QObject
{
    Q_OBJECT

public:
    explicit VxSoftwareDimmingScreens(QObject *parent = nullptr);
    ~VxSoftwareDimmingScreens() override;

    /** The screens connected now. */
    virtual QList<QScreen *> screens() const;
    /** The operating system's id of `screen`; "" when it has none. */
    virtual QString displayIdOf(QScreen *screen) const;

Q_SIGNALS:
    /** A screen was connected or disconnected; screens() already tells the new list. */
    void screensChanged();
};
