#pragma once

#include "VistrelQmlExport.h"

#include <QObject>
#include <QSet>
#include <QtQml/qqmlregistration.h>

/**
 * Remembers which first-use hints the user has already acknowledged.
 *
 * A hint (`VxToolTipHint`) shows while its kind is still pending; the hint's
 * confirmation calls setTooltipShown(kind, false), after which it never shows
 * again on this computer.
 */
class VISTRELQML_EXPORT VxTooltipManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through VxContext.tooltipManager")
    /** False hides every first-use hint (for example while taking screenshots). */
    Q_PROPERTY(bool hintsEnabled READ hintsEnabled WRITE setHintsEnabled NOTIFY hintsEnabledChanged)
    /** Changes whenever a hint's pending state changes; bindings read it to re-evaluate. */
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)

public:
    /** The first-use hints of the main window and the widget pages. -1 means "no hint". */
    enum Tooltip {
        Brightness,
        TryitBrightness,
        BuiltInBrightness,
        FocusSync,
        TryitFocusSync,
        Shortcuts,
        LowBlueLight,
        Partition,
        TryitPrintAssist,
        TryitPomodoroTimer,
        Scenario,
        TooltipCount
    };
    Q_ENUM(Tooltip)

    explicit VxTooltipManager(QObject *parent = nullptr);

    bool hintsEnabled() const { return m_hintsEnabled; }
    void setHintsEnabled(bool enabled);
    int revision() const { return m_revision; }

    /** True while the hint of `kind` should still be shown. */
    Q_INVOKABLE bool isTooltipShown(int kind) const;
    /** Marks the hint of `kind` as pending (true) or acknowledged (false); acknowledged hints are remembered. */
    Q_INVOKABLE void setTooltipShown(int kind, bool shown);
    /** Makes every hint pending again. */
    Q_INVOKABLE void resetAll();

Q_SIGNALS:
    void hintsEnabledChanged();
    void revisionChanged();
    /** The pending state of the hint of `kind` changed. */
    void tooltipShownChanged(int kind, bool shown);

private:
    static bool isKnownKind(int kind);
    void loadAcknowledged();
    void saveAcknowledged() const;

    bool m_hintsEnabled = true;
    int m_revision = 0;
    QSet<int> m_acknowledged; // kinds the user confirmed
};
