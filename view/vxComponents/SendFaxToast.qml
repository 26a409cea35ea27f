import QtQuick
import QtQuick.Controls
// After QtQuick: this folder's plain-text Text, not QtQuick's.
import "."

// The countdown of an automatic fax send, with a link that stops it.
Toast {
    id: sendFaxToast

    property var pdfFaxJob: null

    objectName: "SendFaxToast"
    detailsPopupPath: "vxComponents/SendFaxToastPopup.qml"
    defaultMouseAreaEnabled: false
    text: pdfFaxJob ? qsTr("Automatically send fax %1 to %2 in %3 seconds")
                      .arg(pdfFaxJob.jobId).arg(pdfFaxJob.faxNumber).arg(pdfFaxJob.autoSendTimeout)
                    : ""

    onClickedOnToast: MainFormController.openToastPopup(toast, { "pdfFaxJob": pdfFaxJob,
                                                                 "detailsPopupPath": detailsPopupPath })

    LinkButton {
        objectName: "abortLink"
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        text: qsTr("Abort")
        textColor: sendFaxToast.textColor
        onClicked: if (sendFaxToast.pdfFaxJob) sendFaxToast.pdfFaxJob.doAbortAutoSend()
    }
}
