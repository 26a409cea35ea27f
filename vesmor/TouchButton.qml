import QtQuick
import QtQuick.Templates as T
import net.vesmor.theme

// A large button for touch use.
T.Button {
    id: control

    readonly property bool darkTheme: VesmorTheme.theme === Vesmor.Dark
    property color textColor: darkTheme ? VesmorTheme.highlightGreen : VesmorTheme.text3
    property color backgroundColor: darkTheme ? VesmorTheme.background1 : VesmorTheme.highlightGreen
    property color borderColor: darkTheme ? VesmorTheme.highlightGreen : backgroundColor
    property int borderWidth: 2
    property alias fontWeight: label.font.weight
    property alias fontPointSize: label.font.pointSize
    property bool useSystemFocusVisuals: true

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: 14
    topPadding: 10
    bottomPadding: 10

    onClicked: console.debug("TouchButton clicked:", text)
    // From the first press on, the colours follow the pressed state only.
    onPressedChanged: {
        backgroundRect.color = Qt.binding(() => control.pressed ? Qt.lighter(control.backgroundColor, 1.4)
                                                                 : control.backgroundColor)
        label.color = Qt.binding(() => control.pressed ? Qt.lighter(control.textColor, 1.4) : control.textColor)
    }
    hoverEnabled: true
    onHoveredChanged: {
        if (hovered)
            MainFormController.setOverrideCursor(Qt.PointingHandCursor)
        else
            MainFormController.restoreOverrideCursor()
    }

    contentItem: Text {
        id: label
        text: control.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pointSize: VesmorTheme.fontBigger
        font.weight: Font.Normal
        color: control.enabled ? control.textColor : VesmorTheme.highlightGrey
    }

    background: Rectangle {
        id: backgroundRect
        radius: 5
        color: control.enabled ? control.backgroundColor : VesmorTheme.background1
        border.width: control.borderWidth
        border.color: control.enabled ? control.borderColor : VesmorTheme.highlightGrey
    }
}
