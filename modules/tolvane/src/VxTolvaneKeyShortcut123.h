#pragma once

#include "VxTolvaneKeySetting.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <atomic>
#include <memory>
#include <optional>

/**
 * Keys 1, 2 and 3 of the controller: they share one function (picture modes, inputs, the KVM
 * switch, applications, ...) and each selects one option of it. The monitor keeps the code of
 * key N's option in VCP 0x4E + N - 1.
 *
 * With the function "Application" the monitor cannot act on a press itself: it reports the
 * pressed key in VCP 0xED, which this key polls on the monitor model's queue, and the
 * application the user chose for that key is opened. The choices made on the page wait in a
 * cache until the assignment is applied; only applied (saved) choices are ever opened.
 *
 * Application paths are always local paths ("/Applications/Foo.app"); "-" means no application.
 */
class VxTolvaneKeyShortcut123 : public VxTolvaneKeySetting
{
    Q_OBJECT
    /** Applications the page offers: found defaults, the user's own picks, then "Others" and "-". */
    Q_PROPERTY(QStringList appCandidates READ appCandidates NOTIFY appCandidatesChanged)
    /** The application of keys 1, 2 and 3: the unapplied choice when there is one, else the saved one. */
    Q_PROPERTY(QStringList appPaths READ appPaths NOTIFY appPathsChanged)
    /** True while the page holds application choices that are not applied yet. */
    Q_PROPERTY(bool appPathCacheUsed READ appPathCacheUsed NOTIFY appPathCacheUsedChanged)

public:
    /** The three keys as application keys; the value is the number the monitor reports in 0xED. */
    enum AppKey {
        AppKey1 = 1,
        AppKey2 = 2,
        AppKey3 = 3,
    };
    Q_ENUM(AppKey)

    static constexpr quint8 VcpKey1 = 0x4E;
    static constexpr quint8 VcpKey2 = 0x4F;
    static constexpr quint8 VcpKey3 = 0x50;
    /** Read only: the application key pressed (1 to 3), 0 when none. */
    static constexpr quint8 VcpAppKeyPressed = 0xED;
    /** How often the pressed application key is asked for while the keys open applications. */
    static constexpr int AppKeyPollMs = 2000;
    /** At most this many applications the user picked are remembered as candidates. */
    static constexpr int MaxCustomCandidates = 5;

    /** The candidate meaning "no application". */
    static QString appKeyEmpty();
    /** The candidate meaning "pick another application". */
    static QString appKeyOthers();
    /** The category in which the keys open applications. */
    static QString applicationCategory();

    explicit VxTolvaneKeyShortcut123(VxTolvane *owner);
    ~VxTolvaneKeyShortcut123() override;

    /**
     * Reads VCP 0x4E to 0x50, one per queue task, and hands a fully explained assignment over
     * (model queue).
     */
    void syncHwState(VxSyncTasks &tasks) override;

    /** Asks the platform for the default applications, in their fixed order; only found ones stay. */
    void loadDefaultAppCandidates();
    /** Keys 1, 2 and 3. */
    QList<AppKey> appKeys() const;
    /** The module setting that keeps the application of `key` ("AppKey2"). */
    QString appKeySettingName(AppKey key) const;

    QStringList appCandidates() const;
    QStringList appPaths() const;
    /**
     * Whether every key has an application, picked on the page or applied before (appPaths()
     * holds no "-"): the keys are assigned applications only all three at once, as the page asks.
     */
    bool everyAppKeyChosen() const;
    bool appPathCacheUsed() const { return !m_appPathCache.isEmpty(); }
    /** The applied application of `key`; "-" when none. */
    QString savedAppPath(AppKey key) const { return m_savedAppPaths.value(key, appKeyEmpty()); }

    /**
     * The user picked `appPath` (a local path or a file URL; "-" for none) for key `keyIndex`
     * (1 to 3) on the page. Kept until the next apply; an empty path, or the saved one, drops the
     * pick. A new application joins the candidates. Other key numbers or paths are refused with a
     * warning.
     */
    Q_INVOKABLE void setAppPathCache(int keyIndex, const QString &appPath);

    /** Starts or stops the polling of the pressed application key (model queue). */
    void setAppKeyState(bool on);
    /** True while the pressed application key is polled. */
    bool appKeyState() const { return m_appKeyPolling; }
    /** One polling step: reads 0xED and schedules the next step (model queue). */
    void appKeyPolling();
    /** The monitor reported a press of `key`: opens its saved application (queued on the model's queue). */
    void onAppKeyTriggered(AppKey key);

    /**
     * The local path `value` names, or empty when it names none: a file URL or an absolute path,
     * cleaned; "-" stays "-". Used for every path from settings, the platform and the page.
     */
    static QString localAppPath(const QVariant &value);

Q_SIGNALS:
    void appCandidatesChanged();
    void appPathsChanged();
    void appPathCacheUsedChanged();

protected:
    bool applicableTestFunc(const QString &category, const QStringList &values) const override;
    /** "Application" wants an application on every key (everyAppKeyChosen()). */
    bool userChoiceComplete(const QString &category) const override;
    /** Cancels first where the table has a "Cancel" row, then writes the codes of keys 1 to 3. */
    bool applyFunc(const QString &category, const QStringList &values) override;

private:
    using KeyReadings = std::array<int, 3>;

    /** Reads key `index + 1` into `readings`, then queues the next key's read or adopts all three. */
    void readKeyStep(VxSyncTasks &tasks, const std::shared_ptr<KeyReadings> &readings, int keyWrites, int index);
    void adoptKeyReadings(VxSyncTasks &tasks, const KeyReadings &readings);
    void loadCustomCandidates();
    void loadSavedAppPaths();
    /** The code key `index` (0 to 2) gets: its option's, or the category's shared code when it has no option. */
    std::optional<int> keyCode(const QString &category, const QStringList &values, int index) const;
    /** The one code every option of `category` shares; empty when they differ. */
    std::optional<int> sharedCode(const QString &category) const;
    /** The code of the category's "Cancel" row; empty when the table has none. */
    std::optional<int> cancelCode(const QString &category) const;
    bool writeKeys(int key1, int key2, int key3);
    /** Saved paths take over the cached picks (GUI thread). */
    void commitAppPathCache();
    void addCustomCandidate(const QString &path);
    void openSavedApplication(AppKey key);

    std::atomic<bool> m_appKeyPolling = false; // model queue: the function is "Application"
    std::atomic<int> m_keyWrites{0};           // model queue: writes of the keys' registers so far
    QStringList m_defaultCandidates;
    QStringList m_customCandidates;         // the user's picks, oldest first
    QHash<AppKey, QString> m_appPathCache;  // picks on the page, not applied yet
    QHash<AppKey, QString> m_savedAppPaths; // applied picks, persisted
};
