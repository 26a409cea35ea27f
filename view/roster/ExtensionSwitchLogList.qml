import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../vxComponents"

// Who switched the selected extension switch on or off, and when, newest
// first.
ColumnLayout {
    id: log
    objectName: "ExtensionSwitchLogList"

    property var model: RosterController.extensionSwitchLogModel
    property alias list: list

    spacing: 5

    Text {
        text: qsTr("Log")
        color: VesmorTheme.text1
        font.bold: true
    }

    VxListView {
        id: list
        objectName: "extensionSwitchLogView"
        Layout.fillWidth: true
        Layout.fillHeight: true
        model: log.model
        delegate: RowLayout {
            id: row
            required property var extensionSwitchLog
            readonly property var contact: extensionSwitchLog && extensionSwitchLog.contact
                                           ? extensionSwitchLog.contact.item : null
            objectName: "extensionSwitchLogRow"
            width: list.width
            height: 36
            spacing: 8

            MaterialIcon {
                icon: row.extensionSwitchLog && row.extensionSwitchLog.state ? "toggle_on" : "toggle_off"
                color: row.extensionSwitchLog && row.extensionSwitchLog.state ? VesmorTheme.highlightGreen
                                                                              : VesmorTheme.text2
            }
            Text {
                objectName: "logName"
                Layout.fillWidth: true
                elide: Text.ElideRight
                text: row.contact ? row.contact.fullName : ""
                color: VesmorTheme.text1
            }
            Text {
                objectName: "logState"
                text: row.extensionSwitchLog && row.extensionSwitchLog.state ? qsTr("switched on") : qsTr("switched off")
                color: VesmorTheme.text2
            }
            Text {
                objectName: "logTime"
                text: row.extensionSwitchLog ? Qt.formatDateTime(row.extensionSwitchLog.timestamp, "dd.MM.yyyy hh:mm") : ""
                color: VesmorTheme.text2
                font.pointSize: VesmorTheme.fontSmaller
            }
        }
    }
}
