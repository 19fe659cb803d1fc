/*
 * Reads and switches the monitor's input through one VCP code, translating between input names and
 * numeric codes with VxInputSourceTable. readSchemaExt() fills the list of names this monitor
 * offers, and setters, sync, restore and shortcuts check against it, so it has to run first.
 * Writes and reads of the monitor happen on the model's queue; m_currentMainInputSource, the
 * setting and the signals are then updated through runOnOwner().
 */
#include "VxInputSource.h"

#include "VxInputSourceTable.h"

#include <VxDataCollection.h>
#include <VxMonitorModel.h>
#include <VxShortcutAction.h>
#include <VxSyncTasks.h>
#include <XDispatch.h>

#include <QLoggingCategory>
#include <QDebug>
#include <QKeyEvent>
#include <QXmlStreamReader>

namespace {

constexpr quint8 VcpInputSource = 0x60;
const QString SourceKey = QStringLiteral("source");
const QString SetCurrentTask = QStringLiteral("setCurrentMainInputSource");
const QString SetMainTask = QStringLiteral("setMainInputSource");

struct InputShortcut
{
    // Compared with the schema's names by exact equality in registerShortcutActions(), so the
    // spelling here has to match them: "HDMI" does not cover "HDMI1".
    const char *input;
    VxShortcutAction::ActionName action;
};

// The inputs that have a switch action, in the order they are registered.
constexpr InputShortcut InputShortcuts[] = {
    {"DisplayPort", VxShortcutAction::Input_SwitchtoDisplayport},
    {"USB-C", VxShortcutAction::Input_SwitchtoUSBC},
    {"HDMI", VxShortcutAction::Input_SwitchtoHDMI},
    {"HDMI1", VxShortcutAction::Input_SwitchtoHDMI1},
    {"HDMI2", VxShortcutAction::Input_SwitchtoHDMI2},
    {"HDMI3", VxShortcutAction::Input_SwitchtoHDMI3},
    {"Thunderbolt3", VxShortcutAction::Input_SwitchtoThunderbolt3},
    {"Thunderbolt4", VxShortcutAction::Input_SwitchtoThunderbolt4},
};

} // namespace

VxInputSource::VxInputSource(VxMonitorModel *model)
    : VxModelModuleInterface(model)
{
}

VxInputSource::~VxInputSource() = default;

// Looks only at attributes, whatever the element is called: Category="Input Source", Value="on",
// Type="HDMI1" adds HDMI1, while any other Value leaves the input out. Each call replaces the
// whole list, in schema order.
void VxInputSource::readSchemaExt(const QByteArray &xml)
{
    QStringList inputs;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (attributes.value(QLatin1String("Category")) == QLatin1String("Input Source")
            && attributes.value(QLatin1String("Value")) == QLatin1String("on"))
            inputs.append(attributes.value(QLatin1String("Type")).toString());
    }
    if (reader.hasError())
        qWarning() << "[VxInputSource] extended schema does not parse:" << reader.errorString() << "at line"
                   << reader.lineNumber() << "; inputs read so far are kept";
    m_inputSourceList = inputs;
}

void VxInputSource::syncAtBeginning()
{
}

// --- look-ups ---

int VxInputSource::getSourceVCP(const QString &name)
{
    return VxInputSourceTable::code(name);
}

// Searches only the inputs of this monitor. When two of them share a code the one listed first
// wins; an empty result means that none carries it.
QString VxInputSource::getSourceFromVCPCode(int code) const
{
    for (const QString &name : m_inputSourceList) {
        if (getSourceVCP(name) == code)
            return name;
    }
    return {};
}

bool VxInputSource::isListed(const QString &name) const
{
    return m_inputSourceList.contains(name);
}

// True tells the caller to stop; the warning is already logged. Both setters call it before
// anything is posted.
bool VxInputSource::refuseUnlisted(const QString &name, const char *caller) const
{
    // A listed name the table lacks would be written as code 0, which selects no input.
    if (isListed(name) && getSourceVCP(name) != 0)
        return false;
    qWarning() << "[VxInputSource]" << caller << "refused:" << name << "is no input of this monitor"
               << m_inputSourceList;
    return true;
}

// --- setters ---

void VxInputSource::setCurrentMainInputSource(const QString &name)
{
    if (refuseUnlisted(name, "setCurrentMainInputSource"))
        return;
    // Opens a request that runSetTask() closes with finish() under the same task and name. The
    // current input stays unchanged until the monitor has accepted the write.
    if (!m_pendingRequests.begin(SetCurrentTask, name, m_currentMainInputSource))
        return;
    postUniqueAtFront(this, SetCurrentTask, [this, name] { runSetTask(name); });
}

void VxInputSource::runSetTask(const QString &name)
{
    qInfo().noquote() << "[VxInputSource] setCurrentMainInputSource:" << name;
    // The write happens on the queue and may take its time; only the result goes to the owner. The
    // lambda below captures by reference, so it relies on runOnOwner() returning after it has run.
    const bool written = setVCP(VcpInputSource, getSourceVCP(name));
    runOnOwner([&] {
        // Stands before the check so that a refused request is closed as well as a successful one.
        m_pendingRequests.finish(SetCurrentTask, name);
        if (!written) {
            qWarning() << "[VxInputSource] the monitor refused input" << name;
            Q_EMIT currentMainInputSourceChanged(); // a view showing the request returns to the current input
            return;
        }
        m_currentMainInputSource = name;
        setModuleSetting(SourceKey, name);
        Q_EMIT currentMainInputSourceChanged();
        fireCustomEvent(VxDataCollection::ACT_INPUT_SOURCE, name, VxDataCollection::SOURCE_USER);
    });
}

// Only writes to the monitor: the current name, the setting and the usage event are left alone,
// and the next sync adopts the new input if the monitor reports it.
void VxInputSource::setMainInputSource(const QString &name)
{
    if (refuseUnlisted(name, "setMainInputSource"))
        return;
    // A caller already on the model's queue gets the write at once, finished when this returns;
    // others have it posted.
    if (monitorModel()->dispatch()->isCurrent()) {
        writeMainInput(name);
        return;
    }
    postUniqueAtFront(this, SetMainTask, [this, name] { writeMainInput(name); });
}

void VxInputSource::writeMainInput(const QString &name)
{
    if (!setVCP(VcpInputSource, getSourceVCP(name)))
        qWarning() << "[VxInputSource] the monitor refused input" << name;
}

// --- sync ---

VxSyncTasks *VxInputSource::syncPeriodically()
{
    auto *tasks = new VxSyncTasks(QStringLiteral("VxInputSource"));
    // The input shown now: a task that reads the same needs no hand-over.
    const QString held = m_currentMainInputSource;
    tasks->addTask([this, held] { runSyncTask(held); });
    return tasks;
}

// Compares the monitor's code with that of the input held when the round began. If DisplayPort is
// held and its code comes back, the name stays; another code is looked up in the list. A failed
// read changes nothing.
void VxInputSource::runSyncTask(const QString &held)
{
    qCInfo(roundLog()).noquote() << "[VxInputSource] sync:" << monitorModel()->modelName();
    int code = 0;
    if (!getVCP(VcpInputSource, code))
        return;
    // Inputs that share a code are one input to the monitor: the current name stays.
    const QString name = getSourceVCP(held) == code ? held : getSourceFromVCPCode(code);
    // The second test catches a listed name the table lacks: its code is 0, so it would match a
    // monitor that reports 0.
    if (name.isEmpty() || getSourceVCP(name) == 0) {
        qWarning() << "[VxInputSource] the monitor reports input code" << code << "that no listed input carries"
                   << m_inputSourceList << "; keeping the current input";
        return;
    }
    // During a first connection an unchanged input is handed over too, because adoptSyncedName()
    // still has an event to send.
    if (name == held && !monitorModel()->isFirstTimeConnected())
        return;
    runOnOwner([this, name] { adoptSyncedName(name); });
}

void VxInputSource::adoptSyncedName(const QString &name)
{
    // Compared again with the present name, as the one the task held was copied earlier and a
    // switch by the user may have finished since.
    const bool changed = name != m_currentMainInputSource;
    if (changed) {
        qInfo().noquote() << "[VxInputSource] sync input source changed:" << name;
        m_currentMainInputSource = name;
        setModuleSetting(SourceKey, name);
        Q_EMIT currentMainInputSourceChanged();
    }
    const bool firstConnection = monitorModel()->isFirstTimeConnected();
    if (changed || firstConnection)
        fireCustomEvent(VxDataCollection::ACT_INPUT_SOURCE, name,
                        firstConnection ? VxDataCollection::SOURCE_FIRST_CONNECTION : VxDataCollection::SOURCE_SYNC);
}

// --- settings ---

void VxInputSource::loadSettings()
{
    // Needs the list from readSchemaExt(): with an empty list every stored name would be turned
    // down. The name is only kept here; applyValues() writes it to the monitor.
    if (!hasModuleSetting(SourceKey))
        return;
    const QString stored = moduleSetting(SourceKey).toString();
    if (!isListed(stored) || getSourceVCP(stored) == 0) {
        qWarning() << "[VxInputSource] stored input" << stored << "is no input of this monitor; not restored";
        return;
    }
    keepRestoredValue(SourceKey, stored);
}

void VxInputSource::applyValues()
{
    // Without a stored input the monitor keeps its own; the first sync adopts it.
    applyRestoredValue(
        SourceKey,
        [this](const QVariant &stored) {
            qInfo().noquote() << "[VxInputSource] apply input source:" << stored.toString();
            // loadSettings() lets only listed names with a code other than 0 through, so no
            // further check is needed before this write.
            return setVCP(VcpInputSource, getSourceVCP(stored.toString()));
        },
        [this](const QVariant &stored) {
            m_currentMainInputSource = stored.toString();
            Q_EMIT currentMainInputSourceChanged();
            fireCustomEvent(VxDataCollection::ACT_INPUT_SOURCE, m_currentMainInputSource,
                            VxDataCollection::SOURCE_RESTORE);
        });
}

// --- shortcuts ---

void VxInputSource::registerShortcutActions()
{
    // Offers only inputs the schema has switched on, so it too has to come after readSchemaExt().
    for (const InputShortcut &shortcut : InputShortcuts) {
        const QString name = QString::fromLatin1(shortcut.input);
        if (!isListed(name))
            continue;
        registerShortcutAction(shortcut.action, [this, name](QKeyEvent *event) {
            // Holding the key down would otherwise ask for the same switch again and again. A call
            // without an event counts as a single press.
            if (event && event->isAutoRepeat())
                return false;
            setCurrentMainInputSource(name);
            return true;
        });
    }
}

#include "moc_VxInputSource.cpp"
