import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../vxComponents"
import "../mainContent/journal" as Journal

// The note of a running call, kept until the call's journal entry exists.
Popup {
    id: popup
    objectName: "EditNotePopup"

    property var phonecallProxy: null
    readonly property var phonecall: phonecallProxy && phonecallProxy.item ? phonecallProxy.item : null
    readonly property string chainId: phonecall && phonecall.callChain ? phonecall.callChain.id() : ""
    readonly property string number: phonecall ? phonecall.formattedNumberAndLocation : ""
    property alias noteInput: noteInput
    property alias symbolBox: symbolBox

    function load() {
        noteInput.text = ""
        symbolBox.currentIndex = 0
        if (!phonecall || !JournalController.hasTemporaryNoteForCall(number, chainId))
            return
        const note = JournalController.getTemporaryNoteData(number, chainId)
        noteInput.text = note.text !== undefined ? note.text : ""
        if (note.symbol !== undefined)
            symbolBox.selectSymbol(note.symbol)
    }

    function save() {
        if (!phonecall)
            return
        JournalController.saveTemporaryCallNote(chainId, String(phonecall.id), number, phonecall.outbound,
                                                phonecall.callDisplayNameWithoutNumber, phonecall.callerAvatarId,
                                                noteInput.text, symbolBox.currentSymbol)
        close()
    }

    bodyHeight: 300
    onOpened: load()

    contentItem: ColumnLayout {
        spacing: 8
        Text {
            Layout.margins: 10
            text: qsTr("Add notes")
            color: VesmorTheme.text1
            font.pointSize: VesmorTheme.fontBigger2
        }
        Text {
            objectName: "noteIntro"
            Layout.leftMargin: 10
            Layout.fillWidth: true
            elide: Text.ElideRight
            text: qsTr("Add a note to a call with %1").arg(popup.phonecall ? popup.phonecall.callDisplayNameWithoutNumber : "")
            color: VesmorTheme.text2
        }
        TextArea {
            id: noteInput
            objectName: "callNoteInput"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            placeholderText: qsTr("Write notes ...")
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
        }
        RowLayout {
            Layout.margins: 10
            Layout.alignment: Qt.AlignRight
            Journal.NoteSymbolComboBox { id: symbolBox }
            Button {
                objectName: "saveCallNoteButton"
                text: qsTr("Save")
                onClicked: popup.save()
            }
        }
    }
}
