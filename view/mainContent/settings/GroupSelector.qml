import QtQuick
import "profileactions"

// Every group or one, for the group mute actions.
RosterEntrySelector {
    objectName: "GroupSelector"
    model: RosterController.groupProxyModel
    allText: qsTr("All groups")
    emptyText: qsTr("No groups available")
    first: function() {
        const group = RosterController.firstGroup()
        return group && group.item ? group.item : null
    }
}
