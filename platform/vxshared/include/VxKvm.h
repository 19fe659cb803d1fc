#pragma once

#include "VxSharedExport.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QStringList>

class QThread;

/**
 * The smart-KVM service: one object per process that watches the cursor at the edge between
 * the two pictures of a picture-by-picture layout and hands keyboard and mouse to the other
 * computer. Every monitor's smart-KVM module configures this same object.
 *
 * One monitor owns the service at a time, and the service knows which: a module claims it
 * before it configures anything (the one it was taken from then stops driving it until it
 * claims it again), and a release ends the session only when it comes from the owner. It also
 * knows which modules have the function on without owning it (claim, standBy): when the owner
 * lets go, it offers itself to the one of them turned on last, which claims it with its own
 * settings, so that no monitor shows smart KVM on while no session runs.
 *
 * This stand-in keeps the state the modules set, records their calls and lets tests play the
 * other side (connection, driver, a cursor crossing the edge).
 *
 * Every call belongs on the GUI thread; one made elsewhere still runs, with a warning that
 * says so (the test fixtures fail on it). The test hooks are for the test's own thread.
 */
class VXSHARED_EXPORT VxKvm : public QObject
{
    Q_OBJECT

public:
    /** Which smart-KVM module drives the service. */
    enum KvmType {
        KvmTypeNone = 0,
        KvmTypeFull = 1,  ///< the full smart KVM
        KvmTypeBasic = 2, ///< smart KVM Basic
    };
    Q_ENUM(KvmType)

    /** Where this computer's picture sits on the picture-by-picture screen. */
    enum KvmDeviceLocation {
        LeftLocation = 0,   ///< landscape screen
        RightLocation = 1,  ///< landscape screen
        TopLocation = 2,    ///< portrait screen
        BottomLocation = 3, ///< portrait screen
    };
    Q_ENUM(KvmDeviceLocation)

    static VxKvm *instance();

    /**
     * Makes `owner` the one owner of the service, taking it from the owner before, if any;
     * ownerChanged follows when the owner changes. `owner` is then the module turned on last.
     * Not a configuring call: calls() leaves it out.
     */
    void claim(QObject *owner);
    /**
     * `module` has the function on but leaves the running session alone (another monitor owns
     * the service): it waits to be offered the service, in the order the modules were turned on.
     * A module that already waits or claimed keeps its place. Not a configuring call.
     */
    void standBy(QObject *module);
    /**
     * `owner`'s function is off or goes: it no longer waits for the service, and when it owns it,
     * its session ends (the service is deactivated), the service is left without owner and offered
     * to the waiting module turned on last. When `owner` does not own it, another monitor's
     * session goes on untouched (a service without owner is offered on, as the one offered it may
     * be the one turned off). True when `owner` owned it.
     */
    bool release(QObject *owner);
    /**
     * The process quits: the running session ends, once, and from here on the service goes to no
     * monitor (no claim, no offer), however the monitors go afterwards. Runs at the application's
     * aboutToQuit; a program that ends without its event loop calls it before its monitors go.
     */
    void endForQuit();
    /** The module that owns the service; null when none does. */
    QObject *owner() const;
    bool isOwnedBy(const QObject *candidate) const;

    KvmType kvmType() const { return m_type; }
    void setKvmType(KvmType type);
    /** Loads the native part of the full kind; true once loaded. */
    bool loadLibrary();
    /** Starts watching the screen edge. */
    void activate();
    /** Stops watching the screen edge. */
    void deactivate();
    bool isActive() const { return m_active; }
    /** The monitor's rectangle in native screen coordinates. */
    void setScreenRect(const QRect &rect);
    QRect screenRect() const { return m_screenRect; }
    /** Where this computer's picture sits; the modules' deviceLocation reads it here. */
    KvmDeviceLocation getKvmDeviceLocation() const;
    void setKvmDeviceLocation(KvmDeviceLocation location);
    /** True while the other computer's side is reachable. */
    bool isConnected() const;
    /** True once the input driver the full kind needs is installed. */
    bool isDriverInstalled() const;
    /**
     * Installs the input driver the full kind needs; isDriverInstalledChanged follows when it
     * was missing. A failed installation changes nothing and says so in the log.
     */
    void installDriver();

    // --- test hooks ---

    /** The calls made so far, as "name(arguments)" texts. */
    QStringList calls() const { return m_calls; }
    /** The thread each entry of calls() was made on, in the same order. */
    QList<QThread *> callThreads() const { return m_callThreads; }
    void clearCalls();
    /** Makes installDriver() fail (true) or work again. */
    void setDriverInstallFailing(bool failing) { m_driverInstallFailing = failing; }
    void setConnected(bool connected);
    void setDriverInstalled(bool installed);
    /** The cursor crossed the edge while active: keyboard and mouse move to the other computer. */
    void simulateEdgeCrossing();
    /** Back to the state at start (for tests). */
    void reset();

Q_SIGNALS:
    /** Keyboard and mouse are to move to the other computer. */
    void kvmChanged();
    /** Another module owns the service now, or none does. */
    void ownerChanged();
    /**
     * The service has no owner and `module`, the waiting one turned on last, is to claim it with
     * its own kind, location and screen; a module that no longer has the function on releases it.
     */
    void offered(QObject *module);
    void deviceLocationChanged();
    void isConnectedChanged();
    void isDriverInstalledChanged();

private:
    explicit VxKvm(QObject *parent = nullptr);
    void record(const QString &call);

    void offerToLastTurnedOn();

    QPointer<QObject> m_owner; // GUI thread
    // The modules with the function on that claimed or wait for the service, turned on last at
    // the end. GUI thread.
    QList<QPointer<QObject>> m_turnedOn;
    KvmType m_type = KvmTypeNone;
    KvmDeviceLocation m_location = LeftLocation;
    QRect m_screenRect;
    bool m_libraryLoaded = false;
    bool m_active = false;
    bool m_connected = false;
    bool m_driverInstalled = false;
    bool m_driverInstallFailing = false;
    bool m_quitting = false; // endForQuit() ran: nothing is handed on any more. GUI thread.
    QStringList m_calls;
    QList<QThread *> m_callThreads; // beside m_calls
};
