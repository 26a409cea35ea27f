import QtQuick
import net.vesmor.theme
import "../vxComponents"

// The call column without any phone of the user.
Item {
    id: noPhone
    objectName: "NoPhone"

    TextButton {
        objectName: "phoneMenuButton"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 10
        width: 40
        height: 40
        iconName: "settings"
        iconColor: VesmorTheme.highlightRed
        tooltip: qsTr("Phone menu")
        buttonEnabled: MainFormController.settingsLoaded
        onClicked: if (buttonEnabled) MainFormController.openSettings("redirection")
    }

    Text {
        objectName: "noPhoneText"
        anchors.centerIn: parent
        width: parent.width - 40
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: VesmorTheme.text1
        font.pointSize: VesmorTheme.fontBigger
        text: qsTr("You don't have a phone!")
    }
}
