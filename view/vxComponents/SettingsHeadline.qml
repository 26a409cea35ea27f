import QtQuick as Q
import QtQuick.Layouts

Text {
    property int defaultHeight: 40

    height: defaultHeight
    Layout.preferredHeight: defaultHeight
    verticalAlignment: Q.Text.AlignVCenter
    font.bold: true
    color: VesmorTheme.text2
}
