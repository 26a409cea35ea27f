import QtQuick
import QtQuick.Controls
// After QtQuick: this folder's plain-text Text, not QtQuick's.
import "."

// The search input with its clear button and context menu.
Rectangle {
    id: box

    readonly property bool hasFocus: input.activeFocus
    property alias searchQuery: input.text
    readonly property bool desktop: account.environment.isDesktop

    radius: 3
    color: VesmorTheme.background1
    implicitHeight: 50

    function focusInputField() {
        if (account.environment.hasTouchInput)
            return
        input.forceActiveFocus()
        input.selectAll()
    }

    function removeFocus() {
        input.text = ""
        input.focus = false
    }

    function resetSearch(query) {
        input.text = query
        input.forceActiveFocus()
    }

    TextField {
        id: input
        objectName: "searchInput"
        anchors.left: parent.left
        anchors.right: iconButton.left
        anchors.verticalCenter: parent.verticalCenter
        clip: true
        selectByMouse: true
        persistentSelection: true
        showUnderline: false
        contextMenuEnabled: false
        font.pointSize: VesmorTheme.fontBigger3
        color: VesmorTheme.text1
        selectionColor: VesmorTheme.highlightRed
        inputMethodHints: Qt.ImhNoPredictiveText
        placeholderText: ""
        background: Item {}
        onAccepted: MainFormController.restoreOverrideCursor()

        Text {
            objectName: "placeholder"
            anchors.fill: parent
            anchors.leftMargin: input.leftPadding
            verticalAlignment: Text.AlignVCenter
            visible: input.text === ""
            text: qsTr("Search ...")
            color: VesmorTheme.textPlaceholder
            font.pointSize: VesmorTheme.fontBigger2
            elide: Text.ElideRight
        }
    }

    Rectangle {
        objectName: "underline"
        anchors.left: input.left
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        width: input.width
        height: 1
        color: input.activeFocus || hover.hovered ? VesmorTheme.highlightRed : VesmorTheme.highlightGrey
    }

    HoverHandler { id: hover }

    MouseArea {
        objectName: "boxMouseArea"
        anchors.fill: input
        enabled: box.desktop
        hoverEnabled: true
        acceptedButtons: account.environment.hasHardKeyboard ? Qt.RightButton : Qt.LeftButton | Qt.RightButton
        cursorShape: Qt.IBeamCursor
        onPressed: (event) => {
            if (event.button === Qt.LeftButton) {
                // A left click belongs to the input.
                event.accepted = false
                input.forceActiveFocus()
            }
        }
        onClicked: (event) => {
            if (event.button === Qt.RightButton)
                contextMenu.popup(input, event.x, event.y)
        }
        onPressAndHold: (event) => contextMenu.popup(input, event.x, event.y)
    }

    ImageButton {
        id: iconButton
        objectName: "iconButton"
        anchors.right: parent.right
        anchors.rightMargin: 5
        anchors.verticalCenter: parent.verticalCenter
        iconName: input.text === "" ? "search" : box.desktop ? "backspace" : "close"
        iconColor: VesmorTheme.highlightRed
        enabled: input.text !== ""
        onClicked: {
            if (box.desktop) {
                input.text = input.text.slice(0, -1)
                input.forceActiveFocus()
            } else {
                input.text = ""
            }
        }
        onPressAndHold: {
            if (!box.desktop)
                return
            input.text = ""
            input.forceActiveFocus()
        }
    }

    StandardContextMenu {
        id: contextMenu
        objectName: "contextMenu"
        control: input
        selectAllVisible: box.desktop
        cutVisible: box.desktop
        copyIsCopyAll: account.environment.isMobile
    }
}
