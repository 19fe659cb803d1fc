// Creates every QML file of the host modules and fails on any QML warning or error.

#include <QDirIterator>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QScopedPointer>
#include "TestProgram.h"
#include <QtTest>

namespace {
// Collects messages from recordingHandler() and component errors from create(). init() empties it
// before each row, so what it holds at the end of a row belongs to that row.
QStringList g_messages;
QtMessageHandler g_previousHandler = nullptr;

// Keeps everything above debug and info, then passes each message on to the earlier handler so
// that it still appears in the test output.
void recordingHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_messages.append(message);
    g_previousHandler(type, context, message);
}

// Put in front of every generated source. It ends with a line break, so the text appended to it
// starts on a line of its own.
const char *const allModules =
    "import QtQuick\n"
    "import Vistrel\nimport Vistrel.Style\nimport Vistrel.Controls\nimport Vistrel.Widgets\n"
    "import Vistrel.Settings\nimport Vistrel.Tools\nimport Vistrel.Popups\nimport Vistrel.BrightnessSync\n";
} // namespace

// All rows share one engine, so the modules are loaded once in initTestCase(). The handler
// installed there stays active until cleanupTestCase().
class TestHostQmlSmoke : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void everyFileCreatesCleanly_data();
    void everyFileCreatesCleanly();

private:
    QString moduleUriOf(const QString &resourcePath) const;
    QObject *create(const QByteArray &source, const QUrl &url);

    QScopedPointer<QQmlEngine> m_engine;
};

void TestHostQmlSmoke::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    g_previousHandler = qInstallMessageHandler(recordingHandler);
    m_engine.reset(new QQmlEngine);
    m_engine->addImportPath(QStringLiteral(VISTREL_QML_IMPORT_DIR));
    // Importing every module loads their plug-ins and with them their files.
    QScopedPointer<QObject> all(create(QByteArray(allModules) + "QtObject {}", QUrl("qrc:/smoke/All.qml")));
    QVERIFY2(all, qPrintable(g_messages.join('\n')));
}

// The engine goes first, while recordingHandler() is still installed, so messages from its
// teardown take the same path as the others.
void TestHostQmlSmoke::cleanupTestCase()
{
    m_engine.reset();
    qInstallMessageHandler(g_previousHandler);
}

void TestHostQmlSmoke::init()
{
    g_messages.clear();
}

// Relies on the resource folders mirroring the module URI. Dropping ":/" and the file name leaves
// the folder; a file directly in ":/Vistrel" gives "Vistrel".
QString TestHostQmlSmoke::moduleUriOf(const QString &resourcePath) const
{
    // ":/Vistrel/Controls/VxSwitch.qml" -> "Vistrel.Controls"
    QString folder = resourcePath.mid(2).section(QLatin1Char('/'), 0, -2);
    return folder.replace(QLatin1Char('/'), QLatin1Char('.'));
}

// Returns null if the source does not compile or the object cannot be created, and adds the
// component's errors to g_messages so that the caller can print them. The caller owns the object
// returned.
QObject *TestHostQmlSmoke::create(const QByteArray &source, const QUrl &url)
{
    QQmlComponent component(m_engine.data());
    component.setData(source, url);
    if (component.isError()) {
        for (const QQmlError &error : component.errors())
            g_messages.append(error.toString());
        return nullptr;
    }
    QObject *object = component.create();
    if (!object) {
        for (const QQmlError &error : component.errors())
            g_messages.append(error.toString());
    }
    return object;
}

void TestHostQmlSmoke::everyFileCreatesCleanly_data()
{
    QTest::addColumn<QString>("path");
    // Looks in the compiled-in resources, so it depends on initTestCase() having loaded the
    // modules; Qt Test calls that before any _data function.
    QDirIterator files(QStringLiteral(":/Vistrel"), {QStringLiteral("*.qml")}, QDir::Files,
                       QDirIterator::Subdirectories);
    QStringList paths;
    while (files.hasNext())
        paths.append(files.next());
    paths.sort();
    // Guards against a nearly empty table, with which the test would pass while checking almost
    // nothing.
    QVERIFY2(paths.size() > 40, "the host modules' files are not in the resources");
    for (const QString &path : paths)
        QTest::newRow(qPrintable(path.mid(2))) << path;
}

void TestHostQmlSmoke::everyFileCreatesCleanly()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const bool singleton = QString::fromUtf8(file.readAll())
                               .contains(QRegularExpression("^pragma Singleton", QRegularExpression::MultilineOption));
    const QString typeName = QFileInfo(path).completeBaseName();
    // The Probe qualifier takes the type from the file's own module, even if another import offers
    // the same name. A type Foo in Vistrel.Tools becomes "Probe.Foo {}".
    const QByteArray header = QByteArray(allModules) + "import " + moduleUriOf(path).toUtf8() + " as Probe\n";
    // QML does not allow a singleton to be instantiated, so it is only named, and reading the
    // property makes the engine create it.
    const QByteArray body = singleton ? "QtObject { property var probe: Probe." + typeName.toUtf8() + " }"
                                      : "QtObject { property var probe: Probe." + typeName.toUtf8() + " {} }";

    QScopedPointer<QObject> object(create(header + body, QUrl("qrc:/smoke/" + typeName + "Probe.qml")));
    QVERIFY2(object, qPrintable(g_messages.join('\n')));
    // The outer QtObject can exist although its probe is null, so the probe is checked separately.
    QVERIFY2(!object->property("probe").isNull(), qPrintable(typeName));
    // Lets queued work run and report before the object is destroyed, and once more afterwards.
    // The message check comes last so that it covers creation, events and destruction.
    QCoreApplication::processEvents();
    object.reset();
    QCoreApplication::processEvents();
    QVERIFY2(g_messages.isEmpty(), qPrintable(g_messages.join('\n')));
}

VISTREL_TEST_MAIN(TestHostQmlSmoke)
#include "tst_hostqmlsmoke.moc"
