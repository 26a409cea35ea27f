import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The confirmation popup of the main window controller. The question is
// styled text: names inserted into it must be escaped by the caller.
Popup {
    id: popup

    property string title: ""
    property string question: ""
    property string no: qsTr("No")
    property string yes: qsTr("Yes")
    property var callback: null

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
                textFormat: Text.StyledText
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
                Button {
                    objectName: "noButton"
                    Layout.preferredWidth: buttons.width / 2 - 20
                    text: popup.no
                    onClicked: {
                        popup.close()
                        if (popup.callback)
                            popup.callback.failure()
                    }
                }
                Button {
                    objectName: "yesButton"
                    Layout.preferredWidth: buttons.width / 2 - 20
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
