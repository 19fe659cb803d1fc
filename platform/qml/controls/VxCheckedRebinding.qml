import QtQml

// Gives a checkable control's `checked` back to its owner's binding, re-evaluated: the binding
// steps aside for an instant and comes back. A control that shows the user's toggle at once
// calls rebind() once the model has answered it (VxContext.afterRequestsAnswered), so that a
// change the monitor refused never stays on screen. Put it inside the control, naming it as
// `control` (Binding's own `target` tells no change, so the value is read through this).
Binding {
    property QtObject control: null
    // True for an instant while rebind() runs.
    property bool _stepAside: false

    function rebind() {
        _stepAside = true
        _stepAside = false
    }

    target: control
    property: "checked"
    value: control ? control.checked : false
    when: _stepAside
    restoreMode: Binding.RestoreBinding
}
