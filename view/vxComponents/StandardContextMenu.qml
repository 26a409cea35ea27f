import QtQuick
import QtQuick.Controls

// Cut, copy, paste and select-all for an editable text item.
Menu {
    id: menu

    property Item target: null
    readonly property bool editable: target !== null && !target.readOnly

    MenuItem {
        objectName: "cutItem"
        text: qsTr("Cut")
        enabled: menu.editable && menu.target.selectedText !== ""
        onTriggered: menu.target.cut()
    }
    MenuItem {
        objectName: "copyItem"
        text: qsTr("Copy")
        enabled: menu.target !== null && menu.target.selectedText !== ""
        onTriggered: menu.target.copy()
    }
    MenuItem {
        objectName: "pasteItem"
        text: qsTr("Paste")
        enabled: menu.editable && menu.target.canPaste
        onTriggered: menu.target.paste()
    }
    MenuItem {
        objectName: "selectAllItem"
        text: qsTr("Select All")
        enabled: menu.target !== null && menu.target.length > 0
        onTriggered: menu.target.selectAll()
    }
}
