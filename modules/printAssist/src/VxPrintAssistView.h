#pragma once

#include <VxQuickWindow.h>

#include <QColor>
#include <QList>
#include <QPointer>
#include <QRegion>
#include <QSizeF>

#include <functional>

class QQuickItem;
class QScreen;
class VxGridView;
class VxPageView;

/**
 * The full-screen print-assist overlay on one screen: a transparent window that lets every
 * click through and shows either a sheet of paper at its true printed size or a measuring
 * grid. The controls the user needs while it is shown live in a second window, the delegate
 * window, kept over the visible frame or grid and taking input only over the controls.
 *
 * Where the desktop cannot show translucent windows (X11 without a compositing manager) the
 * clear pixels of both windows would reach the screen black: there each is cut down to what it
 * draws (VxQuickWindow::setCutToDrawnPixels), and the desktop shows everywhere else. A
 * compositing manager that starts or stops while the overlay shows is followed at once.
 *
 * The size of a millimetre on the screen comes from the monitor's panel size (from its schema)
 * or, on any other screen, from what the system reports; without a usable size no page fits
 * and nothing is drawn.
 */
class VxPrintAssistView : public VxQuickWindow
{
    Q_OBJECT

public:
    /** What the overlay shows: a sheet of paper (0 to 7) or a grid (8 to 10). */
    enum PrintAssistType {
        PrintAssistType_A3Vertical = 0,   ///< A3, portrait
        PrintAssistType_A3Horizontal = 1, ///< A3, landscape
        PrintAssistType_A4Horizontal = 2, ///< A4, landscape
        PrintAssistType_A4Vertical = 3,   ///< A4, portrait
        PrintAssistType_B5Horizontal = 4, ///< B5, landscape
        PrintAssistType_B5Vertical = 5,   ///< B5, portrait
        PrintAssistType_Letter = 6,       ///< US Letter, portrait only
        PrintAssistType_Legal = 7,        ///< US Legal, portrait only
        PrintAssistType_perCm = 8,        ///< grid with a 1 cm step
        PrintAssistType_perInch = 9,      ///< grid with a 1 inch step
        PrintAssistType_perHalfInch = 10, ///< grid with a 0.5 inch step
    };
    Q_ENUM(PrintAssistType)

    explicit VxPrintAssistView(QWindow *parent = nullptr);
    ~VxPrintAssistView() override;

    /** Hands the widget's on-screen controls to the delegate window, which owns them from now on. */
    Q_INVOKABLE void initDelegate(const QList<QQuickItem *> &items);
    /** Gives the controls up again (they are deleted later). */
    Q_INVOKABLE void resetDelegate();

    /**
     * Places the overlay on the monitor's screen (may be null) with the panel size from its
     * schema in millimetres; a dimension that is not positive is unknown.
     */
    void initialize(QScreen *screen, const QSizeF &panelSizeMm);
    /** Moves the overlay to `screen`; a null screen leaves it where it is. */
    void setTargetScreen(QScreen *screen);

    PrintAssistType type() const { return m_type; }
    void setType(PrintAssistType type);
    /** True while the overlay shows a grid. */
    bool isGrid() const { return isGridType(m_type); }
    static bool isGridType(PrintAssistType type) { return type > PrintAssistType_Legal; }
    /** Whether `value` names a type. */
    static bool isValidType(int value)
    {
        return value >= PrintAssistType_A3Vertical && value <= PrintAssistType_perHalfInch;
    }

    /** The colour the user chose; drawn half transparent while the line is 2 pixels or wider. */
    QColor lineColor() const { return m_lineColor; }
    void setLineColor(const QColor &color);
    /** Line width in pixels, 1 to 3. */
    int lineWidth() const { return m_lineWidth; }
    void setLineWidth(int width);
    /** Re-applies the line colour rule to both views. */
    void updateLineColor();

    /** Drags the page frame by `shift`, keeping it inside the overlay. */
    void movePage(const QPointF &shift);
    /** Puts the grid's lines at offset `shift` (it replaces the previous offset). */
    void moveGrid(const QPointF &shift);

    /** Whether `type` fits on `screen`: never without a screen, always for a grid. */
    bool isTypeSupported(PrintAssistType type, QScreen *screen) const;
    /** The current type when it fits, else its other orientation, else the first type that fits. */
    PrintAssistType getSupportedType() const;

    /**
     * The panel size of `screen` in millimetres when the monitor's schema gave `schemaPanelMm`
     * for `schemaScreen` and the system reports `reportedMm`; empty when unknown. The overlay
     * measures with the part of it that the screen's picture fills (shownArea()), and so does
     * its module before the overlay is made. The overlay
     * measures with it, and so does its module before the overlay is made.
     */
    static QSizeF panelSizeOf(QScreen *screen, QScreen *schemaScreen, const QSizeF &schemaPanelMm,
                              const QSizeF &reportedMm);
    /**
     * The part of a panel of `panelMm` millimetres that a picture of `pixels` fills: the same
     * scale on both axes, as the monitor shows square pixels; `panelMm` when either is unknown.
     */
    static QSizeF shownArea(const QSizeF &panelMm, const QSizeF &pixels);
    /** Whether `type` fits on a panel of `panelMm` millimetres: always for a grid, never on an unknown panel. */
    static bool fitsPanel(PrintAssistType type, const QSizeF &panelMm);
    /** `current` when `fits` takes it, else its other orientation, else the first type in order that fits. */
    static PrintAssistType supportedTypeOf(PrintAssistType current, const std::function<bool(PrintAssistType)> &fits);
    /** The same paper turned on its side; Letter, Legal and the grids pair with themselves. */
    static PrintAssistType pairedType(PrintAssistType type);

    /** The panel size of `screen` in millimetres (portrait swaps it); empty when unknown. */
    QSizeF getPanelSize(QScreen *screen) const;
    /** The paper size of a page type in inches; -1 x -1 for a grid. */
    static QSizeF pageSize(PrintAssistType type);
    /** The grid step of a grid type in inches; 0 for a page. */
    static double gridSpacing(PrintAssistType type);

    /**
     * Makes `window`, not yet shown, ask for the overlay's surface: no depth and no stencil
     * buffer, and a scene graph that needs neither.
     */
    static void requestNoDepthOrStencil(QQuickWindow *window);

    VxPageView *pageView() const { return m_pageView; }
    VxGridView *gridView() const { return m_gridView; }
    /** The window of the overlay's controls, made on first use. */
    VxQuickWindow *delegateWindow() const;
    /**
     * The pixels the overlay shows (window coordinates): the grid's lines as its node draws
     * them, or the pixels at least half covered by the page's outline.
     */
    QRegion drawnRegion() const;

protected:
    void onScreenGeometryChanged() override;
    /** Where the window is cut: drawnRegion(), without reading back frames of the whole screen. */
    QRegion drawnPixels() override;
    /** The physical size the system reports for `screen` (tests override it). */
    virtual QSizeF screenPhysicalSize(QScreen *screen) const;

private:
    static bool isUsableSize(const QSizeF &size) { return size.width() > 0 && size.height() > 0; }
    /** Millimetres per pixel are known for the overlay's screen; warns once while they are not. */
    bool hasUsableScaleWarned() const;
    void placeOnScreen(QScreen *screen);
    void updateGeometries();
    void updatePageGeometry();
    void updateGridGeometry();
    void updateDelegateGeometry() const;
    void updateDelegateVisibility();
    void repaintDelegate();
    /** Where the controls' window shows translucent, it takes clicks over its visible controls only. */
    void applyDelegateMask() const;
    void applyLineLook();

    PrintAssistType m_type = PrintAssistType_A4Vertical;
    mutable VxQuickWindow *m_delegate = nullptr;
    /** The screen the monitor model reported with the schema; a destroyed screen clears it. */
    QPointer<QScreen> m_schemaScreen;
    QSizeF m_panelSizeMm{-1, -1};
    QList<QQuickItem *> m_delegateItems;
    VxPageView *m_pageView = nullptr;
    VxGridView *m_gridView = nullptr;
    QColor m_lineColor{0x00, 0xFF, 0xFF};
    int m_lineWidth = 1;
    /** The overlay was shown and the controls' window is still to be raised above it. */
    bool m_delegateNeedsRaise = false;
    /** The unusable-size warning was given; cleared once a usable size is found. */
    mutable bool m_warnedUnusableSize = false;
};
