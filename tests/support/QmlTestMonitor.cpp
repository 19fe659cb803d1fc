/*
 * Builds one test monitor in a fixed order: simulator and info first, then describe() fills both,
 * then a constructor function makes the model from the info. The simulated bus reaches the model
 * only as the transport in that info. Draining and holding work on the model's own dispatch queue
 * and skip it when no model was built.
 */
#include "QmlTestMonitor.h"

#include <MonitorInfo.h>
#include <SimulatedMonitor.h>
#include <VxMonitorModel.h>
#include <VxPackagesInterface.h>
#include <XDispatch.h>

#include <QGuiApplication>
#include <QtDebug>

QmlTestMonitor::QmlTestMonitor(VxPackagesInterface *package, const QString &packageName, const QString &model,
                               const QString &serial, bool builtIn, QScreen *screen, QObject *parent)
    : QObject(parent)
    , m_packageName(packageName)
    , m_simulator(std::make_shared<SimulatedMonitor>())
    , m_info(QSharedPointer<MonitorInfo>::create())
{
    describe(model, serial, builtIn, screen);
    // A package may offer no constructor function, or the function may return null; both leave
    // m_model null and end in the warning below.
    if (const auto construct = package->modelConstructor())
        m_model = construct(nullptr, m_info);
    if (!m_model)
        qWarning() << "[QmlTestMonitor]" << packageName << "built no model for" << model;
}

QmlTestMonitor::QmlTestMonitor(const VxMonitorModelConstructor &construct, const QString &packageName,
                               const QString &model, const QString &serial, QObject *parent)
    : QObject(parent)
    , m_packageName(packageName)
    , m_simulator(std::make_shared<SimulatedMonitor>())
    , m_info(QSharedPointer<MonitorInfo>::create())
{
    describe(model, serial, false, nullptr);
    if (construct)
        m_model = construct(nullptr, m_info);
    if (!m_model)
        qWarning() << "[QmlTestMonitor] the stand-in built no model for" << model;
}

void QmlTestMonitor::describe(const QString &model, const QString &serial, bool builtIn, QScreen *screen)
{
    m_simulator->seedForModel(model);

    m_info->displayId = QStringLiteral("test-") + serial;
    m_info->modelName = model;
    m_info->serialNumber = serial;
    m_info->connection = builtIn ? MonitorInfo::Connection::BuiltIn : MonitorInfo::Connection::DdcCi;
    m_info->firmwareVersion = QStringLiteral("1.0.0");
    m_info->panelName = model;
    m_info->screen = screen ? screen : QGuiApplication::primaryScreen();
    // A built-in panel gets no transport, although its simulator is seeded like the others.
    if (!builtIn)
        m_info->transport = m_simulator;
}

QmlTestMonitor::~QmlTestMonitor()
{
    // The gate opens first because deleting the model stops its queue, which a hold may still be
    // keeping busy.
    m_gate.release();
    delete m_model; // stops its queue before the simulated bus goes
}

void QmlTestMonitor::drain()
{
    // The model's queue goes before the GUI queue, so that whatever it hands over is already
    // waiting there when that one is synced.
    if (m_model)
        m_model->dispatch()->sync();
    XDispatch::main()->sync();
}

void QmlTestMonitor::holdQueue()
{
    if (m_model)
        m_gate.hold(m_model->dispatch(), m_model);
}

void QmlTestMonitor::releaseQueue()
{
    if (!m_gate.isHeld())
        return;
    m_gate.release();
    drain();
}

#include "moc_QmlTestMonitor.cpp"
