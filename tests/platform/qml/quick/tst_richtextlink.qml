import QtQuick
import QtTest
import Vistrel
import Vistrel.Style

// A link in rich text is painted in the scheme's link colour, not in the document's own blue,
// and takes the other scheme's colour when the scheme changes.
Item {
    id: scene
    width: 300
    height: 60

    Text {
        id: link
        textFormat: Text.RichText
        font.pixelSize: 24
        text: VxStyle.richTextLink("#", "Settings & more")
    }

    TestCase {
        name: "RichTextLink"
        when: windowShown

        /** How many pixels of `image` are `colour` give or take a little (anti-aliasing keeps the stems' middles exact). */
        function pixelsOf(image, colour) {
            let count = 0
            for (let y = 0; y < image.height; ++y) {
                for (let x = 0; x < image.width; ++x) {
                    const pixel = image.pixel(x, y)
                    if (Math.abs(pixel.r - colour.r) < 0.04 && Math.abs(pixel.g - colour.g) < 0.04
                            && Math.abs(pixel.b - colour.b) < 0.04)
                        ++count
                }
            }
            return count
        }

        function cleanup() { VxContext.colorScheme = VxContext.Light }

        function test_linkTakesTheSchemeColour_data() {
            return [
                { tag: "light", scheme: VxContext.Light },
                { tag: "dark", scheme: VxContext.Dark },
            ]
        }
        function test_linkTakesTheSchemeColour(data) {
            VxContext.colorScheme = data.scheme
            waitForRendering(link)
            const image = grabImage(link)
            verify(pixelsOf(image, Qt.color(VxStyle.controlPalette.textLink)) > 20, "the link is not in the link colour")
            compare(pixelsOf(image, Qt.color("#0000ff")), 0)
            verify(link.text.indexOf("Settings &amp; more") > 0, "the text is not escaped")
        }
    }
}
