import QtQuick
import net.vesmor.theme
import "../call"
import "../roster"
import "."

// Number field, key pad and the contacts that match what is typed.
Item {
    id: dialpad
    objectName: "Dialpad"

    property var rosterProxyModel: RosterController.rosterProxyModelDialpad
    property var phonecallProxy: null
    property alias phoneNumber: textField.text
    property alias placeHolderText: textField.placeholderText
    property bool showDialButton: true
    property bool showTransferButton: false
    property bool hideProposals: false
    readonly property alias textField: textField
    readonly property alias proposals: proposalList
    readonly property bool transferMode: showTransferButton && phonecallProxy !== null

    signal accept(string number)

    function acceptNumber() {
        const text = textField.text
        if (text !== "" && !/[0-9]/.test(text)) {
            const first = rosterProxyModel.firstItem()
            if (first && first.item)
                choose(first.item)
            return
        }
        accept(text)
    }

    function choose(entry) {
        if (!entry)
            return
        if (transferMode) {
            if (entry.isGroup && entry.isGroup())
                entry.doDial()
            else
                accept(entry.phoneNumber)
        } else {
            entry.doDial()
        }
    }

    function focusField() { textField.focusInputField() }

    Component.onCompleted: {
        const colleague = transferMode && phonecallProxy.participant && phonecallProxy.participant.item
                          && phonecallProxy.participant.item.isRosterUser !== undefined
                          && phonecallProxy.participant.item.isRosterUser()
        if (transferMode) {
            rosterProxyModel.setDoorbellsEnabled(false)
            rosterProxyModel.setExtensionSwitchesEnabled(false)
            rosterProxyModel.setGroupsEnabled(!colleague)
        } else {
            rosterProxyModel.setGroupsEnabled(true)
            rosterProxyModel.setDoorbellsEnabled(true)
            rosterProxyModel.setExtensionSwitchesEnabled(true)
        }
        rosterProxyModel.filter = textField.text
    }

    Connections {
        target: account.calls
        function onNewPhonecall() {
            const active = account.calls.activeCall.item
            if (active && active.outbound)
                textField.text = ""
        }
    }

    Connections {
        target: MainFormController
        function onClearCurrentIndizes() { proposalList.currentIndex = -1 }
        function onFocusDialpad() {
            proposalList.forceActiveFocus()
            proposalList.currentIndex = 0
        }
        function onFocusDialpadFilter() {
            proposalList.currentIndex = -1
            textField.input.forceActiveFocus()
        }
        function onFocusDialpadInput() {
            if (dialpad.visible && account.environment.hasHardKeyboard)
                textField.input.forceActiveFocus()
        }
    }

    Column {
        anchors.fill: parent
        spacing: 10

        DialTextField {
            id: textField
            width: parent.width
            onTextChanged: {
                dialpad.rosterProxyModel.filter = text
                focusInputField()
            }
            onAccepted: dialpad.acceptNumber()
            onDownPressed: {
                if (proposalList.visible && proposalList.count > 0) {
                    proposalList.currentIndex = 0
                    proposalList.forceActiveFocus()
                } else {
                    MainFormController.focusDialpad()
                }
            }
            onUpPressed: {
                if (proposalList.visible && proposalList.count > 0) {
                    proposalList.currentIndex = proposalList.count - 1
                    proposalList.forceActiveFocus()
                }
            }
        }

        // The proposals, or an empty filler while none are listed.
        Item {
            width: parent.width
            height: Math.max(0, parent.height - textField.height - numpad.height - 2 * parent.spacing)

            ListView {
                id: proposalList
                objectName: "proposalList"
                anchors.fill: parent
                visible: !dialpad.hideProposals && dialpad.rosterProxyModel.filter !== ""
                model: visible ? dialpad.rosterProxyModel : null
                spacing: 5
                clip: true
                currentIndex: -1
                boundsBehavior: Flickable.StopAtBounds
                highlightFollowsCurrentItem: true
                highlight: Rectangle {
                    radius: 3
                    color: VesmorTheme.highlightHover
                    y: proposalList.currentItem ? proposalList.currentItem.y : 0
                    Behavior on y { SpringAnimation { spring: 9; damping: 1 } }
                }
                onVisibleChanged: currentIndex = -1
                onModelChanged: currentIndex = -1

                Keys.onPressed: event => {
                    if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                        if (currentItem) {
                            dialpad.choose(currentItem.entry)
                            event.accepted = true
                        }
                    } else if (event.key === Qt.Key_Up && currentIndex === 0) {
                        currentIndex = count - 1
                        event.accepted = true
                    } else if (event.key === Qt.Key_Down && currentIndex === count - 1) {
                        currentIndex = 0
                        event.accepted = true
                    } else if (event.key === Qt.Key_Tab) {
                        MainFormController.focusDialpadFilter()
                        currentIndex = -1
                        event.accepted = true
                    }
                }

                delegate: Rectangle {
                    id: row
                    required property var rosterItem
                    required property int index
                    readonly property var entry: rosterItem ? rosterItem.item : null
                    width: ListView.view.width
                    height: 35
                    radius: 3
                    color: ListView.isCurrentItem ? "transparent" : VesmorTheme.background2

                    AvatarComponent {
                        id: avatar
                        anchors.left: parent.left
                        anchors.leftMargin: 7
                        anchors.verticalCenter: parent.verticalCenter
                        width: 21
                        height: 21
                        contact: row.entry
                    }

                    Text {
                        objectName: "proposalText"
                        anchors.left: avatar.right
                        anchors.leftMargin: 7
                        anchors.right: action.left
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideRight
                        color: VesmorTheme.text1
                        text: row.entry ? row.entry.fullName + " " + row.entry.phoneNumber : ""
                    }

                    MouseArea {
                        anchors.fill: parent
                        onClicked: dialpad.choose(row.entry)
                    }

                    Item {
                        id: action
                        anchors.right: parent.right
                        anchors.rightMargin: 5
                        anchors.verticalCenter: parent.verticalCenter
                        width: 30
                        height: 30

                        RosterCellDialButton {
                            anchors.fill: parent
                            visible: dialpad.showDialButton && !dialpad.showTransferButton
                            rosterItem: row.entry
                        }
                        MaterialIcon {
                            anchors.fill: parent
                            visible: dialpad.showTransferButton
                            icon: "phone_forwarded"
                            color: VesmorTheme.highlightGreen
                        }
                    }
                }
            }
        }

        Numpad {
            id: numpad
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, 300)
            height: Math.min(220, Math.max(120, dialpad.height * 0.45))
            onButtonClicked: text => {
                textField.text += text
                textField.input.forceActiveFocus()
            }
        }
    }
}
