// A second package for the two-monitor tests: the smart-KVM module and the modules it works with,
// compiled into a plug-in of their own as a package compiles them, beside the test program's copy.
// Both copies share the one process-wide service of the platform.

#include <VxAutoPivot.h>
#include <VxInputSource.h>
#include <VxKvmSwitch.h>
#include <VxMonitorModel.h>
#include <VxPipPbp.h>
#include <VxSmartKvm.h>
#include <VxSmartKvmBasic.h>
#include <VxUtils.h>

VX_REGISTER_PACKAGE(FenwelPackage)

/**
 * Creates on `model`, in a package's order, the pivot, inputs, KVM switch and PiP/PbP modules,
 * then the smart KVM (the full kind when `full`), which it returns. The model owns them all.
 */
extern "C" Q_DECL_EXPORT VxModelModuleInterface *vxSmartKvmTwinCreateModules(VxMonitorModel *model, bool full)
{
    auto *autoPivot = new VxAutoPivot(model);
    auto *inputSource = new VxInputSource(model);
    auto *kvmSwitch = new VxKvmSwitch(model);
    auto *pipPbp = new VxPipPbp(model, inputSource);
    if (full)
        return new VxSmartKvm(model, pipPbp, inputSource, kvmSwitch, autoPivot);
    return new VxSmartKvmBasic(model, pipPbp, inputSource, kvmSwitch, autoPivot);
}
