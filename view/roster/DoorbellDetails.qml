import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../vxComponents"
import "../mainContent/settings" as Settings

// The details of the doorbell selected in the roster: name, extension,
// whether the door opens from here, the camera's still image and its video.
// The video opens only for web and streaming addresses; for any other the
// view says that the stream is not supported.
Rectangle {
    id: details
    objectName: "DoorbellDetails"

    readonly property var doorbell: RosterController.selectedDoorbell.item
    readonly property bool hasVideo: doorbell !== null && doorbell !== undefined && doorbell.videoUrl !== ""
    readonly property bool videoSupported: hasVideo && VideoFormController.canOpenDoorbellVideo(doorbell.fullVideoUrl)

    color: VesmorTheme.background1

    ViewHeader {
        id: header
        objectName: "doorbellHeader"
        anchors.top: parent.top
        width: parent.width
        title: details.doorbell ? details.doorbell.fullName : ""
        showBackButton: MainFormController.appState === "miniMode"
        showCloseButton: MainFormController.appState !== "miniMode"
        onBackButtonClicked: MainFormController.goBack()
        onCloseButtonClicked: MainFormController.goBack()
    }

    Flickable {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.topMargin: 10
        width: parent.width
        contentHeight: column.implicitHeight + 20
        clip: true

        ColumnLayout {
            id: column
            x: 10
            width: parent.width - 20
            spacing: 10

            RowLayout {
                Layout.fillWidth: true
                ColumnLayout {
                    Layout.fillWidth: true
                    Text { text: qsTr("Details"); color: VesmorTheme.text1; font.bold: true }
                    Text { text: qsTr("Doorbell"); color: VesmorTheme.text2 }
                }
                ImageButton {
                    objectName: "doorbellFavorite"
                    Layout.preferredWidth: 24
                    Layout.preferredHeight: 24
                    iconName: "star_border"
                    checkedIconName: "star"
                    checked: details.doorbell ? details.doorbell.isFavorite : false
                    tooltipText: checked ? qsTr("Remove from favorites") : qsTr("Add to favorites")
                    onClicked: {
                        if (account.isOffline) {
                            ToastController.warningQml(objectName, qsTr("Can not set to favorite. You're offline"),
                                                       "setFavoriteFailedOffline")
                            return
                        }
                        details.doorbell.toggleFavorite()
                    }
                }
            }
            RowLayout {
                spacing: 10
                AvatarComponent {
                    Layout.preferredWidth: 64
                    Layout.preferredHeight: 64
                    contact: details.doorbell
                }
                TextButton {
                    objectName: "generateAvatarButton"
                    text: qsTr("Generate avatar")
                    buttonEnabled: !account.isOffline && details.doorbell !== null
                    onClicked: if (buttonEnabled)
                                   details.doorbell.doChangeAvatar(RosterController.generateAvatar(details.doorbell.fullName))
                }
                TextButton {
                    objectName: "selectImageButton"
                    text: qsTr("Select image")
                    buttonEnabled: !account.isOffline && details.doorbell !== null
                    onClicked: if (buttonEnabled)
                                   avatarDialogs.openFileDialog()
                }
            }
            GridLayout {
                columns: 2
                columnSpacing: 20
                Text { text: qsTr("Name"); color: VesmorTheme.text2 }
                Text {
                    objectName: "doorbellName"
                    color: VesmorTheme.text1
                    text: details.doorbell ? details.doorbell.fullName : ""
                }
                Text { text: qsTr("Extension"); color: VesmorTheme.text2 }
                Text {
                    objectName: "doorbellExtension"
                    color: VesmorTheme.text1
                    text: details.doorbell ? details.doorbell.phoneNumber : ""
                }
                Text { text: qsTr("Can open"); color: VesmorTheme.text2 }
                Text {
                    objectName: "doorbellCanOpen"
                    color: VesmorTheme.text1
                    text: details.doorbell && details.doorbell.canOpen ? qsTr("Yes") : qsTr("No")
                }
            }
            Text { text: qsTr("Doorbell video"); color: VesmorTheme.text2 }
            DoorbellStillImage {
                objectName: "DoorbellStillImage"
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
                source: details.doorbell ? details.doorbell.imageUrl : ""
            }
            TextButton {
                objectName: "openVideoButton"
                text: qsTr("Open Video")
                iconName: "fullscreen"
                buttonEnabled: details.videoSupported
                onClicked: {
                    if (buttonEnabled)
                        VideoFormController.openDoorbellVideo(details.doorbell.fullName, details.doorbell.fullVideoUrl)
                }
            }
            Text {
                objectName: "videoNotSupported"
                Layout.fillWidth: true
                visible: details.hasVideo && !details.videoSupported
                wrapMode: Text.WordWrap
                color: VesmorTheme.highlightRed
                text: qsTr("This video stream is not supported. Please use a web address (http or https) or a streaming address (rtsp or rtsps).")
            }
        }
    }

    Settings.AvatarFileDialogs {
        id: avatarDialogs
        rosterItemProxy: RosterController.selectedDoorbell
    }
}
