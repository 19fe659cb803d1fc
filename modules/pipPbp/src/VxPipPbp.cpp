/*
 * Keeps a monitor's picture-in-picture and picture-by-picture registers, the values shown to the
 * user and the stored settings in step. A user request is checked, noted in m_pendingRequests and
 * queued under its own key; its task writes the register, then stores the outcome in a runOnOwner
 * step. The periodic sync runs the other way: it snapshots the held values, reads the monitor in
 * small queued steps and adopts what the user has not changed meanwhile. At start-up loadSettings
 * has to come before applyValues, which writes the restored values. The write counter m_pipWrites
 * tells a running sync that its readings are out of date.
 */
#include "VxPipPbp.h"

#include <VxDataCollection.h>
#include <VxInputSource.h>
#include <VxMonitorModel.h>
#include <VxSyncTasks.h>

#include <QLoggingCategory>
#include <QDebug>
#include <QHash>
#include <QMetaEnum>
#include <QSet>

#include <algorithm>
#include <utility>

namespace {

// One register carries both the switch and the layout: 0 means off, any other valid value is the
// layout in use. Writing a layout here therefore also turns the function on.
constexpr quint8 VcpMode = 0x7D;
// Names the window that a following input read or write is about, so select and access belong
// together. It is reset to WindowSelectDisable after the function is turned off.
constexpr quint8 VcpWindowSelect = 0xA5;
constexpr quint8 VcpSwap = 0x7F;
// Size and corner share this register, the size in the low byte and the corner in the byte above
// it. Changing one means writing the other again.
constexpr quint8 VcpPipSizePosition = 0x80;
constexpr quint8 VcpAudioSource = 0xF5;

// These keys name the stored settings, and also the entries of m_restoredKeys and Taken::keys and
// the fields of a page visit's snapshot. Changing a text here loses the values already stored
// under the old one.
const QString StateKey = QStringLiteral("state");
const QString ModeKey = QStringLiteral("mode");
const QString PipSizeKey = QStringLiteral("pipSize");
const QString PipPositionKey = QStringLiteral("pipPosition");
const QString Pbp4SourceListKey = QStringLiteral("pbp4SourceList");
const QString PbpAudioSourceKey = QStringLiteral("pbpAudioSource");

// Each request name serves twice, as the queue key under which a newer task replaces a waiting one
// and as the key in m_pendingRequests. Both uses have to agree, or a finished task would not close
// its own request.
const QString SetStateTask = QStringLiteral("setState");
const QString SetModeTask = QStringLiteral("setPippbpMode");
const QString SetPipSizeTask = QStringLiteral("setPipSize");
const QString SetPipPositionTask = QStringLiteral("setPipPosition");
const QString SetAudioTask = QStringLiteral("setPbpAudioSource");
const QString SwapTask = QStringLiteral("swapPipPbp");
const QString OnUpdateSetting = QStringLiteral("on_update_setting");

// Falls back to the plain number when the value has no enumerator, so a log line still shows what
// was really passed.
template<typename Enum>
QString enumText(int value)
{
    const char *key = QMetaEnum::fromType<Enum>().valueToKey(value);
    return key ? QString::fromLatin1(key) : QString::number(value);
}

QString onOffText(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

// Maps a window of the four-window layout to its place in the source list, with -1 for a window
// that has no place there. The main window is not part of the list, which is why PBP2 starts at 0.
int pbp4Index(int window)
{
    switch (window) {
    case VxPipPbp::WindowSelectPBP2:
        return 0;
    case VxPipPbp::WindowSelectPBP3:
        return 1;
    case VxPipPbp::WindowSelectPBP4:
        return 2;
    default:
        return -1;
    }
}

// The order must match pbp4Index: entry 0 is the window whose input is stored at list index 0, and
// so on. Sync and start-up walk this array by index.
constexpr int Pbp4Windows[] = {VxPipPbp::WindowSelectPBP2, VxPipPbp::WindowSelectPBP3, VxPipPbp::WindowSelectPBP4};

QString pbp4TaskKey(int window)
{
    // One key per window: a choice for one window never replaces a waiting choice for another.
    return QStringLiteral("setPbp4Source/%1").arg(window, 0, 16);
}

// Three empty entries mean that no input is known for the windows. Code that assigns by index
// needs the list to have this length.
const QStringList &emptyPbp4List()
{
    static const QStringList list{QString(), QString(), QString()};
    return list;
}

} // namespace

/** The input field of one two-window layout (or PiP): its keys, signal and log texts. */
struct VxPipPbp::SourceField
{
    // The layout this entry belongs to; the default entry keeps 0, which is no layout.
    int mode = 0;
    QString setter; // task key and log name of the setter
    QString key;    // settings key
    // Null for a layout without a single sub window, such as the four-window one. Test it before
    // use, because applying a null member pointer is undefined behaviour.
    QString VxPipPbp::*member = nullptr;
    void (VxPipPbp::*changed)() = nullptr;
    const char *applyLog = "";
    const char *syncLog = "";
};

/** What the module showed when a sync list was built (GUI thread). */
struct VxPipPbp::SyncSnapshot
{
    bool state = false;
    // Holds the layout even while state is false, since the choice is remembered while the
    // function is off.
    int mode = PIP;
    QHash<int, QString> sources; // mode -> its sub window's input
    int pipSize = PIPSmall;
    int pipPosition = PIPUpperLeft;
    QStringList pbp4SourceList;
    int pbpAudioSource = AudioSourceMainWindow;
};

/** What one sync read from the monitor; fields not read keep their held values. */
struct VxPipPbp::SyncReading
{
    bool on = false;
    int mode = 0; // the 0x7D value
    QHash<int, QString> sources;
    int pipSize = PIPSmall;
    int pipPosition = PIPUpperLeft;
    QStringList pbp4SourceList;
    int pbpAudioSource = AudioSourceMainWindow;
    // When set together with on, the reading is handed over even if no value differs, so that the
    // first connection gets reported.
    bool firstConnection = false;
};

/** What of the stored values the start-up's apply step got onto the monitor. */
struct VxPipPbp::Taken
{
    // Settings keys whose values were written successfully. The four-window list is left out
    // because its windows can succeed or fail one by one; the flags below stand for it.
    QSet<QString> keys;
    bool pbp4Windows[3] = {false, false, false}; // the four-window layout's windows written, in order
};

/** One sync on its way through its queue tasks (queue thread only). */
struct VxPipPbp::SyncRun
{
    SyncSnapshot held;
    SyncReading reading;
    int pipWrites = 0;      // m_pipWrites as this sync left it; another count means a write got in between
    bool abandoned = false; // such a write came: nothing of this sync is handed over
};

// The window-input helper gets its register access as callbacks. Its writes go through
// writePipRegister so that they count in m_pipWrites as well; a direct setVCP there would go
// unnoticed by a running sync.
VxPipPbp::VxPipPbp(VxMonitorModel *model, VxInputSource *inputSource)
    : VxModelModuleInterface(model)
    , m_inputSource(inputSource)
    , m_windowInputs(
          inputSource, [this](quint8 code, int value) { return writePipRegister(code, value); },
          [this](quint8 code, int &value) { return getVCP(code, value); })
{
    if (!m_inputSource)
        qWarning() << "[VxPipPbp] built without an input-source module: no window input can be set or read";
}

// Defined here and not in the class, because destroying m_beforeLoad needs the complete
// SyncSnapshot type, which exists in this source file.
VxPipPbp::~VxPipPbp() = default;

// --- capabilities ---

void VxPipPbp::readSchemaExt(const QByteArray &xml)
{
    QHash<QString, bool> layouts;
    loadVCPFunctionsOnOffByCategory(xml, QStringLiteral("PIP PBP Lumetra"), layouts);
    // A layout missing from the schema yields false here, so it counts as not offered.
    m_pipEnable = layouts.value(QStringLiteral("PIP"));
    m_pbpEnable = layouts.value(QStringLiteral("PBP"));
    m_pbp5_9Enable = layouts.value(QStringLiteral("PBP 5:9"));
    m_pbp3_1Enable = layouts.value(QStringLiteral("PBP 3:1"));
    m_pbp2_1Enable = layouts.value(QStringLiteral("PBP 2:1"));
    m_pbp4Enable = layouts.value(QStringLiteral("PBPx4"));
    m_pbpAudioSourceEnable = loadVCPFunctionOnOffByCategory(xml, QStringLiteral("PbpAudioSourceEnable"));
    m_swapPipPbpEnable = loadVCPFunctionOnOffByCategory(xml, QStringLiteral("SwapPipPbpEnable"));
    // Starts with the first layout the monitor offers, in this order. With PIP absent but PBP and
    // PBP4 present, m_mode becomes PBP; with none offered it keeps its value.
    for (int layout : {PIP, PBP, PBP4, PBP5_9, PBP3_1, PBP2_1}) {
        if (offersMode(layout)) {
            m_mode = layout;
            break;
        }
    }
}

bool VxPipPbp::atLeastOnePbpEnable() const
{
    return m_pbpEnable || m_pbp5_9Enable || m_pbp4Enable || m_pbp3_1Enable || m_pbp2_1Enable;
}

bool VxPipPbp::isOffered() const
{
    return m_pipEnable || atLeastOnePbpEnable();
}

// Doubles as the range check for plain integers: 0 and unknown numbers fall to the default and
// give false, so a value that passes can be cast to PIPPBPMode.
bool VxPipPbp::offersMode(int mode) const
{
    switch (mode) {
    case PIP:
        return m_pipEnable;
    case PBP:
        return m_pbpEnable;
    case PBP4:
        return m_pbp4Enable;
    case PBP5_9:
        return m_pbp5_9Enable;
    case PBP3_1:
        return m_pbp3_1Enable;
    case PBP2_1:
        return m_pbp2_1Enable;
    default:
        return false;
    }
}

bool VxPipPbp::isPbpModeValue(int mode)
{
    return mode == PBP || mode == PBP4 || mode == PBP5_9 || mode == PBP3_1 || mode == PBP2_1;
}

// Accepts 0 as well as the layouts, because the register reads 0 while the function is off. It
// does not ask whether this monitor offers the layout.
bool VxPipPbp::isModeRegisterValue(int value)
{
    return value == 0 || isEnumValue<PIPPBPMode>(value);
}

QStringList VxPipPbp::parametersStrings() const
{
    // The result has three entries: layout, size and corner. A small picture in the upper left
    // corner gives "pip", "S", "TL"; the four-window layout gives "pbp4", "n/a", "n/a", since size
    // and corner apply to PiP alone.
    static const QHash<int, QString> modeTexts{
        {PIP, QStringLiteral("pip")},       {PBP, QStringLiteral("pbp2")},      {PBP4, QStringLiteral("pbp4")},
        {PBP5_9, QStringLiteral("pbp5:9")}, {PBP3_1, QStringLiteral("pbp3:1")}, {PBP2_1, QStringLiteral("pbp2:1")},
    };
    static const QHash<int, QString> sizeTexts{
        {PIPSmall, QStringLiteral("S")}, {PIPMedium, QStringLiteral("M")}, {PIPLarge, QStringLiteral("L")}};
    static const QHash<int, QString> positionTexts{{PIPUpperRight, QStringLiteral("TR")},
                                                   {PIPLowerRight, QStringLiteral("BR")},
                                                   {PIPUpperLeft, QStringLiteral("TL")},
                                                   {PIPLowerLeft, QStringLiteral("BL")}};
    const QString notApplicable = QStringLiteral("n/a");
    const int current = m_mode.load();
    if (current != PIP)
        return {modeTexts.value(current), notApplicable, notApplicable};
    return {modeTexts.value(current), sizeTexts.value(m_pipSize), positionTexts.value(m_pipPosition)};
}

void VxPipPbp::syncAtBeginning()
{
}

// --- window inputs on the bus ---

const VxPipPbp::SourceField &VxPipPbp::sourceField(int mode) const
{
    // The table ties each layout to its member, signal, keys and texts, so one request path and
    // one sync path serve all five. PBP4 is absent on purpose of its data: it has three inputs,
    // kept in m_pbp4SourceList.
    static const QHash<int, SourceField> fields{
        {PIP,
         {PIP, QStringLiteral("setPipSource"), QStringLiteral("pipSource"), &VxPipPbp::m_pipSource,
          &VxPipPbp::pipSourceChanged, "[VxPipPbp] apply pip source:", "[VxPipPbp] sync pip source changed:"}},
        {PBP,
         {PBP, QStringLiteral("setPbpSource"), QStringLiteral("pbpSource"), &VxPipPbp::m_pbpSource,
          &VxPipPbp::pbpSourceChanged, "[VxPipPbp] apply pbp source:", "[VxPipPbp] sync pbp source changed:"}},
        {PBP5_9,
         {PBP5_9, QStringLiteral("setPbp5_9Source"), QStringLiteral("pbp5_9Source"), &VxPipPbp::m_pbp5_9Source,
          &VxPipPbp::pbp5_9SourceChanged, "[VxPipPbp] apply pbp5_9 source:", "[VxPipPbp] sync pbp5_9 source changed:"}},
        {PBP3_1,
         {PBP3_1, QStringLiteral("setPbp3_1Source"), QStringLiteral("pbp3_1Source"), &VxPipPbp::m_pbp3_1Source,
          &VxPipPbp::pbp3_1SourceChanged, "[VxPipPbp] apply pbp3_1 source:", "[VxPipPbp] sync pbp3_1 source changed:"}},
        {PBP2_1,
         {PBP2_1, QStringLiteral("setPbp2_1Source"), QStringLiteral("pbp2_1Source"), &VxPipPbp::m_pbp2_1Source,
          &VxPipPbp::pbp2_1SourceChanged, "[VxPipPbp] apply pbp2_1 source:", "[VxPipPbp] sync pbp2_1 source changed:"}},
    };
    // Returned for a mode without an entry. Being static, it can be handed out by reference just
    // like the table's entries.
    static const SourceField none;
    const auto found = fields.constFind(mode);
    return found != fields.cend() ? found.value() : none;
}

// Register writes of this module go through here so that a running sync can notice them. The count
// rises before the write and whatever its outcome, so a refused write also makes the sync drop its
// readings.
bool VxPipPbp::writePipRegister(quint8 code, int value)
{
    ++m_pipWrites;
    return setVCP(code, value);
}

// --- user requests ---

void VxPipPbp::setState(bool on)
{
    if (!isOffered()) {
        qWarning() << "[VxPipPbp] setState refused: this monitor offers no picture-in-picture or picture-by-picture";
        return;
    }
    // Gets both the wanted and the shown value; on false nothing is queued. An accepted request is
    // closed in its task by finish with the same key and value, also when the monitor refuses the
    // write.
    if (!m_pendingRequests.begin(SetStateTask, on, state()))
        return;
    postUniqueAtFront(this, SetStateTask, [this, on] { runStateTask(on); });
}

// Runs on the queue. State is changed before the write and put back if the monitor refuses; the
// setting is stored after a successful write, so a refusal never reaches the stored values.
void VxPipPbp::runStateTask(bool on)
{
    qInfo().noquote() << "[VxPipPbp] setState:" << onOffText(on);
    bool previous = false;
    int layout = PIP;
    // The step fills locals by reference and the code below reads them, so it has to be over when
    // runOnOwner returns. A false result means the step did not run, and the task ends without
    // touching the monitor.
    if (!runOnOwner([&] {
            previous = m_state.load();
            layout = m_mode.load();
            m_state = on;
            monitorModel()->setEcoLockingPaused(on);
        }))
        return;
    // On the queue, before the write: the full smart KVM's direct handler writes its own first.
    Q_EMIT stateAboutToBeChanged();
    bool written = writePipRegister(VcpMode, on ? layout : 0);
    // Clearing the select is tried after a successful switch-off alone. Its failure is logged but
    // does not undo the switch-off, which the monitor has already accepted.
    if (written && !on && !writePipRegister(VcpWindowSelect, WindowSelectDisable))
        qWarning() << "[VxPipPbp] the monitor refused to clear the window select";
    // Once on, the windows may show other inputs than the held ones, so a sync is requested to
    // read them.
    if (written && on && VxMonitorModel::autoSyncEnabled())
        forceSyncHardwareState(false);
    runOnOwner([&] {
        m_pendingRequests.finish(SetStateTask, on);
        if (!written) {
            qWarning().noquote() << "[VxPipPbp] the monitor refused to turn the function" << (on ? "on" : "off")
                                 << "; it stays" << (previous ? "on" : "off");
            // Goes back to the state found when this task began, and the eco locking pause follows
            // it, because the two are always set as a pair.
            m_state = previous;
            monitorModel()->setEcoLockingPaused(previous);
            Q_EMIT stateChanged(); // a view showing the request returns to the current state
            return;
        }
        setModuleSetting(StateKey, on);
        Q_EMIT stateChanged();
        fireOnOffEvent(VxDataCollection::ACT_PIP_PBP, on, VxDataCollection::SOURCE_USER,
                       on ? parametersStrings() : QStringList());
    });
}

// Takes a plain integer and checks it before the cast, so that no value outside the enumeration
// reaches setMode.
void VxPipPbp::setModeFromUser(int mode)
{
    if (!offersMode(mode)) {
        qWarning() << "[VxPipPbp] mode refused:" << mode << "is no layout this monitor offers";
        return;
    }
    setMode(PIPPBPMode(mode));
}

void VxPipPbp::setMode(PIPPBPMode mode)
{
    if (!offersMode(mode)) {
        qWarning() << "[VxPipPbp] setMode refused:" << enumText<PIPPBPMode>(mode) << "is not offered";
        return;
    }
    if (!m_pendingRequests.begin(SetModeTask, int(mode), modeValue()))
        return;
    postUniqueAtFront(this, SetModeTask, [this, mode] { runModeTask(mode); });
}

// While the function is off the new layout is just remembered, because writing it to the register
// would switch the function on. The next setState(true) then sends it.
void VxPipPbp::runModeTask(int mode)
{
    qInfo().noquote() << "[VxPipPbp] setMode:" << enumText<PIPPBPMode>(mode);
    int previous = PIP;
    bool on = false;
    if (!runOnOwner([&] {
            previous = m_mode.load();
            on = m_state.load();
            m_mode = mode;
        }))
        return;
    Q_EMIT modeAboutToBeChanged();
    // Stays true when nothing is written, so a choice made while off is stored like an accepted
    // one.
    bool written = true;
    if (on) {
        written = writePipRegister(VcpMode, mode);
        if (written && VxMonitorModel::autoSyncEnabled())
            forceSyncHardwareState(false);
    }
    runOnOwner([&] {
        m_pendingRequests.finish(SetModeTask, mode);
        if (!written) {
            qWarning().noquote() << "[VxPipPbp] the monitor refused layout" << enumText<PIPPBPMode>(mode)
                                 << "; it keeps" << enumText<PIPPBPMode>(previous);
            m_mode = previous;
            Q_EMIT modeChanged();
            return;
        }
        setModuleSetting(ModeKey, mode);
        Q_EMIT modeChanged();
        // Fires when the change crosses between PiP and picture-by-picture. PIP to PBP emits it;
        // PBP to PBP4 does not, as both are picture-by-picture.
        if (isPbpModeValue(previous) != isPbpModeValue(mode))
            Q_EMIT isPbpModeChanged();
    });
}

void VxPipPbp::setPipSource(const QString &name)
{
    requestSource(sourceField(PIP), name);
}

void VxPipPbp::setPbpSource(const QString &name)
{
    requestSource(sourceField(PBP), name);
}

void VxPipPbp::setPbp5_9Source(const QString &name)
{
    requestSource(sourceField(PBP5_9), name);
}

void VxPipPbp::setPbp3_1Source(const QString &name)
{
    requestSource(sourceField(PBP3_1), name);
}

void VxPipPbp::setPbp2_1Source(const QString &name)
{
    requestSource(sourceField(PBP2_1), name);
}

// Shared by the five two-window setters. An input the monitor does not have is refused here,
// before a request is opened or a task queued.
void VxPipPbp::requestSource(const SourceField &field, const QString &name)
{
    if (!m_windowInputs.isUsableInput(name)) {
        qWarning().noquote() << "[VxPipPbp]" << field.setter << "refused:" << name << "is no input of this monitor";
        return;
    }
    if (!m_pendingRequests.begin(field.setter, name, this->*field.member))
        return;
    // The lambda keeps the field by reference; this works because the entry lives in sourceField's
    // static table and so outlasts the queued task. A SourceField built on the stack must not be
    // passed in.
    postUniqueAtFront(this, field.setter, [this, &field, name] { runSourceTask(field, name); });
}

// Unlike switch and layout, the held input changes after the write succeeded, so a refusal has
// nothing to put back.
void VxPipPbp::runSourceTask(const SourceField &field, const QString &name)
{
    qInfo().noquote() << "[VxPipPbp]" << field.setter + QLatin1Char(':') << name;
    const bool written = m_windowInputs.writeWindowSource(WindowSelectPIPPBP, name);
    runOnOwner([&] {
        m_pendingRequests.finish(field.setter, name);
        if (written) {
            this->*field.member = name;
            setModuleSetting(field.key, name);
        }
        Q_EMIT(this->*field.changed)(); // refused: a view showing the request returns to the current input
    });
}

void VxPipPbp::setPipSizeFromUser(int size)
{
    if (!isEnumValue<PIPSize>(size)) {
        qWarning() << "[VxPipPbp] pipSize refused:" << size << "is no PiP size";
        return;
    }
    setPipSize(PIPSize(size));
}

void VxPipPbp::setPipSize(PIPSize size)
{
    if (!isEnumValue<PIPSize>(size)) {
        qWarning() << "[VxPipPbp] setPipSize refused:" << int(size) << "is no PiP size";
        return;
    }
    if (!m_pendingRequests.begin(SetPipSizeTask, int(size), pipSizeValue()))
        return;
    // The -1 marks the half of the register that was not asked for; the task fills it in when it
    // runs.
    postUniqueAtFront(this, SetPipSizeTask, [this, size] { runSizePositionTask(SetPipSizeTask, size, -1); });
}

void VxPipPbp::setPipPositionFromUser(int position)
{
    if (!isEnumValue<PIPPosition>(position)) {
        qWarning() << "[VxPipPbp] pipPosition refused:" << position << "is no PiP corner";
        return;
    }
    setPipPosition(PIPPosition(position));
}

void VxPipPbp::setPipPosition(PIPPosition position)
{
    if (!isEnumValue<PIPPosition>(position)) {
        qWarning() << "[VxPipPbp] setPipPosition refused:" << int(position) << "is no PiP corner";
        return;
    }
    if (!m_pendingRequests.begin(SetPipPositionTask, int(position), pipPositionValue()))
        return;
    postUniqueAtFront(this, SetPipPositionTask,
                      [this, position] { runSizePositionTask(SetPipPositionTask, -1, position); });
}

// Serves both the size and the corner setter, of which exactly one argument is real and the other
// is -1. Reading the missing half at run time keeps a change that was made while this task waited.
void VxPipPbp::runSizePositionTask(const QString &setter, int size, int position)
{
    // Has to be noted before the step below fills the missing half; afterwards both values look
    // valid and the two cases can no longer be told apart.
    const bool sizeTask = size >= 0;
    if (sizeTask)
        qInfo().noquote() << "[VxPipPbp] setPipSize:" << enumText<PIPSize>(size);
    else
        qInfo().noquote() << "[VxPipPbp] setPipPosition:" << enumText<PIPPosition>(position);
    // The other half of the register is what is stored when the task runs.
    if (!runOnOwner([&] {
            if (sizeTask)
                position = m_pipPosition;
            else
                size = m_pipSize;
        }))
        return;
    // Choosing a new size sends that size together with the held corner, so the picture keeps its
    // place.
    const bool written = writePipRegister(VcpPipSizePosition, packSizePosition(size, position));
    runOnOwner([&] {
        m_pendingRequests.finish(setter, sizeTask ? size : position);
        if (!written)
            qWarning() << "[VxPipPbp] the monitor refused PiP size" << enumText<PIPSize>(size) << "in corner"
                       << enumText<PIPPosition>(position);
        // Only the requested half is stored and signalled, although both were written; the other
        // half was taken from the held value and is unchanged.
        if (sizeTask) {
            if (written) {
                m_pipSize = PIPSize(size);
                setModuleSetting(PipSizeKey, size);
            }
            Q_EMIT pipSizeChanged();
        } else {
            if (written) {
                m_pipPosition = PIPPosition(position);
                setModuleSetting(PipPositionKey, position);
            }
            Q_EMIT pipPositionChanged();
        }
    });
}

void VxPipPbp::setPbpAudioSourceFromUser(int source)
{
    if (!isEnumValue<PBPAudioSource>(source)) {
        qWarning() << "[VxPipPbp] pbpAudioSource refused:" << source << "is no audio source";
        return;
    }
    setPbpAudioSource(PBPAudioSource(source));
}

void VxPipPbp::setPbpAudioSource(PBPAudioSource source)
{
    // An audio choice is refused in two cases, a value outside the enumeration and a monitor
    // without the function; the log text tells them apart.
    if (!isEnumValue<PBPAudioSource>(source) || !m_pbpAudioSourceEnable) {
        qWarning() << "[VxPipPbp] setPbpAudioSource refused:" << int(source)
                   << (m_pbpAudioSourceEnable ? "is no audio source" : "- this monitor offers no audio choice");
        return;
    }
    if (!m_pendingRequests.begin(SetAudioTask, int(source), pbpAudioSourceValue()))
        return;
    postUniqueAtFront(this, SetAudioTask, [this, source] { runAudioTask(source); });
}

// The held source changes after a successful write. The signal is sent either way, so a view that
// already shows the request falls back to the held source after a refusal.
void VxPipPbp::runAudioTask(int source)
{
    qInfo().noquote() << "[VxPipPbp] setPbpAudioSource:" << enumText<PBPAudioSource>(source);
    const bool written = writePipRegister(VcpAudioSource, source);
    runOnOwner([&] {
        m_pendingRequests.finish(SetAudioTask, source);
        if (written) {
            m_pbpAudioSource = PBPAudioSource(source);
            setModuleSetting(PbpAudioSourceKey, source);
        } else {
            qWarning() << "[VxPipPbp] the monitor refused audio source" << enumText<PBPAudioSource>(source);
        }
        Q_EMIT pbpAudioSourceChanged();
    });
}

void VxPipPbp::setPbp4Source(int window, const QString &inSource)
{
    // Turns away the main window and unknown values before the index is used on the list.
    const int index = pbp4Index(window);
    if (index < 0) {
        qWarning() << "[VxPipPbp] setPbp4Source WindowSelect error.";
        return;
    }
    if (!m_windowInputs.isUsableInput(inSource)) {
        qWarning() << "[VxPipPbp] setPbp4Source refused:" << inSource << "is no input of this monitor";
        return;
    }
    const QString key = pbp4TaskKey(window);
    if (!m_pendingRequests.begin(key, inSource, m_pbp4SourceList.value(index)))
        return;
    postUniqueAtFront(this, key, [this, window, inSource] { runPbp4Task(window, inSource); });
}

// Compares with the list again when it runs, since the entry may have changed while the task
// waited.
void VxPipPbp::runPbp4Task(int window, const QString &name)
{
    qInfo().noquote() << "[VxPipPbp] setPbp4Source:" << enumText<WindowSelect>(window) << name;
    const int index = pbp4Index(window);
    const QString key = pbp4TaskKey(window);
    QString current;
    if (!runOnOwner([&] { current = m_pbp4SourceList.value(index); }))
        return;
    // If the window already holds this input, no bus write is made; the request is still closed,
    // but there is nothing to store or signal.
    const bool unchanged = current == name;
    const bool written = unchanged || m_windowInputs.writeWindowSource(window, name);
    runOnOwner([&] {
        m_pendingRequests.finish(key, name);
        if (unchanged)
            return;
        if (!written) {
            Q_EMIT pbp4SourceListChanged(); // a view showing the request returns to the current input
            return;
        }
        // The list as it is now: another window's task may have changed it since this one began.
        QStringList list = m_pbp4SourceList;
        list[index] = name;
        setPbp4SourceList(list);
    });
}

// Single place where a four-window choice of the user is stored and signalled. An equal list
// returns first, without a write to the settings; a list of another length than three is dropped
// with a warning.
void VxPipPbp::setPbp4SourceList(const QStringList &list)
{
    if (list == m_pbp4SourceList)
        return;
    if (list.size() != 3) {
        qWarning() << "[VxPipPbp] setPbp4SourceList inSourceList size incorrect.";
        return;
    }
    m_pbp4SourceList = list;
    setModuleSetting(Pbp4SourceListKey, list);
    Q_EMIT pbp4SourceListChanged();
}

void VxPipPbp::swapPipPbp()
{
    // A swap needs both the monitor's support and a function that is on as shown. It has no value
    // to compare, so it bypasses m_pendingRequests and depends on the queue key alone.
    if (!m_swapPipPbpEnable || !state())
        return;
    postUniqueAtFront(this, SwapTask, [this] { runSwapTask(); });
}

void VxPipPbp::runSwapTask()
{
    qInfo() << "[VxPipPbp] swapPipPbp";
    if (!writePipRegister(VcpSwap, 1)) {
        qWarning() << "[VxPipPbp] the monitor refused to swap its windows";
        return;
    }
    // After the swap the windows show other inputs than the held ones. The new ones are not worked
    // out here but read back from the monitor.
    forceSyncHardwareState(false);
    runOnOwner([this] { Q_EMIT swapped(); });
}

void VxPipPbp::forceOpenPbp()
{
    // The newest requests decide: an "off" still waiting counts as off.
    const bool on = m_pendingRequests.newest(SetStateTask, state()).toBool();
    // Takes a waiting request before the shown value. If PIP is shown and a change to PBP still
    // waits, the layout counts as PBP, and at most the switch is left to turn on.
    const int requestedMode = m_pendingRequests.newest(SetModeTask, modeValue()).toInt();
    if (isPbpModeValue(requestedMode)) {
        if (!on)
            setState(true);
        return;
    }
    // Zero stands for "none found". The first offered layout in the list's order wins, so PBP is
    // preferred to PBP4.
    int pbpMode = 0;
    for (int layout : {PBP, PBP4, PBP5_9, PBP3_1, PBP2_1}) {
        if (offersMode(layout)) {
            pbpMode = layout;
            break;
        }
    }
    if (!pbpMode) {
        qWarning() << "[VxPipPbp] forceOpenPbp: this monitor offers no picture-by-picture layout";
        return;
    }
    // With the function on, the layout has to be written to the monitor, which setMode does
    // through the queue.
    if (on) {
        setMode(PIPPBPMode(pbpMode));
        return;
    }
    // Example: PBP is held, a change to PIP waits and the function is off. Left alone, that task
    // would later replace the PBP chosen here; the task posted under the same key closes the
    // request and writes nothing.
    if (requestedMode != modeValue()) {
        // A layout request still waits: this one replaces it, so it cannot undo the choice below.
        m_pendingRequests.force(SetModeTask, pbpMode);
        postUniqueAtFront(this, SetModeTask, [this, pbpMode] {
            runOnOwner([this, pbpMode] { m_pendingRequests.finish(SetModeTask, pbpMode); });
        });
    }
    // With the function off no register write is needed for the layout. It must be in m_mode
    // before setState(true), because that task reads m_mode to know which value to send.
    const int previous = m_mode.exchange(pbpMode);
    setModuleSetting(ModeKey, pbpMode);
    Q_EMIT modeAboutToBeChanged();
    setState(true);
    Q_EMIT modeChanged();
    if (isPbpModeValue(previous) != isPbpModeValue(pbpMode))
        Q_EMIT isPbpModeChanged();
}

// --- periodic sync ---

VxPipPbp::SyncSnapshot VxPipPbp::syncSnapshot() const
{
    SyncSnapshot held;
    held.state = m_state.load();
    held.mode = m_mode.load();
    // PBP4 is missing from this list because sourceField has no member for it; its inputs are
    // copied as a list below.
    for (int layout : {PIP, PBP, PBP5_9, PBP3_1, PBP2_1})
        held.sources.insert(layout, this->*sourceField(layout).member);
    held.pipSize = m_pipSize;
    held.pipPosition = m_pipPosition;
    held.pbp4SourceList = m_pbp4SourceList;
    held.pbpAudioSource = m_pbpAudioSource;
    return held;
}

// Gives a null pointer when the monitor offers no layout. The snapshot is taken here and not in
// the task, so that a choice made while the task waits can be recognised later as newer.
VxSyncTasks *VxPipPbp::syncPeriodically()
{
    if (!isOffered())
        return nullptr;
    auto *tasks = new VxSyncTasks(QStringLiteral("VxPipPbp"));
    const SyncSnapshot held = syncSnapshot();
    tasks->addTask([this, tasks, held] { runSyncTask(tasks, held); });
    return tasks;
}

// Reads the layout register first, because its value decides which other registers are worth
// reading. A failed read or an unknown layout ends the sync with the held values untouched.
void VxPipPbp::runSyncTask(VxSyncTasks *tasks, const SyncSnapshot &held)
{
    qCInfo(roundLog()).noquote() << "[VxPipPbp] sync:" << monitorModel()->modelName();
    const auto run = std::make_shared<SyncRun>();
    run->held = held;
    // Noted before the first read, so a write that comes right after it already shows as a
    // difference in the later steps.
    run->pipWrites = m_pipWrites.load();
    int value = 0;
    if (!getVCP(VcpMode, value))
        return;
    if (!isModeRegisterValue(value)) {
        qWarning() << "[VxPipPbp] the monitor reports layout value" << value << "; keeping what is shown";
        return;
    }
    SyncReading &reading = run->reading;
    // Starting from the held values lets a register that is not read, or fails, compare as
    // unchanged in concludeSync.
    reading.on = value != 0;
    reading.mode = value;
    reading.sources = held.sources;
    reading.pipSize = held.pipSize;
    reading.pipPosition = held.pipPosition;
    // The steps below assign by index, so a held list of another length is replaced by three empty
    // entries.
    reading.pbp4SourceList = held.pbp4SourceList.size() == 3 ? held.pbp4SourceList : emptyPbp4List();
    reading.pbpAudioSource = held.pbpAudioSource;
    reading.firstConnection = monitorModel()->isFirstTimeConnected();

    // What the layout shows is read one bus transaction per queue task (a window select is a
    // task of its own), so that a user's write waits for one transaction at most.
    if (value == PIP || value == PBP || value == PBP5_9 || value == PBP3_1 || value == PBP2_1) {
        addWindowSourceSteps(tasks, run, WindowSelectPIPPBP,
                             [value](SyncReading &found, const QString &name) { found.sources.insert(value, name); });
    }
    if (value == PIP)
        addSyncStep(tasks, run, [this, run] { readPipSizePosition(run->reading); });
    if (value == PBP4) {
        for (int index = 0; index < 3; ++index) {
            // A failed window keeps its entry.
            addWindowSourceSteps(tasks, run, Pbp4Windows[index], [index](SyncReading &found, const QString &name) {
                found.pbp4SourceList[index] = name;
            });
        }
    }
    if (isPbpModeValue(value) && m_pbpAudioSourceEnable)
        addSyncStep(tasks, run, [this, run] { readPbpAudioSource(run->reading); });
    // The conclusion is queued last, behind the reads it depends on. As a step it is also skipped
    // when a write came in between, so half-old readings are not handed over.
    if (reading.on)
        addSyncStep(tasks, run, [this, run] { concludeSync(*run); });
    else
        concludeSync(*run); // the layout is off: there was nothing more to read
}

// The shared run is captured by value, which keeps the readings alive after runSyncTask has
// returned.
void VxPipPbp::addSyncStep(VxSyncTasks *tasks, const std::shared_ptr<SyncRun> &run, const std::function<void()> &step)
{
    tasks->addNextTask([this, run, step] {
        // A write of the user's between two steps changes what the monitor reports, or which
        // window a select addresses: the rest of this sync is dropped, the next one reads anew.
        if (run->abandoned || m_pipWrites.load() != run->pipWrites) {
            run->abandoned = true;
            return;
        }
        step();
    });
}

// Adds two tasks, a select and a read, which share the outcome through a pointer since they run
// separately. If the select or the read fails, store is not called and the held entry stays.
void VxPipPbp::addWindowSourceSteps(VxSyncTasks *tasks, const std::shared_ptr<SyncRun> &run, int window,
                                    const std::function<void(SyncReading &, const QString &)> &store)
{
    const auto selected = std::make_shared<bool>(false);
    addSyncStep(tasks, run, [this, run, window, selected] {
        *selected = m_windowInputs.selectWindow(window);
        // The select raises the write count itself. Without taking over the new count, the next
        // step would mistake it for a user's write and abandon the sync.
        run->pipWrites = m_pipWrites.load(); // this sync's own select
    });
    addSyncStep(tasks, run, [this, run, window, selected, store] {
        bool ok = false;
        const QString name = *selected ? m_windowInputs.readSelectedWindowSource(window, &ok) : QString();
        if (ok)
            store(run->reading, name);
    });
}

void VxPipPbp::readPipSizePosition(SyncReading &reading)
{
    int packed = 0;
    if (!getVCP(VcpPipSizePosition, packed))
        return;
    // A packed value of 0x0201 splits into size 1 and corner 2. Both halves have to be valid; if
    // one is not, neither is taken.
    const int size = packed & 0xFF;
    const int position = (packed >> 8) & 0xFF;
    if (isEnumValue<PIPSize>(size) && isEnumValue<PIPPosition>(position)) {
        reading.pipSize = size;
        reading.pipPosition = position;
    } else {
        qWarning() << "[VxPipPbp] the monitor reports PiP size and corner" << Qt::hex << packed
                   << "; keeping the current ones";
    }
}

void VxPipPbp::readPbpAudioSource(SyncReading &reading)
{
    int source = 0;
    if (!getVCP(VcpAudioSource, source))
        return;
    if (isEnumValue<PBPAudioSource>(source))
        reading.pbpAudioSource = source;
    else
        qWarning() << "[VxPipPbp] the monitor reports audio source" << source << "; keeping the current one";
}

// Decides on the queue whether a hand-over to the owner is worthwhile, by comparing with the
// snapshot. The layout counts only while the function is on, because the register reads 0 when off
// and says nothing about the remembered layout.
void VxPipPbp::concludeSync(const SyncRun &run)
{
    const SyncSnapshot &held = run.held;
    const SyncReading &reading = run.reading;
    const bool modeChanged = reading.on && reading.mode != held.mode;
    const bool changed = reading.on != held.state || modeChanged || reading.sources != held.sources
                         || reading.pipSize != held.pipSize || reading.pipPosition != held.pipPosition
                         || reading.pbp4SourceList != held.pbp4SourceList
                         || reading.pbpAudioSource != held.pbpAudioSource;
    if (!changed && !(reading.on && reading.firstConnection))
        return; // nothing new: no hand-over
    runOnOwner([&] { adoptSyncReading(held, reading); });
}

// Each value is adopted if the reading differs from the current value and the current value still
// equals the snapshot. With HDMI in the snapshot, DP chosen since and HDMI read, DP stays.
void VxPipPbp::adoptSyncReading(const SyncSnapshot &held, const SyncReading &reading)
{
    // A value the user changed since the list was built stays: the reading is older than it.
    QList<int> sourcesChanged;
    for (int layout : {PIP, PBP, PBP5_9, PBP3_1, PBP2_1}) {
        const SourceField &field = sourceField(layout);
        const QString name = reading.sources.value(layout);
        if (name == this->*field.member || this->*field.member != held.sources.value(layout))
            continue;
        qInfo().noquote() << field.syncLog << name;
        this->*field.member = name;
        setModuleSetting(field.key, name);
        sourcesChanged.append(layout);
    }
    // The signals follow after all inputs are stored, so a slot that looks at several of them sees
    // the finished set.
    for (int layout : sourcesChanged)
        emitSourceChanged(layout);

    // Changes of input, audio source or four-window list do not set this, as the reported
    // parameters hold just layout, size and corner.
    bool updated = false; // the PiP size or corner changed: worth an update report
    if (reading.pipSize != m_pipSize && m_pipSize == held.pipSize) {
        qInfo().noquote() << "[VxPipPbp] sync pip size changed:" << enumText<PIPSize>(reading.pipSize);
        updated = true;
        m_pipSize = PIPSize(reading.pipSize);
        setModuleSetting(PipSizeKey, reading.pipSize);
        Q_EMIT pipSizeChanged();
    }
    if (reading.pipPosition != m_pipPosition && m_pipPosition == held.pipPosition) {
        qInfo().noquote() << "[VxPipPbp] sync pip position changed:" << enumText<PIPPosition>(reading.pipPosition);
        updated = true;
        m_pipPosition = PIPPosition(reading.pipPosition);
        setModuleSetting(PipPositionKey, reading.pipPosition);
        Q_EMIT pipPositionChanged();
    }
    if (reading.pbp4SourceList != m_pbp4SourceList && m_pbp4SourceList == held.pbp4SourceList
        && m_pbp4SourceList.size() == 3) {
        qInfo() << "[VxPipPbp] sync pbp4 sources changed:" << reading.pbp4SourceList;
        m_pbp4SourceList = reading.pbp4SourceList;
        setModuleSetting(Pbp4SourceListKey, m_pbp4SourceList);
        Q_EMIT pbp4SourceListChanged();
    }

    bool modeChanged = false;
    if (reading.on && reading.mode != m_mode.load() && m_mode.load() == held.mode) {
        qInfo().noquote() << "[VxPipPbp] sync mode changed:" << enumText<PIPPBPMode>(reading.mode);
        const int previous = m_mode.exchange(reading.mode);
        modeChanged = true;
        setModuleSetting(ModeKey, reading.mode);
        // The local flag of the same name hides the signal, hence the explicit this.
        Q_EMIT this->modeChanged();
        if (isPbpModeValue(previous) != isPbpModeValue(reading.mode))
            Q_EMIT isPbpModeChanged();
    }
    if (reading.pbpAudioSource != m_pbpAudioSource && m_pbpAudioSource == held.pbpAudioSource) {
        qInfo().noquote() << "[VxPipPbp] sync pbp audio source changed:"
                          << enumText<PBPAudioSource>(reading.pbpAudioSource);
        m_pbpAudioSource = PBPAudioSource(reading.pbpAudioSource);
        setModuleSetting(PbpAudioSourceKey, reading.pbpAudioSource);
        Q_EMIT pbpAudioSourceChanged();
    }

    const int action = VxDataCollection::ACT_PIP_PBP;
    // Comes after the other values so that parametersStrings reports the layout, size and corner
    // just adopted. The return keeps one sync from sending both a switch event and an update
    // event.
    if (reading.on != m_state.load() && m_state.load() == held.state) {
        qInfo().noquote() << "[VxPipPbp] sync state changed:" << onOffText(reading.on);
        m_state = reading.on;
        monitorModel()->setEcoLockingPaused(reading.on);
        setModuleSetting(StateKey, reading.on);
        Q_EMIT stateChanged();
        if (reading.on && reading.firstConnection)
            fireOnOffEvent(action, true, VxDataCollection::SOURCE_FIRST_CONNECTION, parametersStrings());
        else
            fireOnOffEvent(action, reading.on, VxDataCollection::SOURCE_SYNC,
                           reading.on ? parametersStrings() : QStringList());
        return;
    }
    // With the switch unchanged, a first connection that finds the function on is still reported
    // as on, and takes precedence over an update report.
    if (reading.on && reading.firstConnection)
        fireOnOffEvent(action, true, VxDataCollection::SOURCE_FIRST_CONNECTION, parametersStrings());
    else if (reading.on && (modeChanged || updated))
        fireCustomEvent(action, OnUpdateSetting, VxDataCollection::SOURCE_SYNC, parametersStrings());
}

void VxPipPbp::emitSourceChanged(int mode)
{
    Q_EMIT(this->*sourceField(mode).changed)();
}

// --- settings ---

void VxPipPbp::loadSettings()
{
    // Cleared before the test, so no key of an earlier load remains marked as restored when this
    // load ends early.
    m_restoredKeys.clear();
    if (!isOffered())
        return;
    loadStoredValues();
}

// Fills the members from the settings after checking each value, and marks the accepted ones in
// m_restoredKeys. No signal is sent and nothing is written to the monitor here; applyValues
// follows up on both.
void VxPipPbp::loadStoredValues()
{
    // The switch is the monitor's until it takes the stored one; the layout and the windows'
    // choices are kept here, as they are while the function is off. What they replace is kept
    // too: while the function is on they are the monitor's, and one it does not take gives way.
    m_beforeLoad = std::make_unique<SyncSnapshot>(syncSnapshot());
    // Kept aside and not put into m_state, which goes on showing the earlier state until
    // applyValues has written the stored one.
    if (const std::optional<bool> stored = storedBool(StateKey))
        keepRestoredValue(StateKey, *stored);
    if (const std::optional<int> stored = storedInt(ModeKey)) {
        if (offersMode(*stored)) {
            m_mode = *stored;
            m_restoredKeys.insert(ModeKey);
        } else {
            qWarning() << "[VxPipPbp] stored layout" << *stored << "is not offered by this monitor; not restored";
        }
    }
    for (int layout : {PIP, PBP, PBP5_9, PBP3_1, PBP2_1}) {
        const SourceField &field = sourceField(layout);
        if (!hasModuleSetting(field.key))
            continue;
        const QString stored = moduleSetting(field.key).toString();
        if (!m_windowInputs.isUsableInput(stored)) {
            qWarning().noquote() << "[VxPipPbp] stored" << field.key << stored
                                 << "is no input of this monitor; not restored";
            continue;
        }
        this->*field.member = stored;
        m_restoredKeys.insert(field.key);
    }
    if (const std::optional<int> stored = storedInt(PipSizeKey)) {
        if (isEnumValue<PIPSize>(*stored)) {
            m_pipSize = PIPSize(*stored);
            m_restoredKeys.insert(PipSizeKey);
        } else {
            qWarning() << "[VxPipPbp] stored PiP size" << *stored << "is no size; not restored";
        }
    }
    if (const std::optional<int> stored = storedInt(PipPositionKey)) {
        if (isEnumValue<PIPPosition>(*stored)) {
            m_pipPosition = PIPPosition(*stored);
            m_restoredKeys.insert(PipPositionKey);
        } else {
            qWarning() << "[VxPipPbp] stored PiP corner" << *stored << "is no corner; not restored";
        }
    }
    if (hasModuleSetting(Pbp4SourceListKey)) {
        const QStringList stored = moduleSetting(Pbp4SourceListKey).toStringList();
        // An empty entry is allowed, as a window may have no choice yet; applyStateOn skips it.
        // One unknown input makes the whole list unusable.
        const bool usable = stored.size() == 3 && std::all_of(stored.cbegin(), stored.cend(), [this](const QString &n) {
                                return n.isEmpty() || m_windowInputs.isUsableInput(n);
                            });
        if (usable) {
            m_pbp4SourceList = stored;
            m_restoredKeys.insert(Pbp4SourceListKey);
        } else {
            qWarning() << "[VxPipPbp] stored four-window inputs" << stored
                       << "are not three inputs of this monitor; starting with none";
            m_pbp4SourceList = emptyPbp4List();
        }
    }
    if (const std::optional<int> stored = storedInt(PbpAudioSourceKey)) {
        if (isEnumValue<PBPAudioSource>(*stored)) {
            m_pbpAudioSource = PBPAudioSource(*stored);
            m_restoredKeys.insert(PbpAudioSourceKey);
        } else {
            qWarning() << "[VxPipPbp] stored audio source" << *stored << "is no audio source; not restored";
        }
    }
}

// Brings the monitor to the stored state. Stored off writes off; stored on needs a restored layout
// too, as the register cannot be turned on without naming one; no stored switch writes nothing.
void VxPipPbp::applyValues()
{
    if (!isOffered())
        return;
    const std::optional<QVariant> stored = restoredValue(StateKey);
    bool restoredMode = false;
    int layout = PIP;
    if (!runOnOwner([&] {
            restoredMode = m_restoredKeys.contains(ModeKey);
            layout = m_mode.load();
        }))
        return;
    // Without a stored switch the first sync adopts the monitor's state.
    if (stored && !stored->toBool()) {
        applyStateOff();
    } else if (stored && !restoredMode) {
        qInfo() << "[VxPipPbp] apply: no stored layout to turn on; the first sync reads the monitor's";
    } else if (stored && applyStateOn(layout)) {
        // applyStateOn has then settled the restored values itself, or the model is going away.
        // The other paths fall through to the step below, with an empty Taken because no window
        // value was written.
        return;
    }
    runOnOwner([this] { keepOnlyWhatTheMonitorTook(Taken(), m_state.load()); });
}

// Puts back the earlier value of each restored one that the monitor did not take, as far as the
// current layout shows it. The settings are not rewritten, so the stored choices remain there.
void VxPipPbp::keepOnlyWhatTheMonitorTook(const Taken &taken, bool on)
{
    // Takes the snapshot out of the member even when the function is off, so a second call finds
    // none and changes nothing.
    const std::unique_ptr<SyncSnapshot> before = std::exchange(m_beforeLoad, nullptr);
    if (!on || !before)
        return; // off, they are only remembered for the next switch on
    // True for a value that came from the settings but was not written. A value that was never
    // restored is left alone, as there is nothing to give back.
    const auto notTaken = [&](const QString &key) { return m_restoredKeys.contains(key) && !taken.keys.contains(key); };
    // If PBP was restored over PIP and the monitor refused it, m_mode returns to PIP. This has to
    // come first, since the checks below depend on the layout that is really shown.
    if (notTaken(ModeKey) && m_mode.load() != before->mode) {
        const int previous = m_mode.exchange(before->mode);
        Q_EMIT modeChanged();
        if (isPbpModeValue(previous) != isPbpModeValue(before->mode))
            Q_EMIT isPbpModeChanged();
    }
    // Only what the layout on the monitor shows is the monitor's; the other layouts' choices wait.
    const int layout = m_mode.load();
    const SourceField &field = sourceField(layout);
    if (field.member && notTaken(field.key) && this->*field.member != before->sources.value(layout)) {
        this->*field.member = before->sources.value(layout);
        emitSourceChanged(layout);
    }
    if (layout == PIP && notTaken(PipSizeKey) && m_pipSize != before->pipSize) {
        m_pipSize = PIPSize(before->pipSize);
        Q_EMIT pipSizeChanged();
    }
    if (layout == PIP && notTaken(PipPositionKey) && m_pipPosition != before->pipPosition) {
        m_pipPosition = PIPPosition(before->pipPosition);
        Q_EMIT pipPositionChanged();
    }
    // Settled window by window: if the second write alone failed, entry 1 goes back to its earlier
    // input and the other two keep the restored ones.
    if (layout == PBP4 && m_restoredKeys.contains(Pbp4SourceListKey)) {
        QStringList shown = m_pbp4SourceList;
        for (int index = 0; index < 3; ++index) {
            if (!taken.pbp4Windows[index])
                shown[index] = before->pbp4SourceList.value(index);
        }
        if (shown != m_pbp4SourceList) {
            m_pbp4SourceList = shown;
            Q_EMIT pbp4SourceListChanged();
        }
    }
    if (isPbpModeValue(layout) && m_pbpAudioSourceEnable && notTaken(PbpAudioSourceKey)
        && m_pbpAudioSource != before->pbpAudioSource) {
        m_pbpAudioSource = PBPAudioSource(before->pbpAudioSource);
        Q_EMIT pbpAudioSourceChanged();
    }
}

// Does not store the setting, because the value has just come from there.
void VxPipPbp::adoptRestoredState(bool on)
{
    m_state = on;
    monitorModel()->setEcoLockingPaused(on);
    Q_EMIT stateChanged();
}

void VxPipPbp::applyStateOff()
{
    qInfo() << "[VxPipPbp] apply state: false";
    Q_EMIT stateAboutToBeChanged();
    // On a refusal m_state is left as it was, so the module goes on showing the state it held
    // before, and no restore event is sent.
    if (!writePipRegister(VcpMode, 0)) {
        qWarning() << "[VxPipPbp] the monitor refused to turn the stored off state on";
        return;
    }
    if (!writePipRegister(VcpWindowSelect, WindowSelectDisable))
        qWarning() << "[VxPipPbp] the monitor refused to clear the window select";
    runOnOwner([this] {
        adoptRestoredState(false);
        fireOnOffEvent(VxDataCollection::ACT_PIP_PBP, false, VxDataCollection::SOURCE_RESTORE, {});
    });
}

// Returns false only when the monitor refused the layout, which leaves the settling of restored
// values to the caller. Refusals further down are recorded in Taken and do not stop the rest.
bool VxPipPbp::applyStateOn(int layout)
{
    // What to put in the windows: only what was restored.
    QSet<QString> restored;
    QString source;
    QStringList pbp4List;
    int size = PIPSmall;
    int position = PIPUpperLeft;
    int audio = AudioSourceMainWindow;
    // Copies the members in one owner step, as this code runs on the queue while the owner may
    // change them.
    if (!runOnOwner([&] {
            restored = m_restoredKeys;
            if (sourceField(layout).member)
                source = this->*sourceField(layout).member;
            pbp4List = m_pbp4SourceList;
            size = m_pipSize;
            position = m_pipPosition;
            audio = m_pbpAudioSource;
        }))
        return true; // the model is going away
    qInfo().noquote() << "[VxPipPbp] apply mode:" << enumText<PIPPBPMode>(layout);
    Q_EMIT stateAboutToBeChanged();
    // The layout is written before the window values, so a refusal here ends the work before any
    // of them is sent.
    if (!writePipRegister(VcpMode, layout)) {
        qWarning() << "[VxPipPbp] the monitor refused the stored layout" << enumText<PIPPBPMode>(layout);
        return false;
    }
    Taken taken;
    taken.keys.insert(ModeKey);
    // loadStoredValues changed the members silently. The signals are gathered here and sent in the
    // owner step at the end, once the final values stand.
    QList<void (VxPipPbp::*)()> applied;
    const SourceField &field = sourceField(layout);
    if (field.member && restored.contains(field.key)) {
        if (layout == PIP)
            qInfo().noquote() << field.applyLog << source << "size:" << enumText<PIPSize>(size)
                              << "position:" << enumText<PIPPosition>(position);
        else
            qInfo().noquote() << field.applyLog << source;
        if (m_windowInputs.writeWindowSource(WindowSelectPIPPBP, source)) {
            applied.append(field.changed);
            taken.keys.insert(field.key);
        }
    }
    // One restored half is enough to write the register. If just the size was restored, the held
    // corner goes along with it, and both count as taken because the monitor accepted both.
    if (layout == PIP && (restored.contains(PipSizeKey) || restored.contains(PipPositionKey))) {
        if (writePipRegister(VcpPipSizePosition, packSizePosition(size, position))) {
            applied << &VxPipPbp::pipSizeChanged << &VxPipPbp::pipPositionChanged;
            taken.keys << PipSizeKey << PipPositionKey;
        } else {
            qWarning() << "[VxPipPbp] the monitor refused the stored PiP size and corner";
        }
    }
    if (layout == PBP4 && restored.contains(Pbp4SourceListKey)) {
        qInfo() << "[VxPipPbp] apply pbp4 sources:" << pbp4List;
        bool anyWritten = false;
        for (int index = 0; index < 3; ++index) {
            // Short-circuits on an empty entry, so a window without a choice gets no write and
            // counts as not taken.
            taken.pbp4Windows[index] = !pbp4List.value(index).isEmpty()
                                       && m_windowInputs.writeWindowSource(Pbp4Windows[index], pbp4List.at(index));
            anyWritten = anyWritten || taken.pbp4Windows[index];
        }
        if (anyWritten)
            applied.append(&VxPipPbp::pbp4SourceListChanged);
    }
    if (isPbpModeValue(layout) && m_pbpAudioSourceEnable && restored.contains(PbpAudioSourceKey)) {
        qInfo().noquote() << "[VxPipPbp] apply pbp audio source:" << enumText<PBPAudioSource>(audio);
        if (writePipRegister(VcpAudioSource, audio)) {
            applied.append(&VxPipPbp::pbpAudioSourceChanged);
            taken.keys.insert(PbpAudioSourceKey);
        } else {
            qWarning() << "[VxPipPbp] the monitor refused the stored audio source";
        }
    }
    runOnOwner([&] {
        // Has to run before the signals and the event, so that views and parametersStrings see the
        // values left after refused ones were put back.
        keepOnlyWhatTheMonitorTook(taken, true);
        for (auto signal : applied)
            Q_EMIT(this->*signal)();
        Q_EMIT modeChanged();
        Q_EMIT isPbpModeChanged();
        adoptRestoredState(true);
        fireOnOffEvent(VxDataCollection::ACT_PIP_PBP, true, VxDataCollection::SOURCE_RESTORE, parametersStrings());
    });
    return true;
}

// --- usage report of a page visit ---

void VxPipPbp::onFireUpdateSettingEventRequested(const QVariantHash &snapshot, int source)
{
    // Compares with the values noted in the snapshot. A snapshot without a layout reads as 0,
    // which matches no layout and so counts as a change.
    const int current = m_mode.load();
    bool changed = current != snapshot.value(ModeKey, 0).toInt();
    // Size and corner matter in PiP alone. If they differ while PBP is in use, no event is sent,
    // as the report would show "n/a" for both.
    if (current == PIP)
        changed = changed || m_pipSize != snapshot.value(PipSizeKey).toInt()
                  || m_pipPosition != snapshot.value(PipPositionKey).toInt();
    if (state() && changed)
        fireCustomEvent(VxDataCollection::ACT_PIP_PBP, OnUpdateSetting, source, parametersStrings());
}

#include "moc_VxPipPbp.cpp"
