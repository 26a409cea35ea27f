import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.vesmor.theme
import net.vesmor.abstractHeadset
import "../../vxComponents"

// The busylight's settings: ring tone and volume with a test button, and the
// state of switching its support on.
Popup {
    id: popup
    objectName: "KuandoPopup"

    property var headset: null
    property string initialState: "enablingInProgress"
    property string reason: ""
    property string explanation: ""
    property var callback: null

    readonly property var ringtoneNames: ["NoJingle", "OpenOffice", "Quiet", "Funky", "FairyTale", "KuandoTrain",
        "TelephoneNordic", "TelephoneOriginal", "TelephonePickMeUp", "IM1", "IM2"]
    readonly property var volumeNames: [qsTr("Default"), qsTr("Mute"), qsTr("Low"), qsTr("Middle"), qsTr("High"),
        qsTr("Max")]

    // The state of the content: "enablingInProgress", "enablingIsDone" or
    // "enablingFailed".
    property alias contentState: column.state

    bodyHeight: column.implicitHeight + 30

    onClosed: {
        if (headset && headset.ringtonePlaying)
            headset.stopRingtone()
    }

    Connections {
        target: popup.headset
        function onSupportEnabled() { column.state = "enablingIsDone" }
        function onEnablingFailed(reason, explanation) {
            popup.reason = reason
            popup.explanation = explanation
            column.state = "enablingFailed"
        }
        function onSupportDisabled() { popup.close() }
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 15
        spacing: 10

        // Enabling the busylight ends at once: it may be done before we open.
        state: popup.initialState === "enablingInProgress" && popup.headset && popup.headset.enabled
               ? "enablingIsDone" : popup.initialState
        states: [
            State { name: "enablingInProgress" },
            State { name: "enablingIsDone" },
            State { name: "enablingFailed" }
        ]

        Text {
            objectName: "kuandoTitle"
            color: VesmorTheme.text1
            Layout.fillWidth: true
            text: column.state === "enablingFailed" ? popup.reason
                  : column.state === "enablingIsDone" ? (popup.headset ? popup.headset.vendorName : "")
                  : qsTr("Enabling Support")
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pointSize: VesmorTheme.fontBigger
        }

        // While support is being switched on.
        ColumnLayout {
            visible: column.state === "enablingInProgress"
            Layout.fillWidth: true
            Text {
                color: VesmorTheme.text1
                Layout.fillWidth: true
                text: qsTr("Please wait while we're activating the necessary services.")
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
            }
            ProgressBar {
                Layout.fillWidth: true
                indeterminate: true
            }
        }

        // Support runs: the ring tone of incoming calls.
        GridLayout {
            visible: column.state === "enablingIsDone"
            Layout.fillWidth: true
            columns: 2
            columnSpacing: 10

            Text {
                color: VesmorTheme.text1
                text: qsTr("Ringtone")
                textFormat: Text.PlainText
            }
            SettingsComboBox {
                id: toneBox
                objectName: "kuandoRingtoneBox"
                Layout.fillWidth: true
                model: popup.ringtoneNames
                currentIndex: popup.headset ? popup.headset.ringtoneIndex : 0
                onActivated: index => { if (popup.headset) popup.headset.ringtoneIndex = index }
            }

            Text {
                color: VesmorTheme.text1
                text: qsTr("Volume")
                textFormat: Text.PlainText
            }
            SettingsComboBox {
                id: volumeBox
                objectName: "kuandoVolumeBox"
                Layout.fillWidth: true
                model: popup.volumeNames
                currentIndex: popup.headset ? popup.headset.ringtoneVolumeIndex : 0
                onActivated: index => { if (popup.headset) popup.headset.ringtoneVolumeIndex = index }
            }

            Item { width: 1; height: 1 }
            Button {
                objectName: "kuandoTestButton"
                readonly property bool playing: popup.headset ? popup.headset.ringtonePlaying : false
                text: playing ? qsTr("Stop") : qsTr("Play")
                onClicked: {
                    if (!popup.headset)
                        return
                    if (playing)
                        popup.headset.stopRingtone()
                    else
                        popup.headset.playRingtone()
                }
            }
        }

        // Switching support on failed.
        Text {
            objectName: "kuandoExplanation"
            color: VesmorTheme.text1
            visible: column.state === "enablingFailed" && text.length > 0
            Layout.fillWidth: true
            text: popup.explanation
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
        }

        // Wraps where the ignore button's long text does not fit.
        Flow {
            Layout.fillWidth: true
            layoutDirection: Qt.RightToLeft
            spacing: 10
            Button {
                objectName: "kuandoCloseButton"
                text: qsTr("Close")
                onClicked: popup.close()
            }
            Button {
                objectName: "kuandoIgnoreButton"
                visible: column.state === "enablingFailed"
                text: qsTr("Stop and ignore %1 in future").arg(popup.headset ? popup.headset.vendorName : "")
                onClicked: {
                    if (popup.headset)
                        popup.headset.doIgnore()
                    popup.close()
                }
            }
            Button {
                objectName: "kuandoRetryButton"
                visible: column.state === "enablingFailed"
                text: qsTr("Try again")
                onClicked: {
                    column.state = "enablingInProgress"
                    if (popup.headset)
                        popup.headset.doConfigure()
                }
            }
        }
    }
}
