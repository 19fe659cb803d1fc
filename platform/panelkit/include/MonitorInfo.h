#pragma once

#include "PanelkitExport.h"

#include <QPointer>
#include <QScreen>
#include <QString>

#include <memory>

class DdcTransport;

/**
 * The host's description of one physical monitor. One shared instance per monitor is
 * handed to its monitor model and to every platform call made for that monitor.
 */
class PANELKIT_EXPORT MonitorInfo
{
public:
    enum class Connection {
        DdcCi,   ///< an external monitor reached over DDC/CI
        BuiltIn, ///< the computer's own panel; no DDC/CI
        Other    ///< an external monitor without DDC/CI
    };

    QString displayId; ///< the operating system's id of the display
    /**
     * The operating system's numeric id of the display, the one native-screen calls take
     * (VxPlatform::getNativeScreenRect). Each MonitorInfo made gets its own; copies share it.
     */
    uint nativeDisplayId = allocateNativeDisplayId();
    QString modelName;    ///< the model identifier; names the model's resource files
    QString serialNumber; ///< as the monitor reports it (outside input)
    Connection connection = Connection::DdcCi;
    QString firmwareVersion;  ///< "" when unknown
    QString panelName;        ///< "" when unknown
    double refreshRate = 60;  ///< Hz; fractional rates (59.94) are common
    QPointer<QScreen> screen; ///< null while the screen is gone
    /** The DDC/CI link; null for monitors without DDC/CI. */
    std::shared_ptr<DdcTransport> transport;

    bool isDdc() const { return connection == Connection::DdcCi && transport != nullptr; }

    /** A numeric display id no MonitorInfo of this process had before; never 0. */
    static uint allocateNativeDisplayId();
};
