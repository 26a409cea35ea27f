import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../vxComponents"

// The shortcut section of the settings: one row per shortcut, which records,
// resets or disables it. Only one row records at a time: every row reads
// generalRecordingState, which follows the row whose recording changed last.
// The global shortcuts are hidden on Linux, where nothing reports a press.
SettingsSection {
    id: page

    property bool generalRecordingState: false
    readonly property bool globalShortcutsShown: Qt.platform.os !== "linux"

    objectName: "ShortcutSettings"
    title: qsTr("Shortcuts")

    component ShortcutRow: LearnableShortcut {
        required property string shortcut

        Layout.fillWidth: true
        generalRecordingState: page.generalRecordingState
        defaultSequence: ShortcutController[shortcut + "Default"]
        sequence: ShortcutController[shortcut]
        onLearned: function(newSequence) { ShortcutController[shortcut] = newSequence }
        onRecordingStateChanged: page.generalRecordingState = recordingState
    }

    SettingsHeadline {
        objectName: "globalHeadline"
        Layout.topMargin: 10
        visible: page.globalShortcutsShown
        text: qsTr("Global Shortcuts")
    }
    ShortcutRow { visible: page.globalShortcutsShown; shortcut: "smartOffhook"; name: qsTr("Smart Offhook") }
    ShortcutRow { visible: page.globalShortcutsShown; shortcut: "clickToDial"; name: qsTr("Click-To-Dial") }
    ShortcutRow { visible: page.globalShortcutsShown; shortcut: "showWindow"; name: qsTr("Toggle Window") }

    SettingsHeadline {
        objectName: "applicationHeadline"
        Layout.topMargin: 10
        text: qsTr("Application Shortcuts")
    }
    ShortcutRow { shortcut: "appMini"; name: qsTr("Switch to Mini Mode") }
    ShortcutRow { shortcut: "appNormal"; name: qsTr("Switch to Normal Mode") }
    ShortcutRow { shortcut: "appExpanded"; name: qsTr("Switch to Expanded Mode") }
    ShortcutRow { shortcut: "openStart"; name: qsTr("Search/Home") }
    ShortcutRow { shortcut: "dial"; name: qsTr("Dial") }
    ShortcutRow { shortcut: "closeCurrentConversation"; name: qsTr("Close Current Conversation") }
    ShortcutRow { shortcut: "openRoster"; name: qsTr("Open Contact List") }
    ShortcutRow { shortcut: "openJournal"; name: qsTr("Open Journal") }
    ShortcutRow { shortcut: "openPhonebook"; name: qsTr("Open Phonebook") }
    ShortcutRow { shortcut: "openSettings"; name: qsTr("Open Settings") }

    Button {
        objectName: "resetAllButton"
        Layout.topMargin: 10
        text: qsTr("Reset all to default")
        onClicked: ShortcutController.resetAll()
    }
}
