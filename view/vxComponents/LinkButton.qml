import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import net.vesmor.theme
// After QtQuick: this folder's plain-text Text, not QtQuick's.
import "."

// A text button with the look of a link.
T.Button {
    id: control

    property bool useSystemFocusVisuals: true
    property bool underline: true
    property alias metrics: textMetrics
    property color textColor: VesmorTheme.text2
    property color hoverColor: VesmorTheme.highlightRed
    property int colorDuration: 300
    property string tooltipText: ""
    // Text.NoWrap elides the text where the button is given less than its
    // width; a wrap mode lets it take up to maximumLineCount lines first.
    property int wrapMode: Text.NoWrap
    property int maximumLineCount: 2

    padding: 8
    topPadding: 4
    bottomPadding: 4
    // Whole pixels: text widths are fractional, and a layout that gives the
    // button its implicit width as the most it may take rounds that width
    // down to the pixel grid, which elides the text by a fraction of a pixel.
    implicitWidth: Math.ceil(implicitContentWidth) + leftPadding + rightPadding
    implicitHeight: Math.ceil(implicitContentHeight) + topPadding + bottomPadding
    hoverEnabled: true

    onClicked: console.debug("LinkButton clicked:", text)
    onHoveredChanged: {
        if (hovered)
            MainFormController.setOverrideCursor(Qt.PointingHandCursor)
        else
            MainFormController.restoreOverrideCursor()
    }

    TextMetrics {
        id: textMetrics
        text: control.text
        font: label.font
    }

    contentItem: Text {
        id: label
        objectName: "label"
        text: control.text
        textFormat: Text.PlainText
        font.underline: control.underline
        elide: Text.ElideRight
        wrapMode: control.wrapMode
        maximumLineCount: control.wrapMode === Text.NoWrap ? 1 : control.maximumLineCount
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        opacity: control.enabled ? 1.0 : 0.2
        color: control.hovered || control.checked ? control.hoverColor : control.textColor
        Behavior on color { ColorAnimation { duration: control.colorDuration; easing.type: Easing.OutQuad } }
    }

    background: Item {
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 2
            color: control.checked ? VesmorTheme.highlightRed : "transparent"
        }
    }

    // Only buttons with a tooltip text make their tooltip.
    Loader {
        anchors.fill: parent
        active: control.tooltipText !== ""
        sourceComponent: ToolTip {
            z: Vesmor.ZTooltip
            delay: 1000
            text: control.tooltipText
            visible: control.hovered && text !== "" && account.environment.toolTipsEnabled
        }
    }
}
