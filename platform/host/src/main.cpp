// vistrel-host: loads the package plug-ins, attaches simulated monitors and shows the
// packages' widgets for them, as the Vistrel application would.

#include "HostOptions.h"
#include "HostSampleApp.h"
#include "HostSession.h"
#include "HostWindow.h"

#include <VxContext.h>
#include <VxKvm.h>
#include <VxSimulatedScreens.h>
#include <VxTooltipManager.h>
#include <XEnvironment.h>

#include <QDir>
#include <QGuiApplication>
#include <QSettings>
#include <QTextStream>

#include <cstdio>
#include <memory>

namespace {

void useSettingsFolder(const QString &dir)
{
    QDir().mkpath(dir);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir);
    XEnvironment::setSettingsFile(QDir(dir).filePath(QStringLiteral("vistrel-host.ini")));
}

void startSmartKvm(const QString &state)
{
    if (state.isEmpty())
        return;
    VxKvm *kvm = VxKvm::instance();
    kvm->setDriverInstalled(state != QLatin1String("no-driver"));
    kvm->setConnected(state == QLatin1String("connected"));
}

int fail(const QString &message)
{
    QTextStream(stderr) << "vistrel-host: " << message << "\n";
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // Without a display (CI, a server) render offscreen instead of failing to start.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setOrganizationName(QStringLiteral("Vistrel"));
    QCoreApplication::setApplicationName(QStringLiteral("vistrel-host"));
    QGuiApplication app(argc, argv); // takes Qt's own options such as --platform

    HostOptions options;
    options.pluginDir = QStringLiteral(VISTREL_DEFAULT_PLUGIN_DIR);
    QString error;
    if (!options.parse(app.arguments(), &error))
        return fail(error);

    if (!options.screens.isEmpty()) {
        if (VxSimulatedScreens::isAvailable())
            VxSimulatedScreens::setScreens(options.screens);
        else
            qWarning() << "[vistrel-host] --screens needs the offscreen platform (-platform offscreen); ignored";
    }
    startSmartKvm(options.kvm);
    if (!options.settingsDir.isEmpty())
        useSettingsFolder(options.settingsDir);
    for (auto it = options.environment.cbegin(); it != options.environment.cend(); ++it)
        XEnvironment::setOverride(it.key(), it.value());
    VxContext::instance()->setActAsMacos(options.actAsMacos);
    VxContext::instance()->setColorScheme(options.dark ? VxContext::Dark : VxContext::Light);
    // A screenshot shows the widgets themselves, not the first-use hints above them.
    if (!options.screenshotPath.isEmpty())
        VxContext::instance()->tooltipManager()->setHintsEnabled(false);

    HostSession session(options);
    if (!session.loadPackages(&error))
        return fail(error);
    if (options.listOnly) {
        QTextStream out(stdout);
        session.printList(out);
        return 0;
    }
    if (!session.attachMonitors(&error))
        return fail(error);

    HostWindow window(&session, options);
    if (!window.load(&error))
        return fail(error);
    std::unique_ptr<HostSampleApp> sampleApp;
    if (options.sampleApp) {
        sampleApp = std::make_unique<HostSampleApp>();
        sampleApp->show();
    }
    if (!options.screenshotPath.isEmpty())
        return window.screenshotAndQuit(options.screenshotPath, &error) ? 0 : fail(error);
    return app.exec();
}
