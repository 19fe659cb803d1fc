import QtQuick
import QtQuick.Controls.Basic
import Vistrel
import Vistrel.Style

// A choice among several: either a picture with a caption (`imageSource`,
// checked picture while chosen) or a text row with a radio dot or a tick.
//
// Owners bind `checked` to their model and write the model in onToggled (or onClicked). A
// choice shows at once; once the model has answered it, taken or refused, this choice and the
// others of its group (its exclusive siblings) show what their bindings say again, so a choice
// the monitor refused neither stays checked nor leaves the group without its checked one.
RadioDelegate {
    id: control

    function _showModelValue() {
        checkedRebinding.rebind()
    }

    function _showGroupModelValues() {
        // The exclusive group is the parent's children (a list property: indexed, not iterable).
        const group = control.autoExclusive && control.parent ? control.parent.children : [control]
        for (let i = 0; i < group.length; ++i) {
            const choice = group[i]
            if ((choice === control || choice.autoExclusive === true) && typeof choice._showModelValue === "function")
                choice._showModelValue()
        }
    }

    onToggled: VxContext.afterRequestsAnswered(control, control._showGroupModelValues)

    VxRebinding {
        id: checkedRebinding
        control: control
    }

    property VxImageSource imageSource: VxImageSource {}
    property size imageSize: Qt.size(48, 48)
    /** Keep decoded pictures in the image cache (lists that scroll). */
    property bool cacheImage: true
    /** Tint the picture with the accent colour while chosen. */
    property bool changeImageColor: false
    /** Draw a tick at the right instead of a radio dot. */
    property bool tickStyle: false
    property VxThemePalette themePalette: VxStyle.mainThemePalette
    property int typography: VxText.Body2Regular

    readonly property bool _hasImage: imageSource.normal.toString() !== ""
    // Effects are not drawn by the software renderer: keep the picture plain there.
    readonly property bool _canTint: changeImageColor && GraphicsInfo.api !== GraphicsInfo.Software

    implicitHeight: _hasImage ? imageSize.height + (text.length > 0 ? 20 : 0) : 28
    implicitWidth: _hasImage ? Math.max(imageSize.width, implicitContentWidth) : 120
    padding: 0
    leftPadding: _hasImage ? 0 : (tickStyle ? 0 : 24)
    spacing: 4
    hoverEnabled: true
    // Delegates take no focus by default (a view moves between them); these stand alone in pages.
    // A click gives the keyboard too, so the arrow keys go on from the choice clicked.
    focusPolicy: Qt.StrongFocus

    // Return and Enter press a focused button as Space does.
    Keys.onReturnPressed: VxContext.pressAsSpace(control)
    Keys.onEnterPressed: VxContext.pressAsSpace(control)

    /**
     * The arrow keys move to the previous or next choice of the group (in reading order, round
     * the ends) and take it, as radio buttons do: a group is one Tab stop.
     */
    function _moveInGroup(step) {
        if (!control.autoExclusive || !control.parent)
            return
        const group = []
        const siblings = control.parent.children
        for (let i = 0; i < siblings.length; ++i) {
            const choice = siblings[i]
            if (choice === control || (choice.autoExclusive === true && choice.visible && choice.enabled
                                       && typeof choice._moveInGroup === "function"))
                group.push(choice)
        }
        if (group.length < 2)
            return
        group.sort((a, b) => a.y !== b.y ? a.y - b.y : a.x - b.x)
        const next = group[(group.indexOf(control) + step + group.length) % group.length]
        next.forceActiveFocus(Qt.TabFocusReason)
        if (!next.checked)
            VxContext.pressAsSpace(next)
    }
    Keys.onUpPressed: _moveInGroup(-1)
    Keys.onLeftPressed: _moveInGroup(-1)
    Keys.onDownPressed: _moveInGroup(1)
    Keys.onRightPressed: _moveInGroup(1)

    VxFocusFrame { themePalette: control.themePalette }

    indicator: Item {
        visible: !control._hasImage
        x: control.tickStyle ? control.width - width : 0
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        opacity: control.enabled ? 1 : 0.45

        Rectangle {
            visible: !control.tickStyle
            anchors.fill: parent
            radius: width / 2
            color: VxStyle.controlPalette.bgSecondary
            border.width: control.checked ? 5 : 1
            border.color: control.checked ? control.themePalette.seriesPrimary : VxStyle.controlPalette.border
        }
        Text {
            visible: control.tickStyle && control.checked
            anchors.centerIn: parent
            text: "\u2713"
            color: control.themePalette.seriesPrimary
            font.pixelSize: 14
            font.bold: true
        }
    }

    contentItem: Item {
        implicitWidth: control._hasImage ? Math.max(picture.width, caption.implicitWidth) : caption.implicitWidth
        implicitHeight: control._hasImage ? picture.height + (caption.visible ? caption.implicitHeight + 4 : 0)
                                          : caption.implicitHeight

        Image {
            id: picture
            visible: control._hasImage && !control._canTint
            anchors.horizontalCenter: parent.horizontalCenter
            width: control.imageSize.width
            height: control.imageSize.height
            sourceSize: Qt.size(width * 2, height * 2)
            fillMode: Image.PreserveAspectFit
            cache: control.cacheImage
            source: control._hasImage
                    ? control.imageSource.pick(control.enabled, control.checked, control.hovered, control.down) : ""
        }
        Loader {
            objectName: "tint"
            anchors.fill: picture
            active: control._hasImage && control._canTint
            source: active ? Qt.resolvedUrl("VxTintOverlay.qml") : ""
            onLoaded: {
                item.source = picture
                item.color = Qt.binding(() => control.checked ? control.themePalette.seriesPrimary
                                                              : VxStyle.controlPalette.iconSystemIcoPrimary)
            }
        }
        // A caption longer than its choice (a translation in a fixed-width row) wraps and shrinks
        // to read whole, instead of running into the next choice.
        VxFitText {
            id: caption
            objectName: "caption"
            width: Math.min(implicitWidth, parent.width)
            visible: control.text.length > 0
            anchors.top: control._hasImage ? picture.bottom : undefined
            anchors.topMargin: 4
            anchors.horizontalCenter: control._hasImage ? parent.horizontalCenter : undefined
            anchors.verticalCenter: control._hasImage ? undefined : parent.verticalCenter
            text: control.text
            typography: control.typography
            color: !control.enabled ? VxStyle.controlPalette.textDisabled
                 : control.checked && control._hasImage ? control.themePalette.seriesPrimary
                 : VxStyle.controlPalette.textDefault
        }
    }

    background: Rectangle {
        radius: VxStyle.controlRadius
        color: control._hasImage || !control.hovered ? "transparent" : VxStyle.controlPalette.bgHover
    }
}
