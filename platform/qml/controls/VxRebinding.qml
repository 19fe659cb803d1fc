import QtQml

// Gives a control's shown value (`checked` by default; a drop-down's `currentIndex`) back to its
// owner's binding, re-evaluated: the binding steps aside for an instant and comes back. A control
// that shows the user's change at once calls rebind() once the model has answered it
// (VxContext.afterRequestsAnswered), so that a change the monitor refused never stays on screen:
// the control changes the property itself (a toggle, a pick), which leaves the owner's binding in
// place but does not evaluate it again while what it reads stays the same. Put it inside the
// control, naming it as `control`.
Binding {
    property QtObject control: null
    // True for an instant while rebind() runs.
    property bool _stepAside: false

    function rebind() {
        if (!control)
            return
        // What the control shows now, so that stepping aside changes nothing on screen.
        value = control[property]
        _stepAside = true
        _stepAside = false
    }

    target: control
    property: "checked"
    when: _stepAside
    restoreMode: Binding.RestoreBinding
}
