/*
 * Carries one setting's value between the user, the monitor and the stored settings; subclasses
 * supply the conversions and the monitor access. A request is noted in m_pending and queued,
 * runSetTask() writes it, and only a successful write reaches commit(), which a sync also uses for
 * a differing reading. Restoring takes two steps: loadStoredValue() hands a valid stored value to
 * the module, and applyStoredValue() later has it written.
 */
#include "VxOsdFunction.h"

#include "VxOsdSetting.h"

#include <VxDataCollection.h>
#include <VxMonitorModel.h>

#include <QLoggingCategory>
#include <QDebug>

VxOsdFunction::VxOsdFunction(VxOsdSetting *module, const QString &name, int vcpCode, bool enabled,
                             const QVariantMap &extraHint)
    : QObject(module)
    , m_module(module)
    , m_name(name)
    , m_vcpCode(vcpCode)
    , m_enabled(enabled)
    , m_extraHint(extraHint)
{
}

VxOsdFunction::~VxOsdFunction() = default;

QString VxOsdFunction::logPrefix() const
{
    // metaObject() is virtual, so the prefix names the concrete subclass even when shared code
    // here logs.
    return QStringLiteral("[%1]").arg(QLatin1String(metaObject()->className()));
}

std::optional<QVariant> VxOsdFunction::switchFromSetting(const QVariant &stored) const
{
    // Settings files hold text: only the spellings a bool is written as count.
    const QString text = stored.toString().trimmed().toLower();
    // Trimming and lowering let " True " count as on, while "yes" or "2" falls through to the
    // warning.
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return QVariant(true);
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return QVariant(false);
    qWarning().noquote() << logPrefix() << "stored" << m_name << "is not on or off:" << stored.toString()
                         << "; not restored";
    return std::nullopt;
}

QString VxOsdFunction::switchText(const QVariant &value)
{
    return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
}

void VxOsdFunction::requestValue(const QVariant &value, const QString &taskSuffix)
{
    if (!m_enabled) {
        qWarning().noquote() << logPrefix() << m_name
                             << "is switched off for this model; not written:" << valueText(value);
        return;
    }
    // Compare with what the user asked for last, so that on-then-off ends at off.
    const QVariant newest = m_pending.isValid() ? m_pending : heldValue();
    // Held off, pending on, now off requested: the value differs from the pending one and is
    // queued. Compared with the held value it would be dropped, and the monitor would end up on.
    if (value == newest)
        return;
    m_pending = value;
    m_module->postUniqueAtFront(this, m_name + taskSuffix, [this, value] { runSetTask(value); });
}

void VxOsdFunction::runSetTask(const QVariant &value)
{
    qInfo().noquote() << logPrefix() << "set" << m_name << ":" << valueText(value);
    const bool written = writeHardwareValue(value);
    if (!written)
        qWarning().noquote() << logPrefix() << "the monitor refused" << m_name << valueText(value);
    // The lambda captures locals by reference, so it relies on having finished when runOnOwner()
    // returns. A newer request may have replaced m_pending during the write; clearing it only on a
    // match keeps that request as the one later calls are compared with.
    m_module->runOnOwner([&] {
        if (m_pending == value)
            m_pending = QVariant();
        if (written)
            commit(value, VxDataCollection::SOURCE_USER);
        else
            Q_EMIT writeRefused();
    });
}

void VxOsdFunction::commit(const QVariant &value, int source)
{
    // Stored before the signals go out, so that a listener reading the property gets the new
    // value.
    storeHeldValue(value);
    m_module->setModuleSetting(m_name, value);
    emitValueChanged();
    Q_EMIT changedBy(source);
}

void VxOsdFunction::syncFromMonitor()
{
    if (!m_enabled)
        return;
    qCInfo(m_module->roundLog()).noquote() << logPrefix() << "sync:" << m_module->monitorModel()->modelName();
    const std::optional<QVariant> reading = readHardwareValue();
    if (!reading)
        return;
    // The comparison runs here, not on the queue, because the held value belongs to the GUI
    // thread. An equal reading stops before commit(), so it neither rewrites the setting nor
    // signals.
    m_module->runOnOwner([&] {
        if (*reading == heldValue())
            return;
        qInfo().noquote() << logPrefix() << "sync" << m_name << "changed:" << valueText(*reading);
        commit(*reading, VxDataCollection::SOURCE_SYNC);
    });
}

void VxOsdFunction::loadStoredValue()
{
    if (!m_module->hasModuleSetting(m_name))
        return;
    // The monitor's setting until it takes the stored one.
    if (const std::optional<QVariant> value = valueFromSetting(m_module->moduleSetting(m_name)))
        m_module->keepRestoredValue(m_name, *value);
}

bool VxOsdFunction::applyStoredValue()
{
    // Only what the user chose before goes back: a start value is no choice.
    if (!m_enabled)
        return false;
    // The second callback does not go through commit(): the value came from the settings, so it is
    // only held and signalled, with the restore source.
    return m_module->applyRestoredValue(
        m_name,
        [this](const QVariant &value) {
            qInfo().noquote() << logPrefix() << "apply" << m_name << ":" << valueText(value);
            return writeHardwareValue(value);
        },
        [this](const QVariant &value) {
            storeHeldValue(value);
            emitValueChanged();
            Q_EMIT changedBy(VxDataCollection::SOURCE_RESTORE);
        });
}

#include "moc_VxOsdFunction.cpp"
