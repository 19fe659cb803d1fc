#pragma once

#include <QList>
#include <QRect>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

/**
 * What vistrel-host was asked to do on its command line.
 */
struct HostOptions
{
    QString pluginDir;           ///< folder with the package plug-ins
    QStringList monitorModels;   ///< "Package:model[:serial]", one per simulated monitor
    QString monitorsFile;        ///< JSON description of the simulated monitors
    QString audioOutputsFile;    ///< JSON table of audio outputs replacing the machine's; empty = follow the machine
    int busLatencyMs = -1;       ///< per-transaction latency of every simulated bus; -1 = none
    bool listOnly = false;       ///< print packages, models and widgets, then quit
    bool helpRequested = false;  ///< --help: print helpText to standard output, then quit successfully
    QString helpText;            ///< the options explained, as --help prints them
    QString screenshotPath;      ///< render the main window into this PNG after the first sync, then quit
    QString firstFrameImagePath; ///< render the window's first frame, as shown, into this PNG; implies firstFrame
    QString
        openPageTile; ///< --open-page: the tile ("VxBrightnessWidget.qml") whose page opens after the first sync; empty = none
    bool firstFrame =
        false; ///< print "first frame" at the window's first frame, "all tiles shown" once it is filled, then quit
    bool actAsMacos = false; ///< let QML take its macOS branches
    QString
        settingsDir; ///< absolute folder of the settings and every file the packages write; empty = the user's folders
    QString locale;  ///< UI language; empty = the system's
    bool dark = false;        ///< start in the dark colour scheme
    QVariantMap environment;  ///< host settings given with --env key=value
    bool hasLocation = false; ///< --location was given
    double latitude = 0.0;    ///< the computer's location for sun times (--location LAT,LON)
    double longitude = 0.0;
    QVariantMap applications; ///< simulated installed applications, identifier to name (--app id=Name)
    QString frontApplication; ///< the application brought to the front once the window shows (--front-app)
    /** A simulated browser's focused tab (--browser-tab id,url[,title]). */
    struct BrowserTab
    {
        QString browserId;
        QUrl url;
        QString title;
    };
    QList<BrowserTab> browserTabs; ///< set before the front application comes to the front
    QList<QRect> screens;          ///< --screens: the simulated system's screens; empty = as the platform has them
    bool sampleApp = false;        ///< show a sample application window whose drags are reported
    QString kvm;                   ///< --kvm: "connected", "disconnected", "no-driver"; empty = as the service starts
    QList<QPair<QString, QString>>
        focusModes;                  ///< simulated Focus modes, id and name, in the order given (--focus-mode)
    QString focusOn;                 ///< the Focus mode turned on at start (--focus); empty = no Focus
    bool focusGrantRequired = false; ///< reading Focus needs Full Disk Access, not granted yet (--focus-needs-grant)

    /**
     * Parses `arguments` (argv as a list). Returns false and sets `error` on bad input. --help is
     * no error: it returns true with helpRequested set.
     */
    bool parse(const QStringList &arguments, QString *error);
};
