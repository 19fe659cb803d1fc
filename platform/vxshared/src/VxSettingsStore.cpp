#include "VxSettingsStore.h"

#include "XDispatch.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QSettings>

#include <atomic>

namespace {

/** A key as QSettings keeps it: no empty parts between, before or after slashes. */
QString normalizedKey(const QString &key)
{
    const bool clean =
        !key.startsWith(QLatin1Char('/')) && !key.endsWith(QLatin1Char('/')) && !key.contains(QLatin1String("//"));
    if (clean) // every key the bases build: no copy on the reading path
        return key;
    return key.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

bool isAtOrBelow(const QString &key, const QString &group)
{
    return group.isEmpty() || key == group || (key.startsWith(group) && key.at(group.size()) == QLatin1Char('/'));
}

/**
 * One background thread writes the settings of every store. It lives while any store
 * does, so it never outlives the application object.
 */
std::shared_ptr<XDispatch> sharedFlushQueue()
{
    static QMutex mutex;
    static std::weak_ptr<XDispatch> current;
    QMutexLocker lock(&mutex);
    std::shared_ptr<XDispatch> queue = current.lock();
    if (!queue) {
        queue = std::make_shared<XDispatch>(QStringLiteral("VxSettingsStore"));
        current = queue;
    }
    return queue;
}

QString statusText(QSettings::Status status)
{
    return status == QSettings::AccessError ? QStringLiteral("cannot be written")
                                            : QStringLiteral("has a format error");
}

/**
 * Warns once per settings file and kind of problem: a refused disk would otherwise warn
 * with every flush. A file that works again is warned about again when it next fails.
 */
void reportStatus(const QString &fileName, QSettings::Status status)
{
    static QMutex mutex;
    static QSet<QString> warned;
    const QString entry = fileName + QLatin1Char('\n') + QString::number(int(status));
    QMutexLocker lock(&mutex);
    if (status == QSettings::NoError) {
        warned.remove(fileName + QLatin1Char('\n') + QString::number(int(QSettings::AccessError)));
        return;
    }
    if (warned.contains(entry))
        return;
    warned.insert(entry);
    if (status == QSettings::AccessError)
        qWarning().noquote() << "[VxSettingsStore] the settings file" << fileName << statusText(status)
                             << "- changes are kept in memory and written again with the next flush";
    else
        qWarning().noquote() << "[VxSettingsStore] the settings file" << fileName << statusText(status)
                             << "- the parts that could not be read are dropped when it is written";
}

// The flush runs on another thread and drops its copy there. Text shares its buffer with the
// caller's strings, whose reference counts ThreadSanitizer cannot pair with Qt's uninstrumented
// release, so the pending change owns buffers of its own.
QVariant ownedSettingsValue(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QString) {
        const QString text = value.toString();
        return QString(text.constData(), text.size());
    }
    if (value.metaType().id() == QMetaType::QStringList) {
        QStringList owned;
        for (const QString &text : value.toStringList())
            owned.append(QString(text.constData(), text.size()));
        return owned;
    }
    return value;
}

} // namespace

struct VxSettingsStore::State
{
    /** A change waiting for the disk: a new value, or the removal of a key and its subkeys. */
    struct Change
    {
        bool removal = false;
        QVariant value;
    };

    explicit State(const QString &g)
        : group(normalizedKey(g))
    {
        // The file is fixed when the store is made: later writes go where its values came
        // from, even if the application's settings path moves on meanwhile.
        const QSettings application;
        fileName = application.fileName();
        format = application.format();
    }

    const QString group;
    QString fileName;
    QSettings::Format format = QSettings::NativeFormat;

    mutable QMutex mutex;            // guards the members up to the flush mutex
    QHash<QString, QVariant> values; // the group's keys as the user last set them
    QMap<QString, Change> pending;
    bool flushScheduled = false;
    bool writing = false; // a flush has taken the pending changes and not finished yet
    FlushHook hook;

    QMutex flushMutex; // one flush at a time, so the disk gets the changes in order
    std::atomic<bool> lastFlushOk{true};
    std::atomic<bool> quitting{false}; // no background flush may run any more: write at once
    std::atomic<int> flushCount{0};

    void load();
    bool flush();
    void applyTo(QSettings &settings, const QMap<QString, Change> &batch) const;
    void keepForNextFlush(const QMap<QString, Change> &batch);
};

void VxSettingsStore::State::load()
{
    QSettings settings(fileName, format);
    settings.beginGroup(group);
    const QStringList keys = settings.allKeys();
    for (const QString &key : keys)
        values.insert(key, settings.value(key));
    settings.endGroup();
    if (settings.status() == QSettings::FormatError)
        reportStatus(settings.fileName(), settings.status());
}

bool VxSettingsStore::State::flush()
{
    QMutexLocker flushLock(&flushMutex);
    QMap<QString, Change> batch;
    FlushHook flushHook;
    {
        QMutexLocker lock(&mutex);
        batch.swap(pending);
        flushScheduled = false;
        writing = !batch.isEmpty();
        flushHook = hook;
    }
    if (batch.isEmpty())
        return lastFlushOk.load();
    if (flushHook)
        flushHook();

    QSettings settings(fileName, format);
    applyTo(settings, batch);
    settings.sync();
    const QSettings::Status status = settings.status();
    reportStatus(settings.fileName(), status);
    const bool ok = status != QSettings::AccessError;
    if (!ok)
        keepForNextFlush(batch);
    ++flushCount;
    lastFlushOk.store(ok);
    QMutexLocker lock(&mutex);
    writing = false;
    return ok;
}

void VxSettingsStore::State::applyTo(QSettings &settings, const QMap<QString, Change> &batch) const
{
    // Removals first: a key set after its group was removed is in the batch as a value,
    // a key set before it as a removal.
    settings.beginGroup(group);
    for (auto it = batch.cbegin(); it != batch.cend(); ++it) {
        if (it->removal)
            settings.remove(it.key());
    }
    for (auto it = batch.cbegin(); it != batch.cend(); ++it) {
        if (!it->removal)
            settings.setValue(it.key(), it->value);
    }
    settings.endGroup();
}

void VxSettingsStore::State::keepForNextFlush(const QMap<QString, Change> &batch)
{
    QMutexLocker lock(&mutex);
    for (auto it = batch.cbegin(); it != batch.cend(); ++it) {
        if (!pending.contains(it.key())) // a newer change of the key wins
            pending.insert(it.key(), it.value());
    }
}

VxSettingsStore::VxSettingsStore(const QString &group, QObject *parent)
    : QObject(parent)
    , d(std::make_shared<State>(group))
    , m_flushQueue(sharedFlushQueue())
{
    d->load();
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] {
            d->quitting.store(true);
            flush();
        });
}

VxSettingsStore::~VxSettingsStore()
{
    // A background flush still due finds the state gone or empty.
    d->flush();
}

QString VxSettingsStore::group() const
{
    return d->group;
}

QVariant VxSettingsStore::value(const QString &key, const QVariant &defaultValue) const
{
    QMutexLocker lock(&d->mutex);
    return d->values.value(normalizedKey(key), defaultValue);
}

bool VxSettingsStore::contains(const QString &key) const
{
    QMutexLocker lock(&d->mutex);
    return d->values.contains(normalizedKey(key));
}

void VxSettingsStore::setValue(const QString &key, const QVariant &value)
{
    const QString k = normalizedKey(key);
    {
        QMutexLocker lock(&d->mutex);
        d->values.insert(k, value);
        d->pending.insert(k, State::Change{false, ownedSettingsValue(value)});
    }
    scheduleFlush();
}

void VxSettingsStore::remove(const QString &key)
{
    const QString k = normalizedKey(key);
    {
        QMutexLocker lock(&d->mutex);
        for (auto it = d->values.begin(); it != d->values.end();) {
            if (isAtOrBelow(it.key(), k)) {
                d->pending.insert(it.key(), State::Change{true, {}});
                it = d->values.erase(it);
            } else {
                ++it;
            }
        }
        // The disk may hold keys below `key` that were never loaded.
        d->pending.insert(k, State::Change{true, {}});
    }
    scheduleFlush();
}

QStringList VxSettingsStore::allKeys() const
{
    QMutexLocker lock(&d->mutex);
    return d->values.keys();
}

bool VxSettingsStore::flush()
{
    return d->flush();
}

bool VxSettingsStore::lastFlushSucceeded() const
{
    return d->lastFlushOk.load();
}

bool VxSettingsStore::hasUnsavedChanges() const
{
    QMutexLocker lock(&d->mutex);
    return !d->pending.isEmpty() || d->writing;
}

int VxSettingsStore::flushCount() const
{
    return d->flushCount.load();
}

void VxSettingsStore::setFlushHook(FlushHook hook)
{
    QMutexLocker lock(&d->mutex);
    d->hook = std::move(hook);
}

void VxSettingsStore::waitForDueFlushes()
{
    XDispatch::main()->sync();
    m_flushQueue->sync();
}

void VxSettingsStore::scheduleFlush()
{
    if (d->quitting.load()) {
        // Exit handlers that run after ours still get their changes saved.
        d->flush();
        return;
    }
    {
        QMutexLocker lock(&d->mutex);
        if (d->flushScheduled)
            return;
        d->flushScheduled = true;
    }
    // Throttled, not postponed: a change made while a flush is due rides along with it, so a
    // long drag is still written every FlushIntervalMs. The interval runs on the GUI thread's
    // clock-driven queue; the disk write itself happens on the background queue.
    XDispatch::main()->postLater(this, QStringLiteral("VxSettingsStore.flush"), FlushIntervalMs,
                                 [this] { startBackgroundFlush(); });
}

void VxSettingsStore::startBackgroundFlush()
{
    std::weak_ptr<State> state = d;
    m_flushQueue->post(nullptr, QStringLiteral("VxSettingsStore.flush"), [state] {
        if (std::shared_ptr<State> alive = state.lock())
            alive->flush();
    });
}

#include "moc_VxSettingsStore.cpp"
