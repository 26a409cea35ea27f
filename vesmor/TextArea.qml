import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Universal
import QtQuick.Controls.impl
import "../view/vxComponents"

T.TextArea {
    id: control

    property alias plainText: control.text
    property bool contextMenuEnabled: true

    implicitWidth: Math.max(contentWidth + leftPadding + rightPadding, implicitBackgroundWidth + leftInset + rightInset,
                            placeholder.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(contentHeight + topPadding + bottomPadding,
                             implicitBackgroundHeight + topInset + bottomInset,
                             placeholder.implicitHeight + topPadding + bottomPadding)
    padding: 10
    topPadding: 3
    rightPadding: 6
    bottomPadding: 5
    hoverEnabled: true
    persistentSelection: true
    color: enabled ? VesmorTheme.text1 : VesmorTheme.textPlaceholder
    selectionColor: control.Universal.accent
    selectedTextColor: control.Universal.chromeWhiteColor

    onHoveredChanged: {
        if (readOnly || !hoverEnabled)
            return
        if (hovered)
            MainFormController.setOverrideCursor(Qt.IBeamCursor)
        else
            MainFormController.restoreOverrideCursor()
    }
    // Focus, not active focus: the context menu takes the active focus and
    // must still find the selection.
    onFocusChanged: if (!focus) deselect()

    PlaceholderText {
        id: placeholder
        x: control.leftPadding
        y: control.topPadding
        width: control.width - (control.leftPadding + control.rightPadding)
        height: control.height - (control.topPadding + control.bottomPadding)
        text: control.placeholderText
        font: control.font
        color: VesmorTheme.textPlaceholder
        elide: Text.ElideRight
        visible: !control.length && !control.preeditText
                 && (!control.activeFocus || control.horizontalAlignment !== Qt.AlignHCenter)
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        enabled: control.contextMenuEnabled && control.enabled
        cursorShape: Qt.IBeamCursor
        onClicked: (mouse) => contextMenu.popup(control, mouse.x, mouse.y)
    }

    StandardContextMenu {
        id: contextMenu
        objectName: "standardContextMenu"
        control: control
    }

    background: Rectangle {
        implicitWidth: 60
        implicitHeight: 28
        color: "transparent"
        border.width: 1
        border.color: (control.enabled && control.hovered) || control.activeFocus ? VesmorTheme.highlightRed
                                                                                    : VesmorTheme.highlightBorder
    }
}
