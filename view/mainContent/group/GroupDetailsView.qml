import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.vesmor.callback 1.0
import "../../vxComponents"
import "../chat"

// The open group's details, members, images and files.
Rectangle {
    id: view
    objectName: "GroupDetailsView"

    property int tab: 0
    readonly property var conversation: account.conversation
    readonly property var group: conversation.activeParticipant.item
    readonly property bool miniMode: MainFormController.appState === "miniMode"
    readonly property bool editable: !account.isOffline
    readonly property int memberCount: group && group.participants ? group.participants.count : 0
    readonly property bool isPublic: group !== null && group.type === 1
    // The dial-in number of public groups; none is configured here.
    property string dialInNumber: ""
    readonly property string formattedPin: formatPin(group ? group.pin : "")
    readonly property string invitationText: qsTr("Invitation to Group \"%1\"\nURL: %2\nDial-in Number: %3\nPIN: %4")
                                             .arg(conversation.fullName).arg(group ? String(group.publicUrl) : "")
                                             .arg(dialInNumber).arg(formattedPin)
    readonly property alias tabs: tabs
    readonly property alias nameField: nameField
    readonly property alias muteSwitch: muteSwitch
    readonly property alias guestSwitch: guestSwitch

    color: VesmorTheme.background1

    // Three digits, a blank, three digits, a blank, the rest.
    function formatPin(pin) {
        const text = String(pin)
        if (text.length <= 3)
            return text
        if (text.length <= 6)
            return text.substring(0, 3) + " " + text.substring(3)
        return text.substring(0, 3) + " " + text.substring(3, 6) + " " + text.substring(6)
    }

    function toggleFavorite() {
        if (account.isOffline) {
            ToastController.warningQml(view.objectName, qsTr("Can not set to favorite. You're offline"),
                                       "setFavoriteFailedOffline")
            return
        }
        group.toggleFavorite()
    }

    function saveName() {
        group.doChangeTitle(nameField.text.trim(), renameCallback)
    }

    function setGuestsAllowed(allowed) {
        if (allowed) {
            group.doChangeType(1, typeCallback)
            return
        }
        MainFormController.openRequest(qsTr("Allow guests"),
                                       qsTr("You are about to change the group type to invited again. Guests will no longer be able to join this group. Do you really want to continue?"),
                                       privateCallback)
    }

    function askLeave() {
        MainFormController.openRequest(qsTr("Leave Group"),
                                       qsTr("You are about to leave this group. If you leave, some one else needs to invite you again. If you're the last one, the group will be closed and archived."),
                                       leaveCallback)
    }

    Callback {
        id: renameCallback
        objectName: "renameCallback"
        onSuccess: ToastController.successQml(view.objectName, qsTr("Group name has been changed"), "groupRenamed")
        onFailure: (reason) => ToastController.warningQml(view.objectName,
                                                          qsTr("Failed to change group name: %1").arg(reason),
                                                          "groupRenameFailed")
    }
    Callback {
        id: typeCallback
        onFailure: guestSwitch.checked = view.isPublic
    }
    Callback {
        id: privateCallback
        objectName: "privateCallback"
        onSuccess: view.group.doChangeType(2, typeCallback)
        onFailure: guestSwitch.checked = view.isPublic
    }
    Callback {
        id: leaveCallback
        objectName: "leaveCallback"
        onSuccess: {
            view.group.doLeaveGroup()
            view.conversation.closeConversation()
            if (view.miniMode)
                MainFormController.openView("RosterView", "")
            else
                MainFormController.openStart(false)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ViewHeader {
            Layout.fillWidth: true
            title: view.conversation.fullName
            showBackButton: view.miniMode
            showCloseButton: !view.miniMode
            onBackButtonClicked: MainFormController.goBack()
            onCloseButtonClicked: MainFormController.goBack()
        }

        TabBar {
            id: tabs
            objectName: "groupTabs"
            Layout.fillWidth: true
            currentIndex: view.tab
            onCurrentIndexChanged: view.tab = currentIndex
            // The style's white bar would hide the theme's light tab texts.
            background: Item { }
            UnderlinedTabButton { text: qsTr("Details") }
            UnderlinedTabButton { objectName: "participantsTab"; text: qsTr("Participants (%1)").arg(view.memberCount) }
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
                    x: 10
                    y: 10
                    width: parent.width - 20
                    spacing: 10

                    Text {
                        objectName: "offlineNotice"
                        visible: account.isOffline
                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                        color: VesmorTheme.highlightRed
                        text: qsTr("Group details can not be changed. You're offline")
                    }

                    RowLayout {
                        spacing: 10
                        AvatarComponent {
                            Layout.preferredWidth: 80
                            Layout.preferredHeight: 80
                            contact: view.group
                        }
                        ColumnLayout {
                            Button {
                                objectName: "generateAvatar"
                                enabled: view.editable
                                text: qsTr("Generate avatar")
                                onClicked: view.group.doChangeAvatar(RosterController.generateAvatar(view.conversation.fullName))
                            }
                            CheckBox {
                                objectName: "favoriteSwitch"
                                text: qsTr("Favorite")
                                checked: view.group !== null && view.group.isFavorite
                                onClicked: {
                                    checked = Qt.binding(() => view.group !== null && view.group.isFavorite)
                                    view.toggleFavorite()
                                }
                            }
                        }
                    }

                    Text { text: qsTr("Name"); color: VesmorTheme.text2 }
                    RowLayout {
                        Layout.fillWidth: true
                        RoundedTextField {
                            id: nameField
                            objectName: "nameField"
                            Layout.fillWidth: true
                            enabled: view.editable
                            text: view.conversation.fullName
                        }
                        Button {
                            objectName: "saveName"
                            enabled: view.editable && nameField.text.trim() !== ""
                                     && nameField.text.trim() !== view.conversation.fullName
                            text: qsTr("Save group name")
                            onClicked: view.saveName()
                        }
                    }

                    Switch {
                        id: muteSwitch
                        objectName: "muteSwitch"
                        enabled: view.editable
                        text: qsTr("Mute notifications")
                        checked: view.group !== null && view.group.muted
                        onClicked: {
                            const wanted = checked
                            checked = Qt.binding(() => view.group !== null && view.group.muted)
                            if (wanted)
                                MainFormController.openPopup("vxComponents/MuteChatPopup.qml", { "group": view.group })
                            else
                                view.group.doMute(0)
                        }
                    }
                    Text {
                        objectName: "mutedText"
                        visible: view.group !== null && view.group.muted
                        color: VesmorTheme.text2
                        text: {
                            if (!view.group || !view.group.muted)
                                return ""
                            const until = view.group.mutedUntil
                            if (!until || isNaN(until.getTime()) || until.getFullYear() > 9000)
                                return qsTr("Notifications muted") + " " + qsTr("Muted forever")
                            return qsTr("Notifications muted") + " "
                                    + qsTr("Until: %1").arg(until.toLocaleString(Qt.locale(), Locale.ShortFormat))
                        }
                    }

                    Switch {
                        id: guestSwitch
                        objectName: "guestSwitch"
                        enabled: view.editable
                        text: qsTr("Allow guests")
                        checked: view.isPublic
                        onClicked: view.setGuestsAllowed(checked)
                    }

                    ColumnLayout {
                        visible: view.isPublic
                        Layout.fillWidth: true
                        spacing: 6
                        Text {
                            objectName: "dialInText"
                            color: VesmorTheme.text1
                            Layout.fillWidth: true
                            wrapMode: Text.WordWrap
                            text: view.dialInNumber !== ""
                                  ? qsTr("Dial in number") + ": " + view.dialInNumber
                                  : qsTr("Dial in Number is not configured. Guests will only be able to join via Web-Browser, not via PSTN Phone")
                        }
                        Text {
                            objectName: "pinText"
                            color: VesmorTheme.text1
                            text: qsTr("PIN") + ": " + view.formattedPin
                        }
                        Text {
                            objectName: "urlText"
                            color: VesmorTheme.text1
                            Layout.fillWidth: true
                            elide: Text.ElideMiddle
                            text: qsTr("Meeting URL") + ": " + (view.group ? String(view.group.publicUrl) : "")
                        }
                        Button {
                            objectName: "copyUrl"
                            text: qsTr("Copy URL to clipboard")
                            onClicked: ClientController.copyTextToClipboard(String(view.group.publicUrl))
                        }
                        Button {
                            objectName: "copyInvitation"
                            visible: view.dialInNumber !== ""
                            text: qsTr("Copy Invitation to Clipboard")
                            onClicked: ClientController.copyTextToClipboard(view.invitationText)
                        }
                    }

                    Button {
                        objectName: "leaveGroup"
                        enabled: view.editable
                        text: qsTr("Leave group")
                        onClicked: view.askLeave()
                    }
                }
            }

            GroupParticipants {
                group: view.group
            }

            ChatMediaList {}

            ChatFileList {}
        }
    }
}
