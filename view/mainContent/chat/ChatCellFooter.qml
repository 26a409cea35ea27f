import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../vxComponents"

// The time of a message, its full date as tooltip, and the delivery mark.
RowLayout {
    id: footer
    objectName: "chatCellFooter"

    property var message: null
    readonly property bool offlineType: message !== null && (message.type === 5 || message.type === 6)
    readonly property bool showMark: {
        if (!message || message.type === 4)
            return false
        if (message.isGroupMessage)
            return offlineType
        return message.outbound
    }
    readonly property string markIcon: {
        if (!showMark)
            return ""
        // Not confirmed by the server yet: waiting for the network while
        // offline, pending while online until the server's answer.
        if (offlineType)
            return account.isOffline ? "network_check" : "schedule"
        return message.marker >= 2 ? "done_all" : "check"
    }

    spacing: 4

    Text {
        objectName: "timeText"
        text: footer.message ? Qt.formatTime(footer.message.time, "hh:mm") : ""
        color: VesmorTheme.text2
        font.pointSize: VesmorTheme.fontSmaller
        ToolTip.visible: timeHover.hovered && text !== ""
        ToolTip.text: footer.message ? footer.message.time.toLocaleString(Qt.locale(), Locale.LongFormat) : ""
        HoverHandler { id: timeHover }
    }

    MaterialIcon {
        objectName: "deliveryMark"
        visible: footer.markIcon !== ""
        icon: footer.markIcon
        Layout.preferredWidth: 16
        Layout.preferredHeight: 16
        color: footer.message && footer.message.marker === 3 && footer.markIcon === "done_all"
               ? VesmorTheme.highlightGreen : VesmorTheme.text2
    }
}
