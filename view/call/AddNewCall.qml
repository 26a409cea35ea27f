import QtQuick
import net.vesmor.theme
import "../vxComponents"

// A further call while one runs.
Rectangle {
    id: addCall
    objectName: "AddNewCallView"

    readonly property alias dialpad: dialpad

    color: VesmorTheme.background1

    function goBack() { MainFormController.openCall() }

    function dial(number) {
        const selected = account.devices.selectedDevice.item
        if (account.devices.isDeviceSelected && selected)
            selected.doDial(number)
        dialpad.phoneNumber = ""
        goBack()
    }

    Component.onCompleted: dialpad.phoneNumber = ""

    Connections {
        target: MainFormController
        function onBack() { addCall.goBack() }
        function onInsertNumberToAddNewCallDialpad(number) { dialpad.phoneNumber = number }
    }

    ViewHeader {
        id: header
        width: parent.width
        title: qsTr("Add new call")
        showBackButton: MainFormController.appState === "miniMode"
        showCloseButton: !showBackButton
        onBackButtonClicked: addCall.goBack()
        onCloseButtonClicked: addCall.goBack()
    }

    Column {
        id: top
        anchors.top: header.bottom
        anchors.topMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 30
        spacing: 10

        Loader {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, 250)
            source: "qrc:/view/call/OutboundRulesComboBox.qml"
        }
        Text {
            objectName: "tipText"
            width: parent.width
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            visible: dialpad.phoneNumber === ""
            font.pointSize: MainFormController.appState === "miniMode" ? VesmorTheme.fontSmaller
                                                                       : VesmorTheme.fontBasePointSize
            color: VesmorTheme.text2
            text: qsTr("Tip: you can also add a call by directly calling somebody via your contactlist, phonebook or journal.")
        }
    }

    Dialpad {
        id: dialpad
        anchors.top: top.bottom
        anchors.topMargin: 10
        anchors.bottom: startButton.top
        anchors.bottomMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 30, 400)
        onAccept: number => addCall.dial(number)
    }

    TextButton {
        id: startButton
        objectName: "startButton"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width / 3 - 14
        height: 50
        radius: 5
        backgroundColor: VesmorTheme.highlightGreen
        iconName: "phone"
        iconColor: "white"
        tooltip: qsTr("Start new call")
        buttonEnabled: dialpad.phoneNumber !== ""
        onClicked: if (buttonEnabled) dialpad.acceptNumber()
    }
}
