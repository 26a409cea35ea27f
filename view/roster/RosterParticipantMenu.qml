import QtQuick
import QtQuick.Controls

// The menu of a group participant's row in the detailed style.
Menu {
    id: menu

    // The participant's cell (a RosterDetailedCell) and the entry's text.
    property Item cell: null
    property string removeText: ""

    MenuItem {
        objectName: "removeFromGroup"
        text: menu.removeText
        onTriggered: menu.cell.removeGroupParticipant()
    }
}
