import QtQuick
import net.vesmor.theme
import QtQuick.Controls
import QtQuick.Layouts
import QtQml.Models
import "../vxComponents"

// The head of the team view: the team, the user's own state in it and the
// agent controls (login, logout, pause with a reason, resume).
Rectangle {
    id: header
    objectName: "TeamHeader"

    property var team: null
    readonly property var presence: team ? team.teamPresence : null
    // Re-read on every agentStateChanged: the presence announces its
    // reason and dynamic flag only with the state.
    property int agentState: 4
    property bool isDynamic: false
    property string pauseReason: ""
    readonly property bool miniMode: MainFormController.appState === "miniMode"
    readonly property bool hoverName: nameHover.hovered && !account.environment.isMobile
    property alias pauseMenu: pauseMenu

    signal detailsRequested()

    function refresh() {
        agentState = presence ? presence.agentState : 4
        isDynamic = presence ? presence.isDynamic : false
        pauseReason = presence ? presence.pauseReason : ""
    }

    function statusText() {
        switch (agentState) {
        case 0: return qsTr("Available")
        case 1: return qsTr("Paused: %1").arg(pauseReason)
        case 4: return qsTr("Not a member")
        default: return qsTr("Offline")
        }
    }

    height: 70
    color: hoverName ? VesmorTheme.highlightHover : VesmorTheme.background2
    Behavior on color { ColorAnimation { duration: 300 } }

    onPresenceChanged: refresh()
    Component.onCompleted: refresh()
    Connections {
        target: header.presence
        function onAgentStateChanged() { header.refresh() }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 8

        ImageButton {
            objectName: "teamBackButton"
            visible: header.miniMode
            iconName: "chevron_left"
            iconColor: VesmorTheme.highlightRed
            tooltipText: qsTr("Close")
            onClicked: MainFormController.goBack()
        }

        AvatarComponent {
            objectName: "teamAvatar"
            Layout.preferredWidth: 46
            Layout.preferredHeight: 46
            avatarId: header.team ? header.team.avatarId : ""
            clickable: true
            onClicked: header.detailsRequested()
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            HoverHandler { id: nameHover }
            TapHandler { onTapped: header.detailsRequested() }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                spacing: 2
                Text {
                    objectName: "teamTitle"
                    width: parent.width
                    text: qsTr("Team %1").arg(header.team ? header.team.fullName : "")
                    color: VesmorTheme.text1
                    font.bold: true
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "teamStatus"
                    width: parent.width
                    text: header.statusText()
                    color: VesmorTheme.text2
                    elide: Text.ElideRight
                }
                Row {
                    spacing: 4
                    MaterialIcon {
                        icon: "group"
                        width: 14
                        height: 14
                        color: VesmorTheme.text2
                    }
                    Text {
                        objectName: "teamMemberCount"
                        text: header.team ? header.team.members.count : 0
                        color: VesmorTheme.text2
                        font.pointSize: VesmorTheme.fontSmaller
                    }
                }
            }
        }

        Row {
            objectName: "agentControls"
            visible: header.agentState !== 4
            spacing: 4
            ImageButton {
                objectName: "loginButton"
                width: 30
                height: 30
                visible: header.isDynamic && header.agentState === 3
                iconName: "login"
                tooltipText: qsTr("Login")
                onClicked: header.team.doLogin()
            }
            ImageButton {
                objectName: "logoutButton"
                width: 30
                height: 30
                visible: header.isDynamic && (header.agentState === 0 || header.agentState === 1)
                iconName: "logout"
                tooltipText: qsTr("Logout")
                onClicked: header.team.doLogout()
            }
            ImageButton {
                objectName: "pauseButton"
                width: 30
                height: 30
                visible: header.isDynamic
                iconName: header.agentState === 1 ? "play_arrow" : "pause"
                tooltipText: header.agentState === 1 ? qsTr("Resume") : qsTr("Pause")
                onClicked: pauseMenu.popup()
            }
        }

        ImageButton {
            objectName: "teamCloseButton"
            visible: !header.miniMode
            iconName: "close"
            iconColor: VesmorTheme.highlightRed
            tooltipText: qsTr("Close")
            onClicked: MainFormController.goBack()
        }
    }

    Menu {
        id: pauseMenu
        objectName: "pauseMenu"
        Instantiator {
            model: TeamController.pauseReasons
            delegate: MenuItem {
                required property string modelData
                objectName: "pauseReason"
                text: modelData
                contentItem: Text {
                    text: modelData
                    textFormat: Text.PlainText
                    // Grey while the reason cannot be chosen, still readable.
                    color: enabled ? VesmorTheme.text1
                                   : VesmorTheme.theme === Vesmor.Dark ? VesmorTheme.text2
                                                                       : Qt.darker(VesmorTheme.text2, 1.3)
                    elide: Text.ElideRight
                }
                enabled: header.agentState === 0 || header.agentState === 1
                onTriggered: header.team.doPause(modelData)
            }
            // The reasons come before "End pause".
            onObjectAdded: function(index, object) { pauseMenu.insertItem(index, object) }
            onObjectRemoved: function(index, object) { pauseMenu.removeItem(object) }
        }
        MenuItem {
            objectName: "endPause"
            text: qsTr("End pause")
            enabled: header.agentState === 1
            onTriggered: header.team.doUnpause()
        }
    }
}
