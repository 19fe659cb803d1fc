// Holds a lock file the way the calibration application does, for the Telcora tests: locks the
// path given as its argument, prints "locked", and keeps the lock until its input closes (or
// until it is killed, which leaves the file behind with a dead holder).

#include <QCoreApplication>
#include <QLockFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QLockFile lock(QString::fromLocal8Bit(argv[1]));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(1000))
        return 1;
    std::printf("locked\n");
    std::fflush(stdout);
    while (std::getchar() != EOF) {}
    return 0;
}
