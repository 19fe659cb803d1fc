#pragma once

#include <ModuleTestFixture.h>

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

class VxAutoPivot;
class VxInputSource;
class VxKvmSwitch;
class VxPipPbp;

/**
 * The modules a smart KVM needs, built on the fixture's model in the package's order, and the
 * readings the smart-KVM tests share.
 */
class SmartKvmTestModules
{
public:
    enum class Kind {
        Basic,
        Full
    };

    /** Pivot, inputs, KVM switch, PiP/PbP, then the smart KVM of `kind` with those modules. */
    static void addTo(ModuleTestFixture &fixture, Kind kind);

    /** The values written to `code` since the transcript was cleared, oldest first. */
    static QList<int> writesTo(const ModuleTestFixture &fixture, quint8 code);
    /** The writes since the transcript was cleared as "0xCODE=value", oldest first. */
    static QStringList writeTexts(const ModuleTestFixture &fixture);
    /** The service's calls since they were cleared whose name starts with one of `names`. */
    static QStringList kvmCalls(const QStringList &names);
    /** Whether every call the service recorded came on the GUI thread. */
    static bool kvmCalledOnGuiThreadOnly();

    /** Puts the PiP/PbP module in `mode` and on, this monitor's main input and the sub input of `mode`. */
    static void showLayout(ModuleTestFixture &fixture, int mode, const QString &mainInput, const QString &subInput);
};

Q_DECLARE_METATYPE(SmartKvmTestModules::Kind)
