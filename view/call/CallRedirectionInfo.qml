import QtQuick
import QtQuick.Controls
import net.vesmor.theme
import "../vxComponents"

// The active call forwarding as a row that leads to its settings.
Item {
    id: info
    objectName: "CallRedirectionInfo"

    property string redirectionText: ""
    readonly property string shownText: qsTr("Active call forwarding: ") + "<a href=\"#\">%1</a>"
                                        .arg(escaped(redirectionText))
    readonly property alias label: label

    implicitHeight: 20

    // The forwarding target comes from the server: never read as markup.
    function escaped(text) {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                   .replace(/"/g, "&quot;").replace(/'/g, "&#39;")
    }

    MaterialIcon {
        id: icon
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        icon: "call_missed_outgoing"
        color: VesmorTheme.highlightYellow
    }

    Text {
        id: label
        objectName: "redirectionText"
        anchors.left: icon.right
        anchors.leftMargin: 5
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.StyledText
        linkColor: VesmorTheme.textLink
        elide: Text.ElideRight
        color: VesmorTheme.text1
        text: info.shownText
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: MainFormController.openSettings("redirection")
        onEntered: MainFormController.setOverrideCursor(Qt.PointingHandCursor)
        onExited: MainFormController.restoreOverrideCursor()
    }

    ToolTip {
        objectName: "redirectionToolTip"
        visible: mouse.containsMouse && account.environment.toolTipsEnabled
        delay: 1000
        text: info.redirectionText
    }
}
