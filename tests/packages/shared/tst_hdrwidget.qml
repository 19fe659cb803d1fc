import QtQuick
import QtTest
import VistrelTest
import Vistrel

// The HDR tile against a monitor model stand-in that records the usage events it is asked for.
Item {
    id: scene
    width: 480
    height: 320

    Component {
        id: monitorStandIn
        QtObject {
            property bool isHDR: false
            property bool isHDREnable: true
            property var resolution: null
            property var hidpi: null
            property var events: []
            function fireHdrChangedEvent(state, source) { events = events.concat([[state, source]]) }
            function openResolutionSettings() {}
        }
    }
    Component {
        id: resolutionStandIn
        QtObject { property size currentResolution }
    }
    Component {
        id: hidpiStandIn
        QtObject { property bool hidpiState }
    }

    WidgetTestCase {
        name: "HDRWidget"
        packageName: "OstraPackage"
        widgetFile: "Widgets/VxHDRWidget.qml"

        function init() {
            monitor = createTemporaryObject(monitorStandIn, scene)
            createWidget()
        }

        function test_outsideChangeIsReportedOnceAsSync() {
            monitor.isHDR = true
            compare(widget.active, true)
            compare(monitor.events, [[true, VxDataCollection.SOURCE_SYNC]])

            widget.setActive(false)
            compare(monitor.isHDR, false)
            compare(monitor.events, [[true, VxDataCollection.SOURCE_SYNC], [false, VxDataCollection.SOURCE_USER]])
        }

        function test_warningInSupportedModesOnly() {
            compare(widget.popupWindow, null)
            monitor.isHDREnable = false
            verify(widget.popupWindow !== null)
        }

        function test_warningNamesHiDPIOnlyWhenItBlocksHdr_data() {
            return [
                { tag: "macOS, 4K, HiDPI on", macos: true, modules: true, w: 3840, h: 2160, hidpi: true, names: true },
                { tag: "macOS, 5K, HiDPI on", macos: true, modules: true, w: 5120, h: 2880, hidpi: true, names: true },
                { tag: "macOS, 4K, HiDPI off", macos: true, modules: true, w: 3840, h: 2160, hidpi: false, names: false },
                { tag: "macOS, just under 4K", macos: true, modules: true, w: 3840, h: 2159, hidpi: true, names: false },
                { tag: "macOS, no modules", macos: true, modules: false, w: 3840, h: 2160, hidpi: true, names: false },
                { tag: "not macOS", macos: false, modules: true, w: 3840, h: 2160, hidpi: true, names: false },
            ]
        }
        function test_warningNamesHiDPIOnlyWhenItBlocksHdr(data) {
            fixture.host.setActAsMacos(data.macos)
            if (data.modules) {
                monitor.resolution = createTemporaryObject(resolutionStandIn, scene,
                                                           { currentResolution: Qt.size(data.w, data.h) })
                monitor.hidpi = createTemporaryObject(hidpiStandIn, scene, { hidpiState: data.hidpi })
            }
            monitor.isHDREnable = false
            const warning = widget.popupWindow.createObject(scene)
            verify(warning !== null)
            compare(warning.widgetText, "HDR")
            compare(warning.descriptionText.indexOf("HiDPI") >= 0, data.names)
            if (!data.names)
                compare(warning.descriptionText,
                        "HDR is not supported in this Mode. Please check your system settings to enable this function.")
            warning.destroy()
        }
    }
}
