import QtQuick
import QtTest
import Vistrel
import Vistrel.Controls
import Vistrel.Settings

// The enumerations package QML names reach it with the platform's values.
TestCase {
    name: "Enumerations"

    function test_values_data() {
        return [
            { tag: "VxVCPNode.FunctionOn", value: VxVCPNode.FunctionOn, expected: 1 },
            { tag: "VxVCPNode.Gamut_DCIP3", value: VxVCPNode.Gamut_DCIP3, expected: 3 },
            { tag: "VxDataCollection.SOURCE_USER", value: VxDataCollection.SOURCE_USER, expected: 0 },
            { tag: "VxDataCollection.SOURCE_SYNC", value: VxDataCollection.SOURCE_SYNC, expected: 1 },
            { tag: "VxDataCollection.ACT_VOLUME", value: VxDataCollection.ACT_VOLUME, expected: 37 },
            { tag: "VxShortcutAction.Volume_Mute", value: VxShortcutAction.Volume_Mute, expected: 19 },
            { tag: "VxKvm.BottomLocation", value: VxKvm.BottomLocation, expected: 3 },
            { tag: "VxContext.Dark", value: VxContext.Dark, expected: 1 },
            { tag: "VxTooltipManager.Shortcuts", value: VxTooltipManager.Shortcuts, expected: 5 },
            { tag: "VxSettings.PageAdvanced", value: VxSettings.PageAdvanced, expected: 2 },
            { tag: "PageAdvanced.SectionFocus", value: PageAdvanced.SectionFocus, expected: 2 },
            { tag: "VxToolTip.Right", value: VxToolTip.Right, expected: Item.Right },
            { tag: "VxWalkthroughBase.FocusSync", value: VxWalkthroughBase.FocusSync, expected: 1 }
        ]
    }
    function test_values(data) {
        compare(data.value, data.expected)
    }
}
