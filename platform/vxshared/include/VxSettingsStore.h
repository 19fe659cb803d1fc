#pragma once

#include "VxSharedExport.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class XDispatch;

/**
 * The settings of one group of the application's QSettings (a monitor's section), held in
 * memory for the life of the store and written back to disk in the background.
 *
 * Reads and writes work on the memory copy under a short lock: any thread sees every
 * earlier write at once, and no caller ever waits for the disk. Changes are collected and
 * written by one background flush at most every FlushIntervalMs (XClock time), when the
 * application is about to quit, and when the store is destroyed, so nothing is lost on a
 * normal quit or when the monitor goes away. Keys and file format are those of QSettings,
 * so the settings of earlier runs load as they were.
 *
 * Keep one store per group at a time: a second store of the same group does not see the
 * first one's changes before they are flushed.
 */
class VXSHARED_EXPORT VxSettingsStore : public QObject
{
    Q_OBJECT

public:
    /** The longest time (XClock ms) a change waits in memory before it is written. */
    static constexpr int FlushIntervalMs = 300;
    using FlushHook = std::function<void()>;

    /** Loads the keys below `group` ("monitors/VXTEST1_SN1") from the application's settings; build it on the GUI thread. */
    explicit VxSettingsStore(const QString &group, QObject *parent = nullptr);
    /** Writes what is still pending and waits for the disk. */
    ~VxSettingsStore() override;

    VxSettingsStore(const VxSettingsStore &) = delete;
    VxSettingsStore &operator=(const VxSettingsStore &) = delete;

    /** The QSettings group the keys of this store live in. */
    QString group() const;

    /** The value of `key` (relative to the group, "Module/state"); `defaultValue` when unset. */
    QVariant value(const QString &key, const QVariant &defaultValue = {}) const;
    bool contains(const QString &key) const;
    /** Keeps `value` at once; it reaches the disk with the next flush. */
    void setValue(const QString &key, const QVariant &value);
    /** Forgets `key` and every key below it, as QSettings::remove() does. */
    void remove(const QString &key);
    /** Every key of the group, keys of subgroups included ("Module/state"). */
    QStringList allKeys() const;

    /**
     * Writes the pending changes now and returns once the disk has them (or refused them).
     * Returns whether everything written so far is saved.
     */
    bool flush();
    /** False when the last write to disk failed: its changes are kept and written again with the next flush. */
    bool lastFlushSucceeded() const;
    /** True while a change is not on disk yet (waiting for its flush, or refused by the disk). */
    bool hasUnsavedChanges() const;
    /** How many times this store wrote to the disk (flushes with nothing to write do not count). */
    int flushCount() const;
    /**
     * Runs `hook` inside every flush that writes, just before the disk write, on the thread
     * that flushes. Benchmarks use it to play a slow disk; null removes it.
     */
    void setFlushHook(FlushHook hook);
    /** Returns once the background flushes that are due now have run (tests; GUI thread). */
    void waitForDueFlushes();

private:
    struct State;
    void scheduleFlush();
    void startBackgroundFlush();

    std::shared_ptr<State> d;
    std::shared_ptr<XDispatch> m_flushQueue; // shared by every store of the process
};
