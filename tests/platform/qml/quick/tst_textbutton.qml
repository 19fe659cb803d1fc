import QtQuick
import QtTest
import Vistrel
import Vistrel.Controls
import Vistrel.Style

// A disabled button looks disabled in every style and both schemes: its text is the disabled
// text colour and stands out from its fill less than an enabled button's does, never more
// (white on the dark scheme's deep accent read as a button to press).
Item {
    id: scene
    width: 300
    height: 100

    Component {
        id: buttonComponent
        VxTextButton { x: 20; y: 20; text: "Apply" }
    }

    TestCase {
        name: "TextButton"
        when: windowShown

        function luminance(colour) {
            const channel = c => c <= 0.03928 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4)
            return 0.2126 * channel(colour.r) + 0.7152 * channel(colour.g) + 0.0722 * channel(colour.b)
        }
        /** `colour` laid over the page's background, as a translucent fill shows. */
        function onPage(colour) {
            const page = VxStyle.controlPalette.bgSecondary
            const a = colour.a
            return Qt.rgba(colour.r * a + page.r * (1 - a), colour.g * a + page.g * (1 - a),
                           colour.b * a + page.b * (1 - a), 1)
        }
        function contrast(a, b) {
            const la = luminance(a)
            const lb = luminance(b)
            return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
        }
        function shownContrast(button) {
            return contrast(onPage(button.contentItem.color), onPage(button.background.color))
        }

        function cleanup() {
            VxContext.colorScheme = VxContext.Light
        }

        function test_disabledLooksDisabled_data() {
            const rows = []
            for (const scheme of [["light", VxContext.Light], ["dark", VxContext.Dark]]) {
                for (const style of [["normal", VxTextButton.ButtonStyleNormal],
                                     ["highlight", VxTextButton.ButtonStyleHighlight],
                                     ["caution", VxTextButton.ButtonStyleCaution]]) {
                    rows.push({ tag: style[0] + ", " + scheme[0], scheme: scheme[1], style: style[1] })
                }
            }
            return rows
        }
        function test_disabledLooksDisabled(data) {
            VxContext.colorScheme = data.scheme
            const button = createTemporaryObject(buttonComponent, scene,
                                                 { buttonStyle: data.style, themePalette: VxStyle.settingThemePalette })
            verify(button)
            const enabledContrast = shownContrast(button)
            button.enabled = false
            compare(String(button.contentItem.color), String(VxStyle.controlPalette.textDisabled))
            verify(shownContrast(button) < enabledContrast,
                   "disabled, the text stands out " + shownContrast(button).toFixed(2) + ":1 from its fill, enabled "
                   + enabledContrast.toFixed(2) + ":1")
        }
    }
}
