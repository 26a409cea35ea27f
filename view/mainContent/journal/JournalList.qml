import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.vesmor.theme
import "../../vxComponents"

// The journal list: header, the two modes with their unread badges, "Mark
// all read", the filter box and the entries grouped by date. The same list
// serves the team journal (teamMode), over the controller's team journal.
FocusScope {
    id: journalList
    objectName: "JournalList"

    property bool teamMode: false
    property var journal: teamMode ? JournalController.currentTeamJournal : account.journal
    readonly property int mode: JournalController.journalMode
    readonly property int count: journal ? journal.count : 0
    readonly property var selectedTeam: teamMode && TeamController.selectedTeam ? TeamController.selectedTeam.item : null
    // The team's unread entries of the mode shown.
    readonly property int teamUnread: !selectedTeam ? 0
                                      : mode === 1 ? selectedTeam.unreadMessages : selectedTeam.unreadCalls
    readonly property int unreadShown: teamMode ? teamUnread : JournalController.unreadEntries
    // The mode buttons count what each mode would list: in team mode the
    // team's own entries, not those of the whole journal.
    readonly property int unreadCallsShown: !teamMode ? JournalController.unreadCalls
                                            : selectedTeam ? selectedTeam.unreadCalls : 0
    readonly property int unreadMessagesShown: !teamMode ? JournalController.unreadMessages
                                               : selectedTeam ? selectedTeam.unreadMessages : 0
    // From this many unread entries on, marking all asks first.
    readonly property int confirmThreshold: 50
    property bool showCloseButton: !teamMode
    property alias list: list
    property alias filterBox: filterBox
    property alias confirm: confirm
    property alias markAllReadButton: markAllRead
    // Now, for the age of transcriptions in progress.
    property date now: new Date()

    signal closeClicked()
    // In team mode the team view shows the details and the filter options
    // in its own place: the list asks it through these.
    signal detailsRequested(var entry)
    signal filterOptionsRequested()

    // The team journal's marking reaches beyond the team from 50 unread
    // calls of the team on (one mark for the whole journal) and in the
    // messages mode (every unhandled message): then it asks with the global
    // count. The global list asks from 50 unread entries on.
    function markAllNeedsConfirmation() {
        if (teamMode)
            return mode === 1 || JournalController.teamMarkAllCount() >= confirmThreshold
        return JournalController.unreadEntries >= confirmThreshold
    }

    function markAll() {
        if (markAllNeedsConfirmation()) {
            list.enabled = false
            confirm.visible = true
            return
        }
        doMarkAll()
    }

    function doMarkAll() {
        if (teamMode) {
            JournalController.markAllHandled(selectedTeam ? selectedTeam.name : "")
            JournalController.selectedPredicate = ""
            return
        }
        JournalController.markAllHandled("")
        if (JournalController.selectedPredicate === "type:unread")
            JournalController.selectedPredicate = ""
    }

    function openEntry(entry) {
        if (!entry)
            return
        if (teamMode) {
            detailsRequested(entry)
            return
        }
        if (entry.sourceType === 1) {
            WhatsappController.selectEntry(entry.name)
            MainFormController.openWhatsappDetails()
            return
        }
        JournalController.doOpenDetails(entry.name, "JournalDetailsView")
    }

    function filterForLabel(text) {
        filterBox.text = text
        if (journal)
            journal.filter = text
    }

    Connections {
        target: journalList.journal
        ignoreUnknownSignals: true
        function onQueryChanged(resetUI) {
            if (resetUI)
                list.positionViewAtBeginning()
            else
                list.contentY = list.savedPosition
        }
    }

    Timer {
        interval: 60000
        repeat: true
        running: journalList.visible
        onTriggered: journalList.now = new Date()
    }

    Rectangle {
        anchors.fill: parent
        color: VesmorTheme.background1
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ViewHeader {
            id: header
            objectName: "journalHeader"
            Layout.fillWidth: true
            visible: !journalList.teamMode
            title: qsTr("Journal")
            showCloseButton: journalList.showCloseButton
            onCloseButtonClicked: journalList.closeClicked()
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 8
            spacing: 8

            JournalListButton {
                id: callsButton
                objectName: "callsButton"
                text: qsTr("Calls")
                active: journalList.mode === 0
                unread: journalList.unreadCallsShown
                onClicked: JournalController.journalMode = 0
            }
            JournalListButton {
                id: messagesButton
                objectName: "messagesButton"
                text: qsTr("Messages")
                active: journalList.mode === 1
                unread: journalList.unreadMessagesShown
                onClicked: JournalController.journalMode = 1
            }
            Item { Layout.fillWidth: true }
            LinkButton {
                id: markAllRead
                objectName: "markAllReadButton"
                // In two lines, then shortened, rather than widening the list
                // in a narrow window.
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
                wrapMode: Text.Wrap
                text: qsTr("Mark all read")
                enabled: account.isOnline && journalList.unreadShown > 0
                tooltipText: !account.isOnline ? qsTr("Functionality only available when online")
                             : journalList.unreadShown <= 0 ? qsTr("There are no unread calls") : ""
                // A disabled button shows no tooltip of its own.
                hoverEnabled: true
                onClicked: journalList.markAll()
            }
        }

        JournalFilterBox {
            id: filterBox
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            journal: journalList.journal
            onOpenFilterOptions: journalList.teamMode ? journalList.filterOptionsRequested()
                                                      : MainFormController.openJournalFilterView()
            onFocusList: list.forceActiveFocus()
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            VxListView {
                id: list
                objectName: "journalListView"
                anchors.fill: parent
                anchors.topMargin: 5
                model: journalList.journal
                keyNavigationEnabled: true
                section.property: "date"
                section.criteria: ViewSection.FullString
                section.delegate: Rectangle {
                    required property string section
                    width: list.width
                    height: 26
                    color: VesmorTheme.background2
                    Text {
                        objectName: "sectionText"
                        anchors.verticalCenter: parent.verticalCenter
                        x: 14
                        text: parent.section
                        color: VesmorTheme.text2
                        font.pointSize: VesmorTheme.fontSmaller
                    }
                }
                delegate: JournalCell {
                    required property var model
                    width: list.width
                    journalEntryProxy: model.journalEntry
                    listView: list
                    now: journalList.now
                    isCurrent: list.activeFocus && ListView.isCurrentItem
                    onClickedOnEntry: (entry) => journalList.openEntry(entry)
                    onClickedOnLabel: (text) => journalList.filterForLabel(text)
                }
                Keys.onReturnPressed: if (currentItem) journalList.openEntry(currentItem.journalEntry)
                Keys.onUpPressed: (event) => {
                    if (currentIndex <= 0)
                        filterBox.field.forceActiveFocus()
                    else
                        decrementCurrentIndex()
                }
            }

            // The team journal's way back to its newest entries.
            ImageButton {
                objectName: "scrollToTopButton"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 16
                z: 1
                visible: journalList.teamMode && list.contentY > list.originY + list.height / 2
                iconName: "vertical_align_top"
                iconColor: VesmorTheme.highlightRed
                backgroundColor: VesmorTheme.background2
                tooltipText: qsTr("Scroll up to top")
                onClicked: list.positionViewAtBeginning()
            }

            ColumnLayout {
                objectName: "emptyJournal"
                anchors.centerIn: parent
                visible: journalList.count === 0
                spacing: 8
                Text {
                    objectName: "emptyText"
                    Layout.alignment: Qt.AlignHCenter
                    visible: account.isOnline
                    text: qsTr("There are no entries in the journal")
                    color: VesmorTheme.text2
                }
                LinkButton {
                    objectName: "removeFilterButton"
                    Layout.alignment: Qt.AlignHCenter
                    visible: JournalController.selectedPredicate !== ""
                    text: qsTr("Remove current filter")
                    onClicked: filterBox.clear()
                }
            }

            InlineConfirm {
                id: confirm
                objectName: "markAllConfirm"
                anchors.fill: parent
                visible: false
                z: Vesmor.ZPopup
                title: qsTr("Really continue?")
                question: qsTr("If you continue, all journal entries will be marked as read, regardless of the current filter. This will affect %n entries.", "", JournalController.allUnreadEntries)
                onYes: {
                    visible = false
                    list.enabled = true
                    journalList.doMarkAll()
                }
                onNo: {
                    visible = false
                    list.enabled = true
                }
            }
        }
    }
}
