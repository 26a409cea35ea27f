import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
// After QtQuick: this folder's plain-text Text, not QtQuick's.
import "."

// Mutes a group's notifications for a chosen time.
Popup {
    id: popup
    objectName: "MuteChatPopup"

    property var group: null
    property var callback: null
    // 1: 8 hours, 2: a week, 3: a month, 4: for ever.
    property int choice: 1

    bodyHeight: column.implicitHeight + 30

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 15
        spacing: 8

        Text {
            objectName: "muteTitle"
            color: VesmorTheme.text1
            Layout.fillWidth: true
            text: qsTr("Mute %1 for ...").arg(popup.group ? popup.group.fullName : "")
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pointSize: VesmorTheme.fontBigger
        }

        Repeater {
            model: [qsTr("8 Hours"), qsTr("1 Week"), qsTr("1 Month"), qsTr("Forever")]
            RadioButton {
                required property string modelData
                required property int index
                objectName: "muteChoice" + (index + 1)
                text: modelData
                checked: popup.choice === index + 1
                onClicked: popup.choice = index + 1
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 10
            Button {
                objectName: "cancelButton"
                text: qsTr("Cancel")
                onClicked: popup.close()
            }
            Button {
                objectName: "muteButton"
                text: qsTr("Mute notifications")
                onClicked: {
                    if (popup.group)
                        popup.group.doMute(popup.choice)
                    popup.close()
                }
            }
        }
    }
}
