#pragma once

class QObject;

/**
 * What a QML list property asks of the list behind it. XQmlListProperty's callbacks reach the
 * list only through this interface, so one set of callbacks serves every item type's list.
 */
class XQmlListPropertyDelegate
{
public:
    virtual ~XQmlListPropertyDelegate() = default;

    /** How many items the list holds. */
    virtual int onQmlListCount() const = 0;
    /** The item at `index`; null outside the list. */
    virtual QObject *onQmlListAt(int index) const = 0;
    /** Takes `object` into the list at its end; false when it is no item of the list's type. */
    virtual bool onQmlListAppend(QObject *object) = 0;
    /** Empties the list. */
    virtual void onQmlListClear() = 0;
    /**
     * Puts `object` in the place of the item at `index`; false when the index lies outside the list
     * or the object is no item of the list's type. Without it QML would clear the list and append
     * every item again, and the cleared items would be deleted while back in the list.
     */
    virtual bool onQmlListReplace(int index, QObject *object) = 0;
    /** Removes the last item (QML shortening the list); false when the list is empty. */
    virtual bool onQmlListRemoveLast() = 0;
};
