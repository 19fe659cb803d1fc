import QtQuick
import QtQuick.Controls.Basic
import Vistrel
import Vistrel.Popups
import Vistrel.Tools

// Focus-action editors: the package's editor for a title when it has one, else the generic
// editor that keeps the module's current values of the title's properties.
Item {
    id: editors

    /** The main window the editors and the selection menu open over. */
    property Window mainWindow: null

    readonly property var moduleProperty: ({ 3: "brightness", 4: "volume", 8: "lumetraPlus", 9: "lowBlueLight" })
    readonly property var propertyNames: ({ 3: ["colorModeName"], 4: ["displayVolume"], 8: ["state"],
                                            9: ["level", "circadianState"] })
    property var selectionMenu: null

    function moduleOf(monitor, title) {
        const name = moduleProperty[title]
        return name && monitor ? monitor[name] ?? null : null
    }
    function packageOf(monitor) {
        for (let i = 0; i < host.monitors.length; ++i) {
            if (host.monitors[i].model === monitor)
                return host.monitors[i].packageName
        }
        return ""
    }
    /** The package's texts for `monitor` (its PackageStrings), with which an editor names values. */
    function translatorOf(monitor) {
        for (let i = 0; i < host.monitors.length; ++i) {
            if (host.monitors[i].model === monitor)
                return host.monitors[i].translator ?? null
        }
        return null
    }
    function editorComponent(monitor, title) {
        const typeName = ActionString.focusActionEditors[title]
        const packageName = packageOf(monitor)
        if (typeName && packageName) {
            try {
                return Qt.createQmlObject("import QtQuick\nimport " + packageName + "\nComponent { " + typeName + " {} }",
                                          mainWindow, "focusActionEditor")
            } catch (error) {
                console.info("[FocusActionEditors] no editor", typeName, "in", packageName, "; the generic one keeps the current values")
            }
        }
        return genericEditor
    }
    /** Opens the editor of the action `title` of the focus mode `modeId`; returns its window (null when none). */
    function open(monitor, modeId, title) {
        const module = moduleOf(monitor, title)
        if (!module) {
            console.info("[FocusActionEditors] no module for focus-action title", title)
            return null
        }
        const action = monitor.focusActions(modeId).find(a => Number(a.title) === Number(title)) ?? null
        const dialog = editorWindow.createObject(mainWindow, {
            editor: editorComponent(monitor, title),
            editorProperties: { monitor: monitor, action: action, module: module, translator: translatorOf(monitor),
                                propertyNames: propertyNames[title],
                                title: ActionString.actionName(title, monitor) },
            titleText: ActionString.actionName(title, monitor)
        })
        dialog.editsTheModeInForce = Qt.binding(() => {
            const focusSync = monitor.focusSync ?? null
            return focusSync !== null && focusSync.state === true && focusSync.focusMode !== null
                   && focusSync.focusMode.currentMode === modeId
        })
        dialog.accepted.connect((target, properties) => host.registerFocusAction(monitor, modeId, target, properties))
        dialog.windowClosed.connect(() => dialog.destroy())
        dialog.openFor()
        return dialog
    }
    function select(monitor, modeId) {
        const taken = monitor.focusActions(modeId).map(a => Number(a.title))
        const titles = (monitor.focusSync ? monitor.focusSync.actions : []).map(Number)
            .filter(t => taken.indexOf(t) < 0 && moduleOf(monitor, t) !== null)
        if (selectionMenu)
            selectionMenu.destroy()
        selectionMenu = selectionMenuComponent.createObject(mainWindow.contentItem,
                                                            { monitor: monitor, modeId: modeId, titles: titles })
        selectionMenu.popup()
    }

    Component {
        id: genericEditor
        VxPopupAction {}
    }
    Component {
        id: editorWindow
        VxFocusActionWindow {}
    }
    Component {
        id: selectionMenuComponent
        Menu {
            id: menu
            property var monitor
            property string modeId
            property var titles: []
            Repeater {
                model: menu.titles
                delegate: MenuItem {
                    required property var modelData
                    text: ActionString.actionName(modelData, menu.monitor)
                    onTriggered: editors.open(menu.monitor, menu.modeId, modelData)
                }
            }
        }
    }
    Connections {
        target: VxContext
        function onFocusActionSelectionRequested(monitor, modeId) { editors.select(monitor, modeId) }
        function onFocusActionRequested(monitor, modeId, title) { editors.open(monitor, modeId, title) }
    }
}
