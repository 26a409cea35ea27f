import QtQuick
import QtQuick.Controls
import "../vxComponents"

// The status profiles to choose from, under the status line of the roster
// header that made the menu.
Menu {
    id: profileMenu
    objectName: "profileMenu"

    // The status line (a ProfileComboBox).
    property Item combo: null

    y: combo ? combo.height : 0

    Repeater {
        model: account.profilesListProxyModel
        MenuItem {
            required property var model
            objectName: "profileEntry"
            text: model.displayName !== undefined ? model.displayName : ""
            contentItem: Row {
                spacing: 6
                MaterialIcon {
                    objectName: "profileEntryIcon"
                    width: 16
                    height: 16
                    icon: profileMenu.combo.hasController && model.icon !== undefined ? ProfileController.getIcon(model.icon) : ""
                    color: profileMenu.combo.hasController && model.color !== undefined
                           ? profileMenu.combo.statusColour(model.color, profileMenu.combo.theme) : VesmorTheme.text2
                }
                Text {
                    objectName: "profileEntryName"
                    text: model.displayName !== undefined ? model.displayName : ""
                    textFormat: Text.PlainText
                    color: VesmorTheme.text1
                }
            }
            onTriggered: {
                if (profileMenu.combo.hasController && model.profile)
                    ProfileController.changeProfile(model.profile.name)
            }
        }
    }
}
