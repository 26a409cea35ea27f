import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
// After QtQuick: this folder's plain-text Text, not QtQuick's.
import "."

// The confirmation popup of the main window controller. Title and question
// are plain text; a caller that passes styled text on purpose sets
// questionFormat and escapes what it inserts.
Popup {
    id: popup

    property string title: ""
    property string question: ""
    property string no: qsTr("No")
    property string yes: qsTr("Yes")
    property var callback: null
    property int questionFormat: Text.PlainText

    modal: true
    bodyHeight: header.implicitHeight + questionText.implicitHeight + buttons.implicitHeight + 50

    Rectangle {
        anchors.fill: parent
        radius: 5
        color: VesmorTheme.background1

        ColumnLayout {
            anchors.fill: parent
            spacing: 10

            ConfirmHeader {
                id: header
                Layout.fillWidth: true
                Layout.preferredHeight: 50
                title: popup.title
            }
            Text {
                id: questionText
                objectName: "question"
                Layout.fillWidth: true
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                text: popup.question
                textFormat: popup.questionFormat
                color: VesmorTheme.text1
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                elide: Text.ElideRight
            }
            Item { Layout.fillHeight: true }
            RowLayout {
                id: buttons
                Layout.fillWidth: true
                Layout.margins: 10
                spacing: 30
                // Two equal halves of the row, shared out by the layout
                // itself: a width read from the row it lies in would lay the
                // row out again and again.
                Button {
                    objectName: "noButton"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: popup.no
                    onClicked: {
                        popup.close()
                        if (popup.callback)
                            popup.callback.failure()
                    }
                }
                Button {
                    objectName: "yesButton"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: popup.yes
                    onClicked: {
                        popup.close()
                        if (popup.callback)
                            popup.callback.success()
                    }
                }
            }
        }
    }
}
