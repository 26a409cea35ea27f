import QtQuick
import QtQuick.Controls
import QtTest
import net.vesmor.assignLabelListModel
import net.vesmor.assignUserListModel
import "../../../view/vxComponents" as Components

Item {
    id: root
    width: 1000
    height: 700

    Component { id: avatarComponent; Components.AvatarComponent { } }
    Component { id: labelsComponent; Components.AssignLabels { width: 600 } }
    Component { id: usersComponent; Components.AssignUsers { width: 660; height: 300 } }

    TestCase {
        name: "Assign"
        when: windowShown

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
            if (item.contentItem && item.contentItem !== item) {
                const found = findNamed(item.contentItem, name)
                if (found)
                    return found
            }
            return null
        }

        function findAllNamed(item, name, result) {
            if (!item)
                return result
            if (item.objectName === name)
                result.push(item)
            const children = item.children !== undefined ? item.children : []
            // A flickable's content item is among its children.
            for (let i = 0; i < children.length; ++i)
                findAllNamed(children[i], name, result)
            return result
        }

        function test_avatarSourceAndFallbacks() {
            const avatar = createTemporaryObject(avatarComponent, root)
            const image = findNamed(avatar, "avatarImage")
            compare(String(image.source), "image://avatar/light-person-icon")
            compare(image.sourceSize.width, 30)
            compare(image.cache, false)
            tryCompare(image, "status", Image.Ready, 5000)
            avatar.fallbackId = "outboundrule-avatar"
            compare(String(image.source), "image://avatar/outboundrule-avatar")
            avatar.avatarId = "ai-vesmor"
            compare(String(image.source), "image://avatar/ai-vesmor")
            avatar.width = 48
            compare(image.sourceSize.width, 48)
        }

        function test_labelCellsEditTheirLabels() {
            const labels = createTemporaryObject(labelsComponent, root)
            const all = TestHelper.labelList(["1:Region:north", "!2:Secret:", "3:<b>Tier</b>:gold"])
            const entry = TestHelper.labelList(["1:Region:south"])
            labels.assignModel.reset(all, entry, false)
            waitForRendering(labels)
            const names = findAllNamed(labels, "labelName", [])
            compare(names.length, 2)
            compare(names[0].text, "Region: ")
            // Names from the server stay text.
            compare(names[1].text, "<b>Tier</b>: ")
            compare(names[1].textFormat, Text.PlainText)
            const checks = findAllNamed(labels, "assignCheck", [])
            const values = findAllNamed(labels, "labelValue", [])
            verify(checks[0].checked)
            compare(values[0].text, "south")
            verify(values[0].visible)
            verify(!checks[1].checked)
            verify(!values[1].visible)

            mouseClick(checks[1])
            verify(values[1].visible)
            verify(!labels.assignModel.isValid())
            values[1].text = "silver\nplus"
            verify(labels.assignModel.isValid())
            labels.assignModel.syncBack(entry)
            compare(entry.count, 2)
        }

        function test_usersAreTickedAndCounted() {
            TestHelper.addRosterUser("users/user-701", "Anna <i>Lind</i>")
            TestHelper.addRosterUser("users/user-702", "Bob Hanna")
            TestHelper.addRosterUser("users/user-703", "Carl Moe")
            const users = createTemporaryObject(usersComponent, root)
            users.filterText = "ann"
            users.assignModel.reset(account.roster, null)
            waitForRendering(users)
            compare(users.count, 2)
            const names = findAllNamed(users, "userName", [])
            compare(names.length, 2)
            compare(names[0].text, "Anna <i>Lind</i>")
            compare(names[0].textFormat, Text.PlainText)
            const checks = findAllNamed(users, "userCheck", [])
            mouseClick(checks[0])
            compare(users.assignModel.usersToAdd, 1)
            verify(!users.allSelected)
            mouseClick(checks[1])
            verify(users.allSelected)
            compare(users.assignModel.getUsersToAdd().length, 2)
            users.filterText = ""
            users.checkAllSelected()
            verify(!users.allSelected)
        }
    }
}
