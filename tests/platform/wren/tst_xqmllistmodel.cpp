/*
 * Drives a list of QObject items meant for QML through direct C++ calls, through QQmlListReference
 * and from a script. A minimal concrete list writes its hook calls to a journal, so a test can
 * compare the resulting order of names with the exact sequence of notifications. A fresh list is
 * made before each test row, and the fill helper wipes the journal so that just the operation
 * under test is recorded. Removed items die through deferred deletion, so the tests flush those
 * events by hand before they check which objects are left.
 */
#include "XQmlListModel.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QtQml/qqml.h>
#include <QRegularExpression>
#include "TestProgram.h"
#include <QTest>

#include <memory>

/** An item of the test list: only its name matters. */
class NamedItem : public QObject
{
    Q_OBJECT

public:
    // The name is kept as the objectName, which names(), the journal and the script in
    // forEachCallsBackWithItemAndIndex() read back.
    explicit NamedItem(const QString &name, QObject *parent = nullptr)
        : QObject(parent)
    {
        setObjectName(name);
    }
};

/**
 * The smallest concrete list: the meta-data a list class carries, with every hook written to a
 * journal ("inserted b", "removed b", "data", "count", "delete b") in the order it came.
 */
class NamedItemList : public XQmlListModel<NamedItem>
{
    Q_OBJECT
    Q_CLASSINFO("DefaultProperty", "contentData")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QList<NamedItem *> model READ items NOTIFY modelDataChanged)
    Q_PROPERTY(QQmlListProperty<NamedItem> contentData READ contentData NOTIFY modelDataChanged)

public:
    using XQmlListModel::XQmlListModel;

    // moc cannot process class templates, so the invokable methods are declared again in this
    // concrete class and forward to the template base. Without Q_INVOKABLE here a script could not
    // call them.
    Q_INVOKABLE NamedItem *get(int index) const { return XQmlListModel::get(index); }
    Q_INVOKABLE NamedItem *takeAt(int index, QObject *newParent) override
    {
        return XQmlListModel::takeAt(index, newParent);
    }
    Q_INVOKABLE bool removeAt(int index) override { return XQmlListModel::removeAt(index); }
    Q_INVOKABLE void move(int from, int to) override { XQmlListModel::move(from, to); }
    Q_INVOKABLE void clear() override { XQmlListModel::clear(); }
    Q_INVOKABLE void forEach(const QJSValue &callback) const { XQmlListModel::forEach(callback); }

    // Public so that tests can compare it directly; fill() empties it after setting up the list.
    QStringList journal;

    // Follows list order and repeats a name when the same object is listed twice.
    QStringList names() const
    {
        QStringList result;
        for (const NamedItem *item : items())
            result.append(item->objectName());
        return result;
    }

Q_SIGNALS:
    void countChanged();
    void modelDataChanged();
    void itemInserted(NamedItem *item);
    void itemRemoved(NamedItem *item);

protected:
    // As in the hooks below, the journal entry is written before the signal goes out, so whatever
    // a connected slot does to the list is recorded after it.
    void onDataChanged() override
    {
        journal.append(QStringLiteral("data"));
        Q_EMIT modelDataChanged();
    }
    void onCountChanged() override
    {
        journal.append(QStringLiteral("count"));
        Q_EMIT countChanged();
    }
    void onItemInserted(NamedItem *item) override
    {
        journal.append(QStringLiteral("inserted ") + item->objectName());
        Q_EMIT itemInserted(item);
    }
    // Also called for items that leave the list but live on: takeAt of b journals "removed b" with
    // no "delete b" after it.
    void onItemRemoved(NamedItem *item) override
    {
        journal.append(QStringLiteral("removed ") + item->objectName());
        Q_EMIT itemRemoved(item);
    }
    void onItemAboutToDelete(NamedItem *item) override
    {
        // The name is read before the call to the base class, so the entry does not depend on what
        // the base does with the item.
        journal.append(QStringLiteral("delete ") + item->objectName());
        XQmlListModel::onItemAboutToDelete(item);
    }
};

namespace {

// A test function runs without returning to the event loop, so objects given to deleteLater()
// would stay alive until these events are sent. The null receiver covers the pending deletes of
// all objects in this thread.
void deliverDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Qt Test feeds a slot with the rows of its _data partner and runs init() and cleanup() around
// each row, so rows cannot influence one another through the list.
class TestXQmlListModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void operationsFireTheirHooks_data();
    void operationsFireTheirHooks();
    void takenItemGoesToItsNewOwner_data();
    void takenItemGoesToItsNewOwner();
    void removedItemLivesUntilTheEventLoop_data();
    void removedItemLivesUntilTheEventLoop();
    void searchesFollowListRules_data();
    void searchesFollowListRules();
    void findObjectMatchesNamesExactly();
    void appendOfAnotherTypeIsRefused();
    void listReferenceEditsKeepTheOtherItems();
    void forEachCallsBackWithItemAndIndex();
    void forEachRefusesANonFunction();

private:
    void fill(const QStringList &names);

    // Owns the list, which in turn is the QObject parent of its items, so resetting this pointer
    // deletes them too.
    std::unique_ptr<NamedItemList> m_list;
};

void TestXQmlListModel::initTestCase()
{
    // QML list references check items against the registered item type, as a package's would.
    qmlRegisterAnonymousType<NamedItem>("ListTest", 1);
}

void TestXQmlListModel::init()
{
    m_list = std::make_unique<NamedItemList>();
}

void TestXQmlListModel::cleanup()
{
    // The list goes first and deletes its children; flushing afterwards frees objects that still
    // wait for a deferred delete, so none is carried into the next row.
    m_list.reset();
    deliverDeferredDeletes();
}

void TestXQmlListModel::fill(const QStringList &names)
{
    // The items are created without a parent; append() hands them to the list, which then owns
    // them.
    for (const QString &name : names)
        m_list->append(new NamedItem(name));
    // Appending fires the hooks as well, so without this the expected journals would have to begin
    // with the set-up entries.
    m_list->journal.clear();
}

// The meaning of first and second depends on the operation: from and to for move, the number of
// new items for appendAll, otherwise an index in first alone. Clear and sort use neither. An empty
// warning means that the operation must be silent.
void TestXQmlListModel::operationsFireTheirHooks_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("journal");
    QTest::addColumn<QString>("warning");

    const QStringList abc{"a", "b", "c"};
    const QStringList none;
    // "x" and "y" are new items; "same" replaces with the item already in place.
    QTest::newRow("takeAt middle") << abc << "takeAt" << 1 << 0 << QStringList{"a", "c"}
                                   << QStringList{"removed b", "data", "count"} << "";
    // Index 3 equals the count, one past the last item. takeAt and removeAt pass over a bad index
    // silently, whereas insert, replace and move warn.
    QTest::newRow("takeAt past the end") << abc << "takeAt" << 3 << 0 << abc << none << "";
    QTest::newRow("takeAt negative") << abc << "takeAt" << -1 << 0 << abc << none << "";
    // Insertion accepts 0 up to and including the count, so 3 is valid for three items and 4 is
    // the first index refused.
    QTest::newRow("insert at the count appends") << abc << "insert" << 3 << 0 << QStringList{"a", "b", "c", "x"}
                                                 << QStringList{"inserted x", "data", "count"} << "";
    QTest::newRow("insert at the front") << abc << "insert" << 0 << 0 << QStringList{"x", "a", "b", "c"}
                                         << QStringList{"inserted x", "data", "count"} << "";
    QTest::newRow("insert at count + 1 warns")
        << abc << "insert" << 4 << 0 << abc << none << "attempt to insert item at wrong index 4 count: 3";
    QTest::newRow("insert negative warns")
        << abc << "insert" << -1 << 0 << abc << none << "attempt to insert item at wrong index -1 count: 3";
    // The old item is reported before the new one. The size stays at 3, so "count" is absent, and
    // so is "delete b", because the replaced item is not destroyed.
    QTest::newRow("replace") << abc << "replace" << 1 << 0 << QStringList{"a", "x", "c"}
                             << QStringList{"removed b", "inserted x", "data"} << "";
    QTest::newRow("replace with the item in place") << abc << "same" << 1 << 0 << abc << none << "";
    QTest::newRow("replace past the end warns")
        << abc << "replace" << 3 << 0 << abc << none << "attempt to replace non-existent item at 3 count: 3";
    // The "delete" entry comes after "data" and "count", so handlers of those signals run while
    // the removed item still exists.
    QTest::newRow("removeAt first") << abc << "removeAt" << 0 << 0 << QStringList{"b", "c"}
                                    << QStringList{"removed a", "data", "count", "delete a"} << "";
    QTest::newRow("removeAt past the end") << abc << "removeAt" << 3 << 0 << abc << none << "";
    // The target is the index in the finished list: taking a out leaves b, c, and putting it at 2
    // gives b, c, a.
    QTest::newRow("move forward") << abc << "move" << 0 << 2 << QStringList{"b", "c", "a"} << QStringList{"data"} << "";
    QTest::newRow("move backward") << abc << "move" << 2 << 0 << QStringList{"c", "a", "b"} << QStringList{"data"}
                                   << "";
    // A valid move signals "data" even when the order does not change, unlike a replace with the
    // same item.
    QTest::newRow("move to its own place") << abc << "move" << 2 << 2 << abc << QStringList{"data"} << "";
    QTest::newRow("move beyond the end warns")
        << abc << "move" << 0 << 3 << abc << none << "attempt to move item from 0 to 3 count: 3";
    QTest::newRow("move from a negative index warns")
        << abc << "move" << -1 << 1 << abc << none << "attempt to move item from -1 to 1 count: 3";
    // With a count of 0 even index 0 is out of range.
    QTest::newRow("move in an empty list warns")
        << none << "move" << 0 << 0 << none << none << "attempt to move item from 0 to 0 count: 0";
    // Each item is removed and marked for deletion in turn, and the list signals once at the end.
    // This differs from removeAt, where the deletion follows the signals.
    QTest::newRow("clear") << abc << "clear" << 0 << 0 << none
                           << QStringList{"removed a", "delete a", "removed b", "delete b",
                                          "removed c", "delete c", "data",      "count"}
                           << "";
    QTest::newRow("clear of an empty list still signals")
        << none << "clear" << 0 << 0 << none << QStringList{"data", "count"} << "";
    QTest::newRow("sort") << abc << "sort" << 0 << 0 << QStringList{"c", "b", "a"} << QStringList{"data"} << "";
    QTest::newRow("sort of one item is silent")
        << QStringList{"a"} << "sort" << 0 << 0 << QStringList{"a"} << none << "";
    // Insertions are reported per item, but "data" and "count" come once for the whole batch.
    QTest::newRow("appendAll of two") << QStringList{"a"} << "appendAll" << 2 << 0 << QStringList{"a", "x", "y"}
                                      << QStringList{"inserted x", "inserted y", "data", "count"} << "";
    QTest::newRow("appendAll of none still signals")
        << QStringList{"a"} << "appendAll" << 0 << 0 << QStringList{"a"} << QStringList{"data", "count"} << "";
}

void TestXQmlListModel::operationsFireTheirHooks()
{
    QFETCH(QStringList, before);
    QFETCH(QString, operation);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QStringList, after);
    QFETCH(QStringList, journal);
    QFETCH(QString, warning);

    fill(before);
    // Must be set up before the operation runs. The regular expression may match anywhere in the
    // message, and a message that never arrives fails the test.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
    // The pattern matches any non-empty warning. Messages announced through ignoreMessage() are
    // taken out first, so just unexpected ones fail the row.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    // Items the operation did not take in are the test's to delete.
    std::unique_ptr<NamedItem> x = std::make_unique<NamedItem>(QStringLiteral("x"));
    std::unique_ptr<NamedItem> y = std::make_unique<NamedItem>(QStringLiteral("y"));

    if (operation == QLatin1String("takeAt")) {
        // Without a new parent the taken item belongs to nobody, so the unique_ptr deletes it. For
        // a bad index it is null, which agrees with 3 < 3 being false.
        std::unique_ptr<NamedItem> taken(m_list->takeAt(first, nullptr));
        QCOMPARE(bool(taken), after.size() < before.size());
    } else if (operation == QLatin1String("insert")) {
        m_list->insert(first, x.get());
    } else if (operation == QLatin1String("replace")) {
        m_list->replace(first, x.get());
    } else if (operation == QLatin1String("same")) {
        m_list->replace(first, m_list->get(first));
    } else if (operation == QLatin1String("removeAt")) {
        QCOMPARE(m_list->removeAt(first), after.size() < before.size());
    } else if (operation == QLatin1String("move")) {
        m_list->move(first, second);
    } else if (operation == QLatin1String("clear")) {
        m_list->clear();
    } else if (operation == QLatin1String("sort")) {
        // Sorts in descending order, so that a, b, c is visibly rearranged to c, b, a.
        m_list->sort([](NamedItem *a, NamedItem *b) { return a->objectName() > b->objectName(); });
    } else if (operation == QLatin1String("appendAll")) {
        // mid(0, first) picks the batch: 0 gives an empty list, 2 gives both x and y.
        m_list->appendAll(QList<NamedItem *>{x.get(), y.get()}.mid(0, first));
    } else {
        // Catches a row whose operation name has no branch here, which would otherwise be compared
        // against an untouched list.
        QFAIL("unknown operation");
    }
    // An item that the list now holds or parents must be released, or it would be deleted twice.
    // This comes before the comparisons because a failing QCOMPARE returns at once, and the
    // unique_ptr would then delete an object still in the list.
    for (auto *item : {&x, &y}) {
        if (m_list->contains(item->get()) || (*item)->parent() == m_list.get())
            item->release();
    }

    QCOMPARE(m_list->names(), after);
    QCOMPARE(m_list->journal, journal);
    QCOMPARE(m_list->count(), after.size());
    for (NamedItem *item : m_list->items()) {
        // Listed items must be children of the list and under C++ ownership, so that the garbage
        // collector of a QML engine cannot delete them while they are listed.
        QCOMPARE(item->parent(), m_list.get());
        QCOMPARE(QJSEngine::objectOwnership(item), QJSEngine::CppOwnership);
    }
}

// An item taken without a new parent is left to the JavaScript garbage collector; with one, the
// parent is responsible for it.
void TestXQmlListModel::takenItemGoesToItsNewOwner_data()
{
    QTest::addColumn<bool>("withParent");
    QTest::addColumn<int>("ownership");

    QTest::newRow("to the QML engine") << false << int(QJSEngine::JavaScriptOwnership);
    QTest::newRow("to a new parent") << true << int(QJSEngine::CppOwnership);
}

void TestXQmlListModel::takenItemGoesToItsNewOwner()
{
    QFETCH(bool, withParent);
    QFETCH(int, ownership);
    fill({"a", "b"});
    QObject newParent;

    QPointer<NamedItem> taken = m_list->takeAt(0, withParent ? &newParent : nullptr);
    // No engine runs in this test to collect an item without a parent, so the test deletes it.
    // With a parent this stays null, and newParent deletes the item.
    std::unique_ptr<NamedItem> orphan(withParent ? nullptr : taken.data());
    // Shows that taking an item has not scheduled its deletion.
    deliverDeferredDeletes();

    QVERIFY(taken);
    QCOMPARE(taken->parent(), withParent ? &newParent : nullptr);
    QCOMPARE(int(QJSEngine::objectOwnership(taken)), ownership);
    QCOMPARE(m_list->names(), QStringList{"b"});
    // The item has already left the list, so a second take finds nothing and returns null.
    QCOMPARE(m_list->takeOne(taken, &newParent), nullptr);
}

void TestXQmlListModel::removedItemLivesUntilTheEventLoop_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("deletedAfterwards");

    QTest::newRow("removeAt") << "removeAt" << true;
    QTest::newRow("removeOne") << "removeOne" << true;
    QTest::newRow("clear") << "clear" << true;
    QTest::newRow("replace keeps the old item as a child") << "replace" << false;
}

void TestXQmlListModel::removedItemLivesUntilTheEventLoop()
{
    QFETCH(QString, operation);
    QFETCH(bool, deletedAfterwards);
    fill({"a", "b"});
    // A QPointer turns null when its object is destroyed, which lets the test tell "removed" from
    // "deleted".
    QPointer<NamedItem> first = m_list->get(0);
    QString nameSeenByHandler;
    // Reading the name inside the handler shows that the item is still intact when its removal is
    // announced.
    connect(m_list.get(), &NamedItemList::itemRemoved, this,
            [&nameSeenByHandler](NamedItem *item) { nameSeenByHandler = item->objectName(); });

    if (operation == QLatin1String("removeAt"))
        QVERIFY(m_list->removeAt(0));
    else if (operation == QLatin1String("removeOne"))
        QVERIFY(m_list->removeOne(first));
    else if (operation == QLatin1String("clear"))
        m_list->clear();
    else
        m_list->replace(0, new NamedItem(QStringLiteral("x")));

    QVERIFY(first);
    QVERIFY(!m_list->contains(first));
    // Clear is exempt because the handler runs for both items and the name of b overwrites that of
    // a.
    QVERIFY(nameSeenByHandler == QLatin1String("a") || operation == QLatin1String("clear"));
    deliverDeferredDeletes();
    QCOMPARE(first.isNull(), deletedAfterwards);
    if (!deletedAfterwards)
        QCOMPARE(first->parent(), m_list.get());
}

// The expected column is an index for indexOf and lastIndexOf, a size for mid, and for get 1 or 0
// for whether an item is found. The item column matters just to the two index searches.
void TestXQmlListModel::searchesFollowListRules_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("expected");

    // The list is a, b, a, c.
    QTest::newRow("indexOf from the start") << "indexOf"
                                            << "a" << 0 << 0;
    QTest::newRow("indexOf from 1") << "indexOf"
                                    << "a" << 1 << 2;
    // A negative start counts from the end, so -1 begins at index 3. That is c, with nothing after
    // it, and a is not found.
    QTest::newRow("indexOf from -1 searches only the last") << "indexOf"
                                                            << "a" << -1 << -1;
    QTest::newRow("indexOf from -1 finds the last") << "indexOf"
                                                    << "c" << -1 << 3;
    QTest::newRow("indexOf of an absent item") << "indexOf"
                                               << "z" << 0 << -1;
    QTest::newRow("lastIndexOf over the whole list") << "lastIndexOf"
                                                     << "a" << -1 << 2;
    // Searches backwards from b at index 1 and meets a at index 0; the a at index 2 lies beyond
    // the start.
    QTest::newRow("lastIndexOf from 1") << "lastIndexOf"
                                        << "a" << 1 << 0;
    QTest::newRow("mid from 1") << "mid"
                                << "" << 1 << 3;
    QTest::newRow("mid past the end") << "mid"
                                      << "" << 9 << 0;
    QTest::newRow("get past the end") << "get"
                                      << "" << 4 << 0;
    QTest::newRow("get negative") << "get"
                                  << "" << -1 << 0;
    QTest::newRow("get inside") << "get"
                                << "" << 3 << 1;
}

void TestXQmlListModel::searchesFollowListRules()
{
    QFETCH(QString, search);
    QFETCH(QString, item);
    QFETCH(int, from);
    QFETCH(int, expected);
    fill({"a", "b"});
    m_list->append(m_list->get(0)); // the same object twice
    m_list->append(new NamedItem(QStringLiteral("c")));
    NamedItem absent(QStringLiteral("z"));
    // The absent item stays outside the list, so it can live on the stack. For "a" the lookup by
    // name is unambiguous, as both entries are the same object.
    NamedItem *target = item == QLatin1String("z") ? &absent : m_list->findObject(item);

    if (search == QLatin1String("indexOf"))
        QCOMPARE(m_list->indexOf(target, from), expected);
    else if (search == QLatin1String("lastIndexOf"))
        QCOMPARE(m_list->lastIndexOf(target, from), expected);
    else if (search == QLatin1String("mid"))
        QCOMPARE(m_list->mid(from).size(), expected);
    else
        QCOMPARE(m_list->at(from) != nullptr, expected == 1);
}

// The whole name must match, including case: "beta" passes over "Beta" at index 1 and finds index
// 2, and the prefix "alp" finds nothing.
void TestXQmlListModel::findObjectMatchesNamesExactly()
{
    fill({"alpha", "Beta", "beta"});
    QCOMPARE(m_list->findObject(QStringLiteral("beta")), m_list->get(2));
    QCOMPARE(m_list->findObject(QStringLiteral("alp")), nullptr);
}

void TestXQmlListModel::appendOfAnotherTypeIsRefused()
{
    fill({"a"});
    // Lives on the stack, so the list must neither keep nor adopt it: a stored pointer would
    // dangle once this function returns.
    QObject stranger;
    // The delegate interface accepts a plain QObject, so the type has to be checked at run time;
    // the typed C++ methods would not compile with a stranger.
    XQmlListPropertyDelegate *delegate = m_list.get();

    QVERIFY(!delegate->onQmlListAppend(&stranger));
    QVERIFY(!delegate->onQmlListReplace(0, &stranger));
    QCOMPARE(m_list->names(), QStringList{"a"});
    QCOMPARE(stranger.parent(), nullptr);
}

void TestXQmlListModel::listReferenceEditsKeepTheOtherItems()
{
    QQmlEngine engine;
    fill({"a", "b", "c"});
    QPointer<NamedItem> a = m_list->get(0);
    QPointer<NamedItem> b = m_list->get(1);
    QPointer<NamedItem> c = m_list->get(2);
    QPointer<NamedItem> x = new NamedItem(QStringLiteral("x"));
    QQmlListReference reference(m_list.get(), "contentData");
    QVERIFY(reference.canReplace());
    QVERIFY(reference.canRemoveLast());

    // Qt can emulate replace and removeLast by clearing a list property and appending the items
    // again. Clearing this list deletes its items, so the edits have to be made in place for a and
    // x to survive.
    QVERIFY(reference.replace(1, x));
    QVERIFY(reference.removeLast());
    deliverDeferredDeletes();

    QCOMPARE(m_list->names(), (QStringList{"a", "x"}));
    // Replacing b gives a, x, c without a count change; removing the last item then drops c, the
    // one item marked for deletion.
    QCOMPARE(m_list->journal,
             (QStringList{"removed b", "inserted x", "data", "removed c", "data", "count", "delete c"}));
    QVERIFY(a && x && b); // b was replaced: no longer listed, still the list's child
    QVERIFY(!c);
    QCOMPARE(reference.count(), 2);
    QCOMPARE(reference.at(1), x.data());

    // Clearing through the reference deletes the items as clear() does, and the list must still
    // accept new ones afterwards.
    reference.clear();
    QVERIFY(reference.append(new NamedItem(QStringLiteral("y"))));
    deliverDeferredDeletes();
    QCOMPARE(m_list->names(), QStringList{"y"});
    QVERIFY(!a && !x);
}

void TestXQmlListModel::forEachCallsBackWithItemAndIndex()
{
    QQmlEngine engine;
    fill({"a", "b"});
    engine.globalObject().setProperty(QStringLiteral("list"), engine.newQObject(m_list.get()));
    // newQObject() gives the list to the JavaScript side. Ownership has to return to C++, or the
    // engine would delete the list when it is destroyed here and m_list would delete it again.
    QJSEngine::setObjectOwnership(m_list.get(), QJSEngine::CppOwnership);

    // Each call adds the item's name followed by its index, so "a0,b1" proves both arguments and
    // the order of the calls.
    const QJSValue seen = engine.evaluate(QStringLiteral(
        "(function() { var seen = []; list.forEach(function(item, index) { seen.push(item.objectName + index) });"
        " return seen.join(','); })()"));

    QCOMPARE(seen.toString(), QStringLiteral("a0,b1"));
}

void TestXQmlListModel::forEachRefusesANonFunction()
{
    fill({"a"});
    // The number 3 is a valid QJSValue but no function. The list holds one item, so there is
    // something to call back for, and the refusal must show as this warning.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("forEach callback is not callable")));
    m_list->forEach(QJSValue(3));
}

// The classes with Q_OBJECT are defined in this source file, so the moc output has to be included
// after them.
VISTREL_TEST_GUILESS_MAIN(TestXQmlListModel)
#include "tst_xqmllistmodel.moc"
