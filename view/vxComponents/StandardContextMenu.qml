import QtQuick
import QtQuick.Controls
import net.vesmor.theme

// Cut, copy, paste and select-all for a text control that offers its full
// text as plainText.
Menu {
    id: menu

    property Item control: null
    property bool cutVisible: true
    property bool copyVisible: true
    property bool pasteVisible: true
    property bool selectAllVisible: true
    property bool copyIsCopyAll: false
    property bool enableFilePaste: false

    readonly property string fullText: control && control.plainText !== undefined ? control.plainText : ""
    readonly property bool editable: control !== null && control.readOnly === false
    readonly property bool hasSelection: control !== null && control.selectedText !== undefined
                                         && control.selectedText !== ""

    z: Vesmor.ZContextMenu

    function refocus() {
        if (control && account.environment.isDesktop)
            control.forceActiveFocus()
    }

    function copyToClipboard(text) {
        ClientController.copyTextToClipboard(text, false)
    }

    MenuItem {
        objectName: "cutItem"
        text: qsTr("Cut")
        enabled: menu.hasSelection
        visible: menu.editable && menu.cutVisible
        height: visible ? implicitHeight : 0
        onTriggered: {
            menu.control.cut()
            menu.refocus()
        }
    }
    MenuItem {
        objectName: "copyItem"
        text: qsTr("Copy")
        enabled: menu.copyIsCopyAll ? menu.fullText !== "" : menu.hasSelection
        visible: menu.copyVisible
        height: visible ? implicitHeight : 0
        onTriggered: {
            if (menu.copyIsCopyAll) {
                menu.copyToClipboard(menu.fullText)
            } else {
                const start = menu.control.selectionStart
                const end = Math.min(menu.control.selectionEnd, menu.fullText.length)
                menu.copyToClipboard(menu.fullText.substring(start, end))
            }
            menu.refocus()
        }
    }
    MenuItem {
        objectName: "pasteItem"
        text: qsTr("Paste")
        enabled: menu.editable
        visible: menu.editable && menu.pasteVisible
        height: visible ? implicitHeight : 0
        onTriggered: {
            const conversation = account.conversation
            const tookFile = menu.enableFilePaste && conversation && conversation.handleFilePaste
                             && conversation.handleFilePaste()
            if (!tookFile)
                menu.control.paste()
            menu.refocus()
        }
    }
    MenuItem {
        objectName: "selectAllItem"
        text: qsTr("Select all")
        enabled: menu.fullText !== ""
        visible: menu.selectAllVisible
        height: visible ? implicitHeight : 0
        onTriggered: {
            menu.control.selectAll()
            menu.refocus()
        }
    }
}
