import QtQuick
import net.vesmor.theme
import "../vxComponents"

// Hands the call on to a number or a colleague.
Rectangle {
    id: transfer
    objectName: "TransferCallView"

    property var activePhonecallProxy: null
    readonly property var call: activePhonecallProxy && activePhonecallProxy.item !== undefined
                                ? activePhonecallProxy.item : activePhonecallProxy
    readonly property alias dialpad: dialpad

    color: VesmorTheme.background1

    function goBack() { MainFormController.openCall() }

    function transferTo(number) {
        if (!call || !account.devices.isDeviceSelected)
            return
        if (number.startsWith("groups/")) {
            call.doTransferBoth(number)
            return
        }
        call.doTransfer(number)
        dialpad.phoneNumber = ""
        goBack()
    }

    Component.onCompleted: dialpad.phoneNumber = ""

    Connections {
        target: MainFormController
        function onBack() { transfer.goBack() }
    }
    Connections {
        target: transfer.call
        function onFinished() { transfer.goBack() }
    }

    ViewHeader {
        id: header
        width: parent.width
        title: qsTr("Transfer call")
        showBackButton: MainFormController.appState === "miniMode"
        showCloseButton: !showBackButton
        onBackButtonClicked: transfer.goBack()
        onCloseButtonClicked: transfer.goBack()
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
            color: VesmorTheme.text2
            text: account.environment.isDesktop
                  ? qsTr("Tip: you can also directly transfer a call to a colleague via rightclick in the contactlist.")
                  : qsTr("Tip: you can also directly transfer a call to a colleague via long press in the contactlist.")
        }
    }

    Dialpad {
        id: dialpad
        anchors.top: top.bottom
        anchors.topMargin: 10
        anchors.bottom: transferButton.top
        anchors.bottomMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 30, 400)
        showDialButton: false
        showTransferButton: true
        phonecallProxy: transfer.call
        onAccept: number => transfer.transferTo(number)
    }

    TextButton {
        id: transferButton
        objectName: "transferButton"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width / 3 - 14
        height: 50
        radius: 5
        backgroundColor: VesmorTheme.highlightGreen
        iconName: "phone_forwarded"
        iconColor: "white"
        tooltip: qsTr("Transfers the call")
        buttonEnabled: dialpad.phoneNumber !== ""
        onClicked: if (buttonEnabled) dialpad.acceptNumber()
    }
}
