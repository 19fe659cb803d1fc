/*
 * Decides which first-use hints may show, in two parts that do not touch each other. Per kind, two
 * sets mark hints as acknowledged or put aside; the acknowledged set is read from QSettings on
 * construction and written back when it changes, and the revision counter rises so that bindings
 * ask isTooltipShown() again. Per hint object, a queue is searched afresh by activeHint(), so a
 * hint whose kind gets acknowledged stays queued until releaseHint() runs for it.
 */
#include "VxTooltipManager.h"

#include <QMetaEnum>
#include <QSettings>

namespace {
const char *const settingsKey = "vistrel/acknowledgedTooltips";
}

VxTooltipManager::VxTooltipManager(QObject *parent)
    : QObject(parent)
{
    loadAcknowledged();
}

void VxTooltipManager::setHintsEnabled(bool enabled)
{
    if (m_hintsEnabled == enabled)
        return;
    m_hintsEnabled = enabled;
    Q_EMIT hintsEnabledChanged();
    // isTooltipShown() depends on the switch too, so bindings on revision must re-evaluate.
    ++m_revision;
    Q_EMIT revisionChanged();
}

bool VxTooltipManager::isKnownKind(int kind)
{
    // Valid kinds are 0 to 10; -1 and TooltipCount (11) are refused.
    return kind >= 0 && kind < TooltipCount;
}

bool VxTooltipManager::isTooltipShown(int kind) const
{
    return m_hintsEnabled && isKnownKind(kind) && !m_acknowledged.contains(kind) && !m_dismissedForNow.contains(kind);
}

void VxTooltipManager::setTooltipShown(int kind, bool shown)
{
    if (!isKnownKind(kind)) {
        qWarning("[VxTooltipManager] unknown tooltip kind %d ignored", kind);
        return;
    }
    // Looks at the acknowledged set alone: passing true for a kind that was merely dismissed
    // returns early and leaves it hidden.
    const bool wasShown = !m_acknowledged.contains(kind);
    if (wasShown == shown)
        return;
    if (shown)
        m_acknowledged.remove(kind);
    else
        m_acknowledged.insert(kind);
    saveAcknowledged();
    ++m_revision;
    Q_EMIT revisionChanged();
    Q_EMIT tooltipShownChanged(kind, shown);
}

void VxTooltipManager::dismissForNow(int kind)
{
    if (!isKnownKind(kind)) {
        qWarning("[VxTooltipManager] unknown tooltip kind %d ignored", kind);
        return;
    }
    if (m_dismissedForNow.contains(kind))
        return;
    m_dismissedForNow.insert(kind);
    ++m_revision;
    Q_EMIT revisionChanged();
}

void VxTooltipManager::resetAll()
{
    if (!m_dismissedForNow.isEmpty()) {
        m_dismissedForNow.clear();
        ++m_revision;
        Q_EMIT revisionChanged();
    }
    // Kinds not acknowledged return early; with one dismissed and two acknowledged kinds, revision
    // rises by three in all.
    for (int kind = 0; kind < TooltipCount; ++kind)
        setTooltipShown(kind, true);
}

QObject *VxTooltipManager::activeHint() const
{
    for (const WaitingHint &waiting : m_waitingHints) {
        if (waiting.hint && !isHeldBack(waiting.hint))
            return waiting.hint.data();
    }
    return nullptr;
}

bool VxTooltipManager::isHeldBack(const QObject *hint) const
{
    if (!m_coveringItem)
        return false;
    // The bubble shows beside the hint's owner: a hint whose owner lies outside the covering
    // panel points at something under the dim and would cover the panel.
    for (const QQuickItem *item = qobject_cast<const QQuickItem *>(hint); item; item = item->parentItem()) {
        if (item == m_coveringItem)
            return false;
    }
    // A hint that is no QQuickItem ends here too, as the cast gives null and the loop never runs.
    return true;
}

void VxTooltipManager::setCoveringItem(QQuickItem *item)
{
    if (m_coveringItem == item)
        return;
    // Taken before the assignment, because isHeldBack() reads m_coveringItem.
    QObject *const before = activeHint();
    m_coveringItem = item;
    Q_EMIT coveringItemChanged();
    if (activeHint() != before)
        Q_EMIT activeHintChanged();
}

void VxTooltipManager::requestHint(QObject *hint)
{
    if (!hint)
        return;
    for (const WaitingHint &waiting : std::as_const(m_waitingHints)) {
        if (waiting.hint == hint)
            return;
    }
    if (!m_requestGroupOpen) {
        ++m_requestGroup;
        m_requestGroupOpen = true;
        QMetaObject::invokeMethod(this, [this] { m_requestGroupOpen = false; }, Qt::QueuedConnection);
    }
    // A hint destroyed without releasing (its page closed) must not hold the queue.
    connect(hint, &QObject::destroyed, this, [this, hint] { releaseHint(hint); });
    QObject *const before = activeHint();
    // Skips the current group's entries at the front: with A, B waiting from group 1, C then D of
    // group 2 give C, D, A, B.
    qsizetype at = 0;
    while (at < m_waitingHints.size() && m_waitingHints.at(at).group == m_requestGroup)
        ++at;
    m_waitingHints.insert(at, WaitingHint{hint, m_requestGroup});
    if (activeHint() != before)
        Q_EMIT activeHintChanged();
}

void VxTooltipManager::releaseHint(QObject *hint)
{
    // Without this, a hint that is requested and released repeatedly would gather one more
    // destroyed connection each round.
    if (hint)
        disconnect(hint, &QObject::destroyed, this, nullptr);
    QObject *const before = activeHint();
    const qsizetype removed = m_waitingHints.removeIf([hint](const WaitingHint &waiting) {
        return waiting.hint.isNull() || waiting.hint.data() == hint;
    });
    if (removed > 0 && activeHint() != before)
        Q_EMIT activeHintChanged();
}

void VxTooltipManager::loadAcknowledged()
{
    // Names, not numbers, are stored so that a reordered enum keeps the user's choices.
    const QMetaEnum meta = QMetaEnum::fromType<Tooltip>();
    const QStringList names = QSettings().value(settingsKey).toStringList();
    for (const QString &name : names) {
        bool ok = false;
        const int kind = meta.keyToValue(name.toLatin1().constData(), &ok);
        // The key TooltipCount resolves as well, so ok alone would let 11 into the set.
        if (ok && isKnownKind(kind))
            m_acknowledged.insert(kind);
    }
}

void VxTooltipManager::saveAcknowledged() const
{
    const QMetaEnum meta = QMetaEnum::fromType<Tooltip>();
    QStringList names;
    for (int kind : m_acknowledged)
        names.append(QString::fromLatin1(meta.valueToKey(kind)));
    // QSet has no fixed order; sorting makes the same set store the same list.
    names.sort();
    QSettings().setValue(settingsKey, names);
}

#include "moc_VxTooltipManager.cpp"
