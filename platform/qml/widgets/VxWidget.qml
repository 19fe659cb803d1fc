import QtQuick
import Vistrel
import Vistrel.Style
import Vistrel.Controls

// Base of every tile in the host's main window.
//
// The host creates the widget from the package's URL and gives it `monitor`,
// `translator`, `mainWindow`, `isCurrentModel` and the palettes. The widget's
// `bindings` are put in force while the widget is shown. `page` is the detail
// page that openPage() shows; `settingsInnerPage` adds entries to the
// application's settings; `popupWindow`, when set, is opened instead of
// toggling the feature.
Item {
    id: widget

    // ---- Given by the host
    /** The package's monitor model (VxMonitorModel). */
    property var monitor: null
    /** The package's PackageStrings. */
    property var translator: null
    /** The window showing this widget; only the host's main window (VxContext.window) drives modules. */
    property var mainWindow: null
    /** True while this widget's monitor is the one shown in the main window. */
    property bool isCurrentModel: false
    property VxControlPalette controlPalette: VxStyle.controlPalette
    property VxThemePalette themePalette: VxStyle.mainThemePalette

    // ---- Set by the package
    property string text
    property real targetWidth: 150
    property real targetHeight: 48
    /** False shows the tile as not available and keeps it off. */
    property bool functionSupported: true
    property bool active: false
    /** The user may hide this tile from the main window. */
    property bool widgetHidable: true
    /** Turn the feature off when the user removes the tile. */
    property bool deactivateOnRemoved: false
    property bool hoverEnabled: true
    /** Marks a tile of the window: a first-use hint inside it keeps its bubble off the other tiles. */
    readonly property bool isTile: true
    /** First-use hints (VxTooltipManager kinds) the main page shows for this tile, in order. */
    property var mainPageTooltips: []
    property Component page: null
    property Component subPage: null
    property Component settingsInnerPage: null
    /** A VxPopupLoader, window or Component opened instead of toggling; null to toggle. */
    property var popupWindow: null
    /** Binding objects put in force while the widget is shown. */
    property list<QtObject> bindings

    // ---- State
    readonly property bool hovered: hoverHandler.hovered
    readonly property bool mainWindowVisible: mainWindow ? mainWindow.visible === true : false
    readonly property bool isInMainWindow: mainWindow !== null && mainWindow === VxContext.window
    readonly property bool bindingsInForce: _completed && visible
    /** The page object while this widget shows its own page (without a host). */
    readonly property var openedPage: _pageWindow ? _pageWindow.contentObject : null

    /** The tile was clicked outside its controls. */
    signal clicked()
    /** Asks the host to show the page of another widget file of the package. */
    signal openOtherPageRequested(string fileName)

    /** Shows `component` (the widget's `page` by default) as this widget's page. */
    function openPage(component) {
        const pageComponent = component || page
        if (!pageComponent)
            return
        if (VxContext.openPage(widget, pageComponent))
            return
        closePage()
        _pageWindow = _pageWindowComponent.createObject(widget, { contentComp: pageComponent })
        _pageWindow.openFor()
    }
    /** Closes the page this widget shows itself. */
    function closePage() {
        if (!_pageWindow)
            return
        const window = _pageWindow
        _pageWindow = null
        window.close()
        window.destroy()
    }
    /** Asks the host to open the page of `fileName` ("VxAutoScenarioWidget.qml"). */
    function openOtherPage(fileName) {
        openOtherPageRequested(fileName)
        VxContext.openOtherPage(widget, fileName)
    }
    /** Opens `popupWindow`; false when there is none. */
    function openPopupWindow() {
        if (!popupWindow)
            return false
        if (typeof popupWindow.openFor === "function") {
            popupWindow.openFor()
        } else if (typeof popupWindow.createObject === "function") {
            const window = popupWindow.createObject(widget)
            if (window && typeof window.openFor === "function")
                window.openFor()
            else if (window)
                window.show()
        } else if (typeof popupWindow.show === "function") {
            popupWindow.show()
        }
        return true
    }
    /** The user asked to turn the feature on or off: the popup when set, else the package's setActive(). */
    function requestActive(state) {
        if (!functionSupported)
            return
        if (openPopupWindow())
            return
        if (typeof widget.setActive === "function")
            widget.setActive(state)
    }

    /** The main-page image button of a tile (40 × 40). */
    component MainPageButton: VxImageButton {
        width: 40
        height: 40
        checkable: true
    }
    /** The small mark showing that a tile has a page (14 × 4). */
    component PageHintIcon: Rectangle {
        width: 14
        height: 4
        radius: 2
        color: VxStyle.controlPalette.iconSystemIcoPrimaryDisable
    }

    property bool _completed: false
    property var _pageWindow: null
    property Component _pageWindowComponent: Component {
        VxWindow {
            titleText: widget.text
            showCloseButton: true
            padding: 0
        }
    }

    function _applyBindingActivity() {
        for (let i = 0; i < bindings.length; ++i) {
            const binding = bindings[i]
            if (binding && binding.hasOwnProperty("active"))
                binding.active = Qt.binding(() => widget.bindingsInForce)
        }
    }

    implicitWidth: targetWidth
    implicitHeight: targetHeight
    width: targetWidth
    height: targetHeight

    // The tile is a keyboard stop of its own: Space and Return do what a click on it does.
    activeFocusOnTab: true
    /**
     * The tile shows its focus ring only while the keyboard brought it there: the window hands
     * the keyboard back to the tile whose page the mouse opened, and that shows no ring.
     */
    // The attached object is read first: made only once the tile has focus, it would miss how it came.
    readonly property bool visualFocus: VxKeyboardFocus.byKeyboard && activeFocus
    Keys.onSpacePressed: widget.clicked()
    Keys.onReturnPressed: widget.clicked()
    Keys.onEnterPressed: widget.clicked()

    onBindingsChanged: _applyBindingActivity()
    Component.onCompleted: {
        _applyBindingActivity()
        _completed = true
    }
    Component.onDestruction: closePage()

    HoverHandler {
        id: hoverHandler
        enabled: widget.hoverEnabled
    }
    // Behind the content: takes only the clicks that no control of the tile wants.
    MouseArea {
        z: -1
        anchors.fill: parent
        onClicked: widget.clicked()
    }

    Rectangle {
        z: -1
        anchors.fill: parent
        radius: VxStyle.tileRadius
        color: widget.controlPalette.bgSecondary
        border.width: 1
        border.color: widget.hovered ? widget.controlPalette.border : Qt.rgba(0, 0, 0, 0)
    }
    VxFocusFrame {
        objectName: "tileFocusFrame"
        anchors.margins: -2
        radius: VxStyle.tileRadius + 2
        themePalette: widget.themePalette
    }
}
