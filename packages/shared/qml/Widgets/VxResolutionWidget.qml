import QtQuick
import QtQuick.Layouts
import Vistrel
import Vistrel.Controls
import Vistrel.Style
import Vistrel.Widgets

// The scaled-resolution tile: a slider over the sizes the monitor's screen offers and, when the
// computer has a built-in display, a second one for that display. Letting go of a slider
// switches the screen to the size under the handle.
VxWidget {
    id: root

    readonly property var resolution: monitor?.resolution ?? null
    /** The computer's own display, whichever package serves it; null without one. */
    readonly property var builtInModel: {
        const list = VxContext.monitorList
        for (let i = 0; i < list.length; ++i) {
            if (list[i] && list[i].isModelBuiltIn === true)
                return list[i]
        }
        return null
    }
    readonly property var builtInResolution: builtInModel?.resolution ?? null
    readonly property bool builtInRowShown: builtInResolution !== null && builtInModel.isMirrored !== true

    function image(name) {
        return VxContext.resolvedResourceUrl("qrc:/images/packages/" + name, root, VxStyle.colorScheme)
    }
    /** The module's sizes as the slider lists them: the module turns them with the screen. */
    function entriesOf(module) {
        if (!module || !module.resolutionList)
            return []
        const entries = []
        for (let i = 0; i < module.resolutionList.length; ++i) {
            const info = module.resolutionList[i]
            if (!info)
                continue
            entries.push({ width: info.width, height: info.height,
                           frequency: info.frequency, hidpiSupport: info.hidpiSupport })
        }
        return entries
    }
    function isSize(size) {
        return !!size && size.width > 0 && size.height > 0
    }
    // Without a size (the feature is off or the display gives none) the disabled slider says
    // nothing rather than a size no display has.
    function sizeText(size) {
        return isSize(size) ? size.width + "x" + size.height : ""
    }
    function apply(module, entries, index) {
        if (!module || index < 0 || index >= entries.length)
            return
        module.currentResolution = Qt.size(entries[index].width, entries[index].height)
    }

    targetWidth: 308
    targetHeight: content.implicitHeight + 8
    widgetHidable: true
    text: qsTr("Scaled Resolution")
    functionSupported: resolution !== null && resolution.resolutionEnable === true

    bindings: [
        Binding {
            target: root.resolution
            when: root.resolution !== null
            property: "syncEnable"
            value: root.isCurrentModel && root.mainWindowVisible
        },
        Binding {
            target: root.builtInResolution
            when: root.builtInResolution !== null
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
            id: monitorRow
            objectName: "monitorRow"
            entries: root.entriesOf(root.resolution)
            visible: root.resolution !== null && root.monitor !== null && root.monitor.isMirrored !== true
            label: root.builtInRowShown ? (root.monitor?.nickName ?? "") : qsTr("Scaled Resolution")
            readonly property var current: root.resolution?.currentResolution
            hasCurrent: root.isSize(current)
            matches: e => e.width === current.width && e.height === current.height
            atLeast: e => e.width >= current.width && e.height >= current.height
            enabled: root.functionSupported
            leftIcon: root.image(enabled ? "slider-ico_scaled_small_m.svg" : "slider-ico_scaled_small_m_dis.svg")
            rightIcon: root.image(enabled ? "slider-ico_scaled_large_m.svg" : "slider-ico_scaled_large_dis.svg")
            textAt: (index, pressed) => pressed && index < entries.length
                    ? root.sizeText(Qt.size(entries[index].width, entries[index].height))
                    : root.sizeText(root.resolution?.currentResolution)
            hintAt: index => index < entries.length && entries[index].hidpiSupport === true
            onEntryChosen: index => root.apply(root.resolution, entries, index)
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
                    entries: root.entriesOf(root.builtInResolution)
                    label: root.builtInModel?.nickName ?? ""
                    readonly property var current: root.builtInResolution?.currentResolution
                    hasCurrent: root.isSize(current)
                    matches: e => e.width === current.width && e.height === current.height
                    atLeast: e => e.width >= current.width && e.height >= current.height
                    enabled: root.builtInResolution !== null && root.builtInResolution.resolutionEnable === true
                    leftIcon: root.image(enabled ? "slider-ico_scaled_small_nb.svg"
                                                 : "slider-ico_scaled_small_nb-dis.svg")
                    rightIcon: root.image(enabled ? "slider-ico_scaled_large_nb.svg"
                                                  : "slider-ico_scaled_large_nb-dis.svg")
                    textAt: (index, pressed) => pressed && index < entries.length
                            ? root.sizeText(Qt.size(entries[index].width, entries[index].height))
                            : root.sizeText(root.builtInResolution?.currentResolution)
                    onEntryChosen: index => root.apply(root.builtInResolution, entries, index)
                }
            }
        }
    }
}
