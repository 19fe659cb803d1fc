// Every switch, slider, drop-down, radio button, check box and picture button of every tile and
// page of every package, found on a monitor of each model, operated as a person does with the
// mouse on a monitor that refuses every write: the control shows the user's choice at once, the bus
// sees the write (refused), and once the monitor has answered the control shows the module's value
// again, which the refusal left as it was. A control is operated in the first monitor state that
// shows it; one that several models show there is operated on the first of them where its change
// writes to the monitor; one that writes on none is skipped with a word.

#include "PageProbe.h"

#include <QmlTestFixture.h>
#include <QmlTestMonitor.h>
#include <SimulatedMonitor.h>

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTemporaryDir>
#include "TestProgram.h"
#include <QtTest>

#include <functional>
#include <memory>

namespace {

enum class ControlKind { Switch, Slider, DropDown, RadioButton, CheckBox, PictureButton };

const QList<ControlKind> controlKinds{ControlKind::Switch,      ControlKind::Slider,   ControlKind::DropDown,
                                      ControlKind::RadioButton, ControlKind::CheckBox, ControlKind::PictureButton};

const char *nameOf(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Switch:
        return "switch";
    case ControlKind::Slider:
        return "slider";
    case ControlKind::DropDown:
        return "drop-down";
    case ControlKind::RadioButton:
        return "radio button";
    case ControlKind::CheckBox:
        return "check box";
    case ControlKind::PictureButton:
        return "picture button";
    }
    return "";
}

/// Whether the item's type, or a type it derives from, is the QML type `typeName` ("VxImageButton").
bool isQmlType(const QQuickItem *item, const char *typeName)
{
    for (const QMetaObject *meta = item->metaObject(); meta; meta = meta->superClass()) {
        const QByteArray name(meta->className());
        if (name == typeName || name.startsWith(QByteArray(typeName) + "_QML"))
            return true;
    }
    return false;
}

/// Whether `item` is a control of `kind`.
bool isControlOf(const QQuickItem *item, ControlKind kind)
{
    switch (kind) {
    case ControlKind::Switch:
        return item->inherits("QQuickSwitch");
    case ControlKind::Slider:
        return item->inherits("QQuickSlider");
    case ControlKind::DropDown:
        return item->inherits("QQuickComboBox");
    case ControlKind::RadioButton:
        return item->inherits("QQuickRadioButton") || item->inherits("QQuickRadioDelegate");
    case ControlKind::CheckBox:
        return item->inherits("QQuickCheckBox") || item->inherits("QQuickCheckDelegate");
    case ControlKind::PictureButton:
        return isQmlType(item, "VxImageButton");
    }
    return false;
}

/// The controls of `kind` shown inside `root`, in the order of the tree.
QList<QQuickItem *> shownControlsOf(QQuickItem *root, ControlKind kind)
{
    return PageProbe::shownItemsOf(root, [kind](const QQuickItem *item) { return isControlOf(item, kind); });
}

/// What the control shows: on or off (checked), the slider's value, the chosen entry.
double shownValue(QQuickItem *control, ControlKind kind)
{
    switch (kind) {
    case ControlKind::Slider:
        return control->property("value").toDouble();
    case ControlKind::DropDown:
        return control->property("currentIndex").toInt();
    default:
        return control->property("checked").toBool() ? 1 : 0;
    }
}

/**
 * Monitor states that show controls a fresh monitor hides (the picture-in-picture sources, the
 * controls of the user's colour mode), set through the modules before the monitor refuses
 * anything: JavaScript on the monitor model `m`, false where the model lacks what it needs.
 */
struct MonitorState
{
    const char *name;
    const char *script;
};
const MonitorState monitorStates[] = {
    {"", nullptr},
    // VxPipPbp modes: PIP 1, PBP 2, PBP4 5.
    {"PiP on", "(function (m) { if (!m.pipPbp || !m.pipPbp.pipEnable) return false; m.pipPbp.mode = 1; m.pipPbp.state = true; return true })"},
    {"PbP on", "(function (m) { if (!m.pipPbp || !m.pipPbp.pbpEnable) return false; m.pipPbp.mode = 2; m.pipPbp.state = true; return true })"},
    {"four pictures", "(function (m) { if (!m.pipPbp || !m.pipPbp.pbp4Enable) return false;"
                      " m.pipPbp.mode = 5; m.pipPbp.state = true; return true })"},
    {"User colour mode", "(function (m) { const user = m.colorModeList.find(n => n.name === 'User');"
                         " if (!user) return false; m.colorMode = user; return true })"},
};

/**
 * A switch, check box or picture button that turns (one that only tells of a click asks first and
 * shows no toggle), a radio button not chosen yet, a slider with a range, a list with a choice.
 */
bool offersAChange(QQuickItem *control, ControlKind kind)
{
    switch (kind) {
    case ControlKind::Switch:
    case ControlKind::CheckBox:
    case ControlKind::PictureButton:
        return control->property("checkable").toBool();
    case ControlKind::RadioButton:
        return control->property("checkable").toBool() && !control->property("checked").toBool();
    case ControlKind::Slider:
        return control->property("from").toDouble() < control->property("to").toDouble();
    case ControlKind::DropDown:
        return control->property("count").toInt() > 1;
    }
    return false;
}

/// Scrolls the lists and pages around `item` so that its middle shows; returns that point in its window.
QPointF bringIntoView(QQuickItem *item)
{
    for (QQuickItem *ancestor = item->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (!ancestor->inherits("QQuickFlickable"))
            continue;
        const QRectF inFlickable = item->mapRectToItem(ancestor, item->boundingRect());
        const double contentY = ancestor->property("contentY").toDouble();
        if (inFlickable.top() < 0 || inFlickable.bottom() > ancestor->height())
            ancestor->setProperty("contentY", contentY + inFlickable.center().y() - ancestor->height() / 2);
    }
    PageProbe::forceLayout(item->window());
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

/// The topmost shown item under `point` (scene coordinates) of `window`, as the mouse finds it.
QQuickItem *itemUnder(QQuickWindow *window, const QPointF &point)
{
    QQuickItem *found = nullptr;
    std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
        if (!item->isVisible() || qFuzzyIsNull(item->opacity()))
            return;
        if (item->contains(item->mapFromScene(point)) && item != window->contentItem())
            found = item;
        QList<QQuickItem *> children = item->childItems();
        std::stable_sort(children.begin(), children.end(),
                         [](QQuickItem *a, QQuickItem *b) { return a->z() < b->z(); });
        for (QQuickItem *child : std::as_const(children))
            visit(child);
    };
    visit(window->contentItem());
    return found;
}

} // namespace

/**
 * What a control shows the moment it tells of the user's change (toggled, activated, released),
 * after its own and its owner's handlers ran and before any queue did.
 */
class ChangeRecorder : public QObject
{
    Q_OBJECT

public:
    ChangeRecorder(QQuickItem *control, int kind) : m_control(control), m_kind(kind) {}
    int changes = 0;
    double shown = qQNaN();

public Q_SLOTS:
    void record()
    {
        if (m_kind == int(ControlKind::Slider) && m_control->property("pressed").toBool())
            return; // a release tells the end of a drag
        ++changes;
        shown = shownValue(m_control, ControlKind(m_kind));
    }

private:
    QQuickItem *const m_control;
    const int m_kind;
};

class TestRefusedWrites : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void controlShowsTheChoiceThenTheModuleValue_data();
    void controlShowsTheChoiceThenTheModuleValue();
    void cleanup();

private:
    /** What came of operating a control on one model. */
    struct Attempt
    {
        enum Outcome { Checked, WritesNothing, NoOtherChoice } outcome = Checked;
        QString failure; ///< why the control did not show the choice, then the module's value
    };
    /// Operates the control on a fresh monitor of `model` that refuses every write, and checks what it shows.
    Attempt operateOn(const QString &package, const QString &model, const QUrl &url, bool onPage, ControlKind kind,
                      int ordinal, int state);
    /// The controls of `kind` shown by the file for `monitor` (its tile, or its page); the caller destroys `object`.
    QList<QQuickItem *> controlsOf(const QUrl &url, QObject *monitor, bool onPage, ControlKind kind,
                                   QObject *&object, std::unique_ptr<QObject> &page);
    /// Operates the control as a person does; returns the value the user chose (NaN when it cannot).
    double operate(QQuickItem *control, ControlKind kind);
    double dragSlider(QQuickItem *slider);
    double pickOtherEntry(QQuickItem *comboBox);
    /// Puts the monitor in monitorStates[state]; false where its model lacks what that needs.
    bool enterState(QObject *monitor, int state);
    void refuseEveryWrite(QObject *monitor, bool refuse);

    QTemporaryDir m_settingsDir;
    std::unique_ptr<QmlTestFixture> m_fixture;
    std::unique_ptr<QQmlEngine> m_engine;
    QPointer<QObject> m_monitor;
};

void TestRefusedWrites::initTestCase()
{
    QVERIFY(m_settingsDir.isValid());
    m_engine = std::make_unique<QQmlEngine>();
    m_fixture = QmlTestFixture::startWithPackages(m_settingsDir.path(), m_engine.get());
    QVERIFY2(m_fixture, qPrintable("no package plug-in in " + QmlTestFixture::defaultPluginDir()));
    // Tall enough for a whole page: every control can be reached by the mouse.
    m_fixture->ownWindow()->resize(800, 900);
    m_fixture->ownWindow()->show();
}

void TestRefusedWrites::cleanupTestCase()
{
    m_fixture.reset(); // objects and monitor models before the engine
    m_engine.reset();
}

void TestRefusedWrites::cleanup()
{
    if (m_monitor)
        refuseEveryWrite(m_monitor, false);
    m_fixture->reset();
    m_monitor = nullptr;
}

QList<QQuickItem *> TestRefusedWrites::controlsOf(const QUrl &url, QObject *monitor, bool onPage, ControlKind kind,
                                                  QObject *&object, std::unique_ptr<QObject> &page)
{
    object = m_fixture->create(url, monitor);
    if (!object)
        return {};
    m_fixture->drain();
    auto *item = qobject_cast<QQuickItem *>(object);
    QQuickItem *root = item;
    if (auto *window = qobject_cast<QQuickWindow *>(object))
        root = window->contentItem();
    if (onPage) {
        page.reset(PageProbe::openPageOf(item));
        m_fixture->drain();
        root = qobject_cast<QQuickItem *>(page.get());
    }
    return root ? shownControlsOf(root, kind) : QList<QQuickItem *>();
}

void TestRefusedWrites::controlShowsTheChoiceThenTheModuleValue_data()
{
    QTest::addColumn<QString>("package");
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<bool>("onPage");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("state");          // of monitorStates: the first that shows the control
    QTest::addColumn<QStringList>("models"); // that show the control in that state, in the package's order
    QTest::addColumn<QList<int>>("ordinals"); // the control's place among the shown controls of its kind, per model

    // The sweep: every enabled control shown on a monitor of each model. A control is operated in
    // the first monitor state that shows it: the later states are there for the controls a fresh
    // monitor hides, and operating a control again in each of them only repeats the row.
    struct Row
    {
        QString package;
        QUrl url;
        bool onPage = false;
        int kind = 0;
        int state = 0;
        QStringList models;
        QList<int> ordinals;
    };
    QList<Row> rows;
    QHash<QString, qsizetype> rowOf; // row name -> index in rows
    QStringList names;
    for (const QString &package : m_fixture->packageNames()) {
        const QString root = m_fixture->packageUrl(package, QString()).toString();
        for (const QString &model : m_fixture->models(package)) {
          for (int state = 0; state < int(std::size(monitorStates)); ++state) {
            QObject *monitor = m_fixture->attachMonitor(package, model);
            if (!monitor)
                continue;
            m_fixture->setCurrentMonitor(monitor);
            if (!enterState(monitor, state)) {
                m_fixture->detachMonitor(monitor);
                continue;
            }
            for (const QUrl &url : m_fixture->qmlFiles(package)) {
                QObject *object = m_fixture->create(url, monitor);
                if (!object)
                    continue;
                m_fixture->drain();
                auto *tile = qobject_cast<QQuickItem *>(object);
                auto *window = qobject_cast<QQuickWindow *>(object);
                auto addRows = [&](QQuickItem *in, bool onPage) {
                    for (const ControlKind kind : controlKinds) {
                        const QList<QQuickItem *> controls = shownControlsOf(in, kind);
                        QHash<QString, int> seen; // declaration -> how many of its controls came before
                        for (int ordinal = 0; ordinal < controls.size(); ++ordinal) {
                            QQuickItem *control = controls.at(ordinal);
                            const QString declaration = PageProbe::declarationOf(control);
                            const int occurrence = seen[declaration]++;
                            if (!control->isEnabled() || !offersAChange(control, kind))
                                continue;
                            // Named by its declaration, not its place: other states show other
                            // controls before it.
                            const QString name = QStringLiteral("%1 %2%3 %4 %5 #%6")
                                                     .arg(package, url.toString().mid(root.size()),
                                                          onPage ? QStringLiteral(" (page)") : QString(),
                                                          QString::fromLatin1(nameOf(kind)), declaration)
                                                     .arg(occurrence);
                            if (!rowOf.contains(name)) {
                                rowOf.insert(name, rows.size());
                                names.append(name);
                                rows.append({package, url, onPage, int(kind), state, {}, {}});
                            }
                            Row &row = rows[rowOf.value(name)];
                            if (state > row.state)
                                continue;
                            if (state < row.state)
                                row = {package, url, onPage, int(kind), state, {}, {}};
                            row.models.append(model);
                            row.ordinals.append(ordinal);
                        }
                    }
                };
                if (tile || window)
                    addRows(tile ? tile : window->contentItem(), false);
                if (std::unique_ptr<QObject> page{PageProbe::openPageOf(tile)}; page) {
                    m_fixture->drain();
                    if (auto *pageItem = qobject_cast<QQuickItem *>(page.get()))
                        addRows(pageItem, true);
                }
                m_fixture->destroyObject(object);
            }
            m_fixture->detachMonitor(monitor);
          }
        }
    }
    m_fixture->reset();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const Row &row = rows.at(i);
        const QString stateName = QString::fromLatin1(monitorStates[row.state].name);
        QTest::newRow(qPrintable(row.state > 0 ? names.at(i) + ", " + stateName : names.at(i)))
            << row.package << row.url << row.onPage << row.kind << row.state << row.models << row.ordinals;
    }
}

bool TestRefusedWrites::enterState(QObject *monitor, int state)
{
    const char *script = monitorStates[state].script;
    if (!script)
        return true;
    QQmlEngine::setObjectOwnership(monitor, QQmlEngine::CppOwnership);
    const QJSValue result = m_engine->evaluate(QString::fromLatin1(script)).call({m_engine->newQObject(monitor)});
    if (result.isError()) {
        qWarning().noquote() << "monitor state" << monitorStates[state].name << "failed:" << result.toString();
        return false;
    }
    m_fixture->drain();
    return result.toBool();
}

void TestRefusedWrites::refuseEveryWrite(QObject *monitor, bool refuse)
{
    QmlTestMonitor *attached = m_fixture->testMonitor(monitor);
    if (!attached)
        return;
    for (int code = 0; code <= 0xFF; ++code) {
        if (refuse)
            attached->simulator()->setWriteHook(quint8(code), [](int) { return false; });
        else
            attached->simulator()->setWriteHook(quint8(code), {});
    }
}

double TestRefusedWrites::dragSlider(QQuickItem *slider)
{
    // Across most of the track, away from where the handle is, slow enough for the monitor to
    // answer each move while the handle is still held (as a person's drag takes its time).
    const double from = slider->property("from").toDouble();
    const double to = slider->property("to").toDouble();
    const double value = slider->property("value").toDouble();
    const double start = std::isnan(value) ? from : value;
    const double target = start < (from + to) / 2 ? from + (to - from) * 0.8 : from + (to - from) * 0.2;
    auto *handle = slider->property("handle").value<QQuickItem *>();
    const double handleWidth = handle ? handle->width() : 0;
    const double leftPadding = slider->property("leftPadding").toDouble();
    const double extent = slider->property("availableWidth").toDouble() - handleWidth;
    auto xOf = [&](double v) { return leftPadding + handleWidth / 2 + extent * (v - from) / (to - from); };
    const QPointF middle = bringIntoView(slider);
    const double y = middle.y();
    const QPointF origin = slider->mapToScene(QPointF(0, 0));
    QQuickWindow *window = slider->window();
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(qRound(origin.x() + xOf(start)), qRound(y)));
    for (int step = 1; step <= 4; ++step) {
        QTest::mouseMove(window, QPoint(qRound(origin.x() + xOf(start + (target - start) * step / 4)), qRound(y)));
        m_fixture->drain();
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(qRound(origin.x() + xOf(target)), qRound(y)));
    return target;
}

double TestRefusedWrites::pickOtherEntry(QQuickItem *comboBox)
{
    const int count = comboBox->property("count").toInt();
    const int current = comboBox->property("currentIndex").toInt();
    QQuickWindow *window = comboBox->window();
    QTest::mouseClick(window, Qt::LeftButton, {}, bringIntoView(comboBox).toPoint());
    m_fixture->drain();
    auto *popup = comboBox->property("popup").value<QObject *>();
    auto *list = popup ? popup->property("contentItem").value<QQuickItem *>() : nullptr;
    if (!popup || !popup->property("visible").toBool() || !list)
        return qQNaN();
    PageProbe::forceLayout(window);
    for (int index = 0; index < count; ++index) {
        if (index == current)
            continue;
        QQuickItem *entry = nullptr;
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 4 /* Contain */));
        PageProbe::forceLayout(window);
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, entry), Q_ARG(int, index));
        if (!entry || !entry->isEnabled())
            continue;
        QTest::mouseClick(window, Qt::LeftButton, {},
                          entry->mapToScene(QPointF(entry->width() / 2, entry->height() / 2)).toPoint());
        return index;
    }
    QMetaObject::invokeMethod(popup, "close");
    return qQNaN();
}

double TestRefusedWrites::operate(QQuickItem *control, ControlKind kind)
{
    switch (kind) {
    case ControlKind::Slider:
        return dragSlider(control);
    case ControlKind::DropDown:
        return pickOtherEntry(control);
    default: {
        // A radio button only turns on; the others turn over.
        const bool wanted = kind == ControlKind::RadioButton || !control->property("checked").toBool();
        QTest::mouseClick(control->window(), Qt::LeftButton, {}, bringIntoView(control).toPoint());
        return wanted ? 1 : 0;
    }
    }
}

void TestRefusedWrites::controlShowsTheChoiceThenTheModuleValue()
{
    QFETCH(QString, package);
    QFETCH(QUrl, url);
    QFETCH(bool, onPage);
    QFETCH(int, kind);
    QFETCH(int, state);
    QFETCH(QStringList, models);
    QFETCH(QList<int>, ordinals);

    QStringList writeNothing;
    for (qsizetype i = 0; i < models.size(); ++i) {
        const Attempt attempt = operateOn(package, models.at(i), url, onPage, ControlKind(kind), ordinals.at(i), state);
        cleanup();
        if (!attempt.failure.isEmpty())
            QFAIL(qPrintable(QStringLiteral("on %1: %2").arg(models.at(i), attempt.failure)));
        if (attempt.outcome == Attempt::Checked)
            return;
        if (attempt.outcome == Attempt::WritesNothing)
            writeNothing.append(models.at(i));
    }
    if (writeNothing.isEmpty())
        QSKIP("offers no other choice");
    QSKIP(qPrintable("its change writes nothing to the monitor on " + writeNothing.join(", ")));
}

TestRefusedWrites::Attempt TestRefusedWrites::operateOn(const QString &package, const QString &model, const QUrl &url,
                                                         bool onPage, ControlKind controlKind, int ordinal, int state)
{
    auto failed = [](const QString &why) { return Attempt{Attempt::Checked, why}; };
    // A fresh monitor for every control: what an earlier row did leaves nothing behind.
    m_monitor = m_fixture->attachMonitor(package, model);
    if (!m_monitor)
        return failed(QStringLiteral("no monitor"));
    m_fixture->setCurrentMonitor(m_monitor);
    if (!enterState(m_monitor, state))
        return failed(QStringLiteral("the monitor state cannot be entered"));
    QObject *object = nullptr;
    std::unique_ptr<QObject> page;
    const QList<QQuickItem *> controls = controlsOf(url, m_monitor, onPage, controlKind, object, page);
    if (ordinal >= controls.size())
        return failed(QStringLiteral("the control is not shown"));
    QQuickItem *control = controls.at(ordinal);
    if (!control->isEnabled())
        return failed(QStringLiteral("the control is disabled"));
    const double before = shownValue(control, controlKind);
    QmlTestMonitor *attached = m_fixture->testMonitor(m_monitor);
    attached->simulator()->clearTranscript();
    refuseEveryWrite(m_monitor, true);

    ChangeRecorder recorder(control, int(controlKind));
    QObject::connect(control, controlKind == ControlKind::Slider     ? SIGNAL(pressedChanged())
                              : controlKind == ControlKind::DropDown ? SIGNAL(activated(int))
                                                                     : SIGNAL(toggled()),
                     &recorder, SLOT(record()));
    const double chosen = operate(control, controlKind);
    if (std::isnan(chosen))
        return {Attempt::NoOtherChoice, {}};
    if (recorder.changes == 0) {
        const QPointF middle = control->mapToScene(QPointF(control->width() / 2, control->height() / 2));
        QQuickItem *under = itemUnder(control->window(), middle);
        return failed(QStringLiteral("the mouse did not reach the control at %1,%2: %3 lies over it")
                          .arg(middle.x())
                          .arg(middle.y())
                          .arg(under ? PageProbe::declarationOf(under) : QStringLiteral("nothing")));
    }
    const double shownAtOnce = recorder.shown;

    m_fixture->drain();
    int refused = 0;
    for (const SimulatedMonitor::Transaction &t : attached->simulator()->transcript()) {
        if (t.direction == SimulatedMonitor::Direction::Write && !t.success)
            ++refused;
    }
    if (refused == 0)
        return {Attempt::WritesNothing, {}};
    // The user's choice showed at once...
    if (controlKind == ControlKind::Slider) {
        const double step = qMax(control->property("stepSize").toDouble(),
                                 (control->property("to").toDouble() - control->property("from").toDouble()) / 50);
        if (qAbs(shownAtOnce - chosen) > step)
            return failed(QStringLiteral("showed %1 right after a drag to %2 (it showed %3 before)")
                              .arg(shownAtOnce).arg(chosen).arg(before));
    } else if (shownAtOnce != chosen) {
        return failed(QStringLiteral("showed %1 right after the user chose %2 (%3 before)")
                          .arg(shownAtOnce).arg(chosen).arg(before));
    }
    // ...and once the monitor refused it, the control shows the module's value, which the
    // refusal left as it was.
    if (shownValue(control, controlKind) != before)
        return failed(QStringLiteral("shows %1 after the monitor refused %2; the module holds %3")
                          .arg(shownValue(control, controlKind)).arg(chosen).arg(before));
    return {};
}

VISTREL_TEST_MAIN(TestRefusedWrites)
#include "tst_refusedwrites.moc"
