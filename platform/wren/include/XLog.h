#pragma once

#include "WrenExport.h"

#include <QLoggingCategory>
#include <QString>

/** Logging categories shared by the modules of every package. */
class WREN_EXPORT XLog
{
public:
    /**
     * The category "<category>.<module>.<tag>" (without ".<tag>" for a null or empty tag),
     * for example "corvane.ostrapackage.vxbrightness.SYNC". Created once per name and kept
     * for the life of the process, so callers may keep the reference; the first call for a
     * name decides its default: messages of `enableForLevel` and more severe are on until
     * QT_LOGGING_RULES says otherwise. Thread-safe.
     */
    static const QLoggingCategory &categoryFor(const QString &category, const QString &module,
                                               const QString &tag = QString(), QtMsgType enableForLevel = QtDebugMsg);
    static const QLoggingCategory &categoryFor(const char *category, const char *module, const char *tag = nullptr);
    /**
     * The category "<category>.<module>.ROUND" of the lines a module logs on every periodic
     * sync, whether or not anything changed: off below warnings, so an idle host prints
     * nothing; QT_LOGGING_RULES="*.ROUND.info=true" shows them.
     */
    static const QLoggingCategory &roundCategoryFor(const QString &category, const QString &module);

private:
    XLog() = delete;
};
