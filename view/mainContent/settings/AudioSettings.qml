import QtQuick
import QtQuick.Layouts
import net.vesmor.theme
import "../../vxComponents"

// The call and ringing devices of the built-in softphone.
SettingsSection {
    id: audio
    objectName: "AudioSettings"

    readonly property var selected: account.devices.selectedDevice.item ? account.devices.selectedDevice.item : null
    readonly property bool interactive: selected !== null && selected.isIntegratedSoftphone
    readonly property bool rdpMode: account.environment.isRdpMode

    title: qsTr("Headset & Audio")

    Text {
        objectName: "softphoneOnlyWarning"
        Layout.fillWidth: true
        visible: audio.selected !== null && !audio.selected.isIntegratedSoftphone
        wrapMode: Text.WrapAnywhere
        color: VesmorTheme.highlightRed
        text: qsTr("Audio settings are only editable when using a softphone as preferred device.")
    }

    SettingsHeadline { text: qsTr("Microphone"); visible: !audio.rdpMode }
    AudioDeviceComboBox {
        objectName: "microphoneBox"
        Layout.fillWidth: true
        visible: !audio.rdpMode
        enabled: audio.interactive
        proxyModel: DesktopAudioController.microphonesProxy
        sourceList: DesktopAudioController.microphones
        currentDevice: DesktopAudioController.microphone
    }

    SettingsHeadline { text: qsTr("Speaker") }
    AudioDeviceComboBox {
        objectName: "speakerBox"
        Layout.fillWidth: true
        enabled: audio.interactive
        proxyModel: DesktopAudioController.speakersProxy
        sourceList: DesktopAudioController.speakers
        currentDevice: DesktopAudioController.speaker
    }

    SettingsHeadline { text: qsTr("Ringtone Speaker"); visible: !audio.rdpMode }
    AudioDeviceComboBox {
        objectName: "ringtoneSpeakerBox"
        Layout.fillWidth: true
        visible: !audio.rdpMode
        enabled: audio.selected !== null && audio.selected.isSoftphone
        proxyModel: DesktopAudioController.ringtoneSpeakersProxy
        sourceList: DesktopAudioController.ringtoneSpeakers
        currentDevice: DesktopAudioController.ringtoneSpeaker
    }

    LinkButton {
        objectName: "advancedAudioLink"
        visible: !audio.rdpMode
        text: qsTr("Advanced Audio Settings")
        onClicked: MainFormController.openAdvancedAudioSettingsPopup()
    }
}
