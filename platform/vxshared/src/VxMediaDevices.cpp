/*
 * Keeps a settable list of audio outputs, the id of the default one and a system volume on top of
 * QMediaDevices, shared by the whole process. One mutex guards these values. Setters change them
 * under the lock, release it and then have the change announced on the thread the object belongs
 * to, so slots can call the getters. Callers pass outputs as Output values or as variant maps, and
 * an empty default id means that there is no default.
 */
#include "VxMediaDevices.h"
#include "VxPlatformNotifications.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutexLocker>
#include <QThread>

#include <algorithm>
#include <atomic>

namespace {

const QString IdKey = QStringLiteral("id");
const QString NameKey = QStringLiteral("name");
const QString MonitorModelKey = QStringLiteral("monitorModel");
const QString MonitorSerialKey = QStringLiteral("monitorSerial");

// Qt Multimedia says only "PulseAudioService: pa_context_connect() failed" when no audio server
// runs; the host says once what that means instead.
QtMessageHandler handlerBeforeAudio = nullptr;
// Atomic because Qt calls the message handler on whichever thread logs.
std::atomic<bool> audioServerMissing{false};

// Swallows the one connection failure and remembers it; other messages go on to the handler that
// was installed before.
void sayWhatAMissingAudioServerMeans(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("PulseAudioService: pa_context_connect() failed"))) {
        audioServerMissing = true;
        return;
    }
    handlerBeforeAudio(type, context, message);
}

} // namespace

VxMediaDevices *VxMediaDevices::instance()
{
    // A static's initializer runs once even when several threads ask at the same moment, so the
    // message handler is swapped only once.
    static VxMediaDevices *devices = [] {
        // Making the first QMediaDevices connects to the machine's audio server.
        handlerBeforeAudio = qInstallMessageHandler(sayWhatAMissingAudioServerMeans);
        // The object first belongs to the calling thread, which is why this same thread may move
        // it to the GUI thread below.
        auto *created = new VxMediaDevices; // process lifetime
        // The earlier handler is back before the warning is logged, so the warning takes the usual
        // path.
        qInstallMessageHandler(handlerBeforeAudio);
        if (audioServerMissing)
            qWarning().noquote() << "[VxMediaDevices] no audio server (PulseAudio) answers: the machine's own sound"
                                    " outputs are not listed, only the built-in and the monitors' speakers";
        // Its signals reach QML: they belong on the GUI thread, whoever asked first.
        if (QCoreApplication *app = QCoreApplication::instance(); app && created->thread() != app->thread())
            created->moveToThread(app->thread());
        return created;
    }();
    return devices;
}

VxMediaDevices::VxMediaDevices(QObject *parent)
    : QMediaDevices(parent)
{
}

QList<VxMediaDevices::Output> VxMediaDevices::outputs() const
{
    QMutexLocker lock(&m_mutex);
    return m_outputs;
}

QByteArray VxMediaDevices::defaultOutputId() const
{
    QMutexLocker lock(&m_mutex);
    return m_defaultId;
}

VxMediaDevices::Output VxMediaDevices::defaultOutput() const
{
    QMutexLocker lock(&m_mutex);
    for (const Output &o : m_outputs) {
        // An empty default id means none, so it must not match an output whose own id is empty.
        if (!m_defaultId.isEmpty() && o.id == m_defaultId)
            return o;
    }
    return {};
}

QString VxMediaDevices::deviceDisplayName(const QByteArray &id) const
{
    QMutexLocker lock(&m_mutex);
    for (const Output &o : m_outputs) {
        if (o.id == id)
            return o.name;
    }
    return {};
}

QString VxMediaDevices::deviceDisplayName(const QVariantMap &entry) const
{
    const QByteArray id = idOfEntry(entry);
    return id.isEmpty() ? QString() : deviceDisplayName(id);
}

// The caller must hold m_mutex. An empty id counts as not found, which keeps it from being chosen
// as the default.
bool VxMediaDevices::hasOutputLocked(const QByteArray &id) const
{
    return !id.isEmpty()
           && std::any_of(m_outputs.cbegin(), m_outputs.cend(), [&id](const Output &o) { return o.id == id; });
}

bool VxMediaDevices::setDefaultAudioOutputDevice(const QByteArray &id)
{
    {
        QMutexLocker lock(&m_mutex);
        if (!hasOutputLocked(id)) {
            // Unlocked before logging, so a message handler that calls back into this object does
            // not meet the held lock.
            lock.unlock();
            qWarning() << "[VxMediaDevices] no audio output" << id;
            return false;
        }
        // Choosing the current default again succeeds without a signal.
        if (m_defaultId == id)
            return true;
        m_defaultId = id;
    }
    emitOnOwnerThread(&VxMediaDevices::emitOutputsChanged);
    return true;
}

bool VxMediaDevices::setDefaultAudioOutputDevice(const QVariantMap &entry)
{
    return setDefaultAudioOutputDevice(idOfEntry(entry));
}

int VxMediaDevices::systemVolume() const
{
    QMutexLocker lock(&m_mutex);
    return m_systemVolume;
}

void VxMediaDevices::setSystemVolume(int volume)
{
    // Clamped before the comparison: 130 becomes 100, so a second call with 130 finds no change
    // and emits nothing.
    const int v = qBound(0, volume, 100);
    {
        QMutexLocker lock(&m_mutex);
        if (v == m_systemVolume)
            return;
        m_systemVolume = v;
    }
    emitOnOwnerThread(&VxMediaDevices::emitSystemVolumeChanged);
}

void VxMediaDevices::openSystemSettings()
{
    {
        QMutexLocker lock(&m_mutex);
        ++m_openSettingsCount;
    }
    Q_EMIT VxPlatformNotifications::instance()->systemSettingsOpened(VxPlatformNotifications::SettingsPanel::Sound);
}

int VxMediaDevices::openSystemSettingsCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_openSettingsCount;
}

void VxMediaDevices::setOutputs(const QList<Output> &outputs, const QByteArray &defaultId)
{
    {
        QMutexLocker lock(&m_mutex);
        m_outputs = outputs;
        // Looked up in the new list, so m_outputs has to be assigned first. An id that is not in
        // it leaves no default.
        m_defaultId = hasOutputLocked(defaultId) ? defaultId : QByteArray();
    }
    // Announced even when list and default are the same as before.
    emitOnOwnerThread(&VxMediaDevices::emitOutputsChanged);
}

void VxMediaDevices::setOutputEntries(const QVariantList &entries, const QString &defaultId)
{
    QList<Output> outputs;
    for (const QVariant &entry : entries) {
        const QVariantMap map = entry.toMap();
        const QByteArray id = idOfEntry(map);
        // An entry without an id could not become the default, since hasOutputLocked() rejects an
        // empty id.
        if (id.isEmpty()) {
            qWarning() << "[VxMediaDevices] audio output without an id skipped:" << entry;
            continue;
        }
        outputs.append({id, map.value(NameKey).toString(), map.value(MonitorModelKey).toString(),
                        map.value(MonitorSerialKey).toString()});
    }
    // The conversion has to match idOfEntry(), or a default id with characters beyond ASCII would
    // not be found among the outputs.
    setOutputs(outputs, defaultId.toLatin1());
}

QVariantMap VxMediaDevices::toEntry(const Output &output)
{
    QVariantMap entry{{IdKey, QString::fromLatin1(output.id)}, {NameKey, output.name}};
    // The monitor keys appear only for an output with a monitor model; a reader of the entry has
    // to expect them to be absent.
    if (!output.monitorModel.isEmpty()) {
        entry.insert(MonitorModelKey, output.monitorModel);
        entry.insert(MonitorSerialKey, output.monitorSerial);
    }
    return entry;
}

QByteArray VxMediaDevices::idOfEntry(const QVariantMap &entry)
{
    const QVariant id = entry.value(IdKey);
    // Returned as it is, because toString() would decode the bytes as UTF-8 and could change them.
    if (id.typeId() == QMetaType::QByteArray)
        return id.toByteArray();
    // Latin-1 maps one character to one byte and back, so an entry's id keeps every byte.
    return id.toString().toLatin1();
}

QVariantList VxMediaDevices::audioOutputEntries() const
{
    QVariantList entries;
    for (const Output &o : outputs())
        entries.append(toEntry(o));
    return entries;
}

QVariantMap VxMediaDevices::defaultAudioOutputEntry() const
{
    // With no default this is not an empty map but an entry whose id and name are empty.
    return toEntry(defaultOutput());
}

void VxMediaDevices::emitOnOwnerThread(void (VxMediaDevices::*signal)())
{
    // On the object's own thread the slots run before the setter returns.
    if (QThread::currentThread() == thread()) {
        (this->*signal)();
        return;
    }
    // From another thread the signal waits for the owner's event loop. The setter may return
    // first, and slots then read the values of that later moment, not those at the time of the
    // change.
    QMetaObject::invokeMethod(this, signal, Qt::QueuedConnection);
}

#include "moc_VxMediaDevices.cpp"
