import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

AuthPage {
    objectName: "AuthBrowser"
    title: qsTr("Continue in your web browser")
    text: qsTr("Sign in on the page that opened in your web browser, then return here.")

    BusyIndicator {
        Layout.alignment: Qt.AlignHCenter
        running: true
    }
    Button {
        objectName: "cancelButton"
        Layout.fillWidth: true
        text: qsTr("Cancel")
        onClicked: LoginController.onCancel()
    }
}
