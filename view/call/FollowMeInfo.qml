import QtQuick
import net.vesmor.theme
import "../vxComponents"

// A line in the idle call view while incoming calls do not reach every
// device; it leads to the details.
Item {
    id: info
    objectName: "FollowMeInfo"

    readonly property bool allOff: FollowMeController.allOff
    readonly property bool someOff: FollowMeController.internalOff || FollowMeController.externalOff
                                    || FollowMeController.queueOff
    readonly property string linkText: allOff ? qsTr("off") : (someOff ? qsTr("partly off") : "")
    readonly property alias label: label

    function openDetails() {
        MainFormController.openPopup("call/FollowMeInfoPopup.qml", { "title": qsTr("Device Info") })
    }

    width: parent ? parent.width : 0
    implicitHeight: 20

    MaterialIcon {
        id: icon
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        icon: "phone_callback"
        color: VesmorTheme.highlightYellow
    }

    Text {
        id: label
        objectName: "followMeInfoText"
        anchors.left: icon.right
        anchors.leftMargin: 5
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.StyledText
        linkColor: VesmorTheme.textLink
        elide: Text.ElideRight
        color: VesmorTheme.text1
        text: qsTr("Incoming calls: ") + "<a href=\"#\">%1</a>".arg(info.linkText)
        onLinkActivated: info.openDetails()
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: info.openDetails()
    }
}
