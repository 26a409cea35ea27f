import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../vxComponents"

// Which events notify, how long message notifications stay, the tone, when
// notifications are held back, and the desktop's notification service.
SettingsSection {
    id: page

    readonly property var controller: NotificationController
    readonly property var audio: DesktopAudioController

    objectName: "NotificationSettingsSection"
    title: qsTr("Notifications")

    Switch {
        objectName: "nativeEnabledSwitch"
        visible: page.controller !== null && page.controller.nativeAvailable
        text: qsTr("Use the desktop's notifications")
        checked: page.controller !== null && page.controller.nativeEnabled
        onToggled: page.controller.nativeEnabled = checked
    }

    SettingsHeadline { text: qsTr("Calls") }
    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        Text {
            Layout.fillWidth: true
            elide: Text.ElideRight
            color: VesmorTheme.text1
            text: qsTr("Call notifications")
        }
        SettingsComboBox {
            objectName: "callNotificationCombo"
            Layout.preferredWidth: 240
            model: [qsTr("Always"), qsTr("During ringing only"), qsTr("Off")]
            currentIndex: page.controller ? page.controller.callNotificationIndex : 0
            onActivated: function(index) { page.controller.callNotificationIndex = index }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        Text {
            Layout.fillWidth: true
            elide: Text.ElideRight
            color: VesmorTheme.text1
            text: qsTr("Missed calls")
        }
        SettingsComboBox {
            objectName: "missedCallNotificationCombo"
            Layout.preferredWidth: 240
            model: [qsTr("All calls"), qsTr("Direct calls only"), qsTr("Team calls only"), qsTr("Off")]
            currentIndex: page.controller ? page.controller.missedCallNotificationIndex : 0
            onActivated: function(index) { page.controller.missedCallNotificationIndex = index }
        }
    }
    Switch {
        objectName: "pickupSwitch"
        text: qsTr("Pickup notifications")
        checked: page.controller !== null && page.controller.pickupNotificationEnabled
        onToggled: page.controller.pickupNotificationEnabled = checked
    }
    Switch {
        objectName: "groupCallSwitch"
        text: qsTr("Group call notifications")
        checked: page.controller !== null && page.controller.groupCallNotificationEnabled
        onToggled: page.controller.groupCallNotificationEnabled = checked
    }

    SettingsHeadline { text: qsTr("Messages") }
    Switch {
        objectName: "messagesSwitch"
        text: qsTr("Chat message notifications")
        checked: page.controller !== null && page.controller.messagesEnabled
        onToggled: page.controller.messagesEnabled = checked
    }
    Switch {
        objectName: "whatsappSwitch"
        text: qsTr("Messenger notifications")
        checked: page.controller !== null && page.controller.whatsappNotificationEnabled
        onToggled: page.controller.whatsappNotificationEnabled = checked
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        visible: page.controller !== null && !page.controller.nativeEnabled
        Text {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            color: VesmorTheme.text1
            text: qsTr("Show message notifications for (seconds)")
        }
        TextField {
            objectName: "messagesDurationField"
            Layout.preferredWidth: 240
            // One to nine digits, no leading zero.
            validator: RegularExpressionValidator { regularExpression: /[1-9][0-9]{0,8}/ }
            text: page.controller ? String(page.controller.messagesDuration) : ""
            onEditingFinished: if (acceptableInput) page.controller.messagesDuration = parseInt(text, 10)
        }
    }

    SettingsHeadline { text: qsTr("Tone") }
    Switch {
        objectName: "messagetoneSwitch"
        text: qsTr("Play a tone")
        checked: page.controller !== null && page.controller.messagetoneEnabled
        onToggled: page.controller.messagetoneEnabled = checked
    }
    Button {
        objectName: "playToneButton"
        text: qsTr("Play")
        visible: page.audio !== null
        onClicked: page.audio.playNotificationSound()
    }

    SettingsHeadline { text: qsTr("Do not disturb") }
    Switch {
        objectName: "suppressedGroupSwitch"
        text: qsTr("No notifications during a group call")
        checked: page.controller !== null && page.controller.notificationsSuppressedGroup
        onToggled: page.controller.notificationsSuppressedGroup = checked
    }
    Switch {
        objectName: "suppressedScreenshareSwitch"
        text: qsTr("No notifications while sharing the screen")
        checked: page.controller !== null && page.controller.notificationsSuppressedScreenshare
        onToggled: page.controller.notificationsSuppressedScreenshare = checked
    }
}
