import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../vxComponents"

// The filter options of one journal: call type, direction and outcome,
// system calls and messenger entries, and, for the global journal, the
// teams whose calls it lists.
ColumnLayout {
    id: options
    objectName: "JournalFilterOptions"

    property var journal: null
    property string heading: qsTr("Global journal filter")
    property string explanation: qsTr("You can configure which call types you want to see in the global journal")
    property bool showTeams: true

    spacing: 8

    Text { text: options.heading; color: VesmorTheme.text1; font.bold: true }
    RowLayout {
        Layout.fillWidth: true
        Text {
            Layout.fillWidth: true
            text: options.explanation
            wrapMode: Text.Wrap
            color: VesmorTheme.text2
        }
        LinkButton {
            objectName: "resetFilterButton"
            text: qsTr("Reset filter")
            onClicked: options.journal.resetFilter()
        }
    }

    GridLayout {
        columns: 2
        Text { text: qsTr("Call Type"); color: VesmorTheme.text2 }
        ComboBox {
            objectName: "typeBox"
            model: [qsTr("Internal"), qsTr("External"), qsTr("Both")]
            currentIndex: options.journal ? options.journal.typeIndex : 2
            onActivated: (index) => options.journal.typeIndex = index
        }
        Text { text: qsTr("Call direction"); color: VesmorTheme.text2 }
        ComboBox {
            objectName: "directionBox"
            model: [qsTr("Incoming"), qsTr("Outgoing"), qsTr("Both")]
            currentIndex: options.journal ? options.journal.directionIndex : 2
            onActivated: (index) => options.journal.directionIndex = index
        }
        Text { text: qsTr("Call outcome"); color: VesmorTheme.text2 }
        ComboBox {
            objectName: "outcomeBox"
            model: [qsTr("Accepted"), qsTr("Missed"), qsTr("All")]
            currentIndex: options.journal ? options.journal.outcomeIndex : 2
            onActivated: (index) => options.journal.outcomeIndex = index
        }
    }
    Switch {
        objectName: "systemCallsSwitch"
        text: qsTr("Show System Calls")
        checked: options.journal ? options.journal.showSystemCalls : false
        onToggled: options.journal.showSystemCalls = checked
    }
    Switch {
        objectName: "whatsappSwitch"
        text: qsTr("Show WhatsApp messages")
        checked: options.journal ? options.journal.showWhatsAppMessages : false
        onToggled: options.journal.showWhatsAppMessages = checked
    }

    ColumnLayout {
        visible: options.showTeams
        Layout.fillWidth: true
        Text { text: qsTr("Team journal filter"); color: VesmorTheme.text1; font.bold: true }
        Text {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: qsTr("Here you can specify which teams you want to see in the global journal")
            color: VesmorTheme.text2
        }
        Text {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: qsTr("A separat team journal you can also find in the team view")
            color: VesmorTheme.text2
        }
        Repeater {
            objectName: "teamSwitches"
            model: options.showTeams && options.journal && options.journal.journalFilterModel
                   ? options.journal.journalFilterModel : null
            delegate: Switch {
                required property string teamName
                required property bool teamChecked
                required property string teamId
                objectName: "teamSwitch"
                text: teamName
                checked: teamChecked
                onToggled: options.journal.updateTeamEntry(teamId, checked)
            }
        }
    }
}
