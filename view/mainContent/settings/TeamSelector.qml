import QtQuick
import "profileactions"

// Every team or one, for the team actions.
RosterEntrySelector {
    objectName: "TeamSelector"
    model: RosterController.teamProxyModel
    allText: qsTr("All teams")
    emptyText: qsTr("No teams available")
    first: function() {
        const team = RosterController.teamProxyModel.firstItem()
        return team && team.item ? team.item : null
    }
}
