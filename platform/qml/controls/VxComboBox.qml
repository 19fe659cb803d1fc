import QtQuick
import QtQuick.Controls.Basic
import Vistrel
import Vistrel.Style

// A drop-down list. `displayTextFunction` turns model texts into shown texts
// (translation); `placeholderText` shows while nothing is chosen.
//
// The list opens at least as wide as its widest entry, so no entry is cut short, and stays
// inside the window. Qt's own "widest text" sizing measures only an editable text field, so
// the widths here are measured from the shown texts.
//
// Owners bind `currentIndex` to their model and write the model in onActivated. A pick shows at
// once; once the model has answered it, taken or refused, the box shows what its binding says
// again, so an entry the monitor refused never stays chosen (the pick leaves the binding in
// place, and a refusal changes nothing it reads).
ComboBox {
    id: control

    function _showModelValue() {
        currentIndexRebinding.rebind()
    }

    onActivated: VxContext.afterRequestsAnswered(control, control._showModelValue)

    VxRebinding {
        id: currentIndexRebinding
        control: control
        property: "currentIndex"
    }

    property string placeholderText
    /** Maps an entry's text to what is shown; identity by default. */
    property var displayTextFunction: (text) => text
    /** Makes the box as wide as its widest shown entry. */
    property bool fitToWidestText: false
    property int typography: VxText.Body2Regular
    property VxThemePalette themePalette: VxStyle.mainThemePalette

    function shownText(text) {
        return text === undefined || text === null ? "" : displayTextFunction(String(text))
    }
    /** The text entry `index` shows in the list; a type whose entries show more overrides it. */
    function entryText(index) {
        return shownText(textAt(index))
    }

    /** The room the entries' texts take, the widest of them (and of the placeholder). */
    readonly property real widestEntryWidth: {
        // textAt() is no binding dependency: the model, its size and the mapping are.
        void [model, count, displayTextFunction, delegateModel]
        let widest = placeholderText.length > 0 ? entryMetrics.advanceWidth(placeholderText) : 0
        for (let i = 0; i < count; ++i)
            widest = Math.max(widest, entryMetrics.advanceWidth(entryText(i)))
        // Text lays its line out on whole pixels.
        return Math.ceil(widest) + 1
    }
    /** The room a list entry takes besides its text (the delegate's side paddings). */
    property real entryPadding: 24

    FontMetrics {
        id: entryMetrics
        font.family: VxStyle.fontFamily
        font.pixelSize: VxStyle.typographySize(control.typography)
        font.weight: VxStyle.typographyWeight(control.typography)
    }

    implicitHeight: 24
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            (fitToWidestText ? widestEntryWidth : implicitContentWidth) + leftPadding + rightPadding)
    leftPadding: 8
    rightPadding: 12 + (indicator ? indicator.width : 0)
    hoverEnabled: true
    displayText: currentIndex < 0 ? placeholderText : shownText(currentText)
    // A click gives it the keyboard too: Escape then closes only the list it opened, not the
    // panel around it, and Tab goes on from here.
    focusPolicy: Qt.StrongFocus

    // Return and Enter open a closed box as Space does; an open one takes them itself.
    Keys.onReturnPressed: (event) => { if (!popup.visible) popup.open(); else event.accepted = false }
    Keys.onEnterPressed: (event) => { if (!popup.visible) popup.open(); else event.accepted = false }

    VxFocusFrame { themePalette: control.themePalette }

    background: Rectangle {
        radius: VxStyle.controlRadius
        color: control.pressed ? VxStyle.controlPalette.bgPressed
             : control.hovered ? VxStyle.controlPalette.bgHover : VxStyle.controlPalette.mainButtonBg
        border.width: 1
        border.color: control.visualFocus ? control.themePalette.seriesPrimary : VxStyle.controlPalette.border
        opacity: control.enabled ? 1 : 0.5
    }

    contentItem: VxFitText {
        text: control.displayText
        typography: control.typography
        oneLine: true
        color: control.enabled && control.currentIndex >= 0 ? VxStyle.controlPalette.textDefault
                                                             : VxStyle.controlPalette.textDisabled
    }

    indicator: Canvas {
        x: control.width - width - 8
        y: (control.height - height) / 2
        width: 8
        height: 5
        contextType: "2d"
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.strokeStyle = VxStyle.controlPalette.iconSystemIcoPrimary
            ctx.lineWidth = 1.4
            ctx.beginPath()
            ctx.moveTo(0.5, 0.5)
            ctx.lineTo(width / 2, height - 0.5)
            ctx.lineTo(width - 0.5, 0.5)
            ctx.stroke()
        }
        Connections {
            target: VxStyle
            function onColorSchemeChanged() { control.indicator.requestPaint() }
        }
    }

    delegate: ItemDelegate {
        required property int index
        width: ListView.view ? ListView.view.width : implicitWidth
        height: 26
        highlighted: control.highlightedIndex === index
        leftPadding: control.entryPadding / 2
        rightPadding: control.entryPadding / 2
        contentItem: VxFitText {
            text: control.entryText(index)
            typography: control.typography
            oneLine: true
            color: control.currentIndex === index ? control.themePalette.seriesPrimary
                                                  : VxStyle.controlPalette.textDefault
        }
        background: Rectangle {
            radius: 4
            color: parent.highlighted ? VxStyle.controlPalette.bgHover : "transparent"
        }
    }

    popup: Popup {
        y: control.height + 2
        // As wide as the widest entry, and inside the window (the margins keep it there).
        width: Math.min(Math.max(control.width, control.widestEntryWidth + control.entryPadding + leftPadding + rightPadding),
                        control.Window.width > 0 ? control.Window.width - leftMargin - rightMargin : Infinity)
        implicitHeight: Math.min(contentItem.implicitHeight + topPadding + bottomPadding, 320,
                                 control.Window.height > 0 ? control.Window.height - topMargin - bottomMargin : Infinity)
        margins: 4
        padding: 4
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
            ScrollIndicator.vertical: ScrollIndicator {}
        }
        background: Rectangle {
            radius: VxStyle.controlRadius
            color: VxStyle.controlPalette.bgSecondary
            border.width: 1
            border.color: VxStyle.controlPalette.border
        }
    }
}
