import QtQuick
import QtQuick.Shapes
import Vistrel.Style

// A rectangle whose corners can be rounded one by one, with a fill and a border.
Item {
    id: root

    property color color: VxStyle.controlPalette.bgSecondary
    property color borderColor: VxStyle.controlPalette.border
    property real borderWidth: 0
    property real radius: 0
    property real topLeftRadius: radius
    property real topRightRadius: radius
    property real bottomLeftRadius: radius
    property real bottomRightRadius: radius

    Shape {
        anchors.fill: parent
        ShapePath {
            id: path
            readonly property real inset: root.borderWidth / 2
            readonly property real w: root.width - path.inset
            readonly property real h: root.height - path.inset
            fillColor: root.color
            strokeColor: root.borderWidth > 0 ? root.borderColor : "transparent"
            strokeWidth: root.borderWidth
            startX: path.inset + root.topLeftRadius
            startY: path.inset
            PathLine { x: path.w - root.topRightRadius; y: path.inset }
            PathArc { x: path.w; y: path.inset + root.topRightRadius; radiusX: root.topRightRadius; radiusY: root.topRightRadius }
            PathLine { x: path.w; y: path.h - root.bottomRightRadius }
            PathArc { x: path.w - root.bottomRightRadius; y: path.h; radiusX: root.bottomRightRadius; radiusY: root.bottomRightRadius }
            PathLine { x: path.inset + root.bottomLeftRadius; y: path.h }
            PathArc { x: path.inset; y: path.h - root.bottomLeftRadius; radiusX: root.bottomLeftRadius; radiusY: root.bottomLeftRadius }
            PathLine { x: path.inset; y: path.inset + root.topLeftRadius }
            PathArc { x: path.inset + root.topLeftRadius; y: path.inset; radiusX: root.topLeftRadius; radiusY: root.topLeftRadius }
        }
    }
}
