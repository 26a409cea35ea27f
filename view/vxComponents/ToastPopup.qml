import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../vesmor"
// After QtQuick: this folder's plain-text Text, not QtQuick's.
import "."

// The details of a toast.
FullsizePopup {
    id: popup

    property var toast
    property bool messageAsHeader: false
    property int lInset: 60
    property int tInset: 100
    default property alias content: contentColumn.data
    property alias text: messageText.text
    property alias textColor: messageText.color
    property alias color: header.color
    property alias closeButton: closeButton

    readonly property var toastItem: toast ? toast.item : null
    readonly property bool redHeader: (toastItem && toastItem.type === 3)
                                      || Qt.colorEqual(header.color, VesmorTheme.highlightRed)

    modal: true
    width: MainFormController.width - lInset
    height: MainFormController.height - tInset
    x: lInset / 2
    y: tInset / 2

    function titleFor(type) {
        switch (type) {
        case 0: return qsTr("Success")
        case 1: return qsTr("Info")
        case 2: return qsTr("Warning")
        case 3: return qsTr("Error")
        default: return ""
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        Rectangle {
            id: header
            objectName: "toastPopupHeader"
            Layout.fillWidth: true
            Layout.preferredHeight: account.environment.isMobile ? 44 : 35
            color: popup.toastItem ? popup.toastItem.color : VesmorTheme.background2
            radius: MainFormController.appState === "miniMode" ? 0 : 10

            Text {
                objectName: "toastPopupTitle"
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.leftMargin: 10
                anchors.right: closeButton.left
                textFormat: Text.PlainText
                elide: Text.ElideRight
                text: popup.messageAsHeader ? (popup.toastItem ? popup.toastItem.message : "")
                                            : (popup.toastItem ? popup.titleFor(popup.toastItem.type) : "")
                color: popup.redHeader ? VesmorTheme.text3 : VesmorTheme.text4
            }

            ToolButton {
                id: closeButton
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                background: Item {}
                contentItem: Text {
                    text: "close"
                    font.family: "Material Icons"
                    font.pixelSize: 20
                    color: popup.redHeader ? VesmorTheme.text3 : VesmorTheme.highlightRed
                }
                onClicked: popup.close()
            }
        }

        Text {
            id: messageText
            objectName: "toastPopupMessage"
            Layout.fillWidth: true
            Layout.margins: 10
            visible: text !== "" && !popup.messageAsHeader
            text: popup.toastItem ? popup.toastItem.message : ""
            textFormat: Text.PlainText
            color: VesmorTheme.text1
            elide: Text.ElideRight
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        }

        ColumnLayout {
            id: contentColumn
            Layout.fillWidth: true
            Layout.margins: 10
            spacing: 20
        }

        Item { Layout.fillHeight: true }
    }
}
