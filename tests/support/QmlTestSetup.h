#pragma once

#include <QObject>
#include <QTemporaryDir>

#include <memory>

class QQmlEngine;
class QmlTestFixture;

/**
 * The set-up object of a package's QtQuickTest program:
 * `QUICK_TEST_MAIN_WITH_SETUP(name, QmlTestSetup)`. Before any test it points settings and
 * standard paths at a temporary folder and loads the package plug-ins of the build; every test
 * file's engine gets the import paths and the `fixture` context property (QmlTestFixture).
 */
class QmlTestSetup : public QObject
{
    Q_OBJECT

public:
    QmlTestSetup();
    ~QmlTestSetup() override;

    /** Points QSettings and QStandardPaths at `settingsDir` (a test's temporary folder). */
    static void isolateSettings(const QString &settingsDir);

public Q_SLOTS:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine *engine);
    void cleanupTestCase();

private:
    QTemporaryDir m_settingsDir;
    std::unique_ptr<QmlTestFixture> m_fixture;
};
