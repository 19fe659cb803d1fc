import QtQuick
import Vistrel
import Vistrel.Controls
import Vistrel.Settings
import Vistrel.Style

// Keys 1, 2 and 3: one function shared by the three keys, one option (or, for "Application",
// one application) per key. A category with fewer than three options is set on two keys only.
VxSettingControllerInnerPage {
    id: root

    readonly property var categoryOptions: keySetting ? keySetting.options(currentCategory) : []
    readonly property bool isApplication: currentCategory === "Application"
    readonly property bool twoKeyMode: !isApplication && categoryOptions.length < 3
    /** The key (1 to 3) whose box the pointer is over or whose list is open; 0 for none. */
    property int hoveredKey: 0

    /** Key `keyNumber`'s box is pointed at or has its list open (`active`), or no longer. */
    function trackPointer(active, keyNumber) {
        if (active)
            hoveredKey = keyNumber
        else if (hoveredKey === keyNumber)
            hoveredKey = 0
    }
    function picture(name) { return controllerPage ? controllerPage.pictureUrl(name) : "" }
    /**
     * Key `keyNumber`'s application pick goes to the key's cache. The monitor may have gone while
     * the box or the chooser was open; then the pick has no key to go to.
     */
    function cacheAppPath(keyNumber, path) {
        if (keySetting && path !== undefined)
            keySetting.setAppPathCache(keyNumber, path)
    }

    title: translator ? translator.tolvaneKey("Shortcut123") : "Shortcut123"
    categoryDescriptor: qsTr("Function")
    controllerKey: VxTolvane.Shortcut123
    imageSource: hoveredKey > 0 ? picture("tvk_gen3_front_" + hoveredKey)
                                : picture(twoKeyMode ? "tvk_gen3_front_12" : "tvk_gen3_front_123")
    imageSourceHighlighted: picture(twoKeyMode ? "tvk_gen3_front_12_active" : "tvk_gen3_front_123_active")

    optionsComponent: Column {
        id: editor
        objectName: "shortcutOptions"

        /** The options of keys 1, 2 and 3 being edited; "" for a key that lost its option. */
        property var currentOptions: []
        readonly property bool adjusted: root.isApplication
                                         ? (root.keySetting ? root.keySetting.appPathCacheUsed : false)
                                         : differsFromStored(currentOptions)
        readonly property int rowCount: root.twoKeyMode ? 2 : 3

        function differsFromStored(options) {
            const stored = root.keySetting ? root.keySetting.values : []
            if (options.length !== stored.length)
                return true
            return options.some((option, i) => option !== stored[i])
        }
        /** The key's own choice for the key's category, else a suggestion: the first three options. */
        function initialOptions() {
            const key = root.keySetting
            if (!key)
                return []
            if (root.currentCategory === key.category)
                return key.values.slice()
            const options = root.categoryOptions
            if (options.length === 0)
                return []
            return [0, 1, 2].map(i => options[Math.min(i, options.length - 1)])
        }
        /** Gives `option` to key `keyNumber`; a key that held it before loses it. */
        function choose(keyNumber, option) {
            const options = currentOptions.map(held => held === option ? "" : held)
            while (options.length < 3)
                options.push("")
            options[keyNumber - 1] = option
            currentOptions = options
        }
        function reset() {
            currentOptions = initialOptions()
            if (root.keySetting && typeof root.keySetting.setAppPathCache === "function") {
                for (let keyNumber = 1; keyNumber <= 3; ++keyNumber)
                    root.keySetting.setAppPathCache(keyNumber, "")
            }
        }

        Component.onCompleted: currentOptions = initialOptions()
        Connections {
            target: root
            function onCategoryOptionsChanged() { editor.currentOptions = editor.initialOptions() }
        }
        // Whether "Application" may be applied depends on the keys' picks: a new pick asks again.
        Connections {
            target: root.keySetting
            ignoreUnknownSignals: true
            function onAppPathsChanged() {
                if (root.isApplication)
                    editor.currentOptions = editor.currentOptions.slice()
            }
        }

        width: parent ? parent.width : 335
        spacing: 14.5
        visible: root.isApplication || root.categoryOptions.length > 1

        Repeater {
            model: editor.rowCount
            delegate: Row {
                id: keyRow
                required property int index
                readonly property int keyNumber: editor.rowCount - index
                objectName: "keyRow" + keyNumber
                width: 335
                height: 30
                spacing: 12

                VxText {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 60
                    text: qsTr("Key") + " " + keyRow.keyNumber
                }
                VxComboBox {
                    id: optionBox
                    objectName: "optionBox" + keyRow.keyNumber
                    anchors.verticalCenter: parent.verticalCenter
                    width: 200
                    visible: !root.isApplication && root.categoryOptions.length > 1
                    enabled: root.adjustable
                    model: root.categoryOptions
                    placeholderText: "-"
                    displayTextFunction: (option) => root.translator ? root.translator.tolvaneOption(root.currentCategory, option)
                                                                     : option
                    /** Where the key's option stands in the list; -1 for a key without one. */
                    readonly property int keyIndex: root.categoryOptions.indexOf(editor.currentOptions[keyRow.keyNumber - 1] ?? "")
                    currentIndex: keyIndex
                    // A new list puts the box on its first entry; the key's option is what it shows.
                    onModelChanged: optionRebinding.rebind()
                    VxRebinding {
                        id: optionRebinding
                        control: optionBox
                        property: "currentIndex"
                    }
                    onActivated: (index) => editor.choose(keyRow.keyNumber, root.categoryOptions[index])
                    onHoveredChanged: root.trackPointer(hovered || popup.visible, keyRow.keyNumber)
                    Connections {
                        target: optionBox.popup
                        function onVisibleChanged() { root.trackPointer(optionBox.hovered || optionBox.popup.visible, keyRow.keyNumber) }
                    }
                }
                VxComboBox {
                    id: appBox
                    objectName: "appBox" + keyRow.keyNumber
                    readonly property var candidates: root.keySetting && root.keySetting.appCandidates
                                                      ? root.keySetting.appCandidates : []
                    readonly property string keyPath: root.keySetting && root.keySetting.appPaths
                                                      ? (root.keySetting.appPaths[keyRow.keyNumber - 1] ?? "-") : "-"
                    /** The box shows the key's application again (after a new list, or the chooser's answer). */
                    function restore() { appRebinding.rebind() }
                    VxRebinding {
                        id: appRebinding
                        control: appBox
                        property: "currentIndex"
                    }
                    anchors.verticalCenter: parent.verticalCenter
                    width: 150
                    visible: root.isApplication
                    model: candidates
                    placeholderText: "-"
                    displayTextFunction: (entry) => entry === "Others" ? qsTr("Others")
                                                  : entry === "-" ? entry : VxContext.appUrlDisplayName(entry)
                    currentIndex: candidates.indexOf(keyPath)
                    onModelChanged: restore()
                    // The key's application may have dropped out of the remembered candidates;
                    // the box still names it.
                    displayText: currentIndex >= 0 ? shownText(currentText)
                                                   : displayTextFunction(keyPath)
                    onActivated: (index) => {
                        const entry = candidates[index]
                        if (entry === "Others") {
                            appPicker.openFor({ keyNumber: keyRow.keyNumber, box: appBox })
                        } else {
                            root.cacheAppPath(keyRow.keyNumber, entry)
                        }
                    }
                    onHoveredChanged: root.trackPointer(hovered || popup.visible, keyRow.keyNumber)
                    Connections {
                        target: appBox.popup
                        function onVisibleChanged() { root.trackPointer(appBox.hovered || appBox.popup.visible, keyRow.keyNumber) }
                    }
                }
            }
        }
    }

    footerComponent: Column {
        width: 483
        spacing: 6
        VxText {
            width: parent.width
            wrapMode: Text.WordWrap
            color: root.controlPalette.textSecondary
            text: qsTr("Shortcut 1, 2, 3 can be customized for easy access to different functions.")
        }
        VxText {
            objectName: "shortcutHint"
            width: parent.width
            wrapMode: Text.WordWrap
            color: root.applicable ? root.controlPalette.textSecondary : VxColor._pink
            text: qsTr("*There must be 3 items selected.")
        }
    }

    VxPopupLoader {
        id: appPicker
        objectName: "appPicker"
        VxPopupSelectApplication {
            property int keyNumber: 0
            property var box: null
            onFileSelected: (fileUrl) => {
                root.cacheAppPath(keyNumber, fileUrl.toString())
                if (box)
                    box.restore()
            }
            onCancelled: if (box) box.restore()
        }
    }
}
