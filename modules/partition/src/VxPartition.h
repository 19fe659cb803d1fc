#pragma once

#include "VxPartitionView.h"

#include <VxModelModuleInterface.h>

#include <QUrl>

/**
 * Desktop partition of one monitor: whether dropping a dragged window on the thumbnail strip
 * resizes it to an area, which layout the strip offers, and the user's two custom layouts with
 * their icons. Uses no VCP code; everything lives on the GUI thread.
 */
class VxPartition : public VxModelModuleInterface
{
    Q_OBJECT
    Q_PROPERTY(VxPartitionView *view READ view CONSTANT)
    Q_PROPERTY(QUrl customImageFolder READ customImageFolder CONSTANT)
    Q_PROPERTY(bool state READ state WRITE setState NOTIFY stateChanged)
    /**
     * QML reads and writes it as a number, so that a number that names no value is refused by the
     * setter instead of becoming an enumeration value that does not exist.
     */
    Q_PROPERTY(int type READ typeValue WRITE setTypeValue NOTIFY typeChanged)
    Q_PROPERTY(bool viewInited READ viewInited WRITE setViewInited NOTIFY viewInitedChanged)

public:
    /** The usage-event action of desktop partition. */
    static constexpr int UsageAction = 5;

    explicit VxPartition(VxMonitorModel *model);
    /** Hides the window object and deletes it. */
    ~VxPartition() override;

    /** The window object that holds the layouts and runs the overlay. */
    VxPartitionView *view() const { return m_view; }
    /** The folder of this monitor's custom-layout icons; empty when it would lie outside the icon base. */
    QUrl customImageFolder() const { return m_customImageFolder; }

    /** Desktop partition is on: dropped windows fill the area they land on. */
    bool state() const { return m_state; }
    void setState(bool state);
    /** The layout the strip offers. */
    VxPartitionView::PartitionType type() const;
    void setType(VxPartitionView::PartitionType type);
    int typeValue() const { return int(type()); }
    void setTypeValue(int value);
    /** The widget has handed its items to the window object. */
    bool viewInited() const { return m_viewInited; }
    void setViewInited(bool inited);

    /** "custom1" or "custom2" for the custom slots; empty for every other type. */
    static QString partitionTypeName(VxPartitionView::PartitionType type);
    /**
     * The file of icon `kind` of custom layout `type` (`dark`: the dark scheme's copy, kept for
     * the normal and hovered icons); empty when there is none.
     */
    QString snapshotPath(VxPartitionView::PartitionType type, VxPartitionView::SnapshotType kind,
                         bool dark = false) const;
    /** Draws the icons of custom layout `type` whose files are missing. */
    void checkSnapshots(VxPartitionView::PartitionType type);

    /** Stores custom layout `type` (text form), draws its icons, and makes it current 100 ms later. */
    void updateCustomPartition(VxPartitionView::PartitionType type, const QStringList &fractions);
    /** Forgets custom layout `type` and its icons; the layout returns to halves side by side. */
    void removeCustomPartition(VxPartitionView::PartitionType type);

    void readSchemaExt(const QByteArray &xml) override;
    void syncAtBeginning() override;
    VxSyncTasks *syncPeriodically() override;
    void loadSettings() override;
    void applyValues() override;
    void onFireUpdateSettingEventRequested(const QVariantHash &snapshot, int source) override;
    void fireExitEvent() override;
    /** The usage name of the current layout ("h_half", "custom1", ...). */
    QStringList parametersStrings() const override;

Q_SIGNALS:
    void stateChanged();
    void typeChanged();
    void viewInitedChanged();

private:
    static const QHash<VxPartitionView::PartitionType, QString> &usageNames();
    static bool isKnownType(int value);
    QUrl iconFolder() const;
    bool drawIcon(VxPartitionView::PartitionType type, VxPartitionView::SnapshotType kind, bool dark);
    void loadCustomPartitions(VxPartitionView::PartitionType type);
    void loadType();
    void loadState();
    bool hasLayout(VxPartitionView::PartitionType type) const;

    VxPartitionView *m_view = nullptr;
    QUrl m_customImageFolder;
    bool m_state = false;
    bool m_stateBeforeLoading = false; // the state before the last settings load
    bool m_viewInited = false;
};
