import QtQuick
import QtQuick.Layouts
import net.vesmor.theme
// After QtQuick: this folder's plain-text Text, not QtQuick's.
import "."

// The header of a view: back button, title over subtitle, close button.
// Both are plain text; a caller that passes styled text on purpose sets
// titleFormat and escapes what it inserts.
Rectangle {
    id: header

    property string title: "View"
    property string subTitle: ""
    property color titleColor: VesmorTheme.text1
    property color subTitleColor: VesmorTheme.text2
    // Lightened on the dark theme's near-black, where the plain red does
    // not read.
    property color closeIconColor: VesmorTheme.theme === Vesmor.Dark ? Qt.lighter(VesmorTheme.highlightRed, 1.4)
                                                                     : VesmorTheme.highlightRed
    property alias backButton: backButton
    property alias closeButton: closeButton
    property int titleRightMargin: 0
    property int titleFormat: Text.PlainText
    property bool showBackButton: false
    property bool showCloseButton: false

    signal backButtonClicked()
    signal closeButtonClicked()

    height: 50
    color: VesmorTheme.background2

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 5

        ImageButton {
            id: backButton
            objectName: "backButton"
            visible: header.showBackButton
            iconName: "chevron_left"
            iconColor: header.closeIconColor
            tooltipText: qsTr("Back")
            onClicked: header.backButtonClicked()
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.rightMargin: header.titleRightMargin
            spacing: 0

            Text {
                objectName: "title"
                Layout.fillWidth: true
                text: header.title
                textFormat: header.titleFormat
                elide: Text.ElideRight
                font.pointSize: header.subTitle !== "" ? VesmorTheme.fontBigger2 : VesmorTheme.fontBig
                color: header.titleColor
            }
            Text {
                objectName: "subTitle"
                Layout.fillWidth: true
                visible: text !== ""
                text: header.subTitle
                elide: Text.ElideRight
                font.pointSize: VesmorTheme.fontSmaller
                color: header.subTitleColor
            }
        }

        ImageButton {
            id: closeButton
            objectName: "closeButton"
            visible: header.showCloseButton
            iconName: "close"
            iconColor: header.closeIconColor
            tooltipText: qsTr("Close")
            onClicked: header.closeButtonClicked()
        }
    }
}
