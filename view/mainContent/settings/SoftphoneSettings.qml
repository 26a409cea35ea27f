import QtQuick
import net.vesmor.theme
// The folder's plain-text Text.
import "../../vxComponents"

Rectangle {
    Text {
        text: qsTr("Softphone settings")
    }
}
