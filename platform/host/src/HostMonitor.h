#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QUrl>

#include <memory>

#include <VxMonitorModel.h>

class MonitorInfo;
class SimulatedMonitor;
struct LoadedPackage;

/**
 * One attached monitor as the main window shows it: the simulated hardware, the
 * package's monitor model for it and what the package shows for it.
 */
class HostMonitor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *model READ modelObject CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString packageName READ packageName CONSTANT)
    Q_PROPERTY(QList<QUrl> widgetUrls READ widgetUrls CONSTANT)
    Q_PROPERTY(QObject *translator READ translator NOTIFY translatorChanged)
    Q_PROPERTY(int themePaletteIndex READ themePaletteIndex CONSTANT)

public:
    HostMonitor(const LoadedPackage &package, std::shared_ptr<SimulatedMonitor> simulator,
                QSharedPointer<MonitorInfo> info, QObject *parent = nullptr);
    ~HostMonitor() override;

    /**
     * The widgets the window shows for a monitor of `package`: its widgets minus those it
     * hides by default and those this build does not ship (named in `notShipped`).
     */
    static QList<QUrl> shownWidgets(const LoadedPackage &package, QStringList *notShipped = nullptr);

    /** Builds the package's monitor model; false when the package refused. */
    bool buildModel();

    VxMonitorModel *model() const { return m_model; }
    QObject *modelObject() const;
    QString title() const;
    QString packageName() const { return m_packageName; }
    /** The package's widgets minus those it hides by default. */
    QList<QUrl> widgetUrls() const { return m_widgetUrls; }
    QObject *translator() const { return m_translator; }
    void setTranslator(QObject *translator);
    int themePaletteIndex() const { return m_themePaletteIndex; }
    SimulatedMonitor *simulator() const { return m_simulator.get(); }

Q_SIGNALS:
    void translatorChanged();

private:
    const LoadedPackage *m_package = nullptr;
    const QString m_packageName;
    std::shared_ptr<SimulatedMonitor> m_simulator;
    QSharedPointer<MonitorInfo> m_info;
    QPointer<VxMonitorModel> m_model;
    QList<QUrl> m_widgetUrls;
    QPointer<QObject> m_translator;
    int m_themePaletteIndex = 0;
};
