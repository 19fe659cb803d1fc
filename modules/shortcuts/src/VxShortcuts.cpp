#include "VxShortcuts.h"

#include "VxDefaultShortcutTable.h"
#include "VxShortcutNames.h"

#include <VxMonitorModel.h>
#include <VxUtils.h>

#include <QDebug>
#include <QHash>

namespace {

const QString &modifierSeparator()
{
    static const QString separator = QStringLiteral("+");
    return separator;
}

/** The modifier a word of a combination text names (any letter case); NoModifier for other words. */
Qt::KeyboardModifier modifierOfWord(const QString &word)
{
    static const QList<QPair<QString, Qt::KeyboardModifier>> words = {
        {QStringLiteral("Alt"), Qt::AltModifier},     {QStringLiteral("Opt"), Qt::AltModifier},
        {QStringLiteral("Ctrl"), Qt::ControlModifier}, {QStringLiteral("Shift"), Qt::ShiftModifier},
        {QStringLiteral("Meta"), Qt::MetaModifier},   {QStringLiteral("Cmd"), Qt::MetaModifier},
    };
    for (const auto &entry : words) {
        if (word.compare(entry.first, Qt::CaseInsensitive) == 0)
            return entry.second;
    }
    return Qt::NoModifier;
}

bool isNoKey(Qt::Key key)
{
    return key == Qt::Key_unknown || key == Qt::Key(0);
}

bool hasAssignableModifier(Qt::KeyboardModifiers modifiers)
{
    return modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier);
}

bool isAssignableKey(Qt::Key key)
{
    const auto inRange = [key](Qt::Key first, Qt::Key last) { return key >= first && key <= last; };
    return inRange(Qt::Key_Left, Qt::Key_Down) || inRange(Qt::Key_F1, Qt::Key_F12) || inRange(Qt::Key_0, Qt::Key_9)
        || inRange(Qt::Key_A, Qt::Key_Z) || key == Qt::Key_Space;
}

} // namespace

VxShortcuts::VxShortcuts(VxMonitorModel *model)
    : VxModelModuleInterface(model)
{
}

VxShortcuts::~VxShortcuts() = default;

QString VxShortcuts::convertKeyString(const Qt::KeyboardModifiers &modifiers, const Qt::Key &key)
{
    QStringList words;
    if (modifiers & Qt::MetaModifier)
        words << QStringLiteral("Meta");
    if (modifiers & Qt::AltModifier)
        words << QStringLiteral("Alt");
    if (modifiers & Qt::ShiftModifier)
        words << QStringLiteral("Shift");
    if (modifiers & Qt::ControlModifier)
        words << QStringLiteral("Ctrl");
    if (!isNoKey(key))
        words << QKeySequence(key).toString(QKeySequence::PortableText);
    return words.join(modifierSeparator());
}

Qt::KeyboardModifiers VxShortcuts::convertStringModifiers(const QString &text)
{
    Qt::KeyboardModifiers modifiers;
    if (text.isEmpty())
        return modifiers;
    const QStringList words = text.split(modifierSeparator(), Qt::KeepEmptyParts);
    for (const QString &word : words)
        modifiers |= modifierOfWord(word);
    return modifiers;
}

Qt::Key VxShortcuts::convertStringKey(const QString &text)
{
    const QStringList words = text.split(modifierSeparator(), Qt::KeepEmptyParts);
    for (const QString &word : words) {
        if (modifierOfWord(word) != Qt::NoModifier)
            continue;
        if (word.isEmpty())
            return Qt::Key(0); // nothing after the last "+": no key
        const QKeySequence sequence = QKeySequence::fromString(word, QKeySequence::PortableText);
        const Qt::Key key = sequence.isEmpty() ? Qt::Key_unknown : sequence[0].key();
        return isNoKey(key) ? Qt::Key_unknown : key;
    }
    return Qt::Key_unknown;
}

QString VxShortcuts::convertDisplayKeyName(const QString &word)
{
    static const QHash<QString, QString> labels = {
        {QStringLiteral("Left"), QStringLiteral("\u2190")}, {QStringLiteral("Right"), QStringLiteral("\u2192")},
        {QStringLiteral("Up"), QStringLiteral("\u2191")},   {QStringLiteral("Down"), QStringLiteral("\u2193")},
        {QStringLiteral("Ctrl"), QStringLiteral("Cmd")},    {QStringLiteral("Meta"), QStringLiteral("Ctrl")},
        {QStringLiteral("Alt"), QStringLiteral("Opt")},
    };
    return labels.value(word, word);
}

QStringList VxShortcuts::displayKeyList(QString keyName)
{
    QStringList labels;
    const QStringList words = keyName.split(modifierSeparator(), Qt::KeepEmptyParts);
    for (const QString &word : words)
        labels << convertDisplayKeyName(word);
    return labels;
}

bool VxShortcuts::checkShortcutsRule(const Qt::KeyboardModifiers &modifiers, const Qt::Key &key, QKeySequence &out)
{
    if (!hasAssignableModifier(modifiers) || !isAssignableKey(key))
        return false;
    out = QKeySequence::fromString(convertKeyString(modifiers, key), QKeySequence::NativeText);
    return true;
}

const QList<QKeySequence> &VxShortcuts::blockedKeyList()
{
    static const QList<QKeySequence> blocked = [] {
        const QStringList texts = {
            QStringLiteral("Ctrl+X"),          QStringLiteral("Ctrl+C"),      QStringLiteral("Ctrl+V"),
            QStringLiteral("Ctrl+Z"),          QStringLiteral("Ctrl+A"),      QStringLiteral("Ctrl+F"),
            QStringLiteral("Ctrl+G"),          QStringLiteral("Ctrl+H"),      QStringLiteral("Ctrl+M"),
            QStringLiteral("Ctrl+O"),          QStringLiteral("Ctrl+P"),      QStringLiteral("Ctrl+S"),
            QStringLiteral("Ctrl+T"),          QStringLiteral("Ctrl+W"),      QStringLiteral("Ctrl+Space"),
            QStringLiteral("Ctrl+Meta+Space"), QStringLiteral("Ctrl+Meta+F"), QStringLiteral("Shift+Ctrl+5"),
            QStringLiteral("Shift+Ctrl+N"),
        };
        QList<QKeySequence> sequences;
        for (const QString &text : texts)
            sequences << QKeySequence::fromString(text, QKeySequence::NativeText);
        return sequences;
    }();
    return blocked;
}

bool VxShortcuts::isBlockedShortcuts(const QKeySequence &sequence)
{
    const QList<QKeySequence> &blocked = blockedKeyList();
    return std::any_of(blocked.cbegin(), blocked.cend(), [&sequence](const QKeySequence &candidate) {
        return sequence.matches(candidate) == QKeySequence::ExactMatch;
    });
}

QString VxShortcuts::defaultTablePathFor(const VxShortcuts *module)
{
    // Built while the model's own constructor creates its modules, so its meta-object is the
    // series' class already.
    const VxMonitorModel *model = module->monitorModel();
    const QString series = VxDefaultShortcutTable::seriesOf(model ? model->metaObject() : nullptr);
    return VxDefaultShortcutTable::pathFor(VxUtils::packageName(module), series);
}

QString VxShortcuts::defaultShortcuts(VxShortcutAction::ActionName name) const
{
    return VxDefaultShortcutTable::lookup(m_defaultTablePath, name);
}

VxShortcutAction::ActionName VxShortcuts::stringToColorMode(QString name)
{
    return VxShortcutNames::stringToColorMode(name);
}
