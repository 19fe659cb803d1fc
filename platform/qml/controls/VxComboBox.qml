import QtQuick
import QtQuick.Controls.Basic
import Vistrel.Style

// A drop-down list. `displayTextFunction` turns model texts into shown texts
// (translation); `placeholderText` shows while nothing is chosen.
ComboBox {
    id: control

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
    function entryText(index) {
        return shownText(textAt(index))
    }

    implicitHeight: 24
    implicitContentWidthPolicy: fitToWidestText ? ComboBox.WidestText : ComboBox.ContentItemImplicitWidth
    leftPadding: 8
    rightPadding: 8 + indicator.width
    hoverEnabled: true
    displayText: currentIndex < 0 ? placeholderText : shownText(currentText)

    background: Rectangle {
        radius: VxStyle.controlRadius
        color: control.pressed ? VxStyle.controlPalette.bgPressed
             : control.hovered ? VxStyle.controlPalette.bgHover : VxStyle.controlPalette.mainButtonBg
        border.width: 1
        border.color: control.visualFocus ? control.themePalette.seriesPrimary : VxStyle.controlPalette.border
        opacity: control.enabled ? 1 : 0.5
    }

    contentItem: VxText {
        text: control.displayText
        typography: control.typography
        elide: Text.ElideRight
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
        contentItem: VxText {
            text: control.entryText(index)
            typography: control.typography
            elide: Text.ElideRight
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
        width: Math.max(control.width, contentItem.implicitWidth)
        implicitHeight: Math.min(contentItem.implicitHeight + 8, 320)
        padding: 4
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            implicitWidth: control.width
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
