// The yardstick of host_start_bench: the smallest Qt Quick program that shows a window of the
// host's size, started the same way as vistrel-host. Prints "first frame" once the window
// showed its first frame, then quits.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTextStream>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(QByteArrayLiteral("import QtQuick\n"
                                      "Window { visible: true; width: 1180; height: 780\n"
                                      "    Text { anchors.centerIn: parent; text: \"Vistrel\" } }\n"));
    const QList<QObject *> roots = engine.rootObjects();
    auto *window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
    if (!window) {
        QTextStream(stderr) << "bare_quick_window: the window did not load\n";
        return 1;
    }
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &app,
        [] {
            QTextStream(stdout) << "first frame" << Qt::endl;
            QCoreApplication::quit();
        },
        Qt::SingleShotConnection);
    return app.exec();
}
