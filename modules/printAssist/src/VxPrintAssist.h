#pragma once

#include "VxPrintAssistView.h"

#include <VxModelModuleInterface.h>

#include <QColor>
#include <QPointer>
#include <QScreen>

class VxMonitorModel;

/**
 * Print assist: shows on a chosen screen a sheet of paper at its true printed size or a
 * measuring grid, so a document can be sized before printing. The module keeps the on/off
 * state, remembers the user's paper type, line colour and line width per monitor, and reports
 * usage; the overlay window (view) does the geometry and drawing. It never talks to the monitor.
 *
 * Most monitors never show print assist, so the overlay is made only when print assist is first
 * turned on (by the user or from the stored settings); until then the module keeps the choices
 * and answers what fits where itself, and hands them to the overlay when it is made.
 */
class VxPrintAssist : public VxModelModuleInterface
{
    Q_OBJECT
    Q_PROPERTY(VxPrintAssistView *view READ view NOTIFY viewChanged FINAL)
    Q_PROPERTY(bool state READ state WRITE setState NOTIFY stateChanged FINAL)
    Q_PROPERTY(QScreen *targetScreen READ targetScreen WRITE setTargetScreen NOTIFY targetScreenChanged FINAL)
    Q_PROPERTY(VxPrintAssistView::PrintAssistType type READ type WRITE setType NOTIFY typeChanged FINAL)
    Q_PROPERTY(bool isGrid READ isGrid NOTIFY isGridChanged FINAL)
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor NOTIFY lineColorChanged FINAL)
    Q_PROPERTY(int lineWidth READ lineWidth WRITE setLineWidth NOTIFY lineWidthChanged FINAL)
    Q_PROPERTY(bool viewInited READ viewInited WRITE setViewInited NOTIFY viewInitedChanged FINAL)

public:
    /** The narrowest and widest line the user can pick, in pixels. */
    static constexpr int MinLineWidth = 1;
    static constexpr int MaxLineWidth = 3;

    explicit VxPrintAssist(VxMonitorModel *model);
    ~VxPrintAssist() override;

    /** The overlay window: null until print assist is first on, then owned by the module until it goes. */
    VxPrintAssistView *view() const { return m_view; }
    /** Whether print assist is on (the widget shows the overlay while it is). */
    bool state() const { return m_state; }
    void setState(bool state);
    /** The screen the overlay is on. */
    QScreen *targetScreen() const;
    /** Moves the overlay to `screen`; a null screen leaves it where it is but is still announced. */
    void setTargetScreen(QScreen *screen);
    /** The paper or grid shown. */
    VxPrintAssistView::PrintAssistType type() const { return m_type; }
    /** Refuses a value that names no type, with a warning. */
    void setType(VxPrintAssistView::PrintAssistType type);
    /** True while a grid is shown. */
    bool isGrid() const { return VxPrintAssistView::isGridType(m_type); }
    QColor lineColor() const { return m_lineColor; }
    /** Refuses an invalid colour, with a warning. */
    void setLineColor(const QColor &color);
    int lineWidth() const { return m_lineWidth; }
    /** Clamps to MinLineWidth..MaxLineWidth, with a warning when it had to. */
    void setLineWidth(int width);
    /** The widget has handed its controls to the overlay. */
    bool viewInited() const { return m_viewInited; }
    void setViewInited(bool inited);

    /** Drags the page frame, or shifts the grid, by `shift` pixels. */
    Q_INVOKABLE void moveView(const QPointF &shift);
    /** Whether `type` fits on `screen`. */
    Q_INVOKABLE bool isTypeSupported(VxPrintAssistView::PrintAssistType type, QScreen *screen) const;
    /** Falls back to a type that fits the overlay's screen; anything but the same paper turned turns print assist off. */
    Q_INVOKABLE void switchToSupportedType();

    void readSchemaExt(const QByteArray &xml) override;
    void syncAtBeginning() override;
    VxSyncTasks *syncPeriodically() override;
    void loadSettings() override;
    void applyValues() override;
    void onFireUpdateSettingEventRequested(const QVariantHash &snapshot, int source) override;
    /** The type code, the colour name and the line width of a usage event. */
    QStringList parametersStrings() const override;

    /** The panel size read from the extended schema, in millimetres; -1 for an unknown dimension. */
    QSizeF schemaPanelSize() const { return m_panelSizeMm; }

Q_SIGNALS:
    /** The overlay was made. */
    void viewChanged();
    void stateChanged();
    void targetScreenChanged();
    void typeChanged();
    void isGridChanged();
    void lineColorChanged();
    void lineWidthChanged();
    void viewInitedChanged();

private:
    /** The panel size an extended schema states; a value that is not a positive number is unknown. */
    static QSizeF readPanelSize(const QByteArray &xml);
    /** Places the overlay on the model's screen with the schema's panel size. */
    void placeOnModelScreen();
    /** Makes the overlay with the choices made so far, once; announces it. */
    void ensureView();
    void loadType();
    void loadLineColor();
    void loadLineWidth();
    /** A type, colour or width changed while print assist is off. */
    void reportEditWhileOff();
    void fireStateEvent(int source);

    VxPrintAssistView *m_view = nullptr;
    bool m_state = false;
    // The user's choices, kept here while there is no overlay; the overlay gets each change.
    VxPrintAssistView::PrintAssistType m_type = VxPrintAssistView::PrintAssistType_A4Vertical;
    QColor m_lineColor{0x00, 0xFF, 0xFF};
    int m_lineWidth = 1;
    /** The monitor's screen when the schema's panel size was given; that size measures it. */
    QPointer<QScreen> m_schemaScreen;
    /** The screen the overlay is (or will be) on; null: the primary screen, as for a new window. */
    QPointer<QScreen> m_overlayScreen;
    bool m_viewInited = false;
    QSizeF m_panelSizeMm{-1, -1};
    /** The first-connection report went out; a later round before the flag clears stays quiet. */
    bool m_firstConnectionReported = false;
};
