import QtQuick
import QtQuick.Layouts
import "../../vxComponents"

// One note, transcription or server remark of an entry's comments.
Item {
    id: cell
    objectName: "JournalAnnotationCell"

    required property var journalAnnotation
    required property bool meta
    readonly property var annotation: journalAnnotation ? journalAnnotation.item : null
    readonly property var author: annotation && annotation.author ? annotation.author.item : null
    // 1 voicemail and 2 recording are transcriptions.
    readonly property bool isTranscription: annotation !== null && (annotation.type === 1 || annotation.type === 2)

    implicitHeight: column.implicitHeight + 10

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 2

        RowLayout {
            visible: !cell.meta
            spacing: 6
            Text {
                objectName: "annotationAuthor"
                text: cell.author ? cell.author.fullName : ""
                color: VesmorTheme.text1
                font.bold: true
            }
            Text {
                visible: cell.isTranscription
                text: "REC"
                color: VesmorTheme.highlightRed
            }
            NoteSymbolIcon {
                visible: !cell.isTranscription && icon !== ""
                symbol: cell.annotation ? cell.annotation.symbol : 0
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
            }
            Item { Layout.fillWidth: true }
            Text {
                text: cell.annotation ? Qt.formatDateTime(cell.annotation.time, "dd.MM.yyyy hh:mm") : ""
                color: VesmorTheme.text2
                font.pointSize: VesmorTheme.fontSmaller
            }
        }
        Text {
            objectName: "annotationText"
            Layout.fillWidth: true
            horizontalAlignment: cell.meta ? Text.AlignHCenter : Text.AlignLeft
            text: cell.annotation ? cell.annotation.text : ""
            wrapMode: Text.Wrap
            color: cell.meta ? VesmorTheme.text2 : VesmorTheme.text1
            font.italic: cell.meta
        }
    }
}
