#pragma once

#include <VxQuickWindow.h>

#include <QColor>
#include <QCursor>
#include <QLineF>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QSize>
#include <QStringList>
#include <QUrl>

#include <memory>

class NSRunningApplication;
class QPainter;
class QScreen;
class WrenLineShape;
class WrenRectShape;

/**
 * The window object of desktop partition for one monitor: it holds the layouts (the built-in
 * ones and the two custom slots), the current layout, the monitor's screen, and draws the
 * icons of the custom layouts.
 *
 * While an application window is dragged it is the thumbnail strip (one thumbnail per screen,
 * the monitor's split into the current layout's areas), with a second window, the indicator,
 * over the area under the pointer; the drop moves and resizes the dragged window into that
 * area. Maximised on the monitor's screen it is the custom-layout editor, whose inner lines
 * the user drags. Everything runs on the GUI thread.
 */
class VxPartitionView : public VxQuickWindow
{
    Q_OBJECT
    Q_PROPERTY(bool isActive READ isActive WRITE setActive NOTIFY isActiveChanged)
    Q_PROPERTY(bool containsMouse READ containsMouse NOTIFY containsMouseChanged)
    Q_PROPERTY(bool isAdjusting READ isAdjusting NOTIFY isAdjustingChanged)
    Q_PROPERTY(bool isAdjusted READ isAdjusted NOTIFY isAdjustedChanged)
    Q_PROPERTY(QList<VxPartitionView::PartitionType> availableTypes READ availableTypes NOTIFY availableTypesChanged)
    Q_PROPERTY(QColor themeColor READ themeColor WRITE setThemeColor NOTIFY themeColorChanged)
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor NOTIFY lineColorChanged)
    Q_PROPERTY(
        QColor highlightLineColor READ highlightLineColor WRITE setHighlightLineColor NOTIFY highlightLineColorChanged)
    Q_PROPERTY(QUrl adjustHCursorImageUrl READ adjustHCursorImageUrl WRITE setAdjustHCursorImageUrl NOTIFY
                   adjustHCursorImageUrlChanged)
    Q_PROPERTY(QUrl adjustVCursorImageUrl READ adjustVCursorImageUrl WRITE setAdjustVCursorImageUrl NOTIFY
                   adjustVCursorImageUrlChanged)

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
    /** The normal and hovered icons drawn for the dark scheme, where the colours above would vanish. */
    static const QColor DARK_BACKGROUND_COLOR;
    static const QColor DARK_NORMAL_LINE_COLOR;
    static const QColor DARK_HOVERED_LINE_COLOR;
    /** The sub-folder of the icon folder that holds the dark scheme's icons, as for the package's images. */
    static const QString DARK_SNAPSHOT_FOLDER;

    /** The file-name template of each icon kind ("%1" is the slot name), in kind order. */
    static const QMap<SnapshotType, QString> &SNAPSHOT_TYPES();

    /** The thumbnail strip's measures, in logical pixels. */
    struct StripMetrics
    {
        static constexpr qreal ThumbnailWidth = 80;
        static constexpr qreal ThumbnailHeight = 60;
        static constexpr qreal Gap = 20; ///< between two thumbnails
        static constexpr qreal LeftMargin = 24;
        static constexpr qreal RightMargin = 24;
        static constexpr qreal TopMargin = 16;
        static constexpr qreal BottomMargin = 16;
    };

    /** How an area item looks. */
    struct ItemStyle
    {
        QColor fill;
        QColor border;
        qreal borderWidth = 0;
    };
    /** A full-size area of the editor. */
    static const ItemStyle EDITOR_ITEM_STYLE;
    /** The indicator's colour over the area a window would land in. */
    static const QColor INDICATOR_COLOR;
    /** Each area keeps at least this many pixels across a line the editor moves. */
    static constexpr qreal MIN_AREA_SIZE = 100;
    /** How far from a line a press still takes it. */
    static constexpr qreal LINE_PICK_DISTANCE = 50;

    /** The lowest and the highest coordinate a moved line may take. */
    struct AdjustRange
    {
        qreal lower = 0;
        qreal upper = 0;
        bool isValid() const { return lower <= upper; }
    };

    /** A window object without a screen, holding the built-in layouts; its windows stay hidden. */
    explicit VxPartitionView(QWindow *parent = nullptr);
    ~VxPartitionView() override;

    /** The drag overlay reacts to window drags. */
    bool isActive() const { return m_active; }
    void setActive(bool active);
    /** The pointer is inside the strip during a drag. */
    bool containsMouse() const { return m_containsMouse; }
    /** The custom-layout editor is open. */
    bool isAdjusting() const { return m_adjusting; }
    /** A line was pressed and let go in the editor since it opened, was reset or changed layout. */
    bool isAdjusted() const { return m_adjusted; }

    /** The border of strip thumbnails. */
    QColor lineColor() const { return m_lineColor; }
    void setLineColor(const QColor &color);
    /** The border of the strip thumbnail under the pointer. */
    QColor highlightLineColor() const { return m_highlightLineColor; }
    void setHighlightLineColor(const QColor &color);
    /** The image of the cursor over a vertical line of the editor; empty for the system's split cursor. */
    QUrl adjustHCursorImageUrl() const { return m_adjustHCursorImageUrl; }
    void setAdjustHCursorImageUrl(const QUrl &url);
    /** The image of the cursor over a horizontal line of the editor; empty for the system's split cursor. */
    QUrl adjustVCursorImageUrl() const { return m_adjustVCursorImageUrl; }
    void setAdjustVCursorImageUrl(const QUrl &url);

    /** The areas now shown: strip thumbnails in drop-index order, or the editor's full-size areas. */
    QList<WrenRectShape *> areaItems() const { return m_areaItems; }
    /**
     * The window over the area a dragged window would land in, made on first use; shown only
     * where it can show translucent.
     */
    VxQuickWindow *indicator() const;
    /** The line the editor moves; hidden while no line is pressed. */
    WrenLineShape *dragLine() const { return m_dragLine; }
    /** The items the widget handed over, in the order given. */
    QList<QQuickItem *> handedOverItems() const;

    /** Opens the editor on the current layout; nothing for the layout without partition. */
    Q_INVOKABLE void adjustCustomPartitions();
    /** Closes the editor; with `commit` the edited areas become the first free custom slot (else the second). */
    Q_INVOKABLE void finishCustomPartitions(bool commit);
    /** Puts the stored areas back; the editor stays open. */
    Q_INVOKABLE void resetCustomPartitions();
    /** Deletes custom layout `type` (11 or 12); the layout returns to halves side by side. */
    Q_INVOKABLE void removeCustomPartitions(VxPartitionView::PartitionType type);
    /** Takes the widget's items (strip background, editor buttons) into this window. */
    Q_INVOKABLE void initView(const QList<QQuickItem *> &items);
    /** Closes the editor and deletes the items taken over. */
    Q_INVOKABLE void resetView();

    /** The inner edges of the shown areas (no edge on the window border), each shared edge once. */
    QList<QLineF> segementsWithoutBoundary() const;
    /** The movable line (longest run of touching collinear inner edges) nearest to `point`; null when none is near. */
    QLineF nearestMovableLine(const QPointF &point) const;
    /** Fills `range`: from the window's edges, narrowed so every area bordering `line` keeps its minimum size. */
    void updateAdjustRange(const QLineF &line, AdjustRange &range) const;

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

    /** Sizes the strip for the screens there are now. */
    void updateWindowSize();
    /** Rebuilds the area items for the current layout, screens and window size. */
    void updatePartitions();

    /** The accent colour: the large custom icon's lines. */
    QColor themeColor() const { return m_themeColor; }
    void setThemeColor(const QColor &color);

    /**
     * Defines custom slot `type` (11 or 12) from its stored text form. Other types, an empty
     * list and a layout with an area outside the screen or without size change nothing (the
     * last two with a warning). Returns whether the slot now holds these areas.
     */
    bool importCustomPartitions(PartitionType type, const QStringList &fractions);
    /** Leaves custom slot `type` undefined, without telling the module. */
    void forgetCustomPartitions(PartitionType type);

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
    /** The screen of strip item `partitionIndex`, in the same order; null for an index without an item. */
    QScreen *screenOfArea(int partitionIndex) const;

    /**
     * Writes the icon `kind` of layout `type` as an SVG file to `path`; false when it could not.
     * `dark` draws the normal and hovered icons in the dark scheme's colours.
     */
    bool generateSvg(const QString &path, PartitionType type, SnapshotType kind, bool dark = false) const;
    /** Draws the frame `rect` and each of `partitions` inside it. */
    static void drawPartitions(QPainter *painter, const QList<QRectF> &partitions, const QRectF &rect,
                               qreal borderWidth, qreal lineWidth, const QColor &color);
    /** Fills the circle inside `rect`. */
    static void drawBackgroundCircle(QPainter *painter, const QRectF &rect, const QColor &color);

Q_SIGNALS:
    void isActiveChanged();
    void containsMouseChanged();
    void isAdjustingChanged();
    void isAdjustedChanged();
    void availableTypesChanged();
    void themeColorChanged();
    void lineColorChanged();
    void highlightLineColorChanged();
    void adjustHCursorImageUrlChanged();
    void adjustVCursorImageUrlChanged();
    /** The user saved custom layout `type` with areas `fractions` (text form). */
    void customPartitionsChanged(VxPartitionView::PartitionType type, const QStringList &fractions);
    /** The user removed custom layout `type`. */
    void customPartitionsRemoved(VxPartitionView::PartitionType type);

protected:
    /** Escape cancels the open editor, as its Cancel button does. */
    void keyPressEvent(QKeyEvent *event) override;
    /** The editor takes the line under the pointer; the QML items in the window still get every event. */
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    /** The flags of the strip and the indicator: frameless, on top, never taking input. */
    static Qt::WindowFlags overlayFlags();
    /** Whether the indicator, where it lies now, shows translucent (else it would be opaque black). */
    bool indicatorCanShow() const;
    /** Lays the indicator over the drop target's area where it can show, else closes it. */
    void updateIndicator();
    void closeIndicator();
    void onAppDragged(NSRunningApplication *application, const QPointF &globalPosition);
    void onAppReleased(NSRunningApplication *application, const QPointF &globalPosition);
    void setAdjusting(bool adjusting);
    void setAdjusted(bool adjusted);
    void setContainsMouse(bool contains);
    ItemStyle stripStyle() const;
    ItemStyle highlightStyle() const;
    static void applyStyle(WrenRectShape *item, const ItemStyle &style);
    WrenRectShape *createAreaItem(const QRectF &rect, const ItemStyle &style);
    QList<QRectF> stripRects() const;
    QList<QRectF> editorRects() const;
    int lastItemContaining(const QPointF &globalPosition) const;
    void resizeAreasAlong(const QLineF &line, qreal from, qreal to);
    static QCursor cursorFrom(const QUrl &url, Qt::CursorShape fallback);
    static bool isCustom(PartitionType type);
    static bool isInsideScreen(const QList<QRectF> &fractions);
    static QRectF wholeScreen(QScreen *screen);
    static double readFraction(const QString &text);

    QMap<PartitionType, QList<QRectF>> m_partitions;
    PartitionType m_type = PartitionTypeHorizontal_1_1;
    QPointer<QScreen> m_targetScreen; // goes null with the screen
    bool m_active = false;
    bool m_containsMouse = false;
    /** The strip item under the pointer during a drag; -1 for none. */
    int m_dropTarget = -1;
    bool m_adjusting = false;
    bool m_adjusted = false;
    QColor m_themeColor{0x09, 0x7B, 0xF8};
    QColor m_lineColor{108, 108, 108};
    QColor m_highlightLineColor{0, 0, 0, 204};
    QUrl m_adjustHCursorImageUrl;
    QUrl m_adjustVCursorImageUrl;
    QCursor m_adjustHCursor{Qt::SplitVCursor}; // over vertical lines, as the lines are named
    QCursor m_adjustVCursor{Qt::SplitHCursor};
    qreal m_stripBorderWidth = 2; // thinner once the editor has been closed
    QList<WrenRectShape *> m_areaItems;
    mutable std::unique_ptr<VxQuickWindow> m_indicator;
    WrenLineShape *m_dragLine = nullptr; // in the content item, owned here
    QList<QPointer<QQuickItem>> m_handedOverItems;
    QLineF m_movingLine; // the pressed line as it was, start before end
    AdjustRange m_adjustRange;
};
