import QtQuick
import QtQuick.Layouts
// After QtQuick: this folder's plain-text Text, not QtQuick's.
import "."

// The red header of the confirmation boxes: a warning glyph at each end and
// the title in capitals between them.
Rectangle {
    id: header

    property string title: ""

    implicitHeight: 50
    color: VesmorTheme.highlightRed

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 10

        MaterialIcon { icon: "warning"; color: VesmorTheme.text3 }
        Text {
            objectName: "title"
            Layout.fillWidth: true
            text: header.title.toUpperCase()
            font.bold: true
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            horizontalAlignment: Text.AlignHCenter
            color: VesmorTheme.text3
        }
        MaterialIcon { icon: "warning"; color: VesmorTheme.text3 }
    }
}
