import QtQuick
import QtQuick.Layouts
import Vistrel
import Vistrel.Controls
import Vistrel.Style
import Vistrel.Widgets

// The display-scaling tile: a slider over the percentages the monitor's screen offers and,
// when the computer has a built-in display, one for that display. Letting go applies the
// percentage under the handle.
VxWidget {
    id: root

    readonly property var dpiScaling: monitor?.dpiScaling ?? null
    /** The computer's own display, whichever package serves it; null without one. */
    readonly property var builtInModel: {
        const list = VxContext.monitorList
        for (let i = 0; i < list.length; ++i) {
            if (list[i] && list[i].isModelBuiltIn === true)
                return list[i]
        }
        return null
    }
    readonly property var builtInDpiScaling: builtInModel?.dpiScaling ?? null
    readonly property bool builtInRowShown: builtInDpiScaling !== null && builtInModel.isMirrored !== true

    function image(name) {
        return VxContext.resolvedResourceUrl("qrc:/images/packages/" + name, root, VxStyle.colorScheme)
    }
    function listOf(module) {
        return module && module.dpiScalingList ? Array.from(module.dpiScalingList) : []
    }
    // No scaling in force (the feature is off): no "0%", which no display offers.
    function percentText(value) {
        return value > 0 ? value + "%" : ""
    }
    function apply(module, list, index) {
        if (module && index >= 0 && index < list.length)
            module.currentDpiScaling = list[index]
    }

    targetWidth: 308
    targetHeight: content.implicitHeight + 8
    widgetHidable: true
    text: qsTr("Scaled Resolution")
    functionSupported: dpiScaling !== null && dpiScaling.dpiScalingEnable === true

    bindings: [
        Binding {
            target: root.dpiScaling
            when: root.dpiScaling !== null
            property: "syncEnable"
            value: root.isCurrentModel && root.mainWindowVisible
        },
        Binding {
            target: root.builtInDpiScaling
            when: root.builtInDpiScaling !== null
            property: "syncEnable"
            value: root.builtInModel !== null && root.mainWindowVisible
        }
    ]

    ColumnLayout {
        id: content
        x: 12
        y: 4
        width: parent.width - 24
        spacing: 0

        VxScaledSliderRow {
            objectName: "monitorRow"
            readonly property int current: root.dpiScaling?.currentDpiScaling ?? 0
            visible: root.dpiScaling !== null
            label: root.builtInRowShown ? (root.monitor?.nickName ?? "") : root.text
            entries: root.listOf(root.dpiScaling)
            hasCurrent: root.dpiScaling !== null
            matches: value => value === current
            atLeast: value => value >= current
            enabled: entries.length > 1
            leftIcon: root.image(enabled ? "slider-ico_scaled_large_m.svg" : "slider-ico_scaled_large_dis.svg")
            rightIcon: root.image(enabled ? "slider-ico_scaled_small_m.svg" : "slider-ico_scaled_small_m_dis.svg")
            textAt: (index, pressed) => root.percentText(pressed && index < entries.length ? entries[index] : current)
            onEntryChosen: index => root.apply(root.dpiScaling, entries, index)
        }
        // The computer's own display gets its row only while it has one: most starts never build it.
        Loader {
            active: root.builtInRowShown
            visible: active
            // Laid out as the row itself would be: at the size it asks for.
            Layout.preferredWidth: item ? item.implicitWidth : 0
            Layout.preferredHeight: item ? item.implicitHeight : 0
            sourceComponent: Component {
                VxScaledSliderRow {
                    objectName: "builtInRow"
                    readonly property int current: root.builtInDpiScaling?.currentDpiScaling ?? 0
                    label: root.builtInModel?.nickName ?? ""
                    entries: root.listOf(root.builtInDpiScaling)
                    hasCurrent: root.builtInDpiScaling !== null
                    matches: value => value === current
                    atLeast: value => value >= current
                    enabled: entries.length > 1
                    leftIcon: root.image(enabled ? "slider-ico_scaled_large_nb.svg"
                                                 : "slider-ico_scaled_large_nb-dis.svg")
                    rightIcon: root.image(enabled ? "slider-ico_scaled_small_nb.svg"
                                                  : "slider-ico_scaled_small_nb-dis.svg")
                    textAt: (index, pressed) => root.percentText(pressed && index < entries.length ? entries[index]
                                                                                                   : current)
                    onEntryChosen: index => root.apply(root.builtInDpiScaling, entries, index)
                }
            }
        }
    }
}
