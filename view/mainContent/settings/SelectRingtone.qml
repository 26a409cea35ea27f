import QtQuick
import QtQuick.Layouts
import net.vesmor.theme
import "../../vxComponents"

// One ringtone choice: the list of tones, a test button and an upload.
ColumnLayout {
    id: select

    property string title: qsTr("Select Ringtone")
    property bool interactive: false
    property bool playing: false
    property alias currentIndex: box.currentIndex
    property int ringtoneIndex: 0
    readonly property alias testButton: testButton

    signal ringtoneSelected(int index)
    signal fileSelected(url fileUrl)
    signal testRingtone()

    SettingsHeadline { text: select.title }

    RowLayout {
        Layout.fillWidth: true
        spacing: 5

        SettingsComboBox {
            id: box
            objectName: "ringtoneBox"
            Layout.fillWidth: true
            enabled: select.interactive
            model: DesktopAudioController.ringtones
            textRole: "shortDisplay"
            currentIndex: select.ringtoneIndex
            onActivated: index => select.ringtoneSelected(index)
        }
        ImageButton {
            id: testButton
            objectName: "testButton"
            Layout.preferredWidth: 60
            Layout.preferredHeight: 40
            enabled: select.interactive && select.ringtoneIndex !== 0
            opacity: enabled ? 1.0 : 0.2
            iconName: select.playing ? "stop" : "play_arrow"
            onClicked: select.testRingtone()
        }
        ImageButton {
            objectName: "uploadButton"
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            enabled: select.interactive
            opacity: enabled ? 1.0 : 0.2
            iconName: "upload"
            onClicked: fileDialog.open()
        }
    }

    LazyFileDialog {
        id: fileDialog
        selectFolder: false
        selectMultiple: false
        folder: shortcuts["home"] !== undefined ? shortcuts["home"] : ""
        nameFilters: [qsTr("WAV Files (*.wav)")]
        onAccepted: (folder, urls) => { if (urls.length > 0) select.fileSelected(urls[0]) }
    }
}
