import QtQuick
import net.vesmor.theme
// The folder's plain-text Text.
import "../../vxComponents"

Rectangle {
    color: VesmorTheme.background2

    Text {
        color: VesmorTheme.text1
        text: qsTr("Softphone settings")
    }
}
