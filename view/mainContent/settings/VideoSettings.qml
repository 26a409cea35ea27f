import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.vesmor.theme
import "../../vxComponents"

// The virtual background the video app lays behind the camera picture: the
// user's own picture first (when there is one), then the built-in ones.
// Nothing can be changed during a call.
SettingsSection {
    id: page
    objectName: "VideoSettings"
    title: qsTr("Video")

    readonly property bool callActive: account.calls.callsCount > 0

    SettingsHeadline { text: qsTr("Background") }

    Text {
        objectName: "callWarning"
        Layout.fillWidth: true
        visible: page.callActive
        text: qsTr("Video settings are blocked while phoning")
        textFormat: Text.PlainText
        color: VesmorTheme.highlightRed
        wrapMode: Text.WordWrap
    }

    LinkButton {
        objectName: "selectCustomBackground"
        text: qsTr("Select custom background")
        enabled: !page.callActive && account.isOnline
        onClicked: fileDialog.open()
    }

    LazyFileDialog {
        id: fileDialog
        nameFilters: [qsTr("Image files (*.jpg *.png *.jpeg )")]
        onAccepted: function(folder, urls) {
            if (urls.length > 0)
                VideoFormController.selectCustomBackground(String(urls[0]))
        }
    }

    GridLayout {
        id: grid
        objectName: "backgroundGrid"
        Layout.fillWidth: true
        Layout.topMargin: 10
        columns: MainFormController.appState === "miniMode" ? 2 : 4
        enabled: !page.callActive

        readonly property real cellWidth: (width - (columns - 1) * columnSpacing) / columns

        ImageButton {
            objectName: "background_custom"
            visible: VideoFormController.customBackgroundImage !== ""
            Layout.preferredWidth: grid.cellWidth
            Layout.preferredHeight: grid.cellWidth - 36
            imageSource: visible ? "data:image/jpg;base64," + VideoFormController.customBackgroundImage : ""
            disabledSource: imageSource
            tooltipText: qsTr("Custom Background")
            checked: VideoFormController.videoBackground === "custom"
            cBorder.width: checked ? 4 : 0
            cBorder.color: VesmorTheme.highlightRed
            onClicked: VideoFormController.videoBackground = "custom"
        }

        Repeater {
            model: VideoFormController.videoBackgrounds
            delegate: ImageButton {
                required property var modelData
                objectName: "background_" + modelData.name
                Layout.preferredWidth: grid.cellWidth
                Layout.preferredHeight: grid.cellWidth - 36
                imageSource: "/backgrounds/" + modelData.fileName
                disabledSource: imageSource
                tooltipText: modelData.tooltip
                checked: modelData.name === VideoFormController.videoBackground
                cBorder.width: checked ? 4 : 0
                cBorder.color: VesmorTheme.highlightRed
                onClicked: VideoFormController.videoBackground = modelData.name
            }
        }
    }
}
