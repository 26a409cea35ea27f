import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Frame of every login view: a heading, a text and the view's buttons.
Item {
    id: page
    property alias title: heading.text
    property alias text: body.text
    default property alias buttons: buttonColumn.data

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 16

        Label {
            id: heading
            objectName: "authTitle"
            Layout.fillWidth: true
            font.pixelSize: 22
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
        }
        Label {
            id: body
            objectName: "authText"
            Layout.fillWidth: true
            visible: text.length > 0
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
        }
        ColumnLayout {
            id: buttonColumn
            Layout.fillWidth: true
            spacing: 8
        }
    }
}
