#pragma once

#include "VxSharedExport.h"

#include <QObject>
#include <QSize>

/**
 * One display mode a monitor offers, as the resolution list shows it: the size the desktop gets
 * (width and height swapped while the display is rotated by 90 or 270 degrees), the refresh
 * rate and whether the mode is a HiDPI one (the desktop gets `size`, the panel draws twice as
 * many pixels each way). Read-only; whoever asked VxPlatform for the list owns the objects.
 */
class VXSHARED_EXPORT VxResolutionInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QSize size READ size CONSTANT)
    Q_PROPERTY(int width READ width CONSTANT)
    Q_PROPERTY(int height READ height CONSTANT)
    Q_PROPERTY(int frequency READ frequency CONSTANT)
    Q_PROPERTY(bool hidpiSupport READ hidpiSupport CONSTANT)

public:
    VxResolutionInfo(const QSize &size, int frequency, bool hidpiSupport, QObject *parent = nullptr);
    ~VxResolutionInfo() override;

    /** The desktop size of the mode in logical pixels. */
    QSize size() const { return m_size; }
    int width() const { return m_size.width(); }
    int height() const { return m_size.height(); }
    /** The refresh rate in Hz. */
    int frequency() const { return m_frequency; }
    /** True for a HiDPI mode. */
    bool hidpiSupport() const { return m_hidpiSupport; }

    /** How many objects of this class exist now in the process; leak tests compare it. */
    static int liveInstances();

private:
    QSize m_size;
    int m_frequency = 0;
    bool m_hidpiSupport = false;
};
