/*
 * Hands out logging categories named by their dotted parts, creating each on first request and
 * sharing it afterwards. Entries stay in one mutex-guarded table that is not freed, so the
 * returned references remain valid.
 */
#include "XLog.h"

#include <map>
#include <memory>
#include <mutex>

namespace {

struct CategoryTable
{
    std::mutex mutex;
    // QLoggingCategory keeps the pointer to its name: the key's bytes live as long as the entry.
    std::map<QByteArray, std::unique_ptr<QLoggingCategory>> categories;
};

CategoryTable &categoryTable()
{
    static CategoryTable *table = new CategoryTable; // logging may go on during static destruction
    return *table;
}

} // namespace

const QLoggingCategory &XLog::categoryFor(const QString &category, const QString &module, const QString &tag,
                                          QtMsgType enableForLevel)
{
    QByteArray name = category.toUtf8() + '.' + module.toUtf8();
    if (!tag.isEmpty())
        name += '.' + tag.toUtf8();

    CategoryTable &table = categoryTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    auto found = table.categories.find(name);
    if (found == table.categories.end()) {
        // Inserted empty first, so the category can point at the key stored in the map, whose
        // nodes do not move, instead of at the local name.
        found = table.categories.emplace(name, nullptr).first;
        // The level counts only at creation: a later request for the same name with another level
        // gets the existing category.
        found->second = std::make_unique<QLoggingCategory>(found->first.constData(), enableForLevel);
    }
    return *found->second;
}

const QLoggingCategory &XLog::categoryFor(const char *category, const char *module, const char *tag)
{
    return categoryFor(QString::fromUtf8(category), QString::fromUtf8(module), QString::fromUtf8(tag));
}

const QLoggingCategory &XLog::roundCategoryFor(const QString &category, const QString &module)
{
    return categoryFor(category, module, QStringLiteral("ROUND"), QtWarningMsg);
}
