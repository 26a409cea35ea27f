import QtQuick
import QtTest
import "../../../../view" as Views

// Which action of the window opens which chat screen in the main column,
// with what it hands the screen.
Item {
    id: root
    width: 1000
    height: 700

    Component { id: layoutComponent; Views.MainLayout { } }

    TestCase {
        name: "ChatRoutes"
        when: windowShown

        readonly property string anna: "users/user-2"
        readonly property string group: "groups/group-5"

        function findNamed(item, name) {
            if (!item)
                return null
            if (item.objectName === name)
                return item
            const children = item.children !== undefined ? item.children : []
            for (let i = 0; i < children.length; ++i) {
                const found = findNamed(children[i], name)
                if (found)
                    return found
            }
            return null
        }

        function activeName() {
            const active = account.conversation.activeParticipant.item
            return active ? active.name : ""
        }

        function cleanup() {
            account.conversation.closeConversation()
            ChatController.lastConversation = ""
        }

        function test_routes_data() {
            return [
                { tag: "a chat opened", path: "mainContent/chat/ConversationsView.qml", view: "ConversationsView",
                  act: l => ChatController.openConversation(anna), active: anna },
                { tag: "a group chat opened", path: "mainContent/group/GroupView.qml", view: "GroupView",
                  act: l => ChatController.openConversation(group), active: group },
                { tag: "chats reopen the last one", path: "mainContent/chat/ConversationsView.qml",
                  view: "ConversationsView", last: anna, active: anna,
                  act: l => l.openView("ConversationsView", "") },
                { tag: "groups reopen the last one", path: "mainContent/group/GroupView.qml", view: "GroupView",
                  last: group, active: group, act: l => l.openView("GroupView", "") },
                { tag: "group details by name", path: "mainContent/group/GroupDetailsView.qml",
                  view: "GroupDetailsView", chat: group, active: group, tab: 0,
                  act: l => l.openView("GroupDetailsView", "") },
                { tag: "group details on a tab", path: "mainContent/group/GroupDetailsView.qml",
                  view: "GroupDetailsView", chat: group, active: group, tab: 2,
                  act: l => MainFormController.openGroupDetails(2) },
                { tag: "no group details for a colleague", path: "mainContent/StartView.qml", view: "StartView",
                  chat: anna, act: l => MainFormController.openGroupDetails(1) },
                { tag: "colleague details", path: "mainContent/chat/UserDetailsView.qml", view: "UserDetailsView",
                  chat: anna, active: anna, tab: 1, act: l => MainFormController.openUserDetails(1) },
                { tag: "no colleague details in a group", path: "mainContent/StartView.qml", view: "StartView",
                  chat: group, act: l => l.openView("UserDetailsView", "") },
                { tag: "creating a group", path: "roster/CreateGroup.qml", view: "CreateGroupView",
                  act: l => MainFormController.openCreateGroup() },
                { tag: "adding members", path: "roster/AddToGroup.qml", view: "AddToGroupView",
                  act: l => MainFormController.openAddToGroup(group), chatProperty: group },
                { tag: "sending details to a chat", path: "roster/SelectUserGroupTarget.qml",
                  view: "SelectUserGroupTargetView", inputText: "Call from 0301234567",
                  act: l => l.openView("SelectUserGroupTransferTargetView", "Call from 0301234567") },
            ]
        }

        // Each route ends in its screen, built, in the main column; the
        // conversation is the one the route opens or reopens.
        function test_routes(data) {
            const layout = createTemporaryObject(layoutComponent, root)
            verify(layout)
            const column = findNamed(layout, "loaderCol2")
            layout.openPhonebookDetails()
            tryVerify(() => String(column.source).endsWith("PhonebookDetails.qml"))
            // A chat open before (leaving the chat screens would close it):
            // its own screen is where the route starts.
            if (data.chat !== undefined) {
                ChatController.openConversation(data.chat)
                compare(activeName(), data.chat)
                verify(!String(column.source).endsWith("/view/" + data.path))
            }
            if (data.last !== undefined) {
                account.conversation.closeConversation()
                ChatController.lastConversation = data.last
            }

            data.act(layout)
            tryVerify(() => String(column.source).endsWith("/view/" + data.path), 10000, String(column.source))
            tryCompare(column, "status", Loader.Ready, 10000)
            compare(column.item.objectName, data.view)
            if (data.active !== undefined)
                compare(activeName(), data.active)
            if (data.tab !== undefined)
                compare(column.item.tab, data.tab)
            if (data.chatProperty !== undefined)
                compare(column.item.chat, data.chatProperty)
            if (data.inputText !== undefined)
                compare(column.item.inputText, data.inputText)
        }
    }
}
