#include "QmlTestMonitor.h"

#include <MonitorInfo.h>
#include <SimulatedMonitor.h>
#include <VxMonitorModel.h>
#include <VxPackagesInterface.h>
#include <XDispatch.h>

#include <QGuiApplication>
#include <QtDebug>

QmlTestMonitor::QmlTestMonitor(VxPackagesInterface *package, const QString &packageName, const QString &model,
                               const QString &serial, bool builtIn, QObject *parent)
    : QObject(parent)
    , m_packageName(packageName)
    , m_simulator(std::make_shared<SimulatedMonitor>())
    , m_info(QSharedPointer<MonitorInfo>::create())
{
    m_simulator->seedForModel(model);

    m_info->displayId = QStringLiteral("test-") + serial;
    m_info->modelName = model;
    m_info->serialNumber = serial;
    m_info->connection = builtIn ? MonitorInfo::Connection::BuiltIn : MonitorInfo::Connection::DdcCi;
    m_info->firmwareVersion = QStringLiteral("1.0.0");
    m_info->panelName = model;
    m_info->screen = QGuiApplication::primaryScreen();
    if (!builtIn)
        m_info->transport = m_simulator;

    if (const auto construct = package->modelConstructor())
        m_model = construct(nullptr, m_info);
    if (!m_model)
        qWarning() << "[QmlTestMonitor]" << packageName << "built no model for" << model;
}

QmlTestMonitor::~QmlTestMonitor()
{
    if (m_held)
        m_gateOpen.release();
    delete m_model; // stops its queue before the simulated bus goes
}

void QmlTestMonitor::drain()
{
    if (m_model)
        m_model->dispatch()->sync();
    XDispatch::main()->sync();
}

void QmlTestMonitor::holdQueue()
{
    if (!m_model || m_held)
        return;
    m_held = true;
    m_model->dispatch()->post(m_model, QStringLiteral("QmlTestMonitor.gate"), [this] {
        m_gateEntered.release();
        m_gateOpen.acquire();
    });
    m_gateEntered.acquire();
}

void QmlTestMonitor::releaseQueue()
{
    if (!m_held)
        return;
    m_held = false;
    m_gateOpen.release();
    drain();
}
