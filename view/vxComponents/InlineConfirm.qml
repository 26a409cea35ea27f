import QtQuick
import QtQuick.Controls
import net.vesmor.theme
// After QtQuick: this folder's plain-text Text, not QtQuick's.
import "."

// A confirmation box over the area it covers. The question may be styled
// text: names inserted into it must be escaped by the caller.
Item {
    id: confirm

    property var callback: null
    property string title: ""
    property string question: ""
    property real innerWidth: width / 2
    property string yesText: qsTr("Yes")
    property string noText: qsTr("No")
    property real defaultHeight: parent ? parent.height / 3 : 0
    property int txtQuestionTextFormat: Text.PlainText

    signal yes()
    signal no()

    // Dims what lies below and takes its clicks.
    Rectangle {
        anchors.fill: parent
        opacity: 0.3
        color: VesmorTheme.theme === Vesmor.Light ? "black" : "white"
        MouseArea { anchors.fill: parent }
    }

    Rectangle {
        id: box
        objectName: "confirmBox"
        anchors.centerIn: parent
        radius: 5
        color: VesmorTheme.background1
        width: MainFormController.appState === "miniMode" ? confirm.width - 20 : confirm.innerWidth
        height: confirm.visible ? Math.max(confirm.defaultHeight,
                                           header.height + questionText.height
                                                                + buttons.height + 50) : 0
        clip: true

        Column {
            id: content
            x: 10
            y: 10
            width: box.width - 20
            spacing: 10

            ConfirmHeader {
                id: header
                width: parent.width
                height: 50
                title: confirm.title
            }
            Text {
                id: questionText
                objectName: "question"
                width: parent.width
                text: confirm.question
                textFormat: confirm.txtQuestionTextFormat
                color: VesmorTheme.text1
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                elide: Text.ElideRight
            }
        }

        Row {
            id: buttons
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.margins: 10
            width: content.width
            spacing: 30
            Button {
                objectName: "noButton"
                width: buttons.width / 2 - 20
                text: confirm.noText
                onClicked: confirm.no()
            }
            Button {
                objectName: "yesButton"
                width: buttons.width / 2 - 20
                text: confirm.yesText
                onClicked: confirm.yes()
            }
        }
    }
}
