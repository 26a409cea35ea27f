import QtQuick
import QtQuick.Layouts
import "../../vxComponents"

// One audio file of a journal entry (a call recording or a voicemail): its
// name and the buttons that play, stop, download or hand it to the
// desktop's player. The services behind the entry's request signals do the
// work; the buttons follow the entry's playback state.
RowLayout {
    id: row

    // A recording or voicemail entry; null shows the name alone.
    property var audio: null
    property string fileName: ""
    // Whether the file's requests are heard yet: a voicemail's only once the
    // server has described it.
    property bool ready: true
    // The entry's playback states.
    readonly property int playing: 0
    readonly property int stopped: 1
    readonly property int requestPlaying: 2
    readonly property bool idle: audio === null || audio.state === stopped

    spacing: 4

    Text {
        objectName: "audioFileName"
        Layout.fillWidth: true
        text: row.fileName
        elide: Text.ElideMiddle
        color: VesmorTheme.text2
    }
    ImageButton {
        objectName: "playButton"
        visible: row.audio !== null
        enabled: row.ready && row.idle
        iconName: "play_arrow"
        tooltipText: qsTr("Play")
        onClicked: row.audio.doPlay()
    }
    ImageButton {
        objectName: "stopButton"
        visible: row.audio !== null
        enabled: row.ready && !row.idle
        iconName: "stop"
        tooltipText: qsTr("Stop")
        onClicked: row.audio.doStop()
    }
    ImageButton {
        objectName: "downloadButton"
        visible: row.audio !== null
        enabled: row.ready
        iconName: "get_app"
        tooltipText: qsTr("Download")
        onClicked: row.audio.doDownload()
    }
    ImageButton {
        objectName: "openInPlayerButton"
        visible: row.audio !== null
        enabled: row.ready
        iconName: "open_in_new"
        tooltipText: qsTr("Open in default Player")
        onClicked: row.audio.doOpenInApp()
    }
}
