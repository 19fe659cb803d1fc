// Creates every QML file of every package with the package's translations for a language
// installed the way the host installs them for "--locale", opens each tile's page, and walks
// the item tree: a visible text that neither elides nor wraps must fit its width, and a wrapped
// text in a clipping item must fit its height. The failure lists every offender with its
// package, file, item and text.

#include <QmlTestFixture.h>
#include <QmlTestSetup.h>

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTranslator>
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

private:
    bool installTranslator(const QString &package, const QString &language);
    void removeTranslator();
    QStringList offendersIn(QQuickItem *root, const QString &where) const;
    QStringList offendersOfFile(const QString &package, const QUrl &url);

    QTemporaryDir m_settingsDir;
    std::unique_ptr<QmlTestFixture> m_fixture;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QTranslator> m_translator;
    QHash<QString, QObject *> m_monitors; // package name -> monitor model of its first model
};

namespace {

/// Tolerance for sub-pixel rounding between a text's layout and its item's geometry.
constexpr qreal kSlack = 1.0;

bool shownOnScreen(const QQuickItem *item)
{
    for (const QQuickItem *it = item; it; it = it->parentItem()) {
        if (!it->isVisible() || qFuzzyIsNull(it->opacity()))
            return false;
    }
    return true;
}

/// "File.qml:line id" of the item's declaration, as far as QML knows it.
QString declarationOf(QQuickItem *item)
{
    QString where = QString::fromLatin1(item->metaObject()->className());
    if (QQmlContext *context = qmlContext(item)) {
        where = context->baseUrl().fileName();
        const QString id = context->nameForObject(item);
        if (!id.isEmpty())
            where += QLatin1Char(' ') + id;
    }
    if (!item->objectName().isEmpty())
        where += QStringLiteral(" \"%1\"").arg(item->objectName());
    return where;
}

/// Why a text does not fit its item, or nothing when it does.
QString overflowOf(QQuickItem *item)
{
    const QString text = item->property("text").toString();
    if (text.trimmed().isEmpty() || item->property("elide").toInt() != 0)
        return {};
    if (item->property("fontSizeMode").toInt() != 0) // shrinks its font to fit
        return {};
    const bool wraps = item->property("wrapMode").toInt() != 0;
    if (!wraps && item->implicitWidth() > item->width() + kSlack)
        return QStringLiteral("needs width %1, has %2").arg(item->implicitWidth()).arg(item->width());
    if (wraps && item->clip() && item->implicitHeight() > item->height() + kSlack)
        return QStringLiteral("needs height %1, has %2").arg(item->implicitHeight()).arg(item->height());
    return {};
}

void forceLayout(QQuickWindow *window)
{
    // Rendering one frame runs the polish of every layout and positioner, so sizes are final.
    QCoreApplication::processEvents();
    if (window)
        window->grabWindow();
}

} // namespace

void TestTextLayout::initTestCase()
{
    QVERIFY(m_settingsDir.isValid());
    QmlTestSetup::isolateSettings(m_settingsDir.path());
    m_fixture = std::make_unique<QmlTestFixture>();
    QVERIFY2(m_fixture->loadPackages() > 0,
             qPrintable("no package plug-in in " + QmlTestFixture::defaultPluginDir()));
    m_engine = std::make_unique<QQmlEngine>();
    m_fixture->prepareEngine(m_engine.get());
    for (const QString &package : m_fixture->packageNames()) {
        const QStringList models = m_fixture->models(package);
        QVERIFY2(!models.isEmpty(), qPrintable(package + " serves no model"));
        QObject *monitor = m_fixture->attachMonitor(package, models.first());
        QVERIFY2(monitor, qPrintable(package + " built no monitor model for " + models.first()));
        m_monitors.insert(package, monitor);
    }
    m_fixture->ownWindow()->resize(800, 600);
    m_fixture->ownWindow()->show();
}

void TestTextLayout::cleanupTestCase()
{
    removeTranslator();
    m_fixture.reset(); // objects and monitor models before the engine
    m_engine.reset();
}

bool TestTextLayout::installTranslator(const QString &package, const QString &language)
{
    // As the host does for "--locale": the language, then its base ("zh" for "zh_TW"), then English.
    removeTranslator();
    m_translator = std::make_unique<QTranslator>();
    const QString base = QStringLiteral(":/%1/translations/%1_").arg(package);
    if (!m_translator->load(base + language + ".qm") && !m_translator->load(base + language.section('_', 0, 0) + ".qm")
        && !m_translator->load(base + "en.qm")) {
        m_translator.reset();
        return false;
    }
    QCoreApplication::installTranslator(m_translator.get());
    m_engine->retranslate(); // the package's PackageStrings were made before
    return true;
}

void TestTextLayout::removeTranslator()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
}

QStringList TestTextLayout::offendersIn(QQuickItem *root, const QString &where) const
{
    QStringList offenders;
    if (!root)
        return offenders;
    QList<QQuickItem *> pending{root};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeLast();
        pending += item->childItems();
        if (!item->inherits("QQuickText") || !shownOnScreen(item))
            continue;
        const QString overflow = overflowOf(item);
        if (!overflow.isEmpty())
            offenders.append(QStringLiteral("%1: %2 \"%3\" (%4)")
                                 .arg(where, declarationOf(item), item->property("text").toString(), overflow));
    }
    return offenders;
}

QStringList TestTextLayout::offendersOfFile(const QString &package, const QUrl &url)
{
    const QString root = m_fixture->packageUrl(package, QString()).toString();
    const QString file = package + "/" + url.toString().mid(root.size());
    QObject *object = m_fixture->create(url, m_monitors.value(package));
    if (!object)
        return {};
    m_fixture->drain();

    QStringList offenders;
    auto *item = qobject_cast<QQuickItem *>(object);
    auto *window = qobject_cast<QQuickWindow *>(object);
    forceLayout(item ? item->window() : window);
    if (item)
        offenders += offendersIn(item, file);
    if (window)
        offenders += offendersIn(window->contentItem(), file);

    // A tile's page, opened as a click on the tile opens it.
    if (item && item->property("page").value<QObject *>() && item->metaObject()->indexOfMethod("openPage(QVariant)") >= 0) {
        QMetaObject::invokeMethod(item, "openPage", Q_ARG(QVariant, QVariant()));
        m_fixture->drain();
        auto *page = qobject_cast<QQuickItem *>(item->property("openedPage").value<QObject *>());
        if (page) {
            forceLayout(page->window());
            offenders += offendersIn(page->window() ? page->window()->contentItem() : page, file + " (page)");
        }
        QMetaObject::invokeMethod(item, "closePage");
    }
    m_fixture->destroyObject(object);
    return offenders;
}

void TestTextLayout::everyTextFitsItsItem_data()
{
    QTest::addColumn<QString>("package");
    QTest::addColumn<QString>("language");
    // The longest words (de, ru) and the widest glyphs (ja, zh_TW).
    for (const QString &package : m_fixture->packageNames()) {
        for (const char *language : {"de", "ja", "ru", "zh_TW"})
            QTest::newRow(qPrintable(package + ' ' + language)) << package << QString::fromLatin1(language);
    }
}

void TestTextLayout::everyTextFitsItsItem()
{
    QFETCH(QString, package);
    QFETCH(QString, language);
    QVERIFY2(installTranslator(package, language), qPrintable("no translations for " + language));

    QStringList offenders;
    for (const QUrl &url : m_fixture->qmlFiles(package))
        offenders += offendersOfFile(package, url);
    removeTranslator();
    QVERIFY2(offenders.isEmpty(), qPrintable(QString::number(offenders.size()) + " texts do not fit:\n  "
                                             + offenders.join("\n  ")));
}

QTEST_MAIN(TestTextLayout)
#include "tst_textlayout.moc"
