/*
 * Turns upstream ports named by the schema, a view, a shortcut, the stored settings or the monitor
 * itself into one current port. A set request is checked, passed through the pending requests and
 * written on the model's queue; the owner thread then updates the port, the setting and the signal
 * together. The periodic sync feeds the same three from a reading, so a change made on the monitor
 * ends up in the same place. The schema has to be read first, because the sync, restore and
 * shortcut paths stay idle until it has listed a port.
 */
#include "VxKvmSwitch.h"

#include <VxMonitorModel.h>
#include <VxShortcutAction.h>
#include <VxSyncTasks.h>
#include <XDispatch.h>

#include <QDebug>
#include <QKeyEvent>
#include <QMetaEnum>
#include <QXmlStreamReader>

namespace {

constexpr quint8 VcpUsbUpstream = 0xE4;
const QString KvmSwitchKey = QStringLiteral("KvmSwitch");
const QString SetModeTask = QStringLiteral("setMode");

QString portText(int value)
{
    // valueToKey() gives null for a number outside the enumeration, so a log line then shows the
    // bare number.
    const char *key = QMetaEnum::fromType<VxKvmSwitch::KvmSwitch>().valueToKey(value);
    return key ? QString::fromLatin1(key) : QString::number(value);
}

// The schema's port types; other types of the category (default-port entries) are no port.
int portOfType(QStringView type)
{
    if (type == QLatin1String("TBT"))
        return VxKvmSwitch::TBT;
    if (type == QLatin1String("TypeC"))
        return VxKvmSwitch::TypeC;
    if (type == QLatin1String("TypeB"))
        return VxKvmSwitch::TypeB;
    if (type == QLatin1String("Auto"))
        return VxKvmSwitch::Auto;
    return 0;
}

} // namespace

VxKvmSwitch::VxKvmSwitch(VxMonitorModel *model)
    : VxModelModuleInterface(model)
{
}

VxKvmSwitch::~VxKvmSwitch() = default;

bool VxKvmSwitch::isPortValue(int value)
{
    // Relies on the port values being contiguous, TBT = 1 to Auto = 4; NotRead = 0 falls outside
    // and can never be written or adopted.
    return value >= TBT && value <= Auto;
}

void VxKvmSwitch::readSchemaExt(const QByteArray &xml)
{
    QList<KvmSwitch> ports;
    QXmlStreamReader reader(xml);
    // A parse error also makes atEnd() true, so a broken schema ends the loop instead of hanging
    // it.
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (attributes.value(QLatin1String("Category")) != QLatin1String("Kvm")
            || attributes.value(QLatin1String("Value")) != QLatin1String("on"))
            continue;
        // portOfType() answers 0 for a type that is no port, which makes the condition false and
        // skips the entry.
        if (const int port = portOfType(attributes.value(QLatin1String("Type"))))
            ports.append(KvmSwitch(port));
    }
    if (reader.hasError())
        qWarning() << "[VxKvmSwitch] extended schema does not parse:" << reader.errorString() << "at line"
                   << reader.lineNumber() << "; ports read so far are kept";
    m_kvmSwitchList = ports;
    m_enabled = !ports.isEmpty();
}

void VxKvmSwitch::syncAtBeginning()
{
}

QVariantList VxKvmSwitch::kvmSwitchValues() const
{
    QVariantList values;
    for (KvmSwitch port : m_kvmSwitchList)
        values.append(int(port));
    return values;
}

// --- setting ---

void VxKvmSwitch::setKvmSwitchFromUser(int value)
{
    // Checked as a number first: only a listed port becomes a KvmSwitch.
    if (!isPortValue(value) || !m_kvmSwitchList.contains(KvmSwitch(value))) {
        qWarning() << "[VxKvmSwitch] kvmSwitch refused:" << value << "is no port of this monitor";
        return;
    }
    setKvmSwitch(KvmSwitch(value), true);
}

void VxKvmSwitch::setKvmSwitch(KvmSwitch value, bool queued)
{
    const int port = int(value);
    if (!isPortValue(port)) {
        qWarning() << "[VxKvmSwitch] setKvmSwitch refused:" << port << "is no port value";
        return;
    }
    // A request that begin() lets through is closed by finish() in runSetBody() with the same task
    // name and port, whether or not the monitor took it.
    if (!m_pendingRequests.begin(SetModeTask, port, m_kvmSwitch.load()))
        return;
    // Running at once is possible only on the model's queue, where VCP writes belong; an unqueued
    // call from elsewhere is posted like a queued one.
    if (!queued && monitorModel()->dispatch()->isCurrent()) {
        runSetBody(port);
        return;
    }
    postUniqueAtFront(this, SetModeTask, [this, port] { runSetBody(port); });
}

void VxKvmSwitch::runSetBody(int value)
{
    qInfo().noquote() << "[VxKvmSwitch] set switch mode: " + portText(value);
    const bool written = setVCP(VcpUsbUpstream, value);
    // The lambda borrows `value` and `written` by reference, so it depends on runOnOwner() having
    // run it before this method returns.
    runOnOwner([&] {
        m_pendingRequests.finish(SetModeTask, value);
        if (!written) {
            qWarning() << "[VxKvmSwitch] the monitor refused port" << portText(value);
            Q_EMIT kvmSwitchChanged(); // a view showing the request returns to the current port
            return;
        }
        m_kvmSwitch = value;
        setModuleSetting(KvmSwitchKey, value);
        Q_EMIT kvmSwitchChanged();
    });
}

// Leaves m_kvmSwitch and the stored setting alone; a later sync that reads the new port adopts it
// as a change.
bool VxKvmSwitch::setKvmSwitchCommand(KvmSwitch value)
{
    if (!isPortValue(int(value))) {
        qWarning() << "[VxKvmSwitch] setKvmSwitchCommand refused:" << int(value) << "is no port value";
        return false;
    }
    return setVCP(VcpUsbUpstream, int(value));
}

// --- sync ---

VxSyncTasks *VxKvmSwitch::syncPeriodically()
{
    if (!m_enabled)
        return nullptr;
    auto *tasks = new VxSyncTasks(QStringLiteral("VxKvmSwitch"));
    tasks->addTask([this] { syncKvmSwitch(); });
    return tasks;
}

void VxKvmSwitch::syncKvmSwitch()
{
    int value = 0;
    if (!getVCP(VcpUsbUpstream, value))
        return;
    if (!isPortValue(value)) {
        qWarning() << "[VxKvmSwitch] the monitor reports port value" << value << "; keeping" << portText(m_kvmSwitch);
        return;
    }
    if (value == m_kvmSwitch.load())
        return;
    runOnOwner([this, value] {
        // Compared again on the owner thread, because a set may have concluded between the reading
        // and this point; the change is then already stored and signalled.
        if (value == m_kvmSwitch.load())
            return;
        qInfo().noquote() << "[VxKvmSwitch] sync KVM switch changed:" << portText(value);
        m_kvmSwitch = value;
        setModuleSetting(KvmSwitchKey, value);
        Q_EMIT kvmSwitchChanged();
    });
}

// --- settings ---

void VxKvmSwitch::loadSettings()
{
    if (!m_enabled || !hasModuleSetting(KvmSwitchKey))
        return;
    const QVariant stored = moduleSetting(KvmSwitchKey);
    bool ok = false;
    const int value = stored.toInt(&ok);
    // toInt() yields 0 for text that is no number, hence the `ok` flag. The port list is not
    // consulted, so a stored Auto is restored even where the schema does not list it.
    if (!ok || !isPortValue(value)) {
        qWarning() << "[VxKvmSwitch] stored port" << stored << "is no port value; not restored";
        return;
    }
    keepRestoredValue(KvmSwitchKey, value);
}

void VxKvmSwitch::applyValues()
{
    if (!m_enabled)
        return;
    // Without a stored port the first sync adopts the monitor's.
    applyRestoredValue(
        KvmSwitchKey,
        [this](const QVariant &stored) {
            qInfo().noquote() << "[VxKvmSwitch] apply KVM Switch:" << portText(stored.toInt());
            return setVCP(VcpUsbUpstream, stored.toInt());
        },
        [this](const QVariant &stored) {
            m_kvmSwitch = stored.toInt();
            Q_EMIT kvmSwitchChanged();
        });
}

// --- shortcut ---

void VxKvmSwitch::registerShortcutActions()
{
    if (!m_enabled)
        return;
    registerShortcutAction(VxShortcutAction::Kvm_LoopAllKvmSwitch, [this](QKeyEvent *event) {
        // A held key sends repeats; only the first press moves on, otherwise the ports would keep
        // cycling.
        if (event && event->isAutoRepeat())
            return false;
        return loopToNextPort();
    });
}

bool VxKvmSwitch::loopToNextPort()
{
    if (m_kvmSwitchList.isEmpty())
        return false;
    const qsizetype index = m_kvmSwitchList.indexOf(kvmSwitch());
    // Also the case while the port is NotRead or lies outside the list: there is no position to
    // move on from.
    if (index < 0)
        return false;
    // The modulo wraps the end to the start: with three ports and the last one current, (2 + 1) %
    // 3 = 0 selects the first.
    setKvmSwitch(m_kvmSwitchList.at((index + 1) % m_kvmSwitchList.size()), true);
    return true;
}

#include "moc_VxKvmSwitch.cpp"
