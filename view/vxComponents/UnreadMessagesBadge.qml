import QtQuick
import QtQuick.Controls
import net.vesmor.theme
// After QtQuick: this folder's plain-text Text, not QtQuick's.
import "."

// The number of unread messages; "99+" above 99.
Item {
    id: badge

    property int unreadMessages: 0
    property string badgeText: ""
    property bool invertColors: false
    property string tooltipText: ""
    property alias font: label.font
    property alias color: background.color
    readonly property string shownText: unreadMessages === 0 && badgeText !== "" ? badgeText
                                      : unreadMessages > 99 ? "99+" : String(unreadMessages)

    signal clicked()

    // The one tooltip that Qt Quick Controls shares among all items: a
    // badge sits in every row of the long lists.
    function updateToolTip() {
        if (mouse.containsMouse && tooltipText !== "" && account.environment.toolTipsEnabled) {
            ToolTip.toolTip.z = Vesmor.ZTooltip
            ToolTip.delay = 1000
            ToolTip.show(tooltipText)
        } else if (ToolTip.visible) {
            ToolTip.hide()
        }
    }

    onTooltipTextChanged: if (mouse.containsMouse) updateToolTip()

    visible: unreadMessages > 0
    implicitWidth: 20
    implicitHeight: implicitWidth

    Rectangle {
        id: background
        objectName: "badgeBackground"
        anchors.fill: parent
        radius: 3
        visible: !account.isSyncing
        color: badge.invertColors ? VesmorTheme.text3 : VesmorTheme.highlightGreen

        Text {
            id: label
            objectName: "badgeText"
            anchors.centerIn: parent
            text: badge.shownText
            textFormat: Text.PlainText
            color: badge.invertColors ? VesmorTheme.highlightGreen : VesmorTheme.text3
            font.pixelSize: badge.unreadMessages > 99 ? 10 : 13
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        // The click also reaches the mouse areas below (the cell or button
        // that opens the entry): a composed click that is not accepted goes
        // on to them.
        propagateComposedEvents: true
        onClicked: (mouseEvent) => {
            badge.clicked()
            mouseEvent.accepted = false
        }
        onContainsMouseChanged: badge.updateToolTip()
    }
}
