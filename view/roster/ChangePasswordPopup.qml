import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.vesmor.callback 1.0

// Lets the user choose a new password. The identity service checks the
// length and reports the server's verdict with toasts; the popup closes on
// success and stays open otherwise.
Popup {
    id: popup
    objectName: "ChangePasswordPopup"
    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : implicitWidth
    height: parent ? parent.height : implicitHeight
    modal: true
    closePolicy: Popup.CloseOnEscape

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

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            Label {
                objectName: "viewHeaderTitle"
                Layout.fillWidth: true
                text: qsTr("Change password")
                font.bold: true
                textFormat: Text.PlainText
            }
            ToolButton {
                objectName: "closeButton"
                text: "\u2715"
                onClicked: popup.close()
            }
        }

        Label {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: qsTr("The password needs to have minimum 8 characters, including at least one lowercase, one uppercase character and one digit.")
        }
        Label { text: qsTr("New password"); textFormat: Text.PlainText }
        TextField {
            id: newPassword
            objectName: "newPassword"
            Layout.fillWidth: true
            echoMode: TextInput.Password
        }
        Label { text: qsTr("Confirm password"); textFormat: Text.PlainText }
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
        Item { Layout.fillHeight: true }
    }
}
