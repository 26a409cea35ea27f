import QtQuick
import net.vesmor.theme
import "../vxComponents"

// The call column: exactly one sub-view, chosen by the main window
// controller from the calls and the devices.
Rectangle {
    id: callView
    objectName: "CallView"

    readonly property alias currentView: loader.item

    color: VesmorTheme.background1

    // Every choice loads the sub-view afresh.
    function openView(file) {
        loader.source = ""
        loader.source = file
    }
    function openNoPhoneView() { openView("NoPhone.qml") }
    function openNoCallActiveView() { openView("NoCallActive.qml") }
    function openIncomingCallView() { openView("IncomingCall.qml") }
    function openIncomingDoorbellCallView() { openView("IncomingDoorbellCallView.qml") }
    function openCallWaitingView() { openView("CallWaitingView.qml") }
    function openCallActiveView() { openView("CallActive.qml") }
    function openEditNotePopup(phonecallProxy) {
        noteLoader.active = true
        if (noteLoader.item) {
            noteLoader.item.phonecallProxy = phonecallProxy
            noteLoader.item.open()
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 1
        color: VesmorTheme.background2
        z: 1
    }

    Loader {
        id: loader
        objectName: "callViewLoader"
        anchors.fill: parent
        anchors.leftMargin: 1
    }

    // The note editor of a call, when the journal area provides one.
    Loader {
        id: noteLoader
        active: false
        source: "EditNotePopup.qml"
        onLoaded: {
            item.width = Qt.binding(() => callView.width - 20)
            item.x = 10
        }
    }

    Connections {
        target: MainFormController
        function onOpenNoPhoneView() { callView.openNoPhoneView() }
        function onOpenNoCallActiveView() { callView.openNoCallActiveView() }
        function onOpenIncomingCallView() { callView.openIncomingCallView() }
        function onOpenIncomingDoorbellCallView() { callView.openIncomingDoorbellCallView() }
        function onOpenCallWaitingView() { callView.openCallWaitingView() }
        function onOpenCallActiveView() { callView.openCallActiveView() }
    }

    Connections {
        target: account.calls
        function onActiveCallChanged() { MainFormController.openCallView() }
        function onCallStatesChanged() { MainFormController.openCallView() }
    }

    Connections {
        target: account.devices
        function onListChanged() { MainFormController.openCallView() }
        function onSelectedDeviceChanged() { MainFormController.openCallView() }
    }
}
