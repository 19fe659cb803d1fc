/*
 * Declares a monitor model that hands out its two recording modules, so a test can drive one
 * directly and then read the shared call log.
 */
#pragma once

#include <VxMonitorModel.h>

class RecordingModuleA;
class RecordingModuleB;

/** The test package's monitor model: two recording modules, then the base start-up. */
class TestMonitorModel : public VxMonitorModel
{
    Q_OBJECT

public:
    static constexpr const char *Version = "1.0.0";

    /* A test can pass another version string, which goes to runStartup unchanged. */
    TestMonitorModel(QObject *parent, QSharedPointer<MonitorInfo> info,
                     const QString &version = QLatin1String(Version));
    ~TestMonitorModel() override;

    RecordingModuleA *moduleA() const { return m_moduleA; }
    RecordingModuleB *moduleB() const { return m_moduleB; }

private:
    RecordingModuleA *m_moduleA = nullptr;
    RecordingModuleB *m_moduleB = nullptr;
};
