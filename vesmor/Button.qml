import QtQuick
import QtQuick.Templates as T

T.Button {
    id: control

    property bool useSystemFocusVisuals: true

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: 8
    topPadding: 4
    bottomPadding: 4

    onClicked: console.debug("Button clicked:", text)

    // Assigned on hover and check changes only, so that a theme change
    // leaves the overlay as it is.
    function updateOverlay() {
        overlay.color = hovered || checked ? VesmorTheme.highlightRed : "transparent"
    }
    onHoveredChanged: updateOverlay()
    onCheckedChanged: updateOverlay()

    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        opacity: control.enabled ? 1.0 : 0.2
        color: control.hovered || control.checked ? VesmorTheme.text3 : VesmorTheme.text1
        Behavior on color { ColorAnimation { duration: 300; easing.type: Easing.OutCurve } }
    }

    background: Item {
        implicitWidth: 32
        implicitHeight: 32
        Rectangle {
            anchors.fill: parent
            radius: 5
            color: VesmorTheme.background1
            visible: !control.flat || control.down || control.checked || control.highlighted
        }
        Rectangle {
            id: overlay
            objectName: "buttonOverlay"
            anchors.fill: parent
            radius: 5
            border.width: 1
            border.color: VesmorTheme.highlightRed
            color: "transparent"
            Behavior on color { ColorAnimation { duration: 300; easing.type: Easing.OutCurve } }
        }
    }
}
