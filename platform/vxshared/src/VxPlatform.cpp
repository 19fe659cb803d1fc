/*
 * Holds brightness, ICC profiles, HDR, window settings and display modes as in-memory state,
 * mostly keyed by the monitor's display id, and logs many of the calls with their threads. Display
 * changes go through changeDisplay(), which edits a copy of the state and stores it only if the
 * change is accepted, while applyDisplayState() replaces the state as a whole. m_mutex guards the
 * maps and the log. It is released before a change is announced through VxPlatformNotifications
 * and before the GUI thread is asked for screen geometry, because either may lead to code that
 * needs the lock.
 */
#include "VxPlatform.h"

#include "VxGuiThreadRule.h"
#include "VxPlatformNotifications.h"
#include "VxResolutionInfo.h"

#include <XDispatch.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMutexLocker>
#include <QPointer>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

namespace {
const char kLayerProperty[] = "_vx_windowLayer";
const char kSpacesProperty[] = "_vx_joinActiveSpaces";
// The log drops its oldest entry once it grows past this size, so a long run does not use ever
// more memory.
constexpr int kMaxRecordedCalls = 10000;

// The screen belongs to the GUI thread; a read from a queue asks that thread for it.
QRect screenGeometryOf(const QSharedPointer<MonitorInfo> &info)
{
    QRect geometry;
    if (!info)
        return geometry;
    // A QPointer, because the screen may be removed before the GUI thread gets to the read; the
    // result is then an empty rectangle.
    const QPointer<QScreen> screen = info->screen;
    const auto read = [&geometry, screen] {
        if (screen)
            geometry = screen->geometry();
    };
    if (VxGuiThreadRule::isOnGuiThread())
        read();
    else
        XDispatch::runOnOwner(QCoreApplication::instance(), read);
    return geometry;
}

QString sizeText(const QSize &size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}
} // namespace

VxPlatform *VxPlatform::instance()
{
    static VxPlatform *platform = new VxPlatform; // lives as long as the process
    return platform;
}

VxPlatform::VxPlatform(QObject *parent)
    : QObject(parent)
{
}

// A null monitor gives an empty id, so callers can record and look up before they check the
// pointer.
QString VxPlatform::idOf(const QSharedPointer<MonitorInfo> &info)
{
    return info ? info->displayId : QString();
}

// Both lists grow and shrink together, so entry i of one belongs to entry i of the other. The
// 10001st call pushes out the first.
void VxPlatform::record(const QString &call)
{
    // m_mutex held by the caller
    m_calls.append(call);
    m_callThreads.append(QThread::currentThread());
    if (m_calls.size() > kMaxRecordedCalls) {
        m_calls.removeFirst();
        m_callThreads.removeFirst();
    }
}

double VxPlatform::getMonitorBrightness(const QSharedPointer<MonitorInfo> &info)
{
    QMutexLocker lock(&m_mutex);
    record(QStringLiteral("getMonitorBrightness(%1)").arg(idOf(info)));
    if (!info) {
        qWarning() << "[VxPlatform] getMonitorBrightness without a monitor";
        return 0.0;
    }
    // A monitor whose brightness was never set reads as 0.0, the same value a null monitor gets.
    return m_brightness.value(idOf(info), 0.0);
}

// The call is recorded before the checks, so refused calls show up in the log too. The value is
// clamped to 0..1, so 1.4 is stored as 1.0. Listeners are not notified; only
// changeBrightnessFromSystem() does that.
bool VxPlatform::setMonitorBrightness(const QSharedPointer<MonitorInfo> &info, double value)
{
    QMutexLocker lock(&m_mutex);
    record(QStringLiteral("setMonitorBrightness(%1,%2)").arg(idOf(info)).arg(value));
    if (!info) {
        qWarning() << "[VxPlatform] setMonitorBrightness without a monitor";
        return false;
    }
    if (m_failing)
        return false;
    m_brightness.insert(idOf(info), qBound(0.0, value, 1.0));
    return true;
}

void VxPlatform::registerBrightnessChangeNotifications(const QSharedPointer<MonitorInfo> &info)
{
    QMutexLocker lock(&m_mutex);
    record(QStringLiteral("registerBrightnessChangeNotifications(%1)").arg(idOf(info)));
    if (info)
        m_brightnessRegistered.insert(idOf(info));
}

bool VxPlatform::isBrightnessChangeRegistered(const QSharedPointer<MonitorInfo> &info) const
{
    QMutexLocker lock(&m_mutex);
    return info && m_brightnessRegistered.contains(idOf(info));
}

// Acts as a change made outside the application: it is not recorded and ignores m_failing. The
// signal goes out only for a monitor passed to registerBrightnessChangeNotifications() before, and
// it does not say which monitor changed.
void VxPlatform::changeBrightnessFromSystem(const QSharedPointer<MonitorInfo> &info, double value)
{
    // Decided under the lock but acted on after it, since a directly connected slot may call
    // getMonitorBrightness(), which takes the lock again.
    bool notify = false;
    {
        QMutexLocker lock(&m_mutex);
        if (!info)
            return;
        m_brightness.insert(idOf(info), qBound(0.0, value, 1.0));
        notify = m_brightnessRegistered.contains(idOf(info));
    }
    if (notify)
        Q_EMIT VxPlatformNotifications::instance()->systemBrightnessChanged();
}

QUrl VxPlatform::iccFolderUrl() const
{
    QMutexLocker lock(&m_mutex);
    QString folder = m_iccFolder;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                 + QStringLiteral("/ColorSync/Profiles");
    // The closing slash marks the last part as a folder. Without it, a file name resolved against
    // the URL would replace that part instead of being added to it.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return QUrl::fromLocalFile(folder);
}

bool VxPlatform::setIccProfile(const QSharedPointer<MonitorInfo> &info, const QString &identifier)
{
    // iccFolderUrl() takes m_mutex itself, so both paths are built before the lock below.
    const QString folder = QDir::cleanPath(iccFolderUrl().toLocalFile());
    const QString path = QDir::cleanPath(folder + QLatin1Char('/') + identifier);
    QMutexLocker lock(&m_mutex);
    record(QStringLiteral("setIccProfile(%1,%2)").arg(idOf(info), identifier));
    if (!info || m_failing)
        return false;
    // cleanPath() has already folded any "..", so "../a.icc" ends up beside the folder and fails
    // the prefix test. The slash in the prefix matters: without it a sibling folder such as
    // "Profiles2" would match "Profiles".
    if (identifier.isEmpty() || QDir::isAbsolutePath(identifier) || !path.startsWith(folder + QLatin1Char('/'))) {
        qWarning() << "[VxPlatform] refuses an ICC profile outside the ICC folder:" << identifier;
        return false;
    }
    if (!QFileInfo(path).isFile()) {
        qWarning() << "[VxPlatform] no ICC profile file" << path;
        return false;
    }
    // The last entry is the profile in use, as iccProfile() reads it. Installing A, B and then A
    // again leaves B, A, so A is in use and uninstalling it brings back B.
    QStringList &installed = m_installedProfiles[idOf(info)];
    installed.removeAll(identifier);
    installed.append(identifier);
    return true;
}

// Only the monitor's list changes; the file stays on disk. The result is false if the profile was
// not installed for this monitor.
bool VxPlatform::uninstallIccProfile(const QSharedPointer<MonitorInfo> &info, const QString &identifier)
{
    QMutexLocker lock(&m_mutex);
    record(QStringLiteral("uninstallIccProfile(%1,%2)").arg(idOf(info), identifier));
    if (!info || m_failing)
        return false;
    return m_installedProfiles[idOf(info)].removeAll(identifier) > 0;
}

QString VxPlatform::iccProfile(const QSharedPointer<MonitorInfo> &info) const
{
    QMutexLocker lock(&m_mutex);
    const QStringList installed = m_installedProfiles.value(idOf(info));
    return installed.isEmpty() ? QString() : installed.last();
}

Qt::WindowFlags VxPlatform::windowFlags() const
{
    QMutexLocker lock(&m_mutex);
    return m_baseWindowFlags;
}

// First asks whether the screen can show translucent windows at all, then, on X11 without an
// override, whether this window can. A window with no native handle yet passes, as its format is
// settled only when the handle is created.
bool VxPlatform::canShowTranslucentWindow(QWindow *window) const
{
    if (!canShowTranslucentWindowsOn(window ? window->screen() : nullptr))
        return false;
    // Only the X server's own answer depends on the window's format.
    if (translucentWindowsOverride() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    return !window || !window->handle() || window->format().hasAlpha();
}

std::optional<bool> VxPlatform::translucentWindowsOverride() const
{
    QMutexLocker lock(&m_mutex);
    return m_translucentWindows;
}

// The override wins over everything. Without one, platforms other than X11 answer true, and X11
// answers by whether a compositing manager runs on the screen; a null screen means the primary
// one.
bool VxPlatform::canShowTranslucentWindowsOn(QScreen *screen) const
{
    if (const std::optional<bool> overridden = translucentWindowsOverride())
        return *overridden;
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    // The X11 platform answers a non-null resource while a compositing manager owns the screen.
    return native && screen && native->nativeResourceForScreen(QByteArrayLiteral("compositingenabled"), screen);
}

void VxPlatform::setTranslucentWindowsOverride(std::optional<bool> can)
{
    {
        QMutexLocker lock(&m_mutex);
        // An unset override differs from one set to false, so going from unset to false counts as
        // a change even where the resulting answer is the same.
        if (m_translucentWindows == can)
            return;
        m_translucentWindows = can;
    }
    // As a compositing manager starting or stopping would.
    VxPlatformNotifications::instance()->reportTranslucentWindowsChange();
}

void VxPlatform::setBaseWindowFlags(Qt::WindowFlags flags)
{
    QMutexLocker lock(&m_mutex);
    m_baseWindowFlags = flags;
}

// The layer is kept as a property on the window itself, so it goes away with the window and needs
// no map here. Setting a property sends an event at once, whose handlers may call back into this
// class, so the lock covers the recording only.
void VxPlatform::setWindowLayer(QWindow *window, int layer)
{
    VxGuiThreadRule::check("VxPlatform", QStringLiteral("setWindowLayer"));
    {
        QMutexLocker lock(&m_mutex);
        record(QStringLiteral("setWindowLayer(%1)").arg(layer));
    }
    if (window)
        window->setProperty(kLayerProperty, layer);
}

// Layer 0 stands both for no window and for a window whose layer was never set.
int VxPlatform::windowLayer(QWindow *window) const
{
    return window ? window->property(kLayerProperty).toInt() : 0;
}

void VxPlatform::setWindowJoinActiveSpaces(QWindow *window, bool join)
{
    VxGuiThreadRule::check("VxPlatform", QStringLiteral("setWindowJoinActiveSpaces"));
    {
        QMutexLocker lock(&m_mutex);
        record(QStringLiteral("setWindowJoinActiveSpaces(%1)").arg(join));
    }
    if (window)
        window->setProperty(kSpacesProperty, join);
}

bool VxPlatform::windowJoinsActiveSpaces(QWindow *window) const
{
    return window && window->property(kSpacesProperty).toBool();
}

bool VxPlatform::isFullDiskAccessGranted() const
{
    QMutexLocker lock(&m_mutex);
    return m_fullDiskAccess;
}

// Opens nothing by itself: it records the call and leaves the rest to whoever listens for
// systemSettingsOpened().
void VxPlatform::openFullDiskAccessSettings()
{
    {
        QMutexLocker lock(&m_mutex);
        record(QStringLiteral("openFullDiskAccessSettings()"));
    }
    Q_EMIT VxPlatformNotifications::instance()->systemSettingsOpened(
        VxPlatformNotifications::SettingsPanel::FullDiskAccess);
}

// The hook is copied under the lock and called without it, so it may use this class freely, even
// replace itself. It runs after the front application has received the keystroke and can therefore
// look at the result. simulatePaste() follows the same order.
void VxPlatform::simulateCopy()
{
    std::function<void(Keystroke)> hook;
    {
        QMutexLocker lock(&m_mutex);
        record(QStringLiteral("simulateCopy()"));
        hook = m_keystrokeHook;
    }
    m_frontApplication.receiveCopyKeystroke();
    if (hook)
        hook(Keystroke::Copy);
}

void VxPlatform::simulatePaste()
{
    std::function<void(Keystroke)> hook;
    {
        QMutexLocker lock(&m_mutex);
        record(QStringLiteral("simulatePaste()"));
        hook = m_keystrokeHook;
    }
    m_frontApplication.receivePasteKeystroke();
    if (hook)
        hook(Keystroke::Paste);
}

void VxPlatform::openDisplaySettings()
{
    {
        QMutexLocker lock(&m_mutex);
        record(QStringLiteral("openDisplaySettings()"));
    }
    Q_EMIT VxPlatformNotifications::instance()->systemSettingsOpened(VxPlatformNotifications::SettingsPanel::Display);
}

bool VxPlatform::isHdrSupported(const QSharedPointer<MonitorInfo> &info) const
{
    QMutexLocker lock(&m_mutex);
    return m_hdrSupported.value(idOf(info), false);
}

bool VxPlatform::isHdrEnabled(const QSharedPointer<MonitorInfo> &info) const
{
    QMutexLocker lock(&m_mutex);
    return m_hdrEnabled.value(idOf(info), false);
}

// Turning HDR on needs a monitor marked by setHdrSupported(), while turning it off is accepted
// without that. Asking for the present state succeeds but sends no signal, so hdrChanged() means a
// real change.
bool VxPlatform::setHdrEnabled(const QSharedPointer<MonitorInfo> &info, bool enabled)
{
    const QString id = idOf(info);
    {
        QMutexLocker lock(&m_mutex);
        record(QStringLiteral("setHdrEnabled(%1,%2)").arg(id).arg(enabled));
        if (!info || m_failing || (enabled && !m_hdrSupported.value(id, false)))
            return false;
        if (m_hdrEnabled.value(id, false) == enabled)
            return true;
        m_hdrEnabled.insert(id, enabled);
    }
    Q_EMIT VxPlatformNotifications::instance()->hdrChanged(id);
    return true;
}

QStringList VxPlatform::calls() const
{
    QMutexLocker lock(&m_mutex);
    return m_calls;
}

// Matches calls() by index, but each getter locks on its own, so take both while nothing else is
// recording.
QList<QThread *> VxPlatform::callThreads() const
{
    QMutexLocker lock(&m_mutex);
    return m_callThreads;
}

void VxPlatform::clearCalls()
{
    QMutexLocker lock(&m_mutex);
    m_calls.clear();
    m_callThreads.clear();
}

// Puts the state back to its starting values without announcing it from here. Displays are
// forgotten as well: the next ensureDisplay() builds a new state from the screen, and until then
// getNativeScreenRect() finds no monitor for an id.
void VxPlatform::reset()
{
    QMutexLocker lock(&m_mutex);
    m_calls.clear();
    m_callThreads.clear();
    m_displays.clear();
    m_failingDisplays.clear();
    m_knownDisplays.clear();
    m_baseWindowFlags = Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;
    m_translucentWindows.reset();
    m_brightness.clear();
    m_brightnessRegistered.clear();
    m_installedProfiles.clear();
    m_iccFolder.clear();
    m_failing = false;
    m_fullDiskAccess = false;
    m_hdrSupported.clear();
    m_hdrEnabled.clear();
    m_keystrokeHook = {};
    m_frontApplication.reset();
}

// Makes the brightness, ICC, HDR and display setters refuse while still recording their calls.
// Reads go on working, and so do the changes that come from the system or from setDisplayState().
void VxPlatform::setFailing(bool failing)
{
    QMutexLocker lock(&m_mutex);
    m_failing = failing;
}

void VxPlatform::setIccFolder(const QString &path)
{
    QMutexLocker lock(&m_mutex);
    m_iccFolder = path;
}

void VxPlatform::setFullDiskAccessGranted(bool granted)
{
    QMutexLocker lock(&m_mutex);
    m_fullDiskAccess = granted;
}

void VxPlatform::setHdrSupported(const QSharedPointer<MonitorInfo> &info, bool supported)
{
    QMutexLocker lock(&m_mutex);
    m_hdrSupported.insert(idOf(info), supported);
    // A monitor without HDR support must not read as enabled. Giving the support back later does
    // not turn HDR on again.
    if (!supported)
        m_hdrEnabled.remove(idOf(info));
}

// An empty function removes the hook. A keystroke already under way may still call the previous
// one, as it works on its own copy.
void VxPlatform::setKeystrokeHook(std::function<void(Keystroke)> hook)
{
    QMutexLocker lock(&m_mutex);
    m_keystrokeHook = std::move(hook);
}

// --- display modes, scaling, HiDPI and rotation ---------------------------------------------------

void VxPlatform::registerDisplay(const QSharedPointer<MonitorInfo> &info)
{
    ensureDisplay(info);
}

// Makes sure a state exists for the monitor before a caller looks it up. It takes m_mutex itself,
// so callers run it before their own lock.
void VxPlatform::ensureDisplay(const QSharedPointer<MonitorInfo> &info)
{
    if (!info || idOf(info).isEmpty())
        return;
    {
        QMutexLocker lock(&m_mutex);
        // Done on every call, even for a display already known, so that the native id leads to the
        // latest MonitorInfo. The reference is weak and does not keep the monitor alive.
        m_knownDisplays.insert(info->nativeDisplayId, info.toWeakRef());
        if (m_displays.contains(idOf(info)))
            return;
    }
    // Read without the lock: the GUI thread may be waiting for it while it answers.
    const QSize screenSize = screenGeometryOf(info).size();
    QMutexLocker lock(&m_mutex);
    // Checked again because another thread may have added the display while the lock was open;
    // overwriting would lose changes made since. The rate is rounded, so 59.94 becomes 60.
    if (!m_displays.contains(idOf(info)))
        m_displays.insert(idOf(info), VxDisplayState::forScreenSize(screenSize, qRound(info->refreshRate)));
}

// Must be called with m_mutex held. An empty string means that nothing stands against the change.
QString VxPlatform::displayRefusalLocked(const QSharedPointer<MonitorInfo> &info) const
{
    if (!info || idOf(info).isEmpty())
        return QStringLiteral("no such monitor");
    if (m_failing || m_failingDisplays.contains(idOf(info)))
        return QStringLiteral("the display refused the change");
    return {};
}

// Returns false in every case, so that a caller can log and leave in one statement.
bool VxPlatform::refuseDisplayChange(const char *call, const QSharedPointer<MonitorInfo> &info, const QString &why)
{
    qWarning().noquote()
        << QStringLiteral("[VxPlatform] %1 on \"%2\" refused: %3").arg(QLatin1String(call), idOf(info), why);
    return false;
}

// The shared path of the display setters. The change function gets a copy of the state and returns
// the reason it cannot be done, or an empty string. It runs under m_mutex, so it must work on that
// copy alone and not call methods that lock. A refusal leaves the stored state untouched, even if
// the copy was half edited. A change to the value already in place returns true but is not
// reported.
template<typename Change>
bool VxPlatform::changeDisplay(const char *call, const QSharedPointer<MonitorInfo> &info, const QString &arguments,
                               Change change)
{
    VxGuiThreadRule::check("VxPlatform", QLatin1String(call));
    ensureDisplay(info);
    QString refusal;
    bool changed = false;
    {
        QMutexLocker lock(&m_mutex);
        record(QStringLiteral("%1(%2,%3)").arg(QLatin1String(call), idOf(info), arguments));
        refusal = displayRefusalLocked(info);
        if (refusal.isEmpty()) {
            VxDisplayState next = m_displays.value(idOf(info));
            refusal = change(next); // the reason it cannot, or "" once `next` holds the change
            if (refusal.isEmpty()) {
                VxDisplayState &state = m_displays[idOf(info)];
                // Compared before the assignment, which would make the two equal.
                changed = !(state == next);
                state = next;
            }
        }
    }
    if (!refusal.isEmpty())
        return refuseDisplayChange(call, info, refusal);
    if (changed)
        VxPlatformNotifications::instance()->reportScreenGeometryChange();
    return true;
}

// Builds new objects on every call and keeps no pointer to them, so they are the caller's to
// delete. Modes are stored unrotated, and rotated() turns their sizes to match the present pivot.
QList<VxResolutionInfo *> VxPlatform::availableMonitorResolutionInfo(const QSharedPointer<MonitorInfo> &info)
{
    ensureDisplay(info);
    QMutexLocker lock(&m_mutex);
    record(QStringLiteral("availableMonitorResolutionInfo(%1)").arg(idOf(info)));
    QList<VxResolutionInfo *> list;
    const auto it = m_displays.constFind(idOf(info));
    if (!info || it == m_displays.cend())
        return list;
    for (const VxDisplayState::Mode &mode : it->modes)
        list.append(new VxResolutionInfo(it->rotated(mode.size), mode.frequency, mode.hidpi));
    return list;
}

QSize VxPlatform::getMonitorResolution(const QSharedPointer<MonitorInfo> &info)
{
    ensureDisplay(info);
    QMutexLocker lock(&m_mutex);
    record(QStringLiteral("getMonitorResolution(%1)").arg(idOf(info)));
    const auto it = m_displays.constFind(idOf(info));
    // An unknown monitor gives an invalid size, which isValid() tells apart from a real one.
    return !info || it == m_displays.cend() ? QSize() : it->desktopSize();
}

// Takes the size as the user sees it, after rotation. The match argument decides which pixel
// densities may be tried and in what order; a refusal leaves the current mode as it was.
bool VxPlatform::setResolution(const QSharedPointer<MonitorInfo> &info, const QSize &size, int refreshRate,
                               bool nearestRefreshRate, int match)
{
    const QString arguments =
        QStringLiteral("%1,%2,%3,%4").arg(sizeText(size)).arg(refreshRate).arg(nearestRefreshRate).arg(match);
    return changeDisplay("setResolution", info, arguments, [&](VxDisplayState &state) -> QString {
        if (size.isEmpty())
            return QStringLiteral("no size");
        QList<bool> densities;
        switch (match) {
        case HidpiMatchCurrent:
            densities = {state.current.hidpi};
            break;
        case HidpiMatchPreferCurrent:
            // With a HiDPI mode in use this tries HiDPI first and a standard mode second, and the
            // other way round otherwise.
            densities = {state.current.hidpi, !state.current.hidpi};
            break;
        case HidpiMatchStandard:
            densities = {false};
            break;
        case HidpiMatchHiDPI:
            densities = {true};
            break;
        default:
            return QStringLiteral("unknown density match %1").arg(match);
        }
        for (const bool hidpi : densities) {
            // rotated() turns the desktop size back to the orientation of the stored modes, so
            // applying it twice must give the first size again. The first density that has a
            // fitting mode wins.
            if (const auto mode = state.findMode(state.rotated(size), hidpi, refreshRate, nearestRefreshRate)) {
                state.current = *mode;
                return {};
            }
        }
        return QStringLiteral("no mode of %1 at %2 Hz").arg(sizeText(size)).arg(refreshRate);
    });
}

QList<int> VxPlatform::availableMonitorDpiScalings(const QSharedPointer<MonitorInfo> &info)
{
    ensureDisplay(info);
    QMutexLocker lock(&m_mutex);
    record(QStringLiteral("availableMonitorDpiScalings(%1)").arg(idOf(info)));
    return info ? m_displays.value(idOf(info)).scalings : QList<int>();
}

// For an unknown monitor value() yields a default-built state, so the result is that state's
// scaling.
int VxPlatform::getMonitorDpiScaling(const QSharedPointer<MonitorInfo> &info)
{
    ensureDisplay(info);
    QMutexLocker lock(&m_mutex);
    record(QStringLiteral("getMonitorDpiScaling(%1)").arg(idOf(info)));
    return m_displays.value(idOf(info)).scaling;
}

bool VxPlatform::setMonitorDpiScaling(const QSharedPointer<MonitorInfo> &info, int percent)
{
    return changeDisplay("setMonitorDpiScaling", info, QString::number(percent), [percent](VxDisplayState &state) {
        // Only the percentages that availableMonitorDpiScalings() returns are accepted; nothing is
        // rounded to the nearest one.
        if (!state.scalings.contains(percent))
            return QStringLiteral("%1 % is not offered").arg(percent);
        state.scaling = percent;
        return QString();
    });
}

bool VxPlatform::getMonitorHiDPI(const QSharedPointer<MonitorInfo> &info)
{
    ensureDisplay(info);
    QMutexLocker lock(&m_mutex);
    record(QStringLiteral("getMonitorHiDPI(%1)").arg(idOf(info)));
    return m_displays.value(idOf(info)).current.hidpi;
}

bool VxPlatform::setMonitorHiDPI(const QSharedPointer<MonitorInfo> &info, bool on)
{
    return changeDisplay("setMonitorHiDPI", info, QString::number(on), [on](VxDisplayState &state) {
        // The current size is already in the orientation of the modes and needs no rotated(). The
        // nearest rate is allowed, so switching density may also change the refresh rate.
        const auto mode = state.findMode(state.current.size, on, state.current.frequency, true);
        if (!mode)
            return QStringLiteral("no %1 mode of %2")
                .arg(on ? QStringLiteral("HiDPI") : QStringLiteral("standard"), sizeText(state.desktopSize()));
        state.current = *mode;
        return QString();
    });
}

int VxPlatform::getMonitorPivot(const QSharedPointer<MonitorInfo> &info)
{
    ensureDisplay(info);
    QMutexLocker lock(&m_mutex);
    record(QStringLiteral("getMonitorPivot(%1)").arg(idOf(info)));
    return m_displays.value(idOf(info)).pivot;
}

bool VxPlatform::setMonitorPivot(const QSharedPointer<MonitorInfo> &info, int degrees)
{
    return changeDisplay("setMonitorPivot", info, QString::number(degrees), [degrees](VxDisplayState &state) {
        if (!VxDisplayState::isValidPivot(degrees))
            return QStringLiteral("%1 degrees is no rotation").arg(degrees);
        // The current mode keeps its unrotated size; the turned size comes from desktopSize() when
        // it is asked for.
        state.pivot = degrees;
        return QString();
    });
}

// The position comes from the Qt screen but the size from the stored state, so the rectangle
// follows setResolution() and setMonitorPivot() even though the real screen does not change. An id
// is known only after ensureDisplay() has seen its monitor.
QRect VxPlatform::getNativeScreenRect(uint nativeDisplayId)
{
    QSharedPointer<MonitorInfo> info;
    {
        QMutexLocker lock(&m_mutex);
        record(QStringLiteral("getNativeScreenRect(%1)").arg(nativeDisplayId));
        info = m_knownDisplays.value(nativeDisplayId).toStrongRef();
    }
    if (!info) {
        qWarning() << "[VxPlatform] getNativeScreenRect: no display has the id" << nativeDisplayId;
        return {};
    }
    const QPoint origin = screenGeometryOf(info).topLeft();
    ensureDisplay(info);
    QMutexLocker lock(&m_mutex);
    return QRect(origin, m_displays.value(idOf(info)).desktopSize());
}

VxDisplayState VxPlatform::displayState(const QSharedPointer<MonitorInfo> &info)
{
    ensureDisplay(info);
    QMutexLocker lock(&m_mutex);
    return m_displays.value(idOf(info));
}

// Replaces the whole state, so it must be consistent beforehand. Unlike changeDisplay() it neither
// records the call nor heeds the failing flags, and the caller chooses whether a change is
// reported.
bool VxPlatform::applyDisplayState(const char *call, const QSharedPointer<MonitorInfo> &info,
                                   const VxDisplayState &state, bool notify)
{
    if (!info || idOf(info).isEmpty())
        return refuseDisplayChange(call, info, QStringLiteral("no such monitor"));
    if (!state.isConsistent())
        return refuseDisplayChange(call, info, QStringLiteral("the state does not hold together"));
    ensureDisplay(info);
    bool changed = false;
    {
        QMutexLocker lock(&m_mutex);
        VxDisplayState &current = m_displays[idOf(info)];
        changed = !(current == state);
        current = state;
    }
    if (notify && changed)
        VxPlatformNotifications::instance()->reportScreenGeometryChange();
    return true;
}

// Sets the state silently; use changeDisplayFromSystem() where listeners should hear of it.
bool VxPlatform::setDisplayState(const QSharedPointer<MonitorInfo> &info, const VxDisplayState &state)
{
    return applyDisplayState("setDisplayState", info, state, false);
}

bool VxPlatform::changeDisplayFromSystem(const QSharedPointer<MonitorInfo> &info, const VxDisplayState &state)
{
    return applyDisplayState("changeDisplayFromSystem", info, state, true);
}

// Refuses changes on one display only, next to the general m_failing; displayRefusalLocked() looks
// at both.
void VxPlatform::setDisplayFailing(const QSharedPointer<MonitorInfo> &info, bool failing)
{
    QMutexLocker lock(&m_mutex);
    if (failing)
        m_failingDisplays.insert(idOf(info));
    else
        m_failingDisplays.remove(idOf(info));
}

// The override changes this name alone: the translucency checks still ask Qt for the real
// platform. The flag is atomic, so it is read without m_mutex.
QString VxPlatform::platformOs() const
{
    if (m_actAsMacos.load())
        return QStringLiteral("osx");
#if defined(Q_OS_MACOS)
    return QStringLiteral("osx");
#elif defined(Q_OS_WIN)
    return QStringLiteral("windows");
#else
    return QStringLiteral("linux");
#endif
}

void VxPlatform::setActAsMacos(bool actAsMacos)
{
    m_actAsMacos.store(actAsMacos);
}

#include "moc_VxPlatform.cpp"
