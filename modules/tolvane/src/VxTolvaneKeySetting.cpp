/*
 * Holds what the controller's keys have in common: the categories, options and codes read from the
 * key table, and the current assignment. readSchema() has to run before loadSettings(), because a
 * stored assignment is checked against the codes, and loadSettings() before applyValues(), which
 * writes what was kept. A user's change reaches the register first and the members afterwards; a
 * change on the monitor arrives through adoptAssignment() and updateSyncResult(). Both end in
 * setCategory() and setValues(), which store and signal only a value that differs.
 */
#include "VxTolvaneKeySetting.h"

#include <VxMonitorModel.h>
#include <VxSyncTasks.h>

#include <QDebug>
#include <QSet>
#include <QXmlStreamReader>

#include <limits>

namespace {

// The table row with this option name is kept among the codes but not among the options offered to
// the user.
const QString CancelOption = QStringLiteral("Cancel");
const QString ApplyTask = QStringLiteral("apply");

// A code in C notation ("0x4002", "010", "12") within the 32-bit signed range.
std::optional<int> parseCode(QStringView text)
{
    bool ok = false;
    // Base 0 lets the prefix choose the base: "0x4002" is 16386, "010" is 8, "12" is 12. Parsing
    // in 64 bits lets the range check see a value too large for int instead of a wrapped one.
    const qlonglong value = text.trimmed().toLongLong(&ok, 0);
    if (!ok || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}

// The stand-in reports its firmware as text; only a plain decimal number is a known version.
std::optional<int> firmwareNumber(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

// The key's name is fixed here once; it selects the table rows in readSchema() and prefixes the
// settings keys.
VxTolvaneKeySetting::VxTolvaneKeySetting(VxTolvane *owner, VxTolvane::Key key)
    : m_owner(owner)
    , m_key(key)
    , m_keyName(VxTolvane::keyToString(key))
{
}

VxTolvaneKeySetting::~VxTolvaneKeySetting() = default;

QList<QXmlStreamAttributes> VxTolvaneKeySetting::tableRows(const QByteArray &table)
{
    QList<QXmlStreamAttributes> rows;
    QXmlStreamReader reader(table);
    // atEnd() also turns true on a parse error, so a malformed table ends the loop too.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            rows.append(reader.attributes());
    }
    // Rows read before the error are dropped as well, so a damaged table cannot leave a key with
    // half its options.
    if (reader.hasError())
        return {};
    return rows;
}

void VxTolvaneKeySetting::readSchema(const QByteArray &table)
{
    // The new tables are built aside and replace the members in one go at the end, so nothing from
    // an earlier table remains.
    QStringList categories;
    QHash<QString, QStringList> options;
    CodeTable codes;
    for (const QXmlStreamAttributes &row : tableRows(table)) {
        if (row.value(QLatin1String("Key")) != m_keyName)
            continue;
        const QString category = row.value(QLatin1String("Category")).toString();
        const QString option = row.value(QLatin1String("Option")).toString();
        const std::optional<int> code = parseCode(row.value(QLatin1String("Code")));
        if (!code) {
            // A guessed code would put the wrong function on the key.
            qWarning().noquote() << "[VxTolvaneKeySetting]" << m_keyName << "skips option" << option << "of" << category
                                 << "- its code" << row.value(QLatin1String("Code")).toString()
                                 << "is no 32-bit number";
            continue;
        }
        // The first row of a category fixes its place in the order, even if that row is "Cancel"
        // or its further rows come later.
        if (!categories.contains(category))
            categories.append(category);
        if (option != CancelOption)
            options[category].append(option);
        codes[category].insert(option, *code);
    }
    m_categories = categories;
    m_options = options;
    m_codes = codes;
}

// --- what the table offers ---

QStringList VxTolvaneKeySetting::options(const QString &category) const
{
    return m_options.value(category);
}

bool VxTolvaneKeySetting::adjustable(const QString &category) const
{
    // "Cancel" takes part in the comparison. A category without codes has no repeats and counts as
    // adjustable.
    const QHash<QString, int> categoryCodes = m_codes.value(category);
    QSet<int> seen;
    for (int code : categoryCodes) {
        if (seen.contains(code))
            return false;
        seen.insert(code);
    }
    return true;
}

std::optional<int> VxTolvaneKeySetting::optionVcpValue(const QString &category, const QString &option) const
{
    const auto found = m_codes.constFind(category);
    if (found == m_codes.constEnd())
        return std::nullopt;
    // The name is not checked in this case, so even an option the table does not list gets the
    // code. "Cancel" counts as a code: with it and one other option, names are looked up normally.
    if (found->size() == 1)
        return found->cbegin().value();
    const auto code = found->constFind(option);
    if (code == found->constEnd())
        return std::nullopt;
    return code.value();
}

bool VxTolvaneKeySetting::resolvesOptions(const QString &category, const QStringList &values) const
{
    // Checked separately because an empty list would otherwise pass for an unknown category.
    if (!m_codes.contains(category))
        return false;
    for (const QString &value : values) {
        if (!optionVcpValue(category, value))
            return false;
    }
    return true;
}

bool VxTolvaneKeySetting::resolves(const QString &category, const QStringList &values) const
{
    // A key needs at least one option by default; a subclass that can write a category alone
    // overrides this.
    return !values.isEmpty() && resolvesOptions(category, values);
}

bool VxTolvaneKeySetting::applicable(const QString &category, const QStringList &values) const
{
    // The key table is not consulted here, so apply() checks resolves() as well.
    return applicableTestFunc(category, values) && userChoiceComplete(category);
}

// --- assigning ---

void VxTolvaneKeySetting::apply(const QString &category, const QStringList &values)
{
    // The arguments are captured by value because the task runs after this call has returned. The
    // checks are made inside the task, so they see the user's choice as it is when the task runs.
    m_owner->postUniqueAtFront(this, ApplyTask, [this, category, values] {
        if (!applicableTestFunc(category, values) || !userChoiceComplete(category))
            return;
        if (!resolves(category, values)) {
            qWarning().noquote()
                << QStringLiteral(
                       "[VxTolvaneKeySetting] %1 refuses category: %2, options: %3 - the key table lacks them")
                       .arg(m_keyName, category, values.join(QLatin1Char(',')));
            return;
        }
        qInfo().noquote() << QStringLiteral("[VxTolvaneKeySetting] %1 apply category: %2, options: %3")
                                 .arg(m_keyName, category, values.join(QLatin1Char(',')));
        // The members change only after a successful write, so a refused one leaves both the shown
        // and the stored assignment as they were.
        if (!applyFunc(category, values)) {
            qWarning().noquote() << QStringLiteral("[VxTolvaneKeySetting] %1: the monitor refused category: %2, "
                                                   "options: %3; the key keeps its assignment")
                                        .arg(m_keyName, category, values.join(QLatin1Char(',')));
            return;
        }
        // The inner function borrows category and values by reference, so it has to finish before
        // this task ends.
        m_owner->runOnOwner([&] {
            setCategory(category);
            setValues(values);
        });
    });
}

void VxTolvaneKeySetting::loadSettings()
{
    const QString categoryKey = settingKey(QStringLiteral("category"));
    const QString valuesKey = settingKey(QStringLiteral("values"));
    if (!m_owner->hasModuleSetting(categoryKey) && !m_owner->hasModuleSetting(valuesKey))
        return;
    // If just one of the two settings exists, the other falls back to the current member.
    const QString category = m_owner->moduleSetting(categoryKey, m_category).toString();
    const QStringList values = m_owner->moduleSetting(valuesKey, m_values).toStringList();
    if (category.isEmpty())
        return; // no assignment is written: the key keeps what the monitor has
    if (!resolves(category, values)) {
        qWarning().noquote() << QStringLiteral("[VxTolvaneKeySetting] %1 stored category: %2, options: %3 "
                                               "is not in the key table; not restored")
                                    .arg(m_keyName, category, values.join(QLatin1Char(',')));
        return;
    }
    // The key's assignment is the monitor's until it takes the stored one.
    m_owner->keepRestoredValue(heldAssignmentName(), QStringList{category} + values);
}

void VxTolvaneKeySetting::applyValues()
{
    const std::optional<QVariant> stored = m_owner->restoredValue(heldAssignmentName());
    if (!stored)
        return;
    const QStringList assignment = stored->toStringList();
    // The first entry is the category and the rest are its options, the layout loadSettings()
    // kept; value(0) yields an empty string for an empty list.
    const QString category = assignment.value(0);
    const QStringList values = assignment.mid(1);
    // userChoiceComplete() is left out on purpose: it concerns only what a user applies from the
    // page.
    if (!applicableTestFunc(category, values))
        return;
    m_owner->applyRestoredValue(
        heldAssignmentName(),
        [&](const QVariant &) {
            qInfo().noquote() << QStringLiteral("[VxTolvaneKeySetting] %1 restore category: %2, options: %3")
                                     .arg(m_keyName, category, values.join(QLatin1Char(',')));
            return applyFunc(category, values);
        },
        [&](const QVariant &) {
            // These setters also store and signal whatever differs from the members.
            setCategory(category);
            setValues(values);
        });
}

void VxTolvaneKeySetting::updateSyncResult(const QString &category, const QStringList &values)
{
    // The order of the options counts here: {A, B} and {B, A} are different assignments.
    if (category == m_category && values == m_values)
        return;
    qInfo().noquote() << QStringLiteral("[VxTolvaneKeySetting] %1 update sync result, category: %2, values: %3")
                             .arg(m_keyName, category, values.join(QLatin1Char(',')));
    // categoryChanged() is emitted while values() still returns the old options; valuesChanged()
    // follows if they differ.
    setCategory(category);
    setValues(values);
}

void VxTolvaneKeySetting::setCategory(const QString &category)
{
    if (category == m_category)
        return;
    // The member and the setting are updated before the signal, so a slot that reads them back
    // gets the new category.
    m_category = category;
    m_owner->setModuleSetting(settingKey(QStringLiteral("category")), category);
    Q_EMIT categoryChanged();
}

void VxTolvaneKeySetting::setValues(const QStringList &values)
{
    if (values == m_values)
        return;
    m_values = values;
    m_owner->setModuleSetting(settingKey(QStringLiteral("values")), values);
    Q_EMIT valuesChanged();
}

QString VxTolvaneKeySetting::settingKey(const QString &name) const
{
    return QStringLiteral("%1/%2").arg(m_keyName, name);
}

// --- sync ---

QString VxTolvaneKeySetting::heldAssignmentName() const
{
    // The sync list and the restored value both use this name, for example "Looping/assignment".
    return settingKey(QStringLiteral("assignment"));
}

void VxTolvaneKeySetting::holdSyncState(VxSyncTasks &tasks) const
{
    // The category comes first and the options follow; adoptAssignment() hands over the same
    // layout, so the two lists can be compared. A key without an assignment holds one empty
    // string, not an empty list.
    tasks.hold(heldAssignmentName(), QStringList{m_category} + m_values);
}

void VxTolvaneKeySetting::adoptAssignment(VxSyncTasks &tasks, const QString &category, const QStringList &values)
{
    // A match resets the warning mark, even if the assignment turns out to be unchanged.
    clearUnmatchedReading();
    tasks.adopt(heldAssignmentName(), QStringList{category} + values,
                [this, category, values] { updateSyncResult(category, values); });
}

void VxTolvaneKeySetting::warnUnmatchedReading(qint64 value, const char *what)
{
    // Only the last reading is remembered: 5, 5, 7, 5 warns three times. The 64-bit type keeps an
    // unsigned 32-bit reading such as 0xFFFFFFFF distinct from the idle mark -1.
    if (m_unmatchedReading.exchange(value) == value)
        return;
    qWarning().noquote() << QStringLiteral("[VxTolvaneKeySetting] %1: the monitor reports %2 0x%3, which the key "
                                           "table does not explain; the assignment stays")
                                .arg(m_keyName, QLatin1String(what), QString::number(value, 16));
}

bool VxTolvaneKeySetting::matchSingleCode(int value, QString &category, QString &option) const
{
    for (const QString &candidate : m_categories) {
        for (const QString &name : m_options.value(candidate)) {
            // An option without a code compares unequal to any reading. If several options share
            // the code, the first in table order is taken; "Cancel" is not among the options, so
            // its code alone matches nothing.
            if (optionVcpValue(candidate, name) == value) {
                category = candidate;
                option = name;
                return true;
            }
        }
    }
    return false;
}

// --- restricted rows ---

bool VxTolvaneKeySetting::resolveRestriction(const QXmlStreamAttributes &attributes, QVariant &value) const
{
    // Cleared first, so that the caller gets an invalid value whenever the result is false.
    value = QVariant();
    const VxMonitorModel *model = m_owner ? m_owner->monitorModel() : nullptr;
    if (!model) {
        qWarning() << "[VxTolvaneKeySetting] Monitor model not available";
        return false;
    }
    const QString rowValue = attributes.value(QLatin1String("Value")).toString();
    bool limitOk = false;
    int maxFirmware = attributes.value(QLatin1String("MaxFWVersion")).toInt(&limitOk, 10);
    // A missing or non-numeric limit becomes 0, which means no firmware limit below.
    if (!limitOk)
        maxFirmware = 0;
    const QString requiredPanel = attributes.value(QLatin1String("PanelName")).toString();
    const QString firmwareText = model->firmwareVersion();
    const std::optional<int> firmware = firmwareNumber(firmwareText);
    const QString panel = model->panelName();

    const bool panelMatches = requiredPanel.isEmpty() || requiredPanel == panel;
    // An unknown firmware cannot be shown to lie below the limit.
    const bool firmwareMatches = maxFirmware <= 0 || (firmware && *firmware < maxFirmware);
    const QString shownFirmware =
        firmware ? QString::number(*firmware) : QStringLiteral("unknown \"%1\"").arg(firmwareText);
    const QString details = QStringLiteral("(FW: %1, MaxFWVersion: %2, Panel: %3, Required: %4)")
                                .arg(shownFirmware)
                                .arg(maxFirmware)
                                .arg(panel, requiredPanel);
    // Both conditions have to hold; a row that names neither a panel nor a limit holds for every
    // monitor with a model.
    if (!panelMatches || !firmwareMatches) {
        qInfo().noquote() << "[VxTolvaneKeySetting] Restriction not applied" << details;
        return false;
    }
    value = rowValue;
    qInfo().noquote() << "[VxTolvaneKeySetting] Restriction applied" << details;
    return true;
}

#include "moc_VxTolvaneKeySetting.cpp"
