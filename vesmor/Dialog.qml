import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Universal

// The title is plain text: what a view puts there is shown as it is.
T.Dialog {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding,
                            implicitHeaderWidth,
                            implicitFooterWidth)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding
                             + (implicitHeaderHeight > 0 ? implicitHeaderHeight + spacing : 0)
                             + (implicitFooterHeight > 0 ? implicitFooterHeight + spacing : 0))
    padding: 24
    topPadding: 18

    background: Rectangle {
        color: VesmorTheme.background1
        border.color: VesmorTheme.highlightGrey
        radius: 5
    }

    header: Text {
        text: control.title
        textFormat: Text.PlainText
        visible: control.title
        elide: Text.ElideRight
        font.bold: true
        padding: 24
        bottomPadding: 0
        color: control.Universal.foreground
    }

    footer: DialogButtonBox {
        visible: count > 0
    }
}
