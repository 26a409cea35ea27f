import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../vxComponents"

// The calls merged into a conference, shown as one window.
Notification {
    id: conference

    objectName: "ConferenceCallNotification"
    title: qsTr("Conference")
    icon: "groups"

    Text {
        objectName: "conferenceText"
        color: VesmorTheme.text1
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        text: qsTr("Your calls were joined into a conference.")
    }
    buttons: [
        Button {
            objectName: "hangupAllButton"
            text: qsTr("Hang up all")
            onClicked: account.calls.hangupAllCalls()
        }
    ]
}
