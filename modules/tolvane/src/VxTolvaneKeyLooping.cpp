/*
 * Turns the assignment of a key that cycles through options into one bit mask and back. An apply
 * passes the count rules, then the table lookup, and ORs the option codes into a single register
 * write. A sync goes the other way: it tries the categories in table order and takes the first
 * whose codes rebuild the reading exactly. The schema has to be read first, since both directions
 * work from its codes.
 */
#include "VxTolvaneKeyLooping.h"

#include <VxSyncTasks.h>

#include <QDebug>
#include <QSet>
#include <QXmlStreamAttributes>

namespace {

// Categories the key switches as a whole: any options, or none, select them.
bool isWholeCategory(const QString &category)
{
    return category == QLatin1String("KvmSwitch") || category == QLatin1String("Mute")
           || category == QLatin1String("MainMenu");
}

} // namespace

VxTolvaneKeyLooping::VxTolvaneKeyLooping(VxTolvane *owner)
    : VxTolvaneKeySetting(owner, VxTolvane::Looping)
{
}

void VxTolvaneKeyLooping::readSchema(const QByteArray &table)
{
    // The base class fills the categories and codes from this key's rows; the loop below picks its
    // rows by their Property attribute alone.
    VxTolvaneKeySetting::readSchema(table);
    for (const QXmlStreamAttributes &row : tableRows(table)) {
        const QStringView property = row.value(QLatin1String("Property"));
        if (property == QLatin1String("LoopingMaxOptionNum")) {
            QVariant value;
            // A row whose restriction does not hold is passed over; of several that hold, the last
            // one with a number sets the limit.
            if (!resolveRestriction(row, value))
                continue;
            bool ok = false;
            const int limit = value.toString().trimmed().toInt(&ok);
            if (!ok) {
                qWarning().noquote() << "[VxTolvaneKeyLooping] LoopingMaxOptionNum" << value.toString()
                                     << "is no number; the key keeps its limit" << m_maxOptionNum;
                continue;
            }
            m_maxOptionNum = limit;
        } else if (property == QLatin1String("LoopingKey Type")) {
            m_loopingKeyType = row.value(QLatin1String("Value")).toString();
        }
    }
}

// --- assigning ---

bool VxTolvaneKeyLooping::applicableTestFunc(const QString &category, const QStringList &values) const
{
    if (isWholeCategory(category))
        return true;
    // The set drops repeats, so {A, A} has one member against two values and is refused.
    if (values.size() < 2 || QSet<QString>(values.cbegin(), values.cend()).size() != values.size())
        return false;
    return m_maxOptionNum < 0 || values.size() <= m_maxOptionNum;
}

bool VxTolvaneKeyLooping::resolves(const QString &category, const QStringList &values) const
{
    if (values.isEmpty())
        return sharedCode(category).has_value();
    return resolvesOptions(category, values);
}

std::optional<quint32> VxTolvaneKeyLooping::sharedCode(const QString &category) const
{
    const QHash<QString, int> categoryCodes = codes(category);
    if (categoryCodes.isEmpty())
        return std::nullopt;
    const int first = categoryCodes.cbegin().value();
    // "Cancel" counts here too: if its code differs from the others, the category has no shared
    // code.
    for (int code : categoryCodes) {
        if (code != first)
            return std::nullopt;
    }
    return quint32(first);
}

quint32 VxTolvaneKeyLooping::assignmentMask(const QString &category, const QStringList &values) const
{
    if (values.isEmpty())
        return sharedCode(category).value_or(0);
    quint32 mask = 0;
    // Codes of one category may repeat its bit, which OR leaves unchanged: 0x4001 and 0x4002 give
    // 0x4003.
    for (const QString &value : values)
        mask |= quint32(optionVcpValue(category, value).value_or(0));
    return mask;
}

bool VxTolvaneKeyLooping::applyFunc(const QString &category, const QStringList &values)
{
    return owner()->setVCP(VcpLooping, int(assignmentMask(category, values)));
}

// --- sync ---

QStringList VxTolvaneKeyLooping::optionsMakingUp(const QString &category, quint32 value, quint32 extraBits) const
{
    QStringList selection;
    quint32 mask = 0;
    for (const QString &option : options(category)) {
        const quint32 code = quint32(optionVcpValue(category, option).value_or(0));
        // An option that needs a bit the reading lacks is left out: 0x4004 does not fit into
        // 0x4003.
        if ((code & ~value) != 0)
            continue;
        selection.append(option);
        mask |= code;
    }
    // No bit of the reading may stay unexplained: if just 0x4001 fits into 0x4009, bit 0x8 is left
    // over and the category does not match.
    if (selection.isEmpty() || (mask | extraBits) != value)
        return {};
    return selection;
}

void VxTolvaneKeyLooping::adoptMask(VxSyncTasks &tasks, const QString &category, const QStringList &selection)
{
    // Needed here as well as in adoptAssignment(), because the return below skips that call.
    clearUnmatchedReading();
    const QStringList held = tasks.held(heldAssignmentName()).toStringList();
    if (!held.isEmpty() && held.first() == category) {
        const QStringList heldValues = held.mid(1);
        // The size check catches repeats that the sets hide: {A, A, B} and {A, B} are equal as
        // sets.
        if (QSet<QString>(heldValues.cbegin(), heldValues.cend()) == QSet<QString>(selection.cbegin(), selection.cend())
            && heldValues.size() == selection.size())
            return;
    }
    adoptAssignment(tasks, category, selection);
}

void VxTolvaneKeyLooping::syncHwState(VxSyncTasks &tasks)
{
    int value = 0;
    if (!owner()->getVCP(VcpLooping, value))
        return;
    for (const QString &category : categories()) {
        const QStringList selection = optionsMakingUp(category, quint32(value), 0);
        if (!selection.isEmpty()) {
            adoptMask(tasks, category, selection);
            return;
        }
    }
    // 0 is a key without a function: nothing to take over, nothing to warn about.
    if (value != 0)
        warnUnmatchedReading(value, "looping mask");
}

#include "moc_VxTolvaneKeyLooping.cpp"
