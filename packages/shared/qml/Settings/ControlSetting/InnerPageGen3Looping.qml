import QtQuick
import Vistrel.Controls
import Vistrel.Settings

// The looping key: a press steps through the options checked here, in the order they were
// checked. A category whose options the monitor cannot tell apart takes all of them.
VxSettingControllerInnerPage {
    id: root

    readonly property var categoryOptions: keySetting ? keySetting.options(currentCategory) : []
    /** The most options the key steps through; -1 when the key table sets no limit. */
    property int maxOptionNum: keySetting && keySetting.maxOptionNum !== undefined ? keySetting.maxOptionNum : -1

    function picture(name) { return controllerPage ? controllerPage.pictureUrl(name) : "" }

    categoryDescriptor: qsTr("Function")
    controllerKey: VxTolvane.Looping
    imageSource: picture("tvk_gen3_front_dot")
    imageSourceHighlighted: picture("tvk_gen3_front_dot_active")

    optionsComponent: VxFlowView {
        id: editor
        objectName: "loopingOptions"

        /** The options the key steps through, in the order they were checked. */
        property var currentOptions: []
        readonly property bool adjusted: {
            const stored = root.keySetting ? root.keySetting.values : []
            return currentOptions.length !== stored.length || currentOptions.some((option, i) => option !== stored[i])
        }

        function initialOptions() {
            const key = root.keySetting
            if (!key)
                return []
            if (root.currentCategory === key.category)
                return key.values.slice()
            // Asked here, not through the page's binding, which may still answer for the old category.
            if (!key.adjustable(root.currentCategory))
                return root.categoryOptions.slice()
            return root.categoryOptions.slice(0, 3)
        }
        function setChecked(option, checked) {
            const without = currentOptions.filter(held => held !== option)
            currentOptions = checked ? without.concat([option]) : without
        }
        function reset() { currentOptions = initialOptions() }

        Component.onCompleted: currentOptions = initialOptions()
        Connections {
            target: root
            function onCategoryOptionsChanged() { editor.currentOptions = editor.initialOptions() }
        }

        width: parent ? parent.width : 335
        spacing: 14.5
        enabled: root.adjustable
        visible: root.categoryOptions.length > 1
        model: root.categoryOptions
        delegate: VxCheckDelegate {
            required property string modelData
            objectName: "loopingOption:" + modelData
            height: 18
            text: root.translator ? root.translator.tolvaneOption(root.currentCategory, modelData) : modelData
            checked: editor.currentOptions.indexOf(modelData) >= 0
            onToggled: {
                editor.setChecked(modelData, checked)
            }
        }
    }

    footerComponent: VxText {
        objectName: "loopingFooter"
        width: 483
        wrapMode: Text.WordWrap
        color: root.controlPalette.textSecondary
        // A range needs an upper end of at least two options; the key tells none otherwise.
        text: root.maxOptionNum >= 2
              ? qsTr("Set a primary function and 2-%1 options for easy switching.").arg(root.maxOptionNum)
              : qsTr("Set a primary function and at least two options for easy switching.")
    }
}
