import QtQuick
import net.vesmor.theme
import net.vesmor.phonecall
import "../vxComponents"

// The running calls: the ringing card of an outbound call with the other
// calls above it, or the list of all calls, and the call buttons.
Item {
    id: callActive
    objectName: "CallActive"

    readonly property var calls: account.calls
    readonly property var activeCall: calls.activeCall.item ? calls.activeCall.item : null
    readonly property var proxyModel: PhonecallListController.callListProxyModel
    readonly property bool showRinging: activeCall !== null && (activeCall.outbound || activeCall.originateDial)
                                        && activeCall.state === Phonecall.Ringing
    readonly property bool groupCall: activeCall !== null && activeCall.isGroupCall

    // The height left for the list of calls (or the filler) between the
    // header with the notice of a monitored call and the call buttons.
    readonly property real listRoom: Math.max(0, height - buttons.height - header.height - 20
                                                 - (otherCalls.visible ? otherCalls.height : 0)
                                                 - (monitoredBar.visible ? monitoredBar.height : 0))

    function resetProxy() {
        proxyModel.filterMode = 0
        proxyModel.activeCallId = calls.hasOutboundRingingCall && activeCall ? activeCall.id : -2
    }

    onActiveCallChanged: resetProxy()
    Component.onCompleted: resetProxy()
    Connections {
        target: callActive.activeCall
        function onIdInitialized() { callActive.resetProxy() }
    }
    Connections {
        target: callActive.calls
        function onDataChanged() { callActive.resetProxy() }
        function onCallStatesChanged() { callActive.resetProxy() }
    }

    Column {
        id: column
        anchors.fill: parent

        CallList {
            id: otherCalls
            objectName: "otherCallsList"
            width: parent.width
            height: Math.min(contentHeight, parent.height / 3)
            detailed: false
            // Only shown beside an outbound ringing call: without one it
            // builds no cards.
            phonecallListProxyModel: callActive.calls.hasOutboundRingingCall ? callActive.proxyModel : null
            visible: !callActive.groupCall && callActive.calls.hasOutboundRingingCall && count > 0
        }

        ViewHeader {
            id: header
            width: parent.width
            title: qsTr("Call")
            showCloseButton: MainFormController.appState === "normalMode"
            onCloseButtonClicked: MainFormController.goBack()
        }

        Rectangle {
            id: monitoredBar
            objectName: "monitoredBar"
            width: parent.width
            height: 30
            color: VesmorTheme.highlightBlue1
            visible: callActive.activeCall !== null && callActive.activeCall.recorded
            Text {
                anchors.centerIn: parent
                color: VesmorTheme.darkGrey
                text: qsTr("You are monitored")
            }
        }

        // The ringing card and the group call's header are built only while
        // they show: most running calls need neither.
        Loader {
            width: parent.width
            active: callActive.showRinging
            visible: active
            sourceComponent: RingingCall {
                width: parent ? parent.width : 0
                height: Math.max(implicitHeight, filler.height)
                phonecallProxy: callActive.calls.activeCall
            }
        }

        Loader {
            width: parent.width
            active: callActive.groupCall && !callActive.showRinging
            visible: active
            sourceComponent: CallParticipant {
                objectName: "groupCallHeader"
                width: parent ? parent.width : 0
                myPhonecallProxy: callActive.calls.activeCall
                enabled: false
                showChatIconOutside: true
            }
        }

        Loader {
            objectName: "groupCallList"
            width: parent.width
            active: callActive.groupCall && !callActive.showRinging
            source: "GroupCallList.qml"
        }

        CallList {
            id: allCalls
            objectName: "allCallsList"
            width: parent.width
            height: callActive.listRoom
            phonecallListProxyModel: callActive.proxyModel
            compactWhenShort: true
            visible: !callActive.groupCall && !callActive.showRinging && count > 0
        }

        Item {
            id: filler
            width: parent.width
            height: callActive.listRoom
            visible: !callActive.showRinging && !allCalls.visible && !callActive.groupCall
        }

        CallButtons {
            id: buttons
            objectName: "CallButtons"
            width: parent.width - 20
            x: 10
            height: contentHeight
        }
    }
}
