import QtQuick
import Vistrel.Style

// The editor content of one focus action. The host shows it in its editor
// window and drives it: recordProps() when it opens, restoreProps() when the
// user cancels (the editor changes the monitor live), acceptProps() when the
// user confirms; the editor answers acceptProps() with accepted(module, values).
//
// The base implementation covers simple editors: it records, restores and
// accepts the properties named in `propertyNames` of `module`. Editors with
// their own controls override the three functions.
Item {
    id: root

    /** The monitor model the action belongs to. */
    property var monitor: null
    /** The focus action being edited (null for a new one); its `actionProperty(name)` gives stored values. */
    property var action: null
    /** The module whose properties the action sets. */
    property var module: null
    /** Properties of `module` that the base implementation handles. */
    property var propertyNames: []
    property string title
    property var translator: null
    /** Values kept by recordProps(). */
    property var recordedProps: ({})

    /** The user confirmed: `properties` maps property names to the values to apply. */
    signal accepted(var module, var properties)

    function recordProps() {
        const kept = {}
        if (module) {
            for (const name of propertyNames)
                kept[name] = module[name]
        }
        recordedProps = kept
    }
    function restoreProps() {
        if (!module)
            return
        for (const name in recordedProps)
            module[name] = recordedProps[name]
    }
    function acceptProps() {
        const values = {}
        if (module) {
            for (const name of propertyNames)
                values[name] = module[name]
        }
        accepted(module, values)
    }
    /** The stored value of `name` in the edited action, undefined when there is none. */
    function actionProperty(name) {
        if (!action || typeof action.actionProperty !== "function")
            return undefined
        return action.actionProperty(name)
    }

    implicitWidth: 302
    implicitHeight: childrenRect.height
}
