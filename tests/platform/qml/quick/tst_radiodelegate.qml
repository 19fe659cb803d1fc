import QtQuick
import QtTest
import Vistrel.Controls

// A picture choice tints its picture only where effects are drawn; the tint is a file of its
// own that loads when a picture is tinted.
Item {
    id: scene
    width: 300
    height: 200

    Component {
        id: pictureChoice
        VxRadioDelegate {
            imageSource.normal: "qrc:/images/shared/8_right_normal.svg"
            changeImageColor: true
            checked: true
        }
    }

    Component {
        id: textChoice
        VxRadioDelegate { text: "Small" }
    }

    // A group of three text choices in a column, the middle one taken; `toggledTo` records the
    // choices the user took, as an owner writing its model in onToggled sees them.
    Component {
        id: choiceGroup
        Column {
            property var toggledTo: []
            VxRadioDelegate { objectName: "first"; text: "First"; onToggled: parent.toggledTo = parent.toggledTo.concat([objectName]) }
            VxRadioDelegate { objectName: "second"; text: "Second"; checked: true; onToggled: parent.toggledTo = parent.toggledTo.concat([objectName]) }
            VxRadioDelegate { objectName: "hidden"; text: "Hidden"; visible: false }
            VxRadioDelegate { objectName: "third"; text: "Third"; onToggled: parent.toggledTo = parent.toggledTo.concat([objectName]) }
        }
    }

    TestCase {
        name: "RadioDelegate"
        when: windowShown

        function findChild(object, name) {
            if (!object)
                return null
            if (object.objectName === name)
                return object
            const inside = [object.contentItem].concat(object.children ? Array.from(object.children) : [])
            for (const child of inside) {
                const found = child && child !== object ? findChild(child, name) : null
                if (found)
                    return found
            }
            return null
        }

        function test_tint_data() {
            return [
                { tag: "software renderer draws no effects", changeImageColor: true },
                { tag: "an untinted picture", changeImageColor: false },
            ]
        }
        // The test runs on the software renderer, where an effect would draw nothing.
        function test_tint(data) {
            const choice = createTemporaryObject(pictureChoice, scene, { changeImageColor: data.changeImageColor })
            verify(choice)
            const tint = findChild(choice, "tint")
            verify(tint, "the picture has its tint loader")
            compare(tint.active, false)
            compare(tint.item, null)
        }

        function test_tintFileLoads() {
            const component = Qt.createComponent("qrc:/Vistrel/Controls/VxTintOverlay.qml")
            compare(component.status, Component.Ready, component.errorString())
            const tint = createTemporaryObject(component, scene, { color: "red" })
            verify(tint)
            compare(tint.color, Qt.color("red"))
        }

        // Choices in a row of fixed-width choices: a caption longer than its choice wraps and
        // shrinks inside it to read whole, instead of running into its neighbour.
        function test_captionStaysInsideItsChoice_data() {
            return [
                { tag: "text row, short caption", component: textChoice, text: "Small", width: 69 },
                { tag: "text row, long caption", component: textChoice, text: "Pequena demais para caber", width: 69 },
                { tag: "picture choice, long caption", component: pictureChoice, text: "Sehr langer Bildtitel", width: 62 },
                { tag: "picture choice, one long word", component: pictureChoice, text: "Пользовательская", width: 62 },
            ]
        }
        function test_captionStaysInsideItsChoice(data) {
            const choice = createTemporaryObject(data.component, scene, { text: data.text, width: data.width })
            verify(choice)
            const caption = findChild(choice, "caption")
            verify(caption)
            verify(caption.readsWhole, "\"" + data.text + "\" is cut short")
            compare(caption.truncated, false)
            const right = caption.mapToItem(choice, caption.width, 0).x
            verify(right <= choice.width + 0.5, "the caption ends at " + right + " in a choice " + choice.width + " wide")
        }

        // The arrow keys move between the choices of a group (round its ends, past hidden ones)
        // and take the choice they move to, as the user's own click would.
        function test_arrowKeysMoveBetweenChoices_data() {
            return [
                { tag: "Down", key: Qt.Key_Down, from: "second", to: "third" },
                { tag: "Right", key: Qt.Key_Right, from: "second", to: "third" },
                { tag: "Up", key: Qt.Key_Up, from: "second", to: "first" },
                { tag: "Left", key: Qt.Key_Left, from: "second", to: "first" },
                { tag: "Down from the last, past a hidden one", key: Qt.Key_Down, from: "third", to: "first" },
                { tag: "Up from the first", key: Qt.Key_Up, from: "first", to: "third" },
                { tag: "Down after a click on the choice taken", key: Qt.Key_Down, from: "second", to: "third", click: true },
            ]
        }
        function test_arrowKeysMoveBetweenChoices(data) {
            const group = createTemporaryObject(choiceGroup, scene)
            verify(group)
            const choice = name => findChild(group, name)
            if (data.click)
                mouseClick(choice(data.from))
            else
                choice(data.from).forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            verify(choice(data.to).activeFocus, "the keyboard did not move to " + data.to)
            verify(choice(data.to).visualFocus, "the focus ring does not show")
            verify(choice(data.to).checked)
            compare(group.toggledTo, [data.to])
            verify(!choice(data.from).checked)
            verify(!choice("hidden").checked)
        }
    }
}
