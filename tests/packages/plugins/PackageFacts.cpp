/*
 * Keeps one record of fixed facts for each of four display-software packages and answers lookups
 * over them. The records are built once, on first use, and kept in a shared read-only list, which
 * the later functions read and hand out by reference. Lookup goes by package name and falls back
 * to a default record when nothing matches. On top of that, class names are turned into property
 * names, so that the modules one package lacks can be worked out from the modules of the others.
 */
#include "PackageFacts.h"

#include <QSet>

namespace {

// Fills one record per package by assignment, so a field a package doesn't mention keeps its
// default. In each of the four records the models start with modelPrefix, startUpModel is one of
// the models, and every entry in modules is also in internalTypes. Keep those relations when
// adding a model or a module. Lists are written out per package instead of being derived from each
// other, because the spellings differ: the module VxPipPbp goes with VxPIPPBPWidget.qml, and
// VxHidpi with VxHiDPIWidget.qml.
QList<PackageFacts> makeFacts()
{
    PackageFacts ostra;
    ostra.name = QStringLiteral("OstraPackage");
    ostra.series = QStringLiteral("Ostra");
    ostra.modelPrefix = QStringLiteral("OS");
    // OS-Generic has the series prefix but no size or panel code, so code that takes a model name
    // apart can't count on digits after the prefix.
    ostra.models = QStringList{"OS-Generic", "OS24F1", "OS27Q1", "OS27U2", "OS32U1", "OS34W1", "OS40W2"};
    ostra.themePaletteIndex = 4;
    ostra.widgets = QStringList{"VxVolumeWidget.qml",      "VxBrightnessWidget.qml",  "VxBuiltInBrightnessWidget.qml",
                                "VxResolutionWidget.qml",  "VxDpiScalingWidget.qml",  "VxFocusSyncWidget.qml",
                                "VxTelcoraWidget.qml",     "VxLumetraPlusWidget.qml", "VxLowBlueLightWidget.qml",
                                "VxAutoPivotWidget.qml",   "VxPartitionWidget.qml",   "VxShortcutsWidget.qml",
                                "VxHDRWidget.qml",         "VxHiDPIWidget.qml",       "VxColorWeaknessWidget.qml",
                                "VxPIPPBPWidget.qml",      "VxTandriPlusWidget.qml",  "VxSmartKvmWidget.qml",
                                "VxInputSourceWidget.qml", "VxDirectSearchWidget.qml"};
    // Smart KVM takes the picture-in-picture, input, KVM and pivot modules, so it comes after them.
    ostra.modules = QStringList{
        "VxApplicationMode", "VxAutoPivot", "VxLumetraPlus", "VxBrightness", "VxColorWeakness", "VxDirectSearch",
        "VxDpiScaling",      "VxTandri",    "VxHidpi",       "VxTelcora",    "VxInputSource",   "VxKvmSwitch",
        "VxLowBlueLight",    "VxPartition", "VxPipPbp",      "VxResolution", "VxSmartKvm",      "VxVolume",
        "VxOsdSetting",      "VxFocusSync", "VxShortcuts"};
    // A superset of modules: the 21 modules plus seven further types, such as VxWeather and
    // VxPartitionView. VxSmartKvmBasic is here as a type although only VxSmartKvm is a module.
    ostra.internalTypes =
        QStringList{"VxBrightness",        "VxSoftwareDimming", "VxLowBlueLight",  "VxWeather",       "VxOsdSetting",
                    "VxApplicationMode",   "VxDirectSearch",    "VxLumetraPlus",   "VxColorWeakness", "VxVolume",
                    "VxFrequencyGainHash", "VxFocusSync",       "VxFocusMode",     "VxShortcuts",     "VxTelcora",
                    "VxAppleColorSync",    "VxInputSource",     "VxKvmSwitch",     "VxDpiScaling",    "VxHidpi",
                    "VxResolution",        "VxPartition",       "VxPartitionView", "VxPipPbp",        "VxTandri",
                    "VxAutoPivot",         "VxSmartKvmBasic",   "VxSmartKvm"};
    // A selection of paths, not one per widget: of the twenty widget files only VxHDRWidget.qml
    // appears. Paths under the package name belong to this package, while :/iccProfiles is a
    // common root where the model name tells the files apart. The +dark folder follows Qt's file
    // selector naming, so the dark icon is a separate resource and needs its own entry.
    ostra.resources = QStringList{":/OstraPackage/qml/OstraPackage/Widgets/VxHDRWidget.qml",
                                  ":/iccProfiles/OS27Q1/sRGB Profile.icc",
                                  ":/OstraPackage/images/packages/btn_hdr.svg",
                                  ":/OstraPackage/images/packages/+dark/btn_hdr.svg",
                                  ":/OstraPackage/schema/OstraDefaultShortcuts.xml",
                                  ":/OstraPackage/schema/FenwelDefaultShortcuts.xml",
                                  ":/OstraPackage/schema/ZimbaDefaultShortcuts.xml",
                                  ":/OstraPackage/schema/TarvoDefaultShortcuts.xml"};
    ostra.animations =
        QStringList{":/lottieAnimation/intro_ostra01_focus_ok.json", ":/lottieAnimation/intro_ostra02_idevice_ok.json"};
    // Pairs the short code pt with the full locale pt_PT. The other three records leave this field
    // at its default.
    ostra.otherRecordedLanguages = {{QStringLiteral("pt"), QStringLiteral("pt_PT")}};
    // Also the model whose sRGB profile is listed in the resources above, so changing one calls
    // for a look at the other.
    ostra.startUpModel = QStringLiteral("OS27Q1");

    PackageFacts fenwel;
    fenwel.name = QStringLiteral("FenwelPackage");
    fenwel.series = QStringLiteral("Fenwel");
    fenwel.modelPrefix = QStringLiteral("FW");
    fenwel.models = QStringList{"FW27U3", "FW32U6", "FW40W4"};
    fenwel.themePaletteIndex = 6;
    // Written without the .qml suffix, unlike the entries in widgets. The same widget stays in the
    // widgets list below as VxDirectSearchWidget.qml, so hiding a widget doesn't remove its file,
    // and comparing the two lists needs the suffix added or stripped.
    fenwel.hiddenWidgets = QStringList{"VxDirectSearchWidget"};
    fenwel.widgets = QStringList{"VxVolumeWidget.qml",
                                 "VxBrightnessWidget.qml",
                                 "VxBuiltInBrightnessWidget.qml",
                                 "VxResolutionWidget.qml",
                                 "VxDpiScalingWidget.qml",
                                 "VxTandriWidget.qml",
                                 "VxTelcoraWidget.qml",
                                 "VxLowBlueLightWidget.qml",
                                 "VxAutoPivotWidget.qml",
                                 "VxPivotWidget.qml",
                                 "VxPartitionWidget.qml",
                                 "VxShortcutsWidget.qml",
                                 "VxHDRWidget.qml",
                                 "VxPIPPBPWidget.qml",
                                 "VxHiDPIWidget.qml",
                                 "VxSmartKvmBasicWidget.qml",
                                 "VxInputSourceWidget.qml",
                                 "VxDirectSearchWidget.qml",
                                 "VxResolutionShortcutWidget.qml",
                                 "VxTolvaneWidget.qml"};
    // This package builds the basic smart KVM only.
    fenwel.modules = QStringList{
        "VxApplicationMode", "VxAutoPivot", "VxBrightness",    "VxDirectSearch", "VxDpiScaling", "VxTandri",
        "VxHidpi",           "VxTolvane",   "VxTelcora",       "VxInputSource",  "VxKvmSwitch",  "VxLowBlueLight",
        "VxPartition",       "VxPipPbp",    "VxSmartKvmBasic", "VxResolution",   "VxVolume",     "VxShortcuts"};
    // VxSmartKvm is listed as a type even though the package has only VxSmartKvmBasic as a module,
    // so this list can't be used to tell which modules get built.
    fenwel.internalTypes = QStringList{"VxApplicationMode",
                                       "VxBrightness",
                                       "VxSoftwareDimming",
                                       "VxDirectSearch",
                                       "VxDpiScaling",
                                       "VxHidpi",
                                       "VxTelcora",
                                       "VxAppleColorSync",
                                       "VxInputSource",
                                       "VxKvmSwitch",
                                       "VxLowBlueLight",
                                       "VxWeather",
                                       "VxPartition",
                                       "VxPartitionView",
                                       "VxResolution",
                                       "VxVolume",
                                       "VxFrequencyGainHash",
                                       "VxShortcuts",
                                       "VxAutoPivot",
                                       "VxTandri",
                                       "VxTolvane",
                                       "VxTolvaneKeySetting",
                                       "VxTolvaneKeyShortcut123",
                                       "VxPipPbp",
                                       "VxSmartKvmBasic",
                                       "VxSmartKvm"};
    // The shortcut schemas of other series are listed under this package's own prefix, just as in
    // the Ostra record. The loop below adds the colour profile paths, so this assignment has to
    // come first or it would overwrite them.
    fenwel.resources = QStringList{":/FenwelPackage/qml/FenwelPackage/Settings/ControlSetting/qmldir",
                                   ":/FenwelPackage/qml/FenwelPackage/Widgets/VxHDRWidget.qml",
                                   ":/FenwelPackage/qml/FenwelPackage/Widgets/+osx/VxVolumeWidget.qml",
                                   ":/FenwelPackage/qml/FenwelPackage/Popups/VxPopupTelcoraHint.qml",
                                   ":/FenwelPackage/qml/FenwelPackage/Settings/Advanced/SectionAppMode.qml",
                                   ":/FenwelPackage/schema/Resolutions.xml",
                                   ":/FenwelPackage/schema/OstraDefaultShortcuts.xml",
                                   ":/FenwelPackage/schema/FenwelDefaultShortcuts.xml",
                                   ":/FenwelPackage/schema/ZimbaDefaultShortcuts.xml",
                                   ":/FenwelPackage/schema/TarvoDefaultShortcuts.xml",
                                   ":/FenwelPackage/telcora/db/appleColorSync.db",
                                   ":/FenwelPackage/telcora/db/appleColorSync.version",
                                   ":/FenwelPackage/images/packages/btn_hdr.svg",
                                   ":/FenwelPackage/images/packages/+dark/btn_hdr.svg"};
    // Adds six paths for each model: its own .icm, four common profiles and one AppleColorSync
    // profile. Three models give 18 paths on top of the 14 above, 32 in total. A model added to
    // fenwel.models therefore also demands its six profile files.
    for (const QString &model : fenwel.models) {
        // A single arg() call replaces both occurrences of %1, so FW27U3 gives
        // :/iccProfiles/FW27U3/FW27U3.icm.
        fenwel.resources.append(QStringLiteral(":/iccProfiles/%1/%1.icm").arg(model));
        // These file names contain spaces and parentheses and must match the resource names
        // exactly, including case.
        for (const char *profile :
             {"DCI(P3) RGB.icc", "Display P3.icc", "ITU-RBT709ReferenceDisplay.icc", "sRGB Profile.icc"})
            fenwel.resources.append(QStringLiteral(":/iccProfiles/%1/%2").arg(model, QLatin1String(profile)));
        // Here every model has this profile, whereas the Ludra record names it for LD27U3 alone.
        fenwel.resources.append(QStringLiteral(":/iccProfiles/%1/AppleColorSync/General.icc").arg(model));
    }
    // The same file is listed for Ostra and Ludra too. Animations sit in one common folder, so the
    // series in a file name doesn't say which package uses it.
    fenwel.animations = QStringList{":/lottieAnimation/intro_ostra02_idevice_ok.json"};
    fenwel.startUpModel = QStringLiteral("FW32U6");

    PackageFacts ludra;
    ludra.name = QStringLiteral("LudraPackage");
    ludra.series = QStringLiteral("Ludra");
    ludra.modelPrefix = QStringLiteral("LD");
    ludra.models =
        QStringList{"LD25F1", "LD25F2", "LD25Q1", "LD25Q2", "LD27Q1", "LD27Q2", "LD27Q3", "LD27U1", "LD27U2",
                    "LD27U3", "LD27P1", "LD31U1", "LD31U2", "LD31U3", "LD31P1", "LD32U1", "LD32U2", "LD32P1",
                    "LD32U4", "LD32U5", "LD32P2", "LD32P3", "LD34W1", "LD34W2", "LD34W3", "LD34W4", "LD34C1"};
    ludra.themePaletteIndex = 2;
    ludra.widgets = QStringList{"VxVolumeWidget.qml",
                                "VxBrightnessWidget.qml",
                                "VxBuiltInBrightnessWidget.qml",
                                "VxTandriWidget.qml",
                                "VxTandriPlusWidget.qml",
                                "VxTelcoraWidget.qml",
                                "VxPartitionWidget.qml",
                                "VxAutoPivotWidget.qml",
                                "VxHiDPIWidget.qml",
                                "VxPrintAssistWidget.qml",
                                "VxPIPPBPWidget.qml",
                                "VxInputSourceWidget.qml",
                                "VxDirectSearchWidget.qml",
                                "VxResolutionShortcutWidget.qml",
                                "VxTolvaneWidget.qml"};
    // The picture-in-picture module works with this model's input-source module.
    ludra.modules = QStringList{"VxApplicationMode", "VxAutoPivot",   "VxBrightness", "VxDirectSearch", "VxTandri",
                                "VxHidpi",           "VxTolvane",     "VxTelcora",    "VxInputSource",  "VxPartition",
                                "VxPipPbp",          "VxPrintAssist", "VxVolume"};
    // VxResolution is a type here but not a module, which fits the resources below:
    // VxResolutionWidget.qml is present there without being in the widgets list.
    ludra.internalTypes = QStringList{"VxApplicationMode",   "VxAutoPivot",      "VxBrightness",
                                      "VxDirectSearch",      "VxTandri",         "VxHidpi",
                                      "VxTolvane",           "VxTelcora",        "VxInputSource",
                                      "VxPartition",         "VxPipPbp",         "VxVolume",
                                      "VxResolution",        "VxAppleColorSync", "VxSoftwareDimming",
                                      "VxFrequencyGainHash", "VxPartitionView",  "VxTolvaneKeySetting",
                                      "VxPrintAssist",       "VxPrintAssistView"};
    ludra.resources =
        QStringList{":/LudraPackage/qml/LudraPackage/Settings/ControlSetting/qmldir",
                    ":/LudraPackage/qml/LudraPackage/Widgets/VxPivotWidget.qml", // in the module, though not listed
                    ":/LudraPackage/qml/LudraPackage/Widgets/VxResolutionWidget.qml", // likewise
                    ":/LudraPackage/qml/LudraPackage/Widgets/VxTandriPlusWidget.qml",
                    ":/LudraPackage/qml/LudraPackage/Widgets/+osx/VxVolumeWidget.qml",
                    ":/LudraPackage/qml/LudraPackage/Popups/VxPopupTelcoraHint.qml",
                    ":/LudraPackage/qml/LudraPackage/Settings/Advanced/SectionAppMode.qml",
                    ":/iccProfiles/LD27U3/AppleColorSync/General.icc",
                    ":/LudraPackage/schema/Resolutions.xml",
                    ":/LudraPackage/telcora/db/appleColorSync.db",
                    ":/LudraPackage/telcora/db/appleColorSync.version",
                    ":/NanoShape/NanoShader.vert.qsb",
                    ":/NanoShape/NanoShader.frag.qsb",
                    ":/LudraPackage/images/packages/btn_pbp_a.svg"};
    // Covers three chosen models, not the whole models list, so a new Ludra model adds no paths by
    // itself. Each pass appends three paths, nine in all.
    for (const char *model : {"LD25F1", "LD27U3", "LD32P3"}) {
        // The first name depends on the model and is built anew on each pass: for LD25F1 the
        // result is :/iccProfiles/LD25F1/LD25F1.icm, followed by the two common profiles in the
        // same folder.
        for (const QString &profile : {QStringLiteral("%1.icm").arg(QLatin1String(model)),
                                       QStringLiteral("Display P3.icc"), QStringLiteral("sRGB Profile.icc")})
            ludra.resources.append(QStringLiteral(":/iccProfiles/%1/%2").arg(QLatin1String(model), profile));
    }
    // A different choice of models from the loop above; only LD27U3 is in both. The paths take the
    // form :/tolvaneKeys/LD27U3_tvk.xml.
    for (const char *model : {"LD27U3", "LD31P1", "LD32P2", "LD34C1"})
        ludra.resources.append(QStringLiteral(":/tolvaneKeys/%1_tvk.xml").arg(QLatin1String(model)));
    ludra.animations =
        QStringList{":/lottieAnimation/intro_ludra01_pa_v2_ok.json", ":/lottieAnimation/intro_ostra02_idevice_ok.json"};
    ludra.startUpModel = QStringLiteral("LD32P2");
    // Only this record names a start-up input; the others keep the field's default.
    ludra.startUpInput = QStringLiteral("Thunderbolt3");

    PackageFacts zimba;
    zimba.name = QStringLiteral("ZimbaPackage");
    zimba.series = QStringLiteral("Zimba");
    zimba.modelPrefix = QStringLiteral("ZB");
    zimba.models = QStringList{"ZB24F1", "ZB27Q2", "ZB27U3", "ZB32U5"};
    zimba.themePaletteIndex = 5;
    zimba.widgets = QStringList{"VxScenarioWidget.qml",      "VxVolumeWidget.qml",
                                "VxBrightnessWidget.qml",    "VxBuiltInBrightnessWidget.qml",
                                "VxResolutionWidget.qml",    "VxDpiScalingWidget.qml",
                                "VxLumetraPlusWidget.qml",   "VxLowBlueLightWidget.qml",
                                "VxShortcutsWidget.qml",     "VxHDRWidget.qml",
                                "VxHiDPIWidget.qml",         "VxPartitionWidget.qml",
                                "VxPivotWidget.qml",         "VxAiContrastWidget.qml",
                                "VxColorWeaknessWidget.qml", "VxAutoScenarioWidget.qml",
                                "VxPomodoroTimerWidget.qml", "VxInputSourceWidget.qml",
                                "VxDirectSearchWidget.qml"};
    zimba.modules = QStringList{
        "VxAiContrast",    "VxApplicationMode", "VxAutoPivot", "VxLumetraPlus", "VxBrightness",   "VxColorWeakness",
        "VxDirectSearch",  "VxDpiScaling",      "VxHidpi",     "VxInputSource", "VxLowBlueLight", "VxPartition",
        "VxPomodoroTimer", "VxResolution",      "VxScenario",  "VxVolume",      "VxShortcuts"};
    // The 17 modules plus six helper types, among them VxDurationHash and VxTimePeriod.
    zimba.internalTypes = QStringList{"VxApplicationMode", "VxLumetraPlus",       "VxBrightness",
                                      "VxColorWeakness",   "VxDirectSearch",      "VxDpiScaling",
                                      "VxHidpi",           "VxInputSource",       "VxLowBlueLight",
                                      "VxPartition",       "VxResolution",        "VxScenario",
                                      "VxVolume",          "VxShortcuts",         "VxSoftwareDimming",
                                      "VxWeather",         "VxFrequencyGainHash", "VxPartitionView",
                                      "VxAiContrast",      "VxPomodoroTimer",     "VxDurationHash",
                                      "VxAutoPivot",       "VxTimePeriod"};
    // Unlike Ostra and Fenwel, this record names only its own series' shortcut schema.
    zimba.resources = QStringList{":/ZimbaPackage/qml/ZimbaPackage/Widgets/VxHDRWidget.qml",
                                  ":/ZimbaPackage/schema/Resolutions.xml",
                                  ":/ZimbaPackage/schema/ZimbaDefaultShortcuts.xml",
                                  ":/ZimbaPackage/images/packages/btn_hdr.svg",
                                  ":/ZimbaPackage/defaultApps.json",
                                  ":/ZimbaPackage/defaultBrowserPage.json"};
    zimba.animations = QStringList{":/lottieAnimation/intro_Zimba01_pomodoro_v2_ok.json"};
    zimba.startUpModel = QStringLiteral("ZB27Q2");

    // The list takes copies, so changes to a record must be made before this point. A new package
    // has to be added here to be found by the lookups, and its position affects the order of
    // modulePropertiesOfOtherPackages().
    return {ostra, fenwel, ludra, zimba};
}

} // namespace

// The package name appears twice, as resource prefix and as QML module folder: OstraPackage gives
// :/OstraPackage/qml/OstraPackage/. The trailing slash lets a widget file name be appended
// directly. An empty name gives ://qml//, so call this on a record that was really found.
QString PackageFacts::qmlFolder() const
{
    return QStringLiteral(":/%1/qml/%1/").arg(name);
}

// The local static is built on the first call and lives until the program ends, so references to
// the list and its records stay valid. Building it on demand also makes it usable from the static
// initialisers of other source files, whatever order those run in.
const QList<PackageFacts> &allPackageFacts()
{
    static const QList<PackageFacts> facts = makeFacts();
    return facts;
}

// Linear search by exact, case-sensitive name, such as "LudraPackage"; the series name "Ludra"
// doesn't match. An unknown name is not reported: the caller gets a default record and can detect
// the miss by comparing its name with the one asked for.
const PackageFacts &packageFacts(const QString &name)
{
    for (const PackageFacts &facts : allPackageFacts()) {
        if (facts.name == name)
            return facts;
    }
    // Static because the function returns a reference; a plain local would be gone by the time the
    // caller reads it.
    static const PackageFacts unknown;
    return unknown;
}

// Drops two characters and lowers only the next one, so VxPipPbp becomes pipPbp and VxHidpi
// becomes hidpi. The argument must have the two-letter prefix and at least one more character,
// because the prefix isn't checked and the first remaining character is read and replaced. Every
// entry in the modules lists meets this.
QString modulePropertyName(const QString &moduleClass)
{
    QString property = moduleClass.mid(2); // without "Vx"
    property[0] = property.at(0).toLower();
    return property;
}

// Gives the property names of modules that other packages have and the named one lacks, without
// duplicates and in order of first appearance. For ZimbaPackage, Ostra contributes tandri,
// telcora, kvmSwitch, pipPbp, smartKvm, osdSetting and focusSync, Fenwel adds tolvane and
// smartKvmBasic, and Ludra adds printAssist: ten names. For an unknown name, the comparison uses
// the default record's modules.
QStringList modulePropertiesOfOtherPackages(const QString &name)
{
    QSet<QString> own;
    for (const QString &module : packageFacts(name).modules)
        own.insert(modulePropertyName(module));
    QStringList others;
    // The named package is not skipped, since its own properties are all in the set and get
    // filtered out below.
    for (const PackageFacts &facts : allPackageFacts()) {
        for (const QString &module : facts.modules) {
            const QString property = modulePropertyName(module);
            // The first test drops what the named package has itself, the second what an earlier
            // package already added; tandri, for instance, comes from Ostra and is passed over for
            // Fenwel and Ludra. A list instead of a set keeps the result order the same on each
            // run.
            if (!own.contains(property) && !others.contains(property))
                others.append(property);
        }
    }
    return others;
}
