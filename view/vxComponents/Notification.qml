import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import net.vesmor.theme
// After QtQuick: this folder's plain-text Text, not QtQuick's.
import "."

// The base of every notification window. The notification controller places
// the window and sets notificationId and the properties of the derived
// components; the window fades in, closes itself after closeTimeout unless
// alwaysActive, and reports its end with closeNotification.
Window {
    id: notification

    property string notificationId: ""
    property var entryProxy: null
    property string title: ""
    property string subTitle: ""
    property color titleColor: VesmorTheme.text1
    property color subTitleColor: VesmorTheme.text2
    property string closeImage: "close"
    property color closeImageColor: VesmorTheme.text2
    property string icon: ""
    property string subTitleIcon: ""
    property Component avatarItem: null
    property bool closable: true
    property bool alwaysActive: true
    property int closeTimeout: 1000
    default property alias content: contentColumn.data
    property alias buttons: buttonRow.data
    property var defaultAction: null
    property bool closing: false

    signal clickedOnNotification()
    signal closeNotification(var window)

    readonly property var controller: NotificationController

    visible: true
    opacity: 0
    x: 0
    y: 0
    width: controller ? controller.notificationWidth : 390
    height: controller ? controller.notificationHeight : 270
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    flags: controller ? controller.idleWindowFlags : (Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint)
    color: VesmorTheme.background1

    function setActiveWindowFlags() {
        if (controller)
            flags = controller.activeWindowFlags
    }

    // immediately: no fade-out.
    function close(immediately) {
        if (closing)
            return
        closeTimer.stop()
        if (immediately) {
            closing = true
            closeNotification(notification)
        } else {
            fadeOut.start()
        }
    }

    onAlwaysActiveChanged: {
        if (alwaysActive)
            closeTimer.stop()
        else if (!fadeIn.running)
            closeTimer.restart()
    }

    NumberAnimation {
        id: fadeIn
        objectName: "fadeIn"
        target: notification
        property: "opacity"
        from: 0
        to: 1
        duration: 250
        running: true
        onFinished: if (!notification.alwaysActive) closeTimer.start()
    }
    NumberAnimation {
        id: fadeOut
        objectName: "fadeOut"
        target: notification
        property: "opacity"
        to: 0
        duration: 250
        onFinished: {
            notification.closing = true
            notification.closeNotification(notification)
        }
    }
    Timer {
        id: closeTimer
        objectName: "closeTimer"
        interval: Math.max(0, notification.closeTimeout)
        repeat: false
        onTriggered: notification.close(false)
    }

    Menu {
        id: contextMenu
        objectName: "notificationMenu"
        MenuItem {
            objectName: "closeMenuItem"
            text: qsTr("Close")
            onTriggered: notification.close(false)
        }
        MenuItem {
            objectName: "closeAllMenuItem"
            text: qsTr("Close all")
            onTriggered: if (notification.controller) notification.controller.closeAllNotifications()
        }
    }

    MouseArea {
        id: dragArea
        objectName: "notificationMouseArea"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        property point pressPos
        property bool dragged: false
        onPressed: function(mouse) { pressPos = Qt.point(mouse.x, mouse.y); dragged = false }
        onPositionChanged: function(mouse) {
            if (!(mouse.buttons & Qt.LeftButton))
                return
            const dx = mouse.x - pressPos.x
            const dy = mouse.y - pressPos.y
            if (Math.abs(dx) + Math.abs(dy) > 3) {
                dragged = true
                notification.x += dx
                notification.y += dy
            }
        }
        onClicked: function(mouse) {
            if (mouse.button === Qt.RightButton) {
                contextMenu.popup()
            } else if (!dragged) {
                notification.clickedOnNotification()
                if (notification.defaultAction)
                    notification.defaultAction()
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Loader {
                active: notification.avatarItem !== null
                sourceComponent: notification.avatarItem
            }
            MaterialIcon {
                visible: notification.icon !== ""
                icon: notification.icon
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    objectName: "notificationTitle"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.bold: true
                    color: notification.titleColor
                    text: notification.title
                }
                RowLayout {
                    visible: notification.subTitle !== ""
                    MaterialIcon {
                        visible: notification.subTitleIcon !== ""
                        icon: notification.subTitleIcon
                    }
                    Text {
                        objectName: "notificationSubTitle"
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: notification.subTitleColor
                        text: notification.subTitle
                    }
                }
            }
            ImageButton {
                objectName: "notificationCloseButton"
                visible: notification.closable
                width: 24
                height: 24
                iconName: notification.closeImage
                iconColor: notification.closeImageColor
                onClicked: notification.close(true)
            }
        }
        ColumnLayout {
            id: contentColumn
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        RowLayout {
            id: buttonRow
            Layout.fillWidth: true
        }
    }
}
