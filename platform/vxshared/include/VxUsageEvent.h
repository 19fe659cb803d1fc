#pragma once

#include "VxSharedExport.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

/** One usage event as the platform recorded it (see VxDataCollection). */
struct VXSHARED_EXPORT VxUsageEvent
{
    enum class Kind {
        OnOff,
        Custom
    };

    Kind kind = Kind::Custom;
    int action = 0; ///< VxDataCollection::Action
    int source = 0; ///< VxDataCollection::Source
    QString value;  ///< "on"/"off" for on/off events, the event's text otherwise
    QStringList parameters;
    QString packageName; ///< the package of the module that reported it
    QString moduleName;  ///< the reporting module's class name; "" for model-level events
    QString modelName;
    QString serialNumber;
    QDateTime time; ///< XClock time of the report

    /** A one-line form for logs and test failure messages. */
    QString toString() const;
};
