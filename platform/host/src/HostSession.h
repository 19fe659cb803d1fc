#pragma once

#include "HostAudioOutputs.h"
#include "HostOptions.h"
#include "HostTileChoices.h"
#include "PackageLoader.h"
#include "SimulatedMonitorDescription.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QUrl>

#include <utility>

class HostMonitor;
class QQmlComponent;
class QQmlEngine;
class QScreen;
class QTextStream;
class QTranslator;
class SimulatedMonitor;

/**
 * What vistrel-host runs: the loaded packages, the simulated monitors with their
 * monitor models, and which monitor the main window shows.
 */
class HostSession : public QObject
{
    Q_OBJECT
    /** The attached monitors (HostMonitor); empty until attachFirstMonitor(). */
    Q_PROPERTY(QList<QObject *> monitors READ monitorObjects NOTIFY monitorsChanged)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(HostMonitor *current READ current NOTIFY currentIndexChanged)
    /** The simulated installed applications' identifiers (--app), sorted. */
    Q_PROPERTY(QStringList applications READ applications CONSTANT)
    /** Their names as the menu shows them (--app id=Name), in the order of applications. */
    Q_PROPERTY(QStringList applicationNames READ applicationNames CONSTANT)
    /** The simulated Focus modes' ids (--focus-mode), in the order given. */
    Q_PROPERTY(QStringList focusModes READ focusModes CONSTANT)
    /** Their names as the menu shows them (--focus-mode id=Name), in the order of focusModes. */
    Q_PROPERTY(QStringList focusModeNames READ focusModeNames CONSTANT)
    /** The Focus mode on at start (--focus); "" for none. */
    Q_PROPERTY(QString initialFocusMode READ initialFocusMode CONSTANT)
    /**
     * The system settings panel a package asked the system to open last ("Display", "Sound",
     * "FullDiskAccess"), until the notice about it is closed; "" for none.
     */
    Q_PROPERTY(QString openedSystemSettings READ openedSystemSettings NOTIFY openedSystemSettingsChanged)

public:
    explicit HostSession(const HostOptions &options, QObject *parent = nullptr);
    ~HostSession() override;

    /**
     * Loads the package of the monitor the window shows first (its resources and QML module join
     * the process); the other requested monitors' packages load as those monitors attach. With
     * no monitor asked for, or one of a package not found, every package loads. False with
     * `error` when none loads.
     */
    bool loadPackages(QString *error);
    /** Prints the packages with their models and widgets. */
    void printList(QTextStream &out) const;
    /**
     * Attaches the monitor the window shows first, the first of the requested monitors that
     * attaches, and builds its monitor model; it is not current yet. The other requested
     * monitors wait for attachOtherMonitors(). False with `error` when the request is malformed
     * or no monitor attaches.
     */
    bool attachFirstMonitor(QString *error);
    /**
     * Attaches the monitors attachFirstMonitor() left waiting, in the order they were asked for,
     * and adds their speakers to the audio outputs.
     */
    void attachOtherMonitors();
    /** Lets `engine` import the QML modules of the packages loaded since the last call. */
    void addImportPaths(QQmlEngine *engine);
    /**
     * The QML the window builds for the monitors the host is asked to attach, in two lists:
     * that of the first monitor's package (its PackageStrings and the widgets it shows), the
     * one the window shows first, and that of the other monitors' packages. A package without
     * a monitor builds nothing and is left out.
     */
    QList<QUrl> qmlOfFirstMonitor() const;
    QList<QUrl> qmlOfOtherMonitors() const;
    /**
     * The user shows or hides the tile `widget` (a widget URL of the current monitor's package)
     * on every monitor of that package; the choice is kept in the host's settings.
     */
    Q_INVOKABLE void setTileShown(const QUrl &widget, bool shown);
    /**
     * Installs the loaded packages' translations, in the locale given (--locale) or the
     * system's; a package that loads later has its translation installed as it loads.
     */
    void installTranslators();
    /** Installs the host's own translations (its window, controls and popups), in the same locale. */
    void installHostTranslator();
    /** Gives every monitor that has none yet its package's strings, made in `engine`. */
    void prepareEngine(QQmlEngine *engine);
    /** Waits until every monitor model finished the sync it started with. */
    void waitForFirstSync();
    /** Fills the audio-output table: the --audio-outputs file, else the built-in speakers, the attached monitors' speakers and the machine's outputs. */
    bool startAudioOutputs(QString *error);

    QList<QObject *> monitorObjects() const;
    const QList<HostMonitor *> &monitors() const { return m_monitors; }
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);
    HostMonitor *current() const;
    QStringList applications() const { return m_options.applications.keys(); }
    /** Brings the application `appId` to the front, as the system reports it. */
    Q_INVOKABLE void activateApplication(const QString &appId);
    QStringList applicationNames() const;
    QStringList focusModes() const;
    QStringList focusModeNames() const;
    /** Turns the simulated Focus mode `modeId` on, or every Focus off with "". */
    Q_INVOKABLE void setFocusMode(const QString &modeId);
    QString initialFocusMode() const { return m_options.focusOn; }
    /**
     * Stores what a focus-action editor accepted: `properties` of `module` (a module of `model`)
     * for Focus mode `modeId`, replacing the mode's action of the same title. False on bad input.
     */
    Q_INVOKABLE bool registerFocusAction(QObject *model, const QString &modeId, QObject *module,
                                         const QVariantMap &properties);

    QString openedSystemSettings() const { return m_openedSystemSettings; }
    /** Closes the notice about the system settings panel that would have opened. */
    Q_INVOKABLE void dismissSystemSettingsNotice();

Q_SIGNALS:
    void currentIndexChanged();
    void monitorsChanged();
    void openedSystemSettingsChanged();

private:
    /**
     * The monitors --monitor and --monitors ask for, else one of each loaded package's first
     * model; `error` tells why none can be.
     */
    QList<SimulatedMonitorDescription> requestedMonitors(QString *error) const;
    /** Reads --monitor and the --monitors file (once, when the session is made). */
    QList<SimulatedMonitorDescription> readRequestedMonitors(QString *error) const;
    /** The packages of the monitors requestedMonitors() names, each once, in their order. */
    QStringList requestedPackages() const;
    /** The packages of the monitors the options ask for; empty when they ask for none. */
    QStringList packagesOfRequestedMonitors() const;
    /** The PackageStrings and shown widgets of `packageNames`. */
    QList<QUrl> qmlOf(const QStringList &packageNames) const;
    /** Loads the packages `names` (every package when empty or when one is not found). */
    void loadFromPluginDir(const QStringList &names);
    /** The loaded package `name`, loaded now if it was not; null when there is none. */
    const LoadedPackage *packageNamed(const QString &name);
    HostMonitor *attach(const SimulatedMonitorDescription &description, int ordinal);
    /** The speakers of the attached monitors that have their own. */
    QList<HostAudioOutputs::MonitorSpeaker> monitorSpeakers() const;
    static QScreen *screenFor(const SimulatedMonitorDescription &description, int ordinal);
    static void startLoopingOnMute(SimulatedMonitor &simulator);
    /** Installs ":/<bundle>/translations/<bundle>_<lang>.qm" (a package's or the host's). */
    void installTranslator(const QString &bundle);
    /** The component that makes `packageName`'s PackageStrings, compiled on first use. */
    QQmlComponent *packageStrings(QQmlEngine *engine, const QString &packageName);
    /** The file of `packageName`'s PackageStrings, which every package carries in its QML module. */
    static QUrl packageStringsUrl(const QString &packageName);
    void publishToQml();

    const HostOptions m_options;
    PackageLoader m_loader;
    HostTileChoices m_tileChoices;
    QList<HostMonitor *> m_monitors;
    // The requested monitors after the first, each with its ordinal, until attachOtherMonitors().
    QList<std::pair<SimulatedMonitorDescription, int>> m_waiting;
    QList<QTranslator *> m_translators;
    QStringList m_translatedPackages;                 // whose translations installTranslators() installed
    bool m_translatorsInstalled = false;              // a package loading from now on installs its translation
    QStringList m_importedPackages;                   // whose QML modules addImportPaths() made importable
    QHash<QString, QQmlComponent *> m_packageStrings; // by package name
    QList<SimulatedMonitorDescription> m_requested;   // what --monitor and --monitors name
    QString m_requestError;                           // why they cannot be read, if so
    HostAudioOutputs *m_audioOutputs = nullptr;
    int m_currentIndex = -1;
    QString m_openedSystemSettings; // the panel the notice names; "" while it is closed
};
