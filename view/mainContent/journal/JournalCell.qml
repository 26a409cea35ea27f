import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../vxComponents"
import "../../label" as Label
import "JournalTexts.js" as Texts

// One journal or messenger entry in a list: the type stripe, name and
// number, last note, team line and description, the markers at the right,
// the call button and the labels below.
Rectangle {
    id: cell
    objectName: "JournalCell"

    // The entry shown, as the journal models hand it out (its item is the
    // data::JournalEntry).
    property var journalEntryProxy: null
    readonly property var journalEntry: journalEntryProxy && journalEntryProxy.item ? journalEntryProxy.item : null
    // The list the cell sits in; the view-port reporter watches it.
    property var listView: null
    // Search results show the date with the time.
    property bool showDate: false
    // Now, for the age of a transcription in progress; the list refreshes it.
    property date now: new Date()
    property bool isCurrent: false

    readonly property string entryName: journalEntry ? journalEntry.name : ""
    readonly property bool isMessenger: journalEntry !== null && journalEntry.sourceType === 1
    readonly property bool hasName: journalEntry !== null && journalEntry.displayName !== ""
    readonly property bool unread: journalEntry !== null && journalEntry.annotatable && journalEntry.handled === 0
    readonly property bool hasRecordings: journalEntry !== null && journalEntry.recordings !== null
                                          && journalEntry.recordings.rowCount() > 0
    readonly property string nameText: !journalEntry ? ""
                                       : hasName ? journalEntry.displayName : journalEntry.formattedNumberAndLocation
    readonly property string numberText: journalEntry && hasName ? journalEntry.formattedNumberAndLocation : ""
    readonly property string noteText: Texts.lastNoteLine(journalEntry, now.getTime())
    readonly property bool noteIsRemark: journalEntry !== null && noteText !== "" && journalEntry.lastNoteType() === 4
    readonly property string teamText: Texts.teamLine(journalEntry)
    readonly property string descriptionText: Texts.description(journalEntry, false)
    readonly property string timeText: !journalEntry ? ""
                                       : showDate ? journalEntry.time.toLocaleString(Qt.locale(), Locale.ShortFormat)
                                                  : journalEntry.time.toLocaleTimeString(Qt.locale(), Locale.ShortFormat)
    readonly property var selectedDevice: account.devices && account.devices.selectedDevice
                                          && account.devices.selectedDevice.item ? account.devices.selectedDevice.item : null
    property alias labelList: labels
    property alias contextMenu: menu
    readonly property bool actionsConfigured: ActionsController !== null
                                              && ActionsController.configured
    readonly property var favoriteAction: actionsConfigured ? ActionsController.favoriteAction : null
    readonly property var secondAction: actionsConfigured ? ActionsController.secondAction : null
    readonly property bool moreActions: actionsConfigured && ActionsController.actions.enabledSize > 2
    // Built on the first use: most cells never open it.
    readonly property var actionsMenu: actionsMenuLoader.item

    signal clickedOnEntry(var entry)
    signal clickedOnLabel(string label)

    function escapeHtml(text) {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;")
    }

    function stripeColor() {
        if (!journalEntry)
            return "transparent"
        if (isMessenger)
            return VesmorTheme.highlightGreen
        return JournalController.getColorForJournalEntry(journalEntry.type)
    }

    function copyDetails() {
        const e = journalEntry
        const text = qsTr("%1 (%2) Date: %3 Duration: %4 Direction: %5").arg(e.displayName)
            .arg(e.formattedNumberAndLocation).arg(e.time.toLocaleString(Qt.locale(), Locale.ShortFormat))
            .arg(new Date(e.duration * 1000).toISOString().substr(11, 8))
            .arg(e.inbound ? qsTr("Incoming") : qsTr("Outgoing"))
        ClientController.copyTextToClipboard(text)
    }

    function actionIcon(action) {
        if (!action)
            return ""
        return action.icon !== 0 ? ActionsController.getActionIcon(action.icon) : ActionsController.defaultActionsIcon
    }

    function runAction(action) {
        if (action && journalEntry)
            action.executeActionForJournalEntry(journalEntryProxy)
    }

    function openActionsMenu() {
        actionsMenuLoader.active = true
        actionsMenuLoader.item.popup(moreActionsButton, 0, moreActionsButton.height)
    }

    function call() {
        if (!journalEntry)
            return
        if (unread && account.isOnline)
            JournalController.toggleHandled(journalEntry.name, true)
        OutboundRuleController.requestCall(journalEntryProxy)
    }

    implicitHeight: content.implicitHeight + 16
    color: mouse.containsMouse || isCurrent ? VesmorTheme.highlightHover : VesmorTheme.background1

    VxViewPortReporter {
        id: reporter
        row: cell
        list: cell.listView
        name: cell.journalEntry ? cell.journalEntry.target : ""
        manager: JournalController.viewPortManager
    }

    Rectangle {
        id: stripe
        objectName: "typeStripe"
        width: 4
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        color: cell.stripeColor()
        gradient: cell.journalEntry && cell.journalEntry.aiCall && cell.journalEntry.transcriptionMode === 2 ? rainbow
                                                                                                              : null
        Gradient {
            id: rainbow
            GradientStop { position: 0.0; color: "#e53935" }
            GradientStop { position: 0.25; color: "#fdd835" }
            GradientStop { position: 0.5; color: "#43a047" }
            GradientStop { position: 0.75; color: "#1e88e5" }
            GradientStop { position: 1.0; color: "#8e24aa" }
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: (event) => {
            if (event.button === Qt.RightButton)
                menu.popup()
            else
                cell.clickedOnEntry(cell.journalEntry)
        }
        onPressAndHold: if (account.environment.isMobile) menu.popup()
    }

    ColumnLayout {
        id: content
        x: 14
        y: 8
        width: cell.width - 24
        spacing: 2

        RowLayout {
            Layout.fillWidth: true
            spacing: 6

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 1
                Text {
                    objectName: "nameText"
                    Layout.fillWidth: true
                    text: cell.nameText
                    elide: Text.ElideRight
                    color: VesmorTheme.text1
                    font.bold: cell.unread
                }
                Text {
                    objectName: "numberText"
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: cell.numberText
                    elide: Text.ElideRight
                    color: VesmorTheme.text2
                    font.pointSize: VesmorTheme.fontSmaller
                }
                Text {
                    objectName: "noteText"
                    Layout.fillWidth: true
                    visible: cell.noteText !== ""
                    // A server remark is shown styled, escaped first.
                    textFormat: cell.noteIsRemark ? Text.StyledText : Text.PlainText
                    text: cell.noteIsRemark ? "<i>" + cell.escapeHtml(cell.noteText) + "</i>" : cell.noteText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: VesmorTheme.text2
                }
                RowLayout {
                    visible: cell.teamText !== ""
                    spacing: 4
                    MaterialIcon { icon: "headset_mic"; Layout.preferredWidth: 14; Layout.preferredHeight: 14 }
                    Text {
                        objectName: "teamText"
                        Layout.fillWidth: true
                        text: cell.teamText
                        elide: Text.ElideRight
                        color: VesmorTheme.text2
                        font.pointSize: VesmorTheme.fontSmaller
                    }
                }
                Text {
                    objectName: "descriptionText"
                    Layout.fillWidth: true
                    text: cell.descriptionText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: VesmorTheme.text2
                    font.pointSize: VesmorTheme.fontSmaller
                }
            }

            Text {
                objectName: "recMarker"
                visible: cell.hasRecordings
                text: "REC"
                color: VesmorTheme.highlightRed
                font.pointSize: VesmorTheme.fontSmaller
            }
            MaterialIcon {
                objectName: "voicemailIcon"
                visible: cell.journalEntry !== null && cell.journalEntry.voicemailEntry !== null
                icon: "voicemail"
            }
            UnreadMessagesBadge {
                objectName: "unreadBadge"
                unreadMessages: 0
                badgeText: "i"
                visible: cell.unread
                tooltipText: qsTr("Unhandled journal entry")
            }
            NoteSymbolIcon {
                objectName: "noteSymbolIcon"
                symbol: cell.journalEntry ? cell.journalEntry.lastSymbol : 0
                Layout.preferredWidth: 18
                Layout.preferredHeight: 18
            }
            Text {
                objectName: "timeText"
                text: cell.timeText
                color: VesmorTheme.text2
                font.pointSize: VesmorTheme.fontSmaller
            }
            ImageButton {
                objectName: "favoriteActionButton"
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                visible: cell.favoriteAction !== null
                iconName: cell.actionIcon(cell.favoriteAction)
                tooltipText: cell.favoriteAction ? cell.favoriteAction.name : ""
                onClicked: cell.runAction(cell.favoriteAction)
            }
            ImageButton {
                objectName: "secondActionButton"
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                visible: cell.secondAction !== null
                iconName: cell.actionIcon(cell.secondAction)
                tooltipText: cell.secondAction ? cell.secondAction.name : ""
                onClicked: cell.runAction(cell.secondAction)
            }
            ImageButton {
                id: moreActionsButton
                objectName: "moreActionsButton"
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                visible: cell.moreActions
                iconName: "more_horiz"
                tooltipText: qsTr("More actions")
                onClicked: cell.openActionsMenu()
            }
            ImageButton {
                objectName: "callButton"
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                visible: !cell.isMessenger
                iconName: cell.journalEntry && cell.journalEntry.isFax ? "print" : "phone"
                enabled: cell.selectedDevice !== null || (cell.journalEntry !== null && cell.journalEntry.isFax)
                tooltipText: !enabled ? qsTr("No device selected")
                                      : cell.journalEntry && cell.journalEntry.isFax ? qsTr("Send a fax")
                                                                                      : qsTr("Start a call")
                onClicked: cell.call()
            }
        }

        Label.LabelList {
            id: labels
            Layout.fillWidth: true
            visible: count > 0
            labelListModel: cell.journalEntry ? cell.journalEntry.labelListPtr : null
            onClickedOnLabel: (text) => cell.clickedOnLabel(text)
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: VesmorTheme.background2
    }

    Loader {
        id: actionsMenuLoader
        active: false
        sourceComponent: CallActionsMenu {
            run: cell.runAction
        }
    }

    Menu {
        id: menu
        objectName: "journalCellMenu"
        MenuItem {
            objectName: "copyDetails"
            text: qsTr("Copy Details")
            onTriggered: cell.copyDetails()
        }
        MenuItem {
            objectName: "copyNumber"
            text: qsTr("Copy number")
            onTriggered: ClientController.copyTextToClipboard(cell.journalEntry.phoneNumber())
        }
        MenuItem {
            objectName: "sendToDialpad"
            text: qsTr("Send number to dialpad")
            onTriggered: MainFormController.copyNumberToDialpad(cell.journalEntry.phoneNumber())
        }
        MenuItem {
            objectName: "forwardChat"
            visible: account.environment.chatAllowed === true
            height: visible ? implicitHeight : 0
            text: qsTr("Forward details via Chat")
            onTriggered: MainFormController.openView("SelectUserGroupTransferTargetView",
                                                     cell.journalEntry.getDetails())
        }
        MenuItem {
            objectName: "toggleRead"
            visible: cell.journalEntry !== null && cell.journalEntry.annotatable
            height: visible ? implicitHeight : 0
            enabled: account.isOnline
            text: cell.unread ? qsTr("Mark as read") : qsTr("Mark as unread")
            onTriggered: JournalController.toggleHandled(cell.journalEntry.name, cell.unread)
        }
        MenuItem {
            objectName: "forwardMail"
            text: qsTr("Forward details via E-Mail")
            onTriggered: MainFormController.openUrlExternally(cell.journalEntry.generateEmail())
        }
    }
}
