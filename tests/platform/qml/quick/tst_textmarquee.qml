import QtQuick
import QtTest
import Vistrel.Controls

// A marquee never rests with its text cut through a glyph: a text wider than its box is elided
// until the pointer is over it, and then scrolls so all of it can be read.
Item {
    id: scene
    width: 400
    height: 100

    Component {
        id: marqueeComponent
        VxTextMarquee { width: 80; height: 20 }
    }

    TestCase {
        name: "TextMarquee"
        when: windowShown

        function label(marquee) {
            for (let i = 0; i < marquee.children.length; ++i) {
                if (marquee.children[i].elide !== undefined)
                    return marquee.children[i]
            }
            return null
        }

        function test_restAndHover_data() {
            return [
                { tag: "short text rests whole", text: "Mode", hover: false, scrolling: false, elided: false },
                { tag: "short text does not scroll under the pointer", text: "Mode", hover: true, scrolling: false,
                  elided: false },
                { tag: "long text rests elided", text: "A rather long tile title", hover: false, scrolling: false,
                  elided: true },
                { tag: "long text scrolls under the pointer", text: "A rather long tile title", hover: true,
                  scrolling: true, elided: false },
            ]
        }
        function test_restAndHover(data) {
            const marquee = createTemporaryObject(marqueeComponent, scene, { text: data.text })
            verify(marquee !== null)
            if (data.hover)
                mouseMove(marquee, 10, 10)
            else
                mouseMove(scene, scene.width - 1, scene.height - 1)
            tryCompare(marquee, "scrolling", data.scrolling)
            const text = label(marquee)
            verify(text !== null)
            compare(text.truncated, data.elided)
            if (!data.scrolling)
                verify(text.width <= marquee.width, "the text at rest stays inside its box")
        }

        function test_leavingPutsTheTextBack() {
            const marquee = createTemporaryObject(marqueeComponent, scene, { text: "A rather long tile title" })
            mouseMove(marquee, 10, 10)
            tryCompare(marquee, "scrolling", true)
            const text = label(marquee)
            tryVerify(() => text.x < 0, 5000, "the text scrolls")
            mouseMove(scene, scene.width - 1, scene.height - 1)
            tryCompare(marquee, "scrolling", false)
            compare(text.x, 0)
            verify(text.truncated)
        }
    }
}
