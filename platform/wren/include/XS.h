#pragma once

#include "WrenExport.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QUrl>

#include <functional>
#include <mutex>

class QColor;

/**
 * Small helpers shared by every package: process-wide singletons, JSON option readers,
 * file load and save, URL helpers and log formatting.
 */
class WREN_EXPORT XS
{
public:
    /**
     * The one object of type T in this package, created on first use (by `factory`, or
     * `new T` without one) and deleted when the application shuts down.
     *
     * A header template on purpose: the function-local statics live in the package that
     * calls it, so packages loaded side by side never share each other's objects.
     */
    template<typename T>
    static T *singleton(const std::function<T *()> &factory = {})
    {
        static std::mutex mutex;
        static T *object = nullptr;
        std::lock_guard<std::mutex> lock(mutex);
        if (!object) {
            object = factory ? factory() : new T();
            initSingleton(object, [] {
                std::lock_guard<std::mutex> cleanupLock(mutex);
                delete object;
                object = nullptr;
            });
        }
        return object;
    }

    /**
     * Registers a singleton's clean-up: `cleanup` runs once when the application object is
     * destroyed (or at runSingletonCleanups()), the newest registration first.
     */
    static void initSingleton(void *object, std::function<void()> cleanup);
    /** Runs the registered clean-ups now; for hosts and tests that end without an application. */
    static void runSingletonCleanups();

    /** "true" or "false", for log lines. */
    static QString formatBool(bool value);
    /** "#RRGGBB" in upper case (alpha is left out). */
    static QString formatColor(const QColor &color);

    /** A text from a JSON value: strings as they are, numbers and booleans as text, else `defaultValue`. */
    static QString optString(const QJsonValue &value, const QString &defaultValue = QString());
    /** optString() of member `key` of `object`. */
    static QString optString(const QJsonObject &object, const QString &key, const QString &defaultValue = QString());
    /** An integer from a whole JSON number or a text holding one, else `defaultValue`. */
    static int optInt(const QJsonValue &value, int defaultValue = 0);
    /** optInt() of member `key` of `object`. */
    static int optInt(const QJsonObject &object, const QString &key, int defaultValue = 0);

    /** The bytes of the file at `path` (":/" resource paths included); empty when it cannot be read. */
    static QByteArray loadData(const QString &path);
    /** Writes `data` to `path` atomically (all or nothing); true on success. */
    static bool saveData(const QString &path, const QByteArray &data);
    /** Creates the folder `path` with every missing parent; true when it exists afterwards. */
    static bool makePath(const QString &path);
    /** The parsed JSON document at `path`; undefined when missing or malformed. */
    static QJsonValue loadJsonValue(const QString &path);

    /**
     * The folder URL of `url`, ending with a slash. With `isFolder` true `url` names the
     * folder itself; otherwise the folder that holds the file it names.
     */
    static QUrl baseUrl(const QUrl &url, bool isFolder);
    /** `relative` resolved against `base` (a folder URL ending with a slash keeps its last segment). */
    static QUrl resolveUrl(const QUrl &base, const QString &relative);
    /**
     * A path QFile can open for `url`: the local path of a file URL, ":/..." for a qrc URL,
     * a plain path as it is; empty for anything else.
     */
    static QString resolveLocalFile(const QUrl &url);
};
