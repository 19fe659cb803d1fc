// Opens every drop-down (and so every time picker, two drop-downs side by side) of every tile,
// page, section, popup and editor of every package, on a monitor of each model, in the languages
// with the longest texts, as a person would: a shown box must show its value whole, and the list
// it opens must show every entry whole and lie inside the window. The failure lists every
// offender with its package, model, file and entry.

#include "PageProbe.h"

#include <QmlTestFixture.h>
#include <QmlTestBus.h>
#include <VxBundleTranslation.h>

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTranslator>
#include "TestProgram.h"
#include <QtTest>

#include <memory>

class TestDropDowns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void everyDropDownShowsItsValueAndWholeEntries_data();
    void everyDropDownShowsItsValueAndWholeEntries();

private:
    bool installTranslators(const QString &package, const QString &language);
    void removeTranslators();
    /// What is wrong with the drop-downs shown inside `root` (kept inside `bounds`), one line each.
    QStringList offendersIn(QQuickItem *root, QQuickItem *bounds, const QString &where);
    QStringList offendersOf(QQuickItem *comboBox, QQuickItem *bounds, const QString &where);
    QStringList offendersOfFile(const QString &package, const QUrl &url, QObject *monitor, const QString &where);
    /// A monitor of every model of the package, those with low blue light set to the user's own hours.
    QList<QObject *> monitorsOf(const QString &package);

    QTemporaryDir m_settingsDir;
    std::unique_ptr<QmlTestFixture> m_fixture;
    std::unique_ptr<QQmlEngine> m_engine;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
    QHash<QString, QList<QObject *>> m_monitors; // package name -> one monitor of each of its models
};

namespace {

constexpr int kListViewContain = 4; // ListView.Contain

QList<QQuickItem *> textsIn(QQuickItem *root)
{
    QList<QQuickItem *> texts;
    QList<QQuickItem *> pending{root};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeLast();
        if (!item->isVisible())
            continue;
        pending += item->childItems();
        if (item->inherits("QQuickText"))
            texts.append(item);
    }
    return texts;
}

/// Why a shown text is not shown whole, or nothing.
QString cutOf(QQuickItem *text)
{
    if (text->property("text").toString().trimmed().isEmpty())
        return QStringLiteral("shows no text");
    if (text->property("truncated").toBool())
        return QStringLiteral("\"%1\" is cut short (needs %2, has %3)")
            .arg(text->property("text").toString())
            .arg(text->implicitWidth())
            .arg(text->width());
    return {};
}

} // namespace

void TestDropDowns::initTestCase()
{
    QVERIFY(m_settingsDir.isValid());
    m_engine = std::make_unique<QQmlEngine>();
    m_fixture = QmlTestFixture::startWithPackages(m_settingsDir.path(), m_engine.get());
    QVERIFY2(m_fixture, qPrintable("no package plug-in in " + QmlTestFixture::defaultPluginDir()));
    m_fixture->ownWindow()->resize(800, 600);
    m_fixture->ownWindow()->show();
}

void TestDropDowns::cleanupTestCase()
{
    removeTranslators();
    m_fixture.reset(); // objects and monitor models before the engine
    m_engine.reset();
}

bool TestDropDowns::installTranslators(const QString &package, const QString &language)
{
    // As the host does for "--locale": its own translations first, then the package's.
    removeTranslators();
    if (language == QLatin1String("en"))
        return true;
    for (const QString &bundle : {QStringLiteral("vistrel-host"), package}) {
        auto translator = std::make_unique<QTranslator>();
        if (!VxBundleTranslation::load(*translator, bundle, language))
            return false;
        QCoreApplication::installTranslator(translator.get());
        m_translators.push_back(std::move(translator));
    }
    m_engine->retranslate();
    return true;
}

void TestDropDowns::removeTranslators()
{
    for (const auto &translator : m_translators)
        QCoreApplication::removeTranslator(translator.get());
    m_translators.clear();
}

QList<QObject *> TestDropDowns::monitorsOf(const QString &package)
{
    if (m_monitors.contains(package))
        return m_monitors.value(package);
    constexpr int vcpLowBlueLight = 0x19;
    constexpr int circadianOwnHours = 1;
    QList<QObject *> monitors;
    for (const QString &model : m_fixture->models(package)) {
        QObject *monitor = m_fixture->attachMonitor(package, model);
        if (!monitor)
            continue;
        monitors.append(monitor);
        // Low blue light on the user's own hours shows its time pickers.
        if (auto *lowBlueLight = monitor->property("lowBlueLight").value<QObject *>()) {
            m_fixture->bus()->setRegister(monitor, vcpLowBlueLight, 3);
            m_fixture->bus()->syncModule(monitor, QStringLiteral("VxLowBlueLight"));
            lowBlueLight->setProperty("circadianState", true);
            if (auto *weather = lowBlueLight->property("weather").value<QObject *>())
                weather->setProperty("circadianMode", circadianOwnHours);
        }
    }
    m_fixture->drain();
    m_monitors.insert(package, monitors);
    return monitors;
}

QStringList TestDropDowns::offendersOf(QQuickItem *comboBox, QQuickItem *bounds, const QString &where)
{
    const QString name = where + ": " + PageProbe::declarationOf(comboBox);
    QStringList offenders;
    const int count = comboBox->property("count").toInt();

    // The box shows the chosen entry (or what it asks for) whole, inside the page or dialog.
    if (auto *shown = comboBox->property("contentItem").value<QQuickItem *>(); shown && count > 0) {
        for (QQuickItem *text : textsIn(shown)) {
            if (const QString cut = cutOf(text); !cut.isEmpty())
                offenders.append(name + QStringLiteral(" box ") + cut);
        }
    }
    if (bounds) {
        const QRectF box = comboBox->mapRectToItem(bounds, comboBox->boundingRect());
        if (box.left() < -PageProbe::slack || box.right() > bounds->width() + PageProbe::slack)
            offenders.append(name + QStringLiteral(" box runs from x %1 to %2 in a %3 wide %4")
                                        .arg(box.left())
                                        .arg(box.right())
                                        .arg(bounds->width())
                                        .arg(PageProbe::declarationOf(bounds)));
    }
    if (count == 0)
        return offenders;

    // Its list shows every entry whole and lies inside the window.
    auto *popup = comboBox->property("popup").value<QObject *>();
    if (!popup || !QMetaObject::invokeMethod(popup, "open"))
        return offenders << name + QStringLiteral(" has no list to open");
    m_fixture->drain();
    PageProbe::forceLayout(comboBox->window());
    auto *list = popup->property("contentItem").value<QQuickItem *>();
    if (!popup->property("visible").toBool() || !list) {
        QMetaObject::invokeMethod(popup, "close");
        return offenders << name + QStringLiteral(" did not open its list");
    }
    const QRectF shownList = list->mapRectToScene(list->boundingRect());
    const QSizeF window = comboBox->window()->size();
    const QRectF windowArea(-PageProbe::slack, -PageProbe::slack, window.width() + 2 * PageProbe::slack,
                            window.height() + 2 * PageProbe::slack);
    if (!windowArea.contains(shownList))
        offenders.append(name + QStringLiteral(" list lies at %1,%2 %3x%4, outside the %5x%6 window")
                                    .arg(shownList.x())
                                    .arg(shownList.y())
                                    .arg(shownList.width())
                                    .arg(shownList.height())
                                    .arg(window.width())
                                    .arg(window.height()));
    for (int index = 0; index < count; ++index) {
        QQuickItem *entry = nullptr;
        if (list->inherits("QQuickItemView")) {
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, entry), Q_ARG(int, index));
            if (!entry) { // further down the list: scroll it there
                QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, kListViewContain));
                QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, entry), Q_ARG(int, index));
            }
        }
        if (!entry) {
            offenders.append(name + QStringLiteral(" entry %1 is not in its list").arg(index));
            continue;
        }
        const QList<QQuickItem *> texts = textsIn(entry);
        if (texts.isEmpty())
            offenders.append(name + QStringLiteral(" entry %1 shows no text").arg(index));
        for (QQuickItem *text : texts) {
            if (const QString cut = cutOf(text); !cut.isEmpty())
                offenders.append(name + QStringLiteral(" entry %1 ").arg(index) + cut);
        }
    }
    QMetaObject::invokeMethod(popup, "close");
    m_fixture->drain();
    return offenders;
}

QStringList TestDropDowns::offendersIn(QQuickItem *root, QQuickItem *bounds, const QString &where)
{
    QStringList offenders;
    if (!root)
        return offenders;
    for (QQuickItem *comboBox : PageProbe::shownItemsOf(root, "QQuickComboBox"))
        offenders += offendersOf(comboBox, bounds, where);
    return offenders;
}

QStringList TestDropDowns::offendersOfFile(const QString &package, const QUrl &url, QObject *monitor,
                                           const QString &where)
{
    const QString root = m_fixture->packageUrl(package, QString()).toString();
    const QString file = where + " " + url.toString().mid(root.size());
    QObject *object = m_fixture->create(url, monitor);
    if (!object)
        return {};
    m_fixture->drain();

    QStringList offenders;
    auto *item = qobject_cast<QQuickItem *>(object);
    auto *window = qobject_cast<QQuickWindow *>(object);
    if (item)
        offenders += offendersIn(item, item, file);
    if (window)
        offenders += offendersIn(window->contentItem(), window->contentItem(), file);

    // The tile's page, as the host's page panel shows it.
    if (std::unique_ptr<QObject> page{PageProbe::openPageOf(item)}; page) {
        m_fixture->drain();
        auto *pageItem = qobject_cast<QQuickItem *>(page.get());
        offenders += offendersIn(pageItem, pageItem, file + " (page)");
    }
    // Editors a page opens on its own: the schedule editor.
    if (item && item->metaObject()->indexOfMethod("openScheduleEditor(QVariant)") >= 0) {
        QMetaObject::invokeMethod(item, "openScheduleEditor", Q_ARG(QVariant, QVariant()));
        m_fixture->drain();
        auto *editor = item->property("openedPage").value<QQuickItem *>();
        if (!editor)
            offenders.append(file + ": the schedule editor did not open");
        offenders += offendersIn(editor, editor, file + " (schedule editor)");
        QMetaObject::invokeMethod(item, "closePage");
    }
    m_fixture->destroyObject(object);
    return offenders;
}

void TestDropDowns::everyDropDownShowsItsValueAndWholeEntries_data()
{
    QTest::addColumn<QString>("package");
    QTest::addColumn<QString>("language");
    // The languages with the longest (German) and the widest (Japanese) texts.
    for (const QString &package : m_fixture->packageNames()) {
        for (const char *language : {"de", "ja"})
            QTest::newRow(qPrintable(package + ' ' + language)) << package << QString::fromLatin1(language);
    }
}

void TestDropDowns::everyDropDownShowsItsValueAndWholeEntries()
{
    QFETCH(QString, package);
    QFETCH(QString, language);
    const QList<QObject *> monitors = monitorsOf(package);
    QVERIFY(!monitors.isEmpty());
    QVERIFY2(installTranslators(package, language), qPrintable("no translations for " + language));

    QStringList offenders;
    for (QObject *monitor : monitors) {
        m_fixture->setCurrentMonitor(monitor);
        const QString where = package + "/" + monitor->property("modelName").toString();
        for (const QUrl &url : m_fixture->qmlFiles(package))
            offenders += offendersOfFile(package, url, monitor, where);
    }
    removeTranslators();
    // Every offender in the log: a failure message is cut short after a few lines.
    for (const QString &offender : std::as_const(offenders))
        qWarning().noquote() << "not readable:" << offender;
    QVERIFY2(offenders.isEmpty(), qPrintable(QString::number(offenders.size()) + " drop-downs are not readable"));
}

VISTREL_TEST_MAIN(TestDropDowns)
#include "tst_dropdowns.moc"
