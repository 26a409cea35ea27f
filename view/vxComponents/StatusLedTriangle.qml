import QtQuick
import QtQuick.Shapes

// The agent-state triangle of a status LED, filling its parent's bottom-right
// half. A file of its own, so that only rows of team agents load the shapes
// module.
Shape {
    id: triangle

    property color fillColor: "transparent"

    ShapePath {
        strokeWidth: 2
        strokeColor: VesmorTheme.background1
        fillColor: triangle.fillColor
        startX: triangle.width; startY: 0
        PathLine { x: triangle.width; y: triangle.height }
        PathLine { x: 0; y: triangle.height }
        PathLine { x: triangle.width; y: 0 }
    }
}
