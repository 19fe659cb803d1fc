/*
 * Prepares a QtQuickTest program: settings are redirected first, then the fixture is built and
 * loads the plug-ins, and each QML engine is handed to that fixture.
 */
#include "QmlTestSetup.h"

#include "QmlTestFixture.h"
#include "TestIsolation.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QSettings>
#include <QStandardPaths>
#include <QtDebug>

QmlTestSetup::QmlTestSetup() = default;

// Defined here because deleting the fixture through unique_ptr needs the complete QmlTestFixture
// type.
QmlTestSetup::~QmlTestSetup() = default;

void QmlTestSetup::isolateSettings(const QString &settingsDir)
{
    QStandardPaths::setTestModeEnabled(true);
    TestIsolation::pointSettingsAt(settingsDir, QStringLiteral("qmltests"));
}

void QmlTestSetup::applicationAvailable()
{
    isolateSettings(m_settingsDir.path());
    m_fixture = std::make_unique<QmlTestFixture>();
    if (m_fixture->loadPackages() == 0)
        qWarning() << "[QmlTestSetup] no package plug-in in" << QmlTestFixture::defaultPluginDir();
}

void QmlTestSetup::qmlEngineAvailable(QQmlEngine *engine)
{
    m_fixture->prepareEngine(engine);
}

void QmlTestSetup::cleanupTestCase()
{
    // The set-up object outlives the application object, so the fixture is destroyed here, while
    // the application still exists.
    m_fixture.reset();
}

#include "moc_QmlTestSetup.cpp"
