import QtQuick
import QtQuick.Templates as T
import net.vesmor.theme

// Tool tips show their text as it is: names and numbers from the server
// are never read as markup. A tip shows just below its control, centred on
// it, as a desktop's tips do: the control's own lines above it (a call
// card's name, timer and number over its buttons) stay readable. Where the
// window has no room below, the popup flips it to just above the control.
T.ToolTip {
    id: control

    x: parent ? (parent.width - implicitWidth) / 2 : 0
    y: parent ? parent.height + 2 : 0
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    margins: 8
    padding: 8
    topPadding: 4
    bottomPadding: 5
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnReleaseOutsideParent

    contentItem: Text {
        objectName: "toolTipText"
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        wrapMode: Text.Wrap
        color: VesmorTheme.text1
    }

    background: Rectangle {
        color: VesmorTheme.background2
        border.color: VesmorTheme.highlightGrey
        border.width: 1
    }
}
