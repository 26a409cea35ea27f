import QtQuick
import QtQuick.Layouts
import QtMultimedia
import "../../vesmor"
import "."

// The live video of the doorbell selected in the roster over the whole
// window. Only addresses the doorbell video may use are played; closing the
// popup stops the video.
FullsizePopup {
    id: popup
    objectName: "DoorbellPopup"

    readonly property var doorbell: RosterController.selectedDoorbell.item
    readonly property string videoSource: doorbell && VideoFormController.canOpenDoorbellVideo(doorbell.fullVideoUrl)
                                          ? doorbell.fullVideoUrl : ""
    readonly property alias player: player

    onOpened: {
        if (videoSource !== "")
            player.play()
    }
    onClosed: player.stop()

    MediaPlayer {
        id: player
        source: popup.videoSource
        videoOutput: videoOutput
    }

    contentItem: ColumnLayout {
        spacing: 0

        ViewHeader {
            objectName: "doorbellPopupHeader"
            Layout.fillWidth: true
            title: popup.doorbell ? popup.doorbell.fullName : ""
            showCloseButton: true
            onCloseButtonClicked: popup.close()
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: "black"

            VideoOutput {
                id: videoOutput
                objectName: "doorbellVideo"
                anchors.fill: parent
                fillMode: VideoOutput.PreserveAspectFit
            }
        }
    }
}
