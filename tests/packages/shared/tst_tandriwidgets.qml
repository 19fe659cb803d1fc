import QtQuick
import QtTest
import VistrelTest
import Vistrel
import OstraPackage

// The Tandri and Tandri Plus tiles on simulated Ostra monitors: OS27Q1 offers Tandri, OS27U2
// Tandri Plus (with picture-in-picture and picture-by-picture), OS24F1 neither.
Item {
    id: scene
    width: 480
    height: 480

    WidgetTestCase {
        name: "TandriWidgets"
        packageName: "OstraPackage"

        readonly property int vcpTandri: 0xF4

        // The tile of `file` on a fresh monitor of `model`.
        function createTile(file, model) {
            attach(model)
            widget = createFile(packageFile("Widgets/" + file))
            return widget
        }

        function pictureOf(openedPage) {
            const picture = findChild(openedPage, "tandriPicture")
            verify(picture !== null)
            return picture.visible ? picture.source.toString().replace(/.*\//, "") : ""
        }

        function test_tilesOnTheirModels_data() {
            return [
                { tag: "Tandri on OS27Q1", file: "VxTandriWidget.qml", model: "OS27Q1", supported: true },
                { tag: "Tandri on OS27U2", file: "VxTandriWidget.qml", model: "OS27U2", supported: false },
                { tag: "Tandri Plus on OS27U2", file: "VxTandriPlusWidget.qml", model: "OS27U2", supported: true },
                { tag: "Tandri Plus on OS24F1", file: "VxTandriPlusWidget.qml", model: "OS24F1", supported: false },
            ]
        }
        function test_tilesOnTheirModels(data) {
            createTile(data.file, data.model)
            compare(widget.functionSupported, data.supported)
        }

        function test_rightListHoldsTandriModesOnly() {
            createTile("VxTandriWidget.qml", "OS27Q1")
            const right = findChild(openPage(), "rightModes")
            const expected = monitor.colorModeList.filter(n => n.tandriEnable === VxVCPNode.FunctionOn).map(n => n.name)
            verify(expected.length > 0)
            compare(right.nodes.map(n => n.name), expected)
            compare(right.count, expected.length)
        }

        function test_rowFollowsTheSwitchAndTheSwitchWrites() {
            createTile("VxTandriWidget.qml", "OS27Q1")
            const opened = openPage()
            compare(findChild(opened, "tandriRow").enabled, false)
            widget.requestActive(true)
            fixture.drain()
            compare(monitor.tandri.state, true)
            compare(findChild(opened, "tandriRow").enabled, true)
            compare(fixture.bus.registerValue(monitor, vcpTandri) & 0xFF, 1)
        }

        function test_choosingTheRightModeWritesIt() {
            createTile("VxTandriWidget.qml", "OS27Q1")
            widget.requestActive(true)
            fixture.drain()
            const right = findChild(openPage(), "rightModes")
            const other = right.nodes.findIndex(n => n !== monitor.tandri.currentDualMode && widget.selectable(n))
            verify(other >= 0, "no second selectable Tandri mode")
            right.activated(other)
            fixture.drain()
            compare(monitor.tandri.currentDualMode, right.nodes[other])
            compare(fixture.bus.registerValue(monitor, vcpTandri), (right.nodes[other].code << 8) | 1)
        }

        // The monitor starts in an SDR mode; nodes stand in with the flags the rule reads.
        function test_hdrRuleOfTheModeLists_data() {
            return [
                { tag: "SDR mode", node: { name: "a", isHdr: false }, selectable: true },
                { tag: "plain HDR mode", node: { name: "b", isHdr: true }, selectable: false },
                { tag: "HDR brand mode", node: { name: "c", isHdr: true, isVivanta: true }, selectable: true },
                { tag: "dynamic HDR mode", node: { name: "d", isHdr: true, isHdrDynamic: true }, selectable: true },
            ]
        }
        function test_hdrRuleOfTheModeLists(data) {
            createTile("VxTandriWidget.qml", "OS27Q1")
            compare(monitor.colorMode.isHdr, false)
            compare(widget.selectable(data.node), data.selectable)
        }

        function test_tandriPictureTellsWhetherTheHalvesDiffer() {
            createTile("VxTandriWidget.qml", "OS27Q1")
            const opened = openPage()
            const same = monitor.colorMode === monitor.tandri.currentDualMode
            compare(pictureOf(opened), same ? "ico96_tnd_01.svg" : "ico96_tnd_02.svg")
            monitor.colorMode = monitor.tandri.currentDualMode
            fixture.drain()
            compare(pictureOf(opened), "ico96_tnd_01.svg")
        }

        function test_tandriPlusPictureAndLabelsPerLayout_data() {
            return [
                { tag: "single input", on: false, mode: 1, picture: "ico96_tnd_05.svg", left: "Left: ", right: "Right: " },
                { tag: "PiP upper left", on: true, mode: 1, picture: "ico96_tnd_14.svg", left: "Main: ", right: "Sub: " },
                { tag: "PbP", on: true, mode: 2, picture: "ico96_tnd_08.svg", left: "Left: ", right: "Right: " },
                { tag: "four windows: none", on: true, mode: 5, picture: "", left: "Left: ", right: "Right: " },
            ]
        }
        function test_tandriPlusPictureAndLabelsPerLayout(data) {
            createTile("VxTandriPlusWidget.qml", "OS27U2")
            monitor.pipPbp.mode = data.mode
            monitor.pipPbp.state = data.on
            fixture.drain()
            const opened = openPage()
            compare(pictureOf(opened), data.picture)
            compare(findChild(opened, "leftLabel").text, data.left)
            compare(findChild(opened, "rightLabel").text, data.right)
        }
    }
}
