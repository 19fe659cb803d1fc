import QtQuick
import QtTest
import Vistrel.Controls

// Texts that come from the monitor or the user (nick name, model, serial, colour-mode names)
// reach the controls as they are: markup in them must show as its own characters.
Item {
    id: scene
    width: 600
    height: 200

    readonly property string markup: '<b>x</b><img src="qrc:/no/such/picture.png" width="40" height="40">'

    TextMetrics { id: metrics; text: scene.markup }

    Component { id: plainText; VxText { text: scene.markup } }
    Component { id: marquee; VxTextMarquee { width: 100; text: scene.markup } }
    Component { id: comboBox; VxComboBox { width: 120; model: [scene.markup] } }
    Component { id: itemDelegate; VxItemDelegate { width: 120; text: scene.markup } }
    Component { id: checkDelegate; VxCheckDelegate { width: 120; text: scene.markup } }
    Component { id: radioDelegate; VxRadioDelegate { text: scene.markup } }
    Component { id: checkBox; VxCheckBox { text: scene.markup } }
    Component { id: switchControl; VxSwitch { text: scene.markup } }
    Component { id: textButton; VxTextButton { width: 120; text: scene.markup } }
    Component { id: toolTip; VxToolTip { text: scene.markup } }

    TestCase {
        name: "PlainText"
        when: windowShown

        // The text item under `object` that shows `text`, or null.
        function textItemShowing(object, text) {
            if (!object)
                return null
            if (object.textFormat !== undefined && object.text === text)
                return object
            const inside = [object.contentItem].concat(object.children ? Array.from(object.children) : [])
            for (const child of inside) {
                const found = child && child !== object ? textItemShowing(child, text) : null
                if (found)
                    return found
            }
            return null
        }

        function test_markupShowsLiterally_data() {
            return [
                { tag: "VxText", component: plainText },
                { tag: "VxTextMarquee", component: marquee },
                { tag: "VxComboBox", component: comboBox },
                { tag: "VxItemDelegate", component: itemDelegate },
                { tag: "VxCheckDelegate", component: checkDelegate },
                { tag: "VxRadioDelegate", component: radioDelegate },
                { tag: "VxCheckBox", component: checkBox },
                { tag: "VxSwitch", component: switchControl },
                { tag: "VxTextButton", component: textButton },
                { tag: "VxToolTip", component: toolTip },
            ]
        }
        function test_markupShowsLiterally(data) {
            const control = createTemporaryObject(data.component, scene)
            verify(control !== null)
            const shown = textItemShowing(control, scene.markup)
            verify(shown !== null, "no text item shows the markup")
            compare(shown.textFormat, Text.PlainText)
            // Laid out as characters: as wide as the markup itself, not as a bold "x" and a picture
            // (a label that wraps in a narrower box counts the space where it wraps too).
            metrics.font = shown.font
            fuzzyCompare(shown.implicitWidth - shown.leftPadding - shown.rightPadding, metrics.advanceWidth, 5)
        }
    }
}
