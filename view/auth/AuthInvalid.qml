import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

AuthPage {
    objectName: "AuthInvalid"
    title: qsTr("Please sign in again")
    text: qsTr("Your sign-in is no longer valid.")

    Button {
        objectName: "signInButton"
        Layout.fillWidth: true
        highlighted: true
        text: qsTr("Sign in")
        onClicked: LoginController.onNextState()
    }
}
