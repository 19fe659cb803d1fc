/*
 * Keeps a register of applications, browser permissions and browser tabs in memory, and records
 * each launch, opened application and window geometry that callers ask for, so that it can be read
 * back. launch and openApplication start a process only while m_realLaunching is set; otherwise
 * they just give an answer. One mutex guards the shared state, and processes and the geometry hook
 * are run after it is released, so a slow start or a hook that calls back in does not hold it.
 */
#include "VxPlatformProgram.h"

#include "NSRunningApplication.h"
#include "VxGuiThreadRule.h"

#include <QDebug>
#include <QFileInfo>
#include <QMutexLocker>
#include <QProcess>

#include <algorithm>

VxPlatformProgram *VxPlatformProgram::instance()
{
    static VxPlatformProgram *program = new VxPlatformProgram; // process lifetime
    return program;
}

VxPlatformProgram::VxPlatformProgram(QObject *parent)
    : QObject(parent)
{
}

QString VxPlatformProgram::appId(NSRunningApplication *application) const
{
    return application ? application->bundleIdentifier() : QString();
}

namespace {

/**
 * Whether `file` is something the system starts as an application: on macOS an application
 * bundle, elsewhere an executable file or a desktop entry.
 */
bool isApplicationFile(const QFileInfo &file)
{
#ifdef Q_OS_MACOS
    return file.isDir() && file.suffix() == QLatin1String("app");
#else
    if (!file.isFile())
        return false;
    // A desktop entry counts without the executable bit, because it is a description that is read
    // and not run itself.
    return file.isExecutable() || file.suffix() == QLatin1String("desktop");
#endif
}

} // namespace

// A registered URL wins, even if no such file exists. Otherwise the identifier comes from the file
// name: /usr/share/applications/org.example.Editor.desktop gives "org.example.Editor", as only the
// last suffix is cut.
QString VxPlatformProgram::appId(const QUrl &url) const
{
    {
        QMutexLocker lock(&m_mutex);
        for (auto it = m_applications.cbegin(); it != m_applications.cend(); ++it) {
            // The URLs have to be equal as they stand; one that differs by a trailing slash goes
            // on to the file rule below.
            if (it->url == url)
                return it.key();
        }
    }
    QString path = url.toLocalFile();
    // With a slash at the end QFileInfo sees an empty file name, so a bundle such as Foo.app/
    // would have no suffix to test. The path "/" becomes empty here and is turned away below, as
    // is a URL that is not a local file.
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    // Only an application has an identifier: a document, a folder or a path to nothing has none,
    // so callers never map or report it.
    const QFileInfo file(path);
    if (path.isEmpty() || !isApplicationFile(file))
        return {};
    return file.completeBaseName();
}

QString VxPlatformProgram::appDisplayName(const QString &appId) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_applications.constFind(appId);
    // An application that is unknown or was registered without a name is shown by its id.
    return it == m_applications.cend() || it->displayName.isEmpty() ? appId : it->displayName;
}

QUrl VxPlatformProgram::appUrl(const QString &appId) const
{
    QMutexLocker lock(&m_mutex);
    return m_applications.value(appId).url;
}

bool VxPlatformProgram::launch(const QString &program, const QStringList &arguments)
{
    bool real = false;
    {
        QMutexLocker lock(&m_mutex);
        // Recorded before the checks, so a refused or merely simulated launch is listed too.
        // launch("editor", {"a.txt"}) is kept as "editor a.txt"; arguments are joined by spaces
        // without quoting, so the text is for reading and not for running again.
        m_launches.append((QStringList{program} + arguments).join(QLatin1Char(' ')));
        real = m_realLaunching;
    }
    if (program.isEmpty()) {
        qWarning() << "[VxPlatformProgram] launch without a program";
        return false;
    }
    if (!real)
        return true;
    // The result says whether the process could be started, not how it ended.
    return QProcess::startDetached(program, arguments);
}

bool VxPlatformProgram::openApplication(const QString &path)
{
    bool real = false;
    bool answer = true;
    {
        QMutexLocker lock(&m_mutex);
        m_openedApplications.append(path);
        real = m_realLaunching;
        // The preset answer counts only while real launching is off, and true stands in when none
        // is set. An empty path gives false in either case.
        answer = m_openApplicationAnswer.value_or(true);
    }
    if (path.isEmpty()) {
        qWarning() << "[VxPlatformProgram] openApplication without a path";
        return false;
    }
    if (!real)
        return answer;
    // A relative path would depend on the working directory of this process, so only an absolute
    // path to something that exists is opened.
    const QFileInfo application(path);
    if (!application.isAbsolute() || !application.exists()) {
        qWarning() << "[VxPlatformProgram] openApplication: no application at" << path;
        return false;
    }
    // A bundle folder is opened by the desktop's opener; a program file runs itself.
    if (application.isDir())
        return QProcess::startDetached(QStringLiteral("xdg-open"), {application.absoluteFilePath()});
    if (!application.isExecutable()) {
        qWarning() << "[VxPlatformProgram] openApplication:" << path << "is no program";
        return false;
    }
    return QProcess::startDetached(application.absoluteFilePath(), {});
}

QStringList VxPlatformProgram::openedApplications() const
{
    QMutexLocker lock(&m_mutex);
    return m_openedApplications;
}

// An empty optional brings back the default answer, true.
void VxPlatformProgram::setOpenApplicationAnswer(std::optional<bool> answer)
{
    QMutexLocker lock(&m_mutex);
    m_openApplicationAnswer = answer;
}

void VxPlatformProgram::registerApplication(const QString &appId, const QString &displayName, const QUrl &url)
{
    QMutexLocker lock(&m_mutex);
    m_applications.insert(appId, Application{displayName, url});
}

// Leaves m_realLaunching, the recorded geometries and the geometry hook as they are. The
// geometries have their own clearApplicationGeometries.
void VxPlatformProgram::clearApplications()
{
    QMutexLocker lock(&m_mutex);
    m_applications.clear();
    m_launches.clear();
    m_openedApplications.clear();
    m_openApplicationAnswer.reset();
    // An empty list counts as ready; a caller that wants the waiting state has to call
    // setAppListReady(false) after this.
    m_appListReady = true;
    m_browserPermissions.clear();
    m_browserTabs.clear();
    m_listenedBrowsers.clear();
}

QStringList VxPlatformProgram::installedApplications() const
{
    QMutexLocker lock(&m_mutex);
    QStringList ids = m_applications.keys();
    // Reads m_applications directly because the lock is already held; appDisplayName gives the
    // same text but would take the mutex a second time.
    const auto nameOf = [this](const QString &id) {
        const QString &name = m_applications.value(id).displayName;
        return name.isEmpty() ? id : name;
    };
    std::sort(ids.begin(), ids.end(), [&nameOf](const QString &a, const QString &b) {
        const int byName = QString::compare(nameOf(a), nameOf(b), Qt::CaseInsensitive);
        // Names that differ only in case, such as "Mail" and "mail", compare as equal. The id then
        // decides, which keeps the order the same from call to call.
        return byName != 0 ? byName < 0 : a < b;
    });
    return ids;
}

bool VxPlatformProgram::isAppInstalled(const QString &appId) const
{
    QMutexLocker lock(&m_mutex);
    // The empty id is never installed, even if something was registered under it.
    return !appId.isEmpty() && m_applications.contains(appId);
}

bool VxPlatformProgram::isAppListReady() const
{
    QMutexLocker lock(&m_mutex);
    return m_appListReady;
}

void VxPlatformProgram::setAppListReady(bool ready)
{
    QMutexLocker lock(&m_mutex);
    m_appListReady = ready;
}

bool VxPlatformProgram::grantBrowserPermission(const QString &browserId)
{
    QMutexLocker lock(&m_mutex);
    // A browser without an entry counts as granted; only setBrowserPermission with false refuses
    // it.
    return m_browserPermissions.value(browserId, true);
}

void VxPlatformProgram::setBrowserPermission(const QString &browserId, bool granted)
{
    QMutexLocker lock(&m_mutex);
    m_browserPermissions.insert(browserId, granted);
}

void VxPlatformProgram::listenActiveBrowserFocusTab(const QString &browserId)
{
    QMutexLocker lock(&m_mutex);
    // Each call adds an entry, so listenedBrowsers shows repeated requests and their order.
    // isListeningBrowser only asks whether there is at least one.
    m_listenedBrowsers.append(browserId);
}

bool VxPlatformProgram::isListeningBrowser(const QString &browserId) const
{
    QMutexLocker lock(&m_mutex);
    return m_listenedBrowsers.contains(browserId);
}

QStringList VxPlatformProgram::listenedBrowsers() const
{
    QMutexLocker lock(&m_mutex);
    return m_listenedBrowsers;
}

void VxPlatformProgram::setBrowserFocusTab(const QString &browserId, const QUrl &url, const QString &title)
{
    QMutexLocker lock(&m_mutex);
    m_browserTabs.insert(browserId, BrowserTab{title, url});
}

// A null application and a browser without a stored tab both give a default BrowserTab, so callers
// cannot tell the two apart.
VxPlatformProgram::BrowserTab VxPlatformProgram::browserFocusTabInfo(NSRunningApplication *application) const
{
    if (!application)
        return {};
    QMutexLocker lock(&m_mutex);
    return m_browserTabs.value(application->bundleIdentifier());
}

QStringList VxPlatformProgram::launches() const
{
    QMutexLocker lock(&m_mutex);
    return m_launches;
}

void VxPlatformProgram::setRealLaunching(bool real)
{
    QMutexLocker lock(&m_mutex);
    m_realLaunching = real;
}

void VxPlatformProgram::setApplicationGeometry(NSRunningApplication *application, const QRectF &geometry)
{
    VxGuiThreadRule::check("VxPlatformProgram", QStringLiteral("setApplicationGeometry"));
    if (!application) {
        qWarning() << "[VxPlatformProgram] setApplicationGeometry without an application";
        return;
    }
    std::function<void(NSRunningApplication *, const QRectF &)> hook;
    {
        QMutexLocker lock(&m_mutex);
        // Recorded before the hook runs, so a hook that reads applicationGeometries finds its own
        // call there.
        m_applicationGeometries.append(ApplicationGeometry{application->bundleIdentifier(), geometry});
        // The hook is copied under the lock and called after it, so it may use this class or
        // replace itself, and the copy stays valid if another thread sets a new hook meanwhile.
        hook = m_applicationGeometryHook;
    }
    // Calling an empty std::function would throw, and having no hook is a normal state.
    if (hook)
        hook(application, geometry);
}

QList<VxPlatformProgram::ApplicationGeometry> VxPlatformProgram::applicationGeometries() const
{
    QMutexLocker lock(&m_mutex);
    return m_applicationGeometries;
}

void VxPlatformProgram::clearApplicationGeometries()
{
    QMutexLocker lock(&m_mutex);
    m_applicationGeometries.clear();
}

void VxPlatformProgram::setApplicationGeometryHook(std::function<void(NSRunningApplication *, const QRectF &)> hook)
{
    QMutexLocker lock(&m_mutex);
    m_applicationGeometryHook = std::move(hook);
}

#include "moc_VxPlatformProgram.cpp"
