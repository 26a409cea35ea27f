import QtQuick
import QtQuick.Layouts
// After QtQuick: this folder's plain-text Text, not QtQuick's.
import "."

ToastPopup {
    Text {
        Layout.fillWidth: true
        text: qsTr("This means that it's acting as a remote control for another client. If you discard this message it will not reappear until you restart the client.")
        color: VesmorTheme.text1
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
    }
}
