import QtQuick
import "."

// One line of an entry's status: an agent's status in a team's agent list,
// a user's call partner while busy or the status text, or a team's agent
// state.
Item {
    id: status
    objectName: "StatusText"

    property var rosterItem: null
    // Set in a team's agent list.
    property bool inAgentList: false
    // The team whose agent list shows the entry: its member's agent state
    // and pause reason change the line too.
    property var agentTeam: null
    property alias label: line
    property alias font: line.font
    property color color: VesmorTheme.text2

    // From the entry's property: a call of its test function makes an
    // object for the engine's collector in every row.
    readonly property bool isUser: rosterItem !== null && rosterItem.entryIsUser === true
    readonly property int phoneState: isUser && rosterItem.phoneState.item ? rosterItem.phoneState.item.type : -1
    readonly property bool showsCall: isUser && phoneState === 3 && rosterItem.activityDescription !== ""
    readonly property var presence: rosterItem !== null && rosterItem.teamPresence !== undefined
                                    ? rosterItem.teamPresence : null
    readonly property string text: {
        if (!rosterItem)
            return ""
        if (inAgentList) {
            // Read so that the line follows the agent's changes.
            const deps = [phoneState, isUser ? rosterItem.statusText : "", isUser ? rosterItem.activityDescription : "",
                          isUser ? rosterItem.translatedProfileDisplayName : ""]
            const members = agentTeam && agentTeam.members ? agentTeam.members : null
            const member = members && members.count >= 0 ? members.memberByName(rosterItem.name) : null
            if (member)
                deps.push(member.memberPresence.agentState, member.memberPresence.pauseReason)
            return TeamController ? TeamController.getAgentStatus(rosterItem.name) : ""
        }
        if (isUser) {
            if (showsCall)
                return TextConverter ? TextConverter.formatNumberWithLocation(rosterItem.activityDescription)
                        : rosterItem.activityDescription
            if (rosterItem.statusText !== "")
                return rosterItem.statusText
            return rosterItem.translatedProfileDisplayName
        }
        if (presence !== null) {
            switch (presence.agentState) {
            case 0: return qsTr("Available")
            case 1: return qsTr("Paused: %1").arg(presence.pauseReason !== undefined ? presence.pauseReason : "")
            case 4: return qsTr("Not a member")
            default: return qsTr("Offline")
            }
        }
        return ""
    }

    implicitHeight: Math.max(line.implicitHeight, 14)
    implicitWidth: line.implicitWidth + (callGlyph.visible ? callGlyph.width + 2 : 0)

    // Made only while a call is shown.
    Loader {
        id: callGlyph
        active: status.showsCall && !status.inAgentList
        visible: active
        width: 12
        height: 12
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: MaterialIcon {
            objectName: "statusCallGlyph"
            icon: "phone"
            width: 12
            height: 12
            // Inside the loader "status" is the loader's own state, not this
            // item, and the glyph was drawn black.
            color: line.color
        }
    }

    Text {
        id: line
        objectName: "statusLine"
        anchors.left: callGlyph.visible ? callGlyph.right : parent.left
        anchors.leftMargin: callGlyph.visible ? 2 : 0
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: status.text
        textFormat: Text.PlainText
        color: status.color
        elide: Text.ElideRight
        maximumLineCount: 1
        font.pointSize: VesmorTheme.fontSmaller
    }
}
