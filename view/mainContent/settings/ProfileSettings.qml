import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../vxComponents"

// The user's status profiles: open one in the editor, delete an own one,
// add a new one. Blocked during calls and while offline.
SettingsSection {
    id: page
    objectName: "ProfileSettings"
    title: qsTr("Profile settings")

    readonly property int phoneStateType: account.phoneState.item ? account.phoneState.item.type : 0
    // Available (1) or Offline (0, also without a phone state).
    readonly property bool idle: phoneStateType === 0 || phoneStateType === 1
    readonly property bool usable: idle && account.isOnline
    readonly property int rowHeight: account.environment.hasTouchInput ? 60 : 40
    // A status colour in the theme as it is now: the purple one differs by
    // theme, and the theme is passed on so that a switch of it reads the
    // colour again.
    readonly property int theme: VesmorTheme.theme
    function statusColour(color, theme) { return ProfileController.getColor(color) }

    QtObject {
        id: deleteRequest
        property string name: ""
        function success() { ProfileController.deleteProfile(name) }
        function failure() {}
    }

    SettingsHeadline { text: qsTr("Profiles") }

    Text {
        objectName: "profilesBlocked"
        Layout.fillWidth: true
        visible: !page.usable
        wrapMode: Text.WordWrap
        color: VesmorTheme.highlightRed
        text: account.isOnline ? qsTr("Profiles settings blocked during active call")
                               : qsTr("Profiles are only available if the client is online")
    }

    Text {
        objectName: "noProfiles"
        visible: profileList.count === 0
        color: VesmorTheme.text2
        text: qsTr("No profiles configured yet")
    }

    ListView {
        id: profileList
        objectName: "profileList"
        Layout.fillWidth: true
        Layout.preferredHeight: contentHeight
        interactive: false
        enabled: page.usable
        model: account.profilesListProxyModel

        delegate: Rectangle {
            id: row
            objectName: "profileRow"
            required property var model
            readonly property var profile: model.profile
            readonly property string displayName: model.displayName
            width: ListView.view.width
            height: page.rowHeight
            color: rowHover.hovered ? VesmorTheme.highlightHover : "transparent"
            radius: 5

            HoverHandler { id: rowHover }
            TapHandler { onTapped: ProfileController.editProfile(row.profile.name) }

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 5
                anchors.rightMargin: 5
                spacing: 10

                MaterialIcon {
                    objectName: "profileIcon"
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: 20
                    icon: ProfileController.getIcon(row.model.icon)
                    color: page.statusColour(row.model.color, page.theme)
                }
                Text {
                    objectName: "profileName"
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    color: VesmorTheme.text1
                    text: row.displayName
                }
                ImageButton {
                    objectName: "editProfile"
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: 20
                    visible: row.profile.editable
                    iconName: "edit"
                    tooltipText: qsTr("Edit profile")
                    onClicked: ProfileController.editProfile(row.profile.name)
                }
                ImageButton {
                    objectName: "deleteProfile"
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: 20
                    visible: row.profile.editable
                    iconName: "delete"
                    tooltipText: qsTr("Delete profile")
                    onClicked: {
                        deleteRequest.name = row.profile.name
                        MainFormController.openRequest(
                                    qsTr("Really delete profile?"),
                                    // The request popup shows plain text: the name goes in quoted, as it is.
                                    qsTr("Do you really want to delete profile \"%1\"?").arg(row.displayName),
                                    deleteRequest)
                    }
                }
                ImageButton {
                    objectName: "profileInfo"
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: 20
                    visible: !row.profile.editable
                    iconName: "info"
                    tooltipText: qsTr("Show profile details")
                    onClicked: ProfileController.editProfile(row.profile.name)
                }
            }
        }
    }

    LinkButton {
        objectName: "addProfile"
        visible: account.isOnline && account.canEditProfiles()
        enabled: page.usable
        text: qsTr("Add profile")
        onClicked: ProfileController.createTmpProfile()
    }
}
