import QtQuick as Q
import QtQuick.Layouts
// This folder's plain-text Text, named so in every document.
import "."

Text {
    property int defaultHeight: 40

    height: defaultHeight
    Layout.preferredHeight: defaultHeight
    verticalAlignment: Q.Text.AlignVCenter
    font.bold: true
    color: VesmorTheme.text2
}
