import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../vxComponents"

// An incoming or waiting call; closes itself when the call finishes.
Notification {
    id: callWindow

    property var phonecallProxy: null
    property QtObject phonecall: phonecallProxy ? phonecallProxy.item : null
    readonly property var participant: phonecall && phonecall.participant ? phonecall.participant.item : null

    objectName: "CallNotification"
    title: participant && participant.fullName !== "" ? participant.fullName
                                                      : (phonecall ? phonecall.participantNumber : "")
    subTitle: phonecall ? phonecall.participantNumber : ""
    icon: "call"

    Connections {
        target: callWindow.phonecall
        ignoreUnknownSignals: true
        function onStateChanged() {
            // Finished calls leave the list; their window goes with them.
            if (callWindow.phonecall && (callWindow.phonecall.state === 3 || callWindow.phonecall.state === 5))
                callWindow.close(true)
        }
    }

    buttons: [
        Button {
            objectName: "acceptButton"
            text: qsTr("Accept")
            visible: callWindow.phonecall !== null && callWindow.phonecall.state === 1
            onClicked: callWindow.phonecall.doAccept()
        },
        Button {
            objectName: "hangupButton"
            text: qsTr("Hang up")
            visible: callWindow.phonecall !== null
            onClicked: callWindow.phonecall.doHangup()
        }
    ]
}
