import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../../vxComponents"
import ".."

// The team to pause in (or all) and the pause reason. The reasons are the
// ones the team controller fetched.
ColumnLayout {
    id: page
    readonly property var action: ProfileController.selectedProfileAction
    readonly property bool hasTeams: RosterController.teamProxyModel.firstItem() !== undefined
                                     && RosterController.teamProxyModel.firstItem() !== null
    readonly property var reasons: TeamController.pauseReasons

    // Without a stored reason the first one is taken.
    function pickReason() {
        if (!action || reasons.length === 0)
            return
        const index = reasons.indexOf(action.reason)
        if (index >= 0) {
            reasonBox.currentIndex = index
        } else if (action.reason === "") {
            reasonBox.currentIndex = 0
            action.reason = reasons[0]
        }
    }

    onReasonsChanged: pickReason()
    Component.onCompleted: pickReason()

    TeamSelector {
        Layout.fillWidth: true
        visible: page.hasTeams
        name: page.action ? page.action.name : ""
        onSelected: function(name) { if (page.action) page.action.name = name }
    }
    ComboBox {
        id: reasonBox
        objectName: "pauseReasonBox"
        Layout.fillWidth: true
        visible: page.hasTeams && page.reasons.length > 0
        model: page.reasons
        onActivated: function(index) { page.action.reason = page.reasons[index] }
    }
    Text {
        objectName: "noTeams"
        visible: !page.hasTeams
        wrapMode: Text.Wrap
        Layout.fillWidth: true
        color: VesmorTheme.text2
        text: qsTr("You are not a dymamic user in any of the existing teams")
    }
}
