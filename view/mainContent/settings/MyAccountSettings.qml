import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.vesmor.callback 1.0
import "../../vxComponents"

// The user's own account: avatar, extension, PIN, fax number and password.
// The PIN is fetched each time it is shown and forgotten when hidden.
SettingsSection {
    id: page
    objectName: "MyAccountSettings"
    title: qsTr("My Account Settings")

    property bool pinHidden: true
    property string pin: ""
    readonly property bool desktop: account.environment.isDesktop

    onPinHiddenChanged: if (pinHidden) pin = ""

    function togglePin() {
        if (!pinHidden) {
            pinHidden = true
            return
        }
        account.doGetPin(pinCallback)
    }

    Callback {
        id: pinCallback
        onSuccess: function(result) {
            page.pin = result && result["pin"] !== undefined ? String(result["pin"]) : ""
            page.pinHidden = false
        }
        onFailure: page.pinHidden = true
    }

    AvatarFileDialogs {
        id: avatarDialogs
        rosterItemProxy: account.proxy
    }

    SettingsHeadline { text: qsTr("Avatar") }
    RowLayout {
        spacing: 15
        AvatarComponent {
            objectName: "accountAvatar"
            Layout.preferredWidth: 100
            Layout.preferredHeight: 100
            contact: account
            clickable: true
            onClicked: MainFormController.openPopup("vxComponents/AvatarPopup.qml",
                                                    { "avatarId": account.avatarId, "name": account.fullName })
        }
        ColumnLayout {
            Button {
                objectName: "generateAvatar"
                text: qsTr("Generate")
                enabled: account.isOnline
                onClicked: account.doGenerateAvatar()
            }
            Button {
                objectName: "chooseAvatar"
                text: qsTr("Choose...")
                enabled: account.isOnline
                onClicked: avatarDialogs.openFileDialog()
            }
        }
    }

    LinkButton {
        objectName: "quitLink"
        visible: page.desktop
        leftPadding: 0
        text: qsTr("Quit")
        onClicked: {
            if (SystemTrayController)
                SystemTrayController.onQuitAction()
        }
    }

    SettingsHeadline {
        visible: account.phoneNumber !== ""
        text: qsTr("Extension")
    }
    SelectableText {
        objectName: "extensionText"
        visible: account.phoneNumber !== ""
        Layout.fillWidth: true
        Layout.preferredHeight: 20
        text: account.phoneNumber
        color: VesmorTheme.text1
    }

    SettingsHeadline { text: qsTr("PIN") }
    RowLayout {
        spacing: 8
        Text {
            objectName: "pinHiddenText"
            visible: page.pinHidden
            text: "****"
            color: VesmorTheme.text1
        }
        SelectableText {
            objectName: "pinText"
            visible: !page.pinHidden
            Layout.preferredWidth: 120
            Layout.preferredHeight: 20
            text: page.pin
            color: VesmorTheme.text1
        }
        ImageButton {
            objectName: "pinButton"
            iconName: page.pinHidden ? "visibility" : "visibility_off"
            tooltipText: page.pinHidden ? qsTr("Show PIN") : qsTr("Hide PIN")
            onClicked: page.togglePin()
        }
    }

    SettingsHeadline {
        visible: account.faxNumber !== ""
        text: qsTr("Fax number")
    }
    SelectableText {
        objectName: "faxText"
        visible: account.faxNumber !== ""
        Layout.fillWidth: true
        Layout.preferredHeight: 20
        text: TextConverter ? TextConverter.formatNumber(account.faxNumber) : account.faxNumber
        color: VesmorTheme.text1
    }

    // No auto-away section: this program runs on Linux only.

    Button {
        objectName: "changePassword"
        visible: page.desktop && account.environment.canChangePassword
        enabled: account.isOnline
        text: qsTr("Change Password")
        onClicked: MainFormController.openChangePasswordPopup()
    }
}
