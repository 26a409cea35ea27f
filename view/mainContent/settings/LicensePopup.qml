import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../../vesmor"
import "../../vxComponents"

// The licence terms of the client, from the text shipped with it.
FullsizePopup {
    id: popup
    objectName: "LicensePopup"

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        ViewHeader {
            objectName: "header"
            Layout.fillWidth: true
            title: qsTr("License")
            showCloseButton: true
            onCloseButtonClicked: popup.close()
        }

        ScrollbarVertical {
            objectName: "licenseArea"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            contentWidth: width
            contentHeight: licenseText.implicitHeight
            clip: true

            TextEdit {
                id: licenseText
                objectName: "licenseText"
                width: parent.width - VesmorTheme.scrollbarWidth
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                color: VesmorTheme.text1
                selectionColor: VesmorTheme.highlightBlue2
                font.pointSize: VesmorTheme.fontBasePointSize
                text: ClientController.licenseText
            }
        }

        Button {
            objectName: "okButton"
            Layout.alignment: Qt.AlignRight
            Layout.margins: 20
            text: qsTr("Ok")
            onClicked: popup.close()
        }
    }
}
