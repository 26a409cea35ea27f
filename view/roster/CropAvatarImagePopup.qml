import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../vxComponents"

// Crops a square out of a chosen picture and makes it the avatar of a
// roster item or a contact.
Popup {
    id: popup
    objectName: "CropAvatarPopup"

    property url imagePath
    property string rosterItemName: ""
    property var rosterItemProxy: null
    property var contactProxy: null
    property var callback: null
    readonly property alias shownImage: image
    readonly property alias selection: selection

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 600
    height: parent ? parent.height : 500
    modal: true
    closePolicy: Popup.CloseOnEscape

    background: Rectangle { color: VesmorTheme.background1 }

    function finish() {
        selection.visible = false
        image.source = ""
        close()
    }

    function accept() {
        const scale = image.sourceSize.height / image.height
        const bytes = RosterController.cropAvatar(imagePath, Math.round(selection.x * scale),
                                                  Math.round(selection.y * scale),
                                                  Math.round(selection.width * scale))
        if (rosterItemName !== "") {
            const found = RosterController.findItem(rosterItemName)
            if (found.item)
                found.item.doChangeAvatar(bytes)
        } else if (rosterItemProxy && rosterItemProxy.item) {
            rosterItemProxy.item.doChangeAvatar(bytes)
        } else if (contactProxy && contactProxy.item) {
            contactProxy.item.doChangeAvatar(bytes)
        }
        finish()
    }

    // The shown size of a picture of that size: portraits 200 high, any
    // other 300 wide.
    function shownSize(source) {
        if (source.width <= 0 || source.height <= 0)
            return Qt.size(0, 0)
        if (source.height > source.width)
            return Qt.size(200 * source.width / source.height, 200)
        return Qt.size(300, 300 * source.height / source.width)
    }

    function placeSelection() {
        const shown = shownSize(image.sourceSize)
        const side = Math.min(shown.width, shown.height)
        selection.width = side
        selection.height = side
        selection.x = (shown.width - side) / 2
        selection.y = (shown.height - side) / 2
        selection.visible = true
    }

    onOpened: image.source = imagePath

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 20

        Item {
            id: frame
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: image.width
            Layout.preferredHeight: image.height

            Image {
                id: image
                objectName: "cropImage"
                autoTransform: true
                asynchronous: false
                cache: false
                width: status === Image.Ready ? popup.shownSize(sourceSize).width : 0
                height: status === Image.Ready ? popup.shownSize(sourceSize).height : 0
                onStatusChanged: {
                    if (status === Image.Error) {
                        ToastController.warningQml(popup.objectName,
                                                   qsTr("The file you selected can not be used as avatar, please select another one."),
                                                   "InvalidAvatar")
                        popup.finish()
                    } else if (status === Image.Ready) {
                        popup.placeSelection()
                    }
                }
            }

            Rectangle {
                id: selection
                objectName: "cropSelection"
                visible: false
                color: "#35f44242"
                border.color: "red"
                border.width: 2
                radius: width * 0.1

                MouseArea {
                    anchors.fill: parent
                    drag.target: selection
                    drag.minimumX: 0
                    drag.minimumY: 0
                    drag.maximumX: image.width - selection.width
                    drag.maximumY: image.height - selection.height
                }

                Rectangle {
                    id: handle
                    objectName: "cropHandle"
                    width: 15
                    height: 15
                    color: "red"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    MouseArea {
                        anchors.fill: parent
                        property real startX: 0
                        property real startSide: 0
                        onPressed: function(event) {
                            startX = mapToItem(frame, event.x, event.y).x
                            startSide = selection.width
                        }
                        onPositionChanged: function(event) {
                            const x = mapToItem(frame, event.x, event.y).x
                            const limit = Math.min(image.width - selection.x, image.height - selection.y)
                            const side = Math.max(30, Math.min(limit, startSide + x - startX))
                            selection.width = side
                            selection.height = side
                        }
                    }
                }
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 20
            Button {
                objectName: "cropCancel"
                text: qsTr("Cancel")
                onClicked: popup.finish()
            }
            Button {
                objectName: "cropOk"
                text: qsTr("OK")
                enabled: account.isOnline && selection.visible
                onClicked: popup.accept()
            }
        }
    }
}
