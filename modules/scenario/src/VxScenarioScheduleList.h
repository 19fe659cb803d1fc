/*
 * Gives QML a typed list of schedules on top of the XQmlListModel template. Qt's meta-object
 * compiler does not support Q_OBJECT in class templates, so the invokable methods and the signals
 * are declared in this concrete class. The methods forward to the base, and the overridden hooks
 * turn its notices into signals, which VxScenario uses to save and plan.
 */
#pragma once

#include "VxScenarioSchedule.h"

#include <XQmlListModel.h>

#include <QJSValue>
#include <QQmlListProperty>

/**
 * The scenario module's schedules in the user's order, which is also the order in which they
 * are stored and planned. QML reads and edits it; it owns its schedules.
 */
class VxScenarioScheduleList : public XQmlListModel<VxScenarioSchedule>
{
    Q_OBJECT
    Q_CLASSINFO("DefaultProperty", "contentData")
    /** How many schedules there are. */
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    /** The schedules in order (a copy). */
    Q_PROPERTY(QList<VxScenarioSchedule *> model READ items NOTIFY modelDataChanged)
    /** The schedules as a QML list (the default property). */
    Q_PROPERTY(QQmlListProperty<VxScenarioSchedule> contentData READ contentData NOTIFY modelDataChanged)

public:
    using XQmlListModel::XQmlListModel;

    /* The base name must be written out here and in the methods below: a plain get(index) would
       call this same method without end. */
    Q_INVOKABLE VxScenarioSchedule *get(int index) const { return XQmlListModel::get(index); }
    Q_INVOKABLE VxScenarioSchedule *at(int index) const { return XQmlListModel::at(index); }
    Q_INVOKABLE VxScenarioSchedule *takeAt(int index, QObject *newParent) override
    {
        return XQmlListModel::takeAt(index, newParent);
    }
    Q_INVOKABLE VxScenarioSchedule *takeOne(VxScenarioSchedule *item, QObject *newParent) override
    {
        return XQmlListModel::takeOne(item, newParent);
    }
    /* replace() needs no base name, since this class declares no method called so. */
    Q_INVOKABLE void set(int index, VxScenarioSchedule *item) { replace(index, item); }
    Q_INVOKABLE bool contains(VxScenarioSchedule *item) const { return XQmlListModel::contains(item); }
    Q_INVOKABLE int indexOf(VxScenarioSchedule *item, int from = 0) const { return XQmlListModel::indexOf(item, from); }
    Q_INVOKABLE int lastIndexOf(VxScenarioSchedule *item, int from = -1) const
    {
        return XQmlListModel::lastIndexOf(item, from);
    }
    Q_INVOKABLE QList<VxScenarioSchedule *> mid(int index, int length = -1) const
    {
        return XQmlListModel::mid(index, length);
    }
    Q_INVOKABLE void append(VxScenarioSchedule *item) override { XQmlListModel::append(item); }
    Q_INVOKABLE void insert(int index, VxScenarioSchedule *item) override { XQmlListModel::insert(index, item); }
    Q_INVOKABLE bool removeAt(int index) override { return XQmlListModel::removeAt(index); }
    Q_INVOKABLE bool removeOne(VxScenarioSchedule *item) override { return XQmlListModel::removeOne(item); }
    Q_INVOKABLE void move(int from, int to) override { XQmlListModel::move(from, to); }
    Q_INVOKABLE void clear() override { XQmlListModel::clear(); }
    Q_INVOKABLE VxScenarioSchedule *findObject(const QString &name) const { return XQmlListModel::findObject(name); }
    Q_INVOKABLE void forEach(const QJSValue &callback) const { XQmlListModel::forEach(callback); }

Q_SIGNALS:
    void countChanged();
    void modelDataChanged();
    /* VxScenario saves, plans anew and connects or disconnects the schedule on these two signals,
       so a change of membership that did not send them would be neither stored nor planned. */
    void itemInserted(VxScenarioSchedule *item);
    void itemRemoved(VxScenarioSchedule *item);

protected:
    /* These overrides must keep emitting: QML bindings on count depend on countChanged, and those
       on model and contentData on modelDataChanged. */
    void onDataChanged() override { Q_EMIT modelDataChanged(); }
    void onCountChanged() override { Q_EMIT countChanged(); }
    void onItemInserted(VxScenarioSchedule *item) override { Q_EMIT itemInserted(item); }
    void onItemRemoved(VxScenarioSchedule *item) override { Q_EMIT itemRemoved(item); }
};
