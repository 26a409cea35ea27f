import QtQuick
import QtQuick.Controls
import net.vesmor.theme

// Read-only text that can be selected and copied, elided to the item's
// width, with a context menu and links.
Item {
    id: root

    property alias txtComponent: edit
    property string text: ""
    property string plainText: text
    property alias color: edit.color
    property alias font: edit.font
    property alias textRendering: edit.renderType
    property int textformat: TextEdit.PlainText
    property int wrapmode: TextEdit.NoWrap
    property int textalignment: TextEdit.AlignLeft
    property var contextMenu: standardMenu
    property bool selectable: !account.environment.hasTouchInput
    readonly property bool hasSelection: edit.selectedText !== ""
    property bool ownContextMenuEnabled: true
    property bool acceptLeftClick: false
    property string tooltipText: ""
    property bool hovered: mouse.containsMouse
    readonly property string elidedText: metrics.elidedText
    property int elide: Text.ElideRight
    readonly property real textWidth: metrics.advanceWidth + (elide === Text.ElideNone ? 0 : 11)
    // The number behind a formatted text: what the dial pad and a transfer get.
    property string textToCopyToDialpad: text
    property bool copyIsCopyAll: false
    property var handleLinkActivated: function(link) { MainFormController.openUrlExternally(link) }

    signal clickedOnText()
    signal linkActivated(var link)

    implicitWidth: edit.implicitWidth
    implicitHeight: edit.implicitHeight
    height: implicitHeight
    opacity: acceptLeftClick && hovered ? 0.5 : 1.0

    onLinkActivated: (link) => handleLinkActivated(link)
    // A clickable text takes the accent red; on the dark theme's grey the
    // plain red reads at 2.5:1, so it is lightened there to more than 4.5:1.
    onAcceptLeftClickChanged: edit.color = Qt.binding(() => !root.acceptLeftClick ? VesmorTheme.text1
                                                      : VesmorTheme.theme === Vesmor.Dark
                                                        ? Qt.lighter(VesmorTheme.highlightRed, 1.7)
                                                        : VesmorTheme.highlightRed)

    function addTransferEntry() {
        standardMenu.addItem(transferItem.createObject(standardMenu))
    }

    function addCopyToDialpadEntry() {
        standardMenu.addItem(dialpadItem.createObject(standardMenu))
    }

    function selectAllText() {
        if (text === "")
            return
        edit.selectAll()
        if (account.environment.isDesktop)
            edit.forceActiveFocus()
    }

    function copySelection() {
        const end = Math.min(edit.selectionEnd, plainText.length)
        const selected = plainText.substring(edit.selectionStart, end)
        ClientController.copyTextToClipboard(selected, false)
    }

    TextMetrics {
        id: metrics
        font: edit.font
        text: root.text
        elide: root.elide
        elideWidth: root.width
    }

    TextEdit {
        id: edit
        objectName: "textEdit"
        width: root.width
        text: root.elide === Text.ElideNone || root.width <= 0 || root.textformat !== TextEdit.PlainText
              ? root.text : metrics.elidedText
        // Read only: the text of the server and of other users is never markup.
        readOnly: true
        textFormat: root.textformat
        wrapMode: root.wrapmode
        horizontalAlignment: root.textalignment
        color: VesmorTheme.text1
        selectionColor: VesmorTheme.highlightRed
        selectByMouse: root.selectable
        persistentSelection: true
        property alias plainText: root.plainText
        onLinkActivated: (link) => root.linkActivated(link)
        onActiveFocusChanged: if (!activeFocus && !root.contextMenu.visible) deselect()
        Keys.onPressed: (event) => {
            if (event.matches(StandardKey.Copy)) {
                root.copySelection()
                event.accepted = true
            }
        }
        Component.onCompleted: {
            // Links shown in the text take the theme's link colour.
            if (root.textformat !== TextEdit.PlainText)
                linkColor = VesmorTheme.textLink
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        enabled: account.environment.isDesktop && (root.ownContextMenuEnabled || root.selectable)
        acceptedButtons: root.acceptLeftClick ? Qt.LeftButton | Qt.RightButton : Qt.RightButton
        hoverEnabled: account.environment.isDesktop && root.acceptLeftClick
        cursorShape: root.acceptLeftClick ? Qt.PointingHandCursor : Qt.IBeamCursor
        onClicked: (event) => {
            if (event.button === Qt.RightButton) {
                if (root.ownContextMenuEnabled)
                    root.contextMenu.popup(root, event.x, event.y)
            } else if (root.acceptLeftClick) {
                root.clickedOnText()
            }
        }
    }

    ToolTip {
        z: Vesmor.ZTooltip
        delay: 1000
        text: root.tooltipText
        visible: root.acceptLeftClick && root.hovered && text !== "" && account.environment.toolTipsEnabled
    }

    StandardContextMenu {
        id: standardMenu
        objectName: "contextMenu"
        control: edit
        copyIsCopyAll: account.environment.isMobile || root.copyIsCopyAll
        selectAllVisible: account.environment.isDesktop && !root.copyIsCopyAll
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnReleaseOutside
    }

    Component {
        id: transferItem
        MenuItem {
            objectName: "transferItem"
            text: qsTr("Transfer")
            enabled: root.text !== "" && account.calls !== null && account.calls.callsCount > 0
            onTriggered: {
                const active = account.calls ? account.calls.activeCall : null
                if (active && active.item)
                    active.item.doTransfer(root.textToCopyToDialpad)
                else if (active && active.doTransfer)
                    active.doTransfer(root.textToCopyToDialpad)
            }
        }
    }

    Component {
        id: dialpadItem
        MenuItem {
            objectName: "dialpadItem"
            text: qsTr("Send number to dialpad")
            enabled: root.text !== ""
            onTriggered: {
                MainFormController.closeAllDrawerIfNeccessary()
                MainFormController.copyNumberToDialpad(root.textToCopyToDialpad)
            }
        }
    }
}
