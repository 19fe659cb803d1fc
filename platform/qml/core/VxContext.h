#pragma once

#include "VistrelQmlExport.h"
#include "VxPavrel.h"
#include "VxToolTipState.h"
#include "VxTooltipManager.h"

#include <QDateTime>
#include <QFont>
#include <QHash>
#include <QJSValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QPointF>
#include <QUrl>
#include <QQuickWindow>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QJSEngine;
class QQmlEngine;

/**
 * The host's context for package QML (`VxContext` singleton of the Vistrel module).
 *
 * It holds the host-global state that QML reads (main window, current monitor,
 * monitor list, colour scheme) and that only the host program sets, through the
 * C++ setters below; it maps package-neutral resource URLs; and it turns the
 * requests of package QML (open a page, a settings section, a focus-action
 * editor, look for monitors again) into signals that the host program handles.
 *
 * One instance per process: instance(). Monitor models are plain QObjects
 * here (VxMonitorModel of libVxShared).
 */
class VISTRELQML_EXPORT VxContext : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /** The host's main window; package QML acts only when its `mainWindow` is this one. */
    Q_PROPERTY(QQuickWindow *window READ window NOTIFY windowChanged)
    /** The monitor model shown in the main window. */
    Q_PROPERTY(QObject *currentMonitorModel READ currentMonitorModel NOTIFY currentMonitorModelChanged)
    /** Every connected monitor's model, in the host's order. */
    Q_PROPERTY(QList<QObject *> monitorList READ monitorList NOTIFY monitorListChanged)
    /** VxContext.Light or VxContext.Dark; VxStyle.colorScheme follows it. */
    Q_PROPERTY(int colorScheme READ colorScheme WRITE setColorScheme NOTIFY colorSchemeChanged)
    /** True when the host was told to behave as on macOS. */
    Q_PROPERTY(bool actAsMacos READ actAsMacos NOTIFY actAsMacosChanged)
    /** "osx" when acting as macOS, else Qt's own platform name. */
    Q_PROPERTY(QString platformOs READ platformOs NOTIFY actAsMacosChanged)
    Q_PROPERTY(VxTooltipManager *tooltipManager READ tooltipManager CONSTANT)
    /** The brightness keys (F1/F2) of a Mac keyboard. */
    Q_PROPERTY(VxPavrel *brightnessPavrel READ brightnessPavrel CONSTANT)
    /** The volume keys (F11/F12) of a Mac keyboard. */
    Q_PROPERTY(VxPavrel *volumePavrel READ volumePavrel CONSTANT)
    /** The shared plain tool tip of the host window. */
    Q_PROPERTY(VxToolTipState *toolTip READ toolTip CONSTANT)
    /** The mouse cursor in global screen coordinates, read when asked (no change signal). */
    Q_PROPERTY(QPointF mousePosition READ mousePosition)
    /** The menu-bar bands (VxSystemTrayBand) that package QML has made, shown or not, oldest first. */
    Q_PROPERTY(QList<QObject *> trayBands READ trayBands NOTIFY trayBandsChanged)

public:
    enum ColorScheme {
        Light,
        Dark
    };
    Q_ENUM(ColorScheme)

    /** The process-wide instance (created on first use). */
    static VxContext *instance();
    /** Used by the QML engine: hands out instance(), which stays owned by C++. */
    static VxContext *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    QQuickWindow *window() const { return m_window; }
    /** Host: the main window. */
    void setWindow(QQuickWindow *window);
    QObject *currentMonitorModel() const { return m_currentMonitorModel; }
    /** Host: the monitor model shown in the main window (null for none). */
    void setCurrentMonitorModel(QObject *monitorModel);
    QList<QObject *> monitorList() const;
    /** Host: every connected monitor's model. */
    void setMonitorList(const QList<QObject *> &monitorModels);
    int colorScheme() const { return m_colorScheme; }
    /** Host or settings: VxContext::Light or VxContext::Dark. */
    void setColorScheme(int scheme);
    bool actAsMacos() const { return m_actAsMacos; }
    /** Host: make QML helpers answer as on macOS. */
    void setActAsMacos(bool actAsMacos);
    QString platformOs() const;

    VxTooltipManager *tooltipManager() const { return m_tooltipManager; }
    VxPavrel *brightnessPavrel() const { return m_brightnessPavrel; }
    VxPavrel *volumePavrel() const { return m_volumePavrel; }
    VxToolTipState *toolTip() const { return m_toolTip; }
    QPointF mousePosition() const;
    QList<QObject *> trayBands() const;
    /** A menu-bar band came into being; the host shows it while its `visible` holds. */
    Q_INVOKABLE void addTrayBand(QObject *band);
    /** A menu-bar band is going away. */
    Q_INVOKABLE void removeTrayBand(QObject *band);

    /**
     * The URL to load for a resource that package QML names: "qrc:/images/packages/X"
     * and "qrc:/audios/packages/X" become the calling package's copy (the package is
     * found from `item`), in "+dark" for the dark scheme when that copy exists.
     * `colorScheme` (VxContext.Dark or "dark") defaults to the current scheme.
     */
    Q_INVOKABLE QUrl resolvedResourceUrl(const QUrl &url, QObject *item, const QVariant &colorScheme = {}) const;

    /** Asks the host to look for monitors again (a PiP/PbP change may cut DDC/CI). */
    Q_INVOKABLE void checkToUpdateMonitorList();

    /** A host setting (XEnvironment), empty when unset. */
    Q_INVOKABLE QString env(const QString &key) const;
    /** A feature switch of the host settings, `defaultValue` when unset. */
    Q_INVOKABLE bool envDeviceChoice(const QString &key, bool defaultValue = false) const;

    /** A user-facing name for an application identifier, path or file URL. */
    Q_INVOKABLE QString appDisplayName(const QString &appId) const;
    /** A user-facing name for an application file URL. */
    Q_INVOKABLE QString appUrlDisplayName(const QUrl &appUrl) const;
    /** The identifier under which an application (given by its file URL) is stored. */
    Q_INVOKABLE QString appUrlId(const QUrl &appUrl) const;
    /**
     * The applications the system reports installed, as the chooser offers them: maps of `id`,
     * `name` (what the user sees) and `url` (the application's file address), sorted by name.
     * An application whose location the system does not know is left out: it cannot be chosen.
     */
    Q_INVOKABLE QVariantList installedApplications() const;

    /** The file name of `url`, with or without its extension. */
    Q_INVOKABLE QString urlFileName(const QUrl &url, bool withExtension = true) const;
    /** The URL of the folder holding `url`, ending with a slash. */
    Q_INVOKABLE QUrl urlFolder(const QUrl &url) const;
    /** The URL of `fileName` inside `folderUrl`; empty when the name would leave the folder. */
    Q_INVOKABLE QUrl urlResolved(const QUrl &folderUrl, const QString &fileName) const;
    /** True when `url` (file or qrc) names an existing file. */
    Q_INVOKABLE bool urlFileExists(const QUrl &url) const;
    /** Copies a file (replacing the target), creating the target folder; true on success. */
    Q_INVOKABLE bool urlFileCopy(const QUrl &from, const QUrl &to) const;
    /** Deletes a local file, first making it writable; true on success. */
    Q_INVOKABLE bool urlFileDeleteWithWritePermission(const QUrl &url) const;

    /**
     * True when `url` is a local file named ".icc" or ".icm" whose header carries the ICC
     * signature "acsp" at byte 36: what the user may add as a display profile.
     */
    Q_INVOKABLE bool urlIsIccProfile(const QUrl &url) const;
    /**
     * True when the local file `url`, after resolving "..", "." and symbolic links, sits
     * directly in `folderUrl` (resolved the same way). Missing files and folders are never in.
     */
    Q_INVOKABLE bool urlIsInFolder(const QUrl &url, const QUrl &folderUrl) const;
    /**
     * Copies a file to `to` without ever replacing a different file: true when `to` did not
     * exist and the copy succeeded, or when `to` already holds the same bytes. A different file
     * of that name is left as it is, with a warning, and the answer is false.
     */
    Q_INVOKABLE bool urlFileCopyNoReplace(const QUrl &from, const QUrl &to) const;

    /** True when `value` holds something: not undefined, null or an invalid variant. */
    Q_INVOKABLE static bool isValid(const QVariant &value);
    /**
     * The indent, in pixels, that makes a paragraph's first line start after `leadingText`
     * set in `font` followed by an inline image of `imageWidth`: rich text then reads as one
     * sentence with a word and an image put in front of it.
     */
    Q_INVOKABLE static qreal textIndentHelper(const QString &leadingText, const QFont &font, qreal imageWidth);

    /** What opens a checked external URL; returns whether it was opened. */
    using ExternalUrlOpener = std::function<bool(const QUrl &)>;
    /**
     * Opens `url` in the user's browser, the one way package QML opens anything outside the
     * application. Only http and https URLs with a host are opened; anything else is refused
     * with a warning. Returns whether the URL was handed on; when not, externalUrlRefused()
     * tells the window, which says so.
     */
    Q_INVOKABLE bool openExternalUrl(const QUrl &url);
    /** Host and tests: replaces what opens a checked URL (QDesktopServices); empty restores it. */
    void setExternalUrlOpener(ExternalUrlOpener opener);
    /** Whether openExternalUrl() would hand `url` on: http or https with a host. */
    Q_INVOKABLE static bool isOpenableExternalUrl(const QUrl &url);

    /** Now by the platform's clock, the one timers and modules use (a test's fake clock moves it). */
    Q_INVOKABLE QDateTime currentDateTime() const;
    /** Runs `function` once after `ms` milliseconds, unless `context` is gone by then. */
    Q_INVOKABLE void postLater(QObject *context, int ms, const QJSValue &function);
    /**
     * Sets `object`'s property as C++ code would: a binding on it stays and takes over again
     * at its next change, where a JavaScript assignment would end it. A control uses this to
     * go on showing the user's choice until the model it is bound to answers. False, with a
     * warning, when the object has no such writable property.
     */
    Q_INVOKABLE bool writeKeepingBinding(QObject *object, const QString &property, const QVariant &value);
    /**
     * Runs `function` on the GUI thread once the monitors have answered what the user asked so
     * far: behind the handlers of the change being handled now, then behind the requests
     * waiting on every monitor's queue, whether the monitor took them or refused them. A control
     * calls it after the user's change to show the module's value again. Nothing runs when
     * `context` is gone first.
     */
    Q_INVOKABLE void afterRequestsAnswered(QObject *context, const QJSValue &function);
    /**
     * Presses and releases Space on `item`: Return and Enter act on a focused button exactly
     * as Space does (toggle, exclusive check, clicked), whatever kind of button it is.
     */
    Q_INVOKABLE static void pressAsSpace(QObject *item);
    /**
     * The item that has the keyboard of `window` (a QQuickWindow), or that gets it back once the
     * window is active again: while another window has the keyboard, the window names none.
     * Null when nothing in it has focus.
     */
    Q_INVOKABLE static QObject *keyboardItemOf(QObject *window);
    /**
     * Gives `item` the keyboard of its window for `reason` (a Qt::FocusReason), as it had it
     * before another window took it: a control reached by Tab shows its focus ring again, also
     * once its window, inactive now, is activated again (which would hand the focus back for
     * the window's activation, without a ring).
     */
    Q_INVOKABLE static void giveKeyboard(QObject *item, int reason);
    /**
     * Scrolls every scrolling area around `item` (a page, a list) just enough to show it whole,
     * as for a control the keyboard reaches: a status line that appears where the user does not
     * look is brought into sight.
     */
    Q_INVOKABLE static void showInScrollingAreas(QObject *item);
    /**
     * Where the window system cannot show `window` translucent (X11 without a compositing
     * manager), limits the window to a rectangle with corners rounded by `radius`, so its
     * transparent corners do not show black; elsewhere the window keeps no mask.
     */
    Q_INVOKABLE static void maskRoundedCorners(QObject *window, qreal radius);

    /** Asks the host to show `page` (a Component) for `widget`; false when no host handles pages. */
    Q_INVOKABLE bool openPage(QObject *widget, QObject *page);
    /** Asks the host to show the page of another widget file of the same package. */
    Q_INVOKABLE bool openOtherPage(QObject *widget, const QString &widgetFileName);
    /** Asks the host to open a settings page (VxSettings page id). */
    Q_INVOKABLE bool openSettings(int page);
    /** Asks the host to open a settings section (VxSettings page id, PageAdvanced section id). */
    Q_INVOKABLE bool openSection(int page, int section);
    /** Asks the host to open the editor of the focus action `title` of `modeId` for `monitor`. */
    Q_INVOKABLE bool openFocusAction(QObject *monitor, const QVariant &modeId, int title);
    /** Asks the host to let the user pick a new focus action for `modeId` of `monitor`. */
    Q_INVOKABLE bool openFocusActionSelection(QObject *monitor, const QVariant &modeId);

Q_SIGNALS:
    void windowChanged();
    void currentMonitorModelChanged();
    void monitorListChanged();
    void colorSchemeChanged();
    void actAsMacosChanged();
    /** The application lost activation (another application came to the front). */
    void activeLost();
    void trayBandsChanged();
    /** openExternalUrl() opened nothing: the address was refused, or no browser took it. */
    void externalUrlRefused();
    /** A compositing manager started or stopped: maskRoundedCorners() may cut otherwise now. */
    void translucentWindowsChanged();

    // Requests for the host program.
    void monitorListUpdateRequested();
    void pageRequested(QObject *widget, QObject *page);
    void otherPageRequested(QObject *widget, const QString &widgetFileName);
    void settingsRequested(int page);
    void sectionRequested(int page, int section);
    void focusActionRequested(QObject *monitor, const QVariant &modeId, int title);
    void focusActionSelectionRequested(QObject *monitor, const QVariant &modeId);

private:
    explicit VxContext(QObject *parent = nullptr);
    bool isDark(const QVariant &colorScheme) const;
    /** openExternalUrl() without telling the window: whether `url` was handed on. */
    bool handOnExternalUrl(const QUrl &url);
    bool hasReceivers(const char *signal) const;
    /** Runs the waiting afterRequestsAnswered() call `id`, if its context is still there (GUI thread). */
    void runAnsweredCall(quint64 id);

    QPointer<QQuickWindow> m_window;
    QPointer<QObject> m_currentMonitorModel;
    QList<QPointer<QObject>> m_monitorList;
    int m_colorScheme = Light;
    bool m_actAsMacos = false;
    VxTooltipManager *m_tooltipManager = nullptr;
    VxPavrel *m_brightnessPavrel = nullptr;
    VxPavrel *m_volumePavrel = nullptr;
    VxToolTipState *m_toolTip = nullptr;
    ExternalUrlOpener m_externalUrlOpener; // empty: QDesktopServices
    QList<QPointer<QObject>> m_trayBands;
    // The waiting afterRequestsAnswered() calls by id, read and written on the GUI thread only:
    // the monitors' queues pass the id around, never the call (a child of a QML control).
    QHash<quint64, QPointer<QObject>> m_answerCalls;
    quint64 m_nextAnswerCall = 0;
};
