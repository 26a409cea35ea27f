import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
// After QtQuick: this folder's plain-text Text, not QtQuick's.
import "."

// What the debug mode costs and collects, the way to switch it off in the
// settings, and a simulated connection failure for diagnosis.
ToastPopup {
    id: popup

    Text {
        objectName: "debugModeExplanation"
        Layout.fillWidth: true
        text: qsTr("The gathering of debug logs influences application and system perfomance. It should be turned off when not necessary any more. Be aware that personal data (e. g. Contents of Chat Messages, Journal entries) is collected as well.")
        color: VesmorTheme.text1
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
    }

    Button {
        objectName: "openSettingsButton"
        text: qsTr("Open settings")
        onClicked: {
            popup.close()
            MainFormController.openSettings("advanced")
        }
    }

    LinkButton {
        objectName: "simulateConnectionFailureLink"
        text: qsTr("Simulate Connection Failure")
        onClicked: ClientController.simulateConnectionFailure()
    }
}
