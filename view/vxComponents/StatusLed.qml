import QtQuick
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

    // The triangle is made only for an entry with an agent state: most rows
    // never show one, and its file alone imports the shapes module.
    Loader {
        id: triangle
        anchors.fill: parent
        active: led.presence !== null
        source: "StatusLedTriangle.qml"
        onLoaded: item.fillColor = Qt.binding(function() { return led.ledColor })
    }
}
