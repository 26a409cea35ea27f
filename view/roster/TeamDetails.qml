import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../vxComponents"
import "../mainContent/settings" as Settings

// The details of a team: favourite, avatar (members change it), name, the
// user's own state, extension and member count.
Rectangle {
    id: details
    objectName: "TeamDetailsView"

    property var team: null
    // Opened directly (the user may not monitor the team): closing goes
    // back through the main window's history.
    property bool closeThroughHistory: false
    property int agentState: 4
    property string pauseReason: ""
    readonly property var presence: team ? team.teamPresence : null
    readonly property bool isMember: agentState !== 4
    readonly property bool twoColumns: width >= VesmorTheme.appMiniWidth + 100
    readonly property bool miniMode: MainFormController.appState === "miniMode"

    signal closed()

    color: VesmorTheme.background1

    function refresh() {
        agentState = presence ? presence.agentState : 4
        pauseReason = presence ? presence.pauseReason : ""
    }

    function close() {
        if (closeThroughHistory)
            MainFormController.goBack()
        else
            closed()
    }

    function statusText() {
        switch (agentState) {
        case 0: return qsTr("Available")
        case 1: return qsTr("Paused: %1").arg(pauseReason)
        case 4: return qsTr("Not a member")
        default: return qsTr("Offline")
        }
    }

    function toggleFavorite() {
        if (!team)
            return
        if (account.isOffline) {
            ToastController.warningQml(details.objectName, qsTr("Can not set to favorite. You're offline"),
                                       "setFavoriteFailedOffline")
            return
        }
        team.toggleFavorite()
    }

    onPresenceChanged: refresh()
    Component.onCompleted: refresh()
    Connections {
        target: details.presence
        function onAgentStateChanged() { details.refresh() }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ViewHeader {
            objectName: "teamDetailsHeader"
            Layout.fillWidth: true
            title: qsTr("Team details")
            subTitle: details.team ? details.team.fullName : ""
            showBackButton: details.miniMode
            showCloseButton: !details.miniMode
            onBackButtonClicked: details.close()
            onCloseButtonClicked: details.close()
        }

        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: content.implicitHeight + 20
            clip: true

            ColumnLayout {
                id: content
                width: parent.width - 20
                x: 10
                y: 10
                spacing: 10

                RowLayout {
                    SettingsHeadline {
                        Layout.fillWidth: true
                        text: qsTr("Details")
                    }
                    ImageButton {
                        objectName: "favoriteStar"
                        checked: details.team ? details.team.isFavorite === true : false
                        iconName: "star_border"
                        checkedIconName: "star"
                        iconColor: VesmorTheme.highlightYellow
                        tooltipText: checked ? qsTr("Remove from favorites") : qsTr("Add to favorites")
                        onClicked: details.toggleFavorite()
                    }
                }

                GridLayout {
                    columns: details.twoColumns ? 2 : 1
                    columnSpacing: 20
                    rowSpacing: 10
                    Layout.fillWidth: true

                    ColumnLayout {
                        spacing: 6
                        AvatarComponent {
                            objectName: "teamDetailsAvatar"
                            Layout.preferredWidth: 150
                            Layout.preferredHeight: 150
                            avatarId: details.team ? details.team.avatarId : ""
                            clickable: true
                            onClicked: MainFormController.openPopup("vxComponents/AvatarPopup.qml", {
                                "avatarId": details.team ? details.team.avatarId : "",
                                "name": details.team ? details.team.fullName : ""
                            })
                        }
                        RowLayout {
                            objectName: "avatarButtons"
                            visible: details.isMember
                            ImageButton {
                                objectName: "generateAvatarButton"
                                enabled: account.isOnline
                                iconName: "autorenew"
                                tooltipText: qsTr("Generate avatar")
                                onClicked: details.team.doChangeAvatar(RosterController.generateAvatar(details.team.fullName))
                            }
                            ImageButton {
                                objectName: "selectImageButton"
                                enabled: account.isOnline
                                iconName: "photo_camera"
                                tooltipText: qsTr("Select image")
                                onClicked: avatarDialogs.openFileDialog()
                            }
                        }
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 4
                        SettingsHeadline { text: qsTr("Name") }
                        SelectableText {
                            objectName: "teamDetailsName"
                            Layout.fillWidth: true
                            Layout.preferredHeight: 20
                            text: details.team ? details.team.fullName : ""
                            color: VesmorTheme.text1
                        }
                        SettingsHeadline { text: qsTr("My status") }
                        Text {
                            objectName: "teamDetailsStatus"
                            Layout.fillWidth: true
                            text: details.statusText()
                            color: VesmorTheme.text1
                            elide: Text.ElideRight
                        }
                        SettingsHeadline { text: qsTr("Extension") }
                        SelectableText {
                            objectName: "teamDetailsExtension"
                            Layout.fillWidth: true
                            Layout.preferredHeight: 20
                            text: details.team ? details.team.phoneNumber : ""
                            color: VesmorTheme.text1
                        }
                        SettingsHeadline { text: qsTr("Team members") }
                        Text {
                            objectName: "teamDetailsMemberCount"
                            text: details.team ? details.team.members.count : 0
                            color: VesmorTheme.text1
                        }
                    }
                }
            }
        }
    }

    Settings.AvatarFileDialogs {
        id: avatarDialogs
        rosterItemProxy: TeamController.selectedTeam
    }
}
