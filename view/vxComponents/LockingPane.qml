import QtQuick
import QtQuick.Controls
// After QtQuick: this folder's plain-text Text, not QtQuick's.
import "."

// Covers the window while a locking request is pending: a running bar at
// first, a darkened cover with "Loading ..." once the user clicks into it.
Popup {
    id: pane

    property alias state: inner.state

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: false
    closePolicy: Popup.NoAutoClose
    padding: 0
    background: Item {}

    Connections {
        target: UIRequestController
        function onLockUi() { inner.state = "locked" }
        function onUnlockUi() { inner.state = "unlocked" }
    }

    Item {
        id: inner
        anchors.fill: parent
        state: "unlocked"

        states: [
            State {
                name: "unlocked"
                PropertyChanges { target: mouseArea; enabled: false }
                PropertyChanges { target: progress; opacity: 0 }
                PropertyChanges { target: cover; opacity: 0 }
                PropertyChanges { target: loadingBadge; opacity: 0 }
            },
            State {
                name: "locked"
                PropertyChanges { target: mouseArea; enabled: true }
                PropertyChanges { target: progress; opacity: 1 }
                PropertyChanges { target: cover; opacity: 0 }
                PropertyChanges { target: loadingBadge; opacity: 0 }
            },
            State {
                name: "dark"
                PropertyChanges { target: mouseArea; enabled: true }
                PropertyChanges { target: progress; opacity: 1 }
                PropertyChanges { target: cover; opacity: 0.5 }
                PropertyChanges { target: loadingBadge; opacity: 1 }
            }
        ]
        transitions: Transition {
            NumberAnimation { target: progress; property: "opacity"; duration: 50 }
            NumberAnimation { target: cover; property: "opacity"; duration: 1000 }
            NumberAnimation { target: loadingBadge; property: "opacity"; duration: 1000 }
        }

        Rectangle {
            id: cover
            anchors.fill: parent
            color: "black"

            MouseArea {
                id: mouseArea
                objectName: "lockingMouseArea"
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
                onClicked: if (inner.state === "locked") inner.state = "dark"
            }
        }

        // Over the darkened window, not through it: drawn whole on the
        // window's own colour, it reads in either theme.
        Rectangle {
            id: loadingBadge
            objectName: "loadingBadge"
            anchors.centerIn: parent
            width: loadingText.implicitWidth + 30
            height: loadingText.implicitHeight + 16
            radius: 5
            color: VesmorTheme.background1

            Text {
                id: loadingText
                objectName: "loadingText"
                anchors.centerIn: parent
                text: qsTr("Loading ...")
                color: VesmorTheme.text1
            }
        }

        ProgressBar {
            id: progress
            anchors.top: parent.top
            width: parent.width
            value: 0
            indeterminate: opacity !== 0
            enabled: opacity !== 0
        }
    }
}
