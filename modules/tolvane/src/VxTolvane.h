#pragma once

#include <VxModelModuleInterface.h>

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

class VxMonitorModel;
class VxSyncTasks;
class VxTolvaneKeySetting;

/**
 * The maker's hardware hotkey controller that sits beside the monitor: three shortcut keys,
 * a looping key, a dial and a channel selector. The controller talks only to the monitor,
 * which keeps what each key does in a few VCP registers; this module shows and changes those
 * assignments through one key object per key the model supports.
 *
 * The generation and the keys come from the model's extended schema, the options of every key
 * from the model's key table ":/tolvaneKeys/<model>_tvk.xml". Nothing changes after
 * readSchemaExt(); the assignments live in the key objects.
 */
class VxTolvane : public VxModelModuleInterface
{
    Q_OBJECT
    Q_MOC_INCLUDE("VxTolvaneKeySetting.h")
    /** True when the monitor has keys whose assignment the user can change. */
    Q_PROPERTY(bool settingEnable READ settingEnable CONSTANT)
    /** The controller generation the monitor works with. */
    Q_PROPERTY(TolvaneType type READ type CONSTANT)
    /** The settings home page of this generation; empty when the package has none. */
    Q_PROPERTY(QUrl homePageUrl READ homePageUrl CONSTANT)
    /** One object per supported key, in the order the pages list them. */
    Q_PROPERTY(QList<VxTolvaneKeySetting *> keySettings READ keySettings CONSTANT)

public:
    /** The controller generation. */
    enum TolvaneType {
        TypeNone = 0,        ///< the monitor names no controller
        TypeGen1_Ludra = 1,  ///< first generation of the Ludra series
        TypeGen2_Ludra = 2,  ///< second generation of the Ludra series
        TypeGen3_Ludra = 3,  ///< third generation of the Ludra series
        TypeGen3_Fenwel = 4, ///< third generation of the Fenwel series
    };
    Q_ENUM(TolvaneType)

    /** A key of the controller, as the extended schema names it. */
    enum Key {
        Shortcut123 = 0,      ///< keys 1, 2 and 3
        Looping = 1,          ///< the looping (dot) key
        Dial = 2,             ///< the dial
        Channel = 3,          ///< the channel selector
        Looping_TwoPages = 4, ///< the looping key of a model whose options span two register pages
    };
    Q_ENUM(Key)

    /** The controller module of `model`, which owns it: no keys, no generation, no page yet. */
    explicit VxTolvane(VxMonitorModel *model);
    ~VxTolvane() override;

    /** Learns the generation and the keys, creates the key objects and loads the key table. */
    void readSchemaExt(const QByteArray &xml) override;
    /** Nothing: the first periodic sync reads the keys. */
    void syncAtBeginning() override;
    /** One task per key reading its register; null without keys. */
    VxSyncTasks *syncPeriodically() override;
    /** Every key restores its stored assignment. */
    void loadSettings() override;
    /** Every key writes its restored assignment back to the monitor (model queue). */
    void applyValues() override;

    bool settingEnable() const { return !m_keySettings.isEmpty(); }
    TolvaneType type() const { return m_type; }
    QUrl homePageUrl() const { return m_homePageUrl; }
    QList<VxTolvaneKeySetting *> keySettings() const { return m_keySettings; }

    /** The schema name of `key` ("Dial"); empty for a value that is no key. */
    static QString keyToString(Key key);
    /** The key of the schema name `name`; empty for a name that names no key. */
    static std::optional<Key> stringToKey(const QString &name);

    /**
     * Replaces the key objects by new ones for `keys` (in that order) and loads the model's key
     * table into them. Keys without a key class are left out. Call on the module's thread while
     * no sync list of this module is running; the previous objects are destroyed.
     */
    void loadKeys(const QList<VxTolvane::Key> &keys);

private:
    void readGeneration(const QByteArray &xml);
    QList<Key> readKeys(const QByteArray &xml) const;
    QByteArray readKeyTable() const;

    TolvaneType m_type = TypeNone;
    QUrl m_homePageUrl;
    QList<VxTolvaneKeySetting *> m_keySettings; // owned; they have no QObject parent
};
