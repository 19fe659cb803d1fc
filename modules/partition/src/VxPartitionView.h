#pragma once

#include <VxQuickWindow.h>

#include <QColor>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QRectF>
#include <QSize>
#include <QStringList>

class QPainter;
class QScreen;

/**
 * The window object of desktop partition for one monitor: it holds the layouts (the built-in
 * ones and the two custom slots), the current layout, the monitor's screen, and draws the
 * icons of the custom layouts.
 */
class VxPartitionView : public VxQuickWindow
{
    Q_OBJECT
    Q_PROPERTY(QList<VxPartitionView::PartitionType> availableTypes READ availableTypes NOTIFY availableTypesChanged)
    Q_PROPERTY(QColor themeColor READ themeColor WRITE setThemeColor NOTIFY themeColorChanged)

public:
    /** How the monitor's screen is divided; the area order of each layout is its area index. */
    enum PartitionType {
        PartitionTypeNone = 0,             ///< no partition: one area, the whole screen
        PartitionTypeVertical_1_1 = 1,     ///< top half, bottom half
        PartitionTypeHorizontal_1_1 = 2,   ///< left half, right half
        PartitionTypeHorizontal_1_1_1 = 3, ///< three columns
        PartitionTypeHorizontal_2_2 = 4,   ///< quarters, column by column
        PartitionTypeVertical_1_2 = 5,     ///< one on top, two below
        PartitionTypeVertical_2_1 = 6,     ///< two on top, one below
        PartitionTypeHorizontal_2_1 = 7,   ///< two stacked on the left, one on the right
        PartitionTypeHorizontal_1_2 = 8,   ///< one on the left, two stacked on the right
        PartitionTypeHorizontal_3_1 = 9,   ///< three stacked on the left, one on the right
        PartitionTypeHorizontal_1_3 = 10,  ///< one on the left, three stacked on the right
        PartitionTypeCustom_1 = 11,        ///< the user's first custom layout
        PartitionTypeCustom_2 = 12,        ///< the user's second custom layout
    };
    Q_ENUM(PartitionType)

    /** The icons drawn for a custom layout. */
    enum SnapshotType {
        SnapshotTypeLarge = 0,   ///< the layout's choice in the layout grid
        SnapshotTypeNormal = 1,  ///< the widget's image at rest
        SnapshotTypeHovered = 2, ///< the widget's image under the pointer
        SnapshotTypeActive = 3,  ///< the widget's image while partition is on
    };
    Q_ENUM(SnapshotType)

    static constexpr QSize LARGE_SNAPSHOT_SIZE{48, 48};
    static constexpr QSize NORMAL_SNAPSHOT_SIZE{40, 40};
    static constexpr QSize LARGE_BORDER_SIZE{28, 20};
    static constexpr QSize NORMAL_BORDER_SIZE{24, 18};
    static const QColor NORMAL_BACKGROUND_COLOR;
    static const QColor HOVERED_BACKGROUND_COLOR;
    static const QColor NORMAL_LINE_COLOR;
    static const QColor HOVERED_LINE_COLOR;
    static const QColor ACTIVE_LINE_COLOR;

    /** The file-name template of each icon kind ("%1" is the slot name), in kind order. */
    static const QMap<SnapshotType, QString> &SNAPSHOT_TYPES();

    /** A window object without a screen, holding the built-in layouts. */
    explicit VxPartitionView(QWindow *parent = nullptr);
    ~VxPartitionView() override;

    /** Every layout the user can choose now: the built-in ones, then each defined custom slot. */
    QList<PartitionType> availableTypes() const;
    /** The areas of `type` as fractions of the screen's available geometry; empty when undefined. */
    QList<QRectF> partitions(PartitionType type) const;

    /** The layout the strip and the drop target use. */
    PartitionType type() const { return m_type; }
    void setType(PartitionType type);

    /** The monitor's screen; null while unknown or gone. */
    QScreen *targetScreen() const { return m_targetScreen; }
    void setTargetScreen(QScreen *screen);

    /** The accent colour: the large custom icon's lines. */
    QColor themeColor() const { return m_themeColor; }
    void setThemeColor(const QColor &color);

    /**
     * Defines custom slot `type` (11 or 12) from its stored text form. Other types, an empty
     * list and a layout with an area outside the screen or without size change nothing (the
     * last two with a warning). Returns whether the slot now holds these areas.
     */
    bool importCustomPartitions(PartitionType type, const QStringList &fractions);
    /** Leaves custom slot `type` undefined. */
    void removeCustomPartitions(PartitionType type);

    /** The stored text form of `fractions`: one "x,y,w,h" string per area, each number exact. */
    static QStringList fractionsToStringList(const QList<QRectF> &fractions);
    /** The areas of a stored text form; missing or unreadable numbers read as 0. */
    static QList<QRectF> stringListToFractions(const QStringList &strings);

    /**
     * The desktop rectangle of strip item `partitionIndex`: screens before the monitor's,
     * the monitor's areas, then screens after it. Without a target screen, one whole screen
     * per item. An empty rectangle (and a warning) for an index without an item.
     */
    Q_INVOKABLE QRectF getGlobalGeometry(int partitionIndex) const;

    /** Writes the icon `kind` of layout `type` as an SVG file to `path`; false when it could not. */
    bool generateSvg(const QString &path, PartitionType type, SnapshotType kind) const;
    /** Draws the frame `rect` and each of `partitions` inside it. */
    static void drawPartitions(QPainter *painter, const QList<QRectF> &partitions, const QRectF &rect,
                               qreal borderWidth, qreal lineWidth, const QColor &color);
    /** Fills the circle inside `rect`. */
    static void drawBackgroundCircle(QPainter *painter, const QRectF &rect, const QColor &color);

Q_SIGNALS:
    void availableTypesChanged();
    void themeColorChanged();
    /** The user saved custom layout `type` with areas `fractions` (text form). */
    void customPartitionsChanged(VxPartitionView::PartitionType type, const QStringList &fractions);
    /** The user removed custom layout `type`. */
    void customPartitionsRemoved(VxPartitionView::PartitionType type);

private:
    static bool isCustom(PartitionType type);
    static bool isInsideScreen(const QList<QRectF> &fractions);
    static QRectF wholeScreen(QScreen *screen);
    static double readFraction(const QString &text);

    QMap<PartitionType, QList<QRectF>> m_partitions;
    PartitionType m_type = PartitionTypeHorizontal_1_1;
    QPointer<QScreen> m_targetScreen; // goes null with the screen
    QColor m_themeColor{0x09, 0x7B, 0xF8};
};
