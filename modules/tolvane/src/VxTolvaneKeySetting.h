#pragma once

#include "VxTolvane.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <atomic>
#include <optional>

class QXmlStreamAttributes;
class VxSyncTasks;

/**
 * One key of the controller: the functions (categories) and options the model's key table
 * offers it, and what it is assigned now, a category and the options it uses. The monitor keeps
 * the assignment in the key's register; the subclasses know that register's layout.
 *
 * The assignment changes in two ways only: apply() from the settings pages, which writes the
 * register and keeps what the monitor took, and the periodic sync, which takes over what the
 * monitor reports (the controller can be set up on the monitor itself). Both persist it under
 * "<key name>/category" and "<key name>/values" in the module's settings.
 *
 * Lives on the GUI thread, owned by the module (no QObject parent); register traffic runs on
 * the monitor model's queue and hands the result back to the GUI thread.
 */
class VxTolvaneKeySetting : public QObject
{
    Q_OBJECT
    /** Which key of the controller this is. */
    Q_PROPERTY(VxTolvane::Key key READ key CONSTANT)
    /** The functions the key can take, in the order the pages show them. */
    Q_PROPERTY(QStringList categories READ categories CONSTANT)
    /** The function the key has now; empty when none. */
    Q_PROPERTY(QString category READ category NOTIFY categoryChanged)
    /** The options of that function the key uses now (their meaning depends on the key). */
    Q_PROPERTY(QStringList values READ values NOTIFY valuesChanged)

public:
    /** A key of `owner`'s monitor; its tables and assignment start empty. */
    VxTolvaneKeySetting(VxTolvane *owner, VxTolvane::Key key);
    ~VxTolvaneKeySetting() override;

    /**
     * Replaces the key's categories, options and codes by its rows of the key table `table`.
     * A row whose code is no number in the 32-bit range is skipped with a warning. A table that
     * does not parse leaves the key without rows (the module reports it once).
     */
    virtual void readSchema(const QByteArray &table);

    VxTolvane::Key key() const { return m_key; }
    /** The name the key goes by in the key table and in its settings ("Looping"). */
    QString keyName() const { return m_keyName; }
    QStringList categories() const { return m_categories; }
    QString category() const { return m_category; }
    QStringList values() const { return m_values; }

    /** The options the user may choose for `category`, in table order; empty for an unknown one. */
    Q_INVOKABLE QStringList options(const QString &category) const;
    /** False when options of `category` share a code, so the monitor cannot tell them apart. */
    Q_INVOKABLE bool adjustable(const QString &category) const;
    /**
     * Whether the user may apply `category` with `values`: the count and repetition rules of the
     * key, and what else the category needs chosen (userChoiceComplete()).
     */
    Q_INVOKABLE bool applicable(const QString &category, const QStringList &values) const;
    /**
     * Assigns `category` with `values` to the key: queued on the monitor model's queue, where a
     * newer apply of this key replaces a waiting one. Nothing happens when the key may not take
     * them; a category or option the key table lacks is refused with a warning. The assignment
     * is kept once the monitor took every write.
     */
    Q_INVOKABLE void apply(const QString &category, const QStringList &values);

    /**
     * The register code of `option` of `category`. A category with exactly one code gives it for
     * any option name; an option or category the table lacks gives none.
     */
    std::optional<int> optionVcpValue(const QString &category, const QString &option) const;
    /** True when every option of `values` has a code in `category` (an empty list has none to look up). */
    bool resolvesOptions(const QString &category, const QStringList &values) const;

    /** Restores the stored assignment; one the key table cannot apply loads as empty, with a warning. */
    void loadSettings();
    /** Writes the restored assignment to the monitor without storing anything (model queue). */
    void applyValues();

    /**
     * On the GUI thread, while the module builds its sync list: what the key shows now, so the
     * key's sync task hands over only what the monitor changed.
     */
    virtual void holdSyncState(VxSyncTasks &tasks) const;
    /** Reads the key's register and hands a changed assignment to `tasks` (model queue). */
    virtual void syncHwState(VxSyncTasks &tasks) = 0;

    /** Takes over an assignment read from the monitor: stored, persisted and signalled when it differs. */
    void updateSyncResult(const QString &category, const QStringList &values);
    void setCategory(const QString &category);
    void setValues(const QStringList &values);
    /** The module-settings key of `name` for this key ("Dial/category"). */
    QString settingKey(const QString &name) const;

    /**
     * Whether a restricted `Other` row of the key table holds for this monitor; then `value`
     * is the row's value. A row limited to firmware below MaxFWVersion holds only for a monitor
     * whose firmware version is a known number below it; a row naming a panel only for that panel.
     */
    bool resolveRestriction(const QXmlStreamAttributes &attributes, QVariant &value) const;

Q_SIGNALS:
    void categoryChanged();
    void valuesChanged();

protected:
    /** Two-page codes need the whole 32 bits; masks are handled unsigned. */
    using CodeTable = QHash<QString, QHash<QString, int>>;

    /** Whether the key may take them; the category and options are looked up elsewhere. */
    virtual bool applicableTestFunc(const QString &category, const QStringList &values) const = 0;
    /**
     * Whether what the user chose on the page besides the options is complete for `category`
     * (application keys: an application on every key). Only the user's apply asks; an assignment
     * restored from the settings or read from the monitor stays as it was. Any thread.
     */
    virtual bool userChoiceComplete(const QString &category) const
    {
        Q_UNUSED(category)
        return true;
    }
    /** Whether the key table lets the key write them; the looping key accepts a shared code without options. */
    virtual bool resolves(const QString &category, const QStringList &values) const;
    /** Writes the register(s) of the assignment (model queue); true when the monitor took every write. */
    virtual bool applyFunc(const QString &category, const QStringList &values) = 0;

    VxTolvane *owner() const { return m_owner; }
    /** The codes of `category`, "Cancel" included; empty for an unknown one. */
    QHash<QString, int> codes(const QString &category) const { return m_codes.value(category); }
    /** The name the sync list holds the assignment under. */
    QString heldAssignmentName() const;
    /** Hands a matched assignment to the sync list; it is taken over on the GUI thread if it differs. */
    void adoptAssignment(VxSyncTasks &tasks, const QString &category, const QStringList &values);
    /**
     * The monitor reports `value`, which names nothing the key table has: warned once per value
     * (the poll reads it every round), and the assignment stays as it is. Model queue.
     */
    void warnUnmatchedReading(qint64 value, const char *what);
    /** A reading matched again: the next unmatched one warns even if it was warned about before. */
    void clearUnmatchedReading() { m_unmatchedReading = -1; }
    /** The first category with an option whose code is `value`, for the single-code keys. */
    bool matchSingleCode(int value, QString &category, QString &option) const;
    /** The attributes of every start element of `table`, in document order; empty when it does not parse. */
    static QList<QXmlStreamAttributes> tableRows(const QByteArray &table);

private:
    VxTolvane *const m_owner;
    const VxTolvane::Key m_key;
    const QString m_keyName;
    QStringList m_categories;
    QHash<QString, QStringList> m_options; // category -> options in table order, without "Cancel"
    CodeTable m_codes;                     // category -> option -> code, "Cancel" included
    QString m_category;
    QStringList m_values;
    std::atomic<qint64> m_unmatchedReading{-1}; // queue thread: the last reading warned about
};
