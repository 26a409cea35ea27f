import QtQuick
import QtQuick.Layouts

ToastPopup {
    Text {
        objectName: "debugModeExplanation"
        Layout.fillWidth: true
        text: qsTr("The client writes a detailed log and sends more of it to your telephone system, so that faults can be found. The debug mode is switched on in the client or by your administrator for your account.")
        color: VesmorTheme.text1
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
    }
}
