/*
 * Runs xcompmgr as a child process on one X screen and reports success by what the application
 * sees, not by the state of the process. start() works out the display name, launches the program
 * and waits until translucent windows can be shown there; stop() ends it and waits for the
 * opposite.
 */
#include "CompositorProcess.h"

#include <VxPlatform.h>

#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

namespace {

constexpr int compositorWaitMs = 10000;

bool translucentOn(QScreen *screen)
{
    return VxPlatform::instance()->canShowTranslucentWindowsOn(screen);
}

} // namespace

CompositorProcess::~CompositorProcess()
{
    stop();
}

QString CompositorProcess::program()
{
    return QStandardPaths::findExecutable(QStringLiteral("xcompmgr"));
}

bool CompositorProcess::start(QScreen *screen)
{
    if (isRunning() || !screen)
        return false;
    // ":1.1" is the second X screen of ":1".
    QString display = qEnvironmentVariable("DISPLAY");
    // Looks for the dot only after the last colon, so dots in a host name stay: "a.b:1.0" becomes
    // "a.b:1".
    const qsizetype dot = display.indexOf(QLatin1Char('.'), display.lastIndexOf(QLatin1Char(':')));
    if (dot >= 0)
        display.truncate(dot);
    const QString target = display + QLatin1Char('.') + QString::number(QGuiApplication::screens().indexOf(screen));
    m_process.start(program(), {QStringLiteral("-d"), target});
    if (!m_process.waitForStarted())
        return false;
    m_screen = screen;
    // On a timeout the process keeps running, and stop() or the destructor ends it.
    return QTest::qWaitFor([screen] { return translucentOn(screen); }, compositorWaitMs);
}

bool CompositorProcess::stop()
{
    if (!isRunning())
        return true;
    m_process.terminate();
    m_process.waitForFinished(compositorWaitMs);
    QScreen *screen = m_screen;
    return QTest::qWaitFor([screen] { return !translucentOn(screen); }, compositorWaitMs);
}
