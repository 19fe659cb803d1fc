/*
 * Exercises a module that turns search text into the address of a search service, on a monitor
 * model built by a test fixture. The tests compare searchUrl() with exact addresses or decoded
 * query items, then check which engine a stored or schema value leads to at load, and what a
 * property write changes. The fixture is new for each data row, and environment overrides supply
 * the service addresses. Overrides, monitor and stored settings are put in place before the model
 * is built or started, because the load is part of what is tested.
 */
#include "VxDirectSearch.h"

#include <ModuleTestFixture.h>
#include <VxSettingsStore.h>
#include <VxUtils.h>
#include <XEnvironment.h>

#include <QRegularExpression>
#include <QSettings>
#include "TestProgram.h"
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <memory>

VX_REGISTER_PACKAGE(OstraPackage)

Q_DECLARE_METATYPE(VxDirectSearch::SearchEngine)

namespace {

// What a service decodes from the address: the query item's value, fully decoded.
QString decodedItem(const QUrl &url, const QString &name)
{
    // QUrlQuery leaves a literal "+" as a plus sign instead of turning it into a space, so a round
    // trip through here can't reveal an unescaped plus. The pattern check on the encoded value
    // covers that case.
    return QUrlQuery(url).queryItemValue(name, QUrl::FullyDecoded);
}

} // namespace

class TestDirectSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void searchUrlCarriesTheQueryExactly_data();
    void searchUrlCarriesTheQueryExactly();
    void searchUrlReplacesTheConfiguredQuery_data();
    void searchUrlReplacesTheConfiguredQuery();
    void engineAtLoad_data();
    void engineAtLoad();
    void setterStoresAndSignalsChangesOnly_data();
    void setterStoresAndSignalsChangesOnly();

private:
    VxDirectSearch *start(const QString &model = QStringLiteral("VXDS"));
    // What the model keeps for the disk (its store), or the disk itself before a model is built.
    QVariant storedEngine() const
    {
        // A null model means nothing has been built yet, so the value can only come from
        // QSettings, under the fixture's section plus "/engine". An invalid QVariant means no
        // value is stored, which differs from a stored 0.
        if (m_fixture->model())
            return m_fixture->model()->settingsStore()->value(QStringLiteral("engine"));
        return QSettings().value(m_fixture->settingSection() + QStringLiteral("/engine"));
    }

    // Made in init() and dropped in cleanup(), which Qt Test runs around every data row, so no row
    // sees the model of the row before.
    std::unique_ptr<ModuleTestFixture> m_fixture;
};

void TestDirectSearch::init()
{
    // The module is added but nothing is built yet, which leaves the test free to set overrides
    // and stored values first.
    m_fixture = std::make_unique<ModuleTestFixture>(QStringLiteral("directsearch"));
    m_fixture->addModule<VxDirectSearch>();
}

void TestDirectSearch::cleanup()
{
    // The fixture goes first, so the model is torn down while the overrides it ran with still
    // hold. Clearing them afterwards keeps one row's address out of the next.
    m_fixture.reset();
    XEnvironment::clearOverrides();
}

// Brings the model fully up in one go. Whatever the module should find at load has to be set
// before this call; a test that must step in between building and settling calls build() and
// settle() itself.
VxDirectSearch *TestDirectSearch::start(const QString &model)
{
    m_fixture->setMonitor(model, QStringLiteral("DS0001"));
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    m_fixture->start();
    return m_fixture->module<VxDirectSearch>();
}

void TestDirectSearch::searchUrlCarriesTheQueryExactly_data()
{
    QTest::addColumn<VxDirectSearch::SearchEngine>("engine");
    QTest::addColumn<QString>("itemName");
    QTest::addColumn<QString>("query");

    // The texts are UTF-8 bytes and are converted with fromUtf8() when the rows are made. Each one
    // holds characters that an address would otherwise treat as syntax, drop or alter.
    const struct
    {
        const char *tag;
        const char *text;
    } queries[] = {
        {"plain", "weather"},
        {"spaces", "  two  words "},
        {"plus and ampersand", "c++ & rust=fast"},
        {"percent", "100% sure %41"},
        {"hash and question mark", "#tag ?who"},
        {"slashes and colons", "http://host/a?b=c"},
        {"non-ASCII", "Grüße 東京 ☃"},
        {"emoji", "\xF0\x9F\x98\x80"},
        {"quotes and angle brackets", "\"<script>'"},
        {"empty", ""},
    };
    // Pairs each engine with the query item its service expects. ChatGPT is absent because its
    // address carries no query, which searchUrlReplacesTheConfiguredQuery() checks.
    const struct
    {
        VxDirectSearch::SearchEngine engine;
        const char *name;
        const char *item;
    } engines[] = {
        {VxDirectSearch::Google, "Google", "q"},
        {VxDirectSearch::Bing, "Bing", "q"},
        {VxDirectSearch::Baidu, "Baidu", "wd"},
        {VxDirectSearch::Youtube, "YouTube", "search_query"},
    };
    for (const auto &engine : engines) {
        for (const auto &query : queries) {
            // Crosses 4 engines with 10 texts into 40 rows, tagged for example "Baidu, percent".
            QTest::addRow("%s, %s", engine.name, query.tag)
                << engine.engine << QString::fromLatin1(engine.item) << QString::fromUtf8(query.text);
        }
    }
}

void TestDirectSearch::searchUrlCarriesTheQueryExactly()
{
    QFETCH(VxDirectSearch::SearchEngine, engine);
    QFETCH(QString, itemName);
    QFETCH(QString, query);
    // The same plain address stands in for every engine, so only the item name and the encoding
    // can differ between rows.
    XEnvironment::setOverride(VxDirectSearch::environmentKey(engine), QStringLiteral("https://search.example/find"));
    VxDirectSearch *search = start();
    search->setSearchEngine(engine);

    const QUrl url = search->searchUrl(query);

    QCOMPARE(url.host(), QStringLiteral("search.example"));
    // An unescaped "&" in "c++ & rust=fast" would split the value and give two items here.
    QCOMPARE(QUrlQuery(url).queryItems().size(), 1);
    // For "100% sure %41" the percent signs must themselves be escaped, as in "%2541". A bare
    // "%41" would decode to "A" and fail this comparison.
    QCOMPARE(decodedItem(url, itemName), query);
    // Nothing but unreserved characters and escapes in the value: no "+" a service reads as a space,
    // no "&" or "=" that starts another item.
    const QString encoded = url.query(QUrl::FullyEncoded);
    // Skips the item name and its "=": for "wd=..." that is 2 + 1 = 3 characters. It relies on the
    // item being the only one, as checked above.
    const QString value = encoded.mid(itemName.size() + 1);
    // Escapes must use upper-case hex digits. The empty query passes because the group may repeat
    // zero times.
    QVERIFY2(QRegularExpression(QStringLiteral("^([A-Za-z0-9._~-]|%[0-9A-F]{2})*$")).match(value).hasMatch(),
             qPrintable(encoded));
}

void TestDirectSearch::searchUrlReplacesTheConfiguredQuery_data()
{
    QTest::addColumn<VxDirectSearch::SearchEngine>("engine");
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QString>("expected");

    // The whole configured query is replaced, not merged: "hl=en" disappears along with the old
    // "q".
    QTest::newRow("Google drops the configured query")
        << VxDirectSearch::Google << "https://www.google.example/search?hl=en&q=old"
        << "https://www.google.example/search?q=new%20text";
    QTest::newRow("Baidu uses wd") << VxDirectSearch::Baidu << "https://www.baidu.example/s"
                                   << "https://www.baidu.example/s?wd=new%20text";
    QTest::newRow("YouTube uses search_query") << VxDirectSearch::Youtube << "https://www.youtube.example/results"
                                               << "https://www.youtube.example/results?search_query=new%20text";
    // Here "model=x" is removed and the search text is not added either.
    QTest::newRow("ChatGPT opens without any query") << VxDirectSearch::ChatGPT << "https://chat.example/?model=x"
                                                     << "https://chat.example/";
    QTest::newRow("missing address: no scheme, no host") << VxDirectSearch::Bing << ""
                                                         << "?q=new%20text";
}

void TestDirectSearch::searchUrlReplacesTheConfiguredQuery()
{
    QFETCH(VxDirectSearch::SearchEngine, engine);
    QFETCH(QString, configured);
    QFETCH(QString, expected);
    // An empty configured address sets no override at all, so that row tests an engine without an
    // address, not one set to an empty string.
    if (!configured.isEmpty())
        XEnvironment::setOverride(VxDirectSearch::environmentKey(engine), configured);
    VxDirectSearch *search = start();
    search->setSearchEngine(engine);

    // Compared fully encoded so that the space must show up as "%20"; a prettier form of the
    // address could hide the escape.
    QCOMPARE(search->searchUrl(QStringLiteral("new text")).toString(QUrl::FullyEncoded), expected);
}

void TestDirectSearch::engineAtLoad_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<VxDirectSearch::SearchEngine>("expected");
    QTest::addColumn<bool>("warns");

    // An invalid QVariant stands for no stored value. The model name picks the schema, and with it
    // the default that applies when nothing usable is stored.
    QTest::newRow("nothing: Google") << "VXDS" << QVariant() << VxDirectSearch::Google << false;
    QTest::newRow("schema names Youtube") << "VXDSYT" << QVariant() << VxDirectSearch::Youtube << false;
    QTest::newRow("schema in other capitalisation") << "VXDSLC" << QVariant() << VxDirectSearch::Google << false;
    // Stored engines are numbers: 2 is Bing, and it beats the Youtube default of this model.
    QTest::newRow("stored choice wins over the schema") << "VXDSYT" << QVariant(2) << VxDirectSearch::Bing << false;
    // A settings file can hand numbers back as text, so "3" has to load as Baidu just as the
    // number 3 would.
    QTest::newRow("stored as settings-file text")
        << "VXDS" << QVariant(QStringLiteral("3")) << VxDirectSearch::Baidu << false;
    // 7 names no engine, so the load warns and falls back to this model's Youtube, not to Google.
    QTest::newRow("stored out of range: the schema's default")
        << "VXDSYT" << QVariant(7) << VxDirectSearch::Youtube << true;
    QTest::newRow("stored negative: Google") << "VXDS" << QVariant(-1) << VxDirectSearch::Google << true;
    QTest::newRow("stored text: the schema's default")
        << "VXDSYT" << QVariant(QStringLiteral("Bing")) << VxDirectSearch::Youtube << true;
}

void TestDirectSearch::engineAtLoad()
{
    QFETCH(QString, model);
    QFETCH(QVariant, stored);
    QFETCH(VxDirectSearch::SearchEngine, expected);
    QFETCH(bool, warns);
    m_fixture->setMonitor(model, QStringLiteral("DS0001"));
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    if (stored.isValid())
        QSettings().setValue(m_fixture->settingSection() + QStringLiteral("/engine"), stored);
    // Has to be registered before the build, since the load may already print it. Qt Test fails
    // the row if the announced warning never arrives.
    if (warns)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[VxDirectSearch\\] stored engine")));
    // Built and settled separately so that the spy can be attached in between. It therefore counts
    // signals sent while settling.
    m_fixture->build();
    auto *search = m_fixture->module<VxDirectSearch>();
    QSignalSpy changed(search, &VxDirectSearch::searchEngineChanged);
    m_fixture->settle();

    QCOMPARE(search->searchEngine(), expected);
    QCOMPARE(changed.count(), 0);
}

void TestDirectSearch::setterStoresAndSignalsChangesOnly_data()
{
    // Plain int columns let a row carry a number that is outside the enum.
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expectedEngine");
    QTest::addColumn<int>("expectedSignals");
    QTest::addColumn<QVariant>("expectedStored");

    QTest::newRow("another engine") << int(VxDirectSearch::ChatGPT) << int(VxDirectSearch::ChatGPT) << 1 << QVariant(1);
    // Writing the engine already in force must leave the store untouched, so no value is expected
    // there, not even Google's.
    QTest::newRow("the same engine") << int(VxDirectSearch::Google) << int(VxDirectSearch::Google) << 0 << QVariant();
    QTest::newRow("no engine") << 9 << int(VxDirectSearch::Google) << 0 << QVariant();
}

void TestDirectSearch::setterStoresAndSignalsChangesOnly()
{
    QFETCH(int, value);
    QFETCH(int, expectedEngine);
    QFETCH(int, expectedSignals);
    QFETCH(QVariant, expectedStored);
    VxDirectSearch *search = start();
    QSignalSpy changed(search, &VxDirectSearch::searchEngineChanged);
    // Takes Youtube as the highest engine. The expected message contains the literal 9, so another
    // invalid number in the rows needs its own pattern.
    if (value > VxDirectSearch::Youtube)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^\\[VxDirectSearch\\] engine 9 is no engine")));

    // QML writes the property with a plain number.
    search->setProperty("searchEngine", value);

    QCOMPARE(int(search->searchEngine()), expectedEngine);
    QCOMPARE(changed.count(), expectedSignals);
    // toInt() evens out the stored type before comparing. The isValid() test stays in front
    // because toInt() on an invalid value gives 0, which would look like a stored engine.
    QCOMPARE(storedEngine().isValid() ? QVariant(storedEngine().toInt()) : QVariant(), expectedStored);
}

VISTREL_TEST_MAIN(TestDirectSearch)
#include "tst_directsearch.moc"
