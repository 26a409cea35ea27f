import QtQuick
import QtQuick.Layouts
import "../../vxComponents"

// A call in the chat; a click opens the call in the journal.
Item {
    id: cell

    property var message: null
    readonly property bool outbound: message !== null && message.outbound
    readonly property bool missed: message !== null && message.isMissedCall
    readonly property string callText: {
        if (!message)
            return ""
        if (missed)
            return outbound ? qsTr("Missed outgoing call") : qsTr("Missed incoming call")
        const duration = TextConverter.formatSecondsAsTimestamp(message.callDuration)
        return outbound ? qsTr("Outgoing call - %1").arg(duration) : qsTr("Incoming call - %1").arg(duration)
    }

    implicitHeight: bubble.height + 8

    Rectangle {
        id: bubble
        x: cell.outbound ? cell.width - width - 10 : 10
        width: content.implicitWidth + 24
        height: content.implicitHeight + 16
        radius: 8
        color: VesmorTheme.background2

        RowLayout {
            id: content
            anchors.centerIn: parent
            spacing: 8
            MaterialIcon {
                icon: cell.missed ? "phone_missed" : (cell.outbound ? "call_made" : "call_received")
                color: cell.missed ? VesmorTheme.highlightRed : VesmorTheme.text2
            }
            Text {
                objectName: "callText"
                text: cell.callText
                color: cell.missed ? VesmorTheme.highlightRed : VesmorTheme.text1
            }
            ChatCellFooter { message: cell.message }
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            // A call's event id is its journal entry's name; an entry the
            // journal does not hold leaves the details closed.
            onClicked: {
                if (JournalController.selectEntryByEventId(cell.message.eventId))
                    MainFormController.openJournalDetails(false)
            }
        }
    }
}
