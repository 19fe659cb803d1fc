/*
 * Assigns one function to the three keys by writing a code to each key's register, and reads the
 * registers back to learn what the monitor holds. A user's pick starts in m_appPathCache and moves
 * to m_savedAppPaths once applyFunc() has written the registers; a key press opens from the saved
 * hash. Register traffic runs on the model's queue, and the path hashes are reached from there
 * through runOnOwner(). Two atomics tie the parts together: m_keyWrites lets a running sync notice
 * a write, and m_appKeyPolling keeps the press polling going.
 */
#include "VxTolvaneKeyShortcut123.h"

#include <algorithm>

#include <VxMonitorModel.h>
#include <VxPlatformNotifications.h>
#include <VxPlatformProgram.h>
#include <VxSyncTasks.h>
#include <XDispatch.h>

#include <QDebug>
#include <QDir>
#include <QMetaType>
#include <QUrl>

namespace {

// Identifies the polling step on the queue. Posting, reposting and removing have to use the same
// name, or setAppKeyState(false) would not find the waiting step.
const QString ShortcutPollingTask = QStringLiteral("appKeyPolling");
const QString ShortcutCustomCandidates = QStringLiteral("customAppCandidates");

// Categories whose options replace each other on the monitor: their old assignment is cancelled first.
bool cancelsBeforeWriting(const QString &category)
{
    static const QStringList cancelling{QStringLiteral("Tandri"), QStringLiteral("ColorMode"), QStringLiteral("Input"),
                                        QStringLiteral("AudioMode")};
    return cancelling.contains(category);
}

// Categories the monitor switches as a whole: every key takes the category's one code.
bool takesAnyValues(const QString &category)
{
    // applicableTestFunc() accepts a value list of any length for these, so keyCode() must be able
    // to fill a missing entry from the shared code.
    return category == QLatin1String("KvmSwitch") || category == VxTolvaneKeyShortcut123::applicationCategory();
}

// Applications offered before the user's own picks, in this order, when the platform finds them.
const QStringList &defaultAppIds()
{
    static const QStringList ids{
        QStringLiteral("com.adobe.illustrator"), QStringLiteral("com.adobe.Photoshop"),
        QStringLiteral("com.figma.Desktop"),     QStringLiteral("com.microsoft.Powerpoint"),
        QStringLiteral("com.apple.calculator"),  QStringLiteral("com.apple.Safari"),
        QStringLiteral("com.microsoft.edgemac"), QStringLiteral("com.apple.iWork.Keynote"),
        QStringLiteral("com.microsoft.Word"),    QStringLiteral("com.microsoft.Excel"),
    };
    return ids;
}

// The names become part of persisted setting keys, so changing one would orphan the path stored
// under it.
const QHash<VxTolvaneKeyShortcut123::AppKey, QString> &appKeySettingNames()
{
    static const QHash<VxTolvaneKeyShortcut123::AppKey, QString> names{
        {VxTolvaneKeyShortcut123::AppKey1, QStringLiteral("AppKey1")},
        {VxTolvaneKeyShortcut123::AppKey2, QStringLiteral("AppKey2")},
        {VxTolvaneKeyShortcut123::AppKey3, QStringLiteral("AppKey3")},
    };
    return names;
}

bool isStringValue(const QVariant &value)
{
    // Tests the stored type itself, not convertibility: a number also converts to a string, but
    // must not pass for a path.
    return value.metaType().id() == QMetaType::QString;
}

} // namespace

// The dash is a value of its own. localAppPath() lets it through, whereas an empty result from
// there means the input was refused.
QString VxTolvaneKeyShortcut123::appKeyEmpty()
{
    static const QString empty = QStringLiteral("-");
    return empty;
}

QString VxTolvaneKeyShortcut123::appKeyOthers()
{
    static const QString others = QStringLiteral("Others");
    return others;
}

QString VxTolvaneKeyShortcut123::applicationCategory()
{
    static const QString category = QStringLiteral("Application");
    return category;
}

VxTolvaneKeyShortcut123::VxTolvaneKeyShortcut123(VxTolvane *owner)
    : VxTolvaneKeySetting(owner, VxTolvane::Shortcut123)
{
    // Every report reloads the defaults: applications may have been installed or removed since.
    connect(VxPlatformNotifications::instance(), &VxPlatformNotifications::appListInitialized, this, [this] {
        loadDefaultAppCandidates();
        Q_EMIT appCandidatesChanged();
    });
    // The list may have been ready before the connection above existed, so it is checked once here
    // as well.
    if (VxPlatformProgram::instance()->isAppListReady())
        loadDefaultAppCandidates();
    loadCustomCandidates();
    loadSavedAppPaths();
}

VxTolvaneKeyShortcut123::~VxTolvaneKeyShortcut123() = default;

// --- application candidates and paths ---

QString VxTolvaneKeyShortcut123::localAppPath(const QVariant &value)
{
    if (!isStringValue(value))
        return {};
    const QString text = value.toString().trimmed();
    // Has to come before the path tests: "-" is neither an absolute path nor a file URL and would
    // end up refused.
    if (text == appKeyEmpty())
        return text;
    // Cleaning gives one spelling per path, "/Applications//Foo.app" becoming
    // "/Applications/Foo.app", because candidates and picks are compared as plain strings.
    if (QDir::isAbsolutePath(text))
        return QDir::cleanPath(text);
    const QUrl url(text);
    if (url.isLocalFile() && QDir::isAbsolutePath(url.toLocalFile()))
        return QDir::cleanPath(url.toLocalFile());
    return {};
}

void VxTolvaneKeyShortcut123::loadDefaultAppCandidates()
{
    QStringList found;
    for (const QString &id : defaultAppIds()) {
        const QUrl url = VxPlatformProgram::instance()->appUrl(id);
        // An empty URL means the platform did not find the application, which is normal and
        // therefore not logged.
        if (url.isEmpty())
            continue;
        const QString path = localAppPath(url.toString());
        if (path.isEmpty() || path == appKeyEmpty()) {
            qWarning().noquote() << "[VxTolvaneKeyShortcut123] the platform places" << id << "at" << url.toString()
                                 << "- no local path; not offered";
            continue;
        }
        if (!found.contains(path))
            found.append(path);
    }
    // The list is replaced as a whole, so an application that is no longer found disappears from
    // the candidates.
    m_defaultCandidates = found;
}

void VxTolvaneKeyShortcut123::loadCustomCandidates()
{
    const QVariant stored = owner()->moduleSetting(settingKey(ShortcutCustomCandidates));
    if (!stored.isValid())
        return;
    QVariantList entries;
    // A lone string counts as a list with one entry.
    if (isStringValue(stored))
        entries.append(stored);
    else if (stored.canConvert<QVariantList>() && stored.metaType().id() != QMetaType::QByteArray)
        entries = stored.toList();
    else
        qWarning().noquote() << "[VxTolvaneKeyShortcut123] stored application candidates are no list; none loaded";
    QStringList candidates;
    for (const QVariant &entry : std::as_const(entries)) {
        const QString path = localAppPath(entry);
        if (path.isEmpty() || path == appKeyEmpty()) {
            qWarning().noquote() << "[VxTolvaneKeyShortcut123] skips the stored application candidate" << entry
                                 << "- no local path";
            continue;
        }
        if (!candidates.contains(path))
            candidates.append(path);
    }
    if (candidates.size() > MaxCustomCandidates) {
        qWarning().noquote() << "[VxTolvaneKeyShortcut123]" << candidates.size()
                             << "stored application candidates; the newest" << MaxCustomCandidates << "are kept";
        // New picks are appended, so the newest are at the end: with 7 entries and a limit of 5,
        // mid(2) drops the two oldest. The stored setting stays as it is until
        // addCustomCandidate() writes it.
        candidates = candidates.mid(candidates.size() - MaxCustomCandidates);
    }
    m_customCandidates = candidates;
}

void VxTolvaneKeyShortcut123::loadSavedAppPaths()
{
    for (AppKey key : appKeys()) {
        const QVariant stored = owner()->moduleSetting(settingKey(appKeySettingName(key)));
        if (!stored.isValid())
            continue;
        const QString path = localAppPath(stored);
        // Only an empty result is refused; a stored "-" is a valid choice and is kept. A key
        // skipped here has no entry, so savedAppPath() reports "-" for it.
        if (path.isEmpty()) {
            qWarning().noquote() << "[VxTolvaneKeyShortcut123] stored application of key" << int(key) << stored
                                 << "is no local path; the key opens nothing";
            continue;
        }
        m_savedAppPaths.insert(key, path);
    }
}

QList<VxTolvaneKeyShortcut123::AppKey> VxTolvaneKeyShortcut123::appKeys() const
{
    return {AppKey1, AppKey2, AppKey3};
}

QString VxTolvaneKeyShortcut123::appKeySettingName(AppKey key) const
{
    return appKeySettingNames().value(key);
}

QStringList VxTolvaneKeyShortcut123::appCandidates() const
{
    return m_defaultCandidates + m_customCandidates + QStringList{appKeyOthers(), appKeyEmpty()};
}

// Position in the list is key number minus one. A key with neither a pick nor a saved path yields
// "-", never an empty string, because savedAppPath() supplies that default.
QStringList VxTolvaneKeyShortcut123::appPaths() const
{
    QStringList paths;
    for (AppKey key : appKeys())
        paths.append(m_appPathCache.contains(key) ? m_appPathCache.value(key) : savedAppPath(key));
    return paths;
}

void VxTolvaneKeyShortcut123::setAppPathCache(int keyIndex, const QString &appPath)
{
    // Checked before the cast, since the number comes from the page and any int could arrive.
    if (keyIndex < AppKey1 || keyIndex > AppKey3) {
        qWarning().noquote() << "[VxTolvaneKeyShortcut123] setAppPathCache: no application key" << keyIndex;
        return;
    }
    const auto key = AppKey(keyIndex);
    const QString path = appPath.isEmpty() ? QString() : localAppPath(appPath);
    // An empty argument is a request to drop the pick; a non-empty one that yields no path is an
    // error and leaves an earlier pick in place.
    if (!appPath.isEmpty() && path.isEmpty()) {
        qWarning().noquote() << "[VxTolvaneKeyShortcut123] setAppPathCache: key" << keyIndex
                             << "gets no local path:" << appPath;
        return;
    }
    // A pick equal to the saved path is no change. Removing it lets appPathCacheUsed() return to
    // false, so picking B and then the saved A again leaves nothing to apply.
    if (path.isEmpty() || path == savedAppPath(key))
        m_appPathCache.remove(key);
    else
        m_appPathCache.insert(key, path);
    Q_EMIT appPathsChanged();
    Q_EMIT appPathCacheUsedChanged();
    // appCandidates() itself ends with "-", so that choice is never added as an application.
    if (!path.isEmpty() && !appCandidates().contains(path))
        addCustomCandidate(path);
}

// The candidate is persisted at once, unlike the pick that brought it in, which waits for the
// apply. With five remembered, a sixth pushes out the oldest; a key already using that one keeps
// its path.
void VxTolvaneKeyShortcut123::addCustomCandidate(const QString &path)
{
    m_customCandidates.append(path);
    if (m_customCandidates.size() > MaxCustomCandidates)
        m_customCandidates = m_customCandidates.mid(m_customCandidates.size() - MaxCustomCandidates);
    owner()->setModuleSetting(settingKey(ShortcutCustomCandidates), m_customCandidates);
    Q_EMIT appCandidatesChanged();
}

// Keys without a pick are not in the cache and keep their saved path. The cache is cleared after
// the loop because the loop iterates over it.
void VxTolvaneKeyShortcut123::commitAppPathCache()
{
    for (auto it = m_appPathCache.cbegin(); it != m_appPathCache.cend(); ++it) {
        m_savedAppPaths.insert(it.key(), it.value());
        owner()->setModuleSetting(settingKey(appKeySettingName(it.key())), it.value());
    }
    m_appPathCache.clear();
    Q_EMIT appPathsChanged();
    Q_EMIT appPathCacheUsedChanged();
}

// --- assigning ---

bool VxTolvaneKeyShortcut123::everyAppKeyChosen() const
{
    // Works on the mix of picks and saved paths: a pick for key 1, a saved path for key 2 and "-"
    // for key 3 gives false.
    const QStringList paths = appPaths();
    return std::none_of(paths.cbegin(), paths.cend(),
                        [](const QString &path) { return path.isEmpty() || path == appKeyEmpty(); });
}

bool VxTolvaneKeyShortcut123::userChoiceComplete(const QString &category) const
{
    if (category != applicationCategory())
        return true;
    // The picks live on the GUI thread; apply() asks from the model's queue.
    bool chosen = false;
    // The lambda writes to a local by reference and the result is used right afterwards, so this
    // relies on the call having finished when runOnOwner() returns. If it reports failure, the
    // choice counts as incomplete.
    if (!owner()->runOnOwner([&] { chosen = everyAppKeyChosen(); }))
        return false;
    return chosen;
}

bool VxTolvaneKeyShortcut123::applicableTestFunc(const QString &category, const QStringList &values) const
{
    if (takesAnyValues(category))
        return true;
    // Other categories need three options, none empty and no two alike: {"A", "B", "A"} is turned
    // down.
    if (values.size() != 3)
        return false;
    return !values.contains(QString()) && values.at(0) != values.at(1) && values.at(0) != values.at(2)
           && values.at(1) != values.at(2);
}

// The "Cancel" row is left out of the comparison. Options with codes 5 and 5 give 5, while 5 and 6
// give nothing, as does a table without options.
std::optional<int> VxTolvaneKeyShortcut123::sharedCode(const QString &category) const
{
    const QHash<QString, int> categoryCodes = codes(category);
    std::optional<int> shared;
    for (auto it = categoryCodes.cbegin(); it != categoryCodes.cend(); ++it) {
        if (it.key() == QLatin1String("Cancel"))
            continue;
        if (shared && *shared != it.value())
            return std::nullopt;
        shared = it.value();
    }
    return shared;
}

// Looking the row up with constFind() keeps a missing row apart from one whose code is 0; value()
// would return 0 for both.
std::optional<int> VxTolvaneKeyShortcut123::cancelCode(const QString &category) const
{
    const QHash<QString, int> categoryCodes = codes(category);
    const auto cancel = categoryCodes.constFind(QStringLiteral("Cancel"));
    if (cancel == categoryCodes.constEnd())
        return std::nullopt;
    return cancel.value();
}

std::optional<int> VxTolvaneKeyShortcut123::keyCode(const QString &category, const QStringList &values, int index) const
{
    if (index < values.size())
        return optionVcpValue(category, values.at(index));
    // A synchronised or restored list can be short; only shared-code categories get here.
    return sharedCode(category);
}

// The counter rises before the first register is touched, so a sync that is between two reads
// notices even a write that fails. Writing stops at the first failure: if key 2 is refused, key 1
// already has its new code and key 3 is not written.
bool VxTolvaneKeyShortcut123::writeKeys(int key1, int key2, int key3)
{
    ++m_keyWrites;
    return owner()->setVCP(VcpKey1, key1) && owner()->setVCP(VcpKey2, key2) && owner()->setVCP(VcpKey3, key3);
}

bool VxTolvaneKeyShortcut123::applyFunc(const QString &category, const QStringList &values)
{
    // The three codes are looked up before anything is written, so an option without a code leaves
    // the monitor untouched.
    std::optional<int> codesOfKeys[3];
    for (int index = 0; index < 3; ++index) {
        codesOfKeys[index] = keyCode(category, values, index);
        if (!codesOfKeys[index]) {
            qWarning().noquote() << "[VxTolvaneKeyShortcut123] no code for key" << index + 1 << "of" << category
                                 << values.join(QLatin1Char(','));
            return false;
        }
    }
    if (cancelsBeforeWriting(category)) {
        // A table without a "Cancel" row has nothing to cancel with; 0 would clear the keys' function.
        const std::optional<int> cancel = cancelCode(category);
        if (cancel && !writeKeys(*cancel, *cancel, *cancel))
            return false;
    }
    if (!writeKeys(*codesOfKeys[0], *codesOfKeys[1], *codesOfKeys[2]))
        return false;
    const bool application = category == applicationCategory();
    // Picks become saved paths after the registers are written; a failed write returns earlier and
    // leaves them waiting in the cache.
    if (application && !owner()->runOnOwner([this] { commitAppPathCache(); }))
        return false;
    // Called for other categories too, with false, which ends the polling when the keys change
    // their function.
    setAppKeyState(application);
    return true;
}

// --- sync ---

void VxTolvaneKeyShortcut123::syncHwState(VxSyncTasks &tasks)
{
    // One register per queue task, so that a user's write waits for one bus transaction at
    // most. Keys written in between (an apply of the user's) would mix two assignments in the
    // readings: then this sync drops them, and the next one reads the keys anew.
    const auto readings = std::make_shared<KeyReadings>();
    // Taken before the first read, so that a write during the reads makes the numbers differ. The
    // readings are shared because the later steps run after this call has returned.
    const int keyWrites = m_keyWrites.load();
    readKeyStep(tasks, readings, keyWrites, 0);
}

void VxTolvaneKeyShortcut123::readKeyStep(VxSyncTasks &tasks, const std::shared_ptr<KeyReadings> &readings,
                                          int keyWrites, int index)
{
    const quint8 registers[3] = {VcpKey1, VcpKey2, VcpKey3};
    // Checked again at each step, as a write can slip in between two queue tasks. Returning
    // without queuing the next step ends the whole reading.
    if (m_keyWrites.load() != keyWrites || !owner()->getVCP(registers[index], (*readings)[index]))
        return;
    // Indexes 0 and 1 queue a successor; index 2 fills the last slot and goes on to adoption.
    if (index + 1 < int(readings->size())) {
        tasks.addNextTask(
            [this, &tasks, readings, keyWrites, index] { readKeyStep(tasks, readings, keyWrites, index + 1); });
        return;
    }
    adoptKeyReadings(tasks, *readings);
}

void VxTolvaneKeyShortcut123::adoptKeyReadings(VxSyncTasks &tasks, const KeyReadings &readings)
{
    QString found;
    QStringList values;
    for (int reading : readings) {
        // The first reading settles the category, the earliest in categories() that has the code;
        // the other two are then looked up in that category alone.
        const QStringList searched = found.isEmpty() ? categories() : QStringList{found};
        bool matched = false;
        for (const QString &category : searched) {
            const QStringList categoryOptions = options(category);
            for (const QString &option : categoryOptions) {
                // Suppose X and Y share code 5 and the keys read 5, 5, 5. The first takes X, the
                // second skips the used X and takes Y, and the third reuses Y because it is the
                // last option, giving X, Y, Y.
                if (optionVcpValue(category, option) != reading)
                    continue;
                found = category;
                // Options sharing a code spread over the keys; the last one is reused once all are taken.
                if (!values.contains(option) || option == categoryOptions.constLast()) {
                    values.append(option);
                    matched = true;
                    break;
                }
            }
            if (matched)
                break;
        }
        // One unexplained code discards the complete assignment, so the module never adopts a
        // partly known one.
        if (!matched) {
            warnUnmatchedReading(reading, found.isEmpty() ? "a key code" : "a key code outside its category");
            return;
        }
    }
    adoptAssignment(tasks, found, values);
    // Polling follows what the registers hold, so it also starts when the application function is
    // found there rather than applied from here.
    setAppKeyState(found == applicationCategory());
}

// --- application keys ---

void VxTolvaneKeyShortcut123::setAppKeyState(bool on)
{
    // The exchange makes a repeated call with the same state return early, so a sync that merely
    // confirms the function does not start the polling anew.
    if (m_appKeyPolling.exchange(on) == on)
        return;
    qInfo().noquote() << "[VxTolvaneKeyShortcut123] updateAppKeyState:" << (on ? "true" : "false");
    XDispatch *queue = owner()->monitorModel()->dispatch();
    if (on)
        queue->postUnique(this, ShortcutPollingTask, [this] { appKeyPolling(); });
    else
        queue->remove(this, ShortcutPollingTask, false);
}

void VxTolvaneKeyShortcut123::appKeyPolling()
{
    // Ends the chain for a step that still comes up after polling was switched off.
    if (!m_appKeyPolling)
        return;
    int pressed = 0;
    // A failed read is treated like no press, and the polling carries on.
    if (owner()->getVCP(VcpAppKeyPressed, pressed) && pressed != 0) {
        if (pressed >= AppKey1 && pressed <= AppKey3)
            onAppKeyTriggered(AppKey(pressed));
        else
            qWarning().noquote() << "[VxTolvaneKeyShortcut123] the monitor reports application key" << pressed
                                 << "- there are keys 1 to 3 only; ignored";
    }
    // The next step is scheduled after this one's read, so a slow monitor stretches the interval
    // instead of piling up reads.
    owner()->monitorModel()->dispatch()->postUniqueLater(this, ShortcutPollingTask, AppKeyPollMs,
                                                         [this] { appKeyPolling(); });
}

void VxTolvaneKeyShortcut123::onAppKeyTriggered(AppKey key)
{
    // Opening runs as a task of its own, which lets the polling step schedule its successor first.
    owner()->monitorModel()->dispatch()->post(this, QString(), [this, key] { openSavedApplication(key); });
}

void VxTolvaneKeyShortcut123::openSavedApplication(AppKey key)
{
    QString path;
    // The saved paths belong to the owner's thread, so the path is copied out there. A pick that
    // is not applied yet plays no part.
    if (!owner()->runOnOwner([&] { path = savedAppPath(key); }))
        return;
    qInfo().noquote() << "[VxTolvaneKeyShortcut123] app key triggered:" << int(key) << path;
    if (path.isEmpty() || path == appKeyEmpty())
        return;
    if (!VxPlatformProgram::instance()->openApplication(path))
        qWarning().noquote() << "[VxTolvaneKeyShortcut123] open app failed:" << path;
}

#include "moc_VxTolvaneKeyShortcut123.cpp"
