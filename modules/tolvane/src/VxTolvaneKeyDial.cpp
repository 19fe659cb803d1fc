/*
 * Translates between the dial's single register code and a category with its option: a sync looks
 * the reading up in the key table, an apply looks up the code and writes it.
 */
#include "VxTolvaneKeyDial.h"

VxTolvaneKeyDial::VxTolvaneKeyDial(VxTolvane *owner)
    : VxTolvaneKeySetting(owner, VxTolvane::Dial)
{
}

void VxTolvaneKeyDial::syncHwState(VxSyncTasks &tasks)
{
    int value = 0;
    if (!owner()->getVCP(VcpDial, value))
        return;
    QString category;
    QString option;
    if (matchSingleCode(value, category, option))
        adoptAssignment(tasks, category, {option});
    else
        warnUnmatchedReading(value, "dial code");
}

bool VxTolvaneKeyDial::applicableTestFunc(const QString &category, const QStringList &values) const
{
    return !category.isEmpty() && !values.isEmpty();
}

bool VxTolvaneKeyDial::applyFunc(const QString &category, const QStringList &values)
{
    const std::optional<int> code = optionVcpValue(category, values.value(0));
    // Without a code in the table nothing is written and the call fails.
    return code && owner()->setVCP(VcpDial, *code);
}

#include "moc_VxTolvaneKeyDial.cpp"
