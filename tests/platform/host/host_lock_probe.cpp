// A host's start as far as its settings folder's lock: "host_lock_probe FOLDER [crash]" prints
// "locked" (exit 0) or the refusal (exit 1). With "crash" it ends without unlocking, as a host
// that crashed does, and leaves its lock file behind.

#include "HostInstanceLock.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdlib>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2)
        return 2;
    HostInstanceLock lock;
    QString error;
    const bool locked = lock.lock(arguments.at(1), &error);
    {
        QTextStream out(stdout);
        out << (locked ? QStringLiteral("locked") : error) << Qt::endl;
    }
    if (arguments.value(2) == QLatin1String("crash"))
        std::_Exit(locked ? 0 : 1);
    return locked ? 0 : 1;
}
