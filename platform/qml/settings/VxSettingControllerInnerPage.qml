import QtQuick
import Vistrel
import Vistrel.Style
import Vistrel.Controls

// The editor of one controller key: the category choice, the package's option
// editor (`optionsComponent`, which offers `currentOptions`, `adjusted` and
// reset()), a footer, and "Reset" / "Apply". Applying hands the category and
// the options to the key object's apply(); once the monitor has answered, the
// editor shows what the key holds: the new assignment, or the one it kept when
// the monitor refused it.
Item {
    id: root

    // ---- Set by the package
    property string title
    /** Label of the category choice. */
    property string categoryDescriptor
    /** The key being edited (a key value of the controller module). */
    property int controllerKey: -1
    property url imageSource
    property url imageSourceHighlighted
    property bool highlighted: false
    property Component optionsComponent: null
    property Component footerComponent: null

    // ---- Given to the package
    /** The home page that shows this inner page (set by the home page). */
    property var controllerPage: null
    readonly property var keySetting: controllerPage ? controllerPage.getKeySetting(controllerKey) : null
    readonly property var translator: controllerPage ? controllerPage.translator : null
    readonly property var monitor: controllerPage ? controllerPage.monitor : null
    readonly property VxControlPalette controlPalette: VxStyle.controlPalette
    /**
     * The category being edited; the key's assigned one to begin with, none while the monitor has
     * not told the key's function (the user picks one).
     */
    property string currentCategory: keySetting ? keySetting.category : ""
    readonly property bool adjustable: keySetting ? keySetting.adjustable(currentCategory) : false
    readonly property var optionsItem: optionsLoader.item
    /**
     * The options the edit applies. A page without an option list edits only the category: it
     * applies the category's own option(s), which a single-option key (dial, channel) needs.
     */
    readonly property var currentOptions: optionsItem && optionsItem.currentOptions !== undefined
                                          ? optionsItem.currentOptions
                                          : (optionsComponent === null && keySetting ? keySetting.options(currentCategory) : [])
    readonly property bool applicable: keySetting ? keySetting.applicable(currentCategory, currentOptions) : false
    readonly property bool adjusted: (keySetting && currentCategory !== keySetting.category)
                                     || (optionsItem && optionsItem.adjusted === true)

    function reset() {
        currentCategory = Qt.binding(() => keySetting ? keySetting.category : "")
        if (optionsItem && typeof optionsItem.reset === "function")
            optionsItem.reset()
    }
    function apply() {
        if (!keySetting || !applicable)
            return
        keySetting.apply(currentCategory, currentOptions)
        VxContext.afterRequestsAnswered(root, root.reset)
    }

    implicitWidth: 660
    implicitHeight: 420

    Row {
        anchors.fill: parent
        spacing: 16

        Image {
            width: 300
            height: parent.height
            fillMode: Image.PreserveAspectFit
            source: root.highlighted && root.imageSourceHighlighted.toString() !== ""
                    ? root.imageSourceHighlighted : root.imageSource
        }
        Column {
            width: parent.width - 316
            spacing: 12

            Row {
                spacing: 8
                VxImageButton {
                    width: 20
                    height: 20
                    visible: root.controllerPage !== null
                    imageSource.normal: "qrc:/images/shared/8_left_normal.svg"
                    imageSource.pressed: "qrc:/images/shared/8_left_pressed.svg"
                    onClicked: root.controllerPage.showHome()
                }
                VxText { text: root.title; typography: VxText.Title2Emphasized }
            }
            Row {
                spacing: 8
                VxText { text: root.categoryDescriptor; anchors.verticalCenter: parent.verticalCenter }
                VxComboBox {
                    objectName: "categoryBox"
                    width: 180
                    model: root.keySetting ? root.keySetting.categories : []
                    displayTextFunction: (category) => root.translator ? root.translator.tolvaneCategory(category) : category
                    currentIndex: root.keySetting ? root.keySetting.categories.indexOf(root.currentCategory) : -1
                    onActivated: (index) => root.currentCategory = root.keySetting.categories[index]
                }
            }
            Loader {
                id: optionsLoader
                width: parent.width
                active: root.optionsComponent !== null
                sourceComponent: root.optionsComponent
            }
            Loader {
                width: parent.width
                active: root.footerComponent !== null
                sourceComponent: root.footerComponent
            }
            Row {
                spacing: 8
                VxTextButton {
                    objectName: "resetButton"
                    text: qsTr("Reset")
                    enabled: root.adjusted
                    onClicked: root.reset()
                }
                VxTextButton {
                    objectName: "applyButton"
                    text: qsTr("Apply")
                    buttonStyle: VxTextButton.ButtonStyleHighlight
                    themePalette: VxStyle.settingThemePalette
                    enabled: root.applicable && root.adjusted
                    onClicked: root.apply()
                }
            }
        }
    }
}
