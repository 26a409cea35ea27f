import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.vesmor.callback 1.0
import "../../vesmor"
import "../vxComponents"

// Lets the user choose a new password. The identity service checks the
// length and reports the server's verdict with toasts; the popup closes on
// success and stays open otherwise.
FullsizePopup {
    id: popup
    objectName: "ChangePasswordPopup"
    closePolicy: Popup.CloseOnEscape
    // Takes the keys when it opens: Escape closes it, the first field
    // takes the typing.
    focus: true

    onClosed: {
        newPassword.text = ""
        confirmPassword.text = ""
    }

    Callback {
        id: changeCallback
        onSuccess: popup.close()
    }

    function submit() {
        if (newPassword.text !== confirmPassword.text) {
            ToastController.warningQml(popup.objectName, qsTr("Passwords do not match"), "passwordsNotMatch")
            return
        }
        account.doChangePassword(newPassword.text, changeCallback)
    }

    contentItem: ColumnLayout {
        spacing: 10

        ViewHeader {
            objectName: "header"
            Layout.fillWidth: true
            title: qsTr("Change password")
            showCloseButton: true
            radius: popup.miniMode ? 0 : 10
            onCloseButtonClicked: popup.close()
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            spacing: 10

            Text {
                objectName: "passwordRules"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                color: VesmorTheme.text2
                text: qsTr("The password needs to have minimum 8 characters, including at least one lowercase, one uppercase character and one digit.")
            }
            Text {
                color: VesmorTheme.text1
                text: qsTr("New password")
            }
            TextField {
                id: newPassword
                objectName: "newPassword"
                Layout.fillWidth: true
                echoMode: TextInput.Password
                focus: true
                onAccepted: confirmPassword.forceActiveFocus()
            }
            Text {
                color: VesmorTheme.text1
                text: qsTr("Confirm password")
            }
            TextField {
                id: confirmPassword
                objectName: "confirmPassword"
                Layout.fillWidth: true
                echoMode: TextInput.Password
                onAccepted: popup.submit()
            }
            Button {
                objectName: "changePasswordButton"
                Layout.fillWidth: true
                highlighted: true
                text: qsTr("Change Password")
                onClicked: popup.submit()
            }
        }

        Item { Layout.fillHeight: true }
    }
}
