/*
 * Runs the life of a QML test: it loads packages, prepares an engine, attaches simulated monitors,
 * creates QML objects with the properties the host would give them, and clears up between tests.
 * Monitors are held in m_monitors and mirrored into VxContext, so both must change together.
 * Objects made by create() are tracked in m_created until destroyObject() or reset() deletes them.
 * prepareEngine() has to run after loadPackages(), because it adds an import path for each loaded
 * package. Attaching and creating both begin with beginTestStep().
 */
#include "QmlTestFixture.h"

#include "QmlTestMonitor.h"
#include "QmlTestPackages.h"
#include "QmlTestSetup.h"
#include "ScenarioStandInModel.h"
#include "TestScreens.h"

#include <VxContext.h>
#include <VxMonitorModel.h>
#include <VxPackagesInterface.h>
#include <VxTooltipManager.h>
#include <XDispatch.h>

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtDebug>

QmlTestFixture::QmlTestFixture(QObject *parent)
    : QObject(parent)
    , m_packages(new QmlTestPackages(this))
{
    // First-use hint bubbles sit in the window's overlay and would catch the test's clicks.
    VxContext::instance()->tooltipManager()->setHintsEnabled(false);
}

QmlTestFixture::~QmlTestFixture()
{
    reset();
    // The window goes after reset(), because created items may still sit in its content item until
    // then. The facets are children of the fixture and outlive both steps.
    m_ownWindow.reset();
}

QString QmlTestFixture::defaultPluginDir()
{
    return QStringLiteral(VISTREL_PLUGIN_DIR);
}

std::unique_ptr<QmlTestFixture> QmlTestFixture::startWithPackages(const QString &settingsDir, QQmlEngine *engine)
{
    // Settings are isolated before the fixture exists, since its constructor already touches
    // VxContext.
    QmlTestSetup::isolateSettings(settingsDir);
    auto fixture = std::make_unique<QmlTestFixture>();
    // A run without packages has nothing to test, so the caller gets null and the engine stays
    // untouched.
    if (fixture->loadPackages() == 0)
        return nullptr;
    fixture->prepareEngine(engine);
    return fixture;
}

int QmlTestFixture::loadPackages(const QString &folder)
{
    return m_packages->loadFrom(folder);
}

void QmlTestFixture::prepareEngine(QQmlEngine *engine)
{
    // Recording starts once logging runs, so that the recorder sees messages before the test log does.
    m_log->start();
    engine->addImportPath(QStringLiteral(VISTREL_QML_IMPORT_DIR));
    // QQmlEngine puts each added path at the front of its list, so the test import folder added
    // last is searched first, then the packages, then the general import folder.
    for (const QString &name : m_packages->names())
        engine->addImportPath(QmlTestPackages::importPath(name));
    engine->addImportPath(QStringLiteral(VISTREL_QMLTEST_IMPORT_DIR));
    engine->rootContext()->setContextProperty(QStringLiteral("fixture"), this);
    // Kept as the fallback for create() when the parent has no engine of its own.
    m_engine = engine;
}

QStringList QmlTestFixture::packageNames() const
{
    return m_packages->names();
}

QQuickWindow *QmlTestFixture::ownWindow()
{
    // Made on first use and kept across reset(), so later tests share the same window.
    if (!m_ownWindow) {
        m_ownWindow = std::make_unique<QQuickWindow>();
        m_ownWindow->resize(800, 600);
        m_ownWindow->show();
    }
    return m_ownWindow.get();
}

QmlTestMonitor *QmlTestFixture::testMonitor(QObject *model) const
{
    // Without this check, null would match a test monitor that has no model.
    if (!model)
        return nullptr;
    for (QmlTestMonitor *monitor : m_monitors) {
        if (monitor->model() == model)
            return monitor;
    }
    return nullptr;
}

QStringList QmlTestFixture::models(const QString &packageName) const
{
    VxPackagesInterface *package = m_packages->package(packageName);
    return package ? package->monitors() : QStringList();
}

QObject *QmlTestFixture::attachMonitor(const QString &packageName, const QString &model, const QString &serial,
                                       bool builtIn)
{
    return attach(packageName, model, serial, builtIn, nullptr);
}

QObject *QmlTestFixture::attachMonitorStarting(const QString &packageName, const QString &model)
{
    // The last argument skips the drain after attaching, so the test can see the model while its
    // startup work is still queued.
    return attach(packageName, model, QString(), false, nullptr, false);
}

QHash<QString, QObject *> QmlTestFixture::attachFirstModelOfEachPackage()
{
    QHash<QString, QObject *> monitors;
    for (const QString &package : packageNames()) {
        const QStringList served = models(package);
        // A package that serves no models, or whose model cannot be attached, is missing from the
        // result and leaves only a warning.
        QObject *monitor = served.isEmpty() ? nullptr : attachMonitor(package, served.first());
        if (monitor)
            monitors.insert(package, monitor);
        else
            qWarning() << "[QmlTestFixture]" << package << "gave no monitor model for its first model" << served;
    }
    return monitors;
}

QObject *QmlTestFixture::attachMonitorOnScreen(const QString &packageName, const QString &model, int screenIndex,
                                               const QString &serial)
{
    QScreen *screen = TestScreens::screenAt(screenIndex);
    return screen ? attach(packageName, model, serial, false, screen) : nullptr;
}

QObject *QmlTestFixture::attach(const QString &packageName, const QString &model, const QString &serial, bool builtIn,
                                QScreen *screen, bool waitForStartup)
{
    beginTestStep();
    VxPackagesInterface *package = m_packages->package(packageName);
    // The model name must be exactly one the package lists; nothing is constructed otherwise.
    if (!package || !package->monitors().contains(model)) {
        qWarning() << "[QmlTestFixture] no package" << packageName << "serving" << model;
        return nullptr;
    }
    return addMonitor(new QmlTestMonitor(package, packageName, model, nextSerial(serial), builtIn, screen, this),
                      waitForStartup);
}

QObject *QmlTestFixture::attachScenarioStandIn(const QString &model, const QString &serial)
{
    beginTestStep();
    const auto construct = [](QObject *parent, QSharedPointer<MonitorInfo> info) -> VxMonitorModel * {
        return new ScenarioStandInModel(parent, info);
    };
    return addMonitor(new QmlTestMonitor(construct, QStringLiteral("OstraPackage"), model, nextSerial(serial), this));
}

QString QmlTestFixture::nextSerial(const QString &serial)
{
    // Only an empty serial uses up a number, padded to five digits: after 12 comes "QT00013". The
    // counter is not set back by reset(), so generated serials do not repeat between tests of one
    // fixture.
    return serial.isEmpty() ? QStringLiteral("QT%1").arg(++m_serials, 5, 10, QLatin1Char('0')) : serial;
}

void QmlTestFixture::beginTestStep()
{
    // Repeated at each step and not just once at the start, so the thread rule and the log
    // recording are in force whenever a test attaches or creates something.
    QmlTestPlatform::armThreadRule();
    m_log->ensureRecording();
}

QObject *QmlTestFixture::addMonitor(QmlTestMonitor *monitor, bool waitForStartup)
{
    // A monitor without a model is dropped before it enters the list, so the loops over m_monitors
    // can use model() without checking it.
    if (!monitor->model()) {
        delete monitor;
        return nullptr;
    }
    m_monitors.append(monitor);
    // The model is the test monitor's: a test that drops the returned reference must not let
    // the JavaScript collector delete a model that VxContext still lists.
    QQmlEngine::setObjectOwnership(monitor->model(), QQmlEngine::CppOwnership);
    // The list is published before a current model is chosen, so the current model is already in
    // VxContext's list.
    publishMonitors();
    // Only a monitor attached while none is current becomes current; later ones leave the choice
    // alone.
    if (!VxContext::instance()->currentMonitorModel())
        setCurrentMonitor(monitor->model());
    if (waitForStartup)
        monitor->drain();
    return monitor->model();
}

void QmlTestFixture::detachMonitor(QObject *model)
{
    QmlTestMonitor *monitor = testMonitor(model);
    if (!monitor)
        return;
    // The order matters: the model leaves the list, the current slot and the published list before
    // it is deleted, so VxContext does not keep a dangling pointer.
    m_monitors.removeOne(monitor);
    // No other monitor takes over. The current model stays null until setCurrentMonitor() or the
    // next attach.
    if (VxContext::instance()->currentMonitorModel() == model)
        VxContext::instance()->setCurrentMonitorModel(nullptr);
    publishMonitors();
    delete monitor;
}

void QmlTestFixture::setCurrentMonitor(QObject *model)
{
    // Every model's own flag is set before the context changes, so the flags already agree with
    // the new choice when VxContext announces it. An object that is not attached clears all flags
    // and leaves no current model.
    for (QmlTestMonitor *monitor : std::as_const(m_monitors))
        monitor->model()->setCurrentModel(monitor->model() == model);
    VxContext::instance()->setCurrentMonitorModel(testMonitor(model) ? model : nullptr);
}

void QmlTestFixture::publishMonitors()
{
    QList<QObject *> models;
    for (QmlTestMonitor *monitor : std::as_const(m_monitors))
        models.append(monitor->model());
    VxContext::instance()->setMonitorList(models);
}

QUrl QmlTestFixture::packageUrl(const QString &packageName, const QString &relativePath) const
{
    return QmlTestPackages::fileUrl(packageName, relativePath);
}

QList<QUrl> QmlTestFixture::qmlFiles(const QString &packageName) const
{
    return QmlTestPackages::qmlFiles(packageName);
}

QObject *QmlTestFixture::create(const QUrl &url, QObject *monitor, QObject *parent, const QVariantMap &properties)
{
    beginTestStep();
    auto *parentItem = qobject_cast<QQuickItem *>(parent);
    // A parent's engine wins, so that the new object shares an engine with the tree it joins; the
    // prepared engine serves parentless objects.
    QQmlEngine *engine = parent ? qmlEngine(parent) : nullptr;
    if (!engine)
        engine = m_engine;
    if (!engine) {
        qWarning() << "[QmlTestFixture] no QML engine to create" << url;
        return nullptr;
    }
    // An item not yet in a window, or a parent that is no item, falls back to the fixture's own
    // window.
    QQuickWindow *window = parentItem && parentItem->window() ? parentItem->window() : ownWindow();
    if (!parentItem)
        parentItem = window->contentItem();
    // Set before the component loads, so bindings that read the context's window during creation
    // find the right one.
    VxContext::instance()->setWindow(window);

    QQmlComponent component(engine, url);
    if (component.isError()) {
        qWarning().noquote() << "[QmlTestFixture] cannot load" << url.toString() << component.errorString();
        return nullptr;
    }
    // Creation is split in two so that properties, required ones included, can be set before
    // completeCreate() finishes the bindings and runs Component.onCompleted.
    QObject *object = component.beginCreate(engine->rootContext());
    if (!object) {
        qWarning().noquote() << "[QmlTestFixture] cannot create" << url.toString() << component.errorString();
        return nullptr;
    }
    // Only the members the root declares: a helper type or a window has not all of them.
    QVariantMap initial;
    const QVariantMap offered = hostProperties(monitor, window, engine, object);
    for (auto it = offered.cbegin(); it != offered.cend(); ++it) {
        if (object->metaObject()->indexOfProperty(it.key().toUtf8().constData()) >= 0)
            initial.insert(it.key(), it.value());
    }
    // The test's own properties come second and replace host values of the same name. They are not
    // filtered by what the root declares, unlike the host's.
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        initial.insert(it.key(), it.value());
    component.setInitialProperties(object, initial);
    // The visual parent is set before completion, so bindings and onCompleted handlers that use
    // parent see it.
    if (auto *item = qobject_cast<QQuickItem *>(object))
        item->setParentItem(parentItem);
    component.completeCreate();
    // Completion can still fail, for instance when a required property was left unset. The
    // half-made object is then deleted and never enters m_created.
    if (component.isError()) {
        qWarning().noquote() << "[QmlTestFixture] errors creating" << url.toString() << component.errorString();
        delete object;
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    m_created.append(object);
    return object;
}

void QmlTestFixture::destroyObject(QObject *object)
{
    // Only objects that create() returned and that are still tracked are deleted, so a second call
    // or a foreign object does nothing.
    if (!object || !m_created.removeAll(object))
        return;
    delete object;
    QCoreApplication::processEvents();
}

// Builds the full set of members a host offers; create() picks out those the root declares. A null
// or unattached monitor still gets a window and palettes, with theme index 0 and no translator.
QVariantMap QmlTestFixture::hostProperties(QObject *monitor, QQuickWindow *window, QQmlEngine *engine,
                                           QObject *owner) const
{
    auto *model = qobject_cast<VxMonitorModel *>(monitor);
    const QmlTestMonitor *attached = testMonitor(monitor);
    QVariantMap members;
    members.insert(QStringLiteral("monitor"), QVariant::fromValue<QObject *>(monitor));
    members.insert(QStringLiteral("mainWindow"), QVariant::fromValue<QObject *>(window));
    members.insert(QStringLiteral("isCurrentModel"), model ? model->isCurrentModel() : false);

    if (attached) {
        if (QObject *strings = createPackageStrings(attached->packageName(), engine)) {
            // The strings belong to the created object, so they live as long as its bindings use
            // them and are deleted with it.
            strings->setParent(owner);
            members.insert(QStringLiteral("translator"), QVariant::fromValue(strings));
        }
    }

    // The palettes as the host hands them over: the control palette of the scheme and the
    // package's theme palette.
    const int themeIndex = attached ? m_packages->package(attached->packageName())->themePaletteIndex() : 0;
    QQmlComponent palettes(engine);
    // The palettes are read through a small QML object because VxStyle is reached by a QML import.
    // An index of 2 makes the second property VxStyle.themePalette(2).
    palettes.setData(QStringLiteral("import QtQuick\nimport Vistrel.Style\nQtObject {\n"
                                    "    readonly property var controlPalette: VxStyle.controlPalette\n"
                                    "    readonly property var themePalette: VxStyle.themePalette(%1)\n}\n")
                         .arg(themeIndex)
                         .toUtf8(),
                     QUrl(QStringLiteral("qrc:/QmlTestFixture/Palettes.qml")));
    if (QObject *source = palettes.create()) {
        members.insert(QStringLiteral("controlPalette"), source->property("controlPalette"));
        members.insert(QStringLiteral("themePalette"), source->property("themePalette"));
        // The helper is needed only for reading, and both values have been copied into the map by
        // now.
        delete source;
    } else {
        qWarning().noquote() << "[QmlTestFixture] no palettes:" << palettes.errorString();
    }
    return members;
}

// The caller owns the returned object. For a package named OstraPackage the source reads "import
// OstraPackage" followed by "PackageStrings {}", so the package's module must be on the engine's
// import path.
QObject *QmlTestFixture::createPackageStrings(const QString &packageName, QQmlEngine *engine) const
{
    QQmlComponent component(engine);
    component.setData(QStringLiteral("import %1\nPackageStrings {}\n").arg(packageName).toUtf8(),
                      QUrl(QStringLiteral("qrc:/%1/qml/QmlTestFixtureTranslator.qml").arg(packageName)));
    QObject *strings = component.create();
    if (!strings)
        qWarning().noquote() << "[QmlTestFixture] no PackageStrings in" << packageName << component.errorString();
    return strings;
}

void QmlTestFixture::drain()
{
    // Every queue, until none has work left: a timed round starts on the GUI queue and reads on a
    // monitor's, a due flush of the settings writes on a queue of its own.
    XDispatch::syncAll();
    // Events are handled after the queues, so that results the queues posted to the GUI thread
    // have arrived when the caller goes on.
    QCoreApplication::processEvents();
}

void QmlTestFixture::reset()
{
    // Objects first, so that their bindings leave force on modules that still exist.
    for (const QPointer<QObject> &object : std::as_const(m_created))
        delete object.data();
    // The list holds QPointers, so an object already destroyed along with its parent was null
    // above and deleting it did nothing.
    m_created.clear();
    QCoreApplication::processEvents();
    // Each detach takes the monitor off the list, which ends the loop. Going from the last to the
    // first undoes the attaching order.
    while (!m_monitors.isEmpty())
        detachMonitor(m_monitors.last()->model());
    VxContext::instance()->setWindow(nullptr);
    // The log goes last, so that it is clear for the next test whatever the others logged.
    const QList<QmlTestFacet *> facets{m_host,  m_settings, m_usage,    m_platform, m_apps,  m_focus,
                                       m_clock, m_kvm,      m_displays, m_bus,      m_files, m_log};
    // Facets are reset once the objects and monitors have gone, so nothing under test reacts to
    // the clock, screens or settings being put back.
    for (QmlTestFacet *facet : facets)
        facet->reset();
}

#include "moc_QmlTestFixture.cpp"
