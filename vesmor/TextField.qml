import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Universal
import QtQuick.Controls.impl
import net.vesmor.theme
import "../view/vxComponents"

T.TextField {
    id: control

    property bool contextMenuEnabled: true
    property color borderColor: VesmorTheme.highlightRed
    property bool showUnderline: true
    property alias plainText: control.text

    implicitWidth: implicitBackgroundWidth + leftInset + rightInset
                   || Math.max(contentWidth, placeholder.implicitWidth) + leftPadding + rightPadding
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding,
                             placeholder.implicitHeight + topPadding + bottomPadding)
    selectByMouse: true
    padding: 10
    topPadding: 3
    rightPadding: 6
    bottomPadding: 5
    verticalAlignment: TextInput.AlignVCenter
    persistentSelection: true
    hoverEnabled: true
    Universal.theme: activeFocus || VesmorTheme.theme === Vesmor.Light ? Universal.Light : Universal.Dark
    color: enabled ? VesmorTheme.text1 : VesmorTheme.text2
    selectionColor: control.Universal.accent
    selectedTextColor: control.Universal.chromeWhiteColor

    onHoveredChanged: {
        if (hovered)
            MainFormController.setOverrideCursor(Qt.IBeamCursor)
        else
            MainFormController.restoreOverrideCursor()
    }

    PlaceholderText {
        id: placeholder
        x: control.leftPadding
        y: control.topPadding
        width: control.width - (control.leftPadding + control.rightPadding)
        height: control.height - (control.topPadding + control.bottomPadding)
        text: control.placeholderText
        font: control.font
        color: VesmorTheme.textPlaceholder
        verticalAlignment: control.verticalAlignment
        elide: Text.ElideRight
        visible: !control.length && !control.preeditText
                 && (!control.activeFocus || control.horizontalAlignment !== Qt.AlignHCenter)
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        enabled: control.contextMenuEnabled && control.enabled
        cursorShape: Qt.IBeamCursor
        onClicked: (mouse) => control.openContextMenu(mouse.x, mouse.y)
    }

    // The context menu, made from its file on the first right click: a menu
    // in every field made each view with fields load and build one before
    // its first frame.
    property var contextMenu: null

    function openContextMenu(x, y) {
        if (!contextMenu) {
            contextMenu = Qt.createComponent("../view/vxComponents/StandardContextMenu.qml")
                .createObject(control, { "objectName": "standardContextMenu", "control": control })
        }
        contextMenu.popup(control, x, y)
    }

    background: Item {
        implicitWidth: 60
        implicitHeight: 28
        visible: control.showUnderline
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: "transparent"
            border.width: 2
            border.color: (control.enabled && control.hovered) || control.activeFocus ? control.borderColor
                                                                                        : VesmorTheme.highlightBorder
        }
    }
}
