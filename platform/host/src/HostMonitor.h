#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QUrl>
#include <QVariantList>

#include <memory>

#include <VxMonitorModel.h>

class HostTileChoices;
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
    /** How the Monitor menu names it; each monitor's own (see HostMonitorNames::titles). */
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString packageName READ packageName CONSTANT)
    Q_PROPERTY(QList<QUrl> widgetUrls READ widgetUrls NOTIFY widgetUrlsChanged)
    /**
     * Every tile the window can show for this monitor, shown or hidden, in the package's order:
     * maps with "url", "name" (the widget's name) and "shown".
     */
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY widgetUrlsChanged)
    Q_PROPERTY(QObject *translator READ translator NOTIFY translatorChanged)
    Q_PROPERTY(int themePaletteIndex READ themePaletteIndex CONSTANT)

public:
    /** A monitor of `package` whose tiles follow `tiles` (which outlives it). */
    HostMonitor(const LoadedPackage &package, std::shared_ptr<SimulatedMonitor> simulator,
                QSharedPointer<MonitorInfo> info, const HostTileChoices &tiles, QObject *parent = nullptr);
    ~HostMonitor() override;

    /**
     * The widgets of `package` that this build ships, in the package's order; those it does
     * not ship yet are named in `notShipped`.
     */
    static QList<QUrl> shippedWidgets(const LoadedPackage &package, QStringList *notShipped = nullptr);
    /** The widgets the window shows for a monitor of `package`: those shipped and not hidden. */
    static QList<QUrl> shownWidgets(const LoadedPackage &package, const HostTileChoices &tiles);

    /** Builds the package's monitor model; false when the package refused. */
    bool buildModel();

    VxMonitorModel *model() const { return m_model; }
    QObject *modelObject() const;
    QString title() const { return m_title; }
    /** The session names it anew when a monitor joins that looks alike. */
    void setTitle(const QString &title);
    /** The model and serial number the monitor reports. */
    QString modelName() const;
    QString serialNumber() const;
    QString packageName() const { return m_packageName; }
    /** The tiles on show: the package's widgets minus the hidden ones. */
    QList<QUrl> widgetUrls() const { return m_widgetUrls; }
    QVariantList tiles() const;
    /** Takes the tiles on show anew from the choices given at construction (the user showed or hid one). */
    void updateTiles();
    QObject *translator() const { return m_translator; }
    void setTranslator(QObject *translator);
    int themePaletteIndex() const { return m_themePaletteIndex; }
    SimulatedMonitor *simulator() const { return m_simulator.get(); }

Q_SIGNALS:
    void titleChanged();
    void translatorChanged();
    void widgetUrlsChanged();

private:
    const LoadedPackage *m_package = nullptr;
    const QString m_packageName;
    std::shared_ptr<SimulatedMonitor> m_simulator;
    QSharedPointer<MonitorInfo> m_info;
    QString m_title;
    const HostTileChoices &m_tiles;
    QPointer<VxMonitorModel> m_model;
    QList<QUrl> m_shippedUrls;
    QList<QUrl> m_widgetUrls; // shown
    QPointer<QObject> m_translator;
    int m_themePaletteIndex = 0;
};
