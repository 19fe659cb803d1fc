/*
 * Collects helpers for singleton clean-up, lenient JSON reading, files and URLs. Clean-ups
 * registered through initSingleton() wait in a mutex-guarded list that is emptied from the back
 * when the application object is destroyed, or earlier on request. The JSON, file and URL helpers
 * share no state; they report trouble through a default, an empty or undefined value, or false.
 */
#include "XS.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSaveFile>
#include <QtDebug>

#include <cmath>
#include <limits>
#include <vector>

namespace {

struct CleanupList
{
    std::mutex mutex;
    std::vector<std::function<void()>> cleanups;
    bool postRoutineAdded = false;
};

CleanupList &cleanupList()
{
    static CleanupList *list = new CleanupList; // must survive the application's post routines
    return *list;
}

void runCleanupsAtExit()
{
    XS::runSingletonCleanups();
}

// The range is checked before the cast, because converting an out-of-range double to int is
// undefined. 3.0 gives 3; 3.5, 1e10 and NaN return false and leave out untouched.
bool toWholeInt(double number, int &out)
{
    if (!std::isfinite(number) || std::trunc(number) != number || number < std::numeric_limits<int>::min()
        || number > std::numeric_limits<int>::max()) {
        return false;
    }
    out = int(number);
    return true;
}

} // namespace

// The object is only tested for null and not stored, so the clean-up must capture what it needs.
// Registering twice runs it twice.
void XS::initSingleton(void *object, std::function<void()> cleanup)
{
    if (!object || !cleanup)
        return;
    CleanupList &list = cleanupList();
    std::lock_guard<std::mutex> lock(list.mutex);
    list.cleanups.push_back(std::move(cleanup));
    // One post routine serves the whole list, including clean-ups added after an earlier manual
    // run.
    if (!list.postRoutineAdded) {
        list.postRoutineAdded = true;
        qAddPostRoutine(runCleanupsAtExit);
    }
}

// Runs in reverse order of registration, so a singleton goes before those registered ahead of it.
// The list is looked at anew each round, so clean-ups added meanwhile run too.
void XS::runSingletonCleanups()
{
    // One at a time, outside the lock: a clean-up may create or clean up other singletons.
    for (;;) {
        std::function<void()> cleanup;
        {
            CleanupList &list = cleanupList();
            std::lock_guard<std::mutex> lock(list.mutex);
            if (list.cleanups.empty())
                return;
            cleanup = std::move(list.cleanups.back());
            list.cleanups.pop_back();
        }
        cleanup();
    }
}

QString XS::formatBool(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString XS::formatColor(const QColor &color)
{
    // HexRgb leaves out the alpha channel: a half-transparent orange still gives #FF8000.
    return color.name(QColor::HexRgb).toUpper();
}

QString XS::optString(const QJsonValue &value, const QString &defaultValue)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        // The shortest text that reads back as the same double: 3.0 gives "3" and 0.1 gives "0.1".
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QJsonValue::Bool:
        return formatBool(value.toBool());
    // Null, undefined, arrays and objects have no scalar text.
    default:
        return defaultValue;
    }
}

QString XS::optString(const QJsonObject &object, const QString &key, const QString &defaultValue)
{
    return optString(object.value(key), defaultValue);
}

// Nothing is rounded: the number 4.0 gives 4, but 4.5 gives the default. Strings must hold a plain
// integer, so " 42 " gives 42 while "4.0" gives the default.
int XS::optInt(const QJsonValue &value, int defaultValue)
{
    int result = defaultValue;
    if (value.isDouble()) {
        if (toWholeInt(value.toDouble(), result))
            return result;
    } else if (value.isString()) {
        bool ok = false;
        const int parsed = value.toString().trimmed().toInt(&ok);
        if (ok)
            return parsed;
    }
    return defaultValue;
}

int XS::optInt(const QJsonObject &object, const QString &key, int defaultValue)
{
    return optInt(object.value(key), defaultValue);
}

// An empty result means either an empty file or a failed open; only the log tells them apart.
QByteArray XS::loadData(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "[XS] cannot read" << path << ":" << file.errorString();
        return QByteArray();
    }
    return file.readAll();
}

bool XS::saveData(const QString &path, const QByteArray &data)
{
    // QSaveFile writes to a temporary file and replaces the target on commit(), so a failed write
    // leaves the old content in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "[XS] cannot write" << path << ":" << file.errorString();
        return false;
    }
    if (file.write(data) != data.size() || !file.commit()) {
        qWarning() << "[XS] writing failed" << path << ":" << file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

bool XS::makePath(const QString &path)
{
    if (path.isEmpty())
        return false;
    if (QDir().mkpath(path))
        return true;
    qWarning() << "[XS] cannot create folder" << path;
    return false;
}

// Undefined covers a missing, empty or malformed file alike, so callers need one check.
QJsonValue XS::loadJsonValue(const QString &path)
{
    const QByteArray data = loadData(path);
    if (data.isEmpty())
        return QJsonValue(QJsonValue::Undefined);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError) {
        qWarning() << "[XS] malformed JSON in" << path << "at" << error.offset << ":" << error.errorString();
        return QJsonValue(QJsonValue::Undefined);
    }
    if (document.isObject())
        return document.object();
    if (document.isArray())
        return document.array();
    return QJsonValue(QJsonValue::Undefined);
}

QUrl XS::baseUrl(const QUrl &url, bool isFolder)
{
    if (!isFolder)
        return url.adjusted(QUrl::RemoveFilename | QUrl::RemoveQuery | QUrl::RemoveFragment);
    QUrl folder = url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment);
    const QString path = folder.path();
    // The closing slash matters when resolving: "c" against /a/b gives /a/c, but against /a/b/ it
    // gives /a/b/c.
    if (!path.endsWith(QLatin1Char('/')))
        folder.setPath(path + QLatin1Char('/'));
    return folder;
}

QUrl XS::resolveUrl(const QUrl &base, const QString &relative)
{
    // If relative is itself a full URL with a scheme, it replaces the base.
    return base.resolved(QUrl(relative));
}

// Turns qrc:/x/y into :/x/y, the form QFile opens. Schemes other than file and qrc have no local
// path and give a null string.
QString XS::resolveLocalFile(const QUrl &url)
{
    if (url.isLocalFile())
        return url.toLocalFile();
    const QString scheme = url.scheme();
    if (scheme.compare(QLatin1String("qrc"), Qt::CaseInsensitive) == 0) {
        const QString path = url.path();
        return QLatin1Char(':') + (path.startsWith(QLatin1Char('/')) ? path : QLatin1Char('/') + path);
    }
    if (scheme.isEmpty())
        return url.path(); // already a path, ":/..." included
    return QString();
}
