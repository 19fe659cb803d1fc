import QtQuick
import QtTest
import VistrelTest
import Vistrel
import Vistrel.Controls
import Vistrel.Style

// The scaled-resolution, display-scaling and HiDPI tiles against module stand-ins that hold
// what the modules show, and the built-in display's row with a real built-in monitor.
Item {
    id: scene
    width: 480
    height: 320

    Component {
        id: monitorStandIn
        QtObject {
            property var resolution: null
            property var dpiScaling: null
            property var hidpi: null
            property bool isMirrored: false
            property string nickName: "Desk"
            property bool isModelBuiltIn: false
        }
    }
    Component {
        id: resolutionStandIn
        QtObject {
            property bool resolutionEnable: true
            property var resolutionList: []
            property size currentResolution: Qt.size(-1, -1)
            property bool isVertical: false
            property bool syncEnable: false
        }
    }
    Component {
        id: dpiScalingStandIn
        QtObject {
            property bool dpiScalingEnable: true
            property var dpiScalingList: []
            property int currentDpiScaling: 0
            property bool syncEnable: false
        }
    }
    Component {
        id: hidpiStandIn
        QtObject {
            property bool hidpiEnable: true
            property bool hidpiState: false
            property bool refuse: false
            property bool syncEnable: false
            signal hidpiFail()
            // As the module: a refused switch changes nothing and says so.
            function request(on) {
                if (refuse)
                    hidpiFail()
                else
                    hidpiState = on
            }
        }
    }

    function sizes(list) {
        return list.map(s => ({ width: s[0], height: s[1], frequency: 60, hidpiSupport: s[2] === true }))
    }

    WidgetTestCase {
        name: "ScaledResolutionWidgets"
        packageName: "OstraPackage"

        function init() {
            monitor = createTemporaryObject(monitorStandIn, scene)
        }
        // The tile of `file` on the stand-in monitor.
        function createTile(file) {
            return createFile(packageFile("Widgets/" + file))
        }
        function resolutionWidget(list, current, vertical) {
            monitor.resolution = createTemporaryObject(resolutionStandIn, scene, {
                resolutionList: sizes(list), currentResolution: current, isVertical: vertical === true })
            return createTile("VxResolutionWidget.qml")
        }

        function test_sliderValueAndIndex_data() {
            const list = [[1280, 720], [1920, 1080], [2560, 1440]]
            return [
                { tag: "exact match sits mid-segment", list: list, w: 1920, h: 1080, value: 1.5, index: 1 },
                { tag: "between entries sits on the border below", list: list, w: 1600, h: 900, value: 1, index: 1 },
                { tag: "below the first", list: list, w: 1024, h: 576, value: 0, index: 0 },
                { tag: "beyond the end", list: list, w: 3840, h: 2160, value: 3, index: 2 },
                { tag: "wider but lower is not at least", list: list, w: 2000, h: 700, value: 2, index: 2 },
                { tag: "no size in force", list: list, w: -1, h: -1, value: 0, index: 0 },
                { tag: "empty list", list: [], w: 1920, h: 1080, value: 0, index: 0 },
            ]
        }
        function test_sliderValueAndIndex(data) {
            const widget = resolutionWidget(data.list, Qt.size(data.w, data.h))
            const row = findChild(widget, "monitorRow")
            compare(row.position, data.value)
            compare(row.slider.value, data.value)
            compare(row.index, data.index)
            compare(row.slider.to, data.list.length)
        }

        // After a restart the setting in force is known before the list of what the screen
        // offers: once the list comes, the handle sits at the setting, where its text says.
        function test_listReadAfterTheSettingInForce_data() {
            return [
                { tag: "display scaling", file: "VxDpiScalingWidget.qml", value: 0.5, text: "100%",
                  make: () => createTemporaryObject(dpiScalingStandIn, scene, { currentDpiScaling: 100 }),
                  list: module => module.dpiScalingList = [100, 125, 150, 200] },
                { tag: "scaled resolution", file: "VxResolutionWidget.qml", value: 1.5, text: "1920x1080",
                  make: () => createTemporaryObject(resolutionStandIn, scene, { currentResolution: Qt.size(1920, 1080) }),
                  list: module => module.resolutionList = sizes([[1280, 720], [1920, 1080], [2560, 1440]]) },
            ]
        }
        function test_listReadAfterTheSettingInForce(data) {
            const module = data.make()
            if (data.file === "VxDpiScalingWidget.qml")
                monitor.dpiScaling = module
            else
                monitor.resolution = module
            const widget = createTile(data.file)
            const row = findChild(widget, "monitorRow")
            data.list(module)
            compare(row.slider.value, data.value)
            compare(findChild(row, "handleText").text, data.text)
            verify(row.slider.handle.x > row.slider.leftPadding + 1, "the handle sits at the left end")
        }

        function test_handleTextFollowsTheSizeInForce() {
            const widget = resolutionWidget([[1280, 720], [1920, 1080]], Qt.size(1920, 1080))
            const text = findChild(findChild(widget, "monitorRow"), "handleText")
            compare(text.text, "1920x1080")
            monitor.resolution.currentResolution = Qt.size(-1, -1)
            compare(text.text, "", "no size is shown as no text, never 0x0")
        }

        // Beside the handle at every place it takes, the text keeps its size: whole, clear of
        // the handle, inside the slider's box.
        function test_handleTextStaysBesideTheSlider_data() {
            const list = [[1280, 720], [1920, 1080], [2560, 1440]]
            // The widest sizes, nine of them: the middle one sits at the middle of the track.
            const wide = [[3840, 2160], [4096, 2160], [5120, 2160], [5120, 2880], [6016, 3384], [6144, 3456],
                          [7680, 2160], [7680, 4320], [10240, 4320]]
            return [
                { tag: "sizes, first in force", file: "VxResolutionWidget.qml", list: list, w: 1280, h: 720 },
                { tag: "sizes, middle in force", file: "VxResolutionWidget.qml", list: list, w: 1920, h: 1080 },
                { tag: "sizes, last in force", file: "VxResolutionWidget.qml", list: list, w: 2560, h: 1440 },
                { tag: "wide sizes, first in force", file: "VxResolutionWidget.qml", list: wide, w: 3840, h: 2160 },
                { tag: "wide sizes, just below the middle", file: "VxResolutionWidget.qml", list: wide, w: 5200, h: 2900 },
                { tag: "wide sizes, middle in force", file: "VxResolutionWidget.qml", list: wide, w: 6016, h: 3384 },
                { tag: "wide sizes, last in force", file: "VxResolutionWidget.qml", list: wide, w: 10240, h: 4320 },
                { tag: "no sizes, none in force", file: "VxResolutionWidget.qml", list: [], w: -1, h: -1, noText: true },
                { tag: "no sizes, one in force", file: "VxResolutionWidget.qml", list: [], w: 1920, h: 1080 },
                { tag: "no scaling steps", file: "VxDpiScalingWidget.qml", scaling: [] },
                { tag: "one scaling step", file: "VxDpiScalingWidget.qml", scaling: [100] },
                { tag: "scaling, first in force", file: "VxDpiScalingWidget.qml", scaling: [100, 125, 150] },
                { tag: "scaling, middle in force", file: "VxDpiScalingWidget.qml", scaling: [75, 100, 125] },
                { tag: "scaling, last in force", file: "VxDpiScalingWidget.qml", scaling: [50, 75, 100] },
            ]
        }
        function test_handleTextStaysBesideTheSlider(data) {
            let widget = null
            if (data.scaling !== undefined) {
                monitor.dpiScaling = createTemporaryObject(dpiScalingStandIn, scene,
                                                           { dpiScalingList: data.scaling, currentDpiScaling: 100 })
                widget = createTile(data.file)
            } else {
                widget = resolutionWidget(data.list, Qt.size(data.w, data.h))
            }
            const text = findChild(findChild(widget, "monitorRow"), "handleText")
            if (data.noText === true) {
                compare(text.text, "", "without a size there is nothing to place")
                return
            }
            verify(text.text.length > 0)
            compare(text.fontInfo.pixelSize, VxStyle.typographySize(VxText.Body2Regular))
            // The label sits left of the slider's box: the text must not reach into it.
            verify(text.x >= 0, "text starts at " + text.x)
            verify(text.x + text.width <= text.parent.width + 1, "text ends at " + (text.x + text.width))
            // Nor may the handle cover its first or last digit.
            const handle = findChild(findChild(widget, "monitorRow"), "scaledSlider").handle
            verify(text.x >= handle.x + handle.width || text.x + text.width <= handle.x,
                   "text from " + text.x + " to " + (text.x + text.width) + " under the handle from " + handle.x
                   + " to " + (handle.x + handle.width))
        }

        function test_releaseAppliesTheEntryUnderTheHandle_data() {
            return [
                { tag: "upright", vertical: false, list: [[1280, 720], [1920, 1080, true]], w: 1920, h: 1080 },
                { tag: "on its side", vertical: true, list: [[720, 1280], [1080, 1920, true]], w: 1080, h: 1920 },
            ]
        }
        function test_releaseAppliesTheEntryUnderTheHandle(data) {
            const widget = resolutionWidget(data.list, Qt.size(-1, -1), data.vertical)
            const row = findChild(widget, "monitorRow")
            // The module turns its list with the screen: the slider shows and applies the sizes as listed.
            compare(row.entries[1].width, data.list[1][0])
            compare(row.entries[1].height, data.list[1][1])
            const slider = row.slider
            mousePress(slider, slider.width - 2, slider.height / 2)
            compare(row.index, 1)
            compare(findChild(row, "handleText").text, data.w + "x" + data.h)
            verify(row.hintShown)
            mouseRelease(slider, slider.width - 2, slider.height / 2)
            compare(monitor.resolution.currentResolution, Qt.size(data.w, data.h))
        }

        function test_rowsAndSyncWithoutBuiltInDisplay() {
            const widget = resolutionWidget([[1280, 720]], Qt.size(1280, 720))
            verify(widget.functionSupported)
            compare(findChild(widget, "monitorRow").label, "Scaled Resolution")
            monitor.isMirrored = true
            compare(findChild(widget, "monitorRow").visible, false)
            monitor.resolution.resolutionEnable = false
            verify(!widget.functionSupported)
        }

        // Without a built-in display the tile builds no row for one, not even a hidden one.
        function test_noBuiltInRowWithoutABuiltInDisplay_data() {
            return [
                { tag: "resolution", file: "VxResolutionWidget.qml" },
                { tag: "scaling", file: "VxDpiScalingWidget.qml" },
            ]
        }
        function test_noBuiltInRowWithoutABuiltInDisplay(data) {
            monitor.resolution = createTemporaryObject(resolutionStandIn, scene, {
                resolutionList: sizes([[1280, 720], [1920, 1080]]), currentResolution: Qt.size(1280, 720) })
            monitor.dpiScaling = createTemporaryObject(dpiScalingStandIn, scene,
                                                       { dpiScalingList: [100, 125], currentDpiScaling: 100 })
            const widget = createTile(data.file)
            verify(findChild(widget, "monitorRow").visible)
            compare(findChild(widget, "builtInRow"), null)
        }

        function test_builtInRowWithABuiltInMonitor() {
            fixture.settings.setEnv("using.resolution", "true")
            const builtIn = fixture.attachMonitor("OstraPackage", "OS27Q1", "BUILTIN1", true)
            verify(builtIn !== null, fixture.log.messages().join("\n"))
            verify(builtIn.resolution !== null)
            const widget = resolutionWidget([[1280, 720]], Qt.size(1280, 720))
            tryCompare(widget, "builtInRowShown", true)
            compare(findChild(widget, "builtInRow").visible, true)
            compare(findChild(widget, "monitorRow").label, "Desk")
            compare(findChild(widget, "builtInRow").label, builtIn.nickName)
        }

        function test_scalingSliderNeedsMoreThanOneValue_data() {
            return [
                { tag: "none", list: [], enabled: false },
                { tag: "one", list: [100], enabled: false },
                { tag: "two", list: [100, 200], enabled: true },
            ]
        }
        function test_scalingSliderNeedsMoreThanOneValue(data) {
            monitor.dpiScaling = createTemporaryObject(dpiScalingStandIn, scene,
                                                       { dpiScalingList: data.list, currentDpiScaling: 100 })
            const widget = createTile("VxDpiScalingWidget.qml")
            const row = findChild(widget, "monitorRow")
            compare(row.label, "Scaled Resolution")
            compare(row.enabled, data.enabled)
            compare(findChild(row, "handleText").text, "100%")
        }

        function test_noScalingInForceShowsNoPercentage() {
            monitor.dpiScaling = createTemporaryObject(dpiScalingStandIn, scene,
                                                       { dpiScalingList: [], currentDpiScaling: 0 })
            const widget = createTile("VxDpiScalingWidget.qml")
            compare(findChild(findChild(widget, "monitorRow"), "handleText").text, "", "never 0%")
        }

        function test_scalingReleaseWritesThePercentage() {
            monitor.dpiScaling = createTemporaryObject(dpiScalingStandIn, scene,
                                                       { dpiScalingList: [100, 125, 150, 200], currentDpiScaling: 125 })
            const widget = createTile("VxDpiScalingWidget.qml")
            const row = findChild(widget, "monitorRow")
            compare(row.position, 1.5)
            const slider = row.slider
            mousePress(slider, slider.width - 2, slider.height / 2)
            compare(findChild(row, "handleText").text, "200%")
            mouseRelease(slider, slider.width - 2, slider.height / 2)
            compare(monitor.dpiScaling.currentDpiScaling, 200)
        }

        function test_hidpiRefusalShowsItsWarning_data() {
            return [
                { tag: "switching on refused", from: false, title: "HiDPI", text: "supports only low DPI" },
                { tag: "switching off refused", from: true, title: "Low DPI", text: "supports only HiDPI" },
            ]
        }
        function test_hidpiRefusalShowsItsWarning(data) {
            monitor.hidpi = createTemporaryObject(hidpiStandIn, scene, { hidpiState: data.from, refuse: true })
            const widget = createTile("VxHiDPIWidget.qml")
            compare(widget.active, data.from)
            monitor.hidpi.request(!data.from)
            const popup = widget.refusalPopup.item
            verify(popup !== null)
            compare(popup.widgetText, data.title)
            verify(popup.descriptionText.indexOf(data.text) >= 0, popup.descriptionText)
            // The switch springs back to the state that stayed.
            compare(widget.active, data.from)
            widget.refusalPopup.close()
        }

        function test_hidpiOfferedOnlyWhenTheModuleAllowsIt() {
            monitor.hidpi = createTemporaryObject(hidpiStandIn, scene, { hidpiEnable: false, hidpiState: true })
            const widget = createTile("VxHiDPIWidget.qml")
            verify(!widget.functionSupported)
            verify(!widget.active)
        }
    }
}
