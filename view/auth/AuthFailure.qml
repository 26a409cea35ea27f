import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

AuthPage {
    objectName: "AuthFailure"
    title: qsTr("Sign-in did not complete")
    text: LoginController.failureMessage.length > 0
          ? LoginController.failureMessage
          : qsTr("The sign-in ended without a result. Check your connection and try again.")

    Button {
        objectName: "retryButton"
        Layout.fillWidth: true
        highlighted: true
        text: qsTr("Try again")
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
