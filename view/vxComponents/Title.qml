import QtQuick as Q
// This folder's plain-text Text, named so in every document.
import "."

Text {
    font.pointSize: VesmorTheme.fontBigger
    color: VesmorTheme.text1
    elide: Q.Text.ElideRight
}
