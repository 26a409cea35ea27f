import QtQuick
import QtQuick.Layouts
import "../../vxComponents"

// The box in which a settings section is drawn: a title over a rounded
// box that receives the section's own items.
ColumnLayout {
    id: section

    property alias title: titleText.text
    default property alias contents: inner.data

    signal getActiveFocus()

    Layout.preferredWidth: MainFormController.settingsBoxWidth
    spacing: 0

    Title {
        id: titleText
        objectName: "sectionTitle"
        Layout.fillWidth: true
        Layout.preferredHeight: 40
        Layout.leftMargin: section.width < VesmorTheme.appNormalWidth - 200 ? 15 : 0
        font.bold: true
        font.pointSize: account.environment.isMobile ? VesmorTheme.fontBigger2 : VesmorTheme.fontBigger
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: inner.implicitHeight + 30
        radius: 10
        color: VesmorTheme.background2

        ColumnLayout {
            id: inner
            anchors.fill: parent
            anchors.margins: 15
            spacing: 5
        }
    }
}
