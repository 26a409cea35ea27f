import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../vxComponents"

// The current fax job before it is sent: its title and number can be
// changed; send submits it, cancel cancels it. Closing the drawer otherwise
// keeps the job current.
Drawer {
    id: sendFaxView

    objectName: "SendFaxView"
    edge: Qt.RightEdge
    width: VesmorTheme.columnWidth
    height: typeof mainWindow !== "undefined" ? mainWindow.height : 600
    dragMargin: 0
    interactive: account.environment.hasTouchInput === true

    function closeInnermost() { close() }
    function send() {
        if (dialpad.phoneNumber === "")
            return
        FaxController.doSendFax()
        close()
    }

    Rectangle {
        anchors.fill: parent
        color: VesmorTheme.background3

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 10
            spacing: 8

            Text {
                text: qsTr("Job title")
                color: VesmorTheme.text2
            }
            TextField {
                id: titleField
                objectName: "jobTitleField"
                Layout.fillWidth: true
                text: FaxController.currentFaxJobName
                onTextEdited: FaxController.currentFaxJobName = text
            }

            Dialpad {
                id: dialpad
                objectName: "faxDialpad"
                Layout.fillWidth: true
                Layout.fillHeight: true
                hideProposals: true
                showDialButton: false
                placeHolderText: qsTr("Enter fax number")
                phoneNumber: FaxController.currentFaxJobNumber
                onPhoneNumberChanged: if (FaxController.currentFaxJobNumber !== phoneNumber)
                                          FaxController.currentFaxJobNumber = phoneNumber
                onAccept: sendFaxView.send()
            }

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 20

                ImageButton {
                    objectName: "sendFaxButton"
                    width: 40
                    height: 40
                    iconName: "send"
                    tooltipText: qsTr("Send the fax")
                    enabled: dialpad.phoneNumber !== ""
                    opacity: enabled ? 1 : 0.2
                    onClicked: sendFaxView.send()
                }
                ImageButton {
                    objectName: "cancelFaxButton"
                    width: 40
                    height: 40
                    iconName: "close"
                    tooltipText: qsTr("Cancel")
                    onClicked: {
                        FaxController.doCancelFaxJob(FaxController.currentFaxJobId)
                        sendFaxView.close()
                    }
                }
            }
        }
    }
}
