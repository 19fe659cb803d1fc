/*
 * Turns changes of the platform into Qt signals. Screen and compositor changes are followed on the
 * GUI thread and posted through XDispatch, while drags, activations, browser pages and keys are
 * emitted directly from the call that brings them. The state of browser tabs and of the
 * application list lives in VxPlatformProgram and is updated before the matching signal, so a slot
 * reads the new values. activateApplication has to name a browser as the active application before
 * showBrowserPage can signal for it.
 */
#include "VxPlatformNotifications.h"

#include "VxCompositorWatch.h"
#include "VxPlatformProgram.h"

#include <XDispatch.h>

#include <QGuiApplication>
#include <QHash>
#include <QScreen>

VxPlatformNotifications *VxPlatformNotifications::instance()
{
    static VxPlatformNotifications *notifications = new VxPlatformNotifications; // process lifetime
    return notifications;
}

VxPlatformNotifications::VxPlatformNotifications(QObject *parent)
    : QObject(parent)
{
    // A queued connection stores its arguments by meta type, so the types are registered before a
    // signal can be queued to another thread.
    qRegisterMetaType<NSRunningApplication *>();
    qRegisterMetaType<Qt::KeyboardModifiers>();
    qRegisterMetaType<Qt::Key>();
    followScreens();
}

VxPlatformNotifications::~VxPlatformNotifications() = default;

// The constructor calls this once, so the QGuiApplication has to exist by the first instance()
// call for screens to be followed.
void VxPlatformNotifications::followScreens()
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!app)
        return; // a process without screens has no screen changes to report
    if (thread() == app->thread()) {
        followScreensHere(app);
        return;
    }
    // The signals reach the modules on the GUI thread, whichever thread asked first, and the
    // screens and the window system's events are followed there. What changed before that
    // was set up is reported then, as a change that may have happened.
    moveToThread(app->thread());
    // The call is queued to this object's thread, which is the GUI thread after the move, and so
    // runs once that thread's event loop gets to it.
    QMetaObject::invokeMethod(
        this,
        [this, app] {
            followScreensHere(app);
            reportScreenGeometryChange();
            reportTranslucentWindowsChange();
        },
        Qt::QueuedConnection);
}

void VxPlatformNotifications::followScreensHere(QGuiApplication *app)
{
    // A new screen needs its own geometryChanged connection before its later changes can be
    // reported. For a removed one nothing has to be undone: Qt drops the connections when the
    // QScreen is destroyed.
    connect(app, &QGuiApplication::screenAdded, this, [this](QScreen *screen) {
        followScreen(screen);
        reportScreenGeometryChange();
    });
    connect(app, &QGuiApplication::screenRemoved, this, [this] { reportScreenGeometryChange(); });
    // Screens that were there before the connection bring no screenAdded, so they are hooked up by
    // hand.
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *screen : screens)
        followScreen(screen);
    // Qt announces no compositing manager coming or going: on X11 it is watched here.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        m_compositorWatch = std::make_unique<VxCompositorWatch>([this] { reportTranslucentWindowsChange(); });
}

void VxPlatformNotifications::followScreen(QScreen *screen)
{
    connect(screen, &QScreen::geometryChanged, this, [this] { reportScreenGeometryChange(); });
}

void VxPlatformNotifications::reportScreenGeometryChange()
{
    // A unique posting replaces the one still waiting, so a burst of changes gives one signal.
    XDispatch::main()->postUnique(this, QStringLiteral("screenGeometryChanged"),
                                  [this] { Q_EMIT screenGeometryChanged(); });
}

void VxPlatformNotifications::reportTranslucentWindowsChange()
{
    // The name differs from the one used for screen geometry, which keeps the two kinds of waiting
    // posting apart.
    XDispatch::main()->postUnique(this, QStringLiteral("translucentWindowsChanged"),
                                  [this] { Q_EMIT translucentWindowsChanged(); });
}

// A path of three points gives three activeAppDragged signals and then one activeAppReleased at
// the third point. An empty path gives no signal, not even the release.
void VxPlatformNotifications::playDrag(NSRunningApplication *application, const QList<QPointF> &path)
{
    if (!application || path.isEmpty())
        return;
    for (const QPointF &point : path)
        Q_EMIT activeAppDragged(application, point);
    Q_EMIT activeAppReleased(application, path.last());
}

void VxPlatformNotifications::activateApplication(const QString &bundleIdentifier, const QString &name, const QUrl &url)
{
    // The previous object stays alive until the signal has been handled.
    std::unique_ptr<NSRunningApplication> previous = std::move(m_activeApplication);
    // This object owns the application the signal points to. It is destroyed when the next
    // activation returns, so a listener has to let go of the old pointer while it handles that
    // next signal.
    m_activeApplication = std::make_unique<NSRunningApplication>(bundleIdentifier, name, url);
    Q_EMIT activeAppChanged(m_activeApplication.get());
}

void VxPlatformNotifications::showBrowserPage(const QString &browserId, const QUrl &url, const QString &title)
{
    VxPlatformProgram *program = VxPlatformProgram::instance();
    // The tab is stored whether or not a signal follows, so browserFocusTabInfo knows the page of
    // a browser in the background too. The signal needs the browser to be in front and to have
    // been passed to listenActiveBrowserFocusTab.
    program->setBrowserFocusTab(browserId, url, title);
    NSRunningApplication *front = m_activeApplication.get();
    if (front && front->bundleIdentifier() == browserId && program->isListeningBrowser(browserId))
        Q_EMIT activeBrowserPageChanged(front, url, title);
}

void VxPlatformNotifications::initializeAppList()
{
    // The flag is set first, so a slot of appListInitialized that asks isAppListReady gets true.
    VxPlatformProgram::instance()->setAppListReady(true);
    Q_EMIT appListInitialized();
}

void VxPlatformNotifications::pressKey(QKeyCombination combination, bool autoRepeat)
{
    Q_EMIT activeKeyEvent(combination.keyboardModifiers(), unshiftedKey(combination.key()), autoRepeat);
}

// Maps a shifted symbol to the key that types it on a US layout. Shift with Key_Exclam is sent on
// as Key_1, with the Shift modifier kept by pressKey.
Qt::Key VxPlatformNotifications::unshiftedKey(Qt::Key key)
{
    static const QHash<int, Qt::Key> unshifted{
        {Qt::Key_Exclam, Qt::Key_1},
        {Qt::Key_At, Qt::Key_2},
        {Qt::Key_NumberSign, Qt::Key_3},
        {Qt::Key_Dollar, Qt::Key_4},
        {Qt::Key_Percent, Qt::Key_5},
        {Qt::Key_AsciiCircum, Qt::Key_6},
        {Qt::Key_Ampersand, Qt::Key_7},
        {Qt::Key_Asterisk, Qt::Key_8},
        {Qt::Key_ParenLeft, Qt::Key_9},
        {Qt::Key_ParenRight, Qt::Key_0},
        {Qt::Key_Underscore, Qt::Key_Minus},
        {Qt::Key_Plus, Qt::Key_Equal},
        {Qt::Key_BraceLeft, Qt::Key_BracketLeft},
        {Qt::Key_BraceRight, Qt::Key_BracketRight},
        {Qt::Key_Bar, Qt::Key_Backslash},
        {Qt::Key_Colon, Qt::Key_Semicolon},
        {Qt::Key_QuoteDbl, Qt::Key_Apostrophe},
        {Qt::Key_Less, Qt::Key_Comma},
        {Qt::Key_Greater, Qt::Key_Period},
        {Qt::Key_Question, Qt::Key_Slash},
        {Qt::Key_AsciiTilde, Qt::Key_QuoteLeft},
    };
    // A key outside the table, such as Key_A, comes back unchanged.
    return unshifted.value(key, key);
}

#include "moc_VxPlatformNotifications.cpp"
