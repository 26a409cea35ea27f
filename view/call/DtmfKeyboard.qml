import QtQuick
import net.vesmor.theme
import "../vxComponents"

// Sends each digit typed or pressed to the call at once.
Rectangle {
    id: dtmfView
    objectName: "DtmfView"

    property var activePhonecallProxy: null
    readonly property var phonecall: activePhonecallProxy && activePhonecallProxy.item !== undefined
                                     ? activePhonecallProxy.item : activePhonecallProxy
    readonly property alias textField: textField
    property string sentText: ""

    color: VesmorTheme.background1

    function goBack() { MainFormController.openCall() }

    function clearField() {
        sentText = ""
        textField.text = ""
        textField.input.forceActiveFocus()
    }

    onVisibleChanged: if (visible) clearField()
    Component.onCompleted: clearField()

    Connections {
        target: MainFormController
        function onBack() { dtmfView.goBack() }
    }
    Connections {
        target: dtmfView.phonecall
        function onFinished() { dtmfView.goBack() }
    }

    ViewHeader {
        id: header
        width: parent.width
        title: qsTr("Dtmf")
        showBackButton: MainFormController.appState === "miniMode"
        showCloseButton: !showBackButton
        onBackButtonClicked: dtmfView.goBack()
        onCloseButtonClicked: dtmfView.goBack()
    }

    Column {
        anchors.top: header.bottom
        anchors.topMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 40
        spacing: 20

        DialTextField {
            id: textField
            width: parent.width
            contextMenuEnabled: false
            removingAllowed: false
            showFormattedNumber: false
            isDtmfTextField: true
            selectByMouse: false
            readOnly: !account.environment.hasHardKeyboard
            placeholderText: qsTr("Type dtmf ...")
            inputValidator: RegularExpressionValidator { regularExpression: /[0-9*#]*/ }
            // Only what was added is sent, one digit at a time.
            onTextChanged: {
                if (text.length > dtmfView.sentText.length && text.startsWith(dtmfView.sentText)) {
                    const added = text.substring(dtmfView.sentText.length)
                    for (let i = 0; i < added.length; ++i) {
                        if (dtmfView.phonecall)
                            dtmfView.phonecall.doSendDtmf(added.charAt(i))
                    }
                }
                dtmfView.sentText = text
            }
        }

        Numpad {
            width: parent.width
            height: Math.max(176, Math.min(220, dtmfView.height - header.height - textField.height - 80))
            onButtonClicked: key => { if (/^[0-9*#]$/.test(key)) textField.text += key }
        }
    }
}
