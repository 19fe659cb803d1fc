/*
 * Builds a monitor model holding one brightness module, and the two kinds of monitor description
 * it can run on. The DDC/CI description carries a simulated monitor as its transport, which the
 * caller can also keep to inspect; the built-in one has no transport.
 */
#include "BrightnessTestModel.h"

#include "VxBrightness.h"

#include <VxUtils.h>
#include <VxVCPNode.h>

#include <QFile>
#include <QGuiApplication>

// The test program plays the first package, so the module logs under its category.
VX_REGISTER_PACKAGE(OstraPackage)

namespace {

// Handed to the base constructor as the factory through which it makes its nodes.
VCPNode *createNode(QObject *parent, int code, int subCode, const QString &name, const QString &text1,
                    const QString &text2)
{
    return new VxVCPNode(parent, code, subCode, name, text1, text2);
}

} // namespace

BrightnessTestModel::BrightnessTestModel(QObject *parent, QSharedPointer<MonitorInfo> info)
    : VxMonitorModel(parent, info, createNode)
{
    m_brightness = new VxBrightness(this);
}

BrightnessTestModel::~BrightnessTestModel() = default;

QSharedPointer<MonitorInfo> BrightnessTestModel::makeDdcInfo(std::shared_ptr<SimulatedMonitor> *monitorOut)
{
    auto monitor = std::make_shared<SimulatedMonitor>();
    QFile schema(QStringLiteral(":/schema/model/VXBRTEST.xml"));
    // If the schema resource cannot be opened, the monitor simply goes without the schema's
    // registers.
    if (schema.open(QIODevice::ReadOnly))
        monitor->seedFromModelSchema(schema.readAll());
    monitor->seedCommonDefaults();
    const int pictureCodes[] = {0x13, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E, 0x5F, 0x72, 0x8A,
                                0x90, 0x9B, 0x9C, 0x9D, 0x9E, 0x9F, 0xA0, 0xF9, 0xFA};
    // Runs before the single values below, since it would put 0x72 back to 0.
    for (int code : pictureCodes)
        monitor->setRegister(quint8(code), 0, 255);
    monitor->setValue(0x72, 120);          // gamma 2.2
    monitor->setRegister(0x14, 5, 0x0D);   // 6500 K; every preset up to DCI allowed

    auto info = QSharedPointer<MonitorInfo>::create();
    info->displayId = QStringLiteral("display-brt");
    info->modelName = QStringLiteral("VXBRTEST");
    info->serialNumber = QStringLiteral("BRT0001");
    info->connection = MonitorInfo::Connection::DdcCi;
    info->screen = QGuiApplication::primaryScreen();
    info->transport = monitor;
    // The caller may pass null. Otherwise it shares ownership with the description's transport.
    if (monitorOut)
        *monitorOut = monitor;
    return info;
}

QSharedPointer<MonitorInfo> BrightnessTestModel::makeBuiltInInfo()
{
    auto info = QSharedPointer<MonitorInfo>::create();
    info->displayId = QStringLiteral("display-builtin");
    info->modelName = QStringLiteral("BuiltInPanel");
    info->serialNumber = QStringLiteral("PANEL01");
    info->connection = MonitorInfo::Connection::BuiltIn;
    return info;
}
