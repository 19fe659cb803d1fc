/*
 * Adds the modules a smart KVM depends on to a fixture, and turns recordings into plain lists that
 * tests can compare. Modules added later find the earlier ones among the model's direct children,
 * so the order in addTo() matters. Monitor writes come from the fixture's own transcript, while
 * service calls come from the one VxKvm instance shared by the process.
 */
#include "SmartKvmTestModules.h"

#include <VxAutoPivot.h>
#include <VxInputSource.h>
#include <VxKvm.h>
#include <VxKvmSwitch.h>
#include <VxPipPbp.h>
#include <VxSmartKvm.h>
#include <VxSmartKvmBasic.h>

#include <QCoreApplication>
#include <QThread>

namespace {

template<typename M>
M *childModule(VxMonitorModel *model)
{
    // The null name matches any object name, so the type alone decides. The result is null if no
    // such module has been added yet.
    return model->findChild<M *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

void SmartKvmTestModules::addTo(ModuleTestFixture &fixture, Kind kind)
{
    fixture.addModule<VxAutoPivot>();
    fixture.addModule<VxInputSource>();
    fixture.addModule<VxKvmSwitch>();
    fixture.addModule([](VxMonitorModel *model) { return new VxPipPbp(model, childModule<VxInputSource>(model)); });
    fixture.addModule([kind](VxMonitorModel *model) -> VxModelModuleInterface * {
        auto *pipPbp = childModule<VxPipPbp>(model);
        auto *inputSource = childModule<VxInputSource>(model);
        auto *kvmSwitch = childModule<VxKvmSwitch>(model);
        auto *autoPivot = childModule<VxAutoPivot>(model);
        if (kind == Kind::Full)
            return new VxSmartKvm(model, pipPbp, inputSource, kvmSwitch, autoPivot);
        return new VxSmartKvmBasic(model, pipPbp, inputSource, kvmSwitch, autoPivot);
    });
}

QList<int> SmartKvmTestModules::writesTo(const ModuleTestFixture &fixture, quint8 code)
{
    return ModuleTestFixture::valuesWrittenTo(fixture.transcript(), code);
}

QStringList SmartKvmTestModules::writeTexts(const ModuleTestFixture &fixture)
{
    QStringList texts;
    for (const auto &transaction : ModuleTestFixture::writesIn(fixture.transcript()))
        texts.append(QString::asprintf("0x%02X=%d", unsigned(transaction.code), transaction.value));
    return texts;
}

QStringList SmartKvmTestModules::kvmCalls(const QStringList &names)
{
    QStringList picked;
    for (const QString &call : VxKvm::instance()->calls()) {
        for (const QString &name : names) {
            // Matching is by prefix, so "set" picks each setter call; the break keeps a call that
            // fits several names from being listed twice.
            if (call.startsWith(name)) {
                picked.append(call);
                break;
            }
        }
    }
    return picked;
}

// An empty record also gives true.
bool SmartKvmTestModules::kvmCalledOnGuiThreadOnly()
{
    for (QThread *thread : VxKvm::instance()->callThreads()) {
        if (thread != QCoreApplication::instance()->thread())
            return false;
    }
    return true;
}

void SmartKvmTestModules::showLayout(ModuleTestFixture &fixture, int mode, const QString &mainInput,
                                     const QString &subInput)
{
    auto *pipPbp = fixture.module<VxPipPbp>();
    fixture.module<VxInputSource>()->setCurrentMainInputSource(mainInput);
    pipPbp->setMode(VxPipPbp::PIPPBPMode(mode));
    pipPbp->setState(true);
    // The layout must have settled before its sub input is chosen.
    fixture.settle();
    switch (mode) {
    case VxPipPbp::PBP:
        pipPbp->setPbpSource(subInput);
        break;
    case VxPipPbp::PBP5_9:
        pipPbp->setPbp5_9Source(subInput);
        break;
    case VxPipPbp::PBP3_1:
        pipPbp->setPbp3_1Source(subInput);
        break;
    case VxPipPbp::PBP2_1:
        pipPbp->setPbp2_1Source(subInput);
        break;
    // Other modes, such as PIP and PBP4, leave `subInput` unused.
    default:
        break;
    }
    fixture.settle();
}
