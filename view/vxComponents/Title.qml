import QtQuick as Q

Text {
    font.pointSize: VesmorTheme.fontBigger
    color: VesmorTheme.text1
    elide: Q.Text.ElideRight
}
