import QtQuick

// Base of a package's walkthrough: the package adds a read-only `pages` list of
// records {moduleId, packageName, title, description, animationSource, os,
// excludeModels, tryIt, tryItToolTip}; the host shows them as an introduction.
QtObject {
    /** Identifiers of walkthrough pages (`moduleId`). */
    enum Page {
        IDeviceColor, FocusSync, PomodoroTimer, PrintAssist, Scenario, Partition,
        SmartKvm, Tandri, LowBlueLight, Brightness
    }
}
