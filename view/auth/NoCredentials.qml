import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

AuthPage {
    objectName: "NoCredentials"
    title: qsTr("Welcome")
    text: qsTr("Sign in with your company account in your web browser.")

    Button {
        objectName: "signInButton"
        Layout.fillWidth: true
        text: qsTr("Sign in")
        highlighted: true
        onClicked: LoginController.onNextState()
    }
    Button {
        objectName: "proxyButton"
        Layout.fillWidth: true
        flat: true
        text: qsTr("Proxy settings")
        onClicked: LoginController.onConfigureProxySettings()
    }
}
