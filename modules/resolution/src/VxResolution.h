#pragma once

#include <VxModelModuleInterface.h>
#include <VxResolutionInfo.h>

#include <QList>
#include <QQmlListProperty>
#include <QSize>

/**
 * The scaled resolution of the screen that shows a monitor: the sizes the user may pick
 * (the built-in display's table row, or the screen's modes thinned to a short list), the
 * size in force, and switching to a picked size through the platform.
 *
 * Everything that QML reads, and every platform setter, runs on the GUI thread; start-up
 * steps the base runs on the model's queue hand their work over to it.
 */
class VxResolution : public VxModelModuleInterface
{
    Q_OBJECT
    Q_PROPERTY(bool resolutionEnable READ resolutionEnable CONSTANT)
    Q_PROPERTY(QQmlListProperty<VxResolutionInfo> resolutionList READ resolutionList NOTIFY resolutionListChanged)
    Q_PROPERTY(
        QSize currentResolution READ currentResolution WRITE setCurrentResolution NOTIFY currentResolutionChanged)
    Q_PROPERTY(bool isVertical READ isVertical NOTIFY isVerticalChanged)

public:
    /** The most sizes a DDC/CI monitor's list offers. */
    static constexpr int MaximumListLength = 10;
    /** Sizes below this many pixels (1280 x 720) are not offered for a DDC/CI monitor. */
    static constexpr qint64 MinimumPixelCount = 1280 * 720;

    explicit VxResolution(VxMonitorModel *model);
    ~VxResolution() override;

    /** True when the user may change the scaled resolution of this monitor. */
    bool resolutionEnable() const { return m_resolutionEnable; }
    /**
     * The sizes the user may pick, ascending by pixel count, as the desktop gets them: turned
     * with the screen (1080 x 1920 while it stands on its side). Owned by the module.
     */
    QQmlListProperty<VxResolutionInfo> resolutionList();
    const QList<VxResolutionInfo *> &resolutions() const { return m_resolutions; }
    /** The size the desktop has (or was last given); invalid (-1 x -1) while unknown. */
    QSize currentResolution() const { return m_currentResolution; }
    /**
     * Switches the screen to `size`, one of the listed sizes. Anything else, or a switch the
     * platform refuses, changes nothing.
     */
    void setCurrentResolution(const QSize &size);
    /** True while the screen is rotated by 90 or 270 degrees. */
    bool isVertical() const { return m_isVertical; }

    void readSchemaExt(const QByteArray &xml) override;
    void syncAtBeginning() override;
    VxSyncTasks *syncPeriodically() override;
    void loadSettings() override;
    void applyValues() override;

    /**
     * Re-reads the screen's size and rotation (GUI thread; the geometry notification calls it).
     * A turn between upright and sideways turns the list with it.
     */
    void syncResolution();

    /** "1920x1080". */
    static QString toString(const QSize &size);
    /** The size written as toString() does; see the class notes for malformed text. */
    static QSize fromString(const QString &text);
    /** The built-in display's sizes for this computer from the package's table; empty when not listed. */
    QList<QSize> builtInResolutionsFromSchema() const;
    /**
     * The modes worth offering from `modes`: none faster than `refreshRate` (when above 0), each
     * size once, a HiDPI mode preferred. Every other mode lands in `dropped`.
     */
    static QList<VxResolutionInfo *> filterAndDedup(const QList<VxResolutionInfo *> &modes,
                                                    QList<VxResolutionInfo *> &dropped, int refreshRate);
    /**
     * Thins an ascending list to the sizes of the largest one's aspect ratio from 1280 x 720 up,
     * then to at most `maximumCount` evenly spread ones (first and last kept). Deletes what it drops.
     */
    static void limitResolutionCount(QList<VxResolutionInfo *> &list, int maximumCount);
    /** Sorts ascending by pixel count; equal counts by width. */
    static void sortByPixelCount(QList<VxResolutionInfo *> &list);

Q_SIGNALS:
    void resolutionListChanged();
    void currentResolutionChanged();
    void isVerticalChanged();

private:
    QList<VxResolutionInfo *> buildList(bool sideways);
    bool isScreenSideways() const;
    void replaceList(const QList<VxResolutionInfo *> &list);
    bool isOffered(const QSize &size) const;
    bool applyToPlatform(const QSize &size);
    int roundedRefreshRate() const;
    void applyStoredValue();
    void storeCurrent(const QSize &size, int source);

    bool m_resolutionEnable = false;
    QList<VxResolutionInfo *> m_resolutions; // children of the module
    QSize m_currentResolution{-1, -1};
    bool m_isVertical = false;
    bool m_listSideways = false; // the screen stood on its side when the list was built
    bool m_connected = false; // the geometry notification is connected
};
