#pragma once

#include "VxPackagesInterface.h"
#include "VxPluginInstance.h" // the package plug-in entry, thread-safe
#include "VxSharedExport.h"

#include <QObject>
#include <QPointer>
#include <QTranslator>

/**
 * Base of every package object. A subclass sets its version string in its constructor
 * and implements the remaining interface operations.
 *
 * name() is the subclass's class name; qmlBasePath() the resource folder of its QML
 * module without leading slash ("OstraPackage/qml/OstraPackage").
 */
class VXSHARED_EXPORT VxPackage : public QObject, public VxPackagesInterface
{
    Q_OBJECT
    Q_INTERFACES(VxPackagesInterface)

public:
    explicit VxPackage(QObject *parent = nullptr);
    ~VxPackage() override;

    QString name() const override;
    QTranslator *translator() const override { return m_translator.data(); }

    /** The package version ("1.12.8.0"). */
    QString version() const { return m_version; }
    /** The resource folder of the package's QML module, without leading slash. */
    QString qmlBasePath() const;
    /** The host installs the package's translator. */
    void setTranslator(QTranslator *translator) { m_translator = translator; }

    /** The living package object named `name`; null when none. */
    static VxPackage *byName(const QString &name);

protected:
    /** Set by the subclass constructor. */
    QString m_version;

private:
    QPointer<QTranslator> m_translator;
};
