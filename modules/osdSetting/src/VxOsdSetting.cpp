/*
 * Turns a model's XML table into function objects and keeps them in step with the monitor.
 * readSchemaExt() parses the table; each recognised Function element becomes a choice, on/off or
 * flag object that goes both into its slot, for access by name, and into m_functions, for the
 * loops over everything. Changes come back through connectFunction() and lead to usage events or
 * to fresh reads of settings that the monitor alters along with another. Syncing, loading and
 * applying do nothing until a table has been read, so readSchemaExt() has to run before them.
 */
#include "VxOsdSetting.h"

#include <VxDataCollection.h>
#include <VxMonitorModel.h>
#include <VxSyncTasks.h>
#include <XDispatch.h>

#include <QDebug>
#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>

// One function the module knows: its table name, VCP code, kind and property slot. The three
// charging flags share one code and never use an off flag, whatever the table says.
struct VxOsdSetting::TableFunction
{
    QLatin1String name;
    quint8 code;
    Kind kind;
    Slot slot;
    // True lets the table's OffFlag attribute reach the object; DeepSleep is the one row that sets
    // it.
    bool offFlagFromTable = false;
};

namespace {

// The functions whose changes are reported as usage events, with their actions.
constexpr int ReportedActions[] = {VxDataCollection::ACT_POWER_LED_INDICATOR, VxDataCollection::ACT_INPUT_AUTO_SWITCH,
                                   VxDataCollection::ACT_QUICK_INPUT_AUTO_SCAN,
                                   VxDataCollection::ACT_ALWAYS_ON_POWER_CHARGING};

// Stands for a flag attribute the table did not give. It is negative because 0 is a usable flag
// value.
constexpr int NoFlag = -1;

// Accepts ASCII letters, digits, '.', '_' and '-' only, so a slash, a backslash or a space fails,
// and so does a name containing "..". The name therefore stays a single path component when
// tablePath() inserts it.
bool isSafeModelName(const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1String("..")))
        return false;
    return std::all_of(name.cbegin(), name.cend(), [](QChar c) {
        // The limit of 128 is needed because isLetterOrNumber() is Unicode-aware and would also
        // accept a letter such as 'é'.
        return (c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('.') || c == QLatin1Char('_')
               || c == QLatin1Char('-');
    });
}

} // namespace

VxOsdSetting::VxOsdSetting(VxMonitorModel *model)
    : VxModelModuleInterface(model)
{
    // Polled only while the settings section is shown; the section turns this on.
    setSyncEnable(false);
}

VxOsdSetting::~VxOsdSetting() = default;

// --- the function table ---

const VxOsdSetting::TableFunction *VxOsdSetting::findFunction(const QString &name)
{
    // Built once, on first use, and searched from the top. The kind and slot of a row must fit
    // together: choice(), onOff() and flag() cast without a check, so a row whose kind differs
    // from its slot's accessor would hand out a pointer of the wrong type.
    static const TableFunction functions[] = {
        {QLatin1String("Language"), 0xCC, Kind::Choice, Slot::Language},
        {QLatin1String("ResolutionNotice"), 0xEF, Kind::OnOff, Slot::ResolutionNotice},
        {QLatin1String("DisplayMode"), 0x86, Kind::Choice, Slot::DisplayMode},
        {QLatin1String("QRV"), 0xF0, Kind::Choice, Slot::Qrv},
        {QLatin1String("AutoPowerOff"), 0xF8, Kind::Choice, Slot::AutoPowerOff},
        {QLatin1String("PowerLedIndicator"), 0x67, Kind::OnOff, Slot::PowerLedIndicator},
        {QLatin1String("InputAutoSwitch"), 0xF6, Kind::OnOff, Slot::InputAutoSwitch},
        {QLatin1String("QuickInputAutoScan"), 0xBE, Kind::Choice, Slot::QuickInputAutoScan},
        {QLatin1String("AlwaysOnPowerCharging"), 0x68, Kind::OnOff, Slot::AlwaysOnPowerCharging},
        {QLatin1String("PowerOnCharging"), 0x68, Kind::Flag, Slot::PowerOnCharging},
        {QLatin1String("StandbyCharging"), 0x68, Kind::Flag, Slot::StandbyCharging},
        {QLatin1String("PowerOffCharging"), 0x68, Kind::Flag, Slot::PowerOffCharging},
        {QLatin1String("UsbCConfiguration"), 0x69, Kind::Choice, Slot::UsbCConfiguration},
        {QLatin1String("UsbCAwake"), 0x6A, Kind::OnOff, Slot::UsbCAwake},
        {QLatin1String("DeepSleep"), 0xD6, Kind::Flag, Slot::DeepSleep, true},
        {QLatin1String("RgbPcRange"), 0xEE, Kind::Choice, Slot::RgbPcRange},
        {QLatin1String("BacklightControl"), 0x13, Kind::OnOff, Slot::BacklightControl},
        {QLatin1String("FreeSync"), 0x71, Kind::OnOff, Slot::FreeSync},
    };
    for (const TableFunction &function : functions) {
        if (function.name == name)
            return &function;
    }
    return nullptr;
}

VxOsdChoiceFunction *VxOsdSetting::choice(Slot slot) const
{
    // A slot the table did not fill is null and stays null through the cast, so callers have to
    // test the result.
    return static_cast<VxOsdChoiceFunction *>(m_slots[size_t(slot)]);
}

VxOsdOnOffFunction *VxOsdSetting::onOff(Slot slot) const
{
    return static_cast<VxOsdOnOffFunction *>(m_slots[size_t(slot)]);
}

VxOsdFlagOnOffFunction *VxOsdSetting::flag(Slot slot) const
{
    return static_cast<VxOsdFlagOnOffFunction *>(m_slots[size_t(slot)]);
}

QString VxOsdSetting::tablePath(const QString &modelName)
{
    if (!isSafeModelName(modelName))
        return {};
    // A model name "AB-27" gives ":/schema/osdSetting/AB-27_osd.xml"; the leading ":/" makes it a
    // Qt resource built into the program, not a file on disk.
    return QStringLiteral(":/schema/osdSetting/%1_osd.xml").arg(modelName);
}

int VxOsdSetting::parseNumber(QStringView text)
{
    bool ok = false;
    // Base 0 lets toInt() choose the base from the prefix: "0x12" gives 18, "012" gives 10 and
    // "12" gives 12. Empty or malformed text clears `ok`, which turns into 0 below.
    const int value = text.trimmed().toInt(&ok, 0);
    return ok ? value : 0;
}

QString VxOsdSetting::functionKey(const QString &functionName)
{
    // Taking at(0) further down needs a non-empty name; lower-casing the whole text covers both
    // the empty and the one-character case.
    if (functionName.size() <= 1)
        return functionName.toLower();
    return functionName.at(0).toLower() + functionName.mid(1);
}

// --- reading the table ---

void VxOsdSetting::readSchemaExt(const QByteArray &xml)
{
    Q_UNUSED(xml)
    const QString modelName = monitorModel()->modelName();
    const QString path = tablePath(modelName);
    if (path.isEmpty()) {
        qWarning() << "[VxOsdSetting] model name" << modelName << "is not a safe file name: no OSD table read";
        return;
    }
    QFile file(path);
    // A model without a table ends here without a warning, and m_enabled stays false.
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    const QByteArray table = file.readAll();
    file.close();
    readOsdTable(table);
    // Set even when the XML broke off midway: readOsdTable() only logs the error, and functions
    // completed before it stay registered.
    m_enabled = true;
}

void VxOsdSetting::readOsdTable(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        // For an element that is not a Function, such as the root, readOsdFunction() returns
        // without consuming anything. The loop then descends into it, so functions are found at
        // whatever depth they are nested.
        if (reader.readNext() == QXmlStreamReader::StartElement)
            readOsdFunction(reader);
    }
    if (reader.hasError()) {
        qWarning().noquote() << "[VxOsdSetting] the OSD table of" << monitorModel()->modelName() << "stops at line"
                             << reader.lineNumber() << ":" << reader.errorString();
    }
}

void VxOsdSetting::readOsdFunction(QXmlStreamReader &reader)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    if (attributes.isEmpty() || reader.name() != QLatin1String("Function"))
        return;
    const QString name = attributes.value(QLatin1String("Name")).toString();
    OsdSettingInfo info;
    info.enabled = attributes.value(QLatin1String("Enabled")) == QLatin1String("on");
    int onFlag = NoFlag;
    int offFlag = NoFlag;

    // Children up to the end of this Function element, however deep; an element of the same
    // name inside it does not end it early.
    int depth = 1;
    // For a function with a single Entry the depth runs 1, 2 at the entry's start, 1 at its end
    // and 0 at the function's end. QXmlStreamReader reports a start and an end for a self-closing
    // element too, so the count stays balanced.
    while (depth > 0) {
        // atEnd() also becomes true after a parse error, so broken XML cannot keep this loop
        // running. Returning here registers nothing for the function.
        if (reader.atEnd()) {
            // The document ended or broke inside the function: what was read of it is incomplete.
            qWarning().noquote() << "[VxOsdSetting] OSD function" << name << "is cut short; ignored";
            return;
        }
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        ++depth;
        const QXmlStreamAttributes child = reader.attributes();
        if (reader.name() == QLatin1String("Entry")) {
            info.entries.append(
                {child.value(QLatin1String("Name")).toString(), parseNumber(child.value(QLatin1String("Code")))});
        } else if (reader.name() == QLatin1String("Flag")) {
            onFlag = parseNumber(child.value(QLatin1String("OnFlag")));
            // A missing OffFlag has to stay at NoFlag. Parsing the absent attribute would give 0,
            // which registerFlagOnOffFunc() takes for a real flag.
            if (child.hasAttribute(QLatin1String("OffFlag")))
                offFlag = parseNumber(child.value(QLatin1String("OffFlag")));
        } else if (reader.name() == QLatin1String("ExtraHint")) {
            // A Property given twice keeps the later hint, since insert() replaces the value under
            // an existing key.
            info.extraHints.insert(child.value(QLatin1String("Property")).toString(),
                                   child.value(QLatin1String("Value")).toString());
        }
    }

    // The lookup waits until the children are consumed. An unknown function is thus skipped whole,
    // and elements nested inside it are not picked up by readOsdTable() as functions of their own.
    const TableFunction *function = findFunction(name);
    if (!function)
        return;
    info.key = functionKey(name);
    info.vcpCode = function->code;
    registerFunction(*function, info, onFlag, offFlag);
}

void VxOsdSetting::registerFunction(const TableFunction &function, const OsdSettingInfo &info, int onFlag, int offFlag)
{
    // A reference into m_slots, so the register call below fills the slot before connectFunction()
    // reads it. When the table lists a name twice, the slot ends up with the later object while
    // m_functions holds both.
    VxOsdFunction *&slot = m_slots[size_t(function.slot)];
    switch (function.kind) {
    case Kind::Choice:
        registerChoiceFunc(slot, info);
        break;
    case Kind::OnOff:
        registerOnOffFunc(slot, info);
        break;
    case Kind::Flag:
        if (function.offFlagFromTable)
            registerFlagOnOffFunc(slot, info, onFlag, offFlag);
        else
            registerFlagOnOffFunc(slot, info, onFlag);
        break;
    }
    connectFunction(function.slot, slot);
}

void VxOsdSetting::registerChoiceFunc(VxOsdFunction *&slot, const OsdSettingInfo &info)
{
    auto *function = new VxOsdChoiceFunction(this, info.key, info.vcpCode, info.enabled, info.extraHints);
    for (const auto &entry : info.entries)
        function->insertEntry(entry.first, entry.second);
    slot = function;
    m_functions.append(function);
}

void VxOsdSetting::registerOnOffFunc(VxOsdFunction *&slot, const OsdSettingInfo &info)
{
    auto *function = new VxOsdOnOffFunction(this, info.key, info.vcpCode, info.enabled, info.extraHints);
    for (const auto &entry : info.entries) {
        // Lower-casing makes "ON" and "On" count as "on". Entries with other names are ignored,
        // and a code that is not named keeps the object's default.
        const QString name = entry.first.toLower();
        if (name == QLatin1String("off"))
            function->setOffCode(entry.second);
        else if (name == QLatin1String("on"))
            function->setOnCode(entry.second);
    }
    slot = function;
    m_functions.append(function);
}

void VxOsdSetting::registerFlagOnOffFunc(VxOsdFunction *&slot, const OsdSettingInfo &info, int onFlag, int offFlag)
{
    auto *function = new VxOsdFlagOnOffFunction(this, info.key, info.vcpCode, info.enabled, info.extraHints);
    function->setOnFlag(onFlag);
    // Zero passes as a flag and only NoFlag or another negative number is held back; the object
    // then keeps whatever off flag it starts with.
    if (offFlag >= 0)
        function->setOffFlag(offFlag);
    slot = function;
    m_functions.append(function);
}

void VxOsdSetting::connectFunction(Slot slot, VxOsdFunction *function)
{
    // Binds the action when the function is registered, so the signal has to carry only the
    // source. The direct connection runs the handler inside the emit, while the function still
    // holds the value that caused it.
    const auto report = [this, function](int action) {
        connect(
            function, &VxOsdFunction::changedBy, this,
            [this, action](int source) { onReportedFunctionChanged(action, source); }, Qt::DirectConnection);
    };
    switch (slot) {
    case Slot::PowerLedIndicator:
        report(VxDataCollection::ACT_POWER_LED_INDICATOR);
        break;
    case Slot::InputAutoSwitch:
        report(VxDataCollection::ACT_INPUT_AUTO_SWITCH);
        break;
    case Slot::QuickInputAutoScan:
        report(VxDataCollection::ACT_QUICK_INPUT_AUTO_SCAN);
        break;
    case Slot::AlwaysOnPowerCharging:
        report(VxDataCollection::ACT_ALWAYS_ON_POWER_CHARGING);
        break;
    case Slot::PowerOnCharging:
        connect(static_cast<VxOsdFlagOnOffFunction *>(function), &VxOsdFlagOnOffFunction::stateChanged, this,
                &VxOsdSetting::onPowerOnChargingChanged, Qt::DirectConnection);
        break;
    // The object is captured because the handler needs its new state to tell switching off from
    // switching on. The cast relies on the UsbCAwake row being of kind OnOff.
    case Slot::UsbCAwake: {
        auto *usbcAwake = static_cast<VxOsdOnOffFunction *>(function);
        connect(
            usbcAwake, &VxOsdOnOffFunction::stateChanged, this, [this, usbcAwake] { onUsbcAwakeChanged(usbcAwake); },
            Qt::DirectConnection);
        break;
    }
    case Slot::BacklightControl:
        // The backlight switch changes what the brightness module can read: re-sync it.
        monitorModel()->registerForceSyncPairs(static_cast<VxOsdOnOffFunction *>(function),
                                               &VxOsdOnOffFunction::stateChanged, QStringLiteral("VxBrightness"));
        break;
    default:
        break;
    }
}

// --- handlers (GUI thread) ---

void VxOsdSetting::onReportedFunctionChanged(int action, int source)
{
    // A restore is reported once by applyValues(); a first connection by syncAtBeginning().
    if (source == VxDataCollection::SOURCE_RESTORE || monitorModel()->isFirstTimeConnected())
        return;
    fireDataCollectionEvent(action, source);
}

void VxOsdSetting::onPowerOnChargingChanged()
{
    // Switching power-on charging off also switches standby charging off on the monitor.
    if (VxOsdFlagOnOffFunction *standby = standbyCharging())
        postReread(standby);
}

void VxOsdSetting::onUsbcAwakeChanged(VxOsdOnOffFunction *usbcAwake)
{
    // Only switching off is passed on to always-on charging, and as a request that the monitor
    // still has to take. The two flag settings below are merely read again, whichever way the
    // switch went.
    if (!usbcAwake->state()) {
        VxOsdOnOffFunction *alwaysOn = alwaysOnPowerCharging();
        if (alwaysOn && alwaysOn->state())
            alwaysOn->setState(false);
    }
    // The monitor drops the charging modes that need USB-C awake along with it.
    if (VxOsdFlagOnOffFunction *standby = standbyCharging())
        postReread(standby);
    if (VxOsdFlagOnOffFunction *powerOff = powerOffCharging())
        postReread(powerOff);
}

void VxOsdSetting::postReread(VxOsdFunction *function)
{
    // The handlers run on the GUI thread, where waiting for a monitor reply would block the
    // interface, so the read is posted to the model's queue. The function's name inside the task
    // name keeps the reads of different functions apart.
    monitorModel()->dispatch()->postUnique(function, function->name() + QStringLiteral(" syncHwState"),
                                           [function] { function->syncHwState(); });
}

// --- usage events ---

VxOsdFunction *VxOsdSetting::reportedFunction(int action) const
{
    // Has to cover each entry of ReportedActions: an action without a case here gives null, and
    // the loops over that list skip it without an event.
    switch (action) {
    case VxDataCollection::ACT_POWER_LED_INDICATOR:
        return powerLedIndicator();
    case VxDataCollection::ACT_INPUT_AUTO_SWITCH:
        return inputAutoSwitch();
    case VxDataCollection::ACT_QUICK_INPUT_AUTO_SCAN:
        return quickInputAutoScan();
    case VxDataCollection::ACT_ALWAYS_ON_POWER_CHARGING:
        return alwaysOnPowerCharging();
    default:
        return nullptr;
    }
}

void VxOsdSetting::fireDataCollectionEvent(int action, int source)
{
    QString value;
    // The scan interval reports its current choice in lower case, the other actions report "on" or
    // "off". The cast in the else branch holds only as long as every other action in
    // reportedFunction() leads to an on/off function.
    if (action == VxDataCollection::ACT_QUICK_INPUT_AUTO_SCAN) {
        if (!quickInputAutoScan())
            return;
        value = quickInputAutoScan()->currentValue().toLower();
    } else {
        auto *function = static_cast<VxOsdOnOffFunction *>(reportedFunction(action));
        if (!function)
            return;
        value = function->state() ? QStringLiteral("on") : QStringLiteral("off");
    }
    fireCustomEvent(action, value, source, {});
}

// --- module operations ---

void VxOsdSetting::syncAtBeginning()
{
    if (!m_enabled || !monitorModel()->isFirstTimeConnected())
        return;
    // Report what the monitor holds, not the start values.
    for (int action : ReportedActions) {
        if (VxOsdFunction *function = reportedFunction(action))
            function->syncHwState();
    }
    // The reads above are done first, then the events are sent through runOnOwner(), because
    // fireDataCollectionEvent() belongs on the GUI thread.
    runOnOwner([this] {
        for (int action : ReportedActions) {
            VxOsdFunction *function = reportedFunction(action);
            if (!function)
                continue;
            const bool isChoice = action == VxDataCollection::ACT_QUICK_INPUT_AUTO_SCAN;
            // A switch is reported only if it is on, so a monitor whose power LED is off sends no
            // event for it. The scan interval is reported whenever the table names it.
            if (isChoice || static_cast<VxOsdOnOffFunction *>(function)->state())
                fireDataCollectionEvent(action, VxDataCollection::SOURCE_FIRST_CONNECTION);
        }
    });
}

VxSyncTasks *VxOsdSetting::syncPeriodically()
{
    if (!m_enabled)
        return nullptr;
    auto *tasks = new VxSyncTasks(QStringLiteral("VxOsdSetting"));
    // A name listed twice in the table has two objects here and is read twice per round. The tasks
    // hold plain pointers, so the functions must outlive them.
    for (VxOsdFunction *function : std::as_const(m_functions))
        tasks->addTask([function] { function->syncHwState(); });
    return tasks;
}

void VxOsdSetting::loadSettings()
{
    if (!m_enabled)
        return;
    for (VxOsdFunction *function : std::as_const(m_functions))
        function->loadSettings();
}

void VxOsdSetting::applyValues()
{
    if (!m_enabled)
        return;
    // Collects the functions whose applyValues() returned true, so that the others are not
    // reported as restored.
    QList<VxOsdFunction *> applied;
    for (VxOsdFunction *function : std::as_const(m_functions)) {
        if (function->applyValues())
            applied.append(function);
    }
    // The lambda borrows `applied` from this stack frame and therefore depends on runOnOwner()
    // finishing it before this method returns.
    runOnOwner([&] {
        for (int action : ReportedActions) {
            VxOsdFunction *function = reportedFunction(action);
            if (function && applied.contains(function))
                fireDataCollectionEvent(action, VxDataCollection::SOURCE_RESTORE);
        }
    });
}

#include "moc_VxOsdSetting.cpp"
