#pragma once

#include <VxMonitorModel.h>

#include <SimulatedMonitor.h>

#include <QSharedPointer>

#include <memory>

class VxBrightness;

/**
 * A monitor model of the test model "VXBRTEST" with a brightness module and nothing else.
 * The start-up steps are left to the test, which calls the ones it needs.
 */
class BrightnessTestModel : public VxMonitorModel
{
    Q_OBJECT

public:
    BrightnessTestModel(QObject *parent, QSharedPointer<MonitorInfo> info);
    ~BrightnessTestModel() override;

    VxBrightness *brightness() const { return m_brightness; }

    /**
     * A DDC/CI monitor of the test model on a simulated bus, with every picture register,
     * shown on the primary screen under the display id "display-brt".
     */
    static QSharedPointer<MonitorInfo> makeDdcInfo(std::shared_ptr<SimulatedMonitor> *monitor);
    /** The computer's own panel: no DDC/CI, brightness through the platform. */
    static QSharedPointer<MonitorInfo> makeBuiltInInfo();

private:
    VxBrightness *m_brightness = nullptr;
};
