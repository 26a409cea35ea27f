import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Universal
import QtQuick.Controls.impl
import net.vesmor.theme

// A filled multi-line text area with rounded corners and the standard
// context menu.
T.TextArea {
    id: control

    property color backgroundColor: VesmorTheme.background2
    property alias plainText: control.text
    property bool enableFilePaste: false

    implicitWidth: Math.max(contentWidth + leftPadding + rightPadding,
                            implicitBackgroundWidth + leftInset + rightInset,
                            placeholder.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(contentHeight + topPadding + bottomPadding,
                             implicitBackgroundHeight + topInset + bottomInset,
                             placeholder.implicitHeight + topPadding + bottomPadding)
    padding: 20
    topPadding: 13
    rightPadding: 16
    bottomPadding: 15
    selectByMouse: true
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
        renderType: control.renderType
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        enabled: control.enabled && account.environment.isDesktop
        cursorShape: Qt.IBeamCursor
        onClicked: (mouse) => contextMenu.popup(control, mouse.x, mouse.y)
    }

    StandardContextMenu {
        id: contextMenu
        control: control
        enableFilePaste: control.enableFilePaste
    }

    background: Rectangle {
        radius: 5
        color: control.backgroundColor
    }
}
