#pragma once

#include "XQmlListPropertyDelegate.h"

#include <QDebug>
#include <QQmlListProperty>

/**
 * The callbacks of a QML list property of `T` items whose data is an XQmlListPropertyDelegate,
 * usually an XQmlListModel<T>. Every operation QML has is given, so QML never falls back to
 * clearing and refilling the list to replace or drop one item.
 */
template<typename T>
class XQmlListProperty
{
public:
    /** A list property of `owner` (the QML-visible object) that works on `delegate`. */
    static QQmlListProperty<T> create(QObject *owner, XQmlListPropertyDelegate *delegate)
    {
        return QQmlListProperty<T>(owner, static_cast<void *>(delegate), &doAppend, &doCount, &doAt, &doClear,
                                   &doReplace, &doRemoveLast);
    }

    static void doAppend(QQmlListProperty<T> *property, T *item)
    {
        if (!delegate(property)->onQmlListAppend(item))
            qWarning() << "[FAIL] unable to add item to list property";
    }
    static qsizetype doCount(QQmlListProperty<T> *property) { return delegate(property)->onQmlListCount(); }
    static T *doAt(QQmlListProperty<T> *property, qsizetype index)
    {
        return qobject_cast<T *>(delegate(property)->onQmlListAt(int(index)));
    }
    static void doClear(QQmlListProperty<T> *property) { delegate(property)->onQmlListClear(); }
    static void doReplace(QQmlListProperty<T> *property, qsizetype index, T *item)
    {
        if (!delegate(property)->onQmlListReplace(int(index), item))
            qWarning() << "[FAIL] unable to replace item" << index << "of list property";
    }
    static void doRemoveLast(QQmlListProperty<T> *property) { delegate(property)->onQmlListRemoveLast(); }

private:
    static XQmlListPropertyDelegate *delegate(QQmlListProperty<T> *property)
    {
        return static_cast<XQmlListPropertyDelegate *>(property->data);
    }
};
