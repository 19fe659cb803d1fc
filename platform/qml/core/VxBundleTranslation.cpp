/*
 * Picks a bundle's texts by trying ever more general file names until one loads.
 */
#include "VxBundleTranslation.h"

#include <QTranslator>

bool VxBundleTranslation::load(QTranslator &translator, const QString &bundle, const QString &language)
{
    // Both %1 places take the name: "a" gives ":/a/translations/a_".
    const QString base = QStringLiteral(":/%1/translations/%1_").arg(bundle);
    return translator.load(base + language + QStringLiteral(".qm"))
           || translator.load(base + language.section(QLatin1Char('_'), 0, 0) + QStringLiteral(".qm"))
           || translator.load(base + QStringLiteral("en.qm"));
}
