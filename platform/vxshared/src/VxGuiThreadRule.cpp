/*
 * Tells whether the caller runs on the application's thread and logs a warning when it does not.
 * check() returns normally in both cases, so a caller's work goes on after the warning.
 */
#include "VxGuiThreadRule.h"

#include <QCoreApplication>
#include <QThread>
#include <QtDebug>

bool VxGuiThreadRule::isOnGuiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

void VxGuiThreadRule::check(const char *service, const QString &call)
{
    if (isOnGuiThread())
        return;
    qWarning().noquote() << QStringLiteral("[%1] %2 %3; called from thread \"%4\"")
                                .arg(QLatin1String(service), call, QLatin1String(warningText()),
                                     QThread::currentThread()->objectName());
}

const char *VxGuiThreadRule::warningText()
{
    return "belongs on the GUI thread";
}
