import QtQuick

// Items laid out left to right, wrapping into rows: either the children given,
// or one delegate per model entry.
Flow {
    id: root

    property alias model: repeater.model
    property alias delegate: repeater.delegate
    readonly property alias count: repeater.count

    spacing: 8

    Repeater { id: repeater }
}
