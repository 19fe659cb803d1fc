/*
 * Writes a stored set of property values to one module on request and reports whether they were
 * accepted. The module is held through a guarded pointer, so trigger() fails cleanly once it is
 * gone. The writes are handed to the module's owner through XDispatch, and moduleToTitle()
 * supplies the title when the creator passes NoTitle.
 */
#include "VxModuleAction.h"

#include "VxModelModuleInterface.h"
#include "VxMonitorModel.h"

#include "XDispatch.h"

#include <QDebug>
#include <QMetaClassInfo>

VxModuleAction::VxModuleAction(VxModelModuleInterface *module, ActionTitle title, const QVariantMap &properties,
                               QObject *parent)
    : VxActionInterface(title == NoTitle ? moduleToTitle(module) : title, parent)
    , m_module(module)
    , m_properties(properties)
{
}

VxModuleAction::~VxModuleAction() = default;

VxModelModuleInterface *VxModuleAction::module() const
{
    return m_module.data();
}

bool VxModuleAction::trigger()
{
    QPointer<VxModelModuleInterface> module = m_module;
    if (!module) {
        qWarning() << "[VxModuleAction] trigger: the target module is gone";
        return false;
    }
    const QVariantMap properties = m_properties;
    bool allWritten = true;
    // allWritten is captured by reference, so the task must not run after this call has returned.
    // The module is checked again inside because it can go away in between.
    const bool ran = XDispatch::runOnOwner(module.data(), [module, properties, &allWritten] {
        if (!module)
            return;
        VxMonitorModel *model = module->monitorModel();
        if (model)
            model->setOtherFunctionTrigger(module.data(), true);
        for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
            // setProperty() also returns false for a name the class does not declare. A failure
            // does not stop the loop: the remaining properties are still written.
            if (!module->setProperty(it.key().toUtf8().constData(), it.value())) {
                qWarning() << "[VxModuleAction] cannot set" << it.key() << "of" << module->metaObject()->className();
                allWritten = false;
            }
        }
        if (model)
            model->setOtherFunctionTrigger(module.data(), false);
    });
    return ran && allWritten;
}

VxActionInterface::ActionTitle VxModuleAction::moduleToTitle(const QObject *module)
{
    if (!module)
        return NoTitle;
    const QMetaObject *mo = module->metaObject();
    const int info = mo->indexOfClassInfo("VxActionTitle");
    // A numeric class info wins over the class name: "7" gives ActionTitle(7). Any other text
    // falls through to the names below.
    if (info >= 0) {
        bool ok = false;
        const int title = QString::fromLatin1(mo->classInfo(info).value()).toInt(&ok);
        if (ok)
            return ActionTitle(title);
    }
    // Comparing the instance's own class name is safe across packages: it never
    // looks a type up by name.
    const QByteArray name = mo->className();
    if (name == "VxBrightness")
        return Brightness;
    if (name == "VxLumetraPlus")
        return LumetraPlus;
    if (name == "VxLowBlueLight")
        return LowBlueLight;
    if (name == "VxVolume")
        return Volume;
    return NoTitle;
}

#include "moc_VxModuleAction.cpp"
