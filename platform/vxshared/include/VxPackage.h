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
    /**
     * The URLs of `files` in the "Widgets" folder of this package's QML module, in the order
     * given ("qrc:///<qmlBasePath()>/Widgets/<file>"). A package keeps the result for the
     * process's life, so when the base path names no folder of the loaded resources the list is
     * empty (with a warning) rather than a list of URLs that point nowhere.
     */
    QList<QUrl> widgetUrls(const QStringList &files) const;

    /** Set by the subclass constructor. */
    QString m_version;

private:
    QPointer<QTranslator> m_translator;
};
