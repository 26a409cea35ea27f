import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtQuick.Controls.Universal
// After Universal: this style's MenuItem for the entries the menu makes.
import "."
import net.vesmor.theme

T.Menu {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    margins: 0
    overlap: 1
    z: Vesmor.ZContextMenu
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnReleaseOutside

    // A menu that moves with a scrolled list closes instead.
    onYChanged: if (opened) close()

    delegate: MenuItem {}

    contentItem: ListView {
        // As wide as the widest shown entry, so that an entry naming a call
        // party or a location is not cut short; the window bounds the menu.
        implicitWidth: {
            let widest = 0
            for (let i = 0; i < control.count; ++i) {
                const entry = control.itemAt(i)
                if (entry && entry.visible)
                    widest = Math.max(widest, entry.implicitWidth)
            }
            return widest
        }
        implicitHeight: contentHeight
        model: control.contentModel
        interactive: Window.window ? contentHeight + control.topPadding + control.bottomPadding
                                     > Window.window.height : false
        clip: true
        currentIndex: control.currentIndex
        ScrollIndicator.vertical: ScrollIndicator {}
    }

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 40
        color: VesmorTheme.background1
        border.color: VesmorTheme.highlightGrey
        radius: 5
    }
}
