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

        // Choices in a row of fixed-width choices: a caption longer than its choice ends in "…"
        // inside it instead of running into its neighbour.
        function test_captionStaysInsideItsChoice_data() {
            return [
                { tag: "text row, short caption", component: textChoice, text: "Small", width: 69, elided: false },
                { tag: "text row, long caption", component: textChoice, text: "Pequena demais para caber", width: 69,
                  elided: true },
                { tag: "picture choice, long caption", component: pictureChoice, text: "Sehr langer Bildtitel",
                  width: 62, elided: true },
            ]
        }
        function test_captionStaysInsideItsChoice(data) {
            const choice = createTemporaryObject(data.component, scene, { text: data.text, width: data.width })
            verify(choice)
            const caption = findChild(choice, "caption")
            verify(caption)
            compare(caption.truncated, data.elided)
            const right = caption.mapToItem(choice, caption.width, 0).x
            verify(right <= choice.width + 0.5, "the caption ends at " + right + " in a choice " + choice.width + " wide")
        }
    }
}
