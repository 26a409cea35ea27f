import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../vxComponents"

// Picks roster users who are not members yet and adds them to the group.
Rectangle {
    id: view
    objectName: "AddToGroupView"

    // The group's name.
    property string chat: ""
    readonly property alias users: users

    color: VesmorTheme.background1

    function resetUsers() {
        const group = account.conversation.activeParticipant.item
        users.assignModel.reset(account.roster, group && group.participants ? group.participants : null)
    }

    Component.onCompleted: resetUsers()
    onChatChanged: resetUsers()

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        ViewHeader {
            Layout.fillWidth: true
            title: qsTr("Add users to group")
            showBackButton: true
            onBackButtonClicked: MainFormController.goBack()
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            RoundedTextField {
                id: filter
                objectName: "userFilter"
                Layout.fillWidth: true
                placeholderText: qsTr("Filter...")
            }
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
            filterText: filter.text
        }

        Text {
            objectName: "noUsers"
            visible: users.count === 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("No users available")
            color: VesmorTheme.text2
        }

        Button {
            objectName: "addUsers"
            Layout.alignment: Qt.AlignRight
            Layout.margins: 10
            enabled: users.assignModel.usersToAdd > 0 && !account.isOffline
            text: qsTr("Add users to group")
            onClicked: {
                const group = account.conversation.activeParticipant.item
                if (group)
                    group.doAddParticipants(users.assignModel.getUsersToAdd())
                MainFormController.goBack()
            }
        }
    }
}
