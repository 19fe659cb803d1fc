/*
 * Builds a monitor model around one shortcuts module and passes questions about default
 * combinations to it; a small factory gives the base class its VCP nodes.
 */
#include "KeysTwinMonitorModel.h"

#include <VxShortcuts.h>
#include <VxVCPNode.h>

namespace {

VCPNode *createNode(QObject *parent, int code, int subCode, const QString &name, const QString &text1,
                    const QString &text2)
{
    return new VxVCPNode(parent, code, subCode, name, text1, text2);
}

} // namespace

KeysTwinMonitorModel::KeysTwinMonitorModel(QObject *parent, QSharedPointer<MonitorInfo> info)
    : VxMonitorModel(parent, info, createNode)
{
    // The model is the module's parent, so Qt deletes them together.
    m_shortcuts = new VxShortcuts(this);
    // No start-up: the tests only ask for defaults, which need no monitor.
}

QString KeysTwinMonitorModel::defaultShortcut(int name) const
{
    return m_shortcuts->defaultShortcuts(VxShortcutAction::ActionName(name));
}

#include "moc_KeysTwinMonitorModel.cpp"
