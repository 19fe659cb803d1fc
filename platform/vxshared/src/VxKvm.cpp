/*
 * Keeps the state of one KVM service for the whole process and decides which module owns it.
 * Modules enter m_turnedOn through claim() or standBy(), the latest at the back. When the owner
 * releases, the last module in the list is offered the service and has to call claim() itself to
 * get it. Device commands such as activate() go through record(), which logs the call and its
 * thread, and then change plain members. After endForQuit(), claims and offers stop until reset().
 */
#include "VxKvm.h"

#include "VxGuiThreadRule.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QThread>
#include <QtDebug>

VxKvm *VxKvm::instance()
{
    static VxKvm *kvm = new VxKvm; // process lifetime: modules of every monitor share it
    return kvm;
}

VxKvm::VxKvm(QObject *parent)
    : QObject(parent)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &VxKvm::endForQuit);
}

void VxKvm::claim(QObject *owner)
{
    VxGuiThreadRule::check("VxKvm", QStringLiteral("claim()"));
    if (!owner) {
        qWarning() << "[VxKvm] claim without an owner ignored";
        return;
    }
    // A repeated claim by the owner changes neither its place in m_turnedOn nor anything a
    // listener would hear of.
    if (m_owner == owner || m_quitting)
        return;
    // Removed first, so the module is listed once and moves to the back. The previous owner stays
    // listed: if A owns and B claims, the list is [A, B], and B's release offers the service to A.
    m_turnedOn.removeAll(owner);
    m_turnedOn.append(owner);
    m_owner = owner;
    Q_EMIT ownerChanged();
}

void VxKvm::standBy(QObject *module)
{
    VxGuiThreadRule::check("VxKvm", QStringLiteral("standBy()"));
    if (!module) {
        qWarning() << "[VxKvm] standBy without a module ignored";
        return;
    }
    // A module already listed keeps its place here, unlike in claim().
    if (!m_quitting && !m_turnedOn.contains(module))
        m_turnedOn.append(module);
}

bool VxKvm::release(QObject *owner)
{
    VxGuiThreadRule::check("VxKvm", QStringLiteral("release()"));
    if (!owner)
        return false;
    m_turnedOn.removeAll(owner);
    const bool owned = m_owner == owner;
    if (owned) {
        // The session ends while the owner is still set, so deactivate() is recorded before
        // ownerChanged() goes out.
        if (m_active)
            deactivate();
        m_owner = nullptr;
        // A slot may claim the service right here; the check of m_owner below then skips the
        // offer.
        Q_EMIT ownerChanged();
    }
    // Also after a waiting module's release: the one offered the service may have been turned
    // off before it could claim it.
    if (!m_owner)
        offerToLastTurnedOn();
    return owned;
}

void VxKvm::endForQuit()
{
    VxGuiThreadRule::check("VxKvm", QStringLiteral("endForQuit()"));
    if (m_quitting)
        return;
    // The monitors go one after another now: a session handed to each in turn would start and
    // end again for nothing.
    m_quitting = true;
    // Emptied so that the release() calls still to come find nobody to offer the service to.
    m_turnedOn.clear();
    if (m_active)
        deactivate();
    if (m_owner) {
        m_owner = nullptr;
        Q_EMIT ownerChanged();
    }
}

void VxKvm::offerToLastTurnedOn()
{
    m_turnedOn.removeIf([](const QPointer<QObject> &module) { return module.isNull(); }); // gone
    if (m_turnedOn.isEmpty())
        return;
    // A copy, since a slot answering offered() with claim() rearranges m_turnedOn during the emit.
    const QPointer<QObject> next = m_turnedOn.constLast();
    qInfo().noquote() << "[VxKvm] the owner let go; offering the service to the module turned on last";
    Q_EMIT offered(next.data());
}

QObject *VxKvm::owner() const
{
    VxGuiThreadRule::check("VxKvm", QStringLiteral("owner()"));
    return m_owner;
}

bool VxKvm::isOwnedBy(const QObject *candidate) const
{
    VxGuiThreadRule::check("VxKvm", QStringLiteral("isOwnedBy()"));
    // Without the first test a null candidate would count as the owner while nobody owns the
    // service.
    return candidate && m_owner.data() == candidate;
}

void VxKvm::record(const QString &call)
{
    VxGuiThreadRule::check("VxKvm", call);
    // Both lists grow together: entry i of m_callThreads is the thread that made call i.
    m_calls.append(call);
    m_callThreads.append(QThread::currentThread());
}

void VxKvm::clearCalls()
{
    m_calls.clear();
    m_callThreads.clear();
}

VxKvm::KvmDeviceLocation VxKvm::getKvmDeviceLocation() const
{
    VxGuiThreadRule::check("VxKvm", QStringLiteral("getKvmDeviceLocation()"));
    return m_location;
}

bool VxKvm::isConnected() const
{
    VxGuiThreadRule::check("VxKvm", QStringLiteral("isConnected()"));
    return m_connected;
}

bool VxKvm::isDriverInstalled() const
{
    VxGuiThreadRule::check("VxKvm", QStringLiteral("isDriverInstalled()"));
    return m_driverInstalled;
}

void VxKvm::setKvmType(KvmType type)
{
    record(QStringLiteral("setKvmType(%1)").arg(int(type)));
    m_type = type;
}

bool VxKvm::loadLibrary()
{
    record(QStringLiteral("loadLibrary()"));
    m_libraryLoaded = true;
    return true;
}

void VxKvm::activate()
{
    record(QStringLiteral("activate()"));
    // Only KvmTypeFull expects loadLibrary() first, and activation goes ahead despite the warning.
    if (m_type == KvmTypeFull && !m_libraryLoaded)
        qWarning() << "[VxKvm] activated before its library was loaded";
    m_active = true;
}

void VxKvm::deactivate()
{
    record(QStringLiteral("deactivate()"));
    m_active = false;
}

void VxKvm::setScreenRect(const QRect &rect)
{
    record(
        QStringLiteral("setScreenRect(%1,%2 %3x%4)").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height()));
    m_screenRect = rect;
}

void VxKvm::setKvmDeviceLocation(KvmDeviceLocation location)
{
    // valueToKey() gives null for a value outside the enum, so an unknown location is neither
    // recorded nor stored.
    const char *name = QMetaEnum::fromType<KvmDeviceLocation>().valueToKey(location);
    if (!name) {
        qWarning() << "[VxKvm] ignoring unknown device location" << int(location);
        return;
    }
    // Recorded even when the location stays the same; the signal needs a real change.
    record(QStringLiteral("setKvmDeviceLocation(%1)").arg(QLatin1String(name)));
    if (m_location == location)
        return;
    m_location = location;
    Q_EMIT deviceLocationChanged();
}

void VxKvm::installDriver()
{
    record(QStringLiteral("installDriver()"));
    // A failing install is recorded too, but leaves the installed state as it was.
    if (m_driverInstallFailing) {
        qWarning() << "[VxKvm] installing the input driver failed";
        return;
    }
    setDriverInstalled(true);
}

void VxKvm::setConnected(bool connected)
{
    if (m_connected == connected)
        return;
    m_connected = connected;
    Q_EMIT isConnectedChanged();
}

void VxKvm::setDriverInstalled(bool installed)
{
    if (m_driverInstalled == installed)
        return;
    m_driverInstalled = installed;
    Q_EMIT isDriverInstalledChanged();
}

void VxKvm::simulateEdgeCrossing()
{
    if (m_active && m_connected)
        Q_EMIT kvmChanged();
}

void VxKvm::reset()
{
    m_quitting = false;
    m_turnedOn.clear();
    if (m_owner) {
        m_owner = nullptr;
        Q_EMIT ownerChanged();
    }
    m_type = KvmTypeNone;
    m_libraryLoaded = false;
    m_active = false;
    m_screenRect = {};
    // The setters tell listeners about each value that really changes. This one also records a
    // call, so clearCalls() has to come last.
    setKvmDeviceLocation(LeftLocation);
    setConnected(false);
    setDriverInstalled(false);
    m_driverInstallFailing = false;
    clearCalls();
}

#include "moc_VxKvm.cpp"
