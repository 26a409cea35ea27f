import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "."

// A notification with a body text and one button; closes itself after
// closeTimeout.
Notification {
    id: generic

    property string body: ""
    property string buttonIcon: ""
    signal clickedOnButton()

    alwaysActive: false

    Text {
        objectName: "genericBody"
        color: VesmorTheme.text1
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        text: generic.body
    }
    buttons: [
        ImageButton {
            objectName: "genericButton"
            width: 32
            height: 32
            iconName: generic.buttonIcon
            onClicked: generic.clickedOnButton()
        }
    ]
}
