import QtQuick
import "../vxComponents"
import "../../js/SessionManagement.js" as Session

// Opens the roster, or the contacts view last shown.
MenuButton {
    id: button

    readonly property var contactViews: ["RosterView", "ConversationsView", "GroupView", "ChatView", "TeamView"]
    readonly property var chatViews: ["ConversationsView", "GroupView", "ChatView", "TeamView"]
    readonly property var conversation: account.conversation
    readonly property int unreadSum: conversation.unreadMessagesSum

    objectName: "ContactsButton"
    iconName: "people"
    buttonText: "Contacts"
    visible: MainFormController.appState === "miniMode"
    isSelected: contactViews.indexOf(MainFormController.currentView) >= 0
    shortcutSequence: sequenceOf("openRoster")
    tooltipText: tooltipFor(qsTr("Contacts (%1)"))

    function hasActiveParticipant() { return conversation.activeParticipant.item !== null }

    function openContacts() {
        const current = MainFormController.currentView
        const inChat = chatViews.indexOf(current) >= 0
        if (hasActiveParticipant() && inChat) {
            if (MainFormController.appState === "miniMode")
                conversation.closeConversation()
            mainLayout.openRoster()
        } else if (!inChat) {
            const last = Session.gets("RosterButton", "lastView")
            if (!hasActiveParticipant() || last === "RosterView" || last === "")
                mainLayout.openRoster()
            else
                MainFormController.openView(last, "")
        } else {
            mainLayout.openRoster()
        }
    }

    onClicked: openContacts()
    onShortcutActivated: openContacts()

    Connections {
        target: MainFormController
        function onCurrentViewChanged() {
            if (button.contactViews.indexOf(MainFormController.currentView) >= 0)
                Session.set("RosterButton", "lastView", MainFormController.currentView)
        }
        function onOpenView(view, payload) {
            if (view === "RosterView")
                button.openContacts()
        }
    }

    UnreadMessagesBadge {
        objectName: "unreadBadge"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 2
        unreadMessages: button.unreadSum
        visible: MainFormController.appState === "miniMode" && button.unreadSum > 0
        onClicked: {
            if (RosterController) {
                if (RosterController.rosterProxyModel)
                    RosterController.rosterProxyModel.filter = ""
                RosterController.selectedPredicate = "messages:unread"
            }
        }
    }
}
