#pragma once

#include "XQmlListProperty.h"
#include "XQmlListPropertyDelegate.h"

#include <QDebug>
#include <QJSEngine>
#include <QJSValue>
#include <QList>
#include <QObject>
#include <QQmlListProperty>

#include <algorithm>
#include <functional>
#include <utility>

/**
 * An ordered list of `T` items (QObject subclasses) that QML can read and edit, and that owns
 * its items: every item in the list has the list as its parent and stays with C++ ownership
 * while QML holds it.
 *
 * Items leave the list in three ways: taken (handed to a new parent, or to the QML engine when
 * the new parent is null), removed or cleared (deleted on the next pass of the event loop, so
 * that handlers of the removal can still read them), or replaced (still a child of the list,
 * no longer in it).
 *
 * A template carries no Qt meta-data: a concrete list for one item type derives from it, adds
 * its signals, properties and invokable methods, and emits its signals from the notification
 * hooks (onDataChanged, onCountChanged, onItemInserted, onItemRemoved). For the GUI thread only.
 */
template<typename T>
class XQmlListModel : public QObject, public XQmlListPropertyDelegate
{
public:
    using LessThan = std::function<bool(T *, T *)>;

    explicit XQmlListModel(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
    /** Releases the list only; the items still in it go with the list as its children. */
    ~XQmlListModel() override = default;

    // --- editing ---

    /**
     * Takes the item at `index` out of the list and hands it to `newParent` (to the QML engine
     * when null); the item is not deleted. Null when the index lies outside the list.
     */
    virtual T *takeAt(int index, QObject *newParent)
    {
        if (!isIndex(index))
            return nullptr;
        T *item = m_items.takeAt(index);
        QJSEngine::setObjectOwnership(item, newParent ? QJSEngine::CppOwnership : QJSEngine::JavaScriptOwnership);
        item->setParent(newParent);
        onItemRemoved(item);
        onDataChanged();
        onCountChanged();
        return item;
    }
    /** takeAt() of the first place of `item`; null when it is not in the list. */
    virtual T *takeOne(T *item, QObject *newParent)
    {
        const int index = indexOf(item);
        return index < 0 ? nullptr : takeAt(index, newParent);
    }
    /**
     * Puts `item` in the place of the item at `index`. The item that was there leaves the list
     * but stays the list's child. Warns and does nothing when the index lies outside the list
     * or the item is null.
     */
    virtual void replace(int index, T *item)
    {
        if (!isIndex(index)) {
            qWarning() << "[FAIL] attempt to replace non-existent item at" << index << "count:" << count();
            return;
        }
        if (!item) {
            qWarning() << "[FAIL] attempt to replace item at" << index << "with nothing";
            return;
        }
        T *old = m_items.at(index);
        if (old == item)
            return;
        adopt(item);
        m_items[index] = item;
        onItemRemoved(old);
        onItemInserted(item);
        onDataChanged();
    }
    /** Adds `item` at the end; a null item is refused with a warning. */
    virtual void append(T *item)
    {
        if (!item) {
            qWarning() << "[FAIL] attempt to append nothing";
            return;
        }
        adopt(item);
        m_items.append(item);
        onItemInserted(item);
        onDataChanged();
        onCountChanged();
    }
    /** Adds `items` at the end, in order; the list and its count are signalled once. Null items are skipped with a warning. */
    virtual void appendAll(const QList<T *> &items)
    {
        for (T *item : items) {
            if (!item) {
                qWarning() << "[FAIL] attempt to append nothing; skipped";
                continue;
            }
            adopt(item);
            m_items.append(item);
            onItemInserted(item);
        }
        onDataChanged();
        onCountChanged();
    }
    /**
     * Inserts `item` before the item at `index` (at the end when `index` is the count). Warns and
     * leaves the item alone when the index is negative or beyond the count, or the item is null.
     */
    virtual void insert(int index, T *item)
    {
        if (index < 0 || index > count()) {
            qWarning() << "[FAIL] attempt to insert item at wrong index" << index << "count:" << count();
            return;
        }
        if (!item) {
            qWarning() << "[FAIL] attempt to insert nothing at" << index;
            return;
        }
        adopt(item);
        m_items.insert(index, item);
        onItemInserted(item);
        onDataChanged();
        onCountChanged();
    }
    /** Removes the item at `index` and deletes it later; false when the index lies outside the list. */
    virtual bool removeAt(int index)
    {
        if (!isIndex(index))
            return false;
        T *item = m_items.takeAt(index);
        onItemRemoved(item);
        onDataChanged();
        onCountChanged();
        onItemAboutToDelete(item);
        return true;
    }
    /** removeAt() of the first place of `item`; false when it is not in the list. */
    virtual bool removeOne(T *item)
    {
        const int index = indexOf(item);
        return index >= 0 && removeAt(index);
    }
    /**
     * Moves the item at `from` to place `to`; the items between shift by one. Both must lie within
     * the list: otherwise it warns and changes nothing.
     */
    virtual void move(int from, int to)
    {
        if (!isIndex(from) || !isIndex(to)) {
            qWarning() << "[FAIL] attempt to move item from" << from << "to" << to << "count:" << count();
            return;
        }
        if (from != to)
            m_items.move(from, to);
        onDataChanged();
    }
    /** Empties the list; the former items are deleted later. Signalled also when it was empty. */
    virtual void clear()
    {
        const QList<T *> former = std::exchange(m_items, {});
        for (T *item : former) {
            onItemRemoved(item);
            onItemAboutToDelete(item);
        }
        onDataChanged();
        onCountChanged();
    }
    /** Orders the items by `lessThan` (not stable); a list of fewer than two items is left alone, unsignalled. */
    virtual void sort(const LessThan &lessThan)
    {
        if (m_items.size() < 2)
            return;
        std::sort(m_items.begin(), m_items.end(), lessThan);
        onDataChanged();
    }

    // --- reading ---

    int count() const { return int(m_items.size()); }
    /** A copy of the items, in order. */
    QList<T *> items() const { return m_items; }
    /** The item at `index`; null outside the list. */
    T *get(int index) const { return isIndex(index) ? m_items.at(index) : nullptr; }
    T *at(int index) const { return get(index); }
    bool contains(T *item) const { return m_items.contains(item); }
    /** As QList: a negative `from` counts from the end; -1 when not found. */
    int indexOf(T *item, int from = 0) const { return int(m_items.indexOf(item, from)); }
    int lastIndexOf(T *item, int from = -1) const { return int(m_items.lastIndexOf(item, from)); }
    /** As QList::mid: `length` items from `index` (-1: to the end), clipped to the list. */
    QList<T *> mid(int index, int length = -1) const { return m_items.mid(index, length); }
    /** The first item whose object name is exactly `name`; null when none is. */
    T *findObject(const QString &name) const
    {
        const auto found = std::find_if(m_items.cbegin(), m_items.cend(),
                                        [&name](const T *item) { return item->objectName() == name; });
        return found == m_items.cend() ? nullptr : *found;
    }
    /** Calls `callback` with each item (as a value of the list's QML engine) and its index, in order. */
    void forEach(const QJSValue &callback) const
    {
        if (!callback.isCallable()) {
            qWarning() << "[FAIL] forEach callback is not callable";
            return;
        }
        QJSEngine *engine = qjsEngine(this);
        if (!engine) {
            qWarning() << "[FAIL] forEach on a list that no QML engine holds";
            return;
        }
        // A copy: the callback may edit the list.
        const QList<T *> items = m_items;
        for (int index = 0; index < items.size(); ++index)
            callback.call({engine->newQObject(items.at(index)), QJSValue(index)});
    }

    /** The QML list property over this list (for a default "contentData" property). */
    QQmlListProperty<T> contentData()
    {
        return XQmlListProperty<T>::create(this, static_cast<XQmlListPropertyDelegate *>(this));
    }

    // --- XQmlListPropertyDelegate ---

    int onQmlListCount() const override { return count(); }
    QObject *onQmlListAt(int index) const override { return get(index); }
    bool onQmlListAppend(QObject *object) override
    {
        T *item = qobject_cast<T *>(object);
        if (!item)
            return false;
        append(item);
        return true;
    }
    void onQmlListClear() override { clear(); }
    bool onQmlListReplace(int index, QObject *object) override
    {
        T *item = qobject_cast<T *>(object);
        if (!item || !isIndex(index))
            return false;
        replace(index, item);
        return true;
    }
    bool onQmlListRemoveLast() override { return removeAt(count() - 1); }

protected:
    /** The order or content changed. */
    virtual void onDataChanged() {}
    /** The number of items changed. */
    virtual void onCountChanged() {}
    /** `item` entered the list. */
    virtual void onItemInserted(T *item) { Q_UNUSED(item) }
    /** `item` left the list; it is still alive. */
    virtual void onItemRemoved(T *item) { Q_UNUSED(item) }
    /** `item` left the list for good: deleted on the next pass of the event loop. */
    virtual void onItemAboutToDelete(T *item) { item->deleteLater(); }

private:
    bool isIndex(int index) const { return index >= 0 && index < m_items.size(); }
    void adopt(T *item)
    {
        QJSEngine::setObjectOwnership(item, QJSEngine::CppOwnership);
        item->setParent(this);
    }

    QList<T *> m_items;
};
