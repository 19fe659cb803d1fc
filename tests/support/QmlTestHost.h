#pragma once

#include "QmlTestFacet.h"

#include <QList>
#include <QStringList>
#include <QVariantList>

/**
 * `fixture.host`: what QML asks of the host, recorded instead of done (links to open, settings
 * pages to show, looking for monitors again), the host's menu-bar bands, and the host acting as
 * on macOS. reset() clears the records and ends acting as macOS.
 */
class QmlTestHost : public QmlTestFacet
{
    Q_OBJECT

public:
    explicit QmlTestHost(QmlTestFixture *fixture);
    ~QmlTestHost() override;

    /** The external links opened through VxContext.openExternalUrl since the last clear (recorded, not opened). */
    Q_INVOKABLE QStringList openedUrls() const { return m_openedUrls; }
    Q_INVOKABLE void clearOpenedUrls() { m_openedUrls.clear(); }
    /**
     * Whether a browser takes the links handed on (true until reset()); without one the links are
     * still recorded, and VxContext.openExternalUrl answers that nothing was opened.
     */
    Q_INVOKABLE void setBrowserAnswers(bool answers) { m_browserAnswers = answers; }
    /** The settings pages QML asked the host to open (VxSettings.openSettings page ids), oldest first. */
    Q_INVOKABLE QVariantList openedSettings() const { return m_openedSettings; }
    Q_INVOKABLE void clearOpenedSettings() { m_openedSettings.clear(); }
    /** How often QML asked the host to look for its monitors again (VxContext.checkToUpdateMonitorList). */
    Q_INVOKABLE int monitorListChecks() const { return m_monitorListChecks; }
    Q_INVOKABLE void clearMonitorListChecks() { m_monitorListChecks = 0; }

    /** Lets QML take its macOS branches, as vistrel-host --act-as-macos does. */
    Q_INVOKABLE void setActAsMacos(bool actAsMacos);
    /** The menu-bar bands the host shows now (those whose `visible` holds), oldest first. */
    Q_INVOKABLE QList<QObject *> shownTrayBands() const;
    /** Clicks the `index`-th shown menu-bar band, as the user would, then drains; false when there is none. */
    Q_INVOKABLE bool triggerTrayBand(int index);

    void reset() override;

private:
    QStringList m_openedUrls;
    bool m_browserAnswers = true;
    QVariantList m_openedSettings;
    int m_monitorListChecks = 0;
};
