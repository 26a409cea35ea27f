import QtQuick
import QtQuick.Shapes
import "."

// A team's agent state as a triangle in the avatar's bottom-right corner.
Item {
    id: led
    objectName: "StatusLed"

    property var rosterItem: null
    readonly property var presence: rosterItem !== null && rosterItem !== undefined
                                    && rosterItem.teamPresence !== undefined ? rosterItem.teamPresence : null
    readonly property color ledColor: {
        if (presence === null)
            return "transparent"
        switch (presence.agentState) {
        case 0: return VesmorTheme.highlightGreen
        case 1: return VesmorTheme.highlightYellow
        case 4: return VesmorTheme.highlightRed
        default: return VesmorTheme.highlightGrey
        }
    }

    visible: presence !== null

    Loader {
        anchors.fill: parent
        active: led.presence !== null
        sourceComponent: triangle
    }

    Component {
        id: triangle
        Shape {
            ShapePath {
                strokeWidth: 2
                strokeColor: VesmorTheme.background1
                fillColor: led.ledColor
                startX: led.width; startY: 0
                PathLine { x: led.width; y: led.height }
                PathLine { x: 0; y: led.height }
                PathLine { x: led.width; y: 0 }
            }
        }
    }
}
