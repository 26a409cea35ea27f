import QtQuick
// After QtQuick: this folder's plain-text Text, not QtQuick's.
import "."

// The debug mode is on: the client logs in detail and uploads more of its
// log. The logging controller shows it while the mode lasts; its links make
// the support archive and open the explanation.
Toast {
    id: debugToast

    detailsPopupPath: "vxComponents/DebugModeToastPopup.qml"

    Row {
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        spacing: 10

        Text {
            objectName: "supportInformationLink"
            anchors.verticalCenter: parent.verticalCenter
            visible: account.environment.isDesktop
            text: qsTr("Create Supportinformation")
            font.underline: true
            color: debugToast.textColor
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    if (ClientController.downloadFolder === "")
                        supportFolderDialog.open()
                    else
                        SupportInformationController.createSupportInformation(ClientController.downloadFolder)
                }
            }
        }

        Text {
            objectName: "detailsLink"
            anchors.verticalCenter: parent.verticalCenter
            visible: account.isOnline === true
            text: qsTr("Details")
            font.underline: true
            color: debugToast.textColor
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: MainFormController.openToastPopup(toast,
                                                             { "detailsPopupPath": debugToast.detailsPopupPath })
            }
        }
    }

    LazyFileDialog {
        id: supportFolderDialog
        selectFolder: true
        readonly property var shortcuts: UILoader.writableLocations()
        folder: shortcuts["home"] !== undefined ? shortcuts["home"] : ""
        onAccepted: function(folder, urls) {
            if (urls.length > 0)
                SupportInformationController.createSupportInformation(String(urls[0]))
        }
    }
}
