#include "QmlTestFixture.h"
#include "QmlTestAnimationDriver.h"

#include "QmlTestMonitor.h"
#include "QmlTestPackages.h"
#include "QmlWarningRecorder.h"
#include "ScenarioStandInModel.h"
#include "TestScreens.h"
#include "UpdateRequestCounter.h"

#include <NSRunningApplication.h>
#include <VxKvm.h>
#include <VxPlatformNotifications.h>
#include <VxPlatformProgram.h>

#include <SimulatedMonitor.h>
#include <VxContext.h>
#include <VxTooltipManager.h>
#include <VxDataCollection.h>
#include <VxFocusAction.h>
#include <VxModelModuleInterface.h>
#include <VxMonitorModel.h>
#include <VxPackagesInterface.h>
#include <VxPlatform.h>
#include <VxPlatformFocusMode.h>
#include <VxPlatformNotifications.h>
#include <VxPlatformProgram.h>
#include <XDispatch.h>
#include <XEnvironment.h>

#include <algorithm>

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QtDebug>

QmlTestFixture::QmlTestFixture(QObject *parent)
    : QObject(parent)
    , m_clockScope(std::make_unique<FakeClock::Scope>(m_clock))
    , m_packages(new QmlTestPackages(this))
{
    // First-use hint bubbles sit in the window's overlay and would catch the test's clicks.
    VxContext::instance()->tooltipManager()->setHintsEnabled(false);
    // Links are recorded, never handed to a browser.
    VxContext::instance()->setExternalUrlOpener([this](const QUrl &url) {
        m_openedUrls.append(url.toString());
        return true;
    });
    connect(VxContext::instance(), &VxContext::monitorListUpdateRequested, this, [this] { ++m_monitorListChecks; });
    connect(VxContext::instance(), &VxContext::settingsRequested, this, [this](int page) { m_openedSettings.append(page); });
}

QmlTestFixture::~QmlTestFixture()
{
    VxContext::instance()->setExternalUrlOpener({});
    reset();
    m_ownWindow.reset();
}

QString QmlTestFixture::defaultPluginDir()
{
    return QStringLiteral(VISTREL_PLUGIN_DIR);
}

int QmlTestFixture::loadPackages(const QString &folder)
{
    return m_packages->loadFrom(folder);
}

void QmlTestFixture::prepareEngine(QQmlEngine *engine)
{
    // Installed once logging runs, so that the recorder sees messages before the test log does.
    if (!m_recorder)
        m_recorder = std::make_unique<QmlWarningRecorder>();
    engine->addImportPath(QStringLiteral(VISTREL_QML_IMPORT_DIR));
    for (const QString &name : m_packages->names())
        engine->addImportPath(QmlTestPackages::importPath(name));
    engine->rootContext()->setContextProperty(QStringLiteral("fixture"), this);
    m_engine = engine;
}

QStringList QmlTestFixture::packageNames() const
{
    return m_packages->names();
}

QQuickWindow *QmlTestFixture::ownWindow()
{
    if (!m_ownWindow) {
        m_ownWindow = std::make_unique<QQuickWindow>();
        m_ownWindow->resize(800, 600);
        m_ownWindow->show();
    }
    return m_ownWindow.get();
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

QObject *QmlTestFixture::attachMonitorOnScreen(const QString &packageName, const QString &model, int screenIndex,
                                               const QString &serial)
{
    QScreen *screen = TestScreens::screenAt(screenIndex);
    return screen ? attach(packageName, model, serial, false, screen) : nullptr;
}

QObject *QmlTestFixture::attach(const QString &packageName, const QString &model, const QString &serial, bool builtIn,
                                QScreen *screen)
{
    armThreadRule();
    if (m_recorder)
        m_recorder->ensureInstalled();
    VxPackagesInterface *package = m_packages->package(packageName);
    if (!package || !package->monitors().contains(model)) {
        qWarning() << "[QmlTestFixture] no package" << packageName << "serving" << model;
        return nullptr;
    }
    const QString serialNumber = serial.isEmpty() ? QStringLiteral("QT%1").arg(++m_serials, 5, 10, QLatin1Char('0'))
                                                  : serial;
    return addMonitor(new QmlTestMonitor(package, packageName, model, serialNumber, builtIn, screen, this));
}

QObject *QmlTestFixture::attachScenarioStandIn(const QString &model, const QString &serial)
{
    armThreadRule();
    if (m_recorder)
        m_recorder->ensureInstalled();
    const QString serialNumber = serial.isEmpty() ? QStringLiteral("QT%1").arg(++m_serials, 5, 10, QLatin1Char('0'))
                                                  : serial;
    const auto construct = [](QObject *parent, QSharedPointer<MonitorInfo> info) -> VxMonitorModel * {
        return new ScenarioStandInModel(parent, info);
    };
    return addMonitor(new QmlTestMonitor(construct, QStringLiteral("OstraPackage"), model, serialNumber, this));
}

QObject *QmlTestFixture::addMonitor(QmlTestMonitor *monitor)
{
    if (!monitor->model()) {
        delete monitor;
        return nullptr;
    }
    m_monitors.append(monitor);
    // The model is the test monitor's: a test that drops the returned reference must not let
    // the JavaScript collector delete a model that VxContext still lists.
    QQmlEngine::setObjectOwnership(monitor->model(), QQmlEngine::CppOwnership);
    publishMonitors();
    if (!VxContext::instance()->currentMonitorModel())
        setCurrentMonitor(monitor->model());
    monitor->drain();
    return monitor->model();
}

void QmlTestFixture::detachMonitor(QObject *model)
{
    QmlTestMonitor *monitor = monitorOf(model);
    if (!monitor)
        return;
    m_monitors.removeOne(monitor);
    if (VxContext::instance()->currentMonitorModel() == model)
        VxContext::instance()->setCurrentMonitorModel(nullptr);
    publishMonitors();
    delete monitor;
}

void QmlTestFixture::setCurrentMonitor(QObject *model)
{
    for (QmlTestMonitor *monitor : std::as_const(m_monitors))
        monitor->model()->setCurrentModel(monitor->model() == model);
    VxContext::instance()->setCurrentMonitorModel(monitorOf(model) ? model : nullptr);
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
    armThreadRule();
    if (m_recorder)
        m_recorder->ensureInstalled();
    auto *parentItem = qobject_cast<QQuickItem *>(parent);
    QQmlEngine *engine = parent ? qmlEngine(parent) : nullptr;
    if (!engine)
        engine = m_engine;
    if (!engine) {
        qWarning() << "[QmlTestFixture] no QML engine to create" << url;
        return nullptr;
    }
    QQuickWindow *window = parentItem && parentItem->window() ? parentItem->window() : ownWindow();
    if (!parentItem)
        parentItem = window->contentItem();
    VxContext::instance()->setWindow(window);

    QQmlComponent component(engine, url);
    if (component.isError()) {
        qWarning().noquote() << "[QmlTestFixture] cannot load" << url.toString() << component.errorString();
        return nullptr;
    }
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
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        initial.insert(it.key(), it.value());
    component.setInitialProperties(object, initial);
    if (auto *item = qobject_cast<QQuickItem *>(object))
        item->setParentItem(parentItem);
    component.completeCreate();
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
    if (!object || !m_created.removeAll(object))
        return;
    delete object;
    QCoreApplication::processEvents();
}

QVariantMap QmlTestFixture::hostProperties(QObject *monitor, QQuickWindow *window, QQmlEngine *engine,
                                           QObject *owner) const
{
    auto *model = qobject_cast<VxMonitorModel *>(monitor);
    QmlTestMonitor *testMonitor = monitorOf(monitor);
    QVariantMap members;
    members.insert(QStringLiteral("monitor"), QVariant::fromValue<QObject *>(monitor));
    members.insert(QStringLiteral("mainWindow"), QVariant::fromValue<QObject *>(window));
    members.insert(QStringLiteral("isCurrentModel"), model ? model->isCurrentModel() : false);

    if (testMonitor) {
        if (QObject *strings = createPackageStrings(testMonitor->packageName(), engine)) {
            strings->setParent(owner);
            members.insert(QStringLiteral("translator"), QVariant::fromValue(strings));
        }
    }

    // The palettes as the host hands them over: the control palette of the scheme and the
    // package's theme palette.
    const int themeIndex = testMonitor ? m_packages->package(testMonitor->packageName())->themePaletteIndex() : 0;
    QQmlComponent palettes(engine);
    palettes.setData(QStringLiteral("import QtQuick\nimport Vistrel.Style\nQtObject {\n"
                                    "    readonly property var controlPalette: VxStyle.controlPalette\n"
                                    "    readonly property var themePalette: VxStyle.themePalette(%1)\n}\n")
                         .arg(themeIndex)
                         .toUtf8(),
                     QUrl(QStringLiteral("qrc:/QmlTestFixture/Palettes.qml")));
    if (QObject *source = palettes.create()) {
        members.insert(QStringLiteral("controlPalette"), source->property("controlPalette"));
        members.insert(QStringLiteral("themePalette"), source->property("themePalette"));
        delete source;
    } else {
        qWarning().noquote() << "[QmlTestFixture] no palettes:" << palettes.errorString();
    }
    return members;
}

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

int QmlTestFixture::registerValue(QObject *monitor, int code) const
{
    QmlTestMonitor *testMonitor = monitorOf(monitor);
    return testMonitor ? testMonitor->simulator()->value(quint8(code)) : -1;
}

void QmlTestFixture::setRegister(QObject *monitor, int code, int value)
{
    if (QmlTestMonitor *testMonitor = monitorOf(monitor))
        testMonitor->simulator()->setValue(quint8(code), value);
}

void QmlTestFixture::setFailing(QObject *monitor, int code, bool failing)
{
    if (QmlTestMonitor *testMonitor = monitorOf(monitor))
        testMonitor->simulator()->setFailing(quint8(code), failing);
}

QVariantList QmlTestFixture::writesTo(QObject *monitor, int code) const
{
    QVariantList values;
    if (QmlTestMonitor *testMonitor = monitorOf(monitor)) {
        for (const SimulatedMonitor::Transaction &t : testMonitor->simulator()->transcript()) {
            if (t.direction == SimulatedMonitor::Direction::Write && t.code == code && t.success)
                values.append(t.value);
        }
    }
    return values;
}

QVariantList QmlTestFixture::transcript(QObject *monitor) const
{
    QVariantList list;
    if (QmlTestMonitor *testMonitor = monitorOf(monitor)) {
        for (const SimulatedMonitor::Transaction &t : testMonitor->simulator()->transcript()) {
            list.append(QVariantMap{
                {QStringLiteral("direction"),
                 t.direction == SimulatedMonitor::Direction::Write ? QStringLiteral("write") : QStringLiteral("read")},
                {QStringLiteral("code"), int(t.code)},
                {QStringLiteral("value"), t.value},
                {QStringLiteral("success"), t.success},
                {QStringLiteral("startMs"), qint64(t.startMs)},
                {QStringLiteral("endMs"), qint64(t.endMs)},
            });
        }
    }
    return list;
}

void QmlTestFixture::clearTranscript(QObject *monitor)
{
    if (QmlTestMonitor *testMonitor = monitorOf(monitor))
        testMonitor->simulator()->clearTranscript();
}

void QmlTestFixture::drain()
{
    // A task on one queue may post to the other (a timed round starts on the GUI queue and reads
    // on the monitor's): a few passes reach the end of every such chain.
    for (int pass = 0; pass < 3; ++pass) {
        for (QmlTestMonitor *monitor : std::as_const(m_monitors))
            monitor->drain();
        XDispatch::main()->sync();
    }
    QCoreApplication::processEvents();
}

void QmlTestFixture::holdQueue(QObject *monitor)
{
    if (QmlTestMonitor *testMonitor = monitorOf(monitor))
        testMonitor->holdQueue();
}

void QmlTestFixture::releaseQueue(QObject *monitor)
{
    if (QmlTestMonitor *testMonitor = monitorOf(monitor))
        testMonitor->releaseQueue();
    drain();
}

void QmlTestFixture::syncModule(QObject *monitor, const QString &moduleClassName)
{
    auto *model = qobject_cast<VxMonitorModel *>(monitor);
    VxModelModuleInterface *module = model ? model->module(moduleClassName) : nullptr;
    if (!module) {
        qWarning() << "[QmlTestFixture] no module" << moduleClassName << "to sync";
        return;
    }
    model->forceSyncModule(module);
    drain();
}

void QmlTestFixture::advanceClock(int ms)
{
    m_clock.advance(ms);
    drain();
    if (m_animationDriver)
        m_animationDriver->advanceBy(ms);
}

void QmlTestFixture::holdAnimations()
{
    if (m_animationDriver)
        return;
    m_animationDriver = std::make_unique<QmlTestAnimationDriver>();
    m_animationDriver->install();
}

QVariantList QmlTestFixture::usageEvents(int action) const
{
    QVariantList list;
    for (const VxUsageEvent &event : VxDataCollection::recordedEvents()) {
        if (action >= 0 && event.action != action)
            continue;
        list.append(QVariantMap{
            {QStringLiteral("kind"),
             event.kind == VxUsageEvent::Kind::OnOff ? QStringLiteral("onoff") : QStringLiteral("custom")},
            {QStringLiteral("action"), event.action},
            {QStringLiteral("source"), event.source},
            {QStringLiteral("value"), event.value},
            {QStringLiteral("parameters"), event.parameters},
            {QStringLiteral("moduleName"), event.moduleName},
            {QStringLiteral("modelName"), event.modelName},
            {QStringLiteral("serialNumber"), event.serialNumber},
            {QStringLiteral("packageName"), event.packageName},
        });
    }
    return list;
}

void QmlTestFixture::clearUsageEvents()
{
    VxDataCollection::clearRecordedEvents();
}

QStringList QmlTestFixture::messages() const
{
    return m_recorder ? m_recorder->messages() : QStringList();
}

void QmlTestFixture::clearMessages()
{
    if (!m_recorder)
        return;
    m_recorder->ensureInstalled();
    m_recorder->clear();
}

void QmlTestFixture::reset()
{
    // Objects first, so that their bindings leave force on modules that still exist.
    for (const QPointer<QObject> &object : std::as_const(m_created))
        delete object.data();
    m_created.clear();
    QCoreApplication::processEvents();
    while (!m_monitors.isEmpty())
        detachMonitor(m_monitors.last()->model());
    VxContext::instance()->setWindow(nullptr);
    VxContext::instance()->setActAsMacos(false);
    m_openedUrls.clear();
    m_monitorListChecks = 0;
    m_openedSettings.clear();
    QSettings().clear();
    VxDataCollection::clearRecordedEvents();
    VxPlatform::instance()->reset();
    m_iccFolder.reset();
    XEnvironment::clearOverrides();
    VxPlatformProgram::instance()->clearApplications();
    // The packages' Focus mirrors outlive the test: an empty mode list reaches them as a change.
    VxPlatformFocusMode::instance()->reset();
    VxPlatformFocusMode::instance()->setModes({});
    if (m_animationDriver) {
        m_animationDriver->uninstall();
        m_animationDriver.reset();
    }
    VxPlatformProgram::instance()->clearApplicationGeometries();
    VxKvm::instance()->reset();
    m_screens.reset();
    qDeleteAll(m_updateCounters);
    m_updateCounters.clear();
    clearMessages();
}

void QmlTestFixture::setSetting(const QString &key, const QVariant &value)
{
    QSettings().setValue(key, value);
}

void QmlTestFixture::setEnv(const QString &key, const QVariant &value)
{
    XEnvironment::setOverride(key, value);
}

void QmlTestFixture::pressKey(int modifiers, int key, bool autoRepeat)
{
    VxPlatformNotifications::instance()->pressKey(
        QKeyCombination(Qt::KeyboardModifiers(modifiers), Qt::Key(key)), autoRepeat);
    drain();
}

void QmlTestFixture::registerApplication(const QString &appId, const QString &displayName, const QUrl &url)
{
    VxPlatformProgram::instance()->registerApplication(appId, displayName, url);
}

void QmlTestFixture::setBrowserPermission(const QString &browserId, bool granted)
{
    VxPlatformProgram::instance()->setBrowserPermission(browserId, granted);
}

namespace {
// A window made from the host's chooser file (its QML type derives from the file's name).
bool isApplicationChooser(const QObject *window)
{
    for (const QMetaObject *meta = window->metaObject(); meta; meta = meta->superClass()) {
        if (QByteArray(meta->className()).startsWith("VxPopupSelectApplication"))
            return true;
    }
    return false;
}
} // namespace

bool QmlTestFixture::answerApplicationChooser(const QUrl &fileUrl)
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    const auto chooser = std::find_if(windows.cbegin(), windows.cend(), [](const QWindow *window) {
        return window->isVisible() && isApplicationChooser(window);
    });
    if (chooser == windows.cend()) {
        qWarning() << "[QmlTestFixture] no application chooser is open";
        return false;
    }
    QWindow *window = *chooser;
    // Answered: its closing is no cancel.
    window->setProperty("_answered", true);
    QMetaObject::invokeMethod(window, "fileSelected", Q_ARG(QUrl, fileUrl));
    QMetaObject::invokeMethod(window, "closeWindow");
    drain();
    return true;
}

void QmlTestFixture::activateApplication(const QString &appId, const QString &name, const QUrl &url)
{
    VxPlatformNotifications::instance()->activateApplication(appId, name, url);
    drain();
}

void QmlTestFixture::setActAsMacos(bool actAsMacos)
{
    VxContext::instance()->setActAsMacos(actAsMacos);
}

QList<QObject *> QmlTestFixture::shownTrayBands() const
{
    QList<QObject *> shown;
    for (QObject *band : VxContext::instance()->trayBands()) {
        if (band->property("visible").toBool())
            shown.append(band);
    }
    return shown;
}

bool QmlTestFixture::triggerTrayBand(int index)
{
    const QList<QObject *> shown = shownTrayBands();
    if (index < 0 || index >= shown.size()) {
        qWarning() << "[QmlTestFixture] no shown menu-bar band" << index;
        return false;
    }
    QMetaObject::invokeMethod(shown.at(index), "triggered");
    drain();
    return true;
}

QmlTestMonitor *QmlTestFixture::monitorOf(QObject *model) const
{
    if (!model)
        return nullptr;
    for (QmlTestMonitor *monitor : m_monitors) {
        if (monitor->model() == model)
            return monitor;
    }
    return nullptr;
}

void QmlTestFixture::publishMonitors()
{
    QList<QObject *> models;
    for (QmlTestMonitor *monitor : std::as_const(m_monitors))
        models.append(monitor->model());
    VxContext::instance()->setMonitorList(models);
}

// ---- screens, displays and the desktop

namespace {

QVariantMap modeMap(const VxDisplayState::Mode &mode)
{
    return {{QStringLiteral("width"), mode.size.width()},
            {QStringLiteral("height"), mode.size.height()},
            {QStringLiteral("frequency"), mode.frequency},
            {QStringLiteral("hidpi"), mode.hidpi}};
}

} // namespace

void QmlTestFixture::armThreadRule()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("belongs on the GUI thread")));
}

void QmlTestFixture::expectWrongThreadCall()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("belongs on the GUI thread")));
}

bool QmlTestFixture::setScreens(const QVariantList &geometries)
{
    QList<QRect> rects;
    for (const QVariant &geometry : geometries)
        rects.append(geometry.toRectF().toRect());
    if (!m_screens)
        m_screens = std::make_unique<TestScreens>();
    return m_screens->setScreens(rects);
}

bool QmlTestFixture::placePointer(const QPointF &globalPosition)
{
    const QPoint target = globalPosition.toPoint();
    QCursor::setPos(target);
    if (QCursor::pos() == target)
        return true;
    qWarning() << "[QmlTestFixture] the platform keeps the pointer at" << QCursor::pos() << "instead of" << target;
    return false;
}

int QmlTestFixture::updateRequests(QObject *window)
{
    auto *watched = qobject_cast<QWindow *>(window);
    if (!watched) {
        qWarning() << "[QmlTestFixture] updateRequests needs a window, not" << window;
        return -1;
    }
    for (UpdateRequestCounter *counter : std::as_const(m_updateCounters)) {
        if (counter->window() == watched)
            return counter->count();
    }
    m_updateCounters.append(new UpdateRequestCounter(watched, this));
    return 0;
}

bool QmlTestFixture::moveMonitorToScreen(QObject *monitor, int screenIndex)
{
    QmlTestMonitor *testMonitor = monitorOf(monitor);
    QScreen *screen = TestScreens::screenAt(screenIndex);
    if (!testMonitor || !testMonitor->model() || !screen)
        return false;
    testMonitor->info()->screen = screen;
    testMonitor->model()->setScreen(screen);
    drain();
    return true;
}

QVariantMap QmlTestFixture::displayState(QObject *monitor) const
{
    const QmlTestMonitor *testMonitor = monitorOf(monitor);
    if (!testMonitor)
        return {};
    const VxDisplayState state = VxPlatform::instance()->displayState(testMonitor->info());
    QVariantList modes;
    for (const VxDisplayState::Mode &mode : state.modes)
        modes.append(modeMap(mode));
    QVariantList scalings;
    for (const int scaling : state.scalings)
        scalings.append(scaling);
    QVariantMap map = modeMap(state.current);
    map.insert(QStringLiteral("width"), state.desktopSize().width());
    map.insert(QStringLiteral("height"), state.desktopSize().height());
    map.insert(QStringLiteral("modes"), modes);
    map.insert(QStringLiteral("scalings"), scalings);
    map.insert(QStringLiteral("scaling"), state.scaling);
    map.insert(QStringLiteral("pivot"), state.pivot);
    return map;
}

bool QmlTestFixture::applyDisplayMap(QObject *monitor, const QVariantMap &map, bool fromSystem)
{
    const QmlTestMonitor *testMonitor = monitorOf(monitor);
    if (!testMonitor) {
        qWarning() << "[QmlTestFixture] no such monitor to script its display";
        return false;
    }
    const VxDisplayState state = VxPlatform::instance()->displayState(testMonitor->info()).changedBy(map);
    VxPlatform *platform = VxPlatform::instance();
    const bool applied = fromSystem ? platform->changeDisplayFromSystem(testMonitor->info(), state)
                                    : platform->setDisplayState(testMonitor->info(), state);
    drain();
    return applied;
}

bool QmlTestFixture::scriptDisplay(QObject *monitor, const QVariantMap &state)
{
    return applyDisplayMap(monitor, state, false);
}

bool QmlTestFixture::changeDisplayFromSystem(QObject *monitor, const QVariantMap &state)
{
    return applyDisplayMap(monitor, state, true);
}

void QmlTestFixture::setDisplayFailing(QObject *monitor, bool failing)
{
    if (const QmlTestMonitor *testMonitor = monitorOf(monitor))
        VxPlatform::instance()->setDisplayFailing(testMonitor->info(), failing);
}

void QmlTestFixture::playDrag(const QString &appId, const QVariantList &points)
{
    QList<QPointF> path;
    for (const QVariant &point : points)
        path.append(point.toPointF());
    NSRunningApplication application(appId, appId, QUrl());
    VxPlatformNotifications::instance()->playDrag(&application, path);
    drain();
}

QVariantList QmlTestFixture::applicationGeometries() const
{
    QVariantList list;
    for (const VxPlatformProgram::ApplicationGeometry &entry : VxPlatformProgram::instance()->applicationGeometries())
        list.append(QVariantMap{{QStringLiteral("appId"), entry.appId}, {QStringLiteral("geometry"), entry.geometry}});
    return list;
}

void QmlTestFixture::setFocusModes(const QVariantList &modes)
{
    QList<QPair<QString, QString>> list;
    for (const QVariant &mode : modes) {
        if (mode.canConvert<QVariantMap>() && mode.toMap().contains(QStringLiteral("id"))) {
            const QVariantMap map = mode.toMap();
            list.append({map.value(QStringLiteral("id")).toString(), map.value(QStringLiteral("name")).toString()});
        } else {
            const QVariantList pair = mode.toList();
            list.append({pair.value(0).toString(), pair.value(1).toString()});
        }
    }
    VxPlatformFocusMode::instance()->setModes(list);
    drain();
}

void QmlTestFixture::setFocusMode(const QString &modeId)
{
    VxPlatformFocusMode::instance()->setCurrentMode(modeId);
    drain();
}

void QmlTestFixture::setFocusGrant(bool required, bool granted)
{
    VxPlatformFocusMode::instance()->setGrantRequired(required);
    VxPlatform::instance()->setFullDiskAccessGranted(granted);
}

QObject *QmlTestFixture::registerFocusAction(QObject *monitor, const QString &modeId, QObject *module,
                                             const QVariantMap &properties)
{
    auto *model = qobject_cast<VxMonitorModel *>(monitor);
    auto *target = qobject_cast<VxModelModuleInterface *>(module);
    if (!model || !target) {
        qWarning() << "[QmlTestFixture] registerFocusAction needs a monitor and one of its modules";
        return nullptr;
    }
    return model->registerFocusAction(modeId, target, properties);
}

QStringList QmlTestFixture::openedApplications() const
{
    return VxPlatformProgram::instance()->openedApplications();
}

QStringList QmlTestFixture::platformCalls() const
{
    return VxPlatform::instance()->calls();
}

QStringList QmlTestFixture::kvmCalls() const
{
    return VxKvm::instance()->calls();
}

void QmlTestFixture::setKvmConnected(bool connected)
{
    VxKvm::instance()->setConnected(connected);
    drain();
}

void QmlTestFixture::setKvmDriverInstalled(bool installed)
{
    VxKvm::instance()->setDriverInstalled(installed);
    drain();
}

void QmlTestFixture::crossKvmEdge()
{
    VxKvm::instance()->simulateEdgeCrossing();
    drain();
}

void QmlTestFixture::clearFocusActions(QObject *monitor)
{
    if (auto *model = qobject_cast<VxMonitorModel *>(monitor))
        model->clearFocusActions();
}

bool QmlTestFixture::createSymlink(const QUrl &target, const QUrl &link) const
{
    if (!target.isLocalFile() || !link.isLocalFile())
        return false;
    QDir().mkpath(QFileInfo(link.toLocalFile()).absolutePath());
    // A link an earlier run left in the folder is made again.
    if (QFileInfo(link.toLocalFile()).isSymLink())
        QFile::remove(link.toLocalFile());
    return QFile::link(target.toLocalFile(), link.toLocalFile());
}

bool QmlTestFixture::writeTextFile(const QUrl &url, const QString &text) const
{
    if (!url.isLocalFile())
        return false;
    QDir().mkpath(QFileInfo(url.toLocalFile()).absolutePath());
    QFile file(url.toLocalFile());
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toLatin1()) == text.size();
}

QString QmlTestFixture::readFileLatin1(const QUrl &url) const
{
    QFile file(url.toLocalFile());
    return url.isLocalFile() && file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

void QmlTestFixture::useTemporaryIccFolder()
{
    m_iccFolder = std::make_unique<QTemporaryDir>();
    VxPlatform::instance()->setIccFolder(m_iccFolder->path());
}
