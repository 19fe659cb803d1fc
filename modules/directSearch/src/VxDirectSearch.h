#pragma once

#include <VxModelModuleInterface.h>

#include <QMap>
#include <QString>
#include <QUrl>

class VxMonitorModel;

/**
 * Direct search: the web search service the user chose for the home-screen search tile, and
 * the address that opens a query there. The services' addresses are host settings
 * ("google.url" ...), not part of the package. The module never talks to the monitor.
 */
class VxDirectSearch : public VxModelModuleInterface
{
    Q_OBJECT
    /** The service a search goes to; remembered per monitor. */
    /**
     * A `SearchEngine` value. QML sees it as a number, so that a number that names no engine is
     * refused by the setter instead of becoming an enumeration value that does not exist.
     */
    Q_PROPERTY(int searchEngine READ searchEngineValue WRITE setSearchEngine NOTIFY searchEngineChanged)

public:
    /** The search services, in the order the tile's page offers them. */
    enum SearchEngine {
        Google = 0,  ///< query item "q"
        ChatGPT = 1, ///< opens the service without a query
        Bing = 2,    ///< query item "q"
        Baidu = 3,   ///< query item "wd"
        Youtube = 4  ///< query item "search_query"
    };
    Q_ENUM(SearchEngine)

    explicit VxDirectSearch(VxMonitorModel *model);
    ~VxDirectSearch() override;

    /** Takes the default engine from the extended schema, then the user's stored choice. */
    void readSchemaExt(const QByteArray &xml) override;
    void syncAtBeginning() override;
    VxSyncTasks *syncPeriodically() override;
    void loadSettings() override;
    void applyValues() override;

    SearchEngine searchEngine() const { return m_searchEngine; }
    int searchEngineValue() const { return int(m_searchEngine); }
    /** Chooses the service and remembers it; a value that is no engine is refused with a warning. */
    /** Chooses the engine (a `SearchEngine` value); any other number is refused with a warning. */
    void setSearchEngine(int value);

    /**
     * The address that searches for `context` with the chosen service: the host's address of
     * the service with its own query replaced by one item holding the text, fully
     * percent-encoded (for ChatGPT no query at all). Empty for an engine value that is no
     * engine. Whether the address may be opened is the host opener's decision.
     */
    Q_INVOKABLE QUrl searchUrl(const QString &context) const;

    /** Each engine's name as the extended schema writes it ("Google", "Youtube"). */
    static const QMap<SearchEngine, QString> &_searchEngineToStringHash();
    /** The host setting that holds the engine's address ("google.url"); empty for no engine. */
    static QString environmentKey(SearchEngine engine);
    /** The engine's query item name ("q"); empty for ChatGPT and for no engine. */
    static QString queryItemName(SearchEngine engine);
    /** The per-monitor setting key of the chosen engine. */

Q_SIGNALS:
    void searchEngineChanged();

private:
    static bool isEngine(int value);

    SearchEngine m_searchEngine = Google;
};
