import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../vxComponents"

// A fax job from the watched PDF folder while the main window is elsewhere.
Notification {
    id: job

    property QtObject pdfFaxJob: null

    objectName: "PdfJobNotification"
    title: qsTr("New fax job")
    subTitle: pdfFaxJob ? pdfFaxJob.fileName : ""
    icon: "print"

    Text {
        objectName: "jobTitle"
        color: VesmorTheme.text1
        Layout.fillWidth: true
        textFormat: Text.PlainText
        elide: Text.ElideRight
        text: job.pdfFaxJob ? job.pdfFaxJob.jobTitle : ""
    }
}
