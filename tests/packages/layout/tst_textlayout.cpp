// Creates every QML file of every package with the package's translations for a language, and the
// host's own for its controls and popups, installed the way the host installs them for "--locale",
// opens each tile's page, and walks the item tree: a visible text that neither elides nor wraps
// must fit its width, and a wrapped text in a clipping item must fit its height; and in the
// languages with the longest and the widest texts no shown text ends in "…" (a label wraps, then
// shrinks, to read whole). The failure lists every offender with its package, file, item and text.
// Pages with parts that show only in some monitor states (PiP/PbP on, smart KVM on, ...) are laid
// out once more on a second monitor put in each such state.

#include "PageProbe.h"

#include <QmlTestFixture.h>
#include <VxBundleTranslation.h>
#include <VxMediaDevices.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QTranslator>
#include "TestProgram.h"
#include <QtTest>

#include <memory>

class TestTextLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void everyTextFitsItsItem_data();
    void everyTextFitsItsItem();
    void everyTextFitsItsItemInEachState_data();
    void everyTextFitsItsItemInEachState();
    void labelBreaksBetweenWords_data();
    void labelBreaksBetweenWords();
    void noTextIsCutShort_data();
    void noTextIsCutShort();

private:
    /** What the walk finds wrong with the shown texts, by what it asks of each. */
    struct Offenders
    {
        QStringList notFitting; ///< a text runs past its item where it neither elides nor shrinks
        QStringList cutShort;   ///< a text does not show all of itself: it ends in "…"

        Offenders &operator+=(const Offenders &other)
        {
            notFitting += other.notFitting;
            cutShort += other.cutShort;
            return *this;
        }
    };
    bool installTranslator(const QString &package, const QString &language);
    void removeTranslator();
    /// What is wrong with the texts of `root`; with `bounds`, texts painted past its sides do not fit.
    Offenders offendersIn(QQuickItem *root, const QString &where, QQuickItem *bounds = nullptr) const;
    Offenders offendersOfFile(const QString &package, const QUrl &url, QObject *monitor,
                              const QString &state = QString());
    /// The offenders of every page that shows more in some monitor state, laid out in each such state.
    Offenders offendersInEachState(const QString &package);
    /// Every file of the package laid out on its monitor in the installed language.
    Offenders offendersOfEveryFile(const QString &package);
    /// The package's second monitor, made once, that the state rows put in their states.
    QObject *stateMonitorOf(const QString &package);
    /// The tile's page in a panel `width` wide, laid out; null when the tile has none. The caller deletes it.
    QQuickItem *openPageOf(QQuickItem *tile, qreal width);
    /// The room each page gets: the host's panel, or more where the page asks for more in English.
    void measurePages();

    QTemporaryDir m_settingsDir;
    std::unique_ptr<QmlTestFixture> m_fixture;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<QTranslator> m_hostTranslator; // the host's controls and popups the package uses
    QHash<QString, QObject *> m_monitors;          // package name -> monitor model of its first model
    QHash<QString, QObject *> m_stateMonitors;     // package name -> a second one, put in page states
    QHash<QUrl, qreal> m_pageRoom;                 // tile file -> width its page is laid out in
    // "package language" -> the texts cut short that the fit rows' walk found, so that the
    // cut-short rows do not lay out again what the fit rows laid out in the same language
    QHash<QString, QStringList> m_cutShortInFiles;
    QHash<QString, QStringList> m_cutShortInStates;
};

namespace {

/// `bundle`'s translations as the host loads them for "--locale"; null when the bundle has none.
std::unique_ptr<QTranslator> translatorFor(const QString &bundle, const QString &language)
{
    auto translator = std::make_unique<QTranslator>();
    if (VxBundleTranslation::load(*translator, bundle, language))
        return translator;
    return nullptr;
}

/// Tolerance for sub-pixel rounding between a text's layout and its item's geometry.

/// Why a text does not fit its item, or nothing when it does.
QString overflowOf(QQuickItem *item)
{
    const QString text = item->property("text").toString();
    if (text.trimmed().isEmpty())
        return {};
    // A tile's name is what tells the tiles apart: it reads in full, never ending in "…".
    if (item->objectName() == QLatin1String("tileName") && item->property("truncated").toBool())
        return QStringLiteral("the tile's name is cut short");
    if (item->property("elide").toInt() != Qt::ElideNone)
        return {};
    const bool wraps = item->property("wrapMode").toInt() != 0;
    if (item->property("fontSizeMode").toInt() != 0) {
        // It shrinks its font to fit, down to a smallest size: what it paints at that size must fit.
        const qreal painted = item->property("contentWidth").toReal();
        if (!wraps && painted > item->width() + PageProbe::slack)
            return QStringLiteral("needs width %1 at its smallest font, has %2").arg(painted).arg(item->width());
        return {};
    }
    if (!wraps && item->implicitWidth() > item->width() + PageProbe::slack)
        return QStringLiteral("needs width %1, has %2").arg(item->implicitWidth()).arg(item->width());
    if (wraps && item->clip() && item->implicitHeight() > item->height() + PageProbe::slack)
        return QStringLiteral("needs height %1, has %2").arg(item->implicitHeight()).arg(item->height());
    return {};
}

/// Why a shown text does not read whole (it ends in "…", or loses lines), or nothing when it does.
QString cutShortOf(QQuickItem *item)
{
    if (item->property("text").toString().trimmed().isEmpty() || !item->property("truncated").toBool())
        return {};
    return QStringLiteral("cut short at %1 px in %2 x %3")
        .arg(item->property("font").value<QFont>().pixelSize())
        .arg(item->width())
        .arg(item->height());
}

/// Why the text's painted glyphs leave the sides of `bounds` (a tile or a page), or nothing.
QString sidesPassedBy(QQuickItem *item, QQuickItem *bounds)
{
    if (!bounds || bounds->width() <= 0)
        return {};
    // Inside a clipping item (a marquee, a scrolling list) the text is that item's to show.
    for (QQuickItem *it = item->parentItem(); it && it != bounds; it = it->parentItem()) {
        if (it->clip())
            return {};
    }
    // A text's bounding rectangle covers its glyphs wherever its alignment puts them.
    const QRectF painted = item->mapRectToItem(bounds, item->boundingRect());
    if (painted.left() < -PageProbe::slack || painted.right() > bounds->width() + PageProbe::slack)
        return QStringLiteral("painted from x %1 to %2 in a %3 wide %4")
            .arg(painted.left())
            .arg(painted.right())
            .arg(bounds->width())
            .arg(QString::fromLatin1(bounds->property("targetWidth").isValid() ? "tile" : "page"));
    return {};
}

/// A monitor state that shows parts of a page the default state hides.
struct PageState
{
    QString name;
    QString file;                         // the tile whose page has those parts
    const char *module;                   // the monitor model's property for the module that holds the state
    QString moduleClass;                  // synced after the registers changed, as the periodic sync would
    QList<std::pair<int, int>> registers; // VCP code, value: as the monitor's own menu sets them
    QList<std::pair<const char *, QVariant>> settings;  // module property: as the user sets it on the page
    QList<std::pair<const char *, QVariant>> shows;     // module property that holds while the state is on
    QList<std::pair<const char *, QVariant>> fileShows; // property of the file's root that holds then
    const char *pageUrl = nullptr; // module property naming the page this monitor has, where it has one of several
};

QList<PageState> pageStates()
{
    constexpr int vcpPipPbpMode = 0x7D;
    constexpr int vcpLowBlueLight = 0x19;
    constexpr int pipMode = 1;
    constexpr int pbpMode = 2;
    constexpr int circadianByWeather = 0;
    constexpr int circadianOwnHours = 1;
    constexpr int customPartition = 11;
    constexpr int vcpControllerChannel = 0x65;
    constexpr int pairingOnChannel2 = 0x32;
    return {
        {"PiP on",
         "VxPIPPBPWidget.qml",
         "pipPbp",
         "VxPipPbp",
         {{vcpPipPbpMode, pipMode}},
         {},
         {{"state", true}, {"isPbpMode", false}}},
        {"PbP on",
         "VxPIPPBPWidget.qml",
         "pipPbp",
         "VxPipPbp",
         {{vcpPipPbpMode, pbpMode}},
         {},
         {{"state", true}, {"isPbpMode", true}}},
        {"smart KVM on", "VxSmartKvmWidget.qml", "smartKvm", {}, {}, {{"state", true}}, {{"state", true}}},
        {"smart KVM on",
         "VxSmartKvmBasicWidget.qml",
         "smartKvmBasic",
         {},
         {},
         {{"basicState", true}},
         {{"basicState", true}}},
        {"low blue light on, own hours",
         "VxLowBlueLightWidget.qml",
         "lowBlueLight",
         "VxLowBlueLight",
         {{vcpLowBlueLight, 3}},
         {{"circadianState", true}, {"weather.circadianMode", circadianOwnHours}},
         {{"state", true}, {"circadianState", true}, {"weather.circadianMode", circadianOwnHours}}},
        {"low blue light on, by the weather",
         "VxLowBlueLightWidget.qml",
         "lowBlueLight",
         "VxLowBlueLight",
         {{vcpLowBlueLight, 3}},
         {{"circadianState", true}, {"weather.circadianMode", circadianByWeather}},
         {{"state", true}, {"circadianState", true}, {"weather.circadianMode", circadianByWeather}}},
        {"partition on, custom layout",
         "VxPartitionWidget.qml",
         "partition",
         {},
         {},
         {{"state", true}, {"type", customPartition}},
         {{"state", true}, {"type", customPartition}}},
        {"controller pairing",
         "HomePageGen3.qml",
         "tolvane",
         "VxTolvane",
         {{vcpControllerChannel, pairingOnChannel2}},
         {},
         {},
         {{"pairing", true}},
         "homePageUrl"},
    };
}

/// The object a dotted property path ("weather.circadianMode") leads to from `root`, and the last name.
std::pair<QObject *, QByteArray> ownerOf(QObject *root, const char *path)
{
    QList<QByteArray> names = QByteArray(path).split('.');
    const QByteArray last = names.takeLast();
    for (const QByteArray &name : names)
        root = root ? root->property(name.constData()).value<QObject *>() : nullptr;
    return {root, last};
}

} // namespace

void TestTextLayout::initTestCase()
{
    QVERIFY(m_settingsDir.isValid());
    m_engine = std::make_unique<QQmlEngine>();
    m_fixture = QmlTestFixture::startWithPackages(m_settingsDir.path(), m_engine.get());
    QVERIFY2(m_fixture, qPrintable("no package plug-in in " + QmlTestFixture::defaultPluginDir()));
    // The outputs the host starts with where the machine lists none of its own: the audio tile
    // names the default one on its slider.
    VxMediaDevices::Output builtIn;
    builtIn.id = "BuiltInSpeakerDevice";
    builtIn.name = QStringLiteral("Built-in Speakers");
    VxMediaDevices::instance()->setOutputs({builtIn}, builtIn.id);
    m_monitors = m_fixture->attachFirstModelOfEachPackage();
    QCOMPARE(m_monitors.size(), m_fixture->packageNames().size());
    m_fixture->ownWindow()->resize(800, 600);
    m_fixture->ownWindow()->show();
    measurePages();
}

void TestTextLayout::cleanupTestCase()
{
    removeTranslator();
    VxMediaDevices::instance()->setOutputs({}, {});
    m_fixture.reset(); // objects and monitor models before the engine
    m_engine.reset();
}

bool TestTextLayout::installTranslator(const QString &package, const QString &language)
{
    // As the host does for "--locale": its own translations first, then the package's.
    removeTranslator();
    if (language == QLatin1String("en")) {
        // English is the source: the texts as written.
        m_engine->retranslate();
        return true;
    }
    m_hostTranslator = translatorFor(QStringLiteral("vistrel-host"), language);
    m_translator = translatorFor(package, language);
    if (!m_hostTranslator || !m_translator) {
        removeTranslator();
        return false;
    }
    QCoreApplication::installTranslator(m_hostTranslator.get());
    QCoreApplication::installTranslator(m_translator.get());
    m_engine->retranslate(); // the package's PackageStrings were made before
    return true;
}

void TestTextLayout::removeTranslator()
{
    for (std::unique_ptr<QTranslator> *translator : {&m_translator, &m_hostTranslator}) {
        if (*translator)
            QCoreApplication::removeTranslator(translator->get());
        translator->reset();
    }
}

TestTextLayout::Offenders TestTextLayout::offendersIn(QQuickItem *root, const QString &where, QQuickItem *bounds) const
{
    Offenders offenders;
    if (!root)
        return offenders;
    const auto offender = [&where](QQuickItem *item, const QString &why) {
        return QStringLiteral("%1: %2 \"%3\" (%4)")
            .arg(where, PageProbe::declarationOf(item), item->property("text").toString(), why);
    };
    QList<QQuickItem *> pending{root};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeLast();
        pending += item->childItems();
        if (!item->inherits("QQuickText") || !PageProbe::shownOnScreen(item))
            continue;
        QString overflow = overflowOf(item);
        if (overflow.isEmpty() && !item->property("text").toString().trimmed().isEmpty())
            overflow = sidesPassedBy(item, bounds);
        if (!overflow.isEmpty())
            offenders.notFitting.append(offender(item, overflow));
        if (const QString cut = cutShortOf(item); !cut.isEmpty())
            offenders.cutShort.append(offender(item, cut));
    }
    return offenders;
}

TestTextLayout::Offenders TestTextLayout::offendersOfFile(const QString &package, const QUrl &url, QObject *monitor,
                                                          const QString &state)
{
    const QString root = m_fixture->packageUrl(package, QString()).toString();
    QString file = package + "/" + url.toString().mid(root.size());
    if (!state.isEmpty())
        file += " [" + state + "]";
    QObject *object = m_fixture->create(url, monitor);
    if (!object)
        return {};
    m_fixture->drain();

    Offenders offenders;
    auto *item = qobject_cast<QQuickItem *>(object);
    auto *window = qobject_cast<QQuickWindow *>(object);
    PageProbe::forceLayout(item ? item->window() : window);
    // A tile (it has a target width) keeps its texts inside its own sides.
    if (item)
        offenders += offendersIn(item, file, item->property("targetWidth").isValid() ? item : nullptr);
    if (window)
        offenders += offendersIn(window->contentItem(), file);

    if (QQuickItem *page = item ? openPageOf(item, m_pageRoom.value(url, PageProbe::hostPageWidth)) : nullptr) {
        offenders += offendersIn(page, file + " (page)", page);
        delete page;
    }
    m_fixture->destroyObject(object);
    return offenders;
}

QQuickItem *TestTextLayout::openPageOf(QQuickItem *tile, qreal width)
{
    // As the host's page panel shows it: a Loader filling the panel.
    auto *component = qobject_cast<QQmlComponent *>(tile->property("page").value<QObject *>());
    if (!component)
        return nullptr;
    QObject *object = component->createWithInitialProperties(
        {{QStringLiteral("width"), width}, {QStringLiteral("height"), PageProbe::hostPageHeight}},
        component->creationContext());
    auto *page = qobject_cast<QQuickItem *>(object);
    if (!page) {
        delete object;
        return nullptr;
    }
    page->setParentItem(tile->window()->contentItem());
    m_fixture->drain();
    PageProbe::forceLayout(page->window());
    return page;
}

void TestTextLayout::measurePages()
{
    // A page whose English content is wider than the panel (the shortcut table) is laid out
    // that wide in every language; a translation must not widen a page.
    for (const QString &package : m_fixture->packageNames()) {
        for (const QUrl &url : m_fixture->qmlFiles(package)) {
            auto *tile = qobject_cast<QQuickItem *>(m_fixture->create(url, m_monitors.value(package)));
            if (QQuickItem *page = tile ? openPageOf(tile, PageProbe::hostPageWidth) : nullptr) {
                m_pageRoom.insert(url, qMax(PageProbe::hostPageWidth, page->implicitWidth()));
                delete page;
            }
            m_fixture->destroyObject(tile);
        }
    }
}

void TestTextLayout::everyTextFitsItsItem_data()
{
    QTest::addColumn<QString>("package");
    QTest::addColumn<QString>("language");
    // Every language the packages ship besides English.
    for (const QString &package : m_fixture->packageNames()) {
        for (const char *language :
             {"cs", "de", "es", "fr", "hr", "hu", "it", "ja", "ko", "nl", "pl", "pt", "ro", "ru", "sv", "zh", "zh_TW"})
            QTest::newRow(qPrintable(package + ' ' + language)) << package << QString::fromLatin1(language);
    }
}

TestTextLayout::Offenders TestTextLayout::offendersOfEveryFile(const QString &package)
{
    Offenders offenders;
    for (const QUrl &url : m_fixture->qmlFiles(package))
        offenders += offendersOfFile(package, url, m_monitors.value(package));
    return offenders;
}

void TestTextLayout::everyTextFitsItsItem()
{
    QFETCH(QString, package);
    QFETCH(QString, language);
    QVERIFY2(installTranslator(package, language), qPrintable("no translations for " + language));
    const Offenders offenders = offendersOfEveryFile(package);
    removeTranslator();
    m_cutShortInFiles.insert(package + ' ' + language, offenders.cutShort);
    QVERIFY2(offenders.notFitting.isEmpty(),
             qPrintable(QString::number(offenders.notFitting.size()) + " texts do not fit:\n  "
                        + offenders.notFitting.join("\n  ")));
}

void TestTextLayout::labelBreaksBetweenWords_data()
{
    QTest::addColumn<QString>("package");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("tile");
    QTest::addColumn<QString>("label");     // the label's object name in the tile
    QTest::addColumn<QStringList>("lines"); // where the name may break, word joiners left out

    // A katakana loanword shows whole on one line, or breaks where its parts meet, never before its last kana.
    for (const char *package : {"OstraPackage", "FenwelPackage", "ZimbaPackage"}) {
        QTest::newRow(qPrintable(QString::fromLatin1(package) + " ja Shortcuts"))
            << package << "ja" << "Widgets/VxShortcutsWidget.qml" << "tileName"
            << QStringList{QString::fromUtf8("ショート"), QString::fromUtf8("カット")};
        // Both tiles of that name: the scaled resolution and the display scaling.
        for (const char *tile : {"Widgets/VxResolutionWidget.qml", "Widgets/VxDpiScalingWidget.qml"}) {
            QTest::newRow(qPrintable(QString::fromLatin1(package) + " ja Scaled Resolution "
                                     + QFileInfo(QString::fromLatin1(tile)).baseName()))
                << package << "ja" << tile << "restingText"
                << QStringList{QString::fromUtf8("スケーリング"), QString::fromUtf8("解像度")};
        }
    }
    QTest::newRow("ZimbaPackage ja Pomodoro Timer") << "ZimbaPackage" << "ja" << "Widgets/VxPomodoroTimerWidget.qml"
                                                    << "title"
                                                    << QStringList{QString::fromUtf8("ポモドーロ"), QString::fromUtf8("タイマー")};
}

void TestTextLayout::labelBreaksBetweenWords()
{
    QFETCH(QString, package);
    QFETCH(QString, language);
    QFETCH(QString, tile);
    QFETCH(QString, label);
    QFETCH(QStringList, lines);
    if (!m_fixture->packageNames().contains(package))
        QSKIP("the package is not built");
    QVERIFY2(installTranslator(package, language), qPrintable("no translations for " + language));
    auto *widget = qobject_cast<QQuickItem *>(m_fixture->create(m_fixture->packageUrl(package, tile), m_monitors.value(package)));
    QVERIFY(widget);
    m_fixture->drain();
    PageProbe::forceLayout(widget->window());
    auto *name = widget->findChild<QQuickItem *>(label);
    QVERIFY(name);
    const QString text = name->property("text").toString();
    // At the size it shows: a label may have shrunk to fit its lines.
    QFont font = name->property("font").value<QFont>();
    font.setPixelSize(name->property("fontInfo").toMap().value(QStringLiteral("pixelSize"), font.pixelSize()).toInt());
    const qreal width = name->width();
    m_fixture->destroyObject(widget);
    removeTranslator();

    // Laid out as the tile's Text lays it out: wrapped at word boundaries, CJK between characters.
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList shown;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        shown << text.mid(line.textStart(), line.textLength()).remove(QChar(0x2060)).trimmed();
    }
    layout.endLayout();
    if (shown.size() == 1)
        QCOMPARE(shown.first(), lines.join(QString()));
    else
        QCOMPARE(shown, lines);
}

QObject *TestTextLayout::stateMonitorOf(const QString &package)
{
    if (!m_stateMonitors.contains(package)) {
        const QStringList models = m_fixture->models(package);
        m_stateMonitors.insert(package, models.isEmpty() ? nullptr : m_fixture->attachMonitor(package, models.first()));
    }
    return m_stateMonitors.value(package);
}

void TestTextLayout::everyTextFitsItsItemInEachState_data()
{
    everyTextFitsItsItem_data();
}

void TestTextLayout::everyTextFitsItsItemInEachState()
{
    QFETCH(QString, package);
    QFETCH(QString, language);
    QVERIFY2(installTranslator(package, language), qPrintable("no translations for " + language));
    const Offenders offenders = offendersInEachState(package);
    removeTranslator();
    m_cutShortInStates.insert(package + ' ' + language, offenders.cutShort);
    QVERIFY2(offenders.notFitting.isEmpty(),
             qPrintable(QString::number(offenders.notFitting.size()) + " texts do not fit:\n  "
                        + offenders.notFitting.join("\n  ")));
}

TestTextLayout::Offenders TestTextLayout::offendersInEachState(const QString &package)
{
    QObject *monitor = stateMonitorOf(package);
    if (!monitor) {
        const QString missing = QStringLiteral("%1: no second monitor for the page states").arg(package);
        return {{missing}, {missing}};
    }

    Offenders offenders;
    // What keeps a state from being shown fails both checks.
    const auto cannot = [&offenders](const QString &why) {
        offenders.notFitting.append(why);
        offenders.cutShort.append(why);
    };
    for (const PageState &state : pageStates()) {
        QObject *module = monitor->property(state.module).value<QObject *>();
        QList<QUrl> pages;
        for (const QUrl &url : m_fixture->qmlFiles(package)) {
            if (url.fileName() == state.file)
                pages.append(url);
        }
        if (!module || pages.isEmpty())
            continue; // the package's monitor has no such function
        if (state.pageUrl && module->property(state.pageUrl).toUrl().fileName() != state.file)
            continue; // nor such a page
        for (const auto &[code, value] : state.registers)
            m_fixture->bus()->setRegister(monitor, code, value);
        if (!state.moduleClass.isEmpty())
            m_fixture->bus()->syncModule(monitor, state.moduleClass);
        for (const auto &[path, value] : state.settings) {
            const auto [owner, name] = ownerOf(module, path);
            if (!owner || !owner->setProperty(name.constData(), value))
                cannot(QStringLiteral("%1: %2 cannot be set").arg(state.name, QString::fromLatin1(path)));
        }
        m_fixture->drain();
        for (const auto &[path, value] : state.shows) {
            const auto [owner, name] = ownerOf(module, path);
            if (!owner || owner->property(name.constData()) != value)
                cannot(QStringLiteral("%1: %2 did not take").arg(state.name, QString::fromLatin1(path)));
        }
        for (const QUrl &url : pages) {
            QObject *file = m_fixture->create(url, monitor);
            for (const auto &[name, value] : state.fileShows) {
                if (!file || file->property(name) != value)
                    cannot(QStringLiteral("%1: %2 did not show").arg(state.name, QString::fromLatin1(name)));
            }
            if (file)
                m_fixture->destroyObject(file);
            offenders += offendersOfFile(package, url, monitor, state.name);
        }
    }
    return offenders;
}

void TestTextLayout::noTextIsCutShort_data()
{
    QTest::addColumn<QString>("package");
    QTest::addColumn<QString>("language");
    // The source, the longest texts (German), the widest (Japanese) and long words (Russian).
    for (const QString &package : m_fixture->packageNames()) {
        for (const char *language : {"en", "de", "ja", "ru"})
            QTest::newRow(qPrintable(package + ' ' + language)) << package << QString::fromLatin1(language);
    }
}

void TestTextLayout::noTextIsCutShort()
{
    QFETCH(QString, package);
    QFETCH(QString, language);
    QVERIFY2(installTranslator(package, language), qPrintable("no translations for " + language));
    // The fit rows of this language laid out the same files on the same monitors: what they found
    // cut short stands for this row.
    const QString row = package + ' ' + language;
    QStringList offenders = m_cutShortInFiles.contains(row) ? m_cutShortInFiles.value(row)
                                                            : offendersOfEveryFile(package).cutShort;
    offenders += m_cutShortInStates.contains(row) ? m_cutShortInStates.value(row)
                                                  : offendersInEachState(package).cutShort;
    removeTranslator();
    offenders.removeDuplicates();
    QVERIFY2(offenders.isEmpty(),
             qPrintable(QString::number(offenders.size()) + " texts are cut short:\n  " + offenders.join("\n  ")));
}

VISTREL_TEST_MAIN(TestTextLayout)
#include "tst_textlayout.moc"
