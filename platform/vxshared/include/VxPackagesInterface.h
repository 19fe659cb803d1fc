#pragma once

#include "VxSharedExport.h"

#include <QList>
#include <QSharedPointer>
#include <QStringList>
#include <QUrl>
#include <QtPlugin>

#include <functional>

class MonitorInfo;
class QObject;
class QTranslator;
class VxMonitorModel;

/** Builds a package's monitor model for one monitor; the caller owns the result. */
using VxMonitorModelConstructor = std::function<VxMonitorModel *(QObject *parent, QSharedPointer<MonitorInfo> info)>;

/**
 * What the host asks of a package plug-in. Operations in slot order.
 */
class VXSHARED_EXPORT VxPackagesInterface
{
public:
    virtual ~VxPackagesInterface();

    /** The package's name ("OstraPackage"). */
    virtual QString name() const = 0;
    /** The function that builds this package's monitor model. */
    virtual VxMonitorModelConstructor modelConstructor() const = 0;
    /** The widget URLs of the host's main window, in order. */
    virtual QList<QUrl> widgets() const = 0;
    /** The model identifiers this package serves. */
    virtual QStringList monitors() const = 0;
    /** The host theme palette the package's widgets use. */
    virtual int themePaletteIndex() const = 0;
    /** The translator the host installed for this package; null when none. */
    virtual QTranslator *translator() const = 0;
    /** Widgets hidden until the user shows them; none by default. */
    virtual QStringList defaultHiddenWidgets() const { return {}; }
};

#define VxPackagesInterface_iid "com.corvane.vxpackagesinterface/1.11"
Q_DECLARE_INTERFACE(VxPackagesInterface, VxPackagesInterface_iid)
