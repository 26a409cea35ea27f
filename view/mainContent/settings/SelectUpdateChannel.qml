import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../../vesmor"
import "../../vxComponents"

// Switches the update channel: to beta, to a channel the maker named, or
// back to stable (which downloads the stable build and restarts).
FullsizePopup {
    id: popup

    // The maker's community forum, linked from the beta text.
    readonly property string forumUrl: "https://forum.vesmor.net/"
    readonly property bool betaMode: UpdateController.channel !== UpdateController.defaultChannel
    property bool customEntry: false
    property bool resetting: false
    readonly property string mode: resetting ? "resetting"
                                    : customEntry ? "custom"
                                    : betaMode ? "toStable" : "toBeta"

    objectName: "SelectUpdateChannel"

    function confirm() {
        if (popup.mode === "custom") {
            UpdateController.checkChannelExists(TextConverter.toPlainTextSingleLine(channelField.text))
        } else if (!popup.betaMode) {
            UpdateController.checkChannelExists(UpdateController.betaChannel)
        } else {
            popup.resetting = true
            UpdateController.resetToDefault()
        }
    }

    function other() {
        if (popup.mode === "custom")
            popup.customEntry = false
        else
            popup.close()
    }

    Connections {
        target: UpdateController
        function onChannelChecked(exists, channel) {
            if (exists) {
                UpdateController.channel = channel
                UpdateController.doCheck(true, true)
                popup.close()
            } else {
                ToastController.warningQml("SelectUpdateChannel",
                                           qsTr("Update Channel \"%1\" does not exist").arg(channel))
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 20

        ViewHeader {
            Layout.fillWidth: true
            objectName: "header"
            title: popup.mode === "resetting" ? qsTr("Resetting to stable")
                 : popup.mode === "custom" ? qsTr("Select Custom Update Channel")
                 : popup.mode === "toStable" ? qsTr("Switch back to stable Channel")
                 : qsTr("Become a Beta Tester")
            showCloseButton: true
            onCloseButtonClicked: popup.close()
        }

        Text {
            objectName: "information"
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            wrapMode: Text.WordWrap
            color: VesmorTheme.text1
            // Our own texts only: styled on purpose, nothing from outside.
            textFormat: Text.StyledText
            linkColor: VesmorTheme.textLink
            text: popup.mode === "resetting"
                  ? qsTr("Please wait, the client will restart automatically once downloading is finished.")
                  : popup.mode === "custom"
                    ? qsTr("If you received a special update channel name from vesmor, you can enter it here. If you don't know what to do, just click on cancel.")
                    : popup.mode === "toStable"
                      ? qsTr("The client will now download the latest Stable version and install it.<br><br><b>WARNING</b><br> If you are actually using a newer Beta version, you may need to reset your profile and you will loose all your local configuration!")
                      : qsTr("You are about to become a vesmor Client beta Tester. This means you will receive new features faster, but you will also receive software with bugs. You have been warned!")
                        + "<br><br>" + qsTr("For more information about current release notes and for Feedback, please go to ")
                        + "<a href=\"" + popup.forumUrl + "\">" + qsTr("vesmor Forum") + "</a>"
                        + qsTr(" After switching, the client will check if a newer beta is available and present it as normal update.")
            onLinkActivated: function(link) { Qt.openUrlExternally(link) }
            HoverHandler { cursorShape: parent.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor }
        }

        Text {
            objectName: "customLink"
            Layout.leftMargin: 20
            visible: popup.mode === "toBeta"
            text: qsTr("I want to use another channel")
            font.underline: true
            color: VesmorTheme.textLink
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: popup.customEntry = true
            }
        }

        TextField {
            id: channelField
            objectName: "channelField"
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            visible: popup.mode === "custom"
        }

        Item { Layout.fillHeight: true }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 20
            spacing: 30
            visible: popup.mode !== "resetting"

            Button {
                objectName: "otherButton"
                Layout.fillWidth: true
                text: popup.mode === "custom" ? qsTr("Cancel")
                    : popup.mode === "toStable" ? qsTr("No, stay on beta")
                    : qsTr("No, stay on stable")
                onClicked: popup.other()
            }
            Button {
                objectName: "confirmButton"
                Layout.fillWidth: true
                text: popup.mode === "custom" ? qsTr("Yes, enable Channel")
                    : popup.mode === "toStable" ? qsTr("Yes, switch to stable")
                    : qsTr("Yes, switch to beta")
                onClicked: popup.confirm()
            }
        }
    }
}
