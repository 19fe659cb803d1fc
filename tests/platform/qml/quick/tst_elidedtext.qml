import QtQuick
import QtTest
import Vistrel.Controls

// A label too long for its box ends in "…" and offers its whole text as a tool tip on hover;
// a label that fits shows no tool tip.
Item {
    id: scene
    width: 400
    height: 200

    Component {
        id: label
        VxElidedText { x: 100; y: 100; height: 20 }
    }

    TestCase {
        name: "ElidedText"
        when: windowShown

        function test_fullTextOnHover_data() {
            return [
                { tag: "fits its box", text: "Mode", width: 120, truncated: false },
                { tag: "longer than its box", text: "Цветовой режим монитора", width: 60, truncated: true },
            ]
        }
        function test_fullTextOnHover(data) {
            const text = createTemporaryObject(label, scene, { text: data.text, width: data.width })
            verify(text)
            compare(text.truncated, data.truncated)
            verify(text.contentWidth <= text.width + 1, "the painted text stays inside its box")
            compare(text.fullTextShown, false)

            mouseMove(text, 10, 10)
            tryCompare(text, "fullTextShown", data.truncated)
            if (data.truncated)
                compare(findChild(text, "fullText").text, data.text)
            mouseMove(scene, 1, 1)
            tryCompare(text, "fullTextShown", false)
        }
    }
}
