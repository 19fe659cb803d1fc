#include "VxDefaultShortcutTable.h"

#include "VxShortcutNames.h"

#include <QDebug>
#include <QFile>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QXmlStreamReader>

namespace {

/** Every table this package has read, by path; a function-local static, so one per package. */
struct TableCache
{
    QMutex mutex;
    QHash<QString, VxDefaultShortcutTable::Table> tables;
};

TableCache &tableCache()
{
    static TableCache cache;
    return cache;
}

} // namespace

VxDefaultShortcutTable::Table VxDefaultShortcutTable::parse(const QByteArray &xml, const QString &source)
{
    Table table;
    QXmlStreamReader reader(xml);
    // Token by token: with unclosed entries every Entry is a start element nested in the one
    // before, and the document's end tag is an error; every entry before it still counts.
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != QLatin1String("Entry"))
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        const QString combination = attributes.value(QLatin1String("MacKeys")).toString();
        if (combination.isEmpty())
            continue;
        const QString key = attributes.value(QLatin1String("Name")).toString();
        bool known = false;
        const VxShortcutAction::ActionName name = VxShortcutNames::actionNamed(key, &known);
        if (!known) {
            qWarning().noquote() << "[VxDefaultShortcutTable]" << source << "line" << reader.lineNumber()
                                 << "names no action:" << key << "- entry skipped";
            continue;
        }
        table.insert(name, combination);
    }
    if (reader.hasError()) {
        // The shipped tables always end this way (their entries are never closed).
        qDebug().noquote() << "[VxDefaultShortcutTable]" << source << "read up to line" << reader.lineNumber() << "-"
                           << reader.errorString();
    }
    return table;
}

VxDefaultShortcutTable::Table VxDefaultShortcutTable::readFile(const QString &path)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "[VxDefaultShortcutTable] cannot read the default shortcut table" << path
                             << "- no action has a default combination";
        return {};
    }
    const QByteArray xml = file.readAll();
    file.close();
    return parse(xml, path);
}

VxDefaultShortcutTable::Table VxDefaultShortcutTable::table(const QString &path)
{
    TableCache &cache = tableCache();
    QMutexLocker lock(&cache.mutex);
    auto found = cache.tables.constFind(path);
    if (found == cache.tables.cend())
        found = cache.tables.insert(path, readFile(path)); // kept even when empty: read once
    return found.value(); // a shared copy: the cache may grow while the caller reads it
}

QString VxDefaultShortcutTable::lookup(const QString &path, VxShortcutAction::ActionName name)
{
    return table(path).value(name);
}

QString VxDefaultShortcutTable::seriesOf(const QMetaObject *modelClass)
{
    if (!modelClass)
        return QString();
    // Declared by the class, not read out of its name: renaming a class must not lose its table.
    const int index = modelClass->indexOfClassInfo(SeriesClassInfo);
    if (index < 0)
        return QString();
    return QString::fromLatin1(modelClass->classInfo(index).value());
}

QString VxDefaultShortcutTable::pathFor(const QString &packageName, const QString &series)
{
    return QStringLiteral(":/%1/schema/%2DefaultShortcuts.xml").arg(packageName, series);
}
