import QtQuick
import QtQuick.Layouts
import net.vesmor.theme
import "../../../vesmor"
import "../../vxComponents"

// Asks for the handsfree devices the first time handsfree is switched on.
FullsizePopup {
    id: popup
    objectName: "ConfigureHandsfreePopup"

    readonly property bool canConfirm: DesktopAudioController.handsfreeSpeaker !== null
                                       || DesktopAudioController.handsfreeMicrophone !== null

    contentItem: ColumnLayout {
        spacing: 10

        ViewHeader {
            Layout.fillWidth: true
            title: qsTr("Configure handsfree audio devices")
            showCloseButton: true
            radius: MainFormController.appState === "miniMode" ? 0 : 10
            onCloseButtonClicked: popup.close()
        }
        Text {
            Layout.fillWidth: true
            Layout.margins: 20
            wrapMode: Text.Wrap
            color: VesmorTheme.text1
            text: qsTr("You clicked handsfree the first time, please configure your audio devices. Set handsfree devices for microphone and speaker. When clicking ok, current audio is routed to the new selected devices.")
        }
        SettingsHeadline { Layout.leftMargin: 20; text: qsTr("Microphone") }
        AudioDeviceComboBox {
            objectName: "handsfreeMicrophoneBox"
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            proxyModel: DesktopAudioController.handsfreeMicrophonesProxy
            sourceList: DesktopAudioController.handsfreeMicrophones
            currentDevice: DesktopAudioController.handsfreeMicrophone
            onChosen: DesktopAudioController.handsfreeConfigured = true
        }
        SettingsHeadline { Layout.leftMargin: 20; text: qsTr("Speaker") }
        AudioDeviceComboBox {
            objectName: "handsfreeSpeakerBox"
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            proxyModel: DesktopAudioController.handsfreeSpeakersProxy
            sourceList: DesktopAudioController.handsfreeSpeakers
            currentDevice: DesktopAudioController.handsfreeSpeaker
            onChosen: DesktopAudioController.handsfreeConfigured = true
        }
        Item { Layout.fillHeight: true }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.margins: 20
            spacing: 10
            TextButton {
                objectName: "cancelButton"
                Layout.preferredWidth: 100
                Layout.preferredHeight: 40
                buttonEnabled: true
                text: qsTr("Cancel")
                onClicked: popup.close()
            }
            TextButton {
                objectName: "okButton"
                Layout.preferredWidth: 100
                Layout.preferredHeight: 40
                buttonEnabled: popup.canConfirm
                text: qsTr("Ok")
                onClicked: {
                    if (!buttonEnabled)
                        return
                    DesktopAudioController.handsfreeConfigured = true
                    DesktopAudioController.saveHandsfreeDevices()
                    DesktopAudioController.handsfree = true
                    popup.close()
                }
            }
        }
    }
}
