import QtQuick
import QtQuick.Controls

// The details of the automatic fax send; it goes with its job.
ToastPopup {
    id: popup

    property var pdfFaxJob: null

    objectName: "SendFaxToastPopup"
    text: pdfFaxJob ? qsTr("Automatically send fax %1 to %2 in %3 seconds")
                      .arg(pdfFaxJob.jobId).arg(pdfFaxJob.faxNumber).arg(pdfFaxJob.autoSendTimeout)
                    : ""

    onPdfFaxJobChanged: if (pdfFaxJob === null && opened) close()

    Connections {
        target: popup.pdfFaxJob
        function onDoSendFile() { popup.close() }
        function onDestroyed() { popup.close() }
    }

    Button {
        objectName: "abortButton"
        text: qsTr("Abort")
        onClicked: {
            const job = popup.pdfFaxJob
            popup.close()
            if (job)
                job.doAbortAutoSend()
        }
    }
}
