// SharedModules.qml, which the host compiles before the packages load so that no widget loads
// a QML plug-in while the monitors attach, is a list kept by hand: it must name every module
// the packages' widgets import (a package's own module loads with the package).
#include "TestProgram.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

// The modules a QML file imports ("import QtQuick.Layouts", "import Qt.labs.platform as Platform").
QSet<QString> importsOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    static const QRegularExpression import(QStringLiteral("^\\s*import\\s+([A-Za-z_][\\w.]*)"),
                                           QRegularExpression::MultilineOption);
    QSet<QString> modules;
    const QString text = QString::fromUtf8(file.readAll());
    for (QRegularExpressionMatchIterator it = import.globalMatch(text); it.hasNext();)
        modules.insert(it.next().captured(1));
    return modules;
}

} // namespace

class TestSharedModules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void coversEveryWidgetsImports();
};

void TestSharedModules::coversEveryWidgetsImports()
{
    const QDir source(QStringLiteral(VISTREL_SOURCE_DIR));
    const QSet<QString> shared = importsOf(source.filePath(QStringLiteral("platform/host/qml/SharedModules.qml")));
    QVERIFY(shared.contains(QStringLiteral("Vistrel.Widgets")));

    // packages/shared/qml/Widgets and packages/<Package>/qml/<Package>/Widgets.
    QStringList widgets;
    QDirIterator it(source.filePath(QStringLiteral("packages")), {QStringLiteral("*.qml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (QFileInfo(path).dir().dirName() == QLatin1String("Widgets"))
            widgets.append(path);
    }
    QVERIFY(widgets.size() > 20);

    QStringList missing;
    for (const QString &path : std::as_const(widgets)) {
        const QString relative = source.relativeFilePath(path);
        const QString package = relative.section(QLatin1Char('/'), 1, 1); // "shared" or the package's name
        for (const QString &module : importsOf(path)) {
            if (module != package && !shared.contains(module))
                missing.append(QStringLiteral("%1 (%2)").arg(module, relative));
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("SharedModules.qml does not import: ") + missing.join(", ")));
}

VISTREL_TEST_GUILESS_MAIN(TestSharedModules)
#include "tst_sharedmodules.moc"
