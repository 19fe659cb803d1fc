#pragma once

#include "VistrelQmlExport.h"

#include <QString>

class QTranslator;

/**
 * Where a translation bundle (a package's, or the host's own "vistrel-host") keeps its texts,
 * ":/<bundle>/translations/<bundle>_<language>.qm", and which file a language reads.
 */
class VISTRELQML_EXPORT VxBundleTranslation
{
public:
    /**
     * Loads `bundle`'s texts for `language` into `translator`: the language itself ("zh_TW"),
     * then its base ("zh"), then English. False when the bundle has none of them.
     */
    static bool load(QTranslator &translator, const QString &bundle, const QString &language);
};
