import QtQuick
import "../../vxComponents"

// The reactions of a message; a click shows who reacted with what.
Item {
    id: footer

    property var message: null
    readonly property bool outbound: message !== null && message.outbound

    implicitHeight: visible ? label.implicitHeight + 8 : 0

    Rectangle {
        x: footer.outbound ? footer.width - width - 14 : 14
        width: label.implicitWidth + 12
        height: label.implicitHeight + 6
        radius: height / 2
        color: VesmorTheme.background2
        border.color: VesmorTheme.highlightBorder

        Text {
            id: label
            objectName: "reactionsText"
            color: VesmorTheme.text1
            anchors.centerIn: parent
            text: footer.message ? footer.message.reactionsString : ""
            textFormat: Text.PlainText
        }

        MouseArea {
            objectName: "reactionsArea"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: MainFormController.openPopup("mainContent/chat/EmojiReactionsDetailPopup.qml",
                                                    { "message": footer.message })
        }
    }
}
