#pragma once

#include "VistrelQmlExport.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QtQuick/QQuickItem>
#include <QtQml/qqmlregistration.h>

/**
 * Remembers which first-use hints the user has already acknowledged.
 *
 * A hint (`VxToolTipHint`) shows while its kind is still pending; the hint's
 * confirmation calls setTooltipShown(kind, false), after which it never shows
 * again on this computer.
 *
 * Hints that want to show at the same time queue up: only one is `activeHint`,
 * the next one shows once it is confirmed or no longer wanted, so bubbles never
 * pile up over one another. Hints that ask together (a page being built) keep
 * their order; a later group (a page opened over the window) goes first, so
 * the hints of what the user just opened are not held back by those it covers.
 *
 * While a side panel covers the window (`coveringItem`), a hint outside it points
 * at something under the dim: it keeps its place in the queue but is held back
 * until the panel goes, and the panel's own hints show meanwhile.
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
    /** The one hint that may show now; null while no hint waits. */
    Q_PROPERTY(QObject *activeHint READ activeHint NOTIFY activeHintChanged)
    /** The item (an open side panel's content) that covers the rest of the window; null for none. */
    Q_PROPERTY(QQuickItem *coveringItem READ coveringItem WRITE setCoveringItem NOTIFY coveringItemChanged)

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
    /**
     * Hides the hint of `kind` until the application starts again, without acknowledging it
     * (Escape on a hint: the user put it aside, but has not said they know it).
     */
    Q_INVOKABLE void dismissForNow(int kind);
    /** Makes every hint pending again, those put aside too. */
    Q_INVOKABLE void resetAll();

    QObject *activeHint() const;
    QQuickItem *coveringItem() const { return m_coveringItem; }
    void setCoveringItem(QQuickItem *item);
    /** `hint` wants to show: it joins the end of the queue (once). */
    Q_INVOKABLE void requestHint(QObject *hint);
    /** `hint` no longer wants to show: it leaves the queue, and the next one becomes active. */
    Q_INVOKABLE void releaseHint(QObject *hint);

Q_SIGNALS:
    void hintsEnabledChanged();
    void revisionChanged();
    void activeHintChanged();
    void coveringItemChanged();
    /** The pending state of the hint of `kind` changed. */
    void tooltipShownChanged(int kind, bool shown);

private:
    static bool isKnownKind(int kind);
    bool isHeldBack(const QObject *hint) const;
    void loadAcknowledged();
    void saveAcknowledged() const;

    bool m_hintsEnabled = true;
    int m_revision = 0;
    QSet<int> m_acknowledged; // kinds the user confirmed
    QSet<int> m_dismissedForNow; // kinds put aside until the next start
    struct WaitingHint {
        QPointer<QObject> hint;
        quint64 group;
    };
    QList<WaitingHint> m_waitingHints; // the first not held back is active
    QPointer<QQuickItem> m_coveringItem;
    quint64 m_requestGroup = 0;
    bool m_requestGroupOpen = false; // until control returns to the event loop
};
