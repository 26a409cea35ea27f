import QtQuick
import QtQuick.Controls
// After QtQuick: this folder's plain-text Text, not QtQuick's.
import "."

// The state of a file transfer in words, with accepting, aborting and
// opening the received file.
Row {
    id: buttons
    objectName: "FileTransferToastButtons"

    property var transfer: null
    // The toast's text colour on its coloured bar, the theme's in the
    // details popup.
    property color textColor: VesmorTheme.text1
    property real progress: 0
    readonly property int transferState: transfer ? transfer.state : -1
    readonly property string partnerName: transfer && transfer.participant ? transfer.participant.fullName : ""
    readonly property bool ended: transferState === 3 || transferState === 4 || transferState === 5
    readonly property string statusText: {
        if (!transfer)
            return ""
        switch (transferState) {
        case 0:
            return transfer.outbound ? qsTr("Waiting For Acceptance from %1").arg(partnerName)
                                     : qsTr("New file Transfer from %1").arg(partnerName)
        case 1:
            return transfer.outbound ? qsTr("Sending file to %1").arg(partnerName)
                                     : qsTr("File Transfer in progress (%1)").arg("0%")
        case 2:
            return qsTr("File Transfer in progress (%1)").arg(Math.round(progress * 100) + "%")
        case 5:
            return transfer.outbound ? qsTr("File transfer (%2) to %1 successfully finished").arg(partnerName)
                                                                                            .arg(transfer.fileName)
                                     : qsTr("File transfer from %1 successfully finished").arg(partnerName)
        case 3:
            return qsTr("File transfer (%1) %2 %3 canceled").arg(transfer.fileName)
                    .arg(transfer.outbound ? qsTr("to") : qsTr("from")).arg(partnerName)
        case 4:
            return qsTr("Error on file transfer")
        default:
            return ""
        }
    }

    signal closeRequested()

    spacing: 10

    Connections {
        target: buttons.transfer
        function onProgressChanged(done, total) { buttons.progress = total > 0 ? done / total : 0 }
    }

    Text {
        objectName: "transferText"
        anchors.verticalCenter: parent.verticalCenter
        color: buttons.textColor
        text: buttons.statusText
        textFormat: Text.PlainText
    }
    Button {
        objectName: "acceptButton"
        visible: buttons.transferState === 0 && buttons.transfer !== null && !buttons.transfer.outbound
        text: qsTr("Accept file transfer")
        onClicked: buttons.transfer.doAccept("file://" + ClientController.downloadFolder)
    }
    Button {
        objectName: "abortButton"
        visible: buttons.transfer !== null && !buttons.ended
        text: qsTr("Abort file transfer")
        onClicked: buttons.transfer.doAbort()
    }
    Button {
        objectName: "openButton"
        visible: buttons.transferState === 5 && buttons.transfer !== null && !buttons.transfer.outbound
        text: qsTr("Open file directly")
        onClicked: ClientController.doOpenFile(String(buttons.transfer.fileUrl))
    }
    CloseToastButton {
        anchors.verticalCenter: parent.verticalCenter
        onClicked: buttons.closeRequested()
    }
}
