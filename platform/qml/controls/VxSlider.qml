import QtQml as QtQml
import QtQuick
import QtQuick.Controls.Basic
import Vistrel
import Vistrel.Style

// A slider with an optional icon on the left, a caption on the track and a
// usage report: `dataCollectionRequested` fires once per finished user
// adjustment whose value differs from where it started: on release after a
// drag, click or key step, or after a pause following wheel steps.
//
// Owners bind `value` to their model and write the model in onMoved. While the
// handle is held the slider shows the user's value whatever the model reports
// meanwhile (its answers to earlier moves arrive while the user is further on).
// After a release that moved it, the slider keeps the user's value until the
// model next reports (the answer to the last move, or the unchanged value after
// a refused write); after a release without a move the model's value shows.
// Once the model has answered the user's last move (taken or refused; its report
// may have come while the handle was still held), the slider shows what its
// binding says again and tells `userChangeAnswered`, so a refused value never
// stays on screen.
Slider {
    id: control

    enum SliderStyle { SliderStyleNormal, SliderStyleThin }

    property int sliderStyle: VxSlider.SliderStyleNormal
    /** Picture left of the track; none when empty. */
    property url iconSource
    property real iconSize: 20
    /** Colour of the part of the track below the value. */
    property color filledColor: VxStyle.mainThemePalette.seriesPrimary
    property VxThemePalette themePalette: VxStyle.mainThemePalette
    /** Width and distance from the left edge of a marker that the owner draws on the track. */
    property real indicatorWidth: 0
    property real indicatorPadding: 0
    /** Text drawn on the track. */
    property string caption
    property int captionAlignment: Qt.AlignLeft
    /** Eases changes that do not come from the user. */
    property bool smoothMovement: false
    /** Pause after wheel steps before the usage report, in ms. */
    property int reportDelay: 600

    /** The user finished an adjustment that ended at `newValue`. */
    signal dataCollectionRequested(real newValue)
    /**
     * The model has answered the user's last move and `value` follows the owner's binding
     * again; an owner that sets `value` from the model's signals instead sets it here.
     */
    signal userChangeAnswered()

    property real _valueAtPress: NaN
    // While the handle is held: the user's value, shown in place of the owner's binding.
    property bool _holding: false
    property real _heldValue: NaN
    property bool _movedWhileHeld: false
    readonly property bool _thin: sliderStyle === VxSlider.SliderStyleThin
    readonly property real _trackThickness: _thin ? 4 : 20
    readonly property bool _hasIcon: iconSource.toString() !== "" && orientation === Qt.Horizontal

    implicitWidth: orientation === Qt.Horizontal ? 192 : 24
    implicitHeight: orientation === Qt.Horizontal ? 20 : 160
    leftPadding: _hasIcon ? iconSize + 6 : (_thin ? 6 : 0)
    rightPadding: _thin ? 6 : 0
    topPadding: 0
    bottomPadding: 0
    hoverEnabled: true
    focusPolicy: Qt.TabFocus

    VxFocusFrame { around: control.background; themePalette: control.themePalette }

    onPressedChanged: {
        if (pressed) {
            reportTimer.stop()
            _valueAtPress = value
            _heldValue = value
            _movedWhileHeld = false
            _holding = true
            return
        }
        const userValue = value
        const moved = _movedWhileHeld
        // Gives `value` back to the owner's binding, which re-reads the model now.
        _holding = false
        _movedWhileHeld = false
        _heldValue = NaN
        // The model has not answered the last move yet: keep the user's value in sight
        // (without ending the binding) until it does.
        if (moved && value !== userValue)
            VxContext.writeKeepingBinding(control, "value", userValue)
        if (moved)
            VxContext.afterRequestsAnswered(control, control._showModelValue)
        if (!isNaN(_valueAtPress)) {
            const started = _valueAtPress
            _valueAtPress = NaN
            if (userValue !== started)
                dataCollectionRequested(userValue)
        }
    }
    onMoved: {
        if (pressed) {
            _heldValue = value
            _movedWhileHeld = true
        } else {
            reportTimer.restart()
            VxContext.afterRequestsAnswered(control, control._showModelValue)
        }
    }

    function _showModelValue() {
        // Held again: its release asks anew.
        if (pressed)
            return
        _reevaluateValue()
        userChangeAnswered()
    }
    // The binding steps aside for an instant and comes back re-evaluated.
    function _reevaluateValue() {
        _heldValue = value
        _holding = true
        _holding = false
        _heldValue = NaN
    }

    // A range that arrives after the value (a list read after the setting in force) has clamped
    // the value to the old range: the owner's binding gives it again within the new one.
    onFromChanged: if (!pressed) _reevaluateValue()
    onToChanged: if (!pressed) _reevaluateValue()

    // Keeps the owner's binding of `value` out while the handle is held, and puts it back
    // (re-evaluated) on release.
    QtQml.Binding {
        target: control
        property: "value"
        value: control._heldValue
        when: control._holding
        restoreMode: QtQml.Binding.RestoreBinding
    }

    Timer {
        id: reportTimer
        interval: control.reportDelay
        onTriggered: control.dataCollectionRequested(control.value)
    }

    Image {
        visible: control._hasIcon
        x: 0
        anchors.verticalCenter: parent.verticalCenter
        width: control.iconSize
        height: control.iconSize
        sourceSize: Qt.size(width * 2, height * 2)
        source: control.iconSource
    }

    background: Rectangle {
        readonly property bool horizontal: control.orientation === Qt.Horizontal
        x: control.leftPadding + (horizontal ? 0 : (control.availableWidth - width) / 2)
        y: control.topPadding + (horizontal ? (control.availableHeight - height) / 2 : 0)
        width: horizontal ? control.availableWidth : control._trackThickness
        height: horizontal ? control._trackThickness : control.availableHeight
        radius: Math.min(width, height) / 2
        color: VxStyle.controlPalette.bgTertiary
        opacity: control.enabled ? 1 : 0.5

        Rectangle {
            readonly property real fraction: control.visualPosition
            x: 0
            y: parent.horizontal ? 0 : parent.height * fraction
            width: parent.horizontal ? Math.max(parent.height, parent.width * fraction) : parent.width
            height: parent.horizontal ? parent.height : parent.height * (1 - fraction)
            radius: parent.radius
            color: control.enabled ? control.filledColor : VxStyle.controlPalette.iconSystemIcoPrimaryDisable
            Behavior on width {
                enabled: control.smoothMovement && !control.pressed
                NumberAnimation { duration: VxStyle.animationDuration * 2 }
            }
        }

        VxFitText {
            visible: control.caption.length > 0 && parent.horizontal
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            text: control.caption
            typography: VxText.Caption2Regular
            horizontalAlignment: control.captionAlignment === Qt.AlignRight ? Text.AlignRight : Text.AlignLeft
            color: VxStyle.controlPalette.textSecondary
        }
    }

    handle: Rectangle {
        readonly property bool horizontal: control.orientation === Qt.Horizontal
        readonly property real size: control._thin ? 12 : control._trackThickness - 4
        x: horizontal ? control.leftPadding + control.visualPosition * (control.availableWidth - (control._thin ? size : size + 4)) + (control._thin ? 0 : 2)
                      : control.leftPadding + (control.availableWidth - size) / 2
        y: horizontal ? control.topPadding + (control.availableHeight - size) / 2
                      : control.topPadding + control.visualPosition * (control.availableHeight - size)
        width: size
        height: size
        radius: size / 2
        color: VxColor._white
        border.width: 1
        border.color: Qt.rgba(0, 0, 0, 0.12)
        visible: control.enabled || control._thin
        Behavior on x {
            enabled: control.smoothMovement && !control.pressed
            NumberAnimation { duration: VxStyle.animationDuration * 2 }
        }
    }
}
