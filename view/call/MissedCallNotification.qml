import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.vesmor.theme
import "../vxComponents"

// Missed calls from one number to one target; count rises with each.
Notification {
    id: missed

    property var journalEntryProxy: null
    readonly property var entry: journalEntryProxy ? journalEntryProxy.item : null
    property int count: 1

    objectName: "MissedCallNotification"
    title: entry ? (entry.displayName !== "" ? entry.displayName : entry.number) : ""
    subTitle: count > 1 ? qsTr("%n missed calls", "", count) : qsTr("Missed call")
    icon: entry && entry.voicemailEntry ? "voicemail" : "call_missed"
    // The theme's red, lighter on the dark window, where it would not read.
    titleColor: VesmorTheme.theme === Vesmor.Dark ? Qt.lighter(VesmorTheme.highlightRed, 1.4)
                                                  : VesmorTheme.highlightRed

    Text {
        objectName: "missedNumber"
        color: VesmorTheme.text1
        Layout.fillWidth: true
        textFormat: Text.PlainText
        elide: Text.ElideRight
        text: missed.entry ? missed.entry.number : ""
    }
}
