#include "HostSession.h"

#include "HostAudioOutputs.h"

#include "HostDisplayDescription.h"
#include "HostMonitor.h"
#include "HostMonitorNames.h"
#include "HostSettingDefaults.h"
#include "SimulatedMonitorDescription.h"

#include <MonitorInfo.h>
#include <SimulatedMonitor.h>
#include <VxBundleTranslation.h>
#include <VxContext.h>
#include <VxFocusAction.h>
#include <VxKvm.h>
#include <VxMediaDevices.h>
#include <VxModelModuleInterface.h>
#include <VxMonitorModel.h>
#include <VxPlatformFocusMode.h>
#include <VxPlatformNotifications.h>
#include <VxPlatformProgram.h>
#include <VxPackagesInterface.h>
#include <VxPlatform.h>
#include <XDispatch.h>
#include <XEnvironment.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QMetaEnum>
#include <QScreen>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTextStream>
#include <QTranslator>
#include <QtDebug>

#include <algorithm>

HostSession::HostSession(const HostOptions &options, QObject *parent)
    : QObject(parent)
    , m_options(options)
    , m_tileChoices(XEnvironment::settingsFile())
{
    HostSettingDefaults::apply();
    // The system's table of installed applications, which the picker and the modules consult.
    for (auto it = options.applications.cbegin(); it != options.applications.cend(); ++it) {
        const QString name = it.value().toString();
        VxPlatformProgram::instance()->registerApplication(
            it.key(), name, QUrl::fromLocalFile(QStringLiteral("/Applications/%1.app").arg(name)));
    }
    // The system's Focus modes, set before any package builds its Focus mirror.
    VxPlatformFocusMode *focus = VxPlatformFocusMode::instance();
    focus->setGrantRequired(options.focusGrantRequired);
    if (!options.focusModes.isEmpty())
        focus->setModes(options.focusModes);
    if (!options.focusOn.isEmpty())
        focus->setCurrentMode(options.focusOn);
    connect(VxPlatformNotifications::instance(), &VxPlatformNotifications::systemSettingsOpened, this,
            [this](VxPlatformNotifications::SettingsPanel panel) {
                const QString name = QString::fromLatin1(
                    QMetaEnum::fromType<VxPlatformNotifications::SettingsPanel>().valueToKey(int(panel)));
                qInfo().noquote() << "[vistrel-host] the system would open its settings:" << name;
                if (name == m_openedSystemSettings)
                    return;
                m_openedSystemSettings = name;
                Q_EMIT openedSystemSettingsChanged();
            });
    // Start-up asks for the monitors more than once (the first monitor's tiles compile before any
    // monitor attaches): the description file is read here, once.
    m_requested = readRequestedMonitors(&m_requestError);
}

QStringList HostSession::focusModes() const
{
    QStringList ids;
    for (const auto &mode : m_options.focusModes)
        ids.append(mode.first);
    return ids;
}

void HostSession::dismissSystemSettingsNotice()
{
    if (m_openedSystemSettings.isEmpty())
        return;
    m_openedSystemSettings.clear();
    Q_EMIT openedSystemSettingsChanged();
}

QStringList HostSession::focusModeNames() const
{
    QStringList names;
    for (const auto &mode : m_options.focusModes)
        names.append(mode.second.isEmpty() ? mode.first : mode.second);
    return names;
}

QStringList HostSession::applicationNames() const
{
    QStringList names;
    for (auto it = m_options.applications.cbegin(); it != m_options.applications.cend(); ++it)
        names.append(it.value().toString().isEmpty() ? it.key() : it.value().toString());
    return names;
}

void HostSession::setFocusMode(const QString &modeId)
{
    VxPlatformFocusMode::instance()->setCurrentMode(modeId);
}

bool HostSession::registerFocusAction(QObject *model, const QString &modeId, QObject *module,
                                      const QVariantMap &properties)
{
    auto *monitorModel = qobject_cast<VxMonitorModel *>(model);
    auto *target = qobject_cast<VxModelModuleInterface *>(module);
    if (!monitorModel || !target || properties.isEmpty()) {
        qWarning() << "[HostSession] a focus action needs a monitor model, one of its modules and values";
        return false;
    }
    return monitorModel->registerFocusAction(modeId, target, properties) != nullptr;
}

void HostSession::activateApplication(const QString &appId)
{
    if (appId.isEmpty())
        return;
    const QString name = m_options.applications.value(appId).toString();
    VxPlatformNotifications::instance()->activateApplication(
        appId, name, name.isEmpty() ? QUrl() : QUrl::fromLocalFile(QStringLiteral("/Applications/%1.app").arg(name)));
}

HostSession::~HostSession()
{
    // Also where the host ends without its event loop (a screenshot): the smart-KVM session ends
    // once instead of going from monitor to monitor as they go.
    VxKvm::instance()->endForQuit();
    for (HostMonitor *monitor : std::as_const(m_monitors)) {
        if (monitor->model())
            monitor->model()->fireExitEvents();
    }
    qDeleteAll(m_monitors);
}

bool HostSession::loadPackages(QString *error)
{
    // Only the package of the monitor shown first: another package's plug-in, resources and
    // translations would load before that monitor's tiles for nothing, and the other monitors
    // attach after them. Without monitors asked for, each package shows one, and a list names
    // them all.
    const QStringList wanted = m_options.listOnly ? QStringList() : packagesOfRequestedMonitors();
    loadFromPluginDir(wanted.mid(0, 1));
    if (m_loader.packages().isEmpty()) {
        *error = QStringLiteral("no package plug-in found in %1").arg(m_options.pluginDir);
        return false;
    }
    return true;
}

void HostSession::loadFromPluginDir(const QStringList &names)
{
    m_loader.loadFrom(m_options.pluginDir, names);
    // A package not found by name (a malformed request, a name its class does not bear) has
    // everything load, so that the warning about its monitor lists every package there is.
    const bool allFound = std::all_of(names.cbegin(), names.cend(),
                                      [this](const QString &name) { return m_loader.package(name) != nullptr; });
    if (!allFound)
        m_loader.loadFrom(m_options.pluginDir);
    if (m_translatorsInstalled)
        installTranslators();
}

const LoadedPackage *HostSession::packageNamed(const QString &name)
{
    if (!m_loader.package(name))
        loadFromPluginDir({name});
    return m_loader.package(name);
}

void HostSession::printList(QTextStream &out) const
{
    for (const LoadedPackage &package : m_loader.packages()) {
        out << package.name << "  (" << package.filePath << ")\n";
        out << "  models:\n";
        for (const QString &model : package.interface->monitors())
            out << "    " << model << "\n";
        out << "  widgets:\n";
        const QStringList hidden = package.interface->defaultHiddenWidgets();
        for (const QUrl &url : package.interface->widgets()) {
            const bool isHidden = HostTileChoices::hiddenByDefault(hidden, url);
            out << "    " << url.toString() << (isHidden ? "  (hidden by default)" : "") << "\n";
        }
    }
}

bool HostSession::startAudioOutputs(QString *error)
{
    if (!m_audioOutputs)
        m_audioOutputs = new HostAudioOutputs(this);
    if (!m_options.audioOutputsFile.isEmpty())
        return m_audioOutputs->loadFile(m_options.audioOutputsFile, error);
    // The first to reach the machine's audio server, which says plainly when none answers.
    VxMediaDevices::instance();
    m_audioOutputs->start(monitorSpeakers());
    return true;
}

QList<HostAudioOutputs::MonitorSpeaker> HostSession::monitorSpeakers() const
{
    // A monitor has a speaker of its own when its volume module says so.
    QList<HostAudioOutputs::MonitorSpeaker> speakers;
    for (HostMonitor *monitor : std::as_const(m_monitors)) {
        const QObject *volume =
            monitor->modelObject() ? monitor->modelObject()->property("volume").value<QObject *>() : nullptr;
        if (volume && volume->property("volumeEnable").toBool())
            speakers.append({monitor->model()->modelName(), monitor->model()->serialNumber(),
                             monitor->model()->info()->nativeDisplayId});
    }
    return speakers;
}

bool HostSession::attachFirstMonitor(QString *error)
{
    const QList<SimulatedMonitorDescription> descriptions = requestedMonitors(error);
    if (!error->isEmpty())
        return false;
    int ordinal = 0;
    for (const SimulatedMonitorDescription &description : descriptions) {
        ++ordinal;
        if (!m_monitors.isEmpty()) {
            m_waiting.append({description, ordinal});
            continue;
        }
        if (HostMonitor *monitor = attach(description, ordinal))
            m_monitors.append(monitor);
    }
    if (m_monitors.isEmpty()) {
        *error = QStringLiteral("no simulated monitor could be attached");
        return false;
    }
    publishToQml();
    Q_EMIT monitorsChanged();
    return true;
}

void HostSession::attachOtherMonitors()
{
    if (m_waiting.isEmpty())
        return;
    // Their packages load together: each translation installed is a language change, which has
    // every text on show translated again.
    loadFromPluginDir(requestedPackages());
    for (const auto &[description, ordinal] : std::as_const(m_waiting)) {
        if (HostMonitor *monitor = attach(description, ordinal))
            m_monitors.append(monitor);
    }
    m_waiting.clear();
    publishToQml();
    Q_EMIT monitorsChanged();
    // Their speakers join the audio outputs, as a monitor's do when it is plugged in.
    if (m_audioOutputs && m_options.audioOutputsFile.isEmpty())
        m_audioOutputs->start(monitorSpeakers());
}

QList<SimulatedMonitorDescription> HostSession::requestedMonitors(QString *error) const
{
    *error = m_requestError;
    if (!error->isEmpty())
        return {};
    QList<SimulatedMonitorDescription> descriptions = m_requested;
    if (descriptions.isEmpty()) {
        // By default one monitor of each package's first model.
        for (const LoadedPackage &package : m_loader.packages()) {
            const QStringList models = package.interface->monitors();
            if (!models.isEmpty()) {
                SimulatedMonitorDescription description;
                description.package = package.name;
                description.model = models.first();
                descriptions.append(description);
            }
        }
    }
    return descriptions;
}

QList<SimulatedMonitorDescription> HostSession::readRequestedMonitors(QString *error) const
{
    QList<SimulatedMonitorDescription> descriptions;
    for (const QString &text : m_options.monitorModels) {
        SimulatedMonitorDescription description;
        if (!SimulatedMonitorDescription::fromCommandLine(text, &description, error))
            return {};
        descriptions.append(description);
    }
    if (!m_options.monitorsFile.isEmpty()) {
        descriptions += SimulatedMonitorDescription::fromFile(m_options.monitorsFile, error);
        if (!error->isEmpty())
            return {};
    }
    return descriptions;
}

HostMonitor *HostSession::attach(const SimulatedMonitorDescription &description, int ordinal)
{
    const LoadedPackage *package = packageNamed(description.package);
    if (!package) {
        QStringList names;
        for (const LoadedPackage &loaded : m_loader.packages())
            names.append(loaded.name);
        qWarning().noquote() << QStringLiteral("[HostSession] no package \"%1\" for monitor %2; the packages are %3")
                                    .arg(description.package, description.model, names.join(QStringLiteral(", ")));
        return nullptr;
    }
    if (!package->interface->monitors().contains(description.model)) {
        qWarning() << "[HostSession]" << description.package << "does not serve the model" << description.model;
        return nullptr;
    }

    auto simulator = std::make_shared<SimulatedMonitor>();
    simulator->seedForModel(description.model);
    startLoopingOnMute(*simulator);
    if (!description.simulator.isEmpty() && !simulator->loadJson(description.simulator))
        qWarning() << "[HostSession] ignoring a malformed simulator description for" << description.model;
    const int latency = description.busLatencyMs >= 0 ? description.busLatencyMs : m_options.busLatencyMs;
    if (latency >= 0)
        simulator->setDefaultLatency(latency, latency);

    auto info = QSharedPointer<MonitorInfo>::create();
    info->displayId = QString::number(ordinal);
    info->modelName = description.model;
    info->serialNumber = description.serialGiven ? description.serial
                                                 : QStringLiteral("SIM%1").arg(ordinal, 5, 10, QLatin1Char('0'));
    info->connection = description.builtIn ? MonitorInfo::Connection::BuiltIn : MonitorInfo::Connection::DdcCi;
    info->firmwareVersion = description.firmware.isEmpty() ? QStringLiteral("1.0.0") : description.firmware;
    info->panelName = description.panelName.isEmpty() ? description.model : description.panelName;
    info->screen = screenFor(description, ordinal);
    if (!description.builtIn)
        info->transport = simulator;
    // Every simulated display is a real panel's: several modes, some in HiDPI, and scalings to
    // choose from (the screen alone offers one mode); a description changes what it names.
    VxPlatform *platform = VxPlatform::instance();
    const VxDisplayState panel = HostDisplayDescription::apply(platform->displayState(info),
                                                               HostDisplayDescription::defaultDescription(ordinal - 1));
    platform->setDisplayState(info, HostDisplayDescription::apply(panel, description.display));
    platform->setHdrSupported(info, true);

    auto *monitor = new HostMonitor(*package, simulator, info, m_tileChoices, this);
    if (!monitor->buildModel()) {
        delete monitor;
        return nullptr;
    }
    return monitor;
}

void HostSession::startLoopingOnMute(SimulatedMonitor &simulator)
{
    // A controller's looping key fresh from the factory assigns nothing, which its settings page
    // can only show as a key without a function; the host's monitors come with the key muting and
    // unmuting, a function every key table has.
    constexpr quint8 loopingKey = 0x51;
    constexpr int loopMute = 0x0800;
    if (simulator.hasRegister(loopingKey) && simulator.value(loopingKey) == 0)
        simulator.setValue(loopingKey, loopMute);
}

QScreen *HostSession::screenFor(const SimulatedMonitorDescription &description, int ordinal)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (description.screen >= 0) {
        if (description.screen < screens.size())
            return screens.at(description.screen);
        qWarning() << "[HostSession] there is no screen" << description.screen << "for" << description.model
                   << "; it goes on the primary one";
        return QGuiApplication::primaryScreen();
    }
    // Monitor i on screen i while there are screens enough.
    return ordinal - 1 < screens.size() ? screens.at(ordinal - 1) : QGuiApplication::primaryScreen();
}

void HostSession::addImportPaths(QQmlEngine *engine)
{
    for (const LoadedPackage &package : m_loader.packages()) {
        if (m_importedPackages.contains(package.name))
            continue;
        engine->addImportPath(QStringLiteral("qrc:/%1/qml").arg(package.name));
        m_importedPackages.append(package.name);
    }
}

QStringList HostSession::packagesOfRequestedMonitors() const
{
    QStringList names;
    if (!m_requestError.isEmpty())
        return names;
    for (const SimulatedMonitorDescription &description : m_requested) {
        if (!names.contains(description.package))
            names.append(description.package);
    }
    return names;
}

QStringList HostSession::requestedPackages() const
{
    QString error; // attachFirstMonitor() reports a malformed request; here it only leaves out monitors
    QStringList names;
    for (const SimulatedMonitorDescription &description : requestedMonitors(&error)) {
        if (!names.contains(description.package))
            names.append(description.package);
    }
    return names;
}

QList<QUrl> HostSession::qmlOf(const QStringList &packageNames) const
{
    QList<QUrl> urls;
    for (const QString &name : packageNames) {
        if (const LoadedPackage *package = m_loader.package(name)) {
            urls.append(packageStringsUrl(name));
            urls += HostMonitor::shownWidgets(*package, m_tileChoices);
        }
    }
    return urls;
}

QList<QUrl> HostSession::qmlOfFirstMonitor() const
{
    return qmlOf(requestedPackages().mid(0, 1));
}

QList<QUrl> HostSession::qmlOfOtherMonitors() const
{
    return qmlOf(requestedPackages().mid(1));
}

void HostSession::setTileShown(const QUrl &widget, bool shown)
{
    const HostMonitor *monitor = current();
    const LoadedPackage *package = monitor ? m_loader.package(monitor->packageName()) : nullptr;
    if (!package)
        return;
    if (!m_tileChoices.setHidden(package->name, package->interface->defaultHiddenWidgets(),
                                 HostMonitor::shippedWidgets(*package), widget, !shown))
        return;
    qInfo().noquote() << "[HostSession]" << (shown ? "showing" : "hiding") << "the tile"
                      << HostTileChoices::widgetName(widget) << "of" << package->name;
    for (HostMonitor *each : std::as_const(m_monitors)) {
        if (each->packageName() == package->name)
            each->updateTiles();
    }
}

void HostSession::installTranslators()
{
    m_translatorsInstalled = true;
    for (const LoadedPackage &package : m_loader.packages()) {
        if (m_translatedPackages.contains(package.name))
            continue;
        installTranslator(package.name);
        m_translatedPackages.append(package.name);
    }
}

QQmlComponent *HostSession::packageStrings(QQmlEngine *engine, const QString &packageName)
{
    QQmlComponent *&component = m_packageStrings[packageName];
    if (!component) {
        // The package's own file, compiled ahead with the rest of its QML: a snippet importing
        // the package would be compiled here, on the GUI thread, at every start. Still being
        // compiled on the loader thread, it is finished here while this thread waits.
        component = new QQmlComponent(engine, packageStringsUrl(packageName), QQmlComponent::PreferSynchronous, this);
    }
    return component;
}

QUrl HostSession::packageStringsUrl(const QString &packageName)
{
    return QUrl(QStringLiteral("qrc:/%1/qml/%1/Helpers/PackageStrings.qml").arg(packageName));
}

void HostSession::prepareEngine(QQmlEngine *engine)
{
    // Every widget of a package gets that package's PackageStrings as its translator.
    for (HostMonitor *monitor : std::as_const(m_monitors)) {
        if (monitor->translator())
            continue; // prepared with the monitors attached before it
        QQmlComponent *component = packageStrings(engine, monitor->packageName());
        QObject *strings = component->create();
        if (!strings) {
            qWarning() << "[HostSession] no PackageStrings in" << monitor->packageName() << component->errorString();
            continue;
        }
        strings->setParent(monitor);
        monitor->setTranslator(strings);
    }
}

void HostSession::installHostTranslator()
{
    installTranslator(QStringLiteral("vistrel-host"));
}

void HostSession::installTranslator(const QString &bundle)
{
    const QString language = m_options.locale.isEmpty() ? QLocale().name() : m_options.locale;
    auto *translator = new QTranslator(this);
    if (VxBundleTranslation::load(*translator, bundle, language)) {
        QCoreApplication::installTranslator(translator);
        m_translators.append(translator);
    } else {
        delete translator;
    }
}

void HostSession::waitForFirstSync()
{
    for (HostMonitor *monitor : std::as_const(m_monitors)) {
        if (monitor->model())
            monitor->model()->dispatch()->sync();
    }
    XDispatch::main()->sync();
    QCoreApplication::processEvents();
}

QList<QObject *> HostSession::monitorObjects() const
{
    QList<QObject *> objects;
    for (HostMonitor *monitor : m_monitors)
        objects.append(monitor);
    return objects;
}

void HostSession::setCurrentIndex(int index)
{
    if (index < 0 || index >= m_monitors.size() || index == m_currentIndex)
        return;
    if (HostMonitor *previous = current(); previous && previous->model())
        previous->model()->setCurrentModel(false);
    m_currentIndex = index;
    HostMonitor *now = current();
    if (now->model())
        now->model()->setCurrentModel(true);
    VxContext::instance()->setCurrentMonitorModel(now->model());
    Q_EMIT currentIndexChanged();
}

HostMonitor *HostSession::current() const
{
    return m_monitors.value(m_currentIndex);
}

void HostSession::publishToQml()
{
    QList<QObject *> models;
    QList<HostMonitorNames::Monitor> reported;
    for (HostMonitor *monitor : std::as_const(m_monitors)) {
        models.append(monitor->model());
        reported.append({monitor->modelName(), monitor->serialNumber()});
    }
    // A monitor that joins may look like one already there: both are named anew.
    const QStringList titles = HostMonitorNames::titles(reported);
    for (qsizetype i = 0; i < m_monitors.size(); ++i)
        m_monitors.at(i)->setTitle(titles.at(i));
    VxContext::instance()->setMonitorList(models);
}

#include "moc_HostSession.cpp"
