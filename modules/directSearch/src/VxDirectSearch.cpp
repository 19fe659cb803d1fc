#include "VxDirectSearch.h"

#include <VxMonitorModel.h>
#include <XEnvironment.h>

#include <QUrlQuery>
#include <QtDebug>

namespace {

/** The engine is a setting of the monitor, shared by its modules (no module prefix). */
const QString EngineSettingKey = QStringLiteral("engine");

const QString SchemaCategory = QStringLiteral("DirectSearch");

} // namespace

VxDirectSearch::VxDirectSearch(VxMonitorModel *model)
    : VxModelModuleInterface(model)
{
}

VxDirectSearch::~VxDirectSearch() = default;

const QMap<VxDirectSearch::SearchEngine, QString> &VxDirectSearch::_searchEngineToStringHash()
{
    // Inside each package: four packages compile this class into one process.
    static const QMap<SearchEngine, QString> names{
        {Google, QStringLiteral("Google")}, {ChatGPT, QStringLiteral("ChatGPT")}, {Bing, QStringLiteral("Bing")},
        {Baidu, QStringLiteral("Baidu")},   {Youtube, QStringLiteral("Youtube")},
    };
    return names;
}

QString VxDirectSearch::environmentKey(SearchEngine engine)
{
    switch (engine) {
    case Google:
        return QStringLiteral("google.url");
    case ChatGPT:
        return QStringLiteral("chatgpt.url");
    case Bing:
        return QStringLiteral("bing.url");
    case Baidu:
        return QStringLiteral("baidu.url");
    case Youtube:
        return QStringLiteral("youtube.url");
    }
    return {};
}

QString VxDirectSearch::queryItemName(SearchEngine engine)
{
    switch (engine) {
    case Google:
    case Bing:
        return QStringLiteral("q");
    case Baidu:
        return QStringLiteral("wd");
    case Youtube:
        return QStringLiteral("search_query");
    case ChatGPT:
        break;
    }
    return {};
}

bool VxDirectSearch::isEngine(int value)
{
    return value >= Google && value <= Youtube;
}

// --- module operations -------------------------------------------------------------------------

void VxDirectSearch::readSchemaExt(const QByteArray &xml)
{
    QString schemaName;
    loadVCPFunctionStringByCategory(xml, SchemaCategory, schemaName);
    // Exact names only: "youtube" is no engine and leaves Google.
    const SearchEngine defaultEngine = _searchEngineToStringHash().key(schemaName, Google);

    const QVariant stored = monitorSetting(EngineSettingKey);
    if (!stored.isValid()) {
        m_searchEngine = defaultEngine;
        return;
    }
    bool isNumber = false;
    const int value = stored.toInt(&isNumber);
    if (!isNumber || !isEngine(value)) {
        qWarning().noquote() << "[VxDirectSearch] stored engine" << stored.toString() << "is no engine; using"
                             << _searchEngineToStringHash().value(defaultEngine);
        m_searchEngine = defaultEngine;
        return;
    }
    m_searchEngine = SearchEngine(value); // no signal: nothing shows the engine yet
}

void VxDirectSearch::syncAtBeginning()
{
}

VxSyncTasks *VxDirectSearch::syncPeriodically()
{
    return nullptr;
}

void VxDirectSearch::loadSettings()
{
}

void VxDirectSearch::applyValues()
{
}

// --- engine and address --------------------------------------------------------------------------

void VxDirectSearch::setSearchEngine(int value)
{
    // Taken as a number, so that a value QML or a caller made up is refused before it could
    // become an enumeration value that does not exist.
    if (!isEngine(value)) {
        qWarning() << "[VxDirectSearch] engine" << value << "is no engine; keeping"
                   << _searchEngineToStringHash().value(m_searchEngine);
        return;
    }
    const SearchEngine engine = SearchEngine(value);
    if (engine == m_searchEngine)
        return;
    m_searchEngine = engine;
    setMonitorSetting(EngineSettingKey, value);
    Q_EMIT searchEngineChanged();
}

QUrl VxDirectSearch::searchUrl(const QString &context) const
{
    if (!isEngine(m_searchEngine))
        return {};
    QUrl url(XEnvironment::var(environmentKey(m_searchEngine)).toString());
    const QString itemName = queryItemName(m_searchEngine);
    if (itemName.isEmpty()) {
        url.setQuery(QString()); // the service opens without any query, also a configured one
        return url;
    }
    // Every character but the unreserved ones is encoded, "+" and "%" included, so the service
    // decodes exactly the text that was typed.
    QUrlQuery query;
    query.addQueryItem(itemName, QString::fromLatin1(QUrl::toPercentEncoding(context)));
    url.setQuery(query);
    return url;
}

#include "moc_VxDirectSearch.cpp"
