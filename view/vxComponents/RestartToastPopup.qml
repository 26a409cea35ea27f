import QtQuick
import QtQuick.Controls

ToastPopup {
    Button {
        objectName: "restartButton"
        visible: account.environment.isDesktop
        text: qsTr("Restart")
        onClicked: MainFormController.restartApplication()
    }
}
