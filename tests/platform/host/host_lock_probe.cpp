// A host's start as far as its settings folder's lock: "host_lock_probe FOLDER [MODE]" prints
// "locked" (exit 0) or the refusal (exit 1). MODE:
// - "crash": ends without unlocking, as a host that crashed does, and leaves its lock file behind;
// - "hold": once locked, keeps the lock until its standard input closes, as a running host;
// - "pause": as "hold", but prints "created" once it has made its lock file and waits for a line
//   on its standard input before it takes the lock, as a start held up in between.

#include "HostInstanceLock.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

namespace {

void say(const QString &line)
{
    QTextStream out(stdout);
    out << line << Qt::endl;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2)
        return 2;
    const QString mode = arguments.value(2);
    HostInstanceLock lock;
    if (mode == QLatin1String("pause")) {
        lock.setBetweenCreatingAndLocking([] {
            say(QStringLiteral("created"));
            char line[16];
            if (!std::fgets(line, sizeof line, stdin))
                return;
        });
    }
    QString error;
    const bool locked = lock.lock(arguments.at(1), &error);
    say(locked ? QStringLiteral("locked") : error);
    if (mode == QLatin1String("crash"))
        std::_Exit(locked ? 0 : 1);
    if (locked && (mode == QLatin1String("hold") || mode == QLatin1String("pause"))) {
        while (std::fgetc(stdin) != EOF) {}
    }
    return locked ? 0 : 1;
}
