/*
 * Reads, writes, stores and restores the picture controls of one monitor, from brightness and
 * contrast to hue, gamma and uniformity. A setter registers its request in m_pendingRequests and
 * posts the write to the queue; member and setting change on the owner's thread, and only if the
 * write succeeded. The periodic sync runs the other way: queue tasks read the monitor and hand
 * over what differs. loadSettings() keeps stored values apart, under keys that carry the colour
 * mode, and applyValues() writes them later if that mode still holds. Brightness has its own route
 * through m_path and may be split with software dimming.
 */
#include "VxBrightness.h"

#include "VxBuiltInPanelBrightness.h"
#include "VxDdcBrightness.h"
#include "VxPictureVcpMaps.h"
#include "VxSoftwareDimming.h"

#include <VxDataCollection.h>
#include <VxMonitorModel.h>
#include <VxPlatform.h>
#include <VxPlatformNotifications.h>
#include <VxSyncTasks.h>
#include <VxUtils.h>
#include <XLog.h>

#include <QLoggingCategory>
#include <QMap>
#include <QMetaEnum>
#include <QMutexLocker>
#include <QThread>

#include <algorithm>
#include <limits>
#include <type_traits>

// One integer picture control: its property (also its setting name), the words its log
// lines use, its VCP code, member and change signal, and the values it takes: the range
// the picture page offers, or (`listed`) only the current colour mode's levels.
struct VxBrightness::IntControl
{
    // The spelling counts: intControl() searches by it, setterName() derives the request name from
    // it, and persist() uses it as the setting name.
    const char *property;
    const char *label;
    quint8 code;
    // A pointer to member lets one setter, one sync routine and one restore routine serve all
    // rows, through this->*control.member.
    int VxBrightness::*member;
    Changed changed;
    // A row that names no range gets 0 to 100, both ends included.
    int minimum = 0;
    int maximum = 100;
    // When set, minimum and maximum are not consulted; isOfferedLevel() decides instead.
    bool listed = false;
};

namespace {

const QString BrightnessKey = QStringLiteral("displayBrightness");
// Names both the queue task and the pending request, so begin(), force(), the posting and
// concludeWrite() must all use this same constant.
const QString SetBrightnessTask = QStringLiteral("setDisplayBrightness");
const QString SoftwareDimmingKey = QStringLiteral("softwareDimming");
// An older place of the switch, kept among the monitor's settings and not the module's;
// migrateLegacyDimmingSetting() moves it.
const QString LegacySoftwareDimmingKey = QStringLiteral("SoftwareDimming/state");
const QString SyncBaselineKey = QStringLiteral("syncBaseline");
// Takes the place of the colour mode in setting keys when there are no modes to tell apart, as in
// "Unsupported/displayBrightness".
const QString UnsupportedColorMode = QStringLiteral("Unsupported");

constexpr int MinBrightness = 0;
constexpr int MaxBrightness = 100;
// Sharpness and overall saturation are set in ten steps; the other controls in percent.
constexpr int MinStep = 1;
constexpr int MaxStep = 10;

// The name of the setter of a property: "displayContrast" -> "setDisplayContrast".
QString setterName(const char *property)
{
    // The name must not be empty, since its first character is read without a check.
    QString name = QString::fromLatin1(property);
    name[0] = name.at(0).toUpper();
    return QStringLiteral("set") + name;
}

// Enums are stored as plain integers, which is the form loadEnum() reads back. Pending requests
// compare values in this form too, so the requested and the current value must both pass through
// here.
template<typename T>
QVariant toSetting(T value)
{
    if constexpr (std::is_enum_v<T>)
        return QVariant(int(value));
    else
        return QVariant::fromValue(value);
}

// Enum types must be registered with Qt's meta-object system. For an enum value that has no key,
// valueToKey() returns null and the text is empty.
template<typename T>
QString valueText(T value)
{
    if constexpr (std::is_enum_v<T>)
        return QString::fromLatin1(QMetaEnum::fromType<T>().valueToKey(int(value)));
    else if constexpr (std::is_same_v<T, bool>)
        return value ? QStringLiteral("true") : QStringLiteral("false");
    else
        return QString::number(value);
}

// The package's own logging category ("corvane.ostrapackage"). The module is built into
// every package, so the name is found at run time from the package that owns the object.
QString packageCategory(const QObject *module)
{
    const QString package = VxUtils::packageName(module);
    if (package.isEmpty()) {
        qWarning() << "[VxBrightness] no package owns the module; logging under corvane.package";
        return QStringLiteral("corvane.package");
    }
    return QStringLiteral("corvane.") + package.toLower();
}

} // namespace

VxBrightness::VxBrightness(VxMonitorModel *model)
    : VxModelModuleInterface(model)
{
    // A built-in panel's brightness can be changed by the system at any time, so the module
    // listens for it and does not wait for a poll.
    if (model->isModelBuiltIn()) {
        VxPlatform::instance()->registerBrightnessChangeNotifications(model->info());
        connect(VxPlatformNotifications::instance(), &VxPlatformNotifications::systemBrightnessChanged, this,
                &VxBrightness::syncSystemBrightness);
    }
    // Created before the path, because VxDdcBrightness is handed this pointer.
    m_softwareDimming = new VxSoftwareDimming(this);
    // The route is chosen once and kept for the module's life; the code below calls read(),
    // write() and hold() on it without asking which one it is.
    if (model->isDDC())
        m_path = std::make_unique<VxDdcBrightness>(model, m_softwareDimming);
    else
        m_path = std::make_unique<VxBuiltInPanelBrightness>(model->info());
    // A colour mode keeps its own picture values on the monitor: read them back on a change.
    model->registerForceSyncPairs(model, &VxMonitorModel::colorModeChanged, QStringLiteral("VxBrightness"));
    // The mode's name is derived from the model and not stored here, so the model's signal is
    // passed on as this module's own.
    connect(model, &VxMonitorModel::colorModeChanged, this, &VxBrightness::colorModeNameChanged);
}

VxBrightness::~VxBrightness() = default;

// --- logging ---

const QLoggingCategory &VxBrightness::logCategory(LogTag tag) const
{
    // Each category is looked up once per package copy of this code and kept.
    switch (tag) {
    case LogTag::Sync: {
        // The static is set up by the first call, so the package found for that first object also
        // names the category for later objects of the same copy.
        static const QLoggingCategory &category =
            XLog::categoryFor(packageCategory(this), QStringLiteral("vxbrightness"), QStringLiteral("SYNC"));
        return category;
    }
    case LogTag::Apply: {
        static const QLoggingCategory &category =
            XLog::categoryFor(packageCategory(this), QStringLiteral("vxbrightness"), QStringLiteral("APPLY"));
        return category;
    }
    case LogTag::None:
        break;
    }
    static const QLoggingCategory &category = XLog::categoryFor(packageCategory(this), QStringLiteral("vxbrightness"));
    return category;
}

// --- the integer picture controls ---

const VxBrightness::IntControl &VxBrightness::intControl(const char *property)
{
    // Static, so references and pointers to rows stay valid for the life of the program; queue
    // tasks and restore steps rely on that when they keep them for later. A row that ends after
    // its signal takes the range 0 to 100, and the level row gives 0, 0 because its values come
    // from the colour mode.
    static const IntControl controls[] = {
        {"displayContrast", "contrast", VxPictureVcpMaps::VcpContrast, &VxBrightness::m_displayContrast,
         &VxBrightness::displayContrastChanged},
        {"displaySharpness", "sharpness", VxPictureVcpMaps::VcpSharpness, &VxBrightness::m_displaySharpness,
         &VxBrightness::displaySharpnessChanged, MinStep, MaxStep},
        {"displayHue", "hue", 0x90, &VxBrightness::m_displayHue, &VxBrightness::displayHueChanged},
        {"displayHueR", "hue R", 0x9B, &VxBrightness::m_displayHueR, &VxBrightness::displayHueRChanged},
        {"displayHueY", "hue Y", 0x9C, &VxBrightness::m_displayHueY, &VxBrightness::displayHueYChanged},
        {"displayHueG", "hue G", 0x9D, &VxBrightness::m_displayHueG, &VxBrightness::displayHueGChanged},
        {"displayHueC", "hue C", 0x9E, &VxBrightness::m_displayHueC, &VxBrightness::displayHueCChanged},
        {"displayHueB", "hue B", 0x9F, &VxBrightness::m_displayHueB, &VxBrightness::displayHueBChanged},
        {"displayHueM", "hue M", 0xA0, &VxBrightness::m_displayHueM, &VxBrightness::displayHueMChanged},
        {"displaySaturation", "saturation", 0x8A, &VxBrightness::m_displaySaturation,
         &VxBrightness::displaySaturationChanged, MinStep, MaxStep},
        {"displaySaturationR", "saturation R", 0x59, &VxBrightness::m_displaySaturationR,
         &VxBrightness::displaySaturationRChanged},
        {"displaySaturationY", "saturation Y", 0x5A, &VxBrightness::m_displaySaturationY,
         &VxBrightness::displaySaturationYChanged},
        {"displaySaturationG", "saturation G", 0x5B, &VxBrightness::m_displaySaturationG,
         &VxBrightness::displaySaturationGChanged},
        {"displaySaturationC", "saturation C", 0x5C, &VxBrightness::m_displaySaturationC,
         &VxBrightness::displaySaturationCChanged},
        {"displaySaturationB", "saturation B", 0x5D, &VxBrightness::m_displaySaturationB,
         &VxBrightness::displaySaturationBChanged},
        {"displaySaturationM", "saturation M", 0x5E, &VxBrightness::m_displaySaturationM,
         &VxBrightness::displaySaturationMChanged},
        {"displayColorTemperatureR", "color temperature R", VxPictureVcpMaps::VcpRedGain,
         &VxBrightness::m_displayColorTemperatureR, &VxBrightness::displayColorTemperatureRChanged},
        {"displayColorTemperatureG", "color temperature G", VxPictureVcpMaps::VcpGreenGain,
         &VxBrightness::m_displayColorTemperatureG, &VxBrightness::displayColorTemperatureGChanged},
        {"displayColorTemperatureB", "color temperature B", VxPictureVcpMaps::VcpBlueGain,
         &VxBrightness::m_displayColorTemperatureB, &VxBrightness::displayColorTemperatureBChanged},
        {"displayLevel", "level", VxPictureVcpMaps::VcpLevel, &VxBrightness::m_displayLevel,
         &VxBrightness::displayLevelChanged, 0, 0, true},
    };
    // Compares the text, not the pointer, so a name spelled out at any call site finds its row.
    for (const IntControl &control : controls) {
        if (qstrcmp(control.property, property) == 0)
            return control;
    }
    // Reaching this point is undefined behaviour, so a caller must pass a name that stands in the
    // table, letter for letter. Adding a control means adding its row before anything asks for it.
    Q_UNREACHABLE();
    return controls[0];
}

QList<const VxBrightness::IntControl *> VxBrightness::axisControls(bool hue, bool sixAxis)
{
    // Both lists run through the axes in the same order, R, Y, G, C, B, M. addPictureSyncTasks()
    // pairs them by index, so a change of order in one must be made in the other.
    static const char *const hueProperties[] = {"displayHueR", "displayHueY", "displayHueG",
                                                "displayHueC", "displayHueB", "displayHueM"};
    static const char *const saturationProperties[] = {"displaySaturationR", "displaySaturationY",
                                                       "displaySaturationG", "displaySaturationC",
                                                       "displaySaturationB", "displaySaturationM"};
    // Without six axes there is one overall control: (true, false) gives displayHue alone and
    // (false, false) gives displaySaturation alone.
    if (!sixAxis)
        return {&intControl(hue ? "displayHue" : "displaySaturation")};
    QList<const IntControl *> controls;
    for (const char *property : hue ? hueProperties : saturationProperties)
        controls.append(&intControl(property));
    return controls;
}

// --- schema ---

void VxBrightness::readSchemaExt(const QByteArray &xml)
{
    // Decides whether hue and saturation mean one control or six in sync, load and apply, so the
    // schema has to be read before any of them.
    m_sixAxisEnable = loadVCPFunctionOnOffByCategory(xml, QStringLiteral("SixAxis"));
    // A built-in panel has the function whatever its schema says.
    m_brightnessSyncEnable =
        monitorModel()->isModelBuiltIn() || loadVCPFunctionOnOffByCategory(xml, QStringLiteral("Brightness Sync"));

    // Only names the module knows become choices: an unknown one must not offer a preset
    // the monitor never named.
    const auto switchedOn = [&xml](const QString &category) {
        // A QMap is walked in key order, so the choices come out sorted by name and not in the
        // order of the schema.
        QMap<QString, bool> switches;
        loadVCPFunctionsOnOffByCategory(xml, category, switches);
        QStringList names;
        for (auto it = switches.cbegin(); it != switches.cend(); ++it) {
            if (it.value())
                names.append(it.key());
        }
        return names;
    };
    // The parsers answer an unknown name with the fallback, so a fallback result is believed only
    // when the name is the fallback's own. For gamma, a name parsed to something other than sRGB
    // passes, "sRGB" passes by its name, and any other name that ends up as sRGB is dropped with a
    // warning.
    const auto known = [](const QString &category, const QString &name, int parsed, int fallback) {
        if (parsed != fallback
            || name == QLatin1String(category == QLatin1String("ColorTemperature") ? "5000" : "sRGB"))
            return true;
        qWarning() << "[VxBrightness] unknown" << category << "name in the extended schema:" << name;
        return false;
    };

    // Emptied first, so reading a schema again replaces the choices and does not add to them.
    m_supportedGamma.clear();
    for (const QString &name : switchedOn(QStringLiteral("Gamma"))) {
        const VxVCPNode::Gamma gamma = stringToGamma(name);
        // Two names can parse to the same value; the second is skipped so that a choice is offered
        // once.
        if (known(QStringLiteral("Gamma"), name, gamma, VxVCPNode::Gamma_sRGB) && !m_supportedGamma.contains(gamma))
            m_supportedGamma.append(gamma);
    }
    m_supportedGamut.clear();
    for (const QString &name : switchedOn(QStringLiteral("Gamut"))) {
        const VxVCPNode::Gamut gamut = stringToGamut(name);
        if (known(QStringLiteral("Gamut"), name, gamut, VxVCPNode::Gamut_sRGB) && !m_supportedGamut.contains(gamut))
            m_supportedGamut.append(gamut);
    }
    QList<VxVCPNode::ColorTemperature> presets;
    for (const QString &name : switchedOn(QStringLiteral("ColorTemperature"))) {
        const VxVCPNode::ColorTemperature preset = stringToColorTemperature(name);
        if (known(QStringLiteral("ColorTemperature"), name, preset, VxVCPNode::ColorTemperature_5000)
            && !presets.contains(preset))
            presets.append(preset);
    }
    if (presets.isEmpty()) {
        // A monitor that names no presets offers the three common ones.
        presets = {VxVCPNode::ColorTemperature_5000, VxVCPNode::ColorTemperature_6500,
                   VxVCPNode::ColorTemperature_9300};
    }
    m_supportedPresetColorTemp = presets;
}

VxVCPNode::Gamma VxBrightness::stringToGamma(const QString &name) const
{
    return VxPictureVcpMaps::stringToGamma(name);
}

VxVCPNode::Gamut VxBrightness::stringToGamut(const QString &name) const
{
    return VxPictureVcpMaps::stringToGamut(name);
}

VxVCPNode::ColorTemperature VxBrightness::stringToColorTemperature(const QString &name) const
{
    return VxPictureVcpMaps::stringToColorTemperature(name);
}

// --- keys and requests ---

QString VxBrightness::brightnessSettingKey(const QString &name) const
{
    const VxMonitorModel *model = monitorModel();
    // With a mode named "Game", displayContrast is kept under "Game/displayContrast"; without
    // DDC/CI or without colour modes it is "Unsupported/displayContrast". An empty result means
    // neither load nor store, and callers must test for it before using the key.
    if (!model->isDDC() || model->colorModeNodes().isEmpty())
        return QStringLiteral("%1/%2").arg(UnsupportedColorMode, name);
    // A monitor with colour modes keeps its values per mode: while the mode is unknown
    // there is no key, so nothing of another mode is loaded or overwritten.
    const VxVCPNode *mode = model->colorMode();
    return mode ? QStringLiteral("%1/%2").arg(mode->name(), name) : QString();
}

void VxBrightness::persist(const QString &name, const QVariant &value)
{
    const QString key = brightnessSettingKey(name);
    if (key.isEmpty()) {
        qCInfo(logCategory(LogTag::None)).noquote() << "colour mode unknown:" << name << "not remembered";
        return;
    }
    setModuleSetting(key, value);
}

// Stores what was read from the monitor or the system; a value the module has written goes
// straight to persist(). m_storedValuesPending is set by loadSettings() when a DDC/CI monitor has
// colour modes but the current one is unknown, and a later load with a known mode clears it.
void VxBrightness::persistReading(const QString &name, const QVariant &value)
{
    // A mode read after the start-up's load still has the user's values stored: a reading
    // must not replace them before they were loaded.
    if (m_storedValuesPending) {
        qCInfo(logCategory(LogTag::Sync)).noquote() << "stored values not loaded yet:" << name << "not remembered";
        return;
    }
    persist(name, value);
}

bool VxBrightness::isDimmingActive() const
{
    return m_softwareDimming->active();
}

bool VxBrightness::isOfferedLevel(int value) const
{
    // With no known mode no level counts as offered, so it is neither written nor taken over from
    // a reading.
    const VxVCPNode *mode = monitorModel()->colorMode();
    return mode && mode->levelList().contains(QVariant(value));
}

// A reading outside the range is dropped, while a setter clamps its value: a sharpness of 0 or 11
// read from the monitor leaves the current one, because its range is 1 to 10.
bool VxBrightness::acceptsReading(const IntControl &control, int value) const
{
    const bool valid = control.listed ? isOfferedLevel(value) : value >= control.minimum && value <= control.maximum;
    if (!valid) {
        qCWarning(logCategory(LogTag::Sync)).noquote()
            << control.label << value << "from the monitor is out of range; keeping the current value";
    }
    return valid;
}

// --- brightness ---

void VxBrightness::setHardwareBrightnessEnable(bool enable)
{
    if (enable == m_hardwareBrightnessEnable)
        return;
    // Changes the flag and writes nothing. runBrightnessTask() looks at it when a write runs, and
    // holdBrightness() notes it when a sync list is built.
    m_hardwareBrightnessEnable = enable;
    Q_EMIT hardwareBrightnessEnableChanged();
}

void VxBrightness::setDisplayBrightness(int value, bool force, bool byUser)
{
    // Clamped before the comparison below, so a request for 150 while 100 is held counts as a
    // request for 100.
    value = std::clamp(value, MinBrightness, MaxBrightness);
    // Dimming that the desktop could not show may work now: the split below then uses it.
    if (byUser && QThread::currentThread() == thread())
        m_softwareDimming->recheckSupport();
    // begin() gets the requested and the held value and says whether there is anything to do;
    // `force` carries a request past its refusal.
    if (!m_pendingRequests.begin(SetBrightnessTask, value, m_displayBrightness) && !force)
        return;
    // Also reached by a forced request that begin() turned down, so the request is registered
    // under the name and value that concludeWrite() later finishes.
    m_pendingRequests.force(SetBrightnessTask, value);
    postUniqueAtFront(this, SetBrightnessTask, [this, value, byUser] { runBrightnessTask(value, byUser); });
}

void VxBrightness::runBrightnessTask(int value, bool byUser)
{
    // Software dimming and the switch that leaves the backlight alone belong to a DDC/CI
    // monitor; a built-in panel's brightness is the system's and always written whole.
    const bool ddc = monitorModel()->isDDC();
    const bool dimming = ddc && isDimmingActive();
    const bool leftAlone = ddc && !m_hardwareBrightnessEnable;
    // A backlight that is left alone counts as written without any access to the monitor. With the
    // hardware switch off and dimming on, a request for 40 therefore skips write(), still moves
    // the mask and is committed as 40. On a built-in panel both flags are false, so write() is
    // always called.
    const bool written = leftAlone || m_path->write(value, dimming, logCategory(LogTag::None));
    // The mask follows only a split the monitor took, so both halves stay together.
    if (written && dimming)
        m_softwareDimming->adjustOpacity(value);
    concludeBrightnessWrite(value, written, byUser);
}

void VxBrightness::concludeBrightnessWrite(int value, bool written, bool byUser)
{
    // The lambdas capture locals by reference, which holds only because runOnOwner() returns after
    // the call has been carried out.
    runOnOwner([&] {
        concludeWrite(
            SetBrightnessTask, value, written, [&] { commitDisplayBrightness(value, byUser); },
            [this] { Q_EMIT displayBrightnessChanged(false); });
    });
}

// For a value the module has written. Member and setting change before the signal, so a receiver
// that reads the property back finds the new value.
void VxBrightness::commitDisplayBrightness(int value, bool byUser)
{
    m_displayBrightness = value;
    persist(BrightnessKey, value);
    Q_EMIT displayBrightnessChanged(byUser);
}

// For a value found on the monitor or in the system. It differs from commitDisplayBrightness() in
// two ways: storing goes through persistReading(), which may hold it back, and the signal says
// that the user did not cause it.
void VxBrightness::adoptDisplayBrightness(int value)
{
    m_displayBrightness = value;
    persistReading(BrightnessKey, value);
    Q_EMIT displayBrightnessChanged(false);
}

// GUI thread. A view that follows the user's hand (a dragged slider) already shows the
// requested value: when the monitor refused it, signalling the unchanged property brings
// the view back to what monitor and module hold.
void VxBrightness::concludeWrite(const QString &setter, const QVariant &requested, bool written,
                                 const std::function<void()> &commit, const std::function<void()> &signal)
{
    if (written)
        commit();
    else
        signal();
    // Done after a refusal as well, otherwise the entry made by begin() would stay open. It comes
    // last, so the member has settled before the request is closed.
    m_pendingRequests.finish(setter, requested);
}

void VxBrightness::syncSystemBrightness()
{
    // A DDC/CI monitor's backlight is not the system's: the periodic sync reads it.
    if (monitorModel()->isDDC())
        return;
    // Read at once and outside a periodic round, hence no task list.
    const std::optional<int> value = m_path->read(nullptr, logCategory(LogTag::Sync));
    if (!value)
        return;
    runOnOwner([&] {
        // Compared inside the hand-over because the member is changed on the owner's thread. A
        // notification for a value the module has already committed ends here, without a second
        // store or signal.
        if (*value == m_displayBrightness)
            return;
        qCInfo(logCategory(LogTag::Sync)).noquote() << "system brightness changed:" << *value;
        adoptDisplayBrightness(*value);
    });
}

void VxBrightness::holdBrightness(VxSyncTasks *tasks) const
{
    // Has to run while the list is built: syncHardwareBrightness() later asks the list for these
    // values and not the live members, which may have changed by then.
    tasks->holdProperty("hardwareBrightnessEnable");
    tasks->holdProperty("displayBrightness");
    m_path->hold(tasks);
}

void VxBrightness::syncHardwareBrightness(VxSyncTasks *tasks)
{
    // With the hardware switch off, writes leave the backlight alone, so its reading says nothing
    // about the brightness the module holds and is not adopted.
    if (!tasks->held(QStringLiteral("hardwareBrightnessEnable")).toBool())
        return;
    const std::optional<int> value = m_path->read(tasks, logCategory(LogTag::Sync));
    if (!value)
        return;
    // Asking the DDC/CI class directly is possible here because syncPeriodically() builds no list
    // for other monitors.
    const bool dimming = VxDdcBrightness::heldDimming(tasks);
    // Value and dimming state are captured as copies, since the adoption can run after this method
    // has returned.
    tasks->adopt(BrightnessKey, *value, [this, value = *value, dimming] { adoptHardwareBrightness(value, dimming); });
}

void VxBrightness::adoptHardwareBrightness(int value, bool dimming)
{
    // The reading was split as the dimming stood when the list was built: a switch turned
    // since then makes it mean something else, and the next sync reads it afresh.
    if (dimming != isDimmingActive()) {
        qCInfo(logCategory(LogTag::Sync)).noquote()
            << "dimming switched during the sync; hardware brightness" << value << "not adopted";
        return;
    }
    // Comes before the comparison below on purpose: if the reading is 40 and 40 is already held,
    // the mask is still brought in line with it, but nothing is stored or signalled.
    if (dimming)
        m_softwareDimming->adjustOpacity(value);
    if (value == m_displayBrightness)
        return;
    qCInfo(logCategory(LogTag::Sync)).noquote() << "hardware brightness changed:" << value;
    adoptDisplayBrightness(value);
    // A value that first appears on a new connection is reported with a source of its own, so it
    // does not count as a later change on the monitor.
    const int source = monitorModel()->isFirstTimeConnected() ? VxDataCollection::SOURCE_FIRST_CONNECTION
                                                              : VxDataCollection::SOURCE_SYNC;
    fireCustomEvent(VxDataCollection::ACT_BRIGHTNESS, QString(), source, {QString::number(value)});
}

// --- the picture setters ---

template<typename T>
void VxBrightness::postPictureWrite(const QString &setter, const char *property, T VxBrightness::*member, T value,
                                    quint8 code, int vcpValue, const QString &logLine, Changed changed)
{
    // The task runs after the setter has returned, so it copies everything it needs. The lambdas
    // inside it may capture by reference, because runOnOwner() finishes before the task does.
    postUniqueAtFront(this, setter, [=] {
        qCInfo(logCategory(LogTag::None)).noquote() << logLine;
        const bool written = setVCP(code, vcpValue);
        if (!written) {
            qCWarning(logCategory(LogTag::None)).noquote()
                << "the monitor refused" << property << valueText(value) << "at VCP" << Qt::hex << code;
        }
        const auto commit = [&] {
            // Member, then setting, then signal, and only after a successful write; until then the
            // property keeps showing the old value.
            this->*member = value;
            persist(QString::fromLatin1(property), toSetting(value));
            Q_EMIT(this->*changed)();
        };
        // Sent after a refusal, with the member unchanged, so that a view showing the requested
        // value reads the old one back.
        const auto signal = [&] { Q_EMIT(this->*changed)(); };
        runOnOwner([&] { concludeWrite(setter, toSetting(value), written, commit, signal); });
    });
}

void VxBrightness::setIntControl(const IntControl &control, int value)
{
    if (control.listed) {
        // Levels are separate choices and not a range, so a wrong one is refused. Moving it to the
        // nearest value could pick something the mode does not offer.
        if (!isOfferedLevel(value)) {
            qCWarning(logCategory(LogTag::None)).noquote()
                << control.label << value << "is not offered by the colour mode; not written";
            return;
        }
    } else {
        // Sharpness 0 becomes 1 and 15 becomes 10; contrast 120 becomes 100.
        value = std::clamp(value, control.minimum, control.maximum);
    }
    const QString setter = setterName(control.property);
    // Compares the clamped value, so asking for contrast 120 while 100 is held is compared as 100
    // with 100.
    if (!m_pendingRequests.begin(setter, value, this->*control.member))
        return;
    const QString line = QStringLiteral("set %1: %2").arg(QLatin1String(control.label)).arg(value);
    // An integer control goes to the monitor as it is, so the value is passed twice: once for the
    // member and once as the VCP value. The enum setters translate theirs first.
    postPictureWrite(setter, control.property, control.member, value, control.code, value, line, control.changed);
}

// This setter and the integer ones after it differ only in the row they pick; checking, posting
// and committing happen in setIntControl(). The name must match its row exactly, as intControl()
// has no answer for an unknown one.
void VxBrightness::setDisplayContrast(int value)
{
    setIntControl(intControl("displayContrast"), value);
}
void VxBrightness::setDisplaySharpness(int value)
{
    setIntControl(intControl("displaySharpness"), value);
}
void VxBrightness::setDisplayHue(int value)
{
    setIntControl(intControl("displayHue"), value);
}
void VxBrightness::setDisplayHueR(int value)
{
    setIntControl(intControl("displayHueR"), value);
}
void VxBrightness::setDisplayHueY(int value)
{
    setIntControl(intControl("displayHueY"), value);
}
void VxBrightness::setDisplayHueG(int value)
{
    setIntControl(intControl("displayHueG"), value);
}
void VxBrightness::setDisplayHueC(int value)
{
    setIntControl(intControl("displayHueC"), value);
}
void VxBrightness::setDisplayHueB(int value)
{
    setIntControl(intControl("displayHueB"), value);
}
void VxBrightness::setDisplayHueM(int value)
{
    setIntControl(intControl("displayHueM"), value);
}
void VxBrightness::setDisplaySaturation(int value)
{
    setIntControl(intControl("displaySaturation"), value);
}
void VxBrightness::setDisplaySaturationR(int value)
{
    setIntControl(intControl("displaySaturationR"), value);
}
void VxBrightness::setDisplaySaturationY(int value)
{
    setIntControl(intControl("displaySaturationY"), value);
}
void VxBrightness::setDisplaySaturationG(int value)
{
    setIntControl(intControl("displaySaturationG"), value);
}
void VxBrightness::setDisplaySaturationC(int value)
{
    setIntControl(intControl("displaySaturationC"), value);
}
void VxBrightness::setDisplaySaturationB(int value)
{
    setIntControl(intControl("displaySaturationB"), value);
}
void VxBrightness::setDisplaySaturationM(int value)
{
    setIntControl(intControl("displaySaturationM"), value);
}
void VxBrightness::setDisplayColorTemperatureR(int value)
{
    setIntControl(intControl("displayColorTemperatureR"), value);
}
void VxBrightness::setDisplayColorTemperatureG(int value)
{
    setIntControl(intControl("displayColorTemperatureG"), value);
}
void VxBrightness::setDisplayColorTemperatureB(int value)
{
    setIntControl(intControl("displayColorTemperatureB"), value);
}
void VxBrightness::setDisplayLevel(int value)
{
    setIntControl(intControl("displayLevel"), value);
}

void VxBrightness::setDisplayGammaValue(int value)
{
    // Checked before the cast, so a number that names no gamma never becomes an enum value and
    // reaches neither the monitor nor the settings. The colour temperature and gamut versions
    // below do the same.
    if (!isEnumValue<VxVCPNode::Gamma>(value)) {
        qWarning() << "[VxBrightness] gamma" << value << "names no gamma; not written";
        return;
    }
    setDisplayGamma(VxVCPNode::Gamma(value));
}

void VxBrightness::setDisplayColorTemperatureValue(int value)
{
    if (!isEnumValue<VxVCPNode::ColorTemperature>(value)) {
        qWarning() << "[VxBrightness] colour temperature" << value << "names no preset; not written";
        return;
    }
    setDisplayColorTemperature(VxVCPNode::ColorTemperature(value));
}

void VxBrightness::setDisplayGamutValue(int value)
{
    if (!isEnumValue<VxVCPNode::Gamut>(value)) {
        qWarning() << "[VxBrightness] gamut" << value << "names no gamut; not written";
        return;
    }
    setDisplayGamut(VxVCPNode::Gamut(value));
}

void VxBrightness::setDisplayGamma(VxVCPNode::Gamma gamma)
{
    // Translated before begin() is called; a gamma without a monitor value returns here and leaves
    // no pending request behind.
    const std::optional<int> vcpValue = VxPictureVcpMaps::gammaToVcp(gamma);
    if (!vcpValue) {
        qCWarning(logCategory(LogTag::None)).noquote() << "no monitor value for gamma" << int(gamma) << "; not written";
        return;
    }
    const QString setter = QStringLiteral("setDisplayGamma");
    // Both values go through toSetting(), so two integers are compared, in the same form that
    // postPictureWrite() later uses to finish the request.
    if (!m_pendingRequests.begin(setter, toSetting(gamma), toSetting(m_displayGamma)))
        return;
    postPictureWrite(setter, "displayGamma", &VxBrightness::m_displayGamma, gamma, VxPictureVcpMaps::VcpGamma,
                     *vcpValue, QStringLiteral("set gamma: ") + valueText(gamma), &VxBrightness::displayGammaChanged);
}

void VxBrightness::setDisplayColorTemperature(VxVCPNode::ColorTemperature temperature)
{
    const std::optional<int> vcpValue = VxPictureVcpMaps::colorTemperatureToVcp(temperature);
    if (!vcpValue) {
        qCWarning(logCategory(LogTag::None)).noquote()
            << "no monitor value for color temperature" << int(temperature) << "; not written";
        return;
    }
    const QString setter = QStringLiteral("setDisplayColorTemperature");
    if (!m_pendingRequests.begin(setter, toSetting(temperature), toSetting(m_displayColorTemperature)))
        return;
    // Writes the preset alone. The red, green and blue gains have their own setters and are not
    // sent along, not even for the user-defined preset.
    postPictureWrite(setter, "displayColorTemperature", &VxBrightness::m_displayColorTemperature, temperature,
                     VxPictureVcpMaps::VcpColorPreset, *vcpValue,
                     QStringLiteral("set color temperature: ") + valueText(temperature),
                     &VxBrightness::displayColorTemperatureChanged);
}

void VxBrightness::setDisplayGamut(VxVCPNode::Gamut gamut)
{
    const std::optional<int> vcpValue = VxPictureVcpMaps::gamutToVcp(gamut);
    if (!vcpValue) {
        qCWarning(logCategory(LogTag::None)).noquote() << "no monitor value for gamut" << int(gamut) << "; not written";
        return;
    }
    const QString setter = QStringLiteral("setDisplayGamut");
    if (!m_pendingRequests.begin(setter, toSetting(gamut), toSetting(m_displayGamut)))
        return;
    postPictureWrite(setter, "displayGamut", &VxBrightness::m_displayGamut, gamut, VxPictureVcpMaps::VcpGamut,
                     *vcpValue, QStringLiteral("set gamut: ") + valueText(gamut), &VxBrightness::displayGamutChanged);
}

void VxBrightness::setDisplayUniformity(bool on)
{
    const QString setter = QStringLiteral("setDisplayUniformity");
    if (!m_pendingRequests.begin(setter, on, m_displayUniformity))
        return;
    // The monitor gets 1 for on and 0 for off, and syncUniformity() reads it back the same way.
    postPictureWrite(setter, "displayUniformity", &VxBrightness::m_displayUniformity, on,
                     VxPictureVcpMaps::VcpUniformity, on ? 1 : 0, QStringLiteral("set uniformity: ") + valueText(on),
                     &VxBrightness::displayUniformityChanged);
}

void VxBrightness::setBacklightControlEnabled(bool enabled)
{
    if (enabled == m_backlightControlEnabled)
        return;
    // Sets a flag of the module and writes nothing to the monitor. It is separate from
    // m_backlightControlOn, which syncBacklightControl() fills from a reading.
    m_backlightControlEnabled = enabled;
    Q_EMIT backlightControlEnabledChanged();
}

// --- sync ---

void VxBrightness::syncAtBeginning()
{
    // Brings in the panel's present brightness at the start, since notifications tell only of
    // later changes.
    if (monitorModel()->isModelBuiltIn())
        syncSystemBrightness();
    if (!monitorModel()->isFirstTimeConnected())
        return;
    // Reports the dimming only when it is active at the first connection; an inactive one sends
    // nothing.
    if (isDimmingActive())
        fireOnOffEvent(VxDataCollection::ACT_SOFTWARE_DIMMING, true, VxDataCollection::SOURCE_FIRST_CONNECTION, {});
}

VxSyncTasks *VxBrightness::syncPeriodically()
{
    // The mode's capabilities decide what is read, so an unknown mode means no sync at all in this
    // round. Returning nullptr says that there is nothing to do.
    VxVCPNode *mode = monitorModel()->colorMode();
    if (!monitorModel()->isDDC() || !mode)
        return nullptr;
    VxSyncTasks *tasks = newSyncTasks();
    // Held before the first task is added, because that task depends on the values noted here.
    holdBrightness(tasks);
    // The task keeps a plain pointer to its own list, so the list must live until its tasks have
    // run.
    tasks->addTask([this, tasks] {
        qCInfo(roundLog()).noquote() << "[VxBrightness] sync:" << monitorModel()->modelName();
        syncHardwareBrightness(tasks);
    });
    addPictureSyncTasks(tasks, mode);
    return tasks;
}

void VxBrightness::addPictureSyncTasks(VxSyncTasks *tasks, VxVCPNode *mode)
{
    // Only FunctionOn counts. A flag with another value that is not "off" gets no read here, which
    // matters for contrast, where loadPictureSettings() is less strict.
    const auto on = [](int flag) { return flag == VxVCPNode::FunctionOn; };
    const auto addIntControl = [this, tasks](const char *property) {
        // Points into the static table, so it is still valid when the task runs later.
        const IntControl *control = &intControl(property);
        tasks->holdProperty(control->property);
        tasks->addTask([this, tasks, control] { syncIntControl(tasks, *control); });
    };
    if (on(mode->contrastEnable()))
        addIntControl("displayContrast");
    if (on(mode->sharpnessEnable()))
        addIntControl("displaySharpness");
    if (on(mode->customColorTempEnable()) || on(mode->presetColorTempEnable())) {
        // All four are held now, although the gains may never be read: syncColorTemperature() adds
        // their tasks while the queue is already running, too late to note the values from before
        // the round.
        for (const char *property : {"displayColorTemperature", "displayColorTemperatureR", "displayColorTemperatureG",
                                     "displayColorTemperatureB"})
            tasks->holdProperty(property);
        tasks->addTask([this, tasks] { syncColorTemperature(tasks); });
    }
    const bool hue = on(mode->hueEnable());
    const bool saturation = on(mode->saturationEnable());
    if (hue || saturation) {
        const bool sixAxis = m_sixAxisEnable;
        const QList<const IntControl *> hues = hue ? axisControls(true, sixAxis) : QList<const IntControl *>{};
        const QList<const IntControl *> saturations =
            saturation ? axisControls(false, sixAxis) : QList<const IntControl *>{};
        for (const QList<const IntControl *> *controls : {&hues, &saturations}) {
            for (const IntControl *control : *controls)
                tasks->holdProperty(control->property);
        }
        // Axis by axis, hue before saturation, one read per task.
        const qsizetype axes = std::max(hues.size(), saturations.size());
        // With six axes and both functions on this gives twelve tasks: hue R, saturation R, hue Y,
        // saturation Y and so on. If one list is shorter or empty, value() returns a null pointer
        // past its end and that half is skipped.
        for (qsizetype axis = 0; axis < axes; ++axis) {
            for (const IntControl *control : {hues.value(axis), saturations.value(axis)}) {
                if (control)
                    tasks->addTask([this, tasks, control] { syncIntControl(tasks, *control); });
            }
        }
    }
    if (on(mode->gammaEnable())) {
        tasks->holdProperty("displayGamma");
        tasks->addTask([this, tasks] { syncGamma(tasks); });
    }
    if (on(mode->gamutEnable())) {
        tasks->holdProperty("displayGamut");
        tasks->addTask([this, tasks] { syncGamut(tasks); });
    }
    if (on(mode->backlightControlEnable())) {
        tasks->holdProperty("backlightControlOn");
        tasks->addTask([this, tasks] { syncBacklightControl(tasks); });
    }
    if (on(mode->uniformityEnable())) {
        tasks->holdProperty("displayUniformity");
        tasks->addTask([this, tasks] { syncUniformity(tasks); });
    }
    // The level has no flag of its own; a mode that lists levels offers it.
    if (!mode->levelList().isEmpty())
        addIntControl("displayLevel");
}

template<typename T>
void VxBrightness::adoptFromMonitor(VxSyncTasks *tasks, const char *property, T VxBrightness::*member, T value,
                                    const char *label, Changed changed)
{
    // The comparison is made inside the adoption, with the member as it is then, so a value that
    // has meanwhile become the same causes no store and no signal. The list gets the value in its
    // own type, while the setting gets the plain form from toSetting().
    tasks->adopt(QString::fromLatin1(property), QVariant::fromValue(value), [=] {
        if (this->*member == value)
            return;
        qCInfo(logCategory(LogTag::Sync)).noquote() << label << "changed:" << valueText(value);
        this->*member = value;
        persistReading(QString::fromLatin1(property), toSetting(value));
        Q_EMIT(this->*changed)();
    });
}

void VxBrightness::syncIntControl(VxSyncTasks *tasks, const IntControl &control)
{
    int value = 0;
    // A failed read stops before the range check, so the untouched 0 is never mistaken for a
    // reading.
    if (!getVCP(control.code, value) || !acceptsReading(control, value))
        return;
    adoptFromMonitor(tasks, control.property, control.member, value, control.label, control.changed);
}

void VxBrightness::syncColorTemperature(VxSyncTasks *tasks)
{
    const QString name = QStringLiteral("displayColorTemperature");
    int value = 0;
    if (!getVCP(VxPictureVcpMaps::VcpColorPreset, value))
        return;
    const std::optional<VxVCPNode::ColorTemperature> temperature = VxPictureVcpMaps::colorTemperatureFromVcp(value);
    // A preset the module cannot name changes nothing, and the gains are not read either. The log
    // takes the held copy from the list, not the member, because this runs on the queue.
    if (!temperature) {
        qCWarning(logCategory(LogTag::Sync)).noquote()
            << "unknown color temperature value" << value << "; keeping"
            << valueText(tasks->held(name).value<VxVCPNode::ColorTemperature>());
        return;
    }
    adoptFromMonitor(tasks, "displayColorTemperature", &VxBrightness::m_displayColorTemperature, *temperature,
                     "color temperature", &VxBrightness::displayColorTemperatureChanged);
    // The gains are followed only for the user-defined preset; with a fixed one their last known
    // values stay as they are.
    if (*temperature != VxVCPNode::ColorTemperature_UserDefine)
        return;
    // Each gain is read in a queue task of its own, right after this one.
    for (const char *gain : {"displayColorTemperatureR", "displayColorTemperatureG", "displayColorTemperatureB"}) {
        const IntControl *control = &intControl(gain);
        tasks->addNextTask([this, tasks, control] { syncIntControl(tasks, *control); });
    }
}

void VxBrightness::syncGamma(VxSyncTasks *tasks)
{
    int value = 0;
    if (!getVCP(VxPictureVcpMaps::VcpGamma, value))
        return;
    const std::optional<VxVCPNode::Gamma> gamma = VxPictureVcpMaps::gammaFromVcp(value);
    // As with the colour temperature, a value without a counterpart is logged and the held gamma
    // stays; nothing is guessed from it.
    if (!gamma) {
        qCWarning(logCategory(LogTag::Sync)).noquote()
            << "unknown gamma value" << value << "; keeping"
            << valueText(tasks->held(QStringLiteral("displayGamma")).value<VxVCPNode::Gamma>());
        return;
    }
    adoptFromMonitor(tasks, "displayGamma", &VxBrightness::m_displayGamma, *gamma, "gamma",
                     &VxBrightness::displayGammaChanged);
}

void VxBrightness::syncGamut(VxSyncTasks *tasks)
{
    int value = 0;
    if (!getVCP(VxPictureVcpMaps::VcpGamut, value))
        return;
    const std::optional<VxVCPNode::Gamut> gamut = VxPictureVcpMaps::gamutFromVcp(value);
    if (!gamut) {
        qCWarning(logCategory(LogTag::Sync)).noquote()
            << "unknown gamut value" << value << "; keeping"
            << valueText(tasks->held(QStringLiteral("displayGamut")).value<VxVCPNode::Gamut>());
        return;
    }
    adoptFromMonitor(tasks, "displayGamut", &VxBrightness::m_displayGamut, *gamut, "gamut",
                     &VxBrightness::displayGamutChanged);
}

void VxBrightness::syncBacklightControl(VxSyncTasks *tasks)
{
    int value = 0;
    if (!getVCP(VxPictureVcpMaps::VcpBacklightControl, value))
        return;
    // Only 1 means on; 0 and any other value count as off.
    const bool on = value == 1;
    // Only shown, never remembered: the switch belongs to the monitor.
    tasks->adopt(QStringLiteral("backlightControlOn"), on, [this, on] {
        if (on == m_backlightControlOn)
            return;
        qCInfo(logCategory(LogTag::Sync)).noquote() << "backlight control changed:" << valueText(on);
        m_backlightControlOn = on;
        Q_EMIT backlightControlOnChanged();
    });
}

void VxBrightness::syncUniformity(VxSyncTasks *tasks)
{
    int value = 0;
    if (!getVCP(VxPictureVcpMaps::VcpUniformity, value))
        return;
    // Unlike the backlight switch above, this one is remembered, as adoptFromMonitor() passes it
    // to persistReading().
    adoptFromMonitor(tasks, "displayUniformity", &VxBrightness::m_displayUniformity, value == 1, "uniformity",
                     &VxBrightness::displayUniformityChanged);
}

// --- settings ---

std::optional<int> VxBrightness::loadInt(const QString &name, int minimum, int maximum) const
{
    const QString key = brightnessSettingKey(name);
    // There are three outcomes: nothing when there is no key or no stored value, nothing with a
    // warning when the value is no number, and otherwise a number brought into the range.
    if (key.isEmpty() || !hasModuleSetting(key))
        return std::nullopt;
    const QVariant stored = moduleSetting(key);
    bool ok = false;
    // Read with 64 bits so that a number too large for int can still be clamped: 5000000000 with a
    // range of 0 to 100 gives 100 and is not rejected as unreadable.
    const qlonglong value = stored.toLongLong(&ok);
    if (!ok) {
        qWarning() << "[VxBrightness] stored" << key << "is not a number:" << stored << "; not restored";
        return std::nullopt;
    }
    if (value < minimum || value > maximum)
        qWarning() << "[VxBrightness] stored" << key << "out of range:" << value << "; clamped";
    return int(std::clamp<qlonglong>(value, minimum, maximum));
}

template<typename Enum>
std::optional<Enum> VxBrightness::loadEnum(const QString &name) const
{
    const QString key = brightnessSettingKey(name);
    if (key.isEmpty() || !hasModuleSetting(key))
        return std::nullopt;
    const QVariant stored = moduleSetting(key);
    bool ok = false;
    const int value = stored.toInt(&ok);
    // An enum has no nearest value, so an unknown number is rejected here, where loadInt() would
    // clamp.
    if (!ok || !QMetaEnum::fromType<Enum>().valueToKey(value)) {
        qWarning() << "[VxBrightness] stored" << key << "names no choice:" << stored << "; not restored";
        return std::nullopt;
    }
    return Enum(value);
}

std::optional<bool> VxBrightness::loadBool(const QString &key) const
{
    // Takes the complete setting key, whereas loadInt() and loadEnum() take a property name and
    // add the colour mode themselves. Callers that want a value of the mode must build the key
    // first.
    return storedBool(key);
}

void VxBrightness::loadSettings()
{
    // The values for the monitor are kept apart until it takes them: the module shows what it read.
    m_restoredMode = monitorModel()->colorMode();
    // True while the monitor has colour modes but the current one is not known. No key can be
    // built then, so this load finds no brightness and no picture values, and persistReading()
    // protects the stored ones until a later load.
    m_storedValuesPending = monitorModel()->isDDC() && !monitorModel()->colorModeNodes().isEmpty() && !m_restoredMode;
    if (const std::optional<int> brightness = loadInt(BrightnessKey, MinBrightness, MaxBrightness))
        keepRestoredValue(BrightnessKey, *brightness);
    // The other picture controls exist on DDC/CI monitors only, and without a mode it is not known
    // which of them apply.
    if (monitorModel()->isDDC() && m_restoredMode)
        loadPictureSettings(m_restoredMode);
    // Has to come before the switch is restored, which looks under the new key only; the other way
    // round an old choice would be missed in this load.
    migrateLegacyDimmingSetting();
    restoreDimmingSwitch();
    bool ok = false;
    // A missing setting yields the current baseline and converts without trouble, so the warning
    // below concerns only a stored value that is no number.
    const int baseline = moduleSetting(SyncBaselineKey, m_syncBaseline).toInt(&ok);
    if (ok)
        m_syncBaseline = baseline;
    else
        qWarning() << "[VxBrightness] stored sync baseline is not a number; keeping" << m_syncBaseline;
}

void VxBrightness::migrateLegacyDimmingSetting()
{
    // A value under the new key wins, so the old one is never copied over a later choice.
    if (!hasMonitorSetting(LegacySoftwareDimmingKey) || hasModuleSetting(SoftwareDimmingKey))
        return;
    // The new entry is written before the old one is removed, so the choice is stored in at least
    // one place throughout.
    setModuleSetting(SoftwareDimmingKey, monitorSetting(LegacySoftwareDimmingKey).toBool());
    removeMonitorSetting(LegacySoftwareDimmingKey);
}

void VxBrightness::restoreDimmingSwitch()
{
    // The user's choice, off included, wins over the default of the display kind.
    const std::optional<bool> state = loadBool(SoftwareDimmingKey);
    // Tells a stored choice from the default; applyValues() reports the switch as restored only
    // when this is set.
    m_dimmingRestored = state.has_value();
    if (state)
        m_softwareDimming->restoreState(*state);
}

void VxBrightness::loadIntControl(const IntControl &control)
{
    // The level is offered per colour mode and is taken from the monitor, never restored.
    Q_ASSERT(!control.listed);
    const QString name = QString::fromLatin1(control.property);
    // Uses the same limits as the setter, so a restored value is one the user could have set.
    if (const std::optional<int> value = loadInt(name, control.minimum, control.maximum))
        keepRestoredValue(name, *value);
}

void VxBrightness::loadPictureSettings(VxVCPNode *mode)
{
    const auto on = [](int flag) { return flag == VxVCPNode::FunctionOn; };
    // Any contrast capability keeps its value, even one the sync does not read.
    if (mode->contrastEnable() != VxVCPNode::FunctionOff)
        loadIntControl(intControl("displayContrast"));
    if (on(mode->sharpnessEnable()))
        loadIntControl(intControl("displaySharpness"));
    if (on(mode->customColorTempEnable()) || on(mode->presetColorTempEnable())) {
        const QString name = QStringLiteral("displayColorTemperature");
        // Must be kept before the test below, since restoredColorTemperature() looks for it first.
        if (const auto temperature = loadEnum<VxVCPNode::ColorTemperature>(name))
            keepRestoredValue(name, int(*temperature));
        // If no preset is stored, the current one decides. A monitor already on the user-defined
        // preset thus gets its stored gains back even then.
        if (restoredColorTemperature() == VxVCPNode::ColorTemperature_UserDefine) {
            for (const char *gain :
                 {"displayColorTemperatureR", "displayColorTemperatureG", "displayColorTemperatureB"})
                loadIntControl(intControl(gain));
        }
    }
    if (on(mode->hueEnable())) {
        // The axis setting must be the same here as in applyPictureValues(), which asks for the
        // restored values under the same names.
        for (const IntControl *control : axisControls(true, m_sixAxisEnable))
            loadIntControl(*control);
    }
    if (on(mode->saturationEnable())) {
        for (const IntControl *control : axisControls(false, m_sixAxisEnable))
            loadIntControl(*control);
    }
    if (on(mode->gammaEnable())) {
        const QString name = QStringLiteral("displayGamma");
        if (const auto gamma = loadEnum<VxVCPNode::Gamma>(name))
            keepRestoredValue(name, int(*gamma));
    }
    if (on(mode->gamutEnable())) {
        const QString name = QStringLiteral("displayGamut");
        if (const auto gamut = loadEnum<VxVCPNode::Gamut>(name))
            keepRestoredValue(name, int(*gamut));
    }
    if (on(mode->uniformityEnable())) {
        const QString name = QStringLiteral("displayUniformity");
        const QString key = brightnessSettingKey(name);
        // loadBool() takes a finished key and cannot tell that the mode is unknown, so the empty
        // key is caught here.
        if (const std::optional<bool> uniformity = key.isEmpty() ? std::nullopt : loadBool(key))
            keepRestoredValue(name, *uniformity);
    }
}

// --- apply ---

void VxBrightness::applyValues()
{
    // Flags are taken on the GUI thread, the monitor is written here on the queue.
    bool dimming = false;
    bool dimmingState = false;
    bool dimmingRestored = false;
    VxVCPNode *mode = nullptr;
    // The lambda fills the locals above by reference, and they are read right after it, so this
    // has to be a call that waits. All four come from one visit to the GUI thread and therefore
    // fit together.
    runOnOwner([&] {
        dimming = isDimmingActive();
        dimmingState = m_softwareDimming->state();
        dimmingRestored = m_dimmingRestored;
        mode = m_restoredMode;
    });

    // What was loaded belongs to the colour mode it was stored for; the first sync of
    // another mode adopts that mode's values from the monitor instead.
    const bool modeChanged = mode != monitorModel()->colorMode();
    // Two null modes are equal, so a monitor without colour modes still gets its brightness back.
    if (modeChanged)
        qCInfo(logCategory(LogTag::Apply)).noquote() << "colour mode changed since loading; nothing restored";
    else
        applyBrightness(dimming);
    // A built-in panel has nothing more to restore: dimming and the other picture controls belong
    // to DDC/CI monitors.
    if (!monitorModel()->isDDC())
        return;
    // Start-up applies twice when the colour mode was read late: the switch is reported once.
    if (dimmingRestored && !m_dimmingRestoreReported.exchange(true))
        fireOnOffEvent(VxDataCollection::ACT_SOFTWARE_DIMMING, dimmingState, VxDataCollection::SOURCE_RESTORE, {});
    // Needs a known mode as well as an unchanged one, because the mode's flags decide which
    // controls are written.
    if (mode && !modeChanged)
        applyPictureValues(mode);
}

void VxBrightness::applyBrightness(bool dimming)
{
    // The first callback writes the value and the second makes it the module's. Nothing is stored
    // again, as the value has just come from the settings.
    applyRestoredValue(
        BrightnessKey,
        [&](const QVariant &brightness) {
            return m_path->write(brightness.toInt(), dimming, logCategory(LogTag::Apply));
        },
        [&](const QVariant &brightness) {
            m_displayBrightness = brightness.toInt();
            // The mask follows only a split the monitor took, so both halves stay together.
            if (dimming)
                m_softwareDimming->adjustOpacity(m_displayBrightness);
            Q_EMIT displayBrightnessChanged(false);
            fireCustomEvent(VxDataCollection::ACT_BRIGHTNESS, QString(), VxDataCollection::SOURCE_RESTORE,
                            {QString::number(m_displayBrightness)});
        });
}

int VxBrightness::restoredColorTemperature() const
{
    // Prefers the restored preset and falls back to the one the module holds, so loading and
    // applying decide about the gains by the same rule.
    return restoredValue(QStringLiteral("displayColorTemperature"))
        .value_or(QVariant(int(m_displayColorTemperature)))
        .toInt();
}

// Works in three steps: collect the writes on the GUI thread, send them to the monitor here on the
// queue, then adopt the accepted ones on the GUI thread. The slow monitor access thus stays off
// the GUI thread, and members are touched only there.
void VxBrightness::applyPictureValues(VxVCPNode *mode)
{
    // One monitor write of the apply step: the line to log before it (none when an
    // earlier line covers it), and what makes the value the module's once the monitor took it.
    struct Write
    {
        QString line;
        quint8 code;
        int value;
        std::function<void()> adopt;
    };
    QList<Write> writes;
    const auto on = [](int flag) { return flag == VxVCPNode::FunctionOn; };
    const auto restored = [this](const char *property) { return restoredValue(QString::fromLatin1(property)); };
    // The integer controls of one group that were restored, with one log line for the group.
    const auto addInts = [this, &writes, &restored](const QList<const IntControl *> &controls, const QString &title) {
        QList<std::pair<const IntControl *, int>> taken;
        QStringList values;
        for (const IntControl *control : controls) {
            if (const std::optional<QVariant> value = restored(control->property)) {
                taken.append({control, value->toInt()});
                values.append(QString::number(value->toInt()));
            }
        }
        // If nothing of the group was restored, this line is built but no write carries it, so it
        // is not logged. Gains of 50, 48 and 52 give "custom color temperature: 50 48 52".
        QString line = title + values.join(QLatin1Char(' '));
        for (const auto &[control, value] : taken) {
            // The control points into the static table and the value is copied, so the step can
            // run after this lambda has gone. It sets the member and signals, but does not store
            // what came from the settings.
            writes.append({line, control->code, value, [this, control, value = value] {
                               this->*control->member = value;
                               Q_EMIT(this->*control->changed)();
                           }});
            // The first write of the group has taken the line; the following ones carry an empty
            // text and are sent without a line of their own.
            line.clear();
        }
    };
    const auto addChoice = [this, &writes, &restored](const char *property, const QString &title, quint8 code,
                                                      std::optional<int> vcpValue, std::function<void(int)> adopt) {
        const std::optional<QVariant> value = restored(property);
        // Skipped if nothing was restored or if the choice has no monitor value. The second test
        // asks whether there is a value at all, so a uniformity of 0 is still written.
        if (!value || !vcpValue)
            return;
        // Two different numbers: the monitor gets the VCP value, while `adopt` gets the number
        // from the settings, which it turns back into the enum or the switch.
        writes.append({title, code, *vcpValue, [adopt, value = value->toInt()] { adopt(value); }});
    };

    runOnOwner([&] {
        if (on(mode->contrastEnable()))
            addInts({&intControl("displayContrast")}, QStringLiteral("contrast: "));
        if (on(mode->sharpnessEnable()))
            addInts({&intControl("displaySharpness")}, QStringLiteral("sharpness: "));
        if (on(mode->customColorTempEnable()) || on(mode->presetColorTempEnable())) {
            // Writes are sent in the order they are added, so the preset goes out ahead of the
            // gains that refine it.
            const auto temperature = VxVCPNode::ColorTemperature(restoredColorTemperature());
            addChoice("displayColorTemperature", QStringLiteral("color temperature: ") + valueText(temperature),
                      VxPictureVcpMaps::VcpColorPreset, VxPictureVcpMaps::colorTemperatureToVcp(temperature),
                      [this](int value) {
                          m_displayColorTemperature = VxVCPNode::ColorTemperature(value);
                          Q_EMIT displayColorTemperatureChanged();
                      });
            if (temperature == VxVCPNode::ColorTemperature_UserDefine) {
                addInts({&intControl("displayColorTemperatureR"), &intControl("displayColorTemperatureG"),
                         &intControl("displayColorTemperatureB")},
                        QStringLiteral("custom color temperature: "));
            }
        }
        if (on(mode->hueEnable()))
            addInts(axisControls(true, m_sixAxisEnable), QStringLiteral("hue: "));
        if (on(mode->saturationEnable()))
            addInts(axisControls(false, m_sixAxisEnable), QStringLiteral("saturation: "));
        if (on(mode->gammaEnable())) {
            // With no gamma restored this is 0, which is used for the title and the lookup only;
            // addChoice() then finds nothing restored and adds no write. Gamut and uniformity
            // below work alike.
            const auto gamma = VxVCPNode::Gamma(restored("displayGamma").value_or(QVariant()).toInt());
            addChoice("displayGamma", QStringLiteral("gamma: ") + valueText(gamma), VxPictureVcpMaps::VcpGamma,
                      VxPictureVcpMaps::gammaToVcp(gamma), [this](int value) {
                          m_displayGamma = VxVCPNode::Gamma(value);
                          Q_EMIT displayGammaChanged();
                      });
        }
        if (on(mode->gamutEnable())) {
            const auto gamut = VxVCPNode::Gamut(restored("displayGamut").value_or(QVariant()).toInt());
            addChoice("displayGamut", QStringLiteral("gamut: ") + valueText(gamut), VxPictureVcpMaps::VcpGamut,
                      VxPictureVcpMaps::gamutToVcp(gamut), [this](int value) {
                          m_displayGamut = VxVCPNode::Gamut(value);
                          Q_EMIT displayGamutChanged();
                      });
        }
        if (on(mode->uniformityEnable())) {
            const bool uniformity = restored("displayUniformity").value_or(QVariant()).toBool();
            addChoice("displayUniformity", QStringLiteral("uniformity: ") + valueText(uniformity),
                      VxPictureVcpMaps::VcpUniformity, uniformity ? 1 : 0, [this](int value) {
                          m_displayUniformity = value != 0;
                          Q_EMIT displayUniformityChanged();
                      });
        }
    });

    // Collects the follow-up steps of accepted writes. A refused write is logged and the loop goes
    // on, so one control the monitor rejects does not keep the others from being restored.
    QList<std::function<void()>> taken;
    for (const Write &write : writes) {
        if (!write.line.isEmpty())
            qCInfo(logCategory(LogTag::Apply)).noquote() << write.line;
        if (setVCP(write.code, write.value))
            taken.append(write.adopt);
        else
            qCWarning(logCategory(LogTag::Apply)).noquote()
                << "the monitor refused" << write.value << "at VCP" << Qt::hex << write.code
                << "; the control keeps what the monitor reported";
    }
    // Only what the monitor took becomes the module's, in one hand-over.
    runOnOwner([&] {
        // Runs in the order of the writes, so the signals come in that order too.
        for (const std::function<void()> &adopt : taken)
            adopt();
    });
}

// --- the rest ---

void VxBrightness::registerShortcutActions()
{
    // The brightness keys belong to the host.
}

void VxBrightness::onForceSyncRequested()
{
    VxModelModuleInterface::onForceSyncRequested();
}

void VxBrightness::setSyncBaseline(int value)
{
    if (value == m_syncBaseline)
        return;
    qCInfo(logCategory(LogTag::None)).noquote() << "set sync baseline:" << value;
    m_syncBaseline = value;
    // Stored without a colour mode in the key, unlike the picture values: one baseline serves all
    // modes of the monitor, and loadSettings() reads it back under the same plain key.
    setModuleSetting(SyncBaselineKey, value);
    Q_EMIT syncBaselineChanged();
}

QString VxBrightness::colorModeName() const
{
    const VxVCPNode *mode = monitorModel()->colorMode();
    // Empty while the mode is unknown, so an empty name must not be taken for a mode.
    return mode ? mode->name() : QString();
}

void VxBrightness::setColorModeName(const QString &name)
{
    VxVCPNode *mode = monitorModel()->getColorModeByName(name);
    if (!mode) {
        qWarning() << "[VxBrightness] no colour mode is named" << name << "; keeping" << colorModeName();
        return;
    }
    // Only asks the model. colorModeNameChanged follows from the model's own signal, connected in
    // the constructor, so nothing is signalled here.
    monitorModel()->setColorMode(mode);
}

#include "moc_VxBrightness.cpp"
