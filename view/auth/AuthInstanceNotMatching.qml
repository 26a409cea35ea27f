import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

AuthPage {
    objectName: "AuthInstanceNotMatching"
    title: qsTr("Another telephone system")
    text: qsTr("This account no longer belongs to the telephone system this client was set up for. The local data will be removed and you can sign in anew.")

    Button {
        objectName: "startOverButton"
        Layout.fillWidth: true
        highlighted: true
        text: qsTr("Start over")
        onClicked: LoginController.onNextState()
    }
}
