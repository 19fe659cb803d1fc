import QtQuick
import QtQuick.Layouts
import Vistrel
import Vistrel.Controls
import Vistrel.Style
import Vistrel.Widgets

// The auto-pivot tile of models with an orientation sensor: the switch lets the sensor turn the
// screen; while it is off the page rotates the screen by hand.
VxBasicWidget {
    id: root

    /** The monitor's pivot module; null when the model has none. */
    readonly property var autoPivot: monitor?.autoPivot ?? null

    text: qsTr("Auto Pivot")
    functionSupported: autoPivot !== null && autoPivot.autoPivotEnable
    active: functionSupported && autoPivot.state === true
    deactivateOnRemoved: true
    widgetImage: VxImageSource {
        normal: root.packageImage("btn_pivot.svg")
        checked: root.packageImage("btn_pivot_active.svg")
    }

    bindings: [
        Binding {
            target: root.autoPivot
            when: root.autoPivot !== null
            property: "syncEnable"
            value: root.isCurrentModel
        }
    ]

    function packageImage(name) {
        return VxContext.resolvedResourceUrl("qrc:/images/packages/" + name, root, VxStyle.colorScheme)
    }

    function setActive(state) {
        if (autoPivot)
            autoPivot.state = state
    }

    page: Component {
        VxPage {
            objectName: "autoPivotPage"
            leftPadding: 16
            rightPadding: 16
            topPadding: 18
            bottomPadding: 18

            Component.onCompleted: if (root.autoPivot) root.autoPivot.takePropertySnapshot()
            Component.onDestruction: if (root.autoPivot) root.autoPivot.fireUpdateSettingEvent()

            ColumnLayout {
                width: 270
                spacing: 0

                PageTitle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 20
                    Layout.bottomMargin: 6
                    text: qsTr("Screen pivot")
                }
                RowLayout {
                    Layout.fillWidth: true
                    VxText {
                        Layout.fillWidth: true
                        text: qsTr("Auto Pivot")
                    }
                    VxSwitch {
                        objectName: "autoPivotSwitch"
                        checked: root.active
                        onToggled: root.setActive(checked)
                    }
                }
                VxSeparator { Layout.fillWidth: true; Layout.topMargin: 10.5 }
                VxText {
                    Layout.topMargin: 9.5
                    text: qsTr("Screen pivot")
                }
                PivotChoices {
                    objectName: "pivotChoices"
                    Layout.topMargin: 10
                    module: root.autoPivot
                    imageFor: root.packageImage
                    enabled: !root.active
                }
            }
        }
    }
}
