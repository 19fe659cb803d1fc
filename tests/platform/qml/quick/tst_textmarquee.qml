import QtQuick
import QtTest
import Vistrel.Controls

// A marquee never rests with its text cut through a glyph: a text wider than its box wraps and
// shrinks to read whole; one too long even at the smallest size is elided until the pointer is
// over it, and then scrolls so all of it can be read.
Item {
    id: scene
    width: 400
    height: 100
    /** Longer than an 80 x 20 box holds even at the smallest size. */
    readonly property string tooLong: "A rather long tile title that goes on and on and on"

    Component {
        id: marqueeComponent
        VxTextMarquee { width: 80; height: 20 }
    }

    TestCase {
        name: "TextMarquee"
        when: windowShown

        /** The text on show: the resting label, or the scrolling line while it scrolls. */
        function label(marquee) {
            return findChild(marquee, marquee.scrolling ? "scrollingText" : "restingText")
        }

        function test_restAndHover_data() {
            return [
                { tag: "short text rests whole", text: "Mode", hover: false, scrolling: false, elided: false },
                { tag: "short text does not scroll under the pointer", text: "Mode", hover: true, scrolling: false,
                  elided: false },
                { tag: "longer text rests whole on two smaller lines", text: "A rather long tile title", hover: false,
                  scrolling: false, elided: false },
                { tag: "text reading whole does not scroll under the pointer", text: "A rather long tile title",
                  hover: true, scrolling: false, elided: false },
                { tag: "text too long at the smallest size rests elided", text: scene.tooLong, hover: false,
                  scrolling: false, elided: true },
                { tag: "text too long at the smallest size scrolls under the pointer", text: scene.tooLong, hover: true,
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
                verify(text.contentWidth <= marquee.width + 1, "the text at rest stays inside its box")
        }

        function test_leavingPutsTheTextBack() {
            const marquee = createTemporaryObject(marqueeComponent, scene, { text: scene.tooLong })
            mouseMove(marquee, 10, 10)
            tryCompare(marquee, "scrolling", true)
            const text = label(marquee)
            tryVerify(() => text.x < 0, 5000, "the text scrolls")
            mouseMove(scene, scene.width - 1, scene.height - 1)
            tryCompare(marquee, "scrolling", false)
            verify(label(marquee).truncated)
            compare(label(marquee).x, 0)
        }
    }
}
