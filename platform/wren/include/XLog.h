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
     * for the life of the process, so callers may keep the reference. Thread-safe.
     */
    static const QLoggingCategory &categoryFor(const QString &category, const QString &module,
                                               const QString &tag = QString());
    static const QLoggingCategory &categoryFor(const char *category, const char *module, const char *tag = nullptr);

private:
    XLog() = delete;
};
