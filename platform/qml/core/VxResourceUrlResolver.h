#pragma once

#include "VistrelQmlExport.h"

#include <QString>
#include <QUrl>

class QObject;

/**
 * Maps the package-neutral resource URLs that package QML uses onto the
 * resource tree of the process.
 *
 * Package QML names its images as "qrc:/images/packages/<file>" and its sounds
 * as "qrc:/audios/packages/<file>"; every package carries its own copy under
 * "qrc:/<Package>/images/packages/" (dark twins under "+dark/"), so the same
 * QML text works in every package. Other URLs (the host's shared images,
 * shared roots such as "qrc:/lottieAnimation/") keep their path and only get
 * their dark twin when one exists.
 */
class VISTRELQML_EXPORT VxResourceUrlResolver
{
public:
    /**
     * The package that owns `object`: the first QML document URL of the form
     * "qrc:/<Package>/qml/..." found from the object's context outwards and then
     * up its parent chain. Empty when the object is not part of package QML.
     */
    static QString packageOf(const QObject *object);

    /** The package named by a document URL "qrc:/<Package>/qml/...", or empty. */
    static QString packageFromDocumentUrl(const QUrl &documentUrl);

    /**
     * The URL to load for `url` as seen from `packageName`, in the dark scheme
     * when `dark` is true. A dark twin is used only when it exists; a package
     * URL that cannot be mapped (no package, unsafe path) comes back unchanged
     * with a warning.
     */
    static QUrl resolve(const QUrl &url, const QString &packageName, bool dark);

private:
    static QString resourcePath(const QUrl &url);
    static QUrl qrcUrl(const QString &resourcePath);
    static QString withDarkTwin(const QString &folder, const QString &relativeFile, bool dark);
};
