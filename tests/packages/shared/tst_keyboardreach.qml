import QtQuick
import QtTest
import VistrelTest
import Vistrel

// Keyboard only: Tab walks every control of a page, each shows its focus ring when reached,
// and Return presses a focused button as Space does.
Item {
    id: scene
    width: 900
    height: 1000

    WidgetTestCase {
        name: "KeyboardReach"
        packageName: "OstraPackage"

        // What a keyboard user operates: buttons, switches, boxes, sliders, and any item that
        // takes Tab by itself (a tile, a day button, a key-capture box).
        function isControl(item) {
            if (item.activeFocusOnTab)
                return true
            return item.focusPolicy !== undefined
                   && (item.checked !== undefined || item.value !== undefined || item.currentIndex !== undefined)
                   && item.pressed !== undefined
        }
        function visibleControls(root) {
            const found = []
            const walk = item => {
                if (!item.visible || !item.enabled || item.opacity === 0)
                    return
                if (item !== root && isControl(item) && item.width > 0 && item.height > 0)
                    found.push(item)
                for (let i = 0; i < item.children.length; ++i)
                    walk(item.children[i])
            }
            walk(root)
            return found
        }
        function isInside(item, root) {
            for (let p = item; p; p = p.parent)
                if (p === root)
                    return true
            return false
        }
        function describe(item) {
            return (item.objectName || String(item)) + (item.text ? " \"" + item.text + "\"" : "")
        }
        /** Presses Tab until the focus comes round again; the items of `root` reached, in order. */
        function tabThrough(root) {
            const reached = []
            let first = null
            for (let i = 0; i < 300; ++i) {
                keyClick(Qt.Key_Tab)
                const now = scene.Window.activeFocusItem
                if (!now || now === first)
                    break
                if (first === null)
                    first = now
                if (isInside(now, root) && reached.indexOf(now) < 0)
                    reached.push(now)
            }
            return reached
        }
        function focusRingShown(item) {
            const rings = []
            const walk = it => {
                for (let i = 0; i < it.children.length; ++i) {
                    const child = it.children[i]
                    if (child.objectName === "focusFrame" || child.objectName === "tileFocusFrame")
                        rings.push(child)
                }
            }
            walk(item)
            return rings.some(r => r.visible)
        }

        function test_tabReachesEveryControlWithAMark_data() {
            return [
                { tag: "PIP / PBP on", model: "OS40W2", file: "Widgets/VxPIPPBPWidget.qml", prepare: w => { w.monitor.pipPbp.state = true } },
                { tag: "PBP with audio and swap", model: "OS34W1", file: "Widgets/VxPIPPBPWidget.qml", prepare: w => { w.monitor.pipPbp.state = true } },
                { tag: "low blue light", model: "OS27Q1", file: "Widgets/VxLowBlueLightWidget.qml" },
                { tag: "partition", model: "OS27Q1", file: "Widgets/VxPartitionWidget.qml" },
                { tag: "shortcuts", model: "OS-Generic", file: "Widgets/VxShortcutsWidget.qml", env: "using.shortcuts", prepare: w => { w.setActive(true) } },
            ]
        }
        function test_tabReachesEveryControlWithAMark(data) {
            if (data.env)
                fixture.settings.setEnv(data.env, true)
            attach(data.model)
            widgetFile = data.file
            createWidget()
            if (data.prepare) {
                data.prepare(widget)
                fixture.drain()
            }
            verify(widget.page !== null)
            const page = createTemporaryObject(widget.page, scene)
            waitForRendering(page)
            const controls = visibleControls(page)
            verify(controls.length > 1, "the page shows controls")
            const reached = tabThrough(page)
            for (const control of controls)
                verify(reached.indexOf(control) >= 0, "Tab never reaches " + describe(control))
            // Reading order: top to bottom, left to right within a row.
            for (let i = 1; i < reached.length; ++i) {
                const a = reached[i - 1].mapToItem(page, 0, 0)
                const b = reached[i].mapToItem(page, 0, 0)
                verify(b.y + reached[i].height > a.y,
                       describe(reached[i]) + " comes after " + describe(reached[i - 1]))
            }
            for (const item of reached) {
                item.forceActiveFocus(Qt.TabFocusReason)
                verify(focusRingShown(item), describe(item) + " shows no focus mark")
            }
        }

        // The main window's tiles are Tab stops too, and open their page with Return.
        function test_tileIsATabStop() {
            attach("OS27Q1")
            widgetFile = "Widgets/VxLowBlueLightWidget.qml"
            createWidget()
            const reached = tabThrough(widget)
            verify(reached.indexOf(widget) >= 0)
            widget.forceActiveFocus(Qt.TabFocusReason)
            verify(focusRingShown(widget))
            let clicks = 0
            widget.clicked.connect(() => ++clicks)
            for (const key of [Qt.Key_Return, Qt.Key_Enter, Qt.Key_Space]) {
                widget.closePage()
                widget.forceActiveFocus(Qt.TabFocusReason)
                keyClick(key)
            }
            compare(clicks, 3)
            widget.closePage()
        }

        // Return and Enter press a focused button, a radio choice and a switch as Space does.
        function test_returnPressesTheFocusedButton_data() {
            return [ { tag: "Return", key: Qt.Key_Return }, { tag: "Enter", key: Qt.Key_Enter } ]
        }
        function test_returnPressesTheFocusedButton(data) {
            attach("OS34W1")
            widgetFile = "Widgets/VxPIPPBPWidget.qml"
            createWidget()
            const page = createTemporaryObject(widget.page, scene)
            waitForRendering(page)
            const power = findChild(page, "pipPbpSwitch")
            power.forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            fixture.drain()
            compare(monitor.pipPbp.state, true)
            waitForRendering(page)

            const buttons = []
            const walk = item => { for (let i = 0; i < item.children.length; ++i) {
                const c = item.children[i]; if (c.objectName === "modeButton") buttons.push(c); walk(c) } }
            walk(page)
            const other = buttons.find(b => !b.checked)
            verify(other !== undefined)
            other.forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            fixture.drain()
            compare(monitor.pipPbp.mode, other.mode)

            const swap = findChild(page, "swapButton")
            verify(swap.visible)
            let swapped = 0
            swap.clicked.connect(() => ++swapped)
            swap.forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            compare(swapped, 1)
        }
    }
}
