import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../vxComponents"
import "../../roster" as Roster

// The details of the open conversation's partner: favourite, dial button,
// avatar, name, status and extension; with the conversation's images and
// files on tabs of their own.
Rectangle {
    id: view
    objectName: "UserDetailsView"

    property int tab: 0
    readonly property var conversation: account.conversation
    readonly property var participant: conversation.activeParticipant.item
    readonly property bool twoColumns: width >= VesmorTheme.appMiniWidth + 100
    readonly property bool miniMode: MainFormController.appState === "miniMode"

    color: VesmorTheme.background1

    function toggleFavorite() {
        if (!participant)
            return
        if (account.isOffline) {
            ToastController.warningQml(view.objectName, qsTr("Can not set to favorite. You're offline"),
                                       "setFavoriteFailedOffline")
            return
        }
        participant.toggleFavorite()
    }

    Component.onCompleted: {
        conversation.messageModel.autoUpdate = true
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ViewHeader {
            objectName: "detailsHeader"
            Layout.fillWidth: true
            title: view.conversation.fullName
            showBackButton: view.miniMode
            showCloseButton: !view.miniMode
            onBackButtonClicked: MainFormController.goBack()
            onCloseButtonClicked: MainFormController.goBack()
        }

        TabBar {
            id: tabs
            objectName: "detailsTabs"
            Layout.fillWidth: true
            currentIndex: view.tab
            onCurrentIndexChanged: view.tab = currentIndex
            UnderlinedTabButton { text: qsTr("Details") }
            UnderlinedTabButton { text: qsTr("Images") }
            UnderlinedTabButton { text: qsTr("Files") }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabs.currentIndex

            Flickable {
                contentHeight: details.implicitHeight + 20
                clip: true
                ColumnLayout {
                    id: details
                    width: parent.width - 20
                    x: 10
                    y: 10
                    spacing: 10

                    Text {
                        objectName: "offlineNotice"
                        visible: account.isOffline
                        Layout.fillWidth: true
                        text: qsTr("User details can not be changed. You're offline")
                        color: VesmorTheme.highlightRed
                        wrapMode: Text.WordWrap
                    }

                    RowLayout {
                        ImageButton {
                            id: star
                            objectName: "favoriteStar"
                            checkable: false
                            checked: view.participant ? view.participant.isFavorite === true : false
                            iconName: "star_border"
                            checkedIconName: "star"
                            iconColor: VesmorTheme.highlightYellow
                            tooltipText: checked ? qsTr("Remove from favorites") : qsTr("Add to favorites")
                            onClicked: view.toggleFavorite()
                        }
                        Roster.RosterCellDialButton {
                            objectName: "detailsDialButton"
                            rosterItem: view.participant
                        }
                    }

                    GridLayout {
                        columns: view.twoColumns ? 2 : 1
                        columnSpacing: 20
                        rowSpacing: 10
                        Layout.fillWidth: true

                        AvatarComponent {
                            objectName: "detailsAvatar"
                            readonly property real side: Math.min(300, view.width / 2)
                            Layout.preferredWidth: side
                            Layout.preferredHeight: side
                            contact: view.participant
                            clickable: true
                            onClicked: MainFormController.openPopup("vxComponents/AvatarPopup.qml", {
                                "avatarId": view.participant ? view.participant.avatarId : "",
                                "name": view.participant ? view.participant.fullName : ""
                            })
                        }

                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 4
                            SettingsHeadline { text: qsTr("Name") }
                            SelectableText {
                                objectName: "detailsName"
                                Layout.fillWidth: true
                                Layout.preferredHeight: 20
                                text: view.conversation.fullName
                                color: VesmorTheme.text1
                            }
                            SettingsHeadline { text: qsTr("My Status") }
                            StatusText {
                                objectName: "detailsStatus"
                                Layout.fillWidth: true
                                rosterItem: view.participant
                            }
                            SettingsHeadline { text: qsTr("Extension") }
                            SelectableText {
                                objectName: "detailsExtension"
                                Layout.fillWidth: true
                                Layout.preferredHeight: 20
                                text: view.participant ? view.participant.phoneNumber : ""
                                color: VesmorTheme.text1
                            }
                        }
                    }
                }
            }

            ChatMediaList {
                objectName: "detailsImages"
            }

            ChatFileList {
                objectName: "detailsFiles"
            }
        }
    }
}
