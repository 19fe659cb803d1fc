import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import Vistrel
import Vistrel.Controls
import Vistrel.Style

// What the main window holds: the current monitor's widgets as tiles, a monitor switcher and
// side panels for the pages and settings the widgets open. The window loads it after its first
// frame (see Main.qml).
Item {
    id: root

    /** The main window this content fills (a Window); the widgets open their pages and popups over it. */
    required property QtObject mainWindow
    readonly property var currentMonitor: host.current

    /** True once every tile of the current monitor has loaded (or failed to); false without a monitor. */
    property bool tilesLoaded: false

    function updateTilesLoaded() {
        let loaded = currentMonitor !== null && tileRepeater.count === currentMonitor.widgetUrls.length
        for (let i = 0; loaded && i < tileRepeater.count; ++i) {
            const tile = tileRepeater.itemAt(i)
            loaded = tile !== null && (tile.status === Loader.Ready || tile.status === Loader.Error)
        }
        tilesLoaded = loaded
    }

    // The host's own controls (header, switcher, side panels) take the colour scheme too: in
    // the dark scheme they are painted with the dark palette; in the light one a reset role
    // leaves the style's own colour.
    function schemeColor(dark) { return VxStyle.isDark ? dark : undefined }
    /** The widget of the tile on show for `url`; null while that tile is hidden or loading. */
    function shownWidget(url) {
        for (let i = 0; i < tileRepeater.count; ++i) {
            const tile = tileRepeater.itemAt(i)
            if (tile && String(tile.widgetUrl) === String(url))
                return tile.item
        }
        return null
    }
    /** A tile's title in the tiles menu: its `widget`'s own text, else words made of its name. */
    function tileTitle(tile, widget) {
        if (widget && widget.text)
            return widget.text
        return tileFileTitle(tile)
    }
    // "VxDpiScalingWidget" reads "DPI Scaling".
    function tileFileTitle(tile) {
        return tile.name.replace(/^Vx/, "").replace(/Widget$/, "").replace(/([a-z])([A-Z])/g, "$1 $2")
                        .replace(/\b(Ai|Dpi|Hdr|Icc|Kvm|Osd|Pbp|Pip)\b/g, word => word.toUpperCase())
    }
    /**
     * The Tiles menu's name for `tile`: its title, and where another tile of the package bears the
     * same one (the resolution and display-scaling tiles are both "Scaled Resolution"), its own
     * file's name beside it, so that no two entries read alike.
     */
    function tileMenuTitle(tile, widget) {
        const title = tileTitle(tile, widget)
        const tiles = currentMonitor ? currentMonitor.tiles : []
        const shared = tiles.some(other => other.url !== tile.url
                                           && tileTitle(other, tilesLoaded ? shownWidget(other.url) : null) === title)
        return shared ? title + " (" + tileFileTitle(tile) + ")" : title
    }

    /**
     * A button of the header that looks disabled while it is: the bar sets one text colour for
     * every state of its controls, and a tool button has no disabled look of its own.
     */
    component HeaderButton: ToolButton {
        id: headerButton
        palette.buttonText: enabled ? root.schemeColor(VxStyle.controlPalette.textDefault)
                                    : VxStyle.controlPalette.textDisabled
        // Return and Enter press a focused button as Space does.
        Keys.onReturnPressed: VxContext.pressAsSpace(headerButton)
        Keys.onEnterPressed: VxContext.pressAsSpace(headerButton)
    }

    /**
     * A drop-down of the header. Its text and every entry of its list read whole (a monitor's
     * title with a long serial number, an application's name): a text wraps, then shrinks, and
     * only one too long even then ends in "…" and shows whole while the pointer rests on it.
     * The list opens as wide as its widest entry, inside the window.
     */
    component HeaderPicker: ComboBox {
        id: picker
        // The list opens in the window's overlay, outside the header's palette: give it the scheme's.
        popup.palette.window: root.schemeColor(VxStyle.controlPalette.bgSecondary)
        popup.palette.base: root.schemeColor(VxStyle.controlPalette.bgSecondary)
        popup.palette.text: root.schemeColor(VxStyle.controlPalette.textDefault)
        popup.palette.windowText: root.schemeColor(VxStyle.controlPalette.textDefault)
        popup.palette.highlightedText: root.schemeColor(VxStyle.controlPalette.textDefault)
        popup.palette.light: root.schemeColor(VxStyle.controlPalette.bgHover)
        popup.palette.midlight: root.schemeColor(VxStyle.controlPalette.bgPressed)
        popup.palette.dark: root.schemeColor(VxStyle.controlPalette.textSecondary)
        palette.highlightedText: root.schemeColor(VxStyle.controlPalette.textDefault) // its rows take it

        /** The room the widest entry's text takes in the list (the current entry's is bold). */
        readonly property real widestEntryWidth: {
            // textAt() is no binding dependency: the model and its size are.
            void [model, count]
            let widest = 0
            for (let i = 0; i < count; ++i)
                widest = Math.max(widest, widestEntryMetrics.advanceWidth(textAt(i)))
            // Text lays its line out on whole pixels.
            return Math.ceil(widest) + 1
        }
        FontMetrics {
            id: widestEntryMetrics
            font.family: VxStyle.fontFamily
            font.pixelSize: VxStyle.typographySize(VxText.Body1Emphasized)
            font.weight: VxStyle.typographyWeight(VxText.Body1Emphasized)
        }

        // The bar keeps its height: a long text fits the box, it does not grow it.
        implicitHeight: implicitBackgroundHeight + topInset + bottomInset
        leftPadding: 8
        // A text of several lines keeps clear of the bar's edges.
        topPadding: 4
        bottomPadding: 4
        popup.leftMargin: 8
        popup.rightMargin: 8
        popup.width: Math.min(Math.max(width, widestEntryWidth + entryPadding),
                              Window.width > 0 ? Window.width - popup.leftMargin - popup.rightMargin : Infinity)
        /** The room an entry of the list takes besides its text (its side paddings). */
        readonly property real entryPadding: 24

        contentItem: VxFitText {
            objectName: picker.objectName + "Text"
            text: picker.displayText
            typography: VxText.Body1Regular
            color: picker.palette.buttonText
        }
        delegate: ItemDelegate {
            required property int index
            width: ListView.view.width
            leftPadding: picker.entryPadding / 2
            rightPadding: picker.entryPadding / 2
            highlighted: picker.highlightedIndex === index
            hoverEnabled: picker.hoverEnabled
            palette.text: picker.palette.text
            palette.highlightedText: picker.palette.highlightedText
            // The list is where a text too long for the box reads whole: an entry takes the
            // lines it needs.
            contentItem: VxFitText {
                objectName: "entryText"
                fontSizeMode: Text.HorizontalFit
                text: picker.textAt(index)
                typography: picker.currentIndex === index ? VxText.Body1Emphasized : VxText.Body1Regular
                color: parent.highlighted ? parent.palette.highlightedText : parent.palette.text
            }
        }
    }

    readonly property var sectionTypeNames: ["SectionOsdSetting", "SectionAppMode", "SectionFocusSync",
                                             "SectionShortcuts", "SectionPartition", "SectionScenario",
                                             "SectionKvm"]
    /**
     * Whether `monitor` has what the settings section `sectionId` (a PageAdvanced value) shows:
     * the section file in its package and, for the display system settings, a table of the
     * monitor's own settings (a generic model has none).
     */
    function hasSection(monitor, sectionId) {
        const typeName = sectionTypeNames[sectionId]
        if (!typeName || !monitor)
            return false
        const model = monitor.model
        if (sectionId === 0 && !(model && model.osdSetting && model.osdSetting.enabled === true))
            return false
        const packageName = monitor.packageName
        return VxContext.urlFileExists("qrc:/" + packageName + "/qml/" + packageName + "/Settings/Advanced/"
                                       + typeName + ".qml")
    }
    /**
     * The settings sections of the current monitor's package that have something to show, as
     * [{id, title}] in PageAdvanced order, for the Settings panel's list. The display system
     * settings have their own header button. Each section is made once, off the window, to ask
     * for its title (in the package's words) and whether it is available.
     */
    function offeredSections() {
        const offered = []
        const monitor = root.currentMonitor
        for (let id = 1; monitor && id < sectionTypeNames.length; ++id) {
            if (!hasSection(monitor, id))
                continue
            let probe = null
            try {
                probe = Qt.createQmlObject("import " + monitor.packageName + "\n" + sectionTypeNames[id] + " {}",
                                           sectionProbeHolder)
            } catch (error) {
                continue // showSection() says why when asked
            }
            if ("monitor" in probe)
                probe.monitor = monitor.model
            if ("translator" in probe)
                probe.translator = monitor.translator
            if (probe.available !== false)
                offered.push({ id: id, title: probe.title || sectionTypeNames[id] })
            probe.destroy()
        }
        return offered
    }
    Item {
        id: sectionProbeHolder
        visible: false
    }

    // The side panels (a widget's page, the settings) are built after the frame that shows the
    // first tiles, or earlier by whatever opens one: built with the controls, they would hold
    // those tiles back, and nothing opens a panel before a tile is shown.
    /** The panel that shows the pages widgets open; null until built. */
    property Drawer pagePanel: null
    /** The panel of the application's settings; null until built. */
    property Drawer settingsPanel: null
    function buildSidePanels() {
        if (!pagePanel)
            pagePanel = pagePanelComponent.createObject(root, { windowContent: root })
        if (!settingsPanel)
            settingsPanel = settingsPanelComponent.createObject(root, { windowContent: root })
    }
    function builtPagePanel() {
        buildSidePanels()
        return pagePanel
    }
    function builtSettingsPanel() {
        buildSidePanels()
        return settingsPanel
    }
    Connections {
        target: root.tilesLoaded && !root.settingsPanel ? root.mainWindow : null
        function onFrameSwapped() { root.buildSidePanels() }
    }

    // An open side panel takes the window's input, as a dialog would, while staying non-modal
    // (a modal popup would take the wheel from the lists it opens): a press outside it only
    // closes the topmost panel and operates nothing beneath, the keyboard stays inside it, and
    // whatever had the keyboard before it opened gets it back when it closes.
    /** The side panels open or opening, the one opened last at the end. */
    property var shownPanels: []
    readonly property var topPanel: shownPanels.length > 0 ? shownPanels[shownPanels.length - 1] : null
    /** Whether `item` is `ancestor` or lies inside it. */
    function liesIn(item, ancestor) {
        for (let at = item; at; at = at.parent) {
            if (at === ancestor)
                return true
        }
        return false
    }
    function panelShowing(panel) {
        if (shownPanels.indexOf(panel) >= 0)
            return
        const focused = mainWindow ? mainWindow.activeFocusItem : null
        // A tile that opened a page by the mouse gets the keyboard back, as one reached by Tab does.
        const suggested = panel.openerHint
        panel.openerHint = null
        const byMouse = suggested && !(focused && liesIn(focused, suggested))
        panel.opener = byMouse ? suggested : focused
        // A control the keyboard left shows its focus ring again; one clicked shows none.
        panel.openerReason = !byMouse && focused && focused.visualFocus === true ? Qt.TabFocusReason
                                                                                 : Qt.PopupFocusReason
        shownPanels = shownPanels.concat([panel])
        freshPanelTimer.restart()
    }
    function panelHiding(panel) {
        shownPanels = shownPanels.filter(shown => shown !== panel)
    }
    // A tile's first-use hint waits while a panel covers its tile: its bubble would lie over
    // the panel's page. The panel's own hints show meanwhile; the tile's follows once it closes.
    onTopPanelChanged: VxContext.tooltipManager.coveringItem = topPanel ? topPanel.contentItem : null
    Component.onDestruction: {
        if (topPanel && VxContext.tooltipManager.coveringItem === topPanel.contentItem)
            VxContext.tooltipManager.coveringItem = null
    }
    // Once Qt has put the keyboard where it thinks best (the window's content, late in the
    // popup's closing), it goes to the opener.
    function panelHidden(panel) {
        panelHiding(panel)
        const opener = panel.opener
        const reason = panel.openerReason
        panel.opener = null
        Qt.callLater(() => root.handKeyboardBack(opener, reason))
    }
    function handKeyboardBack(opener, reason) {
        if (topPanel && !(opener && liesIn(opener, topPanel.contentItem)))
            topPanel.takeKeyboard()
        else if (opener && opener.visible)
            opener.forceActiveFocus(reason)
    }
    // Tab goes round inside the open panel (see SidePanel). Focus that still lands beneath the
    // dim (a control of the panel that went away) comes back into the panel once Qt has finished
    // moving it, and leaves nothing beneath holding the keyboard for later.
    function focusLiesBeneath() {
        const focused = mainWindow ? mainWindow.activeFocusItem : null
        return focused !== null && (liesIn(focused, root) || focused === mainWindow.contentItem)
    }
    function keepKeyboardInPanel() {
        if (topPanel && focusLiesBeneath())
            Qt.callLater(takeKeyboardBackIntoPanel)
    }
    function takeKeyboardBackIntoPanel() {
        if (!topPanel || !focusLiesBeneath())
            return
        const focused = mainWindow.activeFocusItem
        topPanel.takeKeyboard()
        if (focused !== mainWindow.contentItem)
            focused.focus = false
    }
    Connections {
        target: root.topPanel ? root.mainWindow : null
        function onActiveFocusItemChanged() { root.keepKeyboardInPanel() }
    }
    // A press on the dim of `panel` operates nothing beneath, a lower panel included: the dim of
    // each panel lies just beneath it (see SidePanel) until it has faded out. It closes the panel
    // when that is the topmost one; on the dim of a panel sliding out it only ends there.
    function pressBesidePanels(panel) {
        if (panel !== topPanel || freshPanelTimer.running || closingPressTimer.running)
            return
        panel.close()
        closingPressTimer.restart()
    }
    // The second press of a double-click that opened a panel belongs to that click: it does
    // not close the panel again.
    Timer {
        id: freshPanelTimer
        interval: Qt.styleHints.mouseDoubleClickInterval
    }
    // The second press of a double-click that closed a panel operates nothing either, wherever
    // it lands once the panel's dim is gone: the tiles, the header, a panel beneath.
    Timer {
        id: closingPressTimer
        interval: Qt.styleHints.mouseDoubleClickInterval
    }
    MouseArea {
        objectName: "closingPressCatcher"
        // Above the side panels and their dims.
        parent: T.Overlay.overlay
        anchors.fill: parent
        z: 1000
        visible: closingPressTimer.running
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    ToolBar {
        id: header
        objectName: "headerBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        // Its pickers, buttons and switch inherit these.
        palette.window: root.schemeColor(VxStyle.controlPalette.bgSecondary)
        palette.windowText: root.schemeColor(VxStyle.controlPalette.textDefault)
        palette.base: root.schemeColor(VxStyle.controlPalette.bgSecondary)
        palette.text: root.schemeColor(VxStyle.controlPalette.textDefault)
        palette.button: root.schemeColor(VxStyle.controlPalette.bgTertiary)
        palette.buttonText: root.schemeColor(VxStyle.controlPalette.textDefault)
        palette.mid: root.schemeColor(VxStyle.controlPalette.border)
        palette.midlight: root.schemeColor(VxStyle.controlPalette.bgPressed)
        palette.light: root.schemeColor(VxStyle.controlPalette.bgHover)
        palette.dark: root.schemeColor(VxStyle.controlPalette.textSecondary)
        palette.disabled.windowText: root.schemeColor(VxStyle.controlPalette.textDisabled)
        palette.disabled.text: root.schemeColor(VxStyle.controlPalette.textDisabled)
        palette.disabled.buttonText: root.schemeColor(VxStyle.controlPalette.textDisabled)
        // In a window narrower than its controls, the bar scrolls sideways (as a settings section
        // does) instead of pushing its last buttons and the scheme switch out of reach.
        Flickable {
            id: headerScroll
            objectName: "headerScroll"
            anchors.fill: parent
            // The bar takes its height from here, as it took it from the row before.
            implicitHeight: headerRow.implicitHeight
            contentWidth: Math.max(width, headerRow.implicitWidth + 2 * headerRow.x)
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentWidth > width
            clip: interactive
            ScrollIndicator.horizontal: ScrollIndicator {}
            // A mouse wheel turns up and down: in the sideways bar it scrolls sideways, as a
            // horizontal wheel or touchpad stroke does.
            WheelHandler {
                enabled: headerScroll.interactive
                onWheel: event => {
                    const delta = event.angleDelta.x !== 0 ? event.angleDelta.x : event.angleDelta.y
                    const end = headerScroll.contentWidth - headerScroll.width
                    headerScroll.contentX = Math.max(0, Math.min(end, headerScroll.contentX - delta))
                }
            }

            RowLayout {
                id: headerRow
                x: 16
                width: headerScroll.contentWidth - 2 * x
                height: headerScroll.height
                spacing: 12

                Label {
                    text: "Vistrel"
                    font.pixelSize: 18
                    font.bold: true
                }
                Item { Layout.fillWidth: true }
                Label { text: qsTr("Monitor") }
                HeaderPicker {
                    id: monitorSwitcher
                    objectName: "monitorSwitcher"
                    Layout.preferredWidth: 260
                    model: host.monitors
                    textRole: "title"
                    currentIndex: host.currentIndex
                    onActivated: index => host.currentIndex = index
                }
                // The front-application and Focus pickers exist only when the host simulates
                // applications or Focus modes: a start without them does not build them.
                Loader {
                    active: host.applications.length > 0
                    visible: active
                    sourceComponent: RowLayout {
                        spacing: 12
                        Label { text: qsTr("Front application") }
                        HeaderPicker {
                            objectName: "frontApplication"
                            Layout.preferredWidth: 200
                            model: host.applicationNames
                            currentIndex: -1
                            displayText: currentIndex < 0 ? qsTr("(none)") : currentText
                            onActivated: index => host.activateApplication(host.applications[index])
                        }
                    }
                }
                Loader {
                    active: host.focusModes.length > 0
                    visible: active
                    sourceComponent: RowLayout {
                        spacing: 12
                        Label { text: qsTr("Focus") }
                        HeaderPicker {
                            objectName: "focusMode"
                            Layout.preferredWidth: 200
                            model: [qsTr("(off)")].concat(host.focusModeNames)
                            currentIndex: host.focusModes.indexOf(host.initialFocusMode) + 1
                            onActivated: index => host.setFocusMode(index === 0 ? "" : host.focusModes[index - 1])
                        }
                    }
                }
                // Shows and hides the current monitor's tiles; the choice holds for every monitor of
                // its package and is kept in the host's settings.
                HeaderButton {
                    id: tilesButton
                    objectName: "tilesButton"
                    text: qsTr("Tiles")
                    enabled: root.currentMonitor !== null
                    onClicked: {
                        tileChoices.active = true
                        tilesMenu.open()
                    }

                    Menu {
                        id: tilesMenu
                        objectName: "tilesMenu"
                        y: tilesButton.height
                        // Kept inside the window: a long list scrolls.
                        bottomMargin: 8

                        // Its entries are built when the menu first opens: a start shows tiles, not the menu.
                        Instantiator {
                            id: tileChoices
                            active: false
                            model: root.currentMonitor ? root.currentMonitor.tiles : []
                            delegate: MenuItem {
                                required property var modelData
                                required property int index
                                objectName: "tileChoice:" + modelData.name
                                checkable: true
                                // The tile on show, once the tiles have loaded; null for a hidden one.
                                readonly property var widget: root.tilesLoaded ? root.shownWidget(modelData.url) : null
                                checked: modelData.shown
                                text: root.tileMenuTitle(modelData, widget)
                                // A tile the package keeps on show (brightness) cannot be hidden.
                                enabled: !widget || widget.widgetHidable !== false
                                // After the handler: the choice rebuilds the menu's entries, this one too.
                                onToggled: {
                                    const url = modelData.url
                                    const shown = checked
                                    Qt.callLater(() => host.setTileShown(url, shown))
                                }
                            }
                            // Entries may come in any order: each goes before the first one that
                            // follows it in the package's list.
                            onObjectAdded: (index, object) => {
                                let at = 0
                                while (at < tilesMenu.count && tilesMenu.itemAt(at).index < index)
                                    ++at
                                tilesMenu.insertItem(at, object)
                            }
                            onObjectRemoved: (index, object) => tilesMenu.removeItem(object)
                        }
                    }
                }
                HeaderButton {
                    objectName: "systemSettingsButton"
                    text: qsTr("Display System Settings")
                    // Only a package that has the section offers it.
                    enabled: root.hasSection(root.currentMonitor, 0)
                    onClicked: root.builtSettingsPanel().showSection(0) // PageAdvanced.SectionOsdSetting
                }
                HeaderButton {
                    objectName: "settingsButton"
                    text: qsTr("Settings")
                    onClicked: root.builtSettingsPanel().showInnerPages()
                }
                Switch {
                    objectName: "schemeSwitch"
                    text: qsTr("Dark")
                    checked: VxContext.colorScheme === VxContext.Dark
                    onToggled: VxContext.colorScheme = checked ? VxContext.Dark : VxContext.Light
                }
            }
        }
    }

    ScrollView {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.bottom: footer.visible ? footer.top : parent.bottom
        anchors.margins: 16
        contentWidth: availableWidth

        Flow {
            id: tiles
            width: parent.width
            spacing: 12

            Repeater {
                id: tileRepeater
                // Each entry names its monitor too: two monitors of one package show the same
                // widget files, and a list of those alone would compare equal and keep the
                // tiles made for the monitor shown before.
                model: root.currentMonitor
                       ? root.currentMonitor.widgetUrls.map(url => ({ url: url, monitor: root.currentMonitor }))
                       : []

                // The tiles are built between frames, after the window has shown itself: each
                // appears once it is ready, as in a desktop application that shows its frame first.
                onModelChanged: root.updateTilesLoaded()
                onItemAdded: root.updateTilesLoaded()
                onItemRemoved: root.updateTilesLoaded()

                delegate: Loader {
                    id: tile
                    required property var modelData
                    readonly property url widgetUrl: modelData.url
                    objectName: "tile:" + String(widgetUrl).split("/").pop()
                    asynchronous: loadsInBackground

                    readonly property int themePaletteIndex: modelData.monitor.themePaletteIndex

                    Component.onCompleted: setSource(widgetUrl, {
                        monitor: modelData.monitor.model,
                        translator: modelData.monitor.translator,
                        mainWindow: root.mainWindow,
                        isCurrentModel: true,
                        themePalette: VxStyle.themePalette(themePaletteIndex)
                    })
                    // The palettes follow the colour scheme while the tile lives: a value handed
                    // over once would keep the scheme the tile was made in.
                    onLoaded: {
                        if ("controlPalette" in item)
                            item.controlPalette = Qt.binding(() => VxStyle.controlPalette)
                        if ("themePalette" in item)
                            item.themePalette = Qt.binding(() => VxStyle.themePalette(tile.themePaletteIndex))
                    }
                    onStatusChanged: {
                        if (status === Loader.Error)
                            console.warn("[Main] widget failed:", widgetUrl)
                        root.updateTilesLoaded()
                    }
                }
            }
        }
    }

    // Acting as macOS: the menu-bar bands of the packages, each an icon and its text; a click
    // is the band's own click.
    ToolBar {
        id: footer
        objectName: "trayBandStrip"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: VxContext.actAsMacos && trayBandRepeater.shownCount > 0
        palette.button: root.schemeColor(VxStyle.controlPalette.bgTertiary)
        palette.buttonText: root.schemeColor(VxStyle.controlPalette.textDefault)
        palette.windowText: root.schemeColor(VxStyle.controlPalette.textDefault)
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            spacing: 12
            Item { Layout.fillWidth: true }
            Repeater {
                id: trayBandRepeater
                readonly property int shownCount: VxContext.trayBands.filter(band => band.visible).length
                model: VxContext.trayBands
                delegate: ToolButton {
                    required property var modelData
                    objectName: "trayBand:" + modelData.text
                    visible: modelData.visible
                    display: AbstractButton.TextBesideIcon
                    icon.source: modelData.iconSource
                    icon.width: modelData.iconSize.width
                    icon.height: modelData.iconSize.height
                    icon.color: "transparent"
                    text: modelData.text
                    onClicked: modelData.triggered()
                }
            }
        }
    }

    // The simulated system opens none of its settings panels: the host says which one would
    // have opened, until the user closes the notice. Built when first needed.
    Loader {
        objectName: "systemSettingsNoticeLoader"
        active: host.openedSystemSettings !== ""
        sourceComponent: HostNotice {
            name: "systemSettingsNotice"
            footRoom: footer.visible ? footer.height : 0
            area: root.topPanel ? root.topPanel.contentItem.parent : null
            visible: true
            onClosed: host.dismissSystemSettingsNotice()
            text: {
                let panel = qsTr("The system would open its privacy settings (Full Disk Access) here.")
                if (host.openedSystemSettings === "Display")
                    panel = qsTr("The system would open its display settings here.")
                else if (host.openedSystemSettings === "Sound")
                    panel = qsTr("The system would open its sound settings here.")
                return panel + " " + qsTr("This host only simulates the system.")
            }
        }
    }

    // A link or search that opened nothing (no browser took it, or the address was no web page)
    // says so here, until the user closes the notice. Made the first time it is needed.
    property Popup refusedOpenNotice: null
    Connections {
        target: VxContext
        function onExternalUrlRefused() {
            if (!root.refusedOpenNotice)
                root.refusedOpenNotice = refusedOpenNoticeComponent.createObject(root)
            root.refusedOpenNotice.open()
        }
    }
    Component {
        id: refusedOpenNoticeComponent
        HostNotice {
            name: "refusedOpenNotice"
            footRoom: footer.visible ? footer.height : 0
            area: root.topPanel ? root.topPanel.contentItem.parent : null
            text: qsTr("The web page could not be opened. Check that a web browser is set up.")
        }
    }

    // Pages that widgets open.
    Component {
        id: pagePanelComponent
        SidePanel {
            id: pagePanel
            objectName: "pagePanel"
            edge: Qt.RightEdge
            // A page wider than the panel (the shortcut table) widens it, up to the window.
            width: Math.min(root.width, Math.max(360, pageLoader.implicitWidth + 24))
            property var pageComponent: null
            /** The widget whose page is on show. */
            property var pageWidget: null
            /** The widget file whose page is on show, and which of its pages ("page", "subPage"). */
            property string pageFile
            property string pageRole

            // The page on show drives the monitor it was made for: it goes with that monitor, and
            // the same widget's page of the monitor now shown takes its place once its tiles are built.
            function leaveMonitor() {
                history.clear()
                pageComponent = null
                if (pageFile === "" || pageRole === "" || !root.currentMonitor)
                    close()
            }
            function followMonitor() {
                if (!visible)
                    return
                const widget = pageFile !== "" && pageRole !== "" && root.currentMonitor
                             ? root.widgetOfFile(pageFile) : null
                const page = widget ? widget[pageRole] : null
                if (page)
                    root.showPage(widget, page)
                else
                    close()
            }
            Connections {
                target: root
                function onTilesFollowedMonitor() { pagePanel.followMonitor() }
            }
            // What it shows, for its way back: a page an open page shows in its place is a level above it.
            function currentView() { return pageComponent ? { widget: pageWidget, page: pageComponent } : null }
            function showView(view) { root.showPage(view.widget, view.page) }
            function sameView(a, b) { return a.widget === b.widget && a.page === b.page }
            function shownContent() { return pageLoader.item }

            // The page goes with the panel: opened again, it starts from the module afresh.
            onClosed: {
                if (!keepsContent)
                    pageComponent = null
            }

            Loader {
                id: pageLoader
                objectName: "pageLoader"
                anchors.fill: parent
                anchors.margins: 12
                sourceComponent: pagePanel.pageComponent
            }
            // A page's own "Save", "Cancel" or back closes it, or goes back where it came from.
            Connections {
                target: pageLoader.item
                ignoreUnknownSignals: true
                function onClosePageRequested() { pagePanel.close() }
                function onBackRequested() { pagePanel.history.stepBack() }
            }
        }
    }

    // The application's settings: the widgets' own entries, or one section of a package.
    Component {
        id: settingsPanelComponent
        SidePanel {
            id: settingsPanel
            objectName: "settingsPanel"
            edge: Qt.LeftEdge
            // As wide as what it shows asks for (a section or a controller page has a design
            // width of its own), within the window; what is wider still scrolls sideways.
            width: Math.min(root.width, Math.max(420, settingsColumn.contentWanted
                                                      + 2 * settingsScroll.anchors.margins
                                                      + settingsScroll.effectiveScrollBarWidth))
            property var innerPages: []
            property var section: null
            /** The control-setting page on show: the current monitor's controller home page. */
            property url controlPageUrl
            // What it shows, for its way back: a section chosen from the settings entries is a level above them.
            function currentView() {
                return sectionId >= 0 ? { section: sectionId } : showsInnerPages ? { entries: true }
                     : controlPageUrl.toString() !== "" ? { controlPage: true } : null
            }
            function showView(view) {
                if (view.section !== undefined)
                    showSection(view.section)
                else if (view.entries)
                    showInnerPages()
                else
                    showControlSetting()
            }
            function sameView(a, b) { return JSON.stringify(a) === JSON.stringify(b) }
            function shownContent() { return section || controlPageLoader.item }

            // PageControlSetting: the home page the monitor's controller module names, if any.
            function showControlSetting() {
                const model = root.currentMonitor ? root.currentMonitor.model : null
                const module = model ? model.tolvane : null
                const url = module ? module.homePageUrl : ""
                if (!url || url.toString() === "") {
                    console.info("[Main] no control-setting page for the current monitor")
                    return
                }
                history.showingView({ controlPage: true })
                innerPages = []
                showsInnerPages = false
                sectionId = -1
                if (section) { section.destroy(); section = null }
                controlPageUrl = url
                // A fresh page even for the same file: the one on show may belong to another monitor.
                controlPageLoader.source = ""
                controlPageLoader.setSource(url, { monitor: root.currentMonitor.model,
                                                   translator: root.currentMonitor.translator })
                openKeepingContent()
            }
            // The control-setting page drives the current monitor only: another monitor brings its
            // own home page, a monitor without one (or none at all) closes the page.
            function followCurrentMonitor() {
                // A section or the settings entries of the monitor shown before: the same for this one.
                if (sectionId >= 0) {
                    if (root.hasSection(root.currentMonitor, sectionId))
                        showSection(sectionId)
                    else
                        close()
                    return
                }
                if (showsInnerPages) {
                    innerPages = [] // they belong to the old tiles
                    if (!root.currentMonitor)
                        close()
                    return
                }
                if (controlPageUrl.toString() === "")
                    return
                const model = root.currentMonitor ? root.currentMonitor.model : null
                const module = model ? model.tolvane : null
                if (module && module.homePageUrl.toString() !== "")
                    showControlSetting()
                else
                    close()
            }
            Connections {
                target: root
                function onTilesFollowedMonitor() {
                    if (settingsPanel.showsInnerPages && settingsPanel.visible)
                        settingsPanel.showInnerPages()
                }
            }
            /** The section on show (a PageAdvanced value), -1 for none. */
            property int sectionId: -1
            /** True while the panel shows the widgets' settings entries. */
            property bool showsInnerPages: false

            function showInnerPages() {
                history.showingView({ entries: true })
                controlPageUrl = ""
                if (section) { section.destroy(); section = null }
                const pages = []
                for (let i = 0; i < tileRepeater.count; ++i) {
                    const widget = tileRepeater.itemAt(i) ? tileRepeater.itemAt(i).item : null
                    if (widget && widget.settingsInnerPage)
                        pages.push(widget.settingsInnerPage)
                }
                innerPages = pages
                sectionList = root.offeredSections()
                showsInnerPages = true
                sectionId = -1
                openKeepingContent()
            }
            /** The package's settings sections the panel offers with the entries: [{id, title}]. */
            property var sectionList: []

            // Sections are found by type name in the current monitor's package.
            function showSection(id) {
                const typeName = root.sectionTypeNames[id]
                if (!typeName || !root.currentMonitor)
                    return
                if (!root.hasSection(root.currentMonitor, id)) {
                    console.info("[Main] no settings section", typeName, "in", root.currentMonitor.packageName)
                    return
                }
                let created = null
                try {
                    created = Qt.createQmlObject("import " + root.currentMonitor.packageName + "\n" + typeName + " {}",
                                                 sectionHolder)
                } catch (error) {
                    console.warn("[Main] settings section", typeName, "of", root.currentMonitor.packageName,
                                 "failed:", error)
                    return
                }
                for (const key of ["monitor", "translator", "mainWindow", "isCurrentModel"]) {
                    if (key in created)
                        created[key] = key === "monitor" ? root.currentMonitor.model
                                     : key === "translator" ? root.currentMonitor.translator
                                     : key === "mainWindow" ? root.mainWindow : true
                }
                if (created.available === false) {
                    console.info("[Main] settings section", typeName, "has nothing to show for the current monitor")
                    created.destroy()
                    return
                }
                history.showingView({ section: id })
                if (section)
                    section.destroy()
                section = created
                settingsPanel.sectionId = id
                innerPages = []
                showsInnerPages = false
                controlPageUrl = ""
                openKeepingContent()
            }

            onClosed: {
                if (keepsContent)
                    return
                if (section) { section.destroy(); section = null }
                controlPageUrl = ""
                sectionId = -1
                showsInnerPages = false
            }

            ScrollView {
                id: settingsScroll
                objectName: "settingsScroll"
                /** Room the vertical scroll bar takes beside the content while it shows. */
                readonly property real effectiveScrollBarWidth: ScrollBar.vertical && ScrollBar.vertical.visible
                                                                ? ScrollBar.vertical.width : 0
                anchors.fill: parent
                anchors.margins: 12
                contentWidth: settingsColumn.width
                contentHeight: settingsColumn.height

                Column {
                    id: settingsColumn
                    /** The widest of what the panel shows, at the width it was designed for. */
                    readonly property real contentWanted: {
                        let widest = 0
                        for (let i = 0; i < children.length; ++i)
                            widest = Math.max(widest, children[i].width)
                        return widest
                    }
                    width: Math.max(settingsScroll.availableWidth, contentWanted)
                    spacing: 12
                    // The package's own settings sections, each opened in this panel.
                    Column {
                        objectName: "sectionList"
                        visible: settingsPanel.showsInnerPages && settingsPanel.sectionList.length > 0
                        spacing: 6
                        Repeater {
                            model: settingsPanel.showsInnerPages ? settingsPanel.sectionList : []
                            delegate: Button {
                                id: sectionButton
                                required property var modelData
                                objectName: "sectionButton:" + root.sectionTypeNames[modelData.id]
                                // Reads as a way to a page of its own, as the widgets' "›" marks do.
                                text: modelData.title + "  \u203A"
                                palette.button: VxStyle.controlPalette.bgTertiary
                                palette.buttonText: VxStyle.controlPalette.textDefault
                                onClicked: settingsPanel.showSection(modelData.id)
                                // Return and Enter press it as Space does.
                                Keys.onReturnPressed: VxContext.pressAsSpace(sectionButton)
                                Keys.onEnterPressed: VxContext.pressAsSpace(sectionButton)
                            }
                        }
                    }
                    Repeater {
                        model: settingsPanel.innerPages
                        // Each entry keeps the width it was designed for.
                        delegate: Loader {
                            required property var modelData
                            sourceComponent: modelData
                            // The settings window shows the entries for the current monitor.
                            onLoaded: {
                                if ("monitor" in item)
                                    item.monitor = Qt.binding(() => root.currentMonitor ? root.currentMonitor.model
                                                                                        : null)
                            }
                        }
                    }
                    Loader {
                        id: controlPageLoader
                        objectName: "controlPage"
                        active: settingsPanel.controlPageUrl.toString() !== ""
                        onStatusChanged: {
                            if (status === Loader.Error)
                                console.warn("[Main] control-setting page failed:", settingsPanel.controlPageUrl)
                        }
                    }
                    Item {
                        id: sectionHolder
                        objectName: "sectionHolder"
                        width: settingsPanel.section ? settingsPanel.section.width : 0
                        height: childrenRect.height
                    }
                }
            }
        }
    }

    /** The tile (a Loader of the tile row) that shows `widget`; null for none. */
    function tileOf(widget) {
        for (let i = 0; widget && i < tileRepeater.count; ++i) {
            const tile = tileRepeater.itemAt(i)
            if (tile && tile.item === widget)
                return tile
        }
        return null
    }
    /** The file name ("VxBrightnessWidget.qml") of a widget URL. */
    function widgetFileName(url) {
        return String(url).split("/").pop()
    }

    // Widgets made only for their page: a page another tile asks for ("Edit the scenario list")
    // whose own tile the user has hidden. Each entry: { widget, file }; they go with their monitor.
    property var unshownWidgets: []
    Item {
        id: unshownWidgetHolder
        visible: false
    }
    /**
     * The current monitor's widget of `fileName`: its tile when shown, else one made off the
     * window for its page; null when the package has no such widget.
     */
    function widgetOfFile(fileName) {
        const name = fileName.endsWith(".qml") ? fileName : fileName + ".qml"
        for (let i = 0; i < tileRepeater.count; ++i) {
            const tile = tileRepeater.itemAt(i)
            if (tile && tile.item && widgetFileName(tile.widgetUrl) === name)
                return tile.item
        }
        const made = unshownWidgets.find(entry => entry.file === name)
        if (made)
            return made.widget
        const entry = currentMonitor.tiles.find(tile => widgetFileName(tile.url) === name)
        if (!entry)
            return null
        const component = Qt.createComponent(entry.url)
        const widget = component.status === Component.Ready
                ? component.createObject(unshownWidgetHolder, {
                                             monitor: currentMonitor.model,
                                             translator: currentMonitor.translator,
                                             mainWindow: root.mainWindow,
                                             isCurrentModel: true,
                                             themePalette: VxStyle.themePalette(currentMonitor.themePaletteIndex)
                                         })
                : null
        if (!widget) {
            console.warn("[Main] widget failed:", entry.url, component.errorString())
            return null
        }
        unshownWidgets = unshownWidgets.concat([{ widget: widget, file: name }])
        return widget
    }
    function dropUnshownWidgets() {
        for (const entry of unshownWidgets)
            entry.widget.destroy()
        unshownWidgets = []
    }
    /** The file name of the widget file `widget` was made from; "" for none of the current monitor's. */
    function fileOfWidget(widget) {
        const tile = tileOf(widget)
        if (tile)
            return widgetFileName(tile.widgetUrl)
        const made = unshownWidgets.find(entry => entry.widget === widget)
        return made ? made.file : ""
    }

    /** The page panel shows `page` (a Component of `widget`): its own page, sub-page or another. */
    function showPage(widget, page) {
        const panel = builtPagePanel()
        // Which of the widget's pages this is, so that another monitor's widget can show its own.
        panel.history.showingView({ widget: widget, page: page })
        panel.pageRole = !widget ? "" : page === widget.page ? "page" : page === widget.subPage ? "subPage" : ""
        panel.pageFile = fileOfWidget(widget)
        panel.pageWidget = widget
        panel.pageComponent = page
        if (!panel.visible)
            panel.openerHint = tileOf(widget) ? widget : null
        panel.openKeepingContent()
    }

    // A monitor switch makes the tiles anew for the monitor shown: what the side panels show
    // comes from the old ones and follows once the new tiles are there.
    property bool followingMonitor: false
    /** The tiles of a newly shown monitor are built: the side panels show that monitor's pages. */
    signal tilesFollowedMonitor()
    onCurrentMonitorChanged: {
        dropUnshownWidgets()
        if (pagePanel)
            pagePanel.leaveMonitor()
        if (settingsPanel)
            settingsPanel.followCurrentMonitor()
        followingMonitor = true
        Qt.callLater(finishFollowingMonitor)
    }
    onTilesLoadedChanged: finishFollowingMonitor()
    function finishFollowingMonitor() {
        if (!followingMonitor || !tilesLoaded)
            return
        followingMonitor = false
        tilesFollowedMonitor()
    }

    Connections {
        target: VxContext
        function onPageRequested(widget, page) {
            root.showPage(widget, page)
        }
        function onOtherPageRequested(widget, widgetFileName) {
            const other = root.currentMonitor ? root.widgetOfFile(widgetFileName) : null
            if (other && other.page)
                other.openPage()
            else
                console.info("[Main] no page", widgetFileName, "for the current monitor")
        }
        function onSettingsRequested(page) {
            if (page === 3) // VxSettings.PageControlSetting
                root.builtSettingsPanel().showControlSetting()
            else
                root.builtSettingsPanel().showInnerPages()
        }
        function onSectionRequested(page, section) {
            root.builtSettingsPanel().showSection(section)
        }
    }
}
