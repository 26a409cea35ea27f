import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.vesmor.theme
import "../../../vesmor"
import "../../vxComponents"

// Follows a headset vendor's enabling: a progress view while it runs; on
// failure the reason, "Try again" and "Stop and ignore". Closes once
// support is enabled.
FullsizePopup {
    id: popup
    objectName: "HeadsetPopup"

    property string reason: ""
    property string explanation: ""
    property string initialState: "enablingInProgress"
    property var headset: null
    property var callback: null

    contentItem: Item {
        id: content
        objectName: "headsetPopupContent"
        state: popup.initialState

        states: [
            State { name: "enablingInProgress" },
            State { name: "enablingFailed" }
        ]

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 20
            spacing: 15

            Text {
                objectName: "headsetPopupTitle"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                font.pixelSize: 20
                color: VesmorTheme.text1
                text: content.state === "enablingFailed" ? popup.reason : qsTr("Enabling Support")
            }
            Text {
                objectName: "progressText"
                Layout.fillWidth: true
                visible: content.state === "enablingInProgress"
                wrapMode: Text.Wrap
                color: VesmorTheme.text1
                text: qsTr("Please wait while we're activating the necessary services.")
            }
            ProgressBar {
                objectName: "progressBar"
                Layout.fillWidth: true
                visible: content.state === "enablingInProgress"
                indeterminate: true
            }
            Text {
                objectName: "explanationText"
                Layout.fillWidth: true
                visible: content.state === "enablingFailed"
                wrapMode: Text.Wrap
                color: VesmorTheme.text1
                // The vendor's own explanation, with links to its help pages.
                textFormat: Text.StyledText
                text: popup.explanation
                onLinkActivated: link => Qt.openUrlExternally(link)
            }
            Item { Layout.fillHeight: true }
            RowLayout {
                visible: content.state === "enablingFailed"
                spacing: 10
                Button {
                    objectName: "tryAgainButton"
                    text: qsTr("Try again")
                    onClicked: {
                        content.state = "enablingInProgress"
                        if (popup.headset)
                            popup.headset.doConfigure()
                    }
                }
                Button {
                    objectName: "ignoreButton"
                    text: qsTr("Stop and ignore %1 in future").arg(popup.headset ? popup.headset.vendorName : "")
                    onClicked: {
                        if (popup.headset)
                            popup.headset.doIgnore()
                        popup.close()
                    }
                }
            }
        }
    }

    Connections {
        target: popup.headset
        function onSupportEnabled() { popup.close() }
        function onEnablingFailed(reason, explanation) {
            popup.reason = reason
            popup.explanation = explanation
            content.state = "enablingFailed"
        }
    }

    onClosed: DesktopAudioController.stopTestingRingtone()
}
