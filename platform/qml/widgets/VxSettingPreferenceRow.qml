import QtQuick

// One entry of a VxSettingPreferenceInnerPage: a title and a description with
// a control at the right. Without `control`, a switch bound to `propertyPath`
// (a dotted path from the monitor model, "brightness.softwareDimming.state") is shown.
QtObject {
    property string title
    property string description
    property bool visible: true
    /** The control at the right of the title. */
    property Component control: null
    /** Replaces the whole title row's right part (for example a shared switch). */
    property Component titleControl: null
    /** Content shown under the description. */
    property Component extraContent: null
    /** Property of the monitor model that the default switch shows and writes. */
    property string propertyPath
    property bool controlEnabled: true
}
