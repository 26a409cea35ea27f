import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
// After QtQuick: this folder's plain-text Text, not QtQuick's.
import "."

// A preview of the files chosen for sending with a strip of thumbnails.
Rectangle {
    id: preview

    property bool hasPreviewImage: false
    property string previewImage: ""
    property string fileIcon: ""
    property string fileName: ""
    property string fileSize: ""
    property var fileModel: null
    readonly property alias strip: strip

    signal forceInputFocus()
    signal clearFiles()
    signal removeSelected()
    signal removeById(var id)
    signal selectInfoById(var id)
    signal removeFocus()

    anchors.fill: parent
    color: VesmorTheme.background1

    function close() {
        visible = false
        clearFiles()
        forceInputFocus()
    }

    Shortcut {
        sequences: [StandardKey.Cancel]
        enabled: preview.visible
        context: Qt.WindowShortcut
        onActivated: preview.close()
        onActivatedAmbiguously: preview.close()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 10

        Text {
            Layout.fillWidth: true
            text: qsTr("Preview")
            font.pointSize: VesmorTheme.fontBigger
            color: VesmorTheme.text1
            elide: Text.ElideRight
        }

        Image {
            objectName: "previewImage"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: preview.hasPreviewImage
            source: preview.hasPreviewImage ? "data:image/jpg;base64," + preview.previewImage : ""
            fillMode: Image.PreserveAspectFit
        }

        Rectangle {
            objectName: "fileBox"
            Layout.fillWidth: true
            Layout.preferredHeight: 70
            visible: !preview.hasPreviewImage
            radius: 10
            color: VesmorTheme.highlightBorder

            RowLayout {
                anchors.fill: parent
                anchors.margins: 10
                spacing: 10
                MaterialIcon { objectName: "previewFileIcon"; icon: preview.fileIcon; color: VesmorTheme.text1 }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Text {
                        objectName: "previewFileName"
                        Layout.fillWidth: true
                        text: qsTr("Filename: %1").arg(preview.fileName)
                        textFormat: Text.PlainText
                        elide: Text.ElideMiddle
                        font.pointSize: VesmorTheme.fontBasePointSize
                        color: VesmorTheme.text1
                    }
                    Text {
                        objectName: "previewFileSize"
                        Layout.fillWidth: true
                        text: qsTr("Filesize: %1").arg(preview.fileSize)
                        font.pointSize: VesmorTheme.fontSmaller
                        color: VesmorTheme.text2
                    }
                }
            }
        }

        Item { Layout.fillHeight: !preview.hasPreviewImage }

        VxListView {
            id: strip
            objectName: "strip"
            Layout.fillWidth: true
            Layout.preferredHeight: 70
            orientation: ListView.Horizontal
            spacing: 10
            scrollbarEnabled: false
            model: preview.fileModel
            highlightFollowsCurrentItem: true
            highlight: Item {}

            ScrollBar.horizontal: ScrollBar {
                height: VesmorTheme.scrollbarWidth
                stepSize: account.environment.macPlatformControllerAvailable ? 0.01 : 0
            }

            onCurrentIndexChanged: {
                if (currentIndex >= 0 && currentIndex < count && currentItem)
                    preview.selectInfoById(currentItem.fileId)
            }

            Keys.onRightPressed: if (currentIndex < count - 1) currentIndex = currentIndex + 1
            Keys.onLeftPressed: if (currentIndex > 0) currentIndex = currentIndex - 1
            Keys.onDeletePressed: if (activeFocus) preview.removeSelected()
            Keys.onDownPressed: {
                focus = false
                preview.forceInputFocus()
            }

            delegate: ImageButton {
                id: thumb

                required property var model
                required property int index
                readonly property var info: model.info !== undefined ? model.info : model.modelData
                readonly property var fileId: info ? info.id : undefined

                width: 70
                height: 70
                imageWidth: 70
                imageHeight: 70
                touchImageWidth: 70
                touchImageHeight: 70
                fillMode: Image.PreserveAspectCrop
                tooltipText: qsTr("Show file info")
                Component.onCompleted: {
                    if (info && info.hasPreviewImage())
                        imageSource = "data:image/jpg;base64," + info.previewImageBase64()
                    else if (info)
                        iconName = info.fileIcon()
                }
                onClicked: {
                    preview.selectInfoById(fileId)
                    strip.currentIndex = index
                    strip.forceActiveFocus()
                    preview.removeFocus()
                }

                ImageButton {
                    objectName: "removeButton"
                    anchors.top: parent.top
                    anchors.right: parent.right
                    width: 24
                    height: 24
                    implicitWidth: 24
                    iconName: "close"
                    iconColor: VesmorTheme.highlightRed
                    backgroundColor: VesmorTheme.background1
                    tooltipText: qsTr("Remove the file")
                    onClicked: preview.removeById(thumb.fileId)
                }
            }

            // The frame of the current thumbnail lies above the thumbnails.
            Rectangle {
                objectName: "currentFrame"
                z: 10
                parent: strip.contentItem
                x: strip.currentItem ? strip.currentItem.x : 0
                width: 70
                height: 70
                visible: strip.currentItem !== null
                color: "transparent"
                border.width: 2
                border.color: VesmorTheme.highlightRed
            }

            // The wheel scrolls the strip sideways.
            MouseArea {
                anchors.fill: parent
                enabled: account.environment.isDesktop
                acceptedButtons: Qt.MiddleButton
                onWheel: (wheel) => {
                    const bar = strip.ScrollBar.horizontal
                    if (wheel.angleDelta.y > 0)
                        bar.decrease()
                    else
                        bar.increase()
                }
            }
        }
    }
}
