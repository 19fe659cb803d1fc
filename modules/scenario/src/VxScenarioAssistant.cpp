/*
 * Switches the scenario by what is in front: the active application is looked up in the
 * application map, and a permitted browser's focused tab is tested against the page rules kept for
 * that browser. Both paths end in switchByAssistant, which does nothing when the scenario is
 * already current. Loading checks stored maps entry by entry and drops bad ones; when no object is
 * stored, defaults come from JSON resources. Defaults depend on the installed applications, so
 * they wait for appListInitialized when the list is not ready. The setters assign and store before
 * they signal, so a slot that reads the property finds the new value.
 */
#include "VxScenario.h"

#include <VxMonitorModel.h>
#include <VxPlatformNotifications.h>
#include <VxPlatformProgram.h>
#include <VxUtils.h>
#include <XS.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QtDebug>

#include <algorithm>
#include <functional>

namespace {

const QString AssistantStateKey = QStringLiteral("Assistant/state");
const QString AssistantAcknowledgedKey = QStringLiteral("Assistant/acknowledged");
const QString AssistantPermittedBrowsersKey = QStringLiteral("Assistant/permittedBrowsers");
const QString AssistantAppMapKey = QStringLiteral("Assistant/appMap");
const QString AssistantBrowserMapsKey = QStringLiteral("Assistant/browserMaps");

bool isWholeScenarioValue(const QJsonValue &value)
{
    return value.isDouble() && value.toDouble() == value.toInt() && value.toInt() >= VxScenario::ScenarioWork
           && value.toInt() <= VxScenario::ScenarioGame;
}

bool isStringArray(const QJsonValue &value)
{
    // Only a missing key reads as undefined. An explicit null is a value of its own and is refused
    // by the array test below.
    if (value.isUndefined())
        return true; // a rule may leave out keywords or addresses
    if (!value.isArray())
        return false;
    const QJsonArray array = value.toArray();
    // An empty list passes too, since all_of is true when there is nothing to test.
    return std::all_of(array.begin(), array.end(), [](const QJsonValue &entry) { return entry.isString(); });
}

/** The host an address names: its host when it has a scheme, else the text up to the first "/", "?" or ":". */
QString assistantHostOf(const QUrl &url)
{
    // The parsed host leaves out port and path, but QUrl has one only for an address written with
    // its scheme and "//".
    if (!url.scheme().isEmpty() && !url.host().isEmpty())
        return url.host(QUrl::FullyDecoded).toLower();
    // Text such as "example.com/a?b" has no host for QUrl, so it is cut by hand: "/" is at 11 and
    // "?" at 13, which leaves "example.com". "localhost:8080" comes here as well, because QUrl
    // takes "localhost" for its scheme; the ":" cuts it to "localhost".
    const QString text = url.toString(QUrl::FullyDecoded);
    qsizetype end = text.size();
    // The smallest position wins, so the order of the stops does not matter; with no stop the
    // whole text stays.
    for (QChar stop : {QLatin1Char('/'), QLatin1Char('?'), QLatin1Char(':')}) {
        const qsizetype at = text.indexOf(stop);
        if (at >= 0)
            end = std::min(end, at);
    }
    return text.left(end).toLower();
}

bool hostMatches(const QString &host, const QString &fragment)
{
    const QString domain = fragment.toLower();
    return !domain.isEmpty() && (host == domain || host.endsWith(QLatin1Char('.') + domain));
}

// A title contains the empty text by definition, so an empty keyword has to be ruled out or it
// would match all pages.
bool titleMatches(const QString &title, const QString &keyword)
{
    return !keyword.isEmpty() && title.contains(keyword, Qt::CaseInsensitive);
}

} // namespace

// Copies the entries that pass into a new object. The flag is set to true on a drop and is not
// reset otherwise, so the caller must start it at false and pass a valid pointer.
QJsonObject VxScenario::validAppMap(const QJsonObject &map, bool *refused)
{
    QJsonObject valid;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (it.key().isEmpty() || !isWholeScenarioValue(it.value())) {
            qWarning().noquote() << "[VxScenario] stored application" << it.key() << "maps to no scenario 1 to 3;"
                                 << "dropped";
            *refused = true;
            continue;
        }
        valid.insert(it.key(), it.value());
    }
    return valid;
}

// One bad field drops the whole rule, while the other rules of the browser stay. Reading fields of
// a value that is no object is harmless, as toObject() then gives an empty object.
QJsonObject VxScenario::validPageMap(const QString &browserId, const QJsonObject &pages, bool *refused)
{
    QJsonObject valid;
    for (auto it = pages.constBegin(); it != pages.constEnd(); ++it) {
        const QJsonObject rule = it.value().toObject();
        if (!it.value().isObject() || !isWholeScenarioValue(rule.value(QLatin1String("scenario")))
            || !isStringArray(rule.value(QLatin1String("keywords")))
            || !isStringArray(rule.value(QLatin1String("urls")))) {
            qWarning().noquote() << "[VxScenario] stored page rule" << it.key() << "of" << browserId
                                 << "is no rule with a scenario 1 to 3 and lists of texts; dropped";
            *refused = true;
            continue;
        }
        valid.insert(it.key(), rule);
    }
    return valid;
}

// Hands the same flag down to validPageMap, so one bad rule in one browser marks the whole stored
// value. A browser whose rules were all dropped stays in the result with an empty object, which
// loadAssistantDefaultBrowserMaps later takes for the user's own rules.
QJsonObject VxScenario::validBrowserMaps(const QJsonObject &maps, bool *refused)
{
    QJsonObject valid;
    for (auto it = maps.constBegin(); it != maps.constEnd(); ++it) {
        if (!it.value().isObject()) {
            qWarning().noquote() << "[VxScenario] stored page rules of" << it.key() << "are no object; dropped";
            *refused = true;
            continue;
        }
        valid.insert(it.key(), validPageMap(it.key(), it.value().toObject(), refused));
    }
    return valid;
}

// Reads the object and its state by property name, so this code needs no type of the other side.
// Nothing is cached: each call answers for that moment.
bool VxScenario::applicationModeOn() const
{
    // Absent (another package, or not built yet) reads as off.
    const QObject *applicationMode = monitorModel()->property("applicationMode").value<QObject *>();
    return applicationMode && applicationMode->property("state").toBool();
}

// Fills the members directly, because the setters would write the values back and signal changes.
// The permitted browsers must be read before loadAssistantDefaultBrowserMaps runs, since it builds
// its maps from that list.
void VxScenario::loadAssistantSettings()
{
    m_assistantAcknowledged = storedBool(AssistantAcknowledgedKey).value_or(false);
    m_assistantState = storedBool(AssistantStateKey).value_or(false);
    // Only the member is turned off. The stored value stays true, so a later load with the colour
    // mode off starts the assistant again.
    if (m_assistantState && applicationModeOn()) {
        qWarning().noquote() << "[VxScenario] the colour mode per application is on: the assistant starts off";
        m_assistantState = false;
    }
    m_assistantPermittedBrowsers = moduleSetting(AssistantPermittedBrowsersKey).toStringList();
    VxPlatformNotifications *notifications = VxPlatformNotifications::instance();
    // Asked once, so the application map and the browser maps take the same way: defaults are read
    // now for both or wait for both.
    const bool ready = VxPlatformProgram::instance()->isAppListReady();

    const QJsonValue appMap = storedJson(AssistantAppMapKey);
    if (appMap.isObject()) {
        bool refused = false;
        m_assistantAppMap = validAppMap(appMap.toObject(), &refused);
        if (refused)
            keepStoredAside(AssistantAppMapKey);
    } else {
        // Undefined means there is nothing to keep, so the defaults follow without a warning.
        if (!appMap.isUndefined()) {
            qWarning().noquote() << "[VxScenario] the stored application map is no object; using the defaults";
            keepStoredAside(AssistantAppMapKey);
        }
        // The connection is single-shot, so a later appListInitialized cannot insert the defaults
        // over a map the user has edited since.
        if (ready)
            loadAssistantDefaultAppMap();
        else
            connect(notifications, &VxPlatformNotifications::appListInitialized, this,
                    &VxScenario::loadAssistantDefaultAppMap, Qt::SingleShotConnection);
    }

    const QJsonValue browserMaps = storedJson(AssistantBrowserMapsKey);
    // Decided before the entries are checked: a stored object that loses all its entries still
    // counts as the user's, and the default maps are not loaded over it.
    const bool storedMaps = browserMaps.isObject();
    if (storedMaps) {
        bool refused = false;
        m_assistantBrowserMaps = validBrowserMaps(browserMaps.toObject(), &refused);
        if (refused)
            keepStoredAside(AssistantBrowserMapsKey);
    } else if (!browserMaps.isUndefined()) {
        qWarning().noquote() << "[VxScenario] the stored browser maps are no object; using the defaults";
        keepStoredAside(AssistantBrowserMapsKey);
    }
    // The default browsers need the installed applications: read them once the list is complete.
    if (ready) {
        // Must come first, because loadAssistantDefaultBrowserMaps hands out the
        // m_assistantDefaultBrowserMap that this call fills.
        loadDefaultBrowserPages();
        if (!storedMaps)
            loadAssistantDefaultBrowserMaps();
    } else {
        // The two lambdas have different types, so both are wrapped in std::function to give the
        // conditional operator one common type.
        connect(notifications, &VxPlatformNotifications::appListInitialized, this,
                storedMaps ? std::function<void()>([this] { loadDefaultBrowserPages(); })
                           : std::function<void()>([this] {
                                 loadDefaultBrowserPages();
                                 loadAssistantDefaultBrowserMaps();
                             }),
                Qt::SingleShotConnection);
    }
}

// Inserts one entry for each installed identifier, so an application with two identifiers can give
// two entries, and an identifier already in the map is overwritten. The defaults are not stored
// here; they are worked out again at the next load until setAssistantAppMap writes a map.
void VxScenario::loadAssistantDefaultAppMap()
{
    const QJsonObject file =
        XS::loadJsonValue(QStringLiteral(":/%1/defaultApps.json").arg(VxUtils::packageName(this))).toObject();
    if (file.isEmpty()) {
        qWarning() << "[VxScenario] Failed to load defaultApps.json";
        return;
    }
    VxPlatformProgram *program = VxPlatformProgram::instance();
    const QJsonObject applications = file.value(QLatin1String("appNameToBundle")).toObject();
    for (auto it = applications.constBegin(); it != applications.constEnd(); ++it) {
        const QJsonObject application = it.value().toObject();
        const QJsonValue scenario = application.value(QLatin1String("scenario"));
        // Only the type is tested here. The range is tested on use, in switchByAssistant.
        if (!scenario.isDouble())
            continue;
        for (const QJsonValue &id : application.value(QLatin1String("macos")).toArray()) {
            const QString identifier = id.toString();
            if (!identifier.isEmpty() && program->isAppInstalled(identifier))
                m_assistantAppMap.insert(identifier, scenario.toInt());
        }
    }
}

// Keeps the file's order of browsers, without repeats and without those not installed. When the
// file gives no object or an empty one, both members keep their values and no signal is sent.
void VxScenario::loadDefaultBrowserPages()
{
    const QJsonObject file =
        XS::loadJsonValue(QStringLiteral(":/%1/defaultBrowserPage.json").arg(VxUtils::packageName(this))).toObject();
    if (file.isEmpty()) {
        qWarning() << "[VxScenario] Failed to load defaultBrowserPage.json";
        return;
    }
    VxPlatformProgram *program = VxPlatformProgram::instance();
    QStringList browsers;
    for (const QJsonValue &id : file.value(QLatin1String("defaultBrowsersMacOS")).toArray()) {
        const QString identifier = id.toString();
        if (!identifier.isEmpty() && program->isAppInstalled(identifier) && !browsers.contains(identifier))
            browsers.append(identifier);
    }
    m_assistantDefaultBrowsers = browsers;
    // One set of rules serves as the default for all browsers; it becomes a browser's own copy in
    // loadAssistantDefaultBrowserMaps.
    m_assistantDefaultBrowserMap = file.value(QLatin1String("defaultBrowserPages")).toObject();
    Q_EMIT assistantDefaultBrowsersChanged();
}

// Rebuilds the maps from the permitted list, so rules of a browser that is no longer permitted or
// installed are left out. With rules held for A and B, and A and C permitted and installed, A
// keeps its rules, B loses them and C gets the defaults.
void VxScenario::loadAssistantDefaultBrowserMaps()
{
    VxPlatformProgram *program = VxPlatformProgram::instance();
    QJsonObject maps;
    for (const QString &browser : std::as_const(m_assistantPermittedBrowsers)) {
        if (!program->isAppInstalled(browser))
            continue;
        // The user's own rules of a browser that stays permitted are kept.
        const QJsonValue own = m_assistantBrowserMaps.value(browser);
        // An empty object also counts as the user's own rules, so a browser whose rules were
        // cleared is not filled with defaults again.
        maps.insert(browser, own.isObject() ? own : QJsonValue(m_assistantDefaultBrowserMap));
    }
    if (maps == m_assistantBrowserMaps)
        return;
    m_assistantBrowserMaps = maps;
    Q_EMIT assistantBrowserMapsChanged();
}

void VxScenario::setAssistantAcknowledged(bool acknowledged)
{
    if (acknowledged == m_assistantAcknowledged)
        return;
    qInfo().noquote() << "[VxScenario] set assistant acknowledged:" << XS::formatBool(acknowledged);
    m_assistantAcknowledged = acknowledged;
    setModuleSetting(AssistantAcknowledgedKey, acknowledged);
    Q_EMIT assistantAcknowledgedChanged();
}

void VxScenario::setAssistantState(bool state)
{
    if (state == m_assistantState)
        return;
    // Only switching on is refused; switching off works in either colour mode. The test comes
    // before the assignment, so a refusal neither stores nor signals anything.
    if (state && applicationModeOn()) {
        qWarning().noquote() << "[VxScenario] assistant state refused: the colour mode per application is on";
        return;
    }
    qInfo().noquote() << "[VxScenario] set assistant state:" << XS::formatBool(state);
    m_assistantState = state;
    setModuleSetting(AssistantStateKey, state);
    Q_EMIT assistantStateChanged();
}

// Written as compact JSON text. The entries are not checked here but later: by switchByAssistant
// on use and by validAppMap at the next load.
void VxScenario::setAssistantAppMap(const QJsonObject &map)
{
    if (map == m_assistantAppMap)
        return;
    qInfo().noquote() << "[VxScenario] set assistant app map:" << map;
    m_assistantAppMap = map;
    setModuleSetting(AssistantAppMapKey, QString::fromUtf8(QJsonDocument(map).toJson(QJsonDocument::Compact)));
    Q_EMIT assistantAppMapChanged();
}

void VxScenario::setAssistantBrowserMaps(const QJsonObject &maps)
{
    // Compared by content: the order in which keys were inserted makes no difference, and an equal
    // map neither writes nor signals.
    if (maps == m_assistantBrowserMaps)
        return;
    qInfo().noquote() << "[VxScenario] set assistant browser maps:" << maps;
    m_assistantBrowserMaps = maps;
    setModuleSetting(AssistantBrowserMapsKey, QString::fromUtf8(QJsonDocument(maps).toJson(QJsonDocument::Compact)));
    Q_EMIT assistantBrowserMapsChanged();
}

// Keeps the browsers whose permission was granted, in the order given, so the result can be
// shorter than the request. The request is compared with the list kept last time: if A and B are
// asked for and B is denied, A is kept, and asking for both again tries the grant once more.
void VxScenario::setAssistantPermittedBrowsers(const QStringList &browsers)
{
    if (browsers == m_assistantPermittedBrowsers)
        return;
    VxPlatformProgram *program = VxPlatformProgram::instance();
    QStringList permitted;
    for (const QString &browser : browsers) {
        if (program->grantBrowserPermission(browser))
            permitted.append(browser);
    }
    qInfo().noquote() << "[VxScenario] set assistant permitted browsers:" << permitted;
    m_assistantPermittedBrowsers = permitted;
    setModuleSetting(AssistantPermittedBrowsersKey, permitted);
    Q_EMIT assistantPermittedBrowsersChanged();
    // Runs after the new list is in place, because it reads m_assistantPermittedBrowsers to decide
    // which browsers have rules.
    loadAssistantDefaultBrowserMaps();
}

// The shared end of the application and browser paths. Map values can reach this point unchecked,
// so the number is tested before it is cast to the enum.
void VxScenario::switchByAssistant(int scenario)
{
    if (!isScenario(scenario)) {
        qWarning().noquote() << QStringLiteral("[VxScenario] the assistant's map names scenario %1, which is none;"
                                               " nothing switched")
                                    .arg(scenario);
        return;
    }
    // Going from one Work application to another therefore sets nothing and signals nothing.
    if (scenario == m_currentScenario)
        return;
    setCurrentScenarioValue(scenario);
    Q_EMIT assistantScenarioSwitched(Scenario(scenario));
}

// The application map goes before the browser rules: a browser listed there switches as an
// application, and its tab is not looked at here. An application found in neither leaves the
// scenario as it is.
void VxScenario::onActiveAppChanged(NSRunningApplication *application)
{
    if (!m_assistantState)
        return;
    VxPlatformProgram *program = VxPlatformProgram::instance();
    const QString id = program->appId(application);
    if (m_assistantAppMap.contains(id)) {
        const int scenario = m_assistantAppMap.value(id).toInt(0);
        qInfo().noquote() << "[VxScenario] assistant app mode:" << id << scenario;
        switchByAssistant(scenario);
    } else if (m_assistantPermittedBrowsers.contains(id)) {
        // The tab already in front is tested at once as well, as no page change need follow when
        // the browser comes forward.
        program->listenActiveBrowserFocusTab(id);
        const VxPlatformProgram::BrowserTab tab = program->browserFocusTabInfo(application);
        checkAssistantBrowserMode(id, tab.title, tab.url);
    }
}

// A browser without an entry in m_assistantBrowserMaps has no rules to match, so nothing is
// switched for it.
void VxScenario::onActiveBrowserPageChanged(NSRunningApplication *application, const QUrl &url, const QString &title)
{
    if (!m_assistantState)
        return;
    checkAssistantBrowserMode(VxPlatformProgram::instance()->appId(application), title, url);
}

// QJsonObject iterates in key order, so when several rules match, the one with the smallest key
// wins. No match leaves the current scenario alone.
void VxScenario::checkAssistantBrowserMode(const QString &browserId, const QString &title, const QUrl &url)
{
    const QJsonObject pages = m_assistantBrowserMaps.value(browserId).toObject();
    const QString host = assistantHostOf(url);
    for (auto it = pages.constBegin(); it != pages.constEnd(); ++it) {
        const QJsonObject rule = it.value().toObject();
        const QJsonArray urls = rule.value(QLatin1String("urls")).toArray();
        const QJsonArray keywords = rule.value(QLatin1String("keywords")).toArray();
        // One hit among the addresses or the keywords is enough. Missing lists read as empty
        // arrays, for which any_of is false, so a rule with neither never matches.
        const bool matches = std::any_of(urls.begin(), urls.end(),
                                         [&host](const QJsonValue &v) { return hostMatches(host, v.toString()); })
                             || std::any_of(keywords.begin(), keywords.end(), [&title](const QJsonValue &v) {
                                    return titleMatches(title, v.toString());
                                });
        if (!matches)
            continue;
        const int scenario = rule.value(QLatin1String("scenario")).toInt(0);
        qInfo().noquote() << "[VxScenario] assistant browser mode:" << browserId << it.key() << scenario;
        switchByAssistant(scenario);
        // The first match ends the search even if switchByAssistant had nothing to change.
        return;
    }
}
