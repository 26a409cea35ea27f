import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../../vxComponents"

// Asks before a mobile device is unpaired.
Popup {
    id: popup
    objectName: "UnpairRequest"

    property string deviceName: ""
    property var callback: null

    modal: true
    bodyHeight: header.implicitHeight + question.implicitHeight + buttons.implicitHeight + 50

    Rectangle {
        anchors.fill: parent
        radius: 5
        color: VesmorTheme.background1

        ColumnLayout {
            anchors.fill: parent
            spacing: 10

            ConfirmHeader {
                id: header
                Layout.fillWidth: true
                Layout.preferredHeight: 50
                title: qsTr("Unpair in progress")
            }
            Text {
                id: question
                objectName: "question"
                Layout.fillWidth: true
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                wrapMode: Text.WordWrap
                color: VesmorTheme.text1
                text: qsTr("Do you really want to unpair this device?")
            }
            Item { Layout.fillHeight: true }
            RowLayout {
                id: buttons
                Layout.fillWidth: true
                Layout.margins: 10
                spacing: 30
                // Two equal halves of the row, shared out by the layout
                // itself: a width read from the row it lies in would lay the
                // row out again and again and leave the buttons empty.
                Button {
                    objectName: "noButton"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: qsTr("No")
                    onClicked: popup.close()
                }
                Button {
                    objectName: "yesButton"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: qsTr("Yes")
                    onClicked: {
                        if (popup.deviceName === "")
                            return
                        popup.close()
                        if (account.environment.isMobile)
                            MainFormController.closePopup()
                        PairDeviceController.unpairDevice(popup.deviceName)
                    }
                }
            }
        }
    }
}
