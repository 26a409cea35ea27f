import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Edits the environment's proxy details and stores them through the proxy
// controller; then the login views return to where they came from.
AuthPage {
    id: page
    objectName: "AuthProxySettings"
    title: qsTr("Proxy settings")
    text: qsTr("Leave the server empty to connect without a proxy.")

    readonly property var environment: account.environment

    GridLayout {
        Layout.fillWidth: true
        columns: 2
        Label { text: qsTr("Server"); textFormat: Text.PlainText }
        TextField {
            id: server
            objectName: "proxyServer"
            Layout.fillWidth: true
            text: page.environment.proxyDetailsServer
        }
        Label { text: qsTr("Port"); textFormat: Text.PlainText }
        TextField {
            id: port
            objectName: "proxyPort"
            Layout.fillWidth: true
            text: page.environment.proxyDetailsPort
            inputMethodHints: Qt.ImhDigitsOnly
            validator: IntValidator { bottom: 0; top: 65535 }
        }
        Label { text: qsTr("User"); textFormat: Text.PlainText }
        TextField {
            id: user
            objectName: "proxyUser"
            Layout.fillWidth: true
            text: page.environment.proxyDetailsUser
        }
        Label { text: qsTr("Password"); textFormat: Text.PlainText }
        TextField {
            id: password
            objectName: "proxyPassword"
            Layout.fillWidth: true
            echoMode: TextInput.Password
            text: page.environment.proxyDetailsPassword
        }
    }
    Button {
        objectName: "saveButton"
        Layout.fillWidth: true
        highlighted: true
        text: qsTr("Save")
        onClicked: {
            page.environment.proxyDetailsServer = server.text.trim()
            page.environment.proxyDetailsPort = parseInt(port.text) || 0
            page.environment.proxyDetailsUser = user.text
            page.environment.proxyDetailsPassword = password.text
            ProxyController.persistProxySettings()
            LoginController.onProxyConfigured()
        }
    }
}
