import QtQuick
import net.vesmor.theme
import "../vxComponents"

// The number field of the dial pad and the DTMF view, with the formatted
// number above it and a backspace button beside it.
Item {
    id: field
    objectName: "DialTextField"

    property alias text: input.text
    property string placeholderText: qsTr("Type number or search ...")
    property alias inputValidator: input.validator
    property alias selectByMouse: input.selectByMouse
    property alias readOnly: input.readOnly
    property bool removingAllowed: true
    property bool isDtmfTextField: false
    property bool keyboardEnabled: true
    property bool contextMenuEnabled: true
    property bool showFormattedNumber: true
    readonly property alias input: input
    readonly property alias formattedText: formatted.text

    signal accepted(string text)
    signal downPressed()
    signal upPressed()

    implicitHeight: column.implicitHeight

    function focusInputField() {
        if (account.environment.hasHardKeyboard)
            input.forceActiveFocus()
    }

    function removeLast() {
        input.remove(input.length - 1, input.length)
        input.forceActiveFocus()
        formatTimer.restart()
    }

    onVisibleChanged: if (!visible) MainFormController.restoreOverrideCursor()

    Timer {
        id: formatTimer
        interval: 300
        onTriggered: formatted.text = TextConverter.cleanupAndFormatNumberWithLocation(input.text)
    }

    Column {
        id: column
        width: parent.width
        spacing: 2

        Text {
            id: formatted
            objectName: "formattedNumber"
            width: parent.width
            visible: field.showFormattedNumber
            height: visible ? implicitHeight : 0
            font.pointSize: VesmorTheme.fontSmaller
            color: VesmorTheme.text2
            elide: Text.ElideMiddle
            horizontalAlignment: Text.AlignHCenter
        }

        Item {
            width: parent.width
            height: Math.max(input.implicitHeight, 36)

            TextInput {
                id: input
                objectName: "dialInput"
                anchors.left: parent.left
                anchors.right: backspace.visible ? backspace.left : parent.right
                anchors.verticalCenter: parent.verticalCenter
                font.pointSize: VesmorTheme.fontBigger3
                color: VesmorTheme.text1
                selectionColor: VesmorTheme.highlightRed
                selectByMouse: true
                persistentSelection: true
                inputMethodHints: Qt.ImhDialableCharactersOnly
                clip: true
                // The text is centred; while the field is empty the cursor
                // stands where the centred placeholder text begins instead
                // of in the middle of its words.
                horizontalAlignment: text === "" ? TextInput.AlignLeft : TextInput.AlignHCenter
                leftPadding: text === "" && placeholder.visible ? Math.max(0, (width - placeholder.contentWidth) / 2)
                                                                : 0
                activeFocusOnPress: account.environment.hasHardKeyboard

                onTextChanged: {
                    formatTimer.restart()
                    if (field.isDtmfTextField)
                        cursorPosition = length
                }
                onActiveFocusChanged: if (activeFocus) MainFormController.clearCurrentIndizes()
                onAccepted: field.accepted(text)

                Keys.onPressed: event => {
                    formatTimer.restart()
                    if (!field.keyboardEnabled) {
                        event.accepted = true
                        return
                    }
                    if (event.key === Qt.Key_Backspace && (!field.removingAllowed || field.isDtmfTextField)) {
                        event.accepted = true
                        return
                    }
                    if (field.isDtmfTextField && event.matches(StandardKey.Paste)) {
                        event.accepted = true
                        return
                    }
                    if (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab) {
                        event.accepted = true
                        return
                    }
                    if (event.key === Qt.Key_Down) {
                        event.accepted = true
                        field.downPressed()
                    } else if (event.key === Qt.Key_Up) {
                        event.accepted = true
                        field.upPressed()
                    }
                    if (field.isDtmfTextField)
                        input.cursorPosition = input.length
                }

                Text {
                    id: placeholder
                    objectName: "placeholder"
                    anchors.fill: parent
                    visible: input.text === ""
                    text: field.placeholderText
                    font.pointSize: VesmorTheme.fontBigger2
                    color: VesmorTheme.textPlaceholder
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }

                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: account.environment.hasHardKeyboard ? Qt.RightButton
                                                                         : Qt.LeftButton | Qt.RightButton
                    cursorShape: Qt.IBeamCursor
                    onEntered: MainFormController.setOverrideCursor(Qt.IBeamCursor)
                    onExited: MainFormController.restoreOverrideCursor()
                    onClicked: mouse => {
                        if (field.contextMenuEnabled && mouse.button === Qt.RightButton)
                            contextMenu.popup()
                    }
                    onPressAndHold: if (field.contextMenuEnabled) contextMenu.popup()
                }
            }

            TextButton {
                id: backspace
                objectName: "backspaceButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 36
                height: 36
                visible: field.removingAllowed && input.text !== ""
                buttonEnabled: true
                iconName: "backspace"
                iconColor: VesmorTheme.highlightRed
                onClicked: field.removeLast()

                MouseArea {
                    anchors.fill: parent
                    onClicked: field.removeLast()
                    onPressAndHold: {
                        input.clear()
                        input.forceActiveFocus()
                    }
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: input.activeFocus || hoverArea.containsMouse ? VesmorTheme.highlightRed : VesmorTheme.highlightGrey
        }
    }

    HoverHandler {
        id: hoverArea
        property bool containsMouse: hovered
    }

    StandardContextMenu {
        id: contextMenu
        control: input
        cutVisible: account.environment.isDesktop
        selectAllVisible: account.environment.isDesktop
        copyIsCopyAll: !account.environment.isDesktop
    }
}
