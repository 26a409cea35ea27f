import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../vxComponents"
import "../../label" as Label
import "JournalTexts.js" as Texts

// The details of the selected journal entry: header, overview, labels, and
// the tabs "Comments" (not for group entries) and "Details".
Rectangle {
    id: details
    objectName: "JournalDetailsView"

    readonly property var journalEntry: JournalController.selectedEntry && JournalController.selectedEntry.item
                                        ? JournalController.selectedEntry.item : null
    readonly property bool isGroup: journalEntry !== null && journalEntry.isGroup
    readonly property bool showLabels: journalEntry !== null && !journalEntry.isGroup && !journalEntry.isFax
    property bool offline: false
    // Shown inside another view (a team's history), which closes it and
    // takes a label's filter text for its own list.
    property bool embedded: false
    signal closed()
    signal labelFilterRequested(string text)
    property bool labelEditMode: false
    property var lastCalls: null
    property date now: new Date()
    property alias tabBar: tabBar
    property alias noteInput: noteInput
    property alias symbolBox: symbolBox
    property alias labelList: labelList
    property alias addLabelPopup: addLabelPopup
    property alias flickable: flickable
    property alias transcriptionText: transcriptionText
    readonly property bool mobile: account.environment && account.environment.isMobile === true
    // The modifiers of the last key pressed in the note input: emoticons
    // stay as typed while Ctrl or Alt is held.
    property int noteModifiers: Qt.NoModifier
    property bool convertingNote: false
    // The note sent and not answered yet ("" when none), and whether the
    // last one sent was not saved: its text stays in the input.
    property string savingNote: ""
    property string savingEvent: ""
    property bool noteNotSaved: false
    property bool transcriptionExpanded: false
    // The phonebook block: for an entry with a phonebook entry, or an
    // external call, never for a group or a system call.
    readonly property bool showPhonebookBlock: journalEntry !== null && !journalEntry.isGroup
                                               && !journalEntry.isSystemCall
                                               && (journalEntry.phonebookEntry.item !== null || !journalEntry.internal)

    // 0 comments, 1 details.
    function selectTab() {
        const index = isGroup ? 1 : JournalController.journalDetailsTabIdx
        tabBar.currentIndex = index === 1 ? 1 : 0
    }

    function entryChanged() {
        flickable.contentY = 0
        lastCalls = journalEntry ? JournalController.last3Calls(journalEntry.phoneNumber()) : null
        noteInput.text = ""
        savingNote = ""
        savingEvent = ""
        noteNotSaved = false
        transcriptionExpanded = false
        offline = false
        labelEditMode = false
        selectTab()
    }

    function close() {
        JournalController.onJournalDetailsClosed()
        if (embedded)
            closed()
        else
            MainFormController.openJournal()
    }

    function saveNote() {
        if (!account.isOnline) {
            ToastController.warningQml(details.objectName, qsTr("Can not send note while client is offline"),
                                       "NoteOffline")
            return
        }
        if (noteInput.text.length > JournalController.maxNoteTextLength) {
            ToastController.warningQml(details.objectName,
                                       qsTr("Note text is too long, max %1 characters!")
                                           .arg(JournalController.maxNoteTextLength), "NoteTooLong")
            return
        }
        if (noteInput.text.trim() === "")
            return
        // The input is cleared once the server saved the note.
        savingNote = noteInput.text
        savingEvent = journalEntry.name
        noteNotSaved = false
        JournalController.doSendJournalNote(journalEntry.name, noteInput.text, symbolBox.currentSymbol)
    }

    function noteAnswered(eventId, text, saved) {
        if (eventId !== savingEvent || text !== savingNote)
            return
        savingNote = ""
        savingEvent = ""
        noteNotSaved = !saved
        if (saved && journalEntry && journalEntry.name === eventId && noteInput.text === text)
            noteInput.text = ""
    }

    function filterForLabel(text) {
        // Embedded, the text goes out before closing unloads the details.
        if (embedded)
            labelFilterRequested(text)
        close()
        if (!embedded)
            account.journal.filter = text
    }

    // The outcome of a hop, shown only for hops that reached a user.
    function hopOutcome(record) {
        if (!record || !record.dstUsrId)
            return ""
        switch (record.result) {
        case "hangup": return qsTr("answered")
        case "noanswer": return qsTr("not answered")
        case "transfer": return qsTr("transfered")
        default: return ""
        }
    }

    function durationText(seconds) {
        return new Date(seconds * 1000).toISOString().substr(11, 8)
    }

    color: VesmorTheme.background1

    Component.onCompleted: entryChanged()

    Connections {
        target: JournalController
        function onSelectedEntryChanged() { details.entryChanged() }
        function onFetchDetailsFailed() { details.offline = true }
        function onJournalNoteAnswered(eventId, text, saved) { details.noteAnswered(eventId, text, saved) }
    }

    Connections {
        target: account
        function onConnectionStateChanged() {
            // 10: the connection is up and replaying events.
            if (account.connectionState === 10 && details.offline) {
                details.offline = false
                JournalController.updateSelectedEntry()
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        JournalDetailsHeader {
            id: header
            Layout.fillWidth: true
            journalEntry: details.journalEntry
            onCloseClicked: details.close()
        }

        Text {
            objectName: "offlineText"
            Layout.fillWidth: true
            Layout.margins: 8
            visible: details.offline
            text: qsTr("You're currently offline, can't display all details.")
            color: VesmorTheme.highlightRed
            wrapMode: Text.Wrap
        }

        Flickable {
            id: flickable
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentHeight: body.implicitHeight + 20
            boundsBehavior: Flickable.StopAtBounds

            ColumnLayout {
                id: body
                x: 10
                y: 10
                width: flickable.width - 20
                spacing: 10

                // Overview.
                Rectangle {
                    objectName: "overviewBox"
                    Layout.fillWidth: true
                    implicitHeight: overview.implicitHeight + 20
                    color: VesmorTheme.background2
                    radius: 5

                    GridLayout {
                        id: overview
                        x: 10
                        y: 10
                        width: parent.width - 20
                        columns: 2
                        columnSpacing: 10

                        Text {
                            objectName: "overviewNumber"
                            Layout.fillWidth: true
                            text: details.journalEntry ? details.journalEntry.formattedNumberAndLocation : ""
                            color: VesmorTheme.text1
                        }
                        RowLayout {
                            ImageButton {
                                objectName: "downloadFaxButton"
                                visible: details.journalEntry !== null && details.journalEntry.isFax
                                         && details.journalEntry.inbound
                                iconName: "get_app"
                                tooltipText: qsTr("Download fax file")
                                onClicked: details.journalEntry.doDownloadFax()
                            }
                            ImageButton {
                                objectName: "detailsCallButton"
                                iconName: details.journalEntry && details.journalEntry.isFax ? "print" : "phone"
                                tooltipText: qsTr("Start a call")
                                onClicked: {
                                    if (details.journalEntry.annotatable && details.journalEntry.handled === 0
                                            && account.isOnline)
                                        JournalController.toggleHandled(details.journalEntry.name, true)
                                    OutboundRuleController.requestCall(JournalController.selectedEntry)
                                }
                            }
                        }
                        Text {
                            objectName: "overviewDescription"
                            Layout.columnSpan: 2
                            text: Texts.description(details.journalEntry, true)
                            color: VesmorTheme.text2
                        }
                        Text {
                            text: details.isGroup ? qsTr("Group Name") : qsTr("Participant's name")
                            color: VesmorTheme.text2
                        }
                        Text {
                            objectName: "overviewName"
                            Layout.fillWidth: true
                            text: details.journalEntry ? details.journalEntry.displayName : ""
                            elide: Text.ElideRight
                            color: VesmorTheme.text1
                        }
                        Text { text: qsTr("Date/Time"); color: VesmorTheme.text2 }
                        Text {
                            objectName: "overviewTime"
                            text: details.journalEntry ? Qt.formatDateTime(details.journalEntry.time, "dd.MM.yyyy hh:mm") : ""
                            color: VesmorTheme.text1
                        }
                        Text {
                            visible: doneBy.text !== ""
                            text: qsTr("Done by")
                            color: VesmorTheme.text2
                        }
                        Text {
                            id: doneBy
                            objectName: "overviewDoneBy"
                            Layout.fillWidth: true
                            visible: text !== ""
                            text: details.journalEntry && details.journalEntry.viaDetails === 8
                                  ? Texts.teamLine(details.journalEntry) : ""
                            elide: Text.ElideRight
                            color: VesmorTheme.text1
                        }
                    }
                }

                // Labels.
                Rectangle {
                    objectName: "labelsBox"
                    Layout.fillWidth: true
                    visible: details.showLabels
                    implicitHeight: labelsColumn.implicitHeight + 20
                    color: VesmorTheme.background2
                    radius: 5

                    ColumnLayout {
                        id: labelsColumn
                        x: 10
                        y: 10
                        width: parent.width - 20
                        RowLayout {
                            Layout.fillWidth: true
                            Text { Layout.fillWidth: true; text: qsTr("Labels"); color: VesmorTheme.text1 }
                            ImageButton {
                                objectName: "addLabelButton"
                                iconName: "add"
                                tooltipText: qsTr("Add labels")
                                enabled: account.isOnline
                                onClicked: {
                                    addLabelPopup.journalEntry = details.journalEntry
                                    addLabelPopup.open()
                                }
                            }
                            ImageButton {
                                objectName: "editLabelsButton"
                                iconName: details.labelEditMode ? "close" : "edit"
                                tooltipText: qsTr("Edit labels")
                                enabled: account.isOnline
                                onClicked: details.labelEditMode = !details.labelEditMode
                            }
                        }
                        Text {
                            objectName: "noLabelsText"
                            visible: labelList.count === 0
                            text: qsTr("There are no labels yet")
                            color: VesmorTheme.text2
                        }
                        Label.LabelList {
                            id: labelList
                            Layout.fillWidth: true
                            labelListModel: details.journalEntry ? details.journalEntry.labelListPtr : null
                            editMode: details.labelEditMode
                            onClickedOnLabel: (text) => details.filterForLabel(text)
                            onRemoveLabel: (displayName) => JournalController.doRemoveJournalLabel(
                                               details.journalEntry.name, displayName)
                        }
                    }
                }

                TabBar {
                    id: tabBar
                    objectName: "detailsTabBar"
                    Layout.fillWidth: true
                    background: Item { }
                    UnderlinedTabButton {
                        objectName: "commentsTab"
                        text: qsTr("Comments")
                        visible: !details.isGroup
                    }
                    UnderlinedTabButton {
                        objectName: "detailsTab"
                        text: qsTr("Details")
                    }
                    onCurrentIndexChanged: {
                        if (!details.isGroup && details.journalEntry)
                            JournalController.journalDetailsTabIdx = currentIndex
                    }
                }

                // Comments.
                ColumnLayout {
                    objectName: "commentsPane"
                    Layout.fillWidth: true
                    visible: tabBar.currentIndex === 0 && !details.isGroup
                    spacing: 8

                    TextArea {
                        id: noteInput
                        objectName: "noteInput"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 80
                        placeholderText: qsTr("Create a new comment ...")
                        wrapMode: TextEdit.Wrap
                        textFormat: TextEdit.PlainText
                        color: VesmorTheme.text1
                        Keys.onPressed: (event) => details.noteModifiers = event.modifiers
                        Keys.onReleased: (event) => details.noteModifiers = event.modifiers
                        onTextChanged: {
                            if (details.convertingNote || details.mobile
                                    || (details.noteModifiers & (Qt.ControlModifier | Qt.AltModifier)))
                                return
                            const translated = TextConverter.translateEmojis(text)
                            if (translated === text)
                                return
                            // The cursor keeps its distance from the end.
                            const fromEnd = text.length - cursorPosition
                            details.convertingNote = true
                            text = translated
                            cursorPosition = Math.max(0, translated.length - fromEnd)
                            details.convertingNote = false
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        Text {
                            objectName: "noteCount"
                            visible: noteInput.text.length > JournalController.maxNoteTextLength - 100
                            text: qsTr("%1/%2").arg(noteInput.text.length).arg(JournalController.maxNoteTextLength)
                            color: noteInput.text.length > JournalController.maxNoteTextLength
                                   ? VesmorTheme.highlightRed : VesmorTheme.text2
                        }
                        Text {
                            objectName: "noteNotSavedText"
                            visible: details.noteNotSaved
                            text: qsTr("The note was not saved.")
                            color: VesmorTheme.highlightRed
                        }
                        Item { Layout.fillWidth: true }
                        NoteSymbolComboBox { id: symbolBox }
                        Button {
                            objectName: "saveNoteButton"
                            text: qsTr("Save")
                            enabled: details.savingNote === ""
                            onClicked: details.saveNote()
                        }
                    }

                    // Transcription.
                    ColumnLayout {
                        objectName: "transcriptionBox"
                        Layout.fillWidth: true
                        readonly property var entry: details.journalEntry
                        // The recordings arrive after the details open: the
                        // rows' count follows them, the model's rowCount() does not.
                        readonly property bool hasMedia: entry !== null && (entry.voicemailEntry !== null
                                                         || recordingRows.count > 0)
                        visible: hasMedia
                        RowLayout {
                            Text { text: qsTr("AI Transcription"); color: VesmorTheme.text1; font.bold: true }
                            ImageButton {
                                objectName: "copyTranscriptionButton"
                                iconName: "content_copy"
                                tooltipText: qsTr("Copy transcription")
                                onClicked: ClientController.copyTextToClipboard(transcriptionText.text)
                            }
                        }
                        Text {
                            id: transcriptionText
                            objectName: "transcriptionText"
                            Layout.fillWidth: true
                            wrapMode: Text.Wrap
                            // A long transcription shows its first lines
                            // until the user expands it.
                            maximumLineCount: details.transcriptionExpanded ? 100000 : 4
                            color: VesmorTheme.text2
                            readonly property var entry: details.journalEntry
                            text: !entry ? ""
                                  : entry.transcriptionMode !== 2
                                    ? qsTr("Ask your Administrator to activate AI transcription to receive automated text transcriptions")
                                  : (entry.transcriptionResult === 3
                                     || (entry.transcriptionResult === 2 && Texts.transcriptionOverdue(entry, details.now.getTime())))
                                    ? qsTr("Generating transcription failed")
                                  : entry.transcriptionResult === 4 && entry.lastNoteText !== "" ? entry.lastNoteText
                                  : qsTr("Please give us a moment. Transcription in progress...")
                        }
                        LinkButton {
                            objectName: "expandTranscriptionButton"
                            visible: transcriptionText.truncated || details.transcriptionExpanded
                            text: details.transcriptionExpanded ? qsTr("Show less") : qsTr("Show more")
                            onClicked: details.transcriptionExpanded = !details.transcriptionExpanded
                        }
                        Text { text: qsTr("Recording File"); color: VesmorTheme.text1; font.bold: true }
                        Repeater {
                            id: recordingRows
                            objectName: "recordingRows"
                            model: details.journalEntry ? details.journalEntry.recordings : null
                            delegate: AudioFileRow {
                                required property var record
                                objectName: "recordingRow"
                                Layout.fillWidth: true
                                audio: record
                                fileName: record ? "recording_%1/%2/%3".arg(details.journalEntry.recordId)
                                                       .arg(record.rule).arg(record.file)
                                                 : qsTr("Audiofile not available")
                            }
                        }
                        AudioFileRow {
                            objectName: "voicemailRow"
                            Layout.fillWidth: true
                            visible: audio !== null
                            audio: details.journalEntry ? details.journalEntry.voicemailEntry : null
                            fileName: audio ? audio.expectedFileName() + ".wav" : ""
                            ready: audio !== null && audio.described
                        }
                    }

                    Repeater {
                        objectName: "annotations"
                        model: details.journalEntry ? details.journalEntry.journalAnnotationList : null
                        delegate: JournalAnnotationCell { width: body.width }
                    }
                }

                // Details.
                ColumnLayout {
                    objectName: "detailsPane"
                    Layout.fillWidth: true
                    visible: tabBar.currentIndex === 1
                    spacing: 6
                    readonly property var record: details.journalEntry && details.journalEntry.callChain
                                                  ? details.journalEntry.callChain.myPhonecallRecord : null

                    GridLayout {
                        columns: 2
                        visible: parent.record !== null && !details.offline
                        Text { text: qsTr("Location"); color: VesmorTheme.text2 }
                        Text { text: parent.parent.record ? parent.parent.record.location : ""; color: VesmorTheme.text1 }
                        Text { text: qsTr("Device"); color: VesmorTheme.text2 }
                        Text { text: parent.parent.record ? parent.parent.record.device : ""; color: VesmorTheme.text1 }
                        Text { text: qsTr("Prefix"); color: VesmorTheme.text2 }
                        Text { text: parent.parent.record ? parent.parent.record.prefix : ""; color: VesmorTheme.text1 }
                        Text { text: qsTr("Hold/Connected/Ringing Time"); color: VesmorTheme.text2 }
                        Text {
                            readonly property var r: parent.parent.record
                            text: r ? qsTr("%1 / %2 / %3").arg(details.durationText(r.holdDuration))
                                          .arg(details.durationText(r.connectedDuration))
                                          .arg(details.durationText(r.ringingDuration)) : ""
                            color: VesmorTheme.text1
                        }
                    }

                    Loader {
                        objectName: "phonebookBlock"
                        Layout.fillWidth: true
                        active: details.showPhonebookBlock
                        visible: active
                        source: "qrc:/view/vxComponents/PhonebookEntryCell.qml"
                        onLoaded: {
                            item.width = Qt.binding(() => width)
                            item.hasEntry = Qt.binding(() => details.journalEntry !== null
                                                       && details.journalEntry.phonebookEntry.item !== null)
                            item.participantNumber = Qt.binding(() => details.journalEntry
                                                                ? details.journalEntry.phoneNumber() : "")
                            item.entry = Qt.binding(() => details.journalEntry ? details.journalEntry.phonebookEntry
                                                                               : null)
                            item.isFax = Qt.binding(() => details.journalEntry !== null && details.journalEntry.isFax)
                            item.editClicked.connect(() => MainFormController.openPhonebookEntry(
                                                         details.journalEntry.phonebookEntry,
                                                         details.journalEntry.phoneNumber()))
                        }
                    }

                    Text { text: qsTr("Previous Hops"); color: VesmorTheme.text1; font.bold: true; visible: !details.offline }
                    Repeater {
                        objectName: "hops"
                        model: details.offline || !details.journalEntry ? null : details.journalEntry.callChain
                        delegate: Text {
                            required property var phonecallRecord
                            objectName: "hopText"
                            Layout.fillWidth: true
                            elide: Text.ElideRight
                            color: VesmorTheme.text2
                            text: phonecallRecord ? "%1  %2 %3 %4".arg(details.durationText(phonecallRecord.duration))
                                                        .arg(phonecallRecord.name).arg(phonecallRecord.number)
                                                        .arg(details.hopOutcome(phonecallRecord)) : ""
                        }
                    }

                    Text { text: qsTr("Last 3 calls"); color: VesmorTheme.text1; font.bold: true }
                    Repeater {
                        objectName: "lastCalls"
                        model: details.lastCalls
                        delegate: RowLayout {
                            required property var journalEntry
                            Layout.fillWidth: true
                            Text {
                                objectName: "lastCallText"
                                Layout.fillWidth: true
                                color: VesmorTheme.text2
                                text: journalEntry && journalEntry.item
                                      ? Qt.formatDateTime(journalEntry.item.time, "dd.MM.yyyy hh:mm") + "  "
                                        + details.durationText(journalEntry.item.duration) : ""
                            }
                            ImageButton {
                                objectName: "showLastCallButton"
                                iconName: "info"
                                tooltipText: qsTr("Show details")
                                onClicked: JournalController.selectEntry(journalEntry.item.name)
                            }
                        }
                    }
                }
            }
        }
    }

    JournalAddLabelPopup {
        id: addLabelPopup
        parent: Overlay.overlay
    }
}
