import QtQuick
import QtQuick.Layouts
import Vistrel
import Vistrel.Controls
import Vistrel.Style
import Vistrel.Widgets

// The pivot tile of models without an orientation sensor: the page rotates the screen by hand.
VxAdvancedWidget {
    id: root

    /** The monitor's pivot module; null when the model has none. */
    readonly property var autoPivot: monitor?.autoPivot ?? null
    readonly property int currentPivot: autoPivot ? autoPivot.currentPivot : 0

    text: qsTr("Pivot")
    functionSupported: autoPivot !== null && !autoPivot.autoPivotEnable
    active: functionSupported && currentPivot !== 0
    widgetImage: VxImageSource {
        normal: root.packageImage("btn_pivot_0.svg")
        disabled: root.packageImage("btn_pivot_0.svg")
        checked: root.packageImage("btn_pivot_" + root.currentPivot + "_active.svg")
    }

    function packageImage(name) {
        return VxContext.resolvedResourceUrl("qrc:/images/packages/" + name, root, VxStyle.colorScheme)
    }

    // The image button opens the page: there is nothing to switch.
    function setActive(state) {
        openPage()
    }

    page: Component {
        VxPage {
            objectName: "pivotPage"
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
                    text: qsTr("Pivot")
                }
                VxText { text: qsTr("Pivot") }
                PivotChoices {
                    objectName: "pivotChoices"
                    Layout.topMargin: 10
                    module: root.autoPivot
                    imageFor: root.packageImage
                }
            }
        }
    }
}
