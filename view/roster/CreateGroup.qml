import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.vesmor.callback 1.0
import "../vxComponents"

// A new group in two steps: its members, then its name, avatar and whether
// guests may join.
Rectangle {
    id: view
    objectName: "CreateGroupView"

    property var avatar: null
    property bool requestRunning: false
    readonly property alias users: users
    readonly property alias pages: pages
    readonly property alias nameField: nameField
    readonly property alias guestSwitch: guestSwitch

    color: VesmorTheme.background1

    function save() {
        const name = nameField.text.trim()
        if (name === "") {
            ToastController.warningQml(view.objectName, qsTr("Please specify a groupname"), "groupNameMissing")
            return
        }
        requestRunning = true
        const picture = view.avatar ? view.avatar : RosterController.generateAvatar(name)
        account.conversation.doCreateGroup(name, guestSwitch.checked ? 1 : 2, nameField.text, picture,
                                           users.assignModel.getUsersToAdd(), createCallback)
    }

    Component.onCompleted: users.assignModel.reset(account.roster, null)

    Callback {
        id: createCallback
        objectName: "createCallback"
        onSuccess: {
            view.requestRunning = false
            ToastController.successQml(view.objectName, qsTr("Group has been created"), "groupCreated")
            MainFormController.goBack()
        }
        onFailure: (reason) => {
            view.requestRunning = false
            ToastController.warningQml(view.objectName, qsTr("Failed to create group: %1").arg(reason),
                                       "groupCreateFailed")
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        ViewHeader {
            Layout.fillWidth: true
            title: qsTr("New group")
            showBackButton: true
            onBackButtonClicked: {
                if (pages.currentIndex > 0)
                    pages.currentIndex = 0
                else
                    MainFormController.goBack()
            }
        }

        StackLayout {
            id: pages
            objectName: "createPages"
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                spacing: 8
                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 10
                    Layout.rightMargin: 10
                    Text { text: qsTr("Participants"); Layout.fillWidth: true; font.bold: true; color: VesmorTheme.text1 }
                    CheckBox {
                        objectName: "selectAll"
                        text: qsTr("Select all")
                        checked: users.allSelected
                        onClicked: {
                            users.assignModel.filteredUsers.selectAll(checked)
                            users.checkAllSelected()
                        }
                    }
                }
                AssignUsers {
                    id: users
                    objectName: "assignUsers"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.leftMargin: 10
                }
                Text {
                    objectName: "noUsers"
                    visible: users.count === 0
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("No users in roster")
                    color: VesmorTheme.text2
                }
                Button {
                    objectName: "continueButton"
                    Layout.alignment: Qt.AlignRight
                    Layout.margins: 10
                    text: qsTr("Continue")
                    onClicked: pages.currentIndex = 1
                }
            }

            ColumnLayout {
                spacing: 8
                Text { text: qsTr("Details"); Layout.leftMargin: 10; font.bold: true; color: VesmorTheme.text1 }
                AvatarComponent {
                    Layout.leftMargin: 10
                    Layout.preferredWidth: 80
                    Layout.preferredHeight: 80
                    fallbackId: nameField.text
                }
                Text { text: qsTr("Name"); Layout.leftMargin: 10; color: VesmorTheme.text2 }
                RoundedTextField {
                    id: nameField
                    objectName: "nameField"
                    Layout.fillWidth: true
                    Layout.leftMargin: 10
                    Layout.rightMargin: 10
                }
                Switch {
                    id: guestSwitch
                    objectName: "guestSwitch"
                    Layout.leftMargin: 10
                    text: qsTr("Allow guests")
                }
                Item { Layout.fillHeight: true }
                Button {
                    objectName: "saveButton"
                    Layout.alignment: Qt.AlignRight
                    Layout.margins: 10
                    enabled: !view.requestRunning
                    text: qsTr("Save")
                    onClicked: view.save()
                }
            }
        }
    }
}
