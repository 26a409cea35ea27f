import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

AuthPage {
    objectName: "AuthNoInstance"
    title: qsTr("No telephone system")
    text: qsTr("Your account is not assigned to a telephone system. Sign in with another account or ask your administrator.")

    Button {
        objectName: "retryButton"
        Layout.fillWidth: true
        highlighted: true
        text: qsTr("Sign in again")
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
