import QtQuick
import "../vxComponents"

// Opens the phone; green while there are calls, with a mark while calls are
// redirected or switched off.
MenuButton {
    id: button

    readonly property var calls: account.calls
    readonly property int callsCount: calls ? calls.callsCount : 0
    readonly property var phoneState: account.phoneState ? account.phoneState.item : null
    readonly property bool redirected: phoneState !== null && phoneState.redirection !== ""
    readonly property bool callsSwitchedOff: FollowMeController.internalOff || FollowMeController.externalOff
                                             || FollowMeController.queueOff

    objectName: "CallButton"
    iconName: "phone"
    buttonText: "Phone"
    visible: MainFormController.appState !== "expandedMode"
    isSelected: MainFormController.currentView === "CallView"
    shortcutSequence: sequenceOf("dial")
    tooltipText: tooltipFor(qsTr("Phone (%1)"))

    function updateColors() {
        if (callsCount > 0) {
            defaultColor = VesmorTheme.highlightGreen
            selectedColor = Qt.darker(VesmorTheme.highlightGreen, 1.5)
        } else {
            defaultColor = VesmorTheme.highlightRed
            selectedColor = Qt.darker(VesmorTheme.highlightRed, 1.5)
        }
    }

    onCallsCountChanged: updateColors()
    Component.onCompleted: updateColors()
    onClicked: if (!isSelected) MainFormController.openCall()
    onShortcutActivated: MainFormController.openCall()

    Rectangle {
        objectName: "infoMark"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 2
        width: 20
        height: 20
        radius: 3
        color: VesmorTheme.highlightYellow
        border.width: 0
        visible: button.redirected || button.callsSwitchedOff

        Text {
            anchors.centerIn: parent
            text: "i"
            font.bold: true
            color: VesmorTheme.text3
        }
    }
}
