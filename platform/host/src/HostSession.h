#pragma once

#include "HostOptions.h"
#include "PackageLoader.h"

#include <QList>
#include <QObject>

class HostMonitor;
class QQmlEngine;
class QScreen;
class QTextStream;
class QTranslator;
struct SimulatedMonitorSpec;

/**
 * What vistrel-host runs: the loaded packages, the simulated monitors with their
 * monitor models, and which monitor the main window shows.
 */
class HostSession : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject *> monitors READ monitorObjects CONSTANT)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(HostMonitor *current READ current NOTIFY currentIndexChanged)

public:
    explicit HostSession(const HostOptions &options, QObject *parent = nullptr);
    ~HostSession() override;

    /** Loads the packages (resources and QML modules join the process). False with `error` when none loads. */
    bool loadPackages(QString *error);
    /** Prints the packages with their models and widgets. */
    void printList(QTextStream &out) const;
    /** Attaches the simulated monitors and builds a monitor model for each. */
    bool attachMonitors(QString *error);
    /** Makes the packages' QML known to `engine`: import paths, translators, PackageStrings. */
    void prepareEngine(QQmlEngine *engine);
    /** Waits until every monitor model finished the sync it started with. */
    void waitForFirstSync();

    QList<QObject *> monitorObjects() const;
    const QList<HostMonitor *> &monitors() const { return m_monitors; }
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);
    HostMonitor *current() const;

Q_SIGNALS:
    void currentIndexChanged();

private:
    QList<SimulatedMonitorSpec> requestedMonitors(QString *error) const;
    HostMonitor *attach(const SimulatedMonitorSpec &spec, int ordinal);
    static QScreen *screenFor(const SimulatedMonitorSpec &spec, int ordinal);
    void installTranslator(const QString &packageName);
    void publishToQml();

    const HostOptions m_options;
    PackageLoader m_loader;
    QList<HostMonitor *> m_monitors;
    QList<QTranslator *> m_translators;
    int m_currentIndex = -1;
};
