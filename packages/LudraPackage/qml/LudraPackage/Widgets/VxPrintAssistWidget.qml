import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vistrel
import Vistrel.Controls
import Vistrel.Style
import Vistrel.Widgets

// The print-assist tile: turns the true-size paper frame or measuring grid on and off, its page
// picks the paper or grid, the line colour and the line weight, and while the overlay shows, the
// on-screen controls (close, move to another screen, drag, size hint) float over the frame in the
// overlay's delegate window. Only the copy in the host's main window drives the module.
VxBasicWidget {
    id: root

    // A guarded reference: it turns null (and notifies) when the monitor model goes.
    readonly property QtObject printAssist: monitor?.printAssist ?? null
    /** Index into VxContext.monitorList of the screen the overlay should use (this monitor's at first). */
    property int screenIndex: ownScreenIndex()
    /** The icon key of the current type. */
    readonly property string imageStr: imageKey(printAssist ? printAssist.type : -1)
    /** The screen of the monitor-list entry at screenIndex; null when there is none. */
    readonly property var screenAtIndex: screenOfEntry(screenIndex)
    readonly property int nextScreen: nextScreenIndex()
    /** The controls handed to the overlay (empty until the hand-over). */
    property var delegateItems: []
    // True while this copy takes its controls back, so it does not answer its own take-back.
    property bool _handingBack: false
    // The module this copy handed its controls to; null once that module is gone.
    property QtObject _handedTo: null

    /** The types in the order the page offers them, with the key of their pictures. */
    readonly property var typeChoices: [
        { type: VxPrintAssistView.PrintAssistType_A3Vertical, name: "a3-v" },
        { type: VxPrintAssistView.PrintAssistType_A3Horizontal, name: "a3-h" },
        { type: VxPrintAssistView.PrintAssistType_A4Vertical, name: "a4-v" },
        { type: VxPrintAssistView.PrintAssistType_A4Horizontal, name: "a4-h" },
        { type: VxPrintAssistView.PrintAssistType_B5Horizontal, name: "b5-h" },
        { type: VxPrintAssistView.PrintAssistType_B5Vertical, name: "b5-v" },
        { type: VxPrintAssistView.PrintAssistType_Letter, name: "letter" },
        { type: VxPrintAssistView.PrintAssistType_Legal, name: "legal" },
        { type: VxPrintAssistView.PrintAssistType_perInch, name: "1inch" },
        { type: VxPrintAssistView.PrintAssistType_perHalfInch, name: "05inch" },
        { type: VxPrintAssistView.PrintAssistType_perCm, name: "1cm" }
    ]

    text: qsTr("Print Assist")
    widgetImage: VxImageSource {
        normal: VxContext.resolvedResourceUrl("qrc:/images/packages/btn_PA_%1.svg".arg(root.imageStr), root,
                                              VxStyle.colorScheme)
        checked: VxContext.resolvedResourceUrl("qrc:/images/packages/btn_PA_%1_active.svg".arg(root.imageStr), root,
                                               VxStyle.colorScheme)
    }
    functionSupported: printAssist !== null
    active: functionSupported && printAssist.state === true
    deactivateOnRemoved: true

    function setActive(state) {
        if (printAssist)
            printAssist.state = state
    }

    /** The key of a type in the tile's icon names; an unknown type reads as A3 upright. */
    function imageKey(type) {
        switch (type) {
        case VxPrintAssistView.PrintAssistType_A3Vertical: return "A3_v"
        case VxPrintAssistView.PrintAssistType_A3Horizontal: return "A3_h"
        case VxPrintAssistView.PrintAssistType_A4Horizontal: return "A4_h"
        case VxPrintAssistView.PrintAssistType_A4Vertical: return "A4_v"
        case VxPrintAssistView.PrintAssistType_B5Horizontal: return "B5_h"
        case VxPrintAssistView.PrintAssistType_B5Vertical: return "B5_v"
        case VxPrintAssistView.PrintAssistType_Letter: return "letter"
        case VxPrintAssistView.PrintAssistType_Legal: return "legal"
        case VxPrintAssistView.PrintAssistType_perInch: return "1inch"
        case VxPrintAssistView.PrintAssistType_perHalfInch: return "05inch"
        case VxPrintAssistView.PrintAssistType_perCm: return "1cm"
        }
        return "A3_v"
    }
    /** The size-hint picture of a type; empty for an unknown type. */
    function sizeHintName(type) {
        switch (type) {
        case VxPrintAssistView.PrintAssistType_A3Vertical:
        case VxPrintAssistView.PrintAssistType_A3Horizontal: return "info_pa_a3.svg"
        case VxPrintAssistView.PrintAssistType_A4Horizontal:
        case VxPrintAssistView.PrintAssistType_A4Vertical: return "info_pa_a4.svg"
        case VxPrintAssistView.PrintAssistType_B5Horizontal:
        case VxPrintAssistView.PrintAssistType_B5Vertical: return "info_pa_b5.svg"
        case VxPrintAssistView.PrintAssistType_Letter: return "info_pa_letter.svg"
        case VxPrintAssistView.PrintAssistType_Legal: return "info_pa_legal.svg"
        case VxPrintAssistView.PrintAssistType_perInch: return "info_pa_1inch.svg"
        case VxPrintAssistView.PrintAssistType_perHalfInch: return "info_pa_05inch.svg"
        case VxPrintAssistView.PrintAssistType_perCm: return "info_pa_1cm.svg"
        }
        return ""
    }
    function imageUrl(name) {
        return name === "" ? "" : VxContext.resolvedResourceUrl("qrc:/images/packages/" + name, root, VxStyle.colorScheme)
    }

    /** This monitor's index in VxContext.monitorList, or 0 when it is not listed. */
    function ownScreenIndex() {
        return Math.max(0, VxContext.monitorList.indexOf(monitor))
    }
    function screenOfEntry(index) {
        const list = VxContext.monitorList
        if (index < 0 || index >= list.length || !list[index])
            return null
        return list[index].screen ?? null
    }
    /**
     * The screen the switch button moves the overlay to: the first entry after the current one,
     * then before it, whose screen is another than the current one and accepts the current
     * type; the current index when none does. Monitors that share a screen (mirrored) are one
     * screen: moving to the next of them would leave the overlay where it is.
     */
    function nextScreenIndex() {
        if (!printAssist)
            return -1
        const count = VxContext.monitorList.length
        const type = printAssist.type
        const current = screenAtIndex
        const candidates = []
        for (let i = screenIndex + 1; i < count; ++i)
            candidates.push(i)
        for (let i = 0; i < Math.min(screenIndex, count); ++i)
            candidates.push(i)
        for (const index of candidates) {
            const screen = screenOfEntry(index)
            if (screen && screen !== current && printAssist.isTypeSupported(type, screen))
                return index
        }
        return screenIndex
    }
    /** The type after the current one, in the page's order, that fits the overlay's screen. */
    function nextSupportedType() {
        if (!printAssist)
            return -1
        const types = typeChoices.map(choice => choice.type)
        const current = types.indexOf(printAssist.type)
        for (let step = 1; step <= types.length; ++step) {
            const candidate = types[(current + step) % types.length]
            if (printAssist.isTypeSupported(candidate, printAssist.targetScreen))
                return candidate
        }
        return printAssist.type
    }
    // The list changes under screenIndex: an index that no longer leads to a screen goes home.
    function keepScreenIndexValid() {
        if (screenOfEntry(screenIndex) === null)
            screenIndex = ownScreenIndex()
    }

    // The module makes its overlay when print assist is first on: the controls follow it there.
    function handOverControls() {
        if (!printAssist || !printAssist.view || printAssist.viewInited || !isInMainWindow)
            return
        printAssist.view.transientParent = mainWindow
        const container = delegateContainer.createObject(root)
        // The engine refuses an item's children list for a QList<QQuickItem*> argument.
        const items = []
        for (let i = 0; i < container.children.length; ++i)
            items.push(container.children[i])
        delegateItems = items
        printAssist.view.initDelegate(items)
        printAssist.viewInited = true
        _handedTo = printAssist
    }
    // Given another monitor, the controls leave the earlier module's overlay: they now drive the new one.
    function releaseEarlierModule() {
        const earlier = _handedTo
        if (!earlier || earlier === printAssist)
            return
        _handedTo = null
        if (!earlier.viewInited)
            return
        delegateItems = []
        earlier.view.visible = false
        earlier.view.resetDelegate()
        // The reaction to the flag may still be connected to the earlier module: it must not answer.
        _handingBack = true
        earlier.viewInited = false
        _handingBack = false
    }
    // Its controls are still in the overlay's window (not taken back by another copy).
    function holdsControlsInOverlay() {
        return delegateItems.some(item => item && item.parent !== null)
    }
    function takeBackControls() {
        if (!printAssist || !printAssist.viewInited || !isInMainWindow)
            return
        printAssist.view.visible = false
        printAssist.view.resetDelegate()
        printAssist.viewInited = false
        delegateItems = []
    }

    onPrintAssistChanged: {
        releaseEarlierModule()
        handOverControls()
    }
    onIsInMainWindowChanged: handOverControls()
    // An index set from outside is checked at once; an entry losing its screen is checked once the
    // binding that noticed it has settled (changing the index from inside it would loop).
    onScreenIndexChanged: if (isInMainWindow) keepScreenIndexValid()
    onScreenAtIndexChanged: if (isInMainWindow) Qt.callLater(keepScreenIndexValid)
    Component.onCompleted: handOverControls()
    Component.onDestruction: {
        _handingBack = true
        takeBackControls()
    }

    // In force whether or not the tile shows: the overlay belongs to the module, not to the tile.
    Binding {
        target: root.printAssist
        when: root.printAssist !== null && root.isInMainWindow && root.screenAtIndex !== null
        property: "targetScreen"
        value: root.screenAtIndex
    }
    Binding {
        target: root.printAssist ? root.printAssist.view : null
        when: root.printAssist !== null && root.isInMainWindow
        property: "visible"
        value: root.isCurrentModel && root.printAssist !== null && root.printAssist.state === true
    }

    Connections {
        target: VxContext
        enabled: root.isInMainWindow
        function onMonitorListChanged() { root.keepScreenIndexValid() }
    }
    Connections {
        target: root.printAssist
        enabled: root.isInMainWindow
        function onTypeChanged() {
            if (!root.printAssist.isTypeSupported(root.printAssist.type, root.printAssist.targetScreen))
                root.screenIndex = root.ownScreenIndex()
        }
        // Another copy in the main window (one the host is replacing) took the controls and the
        // overlay down as it went: this copy hands its own over and shows the overlay again.
        function onViewInitedChanged() {
            if (root.printAssist.viewInited || root._handingBack || root.holdsControlsInOverlay()
                    || !root.printAssist.view)
                return
            root.handOverControls()
            root.printAssist.view.visible = root.isCurrentModel && root.printAssist.state === true
        }
        function onViewChanged() { root.handOverControls() }
    }
    Connections {
        target: root.monitor ?? null
        enabled: root.isInMainWindow && root.printAssist !== null
        ignoreUnknownSignals: true
        function onScreenChanged() {
            root.screenIndex = root.ownScreenIndex()
            root.printAssist.switchToSupportedType()
        }
    }
    Connections {
        target: root.screenAtIndex
        enabled: root.isInMainWindow && root.printAssist !== null
        function onGeometryChanged() { root.printAssist.switchToSupportedType() }
    }

    // The round look the three on-screen buttons share.
    component ControlFace: Rectangle {
        property bool down: false
        property bool hover: false
        radius: width / 2
        border.width: down ? 0 : 2
        border.color: root.controlPalette.borderFramePrimaryDefault
        color: down ? root.themePalette.seriesPrimary
                    : hover ? root.controlPalette.bgPushBtnPrimaryHover : root.controlPalette.bgElevationPrimary
    }
    component ControlButton: VxImageButton {
        width: 48
        height: 48
        imageSize: Qt.size(48, 48)
        // A button that can do nothing now (no other screen takes the paper) looks it.
        opacity: enabled ? 1 : 0.45
        background: ControlFace {
            down: parent.pressed
            hover: parent.hovered && parent.enabled
        }
    }

    Component {
        id: delegateContainer

        // Its children go to the overlay's delegate window and are laid out against its content item.
        Item {
            visible: false

            ControlButton {
                objectName: "closeButton"
                anchors.right: parent?.right
                anchors.rightMargin: 16
                anchors.top: parent?.top
                anchors.topMargin: 16
                imageSource.normal: root.imageUrl("btn_pa_x.svg")
                onReleased: root.setActive(false)
            }
            ControlButton {
                id: switchButton
                objectName: "switchButton"
                anchors.right: parent?.right
                anchors.rightMargin: 16
                anchors.top: parent?.top
                anchors.topMargin: 80
                visible: Qt.application.screens.length > 1
                enabled: root.nextScreen !== root.screenIndex
                imageSource.normal: root.imageUrl("pa_switch.svg")
                onClicked: root.screenIndex = root.nextScreen

                VxToolTip {
                    objectName: "switchToolTip"
                    visible: switchButton.hovered
                    placement: VxToolTip.Left
                    text: qsTr("Move print assist to another screen.")
                    // The delegate window's mask covers only visible controls: let it follow.
                    onVisibleChanged: if (root.printAssist && root.printAssist.view) root.printAssist.view.requestUpdate()
                }
            }
            ControlFace {
                id: moveHandle
                objectName: "moveHandle"
                width: 48
                height: 48
                anchors.right: parent?.right
                anchors.rightMargin: 16
                anchors.top: parent?.top
                // The switch button goes first when the overlay's window takes its controls down.
                anchors.topMargin: switchButton?.visible ? 144 : 80
                down: dragArea.pressed
                hover: dragArea.containsMouse

                property point pressPosition: Qt.point(0, 0)

                function pointerInHandle() {
                    const global = VxContext.mousePosition
                    return mapFromGlobal(global.x, global.y)
                }
                function beginDrag() { pressPosition = pointerInHandle() }
                function dragMoved() {
                    if (!root.printAssist)
                        return
                    const now = pointerInHandle()
                    root.printAssist.moveView(Qt.point(now.x - pressPosition.x, now.y - pressPosition.y))
                }

                Image {
                    anchors.fill: parent
                    sourceSize: Qt.size(96, 96)
                    source: root.imageUrl("btn_pa_move.svg")
                }
                MouseArea {
                    id: dragArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onPressed: moveHandle.beginDrag()
                    onPositionChanged: if (pressed) moveHandle.dragMoved()
                }
            }
            Image {
                objectName: "sizeHint"
                width: 48
                height: 48
                anchors.right: parent?.right
                anchors.rightMargin: 16
                anchors.bottom: parent?.bottom
                anchors.bottomMargin: 16
                sourceSize: Qt.size(96, 96)
                source: root.imageUrl(root.sizeHintName(root.printAssist ? root.printAssist.type : -1))

                // The badge names the paper shown; a click goes on to the next one, as the page's choices do.
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        if (root.printAssist)
                            root.printAssist.type = root.nextSupportedType()
                    }
                }
            }
        }
    }

    component SectionTitle: VxText {
        Layout.fillWidth: true
        typography: VxText.Title2Regular
        color: root.controlPalette.textDefault
    }
    // A picture choice with a frame while chosen (the colour and weight pictures have no chosen twin).
    component FramedChoice: VxRadioDelegate {
        autoExclusive: false
        background: Rectangle {
            radius: 4
            color: "transparent"
            border.width: parent.checked ? 1.5 : 0
            border.color: root.themePalette.seriesPrimary
        }
    }

    page: Component {
        VxPage {
            id: page
            leftPadding: 16
            rightPadding: 18
            topPadding: 18
            bottomPadding: 8

            Component.onCompleted: if (root.printAssist) root.printAssist.takePropertySnapshot()
            Component.onDestruction: if (root.printAssist) root.printAssist.fireUpdateSettingEvent(VxDataCollection.SOURCE_USER)

            ColumnLayout {
                width: 270
                spacing: 0

                RowLayout {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 20
                    Layout.bottomMargin: 10.5
                    PageTitle {
                        Layout.fillWidth: true
                        text: qsTr("Print Assist")
                    }
                    VxSwitch {
                        id: titleSwitch
                        objectName: "titleSwitch"
                        checked: root.active
                        enabled: root.functionSupported
                        onToggled: {
                            root.setActive(checked)
                        }
                        VxToolTipHint {
                            objectName: "tryItHint"
                            type: VxTooltipManager.TryitPrintAssist
                            // Below the switch: beside it, the bubble would lie over the title.
                            placement: VxToolTip.Bottom
                            text: qsTr("Try it!")
                        }
                    }
                }
                VxSeparator { Layout.fillWidth: true }
                SectionTitle {
                    Layout.topMargin: 12
                    Layout.bottomMargin: 8
                    text: qsTr("Grid")
                }
                GridLayout {
                    objectName: "typeGrid"
                    columns: 3
                    rowSpacing: 4
                    columnSpacing: 33
                    Layout.bottomMargin: 12

                    Repeater {
                        model: root.typeChoices
                        delegate: VxRadioDelegate {
                            required property var modelData
                            objectName: "type_" + modelData.name
                            Layout.preferredWidth: 68
                            Layout.preferredHeight: 48
                            autoExclusive: false
                            imageSize: Qt.size(68, 48)
                            imageSource.normal: root.imageUrl("ico48_pa_" + modelData.name + ".svg")
                            imageSource.checked: root.imageUrl("ico48_pa_" + modelData.name + "_active.svg")
                            checked: root.printAssist !== null && root.printAssist.type === modelData.type
                            visible: root.printAssist !== null && !!root.monitor && !!root.monitor.screen
                                     && root.printAssist.isTypeSupported(modelData.type, root.monitor.screen)
                            onToggled: {
                                if (root.printAssist)
                                    root.printAssist.type = modelData.type
                            }
                        }
                    }
                }
                VxSeparator { Layout.fillWidth: true }
                SectionTitle {
                    Layout.topMargin: 12
                    Layout.bottomMargin: 8
                    text: qsTr("Line color")
                }
                VxFlowView {
                    objectName: "colorChoices"
                    Layout.fillWidth: true
                    Layout.bottomMargin: 12
                    spacing: 14.5
                    // The light palette's values are the module's colour keys in either scheme, so a
                    // chosen colour stays chosen, and named in the usage events, after a scheme switch.
                    model: [
                        { color: VxColor.lightControlPalette.valueCyan, name: "blue" },
                        { color: VxColor.lightControlPalette.valueRed, name: "red" },
                        { color: VxColor.lightControlPalette.iconSystemIcoPrimary, name: "black" },
                        { color: VxColor.lightControlPalette.iconSystemIcoPrimaryDisable, name: "gary" },
                        { color: VxColor._white, name: "white" }
                    ]
                    delegate: FramedChoice {
                        required property var modelData
                        objectName: "color_" + modelData.name
                        width: 47
                        height: 23
                        spacing: 4
                        imageSize: Qt.size(47, 23)
                        imageSource.normal: root.imageUrl(modelData.name + ".svg")
                        checked: root.printAssist !== null && Qt.colorEqual(root.printAssist.lineColor, modelData.color)
                        onToggled: {
                            if (root.printAssist)
                                root.printAssist.lineColor = modelData.color
                        }
                    }
                }
                VxSeparator { Layout.fillWidth: true }
                SectionTitle {
                    Layout.topMargin: 12
                    Layout.bottomMargin: 8
                    text: qsTr("Line weight")
                }
                Row {
                    objectName: "weightChoices"
                    spacing: 41
                    Layout.bottomMargin: 10

                    Repeater {
                        model: [{ width: 1, name: "thin" }, { width: 2, name: "middle" }, { width: 3, name: "strong" }]
                        delegate: FramedChoice {
                            required property var modelData
                            objectName: "weight_" + modelData.name
                            width: 52
                            height: 20
                            imageSize: Qt.size(52, 20)
                            imageSource.normal: root.imageUrl(modelData.name + ".svg")
                            checked: root.printAssist !== null && root.printAssist.lineWidth === modelData.width
                            onToggled: {
                                if (root.printAssist)
                                    root.printAssist.lineWidth = modelData.width
                            }
                        }
                    }
                }
            }
        }
    }
}
