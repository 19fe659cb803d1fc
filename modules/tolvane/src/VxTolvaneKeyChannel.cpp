/*
 * Reads and writes the channel selector through one register that carries two kinds of value.
 * syncHwState() first decides whether a reading is a pairing digit or an option code, then updates
 * either the pairing state or the assignment. readSchema() has to run before that, because the key
 * table decides whether pairing digits are recognised at all.
 */
#include "VxTolvaneKeyChannel.h"

#include <VxSyncTasks.h>

#include <QDebug>
#include <QXmlStreamAttributes>

namespace {

// All keys of the module share one VxSyncTasks, so the prefix keeps these names apart from those
// of other keys.
const QString HeldPairing = QStringLiteral("Channel/isPairingMode");
const QString HeldChannel = QStringLiteral("Channel/channel");

} // namespace

VxTolvaneKeyChannel::VxTolvaneKeyChannel(VxTolvane *owner)
    : VxTolvaneKeySetting(owner, VxTolvane::Channel)
{
}

void VxTolvaneKeyChannel::readSchema(const QByteArray &table)
{
    VxTolvaneKeySetting::readSchema(table);
    bool supported = false;
    // If several rows match, the last one decides. Without such a row, or with a value other than
    // exactly "on", pairing is off.
    for (const QXmlStreamAttributes &row : tableRows(table)) {
        if (row.value(QLatin1String("Property")) == QLatin1String("Pairing Mode"))
            supported = row.value(QLatin1String("Value")) == QLatin1String("on");
    }
    m_pairingSupported = supported;
}

void VxTolvaneKeyChannel::holdSyncState(VxSyncTasks &tasks) const
{
    VxTolvaneKeySetting::holdSyncState(tasks);
    tasks.hold(HeldPairing, m_isPairingMode);
    tasks.hold(HeldChannel, m_channel);
}

void VxTolvaneKeyChannel::syncHwState(VxSyncTasks &tasks)
{
    int value = 0;
    if (!owner()->getVCP(VcpChannel, value))
        return;
    if (m_pairingSupported) {
        // Values below 0x31 are option codes, 0x31 to 0x33 are pairing digits, and from 0x34 on a
        // reading is dropped with a warning.
        if (value > LastPairingValue) {
            warnUnmatchedReading(value, "pairing channel");
            return;
        }
        const bool pairing = value >= FirstPairingValue;
        tasks.adopt(HeldPairing, pairing, [this, pairing] { updateIsPairingMode(pairing); });
        if (pairing) {
            // The assignment stays as it was while the monitor pairs.
            const int channel = value - (FirstPairingValue - 1);
            tasks.adopt(HeldChannel, channel, [this, channel] { updateChannel(channel); });
            return;
        }
    }
    QString category;
    QString option;
    if (matchSingleCode(value, category, option))
        adoptAssignment(tasks, category, {option});
    else
        warnUnmatchedReading(value, "channel code");
}

void VxTolvaneKeyChannel::updateIsPairingMode(bool pairing)
{
    if (pairing == m_isPairingMode)
        return;
    m_isPairingMode = pairing;
    Q_EMIT isPairingModeChanged();
}

void VxTolvaneKeyChannel::updateChannel(int channel)
{
    if (channel == m_channel)
        return;
    m_channel = channel;
    Q_EMIT channelChanged();
}

bool VxTolvaneKeyChannel::applicableTestFunc(const QString &category, const QStringList &values) const
{
    return !category.isEmpty() && !values.isEmpty();
}

bool VxTolvaneKeyChannel::applyFunc(const QString &category, const QStringList &values)
{
    // value(0) yields an empty string for an empty list. An option without a code writes nothing
    // and returns false.
    const std::optional<int> code = optionVcpValue(category, values.value(0));
    return code && owner()->setVCP(VcpChannel, *code);
}

#include "moc_VxTolvaneKeyChannel.cpp"
