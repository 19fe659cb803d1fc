import QtQuick

// The advanced page of the settings window. Its section ids name the sections
// that packages supply (an AdvancedSection whose `section` is one of these).
QtObject {
    enum Section {
        SectionOsdSetting,
        SectionAppMode,
        SectionFocus,
        SectionShortcuts,
        SectionPartition,
        SectionScenario,
        SectionKvm
    }
}
