import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Universal
import QtQuick.Controls.impl
import net.vesmor.theme

// A filled text field with rounded corners.
T.TextField {
    id: control

    property bool showBorder: false
    property color backgroundColor: VesmorTheme.background2
    property alias plainText: control.text

    implicitWidth: implicitBackgroundWidth + leftInset + rightInset
                   || Math.max(contentWidth, placeholder.implicitWidth) + leftPadding + rightPadding
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding,
                             placeholder.implicitHeight + topPadding + bottomPadding)
    padding: 20
    topPadding: 13
    rightPadding: 16
    bottomPadding: 15
    selectByMouse: true
    verticalAlignment: TextInput.AlignVCenter
    Universal.theme: activeFocus || VesmorTheme.theme === Vesmor.Light ? Universal.Light : Universal.Dark
    color: enabled ? VesmorTheme.text1 : VesmorTheme.text2
    selectionColor: control.Universal.accent
    selectedTextColor: control.Universal.chromeWhiteColor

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

    background: Rectangle {
        radius: 5
        color: control.backgroundColor
        border.width: control.showBorder ? 1 : 0
        border.color: VesmorTheme.highlightRed
    }
}
