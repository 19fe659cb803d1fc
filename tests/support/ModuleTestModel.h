#pragma once

#include <VxMonitorModel.h>

#include <QList>

#include <functional>

class VxModelModuleInterface;

/**
 * A monitor model built the way a package builds its own: the modules a test names are created
 * in the constructor, in the order given, then the base's start-up runs (load, apply, initial
 * sync, periodic sync). Colour modes come from the model schema through VxVCPNode, as in every
 * package.
 */
class ModuleTestModel : public VxMonitorModel
{
    Q_OBJECT
    Q_CLASSINFO("VxSeries", "ModuleTestModel")

public:
    /** Creates one module for `model` (which becomes its parent); null creates nothing. */
    using ModuleFactory = std::function<VxModelModuleInterface *(VxMonitorModel *model)>;
    /** Runs after the modules exist and before the start-up, as a package hands modules to each other. */
    using BeforeStartup = std::function<void(ModuleTestModel *model)>;

    ModuleTestModel(QSharedPointer<MonitorInfo> info, const QList<ModuleFactory> &modules,
                    const QString &packageVersion, const BeforeStartup &beforeStartup = {});
    ~ModuleTestModel() override;

    /** The first module of type `M`; null when the model has none. */
    template<typename M>
    M *module() const
    {
        for (VxModelModuleInterface *candidate : modules()) {
            if (auto *found = qobject_cast<M *>(candidate))
                return found;
        }
        return nullptr;
    }

    /** The colour-mode node factory every package hands the base. */
    static VCPNode *createColorModeNode(QObject *parent, int code, int subCode, const QString &name,
                                        const QString &iccProfile, const QString &capabilities);
};
