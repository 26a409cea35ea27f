import QtQuick
import "../vxComponents"

// Opens the call journal; its badge counts the unread entries.
MenuButton {
    id: button

    readonly property var journal: JournalController
    readonly property int unreadEntries: journal && journal.unreadEntries !== undefined ? journal.unreadEntries : 0

    objectName: "JournalButton"
    iconName: "history"
    buttonText: "Journal"
    isSelected: MainFormController.currentView === "JournalView"
    shortcutSequence: sequenceOf("openJournal")
    tooltipText: tooltipFor(qsTr("Call History (%1)"))

    onClicked: if (!isSelected) MainFormController.openJournal()
    onShortcutActivated: MainFormController.openJournal()

    UnreadMessagesBadge {
        objectName: "unreadBadge"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 2
        color: VesmorTheme.highlightBlue2
        unreadMessages: button.unreadEntries
        onClicked: {
            if (MainFormController.currentView === "JournalView")
                return
            if (account.environment.isDesktop && button.journal)
                button.journal.selectedPredicate = "type:unread"
            MainFormController.openJournal()
        }
    }
}
