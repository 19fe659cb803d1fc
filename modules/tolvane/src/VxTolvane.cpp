/*
 * Turns a model's extended schema into a set of key objects and passes the module's sync, load and
 * apply calls on to them. readSchemaExt() finds the controller generation with its home page, then
 * the keys; loadKeys() creates one object per key through a factory table and gives each the
 * model's key table. The later calls only walk m_keySettings, so they rely on that list staying
 * unchanged while they run.
 */
#include "VxTolvane.h"

#include "VxTolvaneKeyChannel.h"
#include "VxTolvaneKeyDial.h"
#include "VxTolvaneKeyLooping.h"
#include "VxTolvaneKeyLoopingTwoPages.h"
#include "VxTolvaneKeySetting.h"
#include "VxTolvaneKeyShortcut123.h"

#include <VxMonitorModel.h>
#include <VxSyncTasks.h>
#include <VxUtils.h>

#include <QLoggingCategory>
#include <QDebug>
#include <QFile>
#include <QMap>
#include <QMetaType>
#include <QXmlStreamReader>

#include <functional>

namespace {

using KeyFactory = std::function<VxTolvaneKeySetting *(VxTolvane *owner)>;

// Kept inside each package's copy of this code: four packages load into one process.
const QHash<VxTolvane::Key, QString> &keyStringHash()
{
    // These are the schema's spellings, which can differ from the enumerator: Looping_TwoPages is
    // written "LoopingTwoPages". stringToKey() searches the same table backwards, so every name
    // must be unique.
    static const QHash<VxTolvane::Key, QString> names{
        {VxTolvane::Shortcut123, QStringLiteral("Shortcut123")},
        {VxTolvane::Looping, QStringLiteral("Looping")},
        {VxTolvane::Dial, QStringLiteral("Dial")},
        {VxTolvane::Channel, QStringLiteral("Channel")},
        {VxTolvane::Looping_TwoPages, QStringLiteral("LoopingTwoPages")},
    };
    return names;
}

// The key classes that exist; a key without one is left out.
const QHash<VxTolvane::Key, KeyFactory> &keyFactories()
{
    // A new key needs an entry here and one in keyStringHash(): without the name the schema cannot
    // select it, without the factory loadKeys() leaves it out.
    static const QHash<VxTolvane::Key, KeyFactory> factories{
        {VxTolvane::Shortcut123, [](VxTolvane *owner) { return new VxTolvaneKeyShortcut123(owner); }},
        {VxTolvane::Looping, [](VxTolvane *owner) { return new VxTolvaneKeyLooping(owner); }},
        {VxTolvane::Dial, [](VxTolvane *owner) { return new VxTolvaneKeyDial(owner); }},
        {VxTolvane::Channel, [](VxTolvane *owner) { return new VxTolvaneKeyChannel(owner); }},
        {VxTolvane::Looping_TwoPages, [](VxTolvane *owner) { return new VxTolvaneKeyLoopingTwoPages(owner); }},
    };
    return factories;
}

// What a schema value stands for. An empty pageSuffix means that the generation has no settings
// home page.
struct Generation
{
    VxTolvane::TolvaneType type;
    const char *pageSuffix;
};

const QHash<QString, Generation> &generations()
{
    static const QHash<QString, Generation> table{
        {QStringLiteral("Gen1_Ludra"), {VxTolvane::TypeGen1_Ludra, ""}},
        {QStringLiteral("Gen2_Ludra"), {VxTolvane::TypeGen2_Ludra, ""}},
        {QStringLiteral("Gen3_Ludra"), {VxTolvane::TypeGen3_Ludra, "Gen3"}},
        {QStringLiteral("Gen3_Fenwel"), {VxTolvane::TypeGen3_Fenwel, "Gen3"}},
    };
    return table;
}

bool isWellFormed(const QByteArray &xml, QString &error)
{
    QXmlStreamReader reader(xml);
    // atEnd() also turns true at the first error, so the loop ends on broken input too. Empty
    // input counts as an error, which is why loadKeys() tests for it beforehand.
    while (!reader.atEnd())
        reader.readNext();
    if (!reader.hasError())
        return true;
    error = QStringLiteral("%1 at line %2").arg(reader.errorString()).arg(reader.lineNumber());
    return false;
}

} // namespace

VxTolvane::VxTolvane(VxMonitorModel *model)
    : VxModelModuleInterface(model)
{
    // Registers the list type under Qt's normalised spelling, without the space before the star.
    qRegisterMetaType<QList<VxTolvaneKeySetting *>>("QList<VxTolvaneKeySetting*>");
}

VxTolvane::~VxTolvane()
{
    // The key objects have no QObject parent, so nothing else deletes them.
    qDeleteAll(m_keySettings);
}

QString VxTolvane::keyToString(Key key)
{
    return keyStringHash().value(key);
}

std::optional<VxTolvane::Key> VxTolvane::stringToKey(const QString &name)
{
    const QHash<Key, QString> &names = keyStringHash();
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        if (it.value() == name)
            return it.key();
    }
    return std::nullopt;
}

// --- schema ---

void VxTolvane::readSchemaExt(const QByteArray &xml)
{
    readGeneration(xml);
    loadKeys(readKeys(xml));
}

void VxTolvane::readGeneration(const QByteArray &xml)
{
    QString value;
    // A schema without this entry leaves the type at TypeNone and the page URL empty.
    if (!loadVCPFunctionStringByCategory(xml, QStringLiteral("Tolvane"), value))
        return;
    const auto generation = generations().constFind(value);
    if (generation == generations().constEnd()) {
        qWarning() << "[VxTolvane] unknown controller generation" << value << "; keeping" << m_type;
        return;
    }
    m_type = generation->type;
    const QString suffix = QString::fromLatin1(generation->pageSuffix);
    if (suffix.isEmpty())
        return;
    const QString package = VxUtils::packageName(this);
    // With package "Foo" and suffix "Gen3" this gives
    // ":/Foo/qml/Foo/Settings/ControlSetting/HomePageGen3.qml". The two-argument arg() fills in
    // both in one pass, so a percent sign in the package name is not taken for a placeholder.
    const QString path = QStringLiteral(":/%1/qml/%1/Settings/ControlSetting/HomePage%2.qml").arg(package, suffix);
    // QFile wants the ":/" form and QML the "qrc:/" form of the same path, hence the prefix. If
    // the page is not in the package, the URL stays empty and no dead link is offered.
    if (!package.isEmpty() && QFile::exists(path))
        m_homePageUrl = QUrl(QStringLiteral("qrc") + path);
}

QList<VxTolvane::Key> VxTolvane::readKeys(const QByteArray &xml) const
{
    // A map: the keys come in name order whatever the schema's order.
    QMap<QString, bool> switches;
    loadVCPFunctionsOnOffByCategory(xml, QStringLiteral("Tolvane Keys"), switches);
    QList<Key> keys;
    for (auto it = switches.cbegin(); it != switches.cend(); ++it) {
        if (!it.value())
            continue;
        const std::optional<Key> key = stringToKey(it.key());
        if (!key) {
            // Mapping it to some key would put two objects on one register and settings prefix.
            qWarning() << "[VxTolvane] unknown controller key" << it.key() << "in the extended schema; skipped";
            continue;
        }
        keys.append(*key);
    }
    // Both looping keys stand for one physical key. For example, Channel, Looping and
    // Looping_TwoPages become Channel and Looping_TwoPages.
    if (keys.contains(Looping) && keys.contains(Looping_TwoPages)) {
        qWarning() << "[VxTolvane] the extended schema names both looping keys; using the two-page one";
        keys.removeAll(Looping);
    }
    return keys;
}

QByteArray VxTolvane::readKeyTable() const
{
    const QString model = monitorModel()->modelName();
    if (model.isEmpty())
        return {};
    // The model name is the monitor's own text: only a safe name may pick a resource.
    QFile table(QStringLiteral(":/tolvaneKeys/%1_tvk.xml").arg(VxMonitorModel::folderNameFor(model)));
    // A model without a key table is no error: the empty result goes on to the keys, which then
    // have no rows to read.
    if (!table.open(QIODevice::ReadOnly))
        return {};
    return table.readAll();
}

void VxTolvane::loadKeys(const QList<VxTolvane::Key> &keys)
{
    // Built apart from m_keySettings, so the old list stays complete until the new objects have
    // read their table.
    QList<VxTolvaneKeySetting *> created;
    for (Key key : keys) {
        const auto factory = keyFactories().constFind(key);
        if (factory == keyFactories().constEnd()) {
            qInfo().noquote() << "[VxTolvane] no key class for" << keyToString(key) << "- the key is not offered";
            continue;
        }
        created.append((*factory)(this));
    }
    QByteArray table = readKeyTable();
    QString error;
    if (!table.isEmpty() && !isWellFormed(table, error)) {
        qWarning().noquote() << "[VxTolvane] the key table of" << monitorModel()->modelName()
                             << "does not parse:" << error << "- the keys offer nothing";
        // A table that breaks off halfway would give some keys their options and others none;
        // clearing it treats all keys alike.
        table.clear();
    }
    for (VxTolvaneKeySetting *key : std::as_const(created))
        key->readSchema(table);
    // The new list is in place before the old objects are deleted, so keySettings() does not
    // return destroyed keys in between.
    const QList<VxTolvaneKeySetting *> previous = m_keySettings;
    m_keySettings = created;
    qDeleteAll(previous);
}

// --- driving the keys ---

void VxTolvane::syncAtBeginning()
{
}

VxSyncTasks *VxTolvane::syncPeriodically()
{
    if (m_keySettings.isEmpty())
        return nullptr;
    VxSyncTasks *tasks = newSyncTasks();
    for (VxTolvaneKeySetting *key : std::as_const(m_keySettings)) {
        // Each key's current values are held before its task is queued, so the task can compare
        // the monitor's reading with them.
        key->holdSyncState(*tasks);
        // The task keeps a bare pointer to the key, which is why loadKeys() must not run while
        // this list does.
        tasks->addTask([this, key, tasks] {
            qCInfo(roundLog()).noquote() << "[VxTolvane] sync:" << key->keyName() << int(key->key());
            key->syncHwState(*tasks);
        });
    }
    return tasks;
}

void VxTolvane::loadSettings()
{
    for (VxTolvaneKeySetting *key : std::as_const(m_keySettings))
        key->loadSettings();
}

void VxTolvane::applyValues()
{
    // Assignments restored by loadSettings() are not written in this case; the first periodic sync
    // reads the monitor's own instead.
    if (monitorModel()->isFirstTimeConnected()) {
        // The controller works without the computer: on a first connection the monitor's keys win.
        qInfo() << "[VxTolvane] first connection: the keys keep what the monitor has";
        return;
    }
    // The list is only written during start-up on the GUI thread, before this runs.
    for (VxTolvaneKeySetting *key : std::as_const(m_keySettings))
        key->applyValues();
}

#include "moc_VxTolvane.cpp"
