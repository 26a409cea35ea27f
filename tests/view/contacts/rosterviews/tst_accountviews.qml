import QtQuick
import QtQuick.Controls
import QtTest
import "../../../../view/roster" as Roster
import "../../../../view/mainContent/settings" as Settings
import "../../../../view/vxComponents" as Components
import "../../../../view/mainContent/chat" as Chat
import "../../../support/realpress.js" as RealPress

Item {
    id: root
    width: 800
    height: 700

    Component { id: cropComponent; Roster.CropAvatarImagePopup { } }
    Component { id: accountComponent; Settings.MyAccountSettings { width: 600 } }
    Component { id: fileTargetComponent; Roster.SelectFileTransferTarget { width: 400; height: 600 } }
    Component { id: spyComponent; SignalSpy { } }
    Component { id: detailsComponent; Chat.UserDetailsView { width: 700; height: 600 } }
    Component { id: selectableComponent; Components.SelectableText { width: 300; height: 20 } }

    // Where the main window opens the popups the views ask the main form
    // controller for: the document of the path, with the options given.
    Loader {
        id: popupHost
        Connections {
            target: MainFormController
            function onOpenPopup(popupPath, options, callback) {
                popupHost.setSource("../../../../view/" + popupPath, options)
                if (popupHost.item)
                    popupHost.item.open()
            }
        }
    }

    TestCase {
        id: test
        name: "AccountViews"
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

        function init() {
            TestHelper.setConnectionState(10)
            TestHelper.clearToasts()
        }

        function test_cropShowsTheShorterSideAndSendsImagePixels() {
            TestHelper.clearRoster()
            TestHelper.addUser("users/user-71", "Greta Photo", 1, 3)
            const target = RosterController.findItem("users/user-71")
            const changes = createTemporaryObject(spyComponent, root,
                                                  { target: target.item, signalName: "doChangeAvatar" })
            const popup = createTemporaryObject(cropComponent, root, {
                "imagePath": TestHelper.writeImage("landscape.jpg", 4000, 3000),
                "rosterItemName": "users/user-71"
            })
            popup.open()
            tryCompare(popup.shownImage, "status", Image.Ready, 10000)
            compare(popup.shownImage.width, 300)
            compare(popup.shownImage.height, 225)
            verify(popup.selection.visible)
            compare(popup.selection.width, 225)
            compare(popup.selection.x, 37.5)
            compare(popup.selection.y, 0)
            compare(popup.selection.radius, 22.5)
            const ok = findNamed(popup.contentItem, "cropOk")
            TestHelper.setConnectionState(1)
            verify(!ok.enabled)
            TestHelper.setConnectionState(10)
            verify(ok.enabled)
            mouseClick(ok)
            compare(changes.count, 1)
            compare(TestHelper.imageInfo(changes.signalArguments[0][0]), "512x512 jpeg")
            tryVerify(function() { return !popup.visible }, 5000)
            verify(!popup.selection.visible)
        }

        // A press and release in the middle of the item through the window,
        // once it is shown, stands still and nothing lies over it.
        function userClick(target, what) {
            RealPress.click(test, root.Window.contentItem, target, what)
        }

        // The first shown item under the tree whose property has that value.
        function findBy(item, property, value) {
            if (!item)
                return null
            if (item[property] === value && item.visible)
                return item
            const children = item.children !== undefined ? item.children : []
            for (let i = 0; i < children.length; ++i) {
                const found = findBy(children[i], property, value)
                if (found)
                    return found
            }
            return null
        }

        // The own avatar from the account settings, by clicks: "Choose..."
        // opens the file dialog in the user's home, where the picture is
        // picked and opened; the crop popup shows it with the square in the
        // middle, the square is dragged to the right half and OK gives the
        // account that half as its avatar (Cancel gives it none).
        function test_ownAvatarChosenAndCropped_data() {
            return [
                { tag: "cropped, light", dark: false, button: "cropOk", changes: 1 },
                { tag: "cancelled, dark", dark: true, button: "cropCancel", changes: 0 },
            ]
        }

        function test_ownAvatarChosenAndCropped(data) {
            TestHelper.setDarkTheme(data.dark)
            const picture = String(TestHelper.writeHalvesImage("harbour.png", 400, 200))
            const view = createTemporaryObject(accountComponent, root)
            const changes = createTemporaryObject(spyComponent, root,
                                                  { target: account.proxy.item, signalName: "doChangeAvatar" })
            popupHost.source = ""
            userClick(findNamed(view, "chooseAvatar"), "Choose...")
            const chooser = findNamed(view, "avatarFileDialog")
            tryVerify(() => chooser.dialogObject !== null, 5000, "the file dialog opens")
            compare(String(chooser.dialogObject.currentFolder), String(TestHelper.home()))
            compare(String(TestHelper.home()) + "/harbour.png", picture, "the home is the test's folder")
            const overlay = root.Overlay.overlay
            // Looked up anew for each press: the folder's model may be
            // filled again as it finishes reading, which makes new rows.
            const listedPicture = () => {
                const list = findNamed(overlay, "fileDialogListView")
                return list && list.count > 0 ? findBy(list.contentItem, "fileName", "harbour.png") : null
            }
            tryVerify(() => listedPicture() !== null, 5000, "the picture is listed")
            userClick(listedPicture, "the picture")
            userClick(() => findBy(overlay, "text", "Open"), "Open")
            tryVerify(() => popupHost.item !== null && popupHost.item.objectName === "CropAvatarPopup"
                      && popupHost.item.opened, 5000, "the crop popup opens")
            const popup = popupHost.item
            tryCompare(popup.shownImage, "status", Image.Ready, 10000)
            const selection = popup.selection
            compare(popup.shownImage.width, 300)
            compare(selection.width, 150)
            compare(selection.x, 75)
            // Dragged as far right as it goes.
            mouseDrag(selection, selection.width / 2, selection.height / 2, 200, 0)
            tryCompare(selection, "x", 150, 5000)
            waitForRendering(popup.contentItem)
            grabImage(root).save(TestHelper.outputDir() + "/crop-avatar-" + (data.dark ? "dark" : "light") + ".png")
            userClick(findNamed(popup.contentItem, data.button), data.button)
            tryVerify(() => !popup.visible, 5000, "the popup closes")
            compare(changes.count, data.changes)
            if (data.changes > 0) {
                const avatar = changes.signalArguments[0][0]
                compare(TestHelper.imageInfo(avatar), "200x200 jpeg")
                // The right half of the picture only, square: blue throughout.
                for (const x of [0.05, 0.5, 0.95]) {
                    const colour = TestHelper.colourAt(avatar, x, 0.5)
                    verify(parseInt(colour.substr(5, 2), 16) > 200 && parseInt(colour.substr(1, 2), 16) < 60,
                           "at " + x + ": " + colour)
                }
            }
            TestHelper.setDarkTheme(false)
        }

        function test_cropOfAPortraitIsTwoHundredHigh() {
            const popup = createTemporaryObject(cropComponent, root, {
                "imagePath": TestHelper.writeImage("portrait.jpg", 600, 1200)
            })
            popup.open()
            tryCompare(popup.shownImage, "status", Image.Ready, 10000)
            compare(popup.shownImage.height, 200)
            compare(popup.shownImage.width, 100)
            compare(popup.selection.width, 100)
            compare(popup.selection.y, 50)
            popup.finish()
        }

        function test_cropOfANonImageWarnsAndCloses() {
            const popup = createTemporaryObject(cropComponent, root, {
                "imagePath": TestHelper.writeText("notes.jpg", "this is no picture")
            })
            popup.open()
            tryVerify(function() { return TestHelper.toastTags().indexOf("InvalidAvatar") >= 0 }, 10000)
            tryVerify(function() { return !popup.visible }, 5000)
        }

        function test_accountSettingsFetchThePinEachTime() {
            const page = createTemporaryObject(accountComponent, root)
            const requests = createTemporaryObject(spyComponent, root, { target: account, signalName: "doGetPin" })
            const button = findNamed(page, "pinButton")
            compare(findNamed(page, "pinHiddenText").text, "****")
            compare(button.tooltipText, "Show PIN")
            mouseClick(button)
            compare(requests.count, 1)
            requests.signalArguments[0][0].success({ "pin": "4711" })
            compare(page.pinHidden, false)
            compare(findNamed(page, "pinText").text, "4711")
            compare(button.tooltipText, "Hide PIN")
            mouseClick(button)
            verify(page.pinHidden)
            compare(page.pin, "")
            // Shown again: asked again; a failure keeps it hidden.
            mouseClick(button)
            compare(requests.count, 2)
            requests.signalArguments[1][0].failure("denied")
            verify(page.pinHidden)
            // Hidden when the settings close.
            mouseClick(button)
            requests.signalArguments[2][0].success({ "pin": "4711" })
            verify(!page.pinHidden)
            page.pinHidden = true
            compare(page.pin, "")
        }

        function test_accountSettingsOfflineDisableTheActions() {
            const page = createTemporaryObject(accountComponent, root)
            const generate = findNamed(page, "generateAvatar")
            const choose = findNamed(page, "chooseAvatar")
            const password = findNamed(page, "changePassword")
            verify(generate.enabled && choose.enabled && password.enabled)
            const requests = createTemporaryObject(spyComponent, root,
                                                   { target: account, signalName: "doGenerateAvatar" })
            mouseClick(generate)
            compare(requests.count, 1)
            TestHelper.setConnectionState(1)
            verify(!generate.enabled && !choose.enabled && !password.enabled)
        }

        function test_copyFromSelectableTextReachesTheClipboard() {
            const text = createTemporaryObject(selectableComponent, root, { "text": "Extension 4711" })
            text.txtComponent.selectAll()
            text.copySelection()
            tryCompare(TestHelper, "clipboard", "Extension 4711", 5000)
        }

        function test_detailsFollowTheConversationsParticipant() {
            TestHelper.clearRoster()
            TestHelper.addUser("users/user-71", "Greta <i>Stern</i>", 1, 3, "Working remotely", true)
            TestHelper.addUser("users/user-72", "Hans Mond", 1, 3)
            MainFormController.openRosterEntry("users/user-71")
            compare(TestHelper.activeParticipant(), "users/user-71")
            account.conversation.messageModel.autoUpdate = false
            const view = createTemporaryObject(detailsComponent, root, { tab: 2 })
            // Opening switches the messages to automatic updates.
            verify(account.conversation.messageModel.autoUpdate)
            compare(findNamed(view, "detailsTabs").currentIndex, 2)
            const title = findNamed(findNamed(view, "detailsHeader"), "title")
            compare(title.text, "Greta <i>Stern</i>")
            compare(title.textFormat, Text.PlainText)
            compare(findNamed(view, "detailsName").text, "Greta <i>Stern</i>")
            compare(findNamed(view, "detailsExtension").text, "71")
            compare(findNamed(view, "detailsStatus").text, "Working remotely")
            const star = findNamed(view, "favoriteStar")
            verify(star.checked)
            compare(star.tooltipText, "Remove from favorites")
            // Offline: the notice, and the star warns and keeps its state.
            view.tab = 0
            compare(findNamed(view, "detailsTabs").currentIndex, 0)
            TestHelper.setConnectionState(1)
            verify(findNamed(view, "offlineNotice").visible)
            star.clicked()
            verify(star.checked)
            tryVerify(function() { return TestHelper.toastTags().indexOf("setFavoriteFailedOffline") >= 0 }, 5000)
            TestHelper.setConnectionState(10)
            verify(!findNamed(view, "offlineNotice").visible)
            // Another conversation: the pane follows its participant.
            MainFormController.openRosterEntry("users/user-72")
            compare(title.text, "Hans Mond")
            compare(findNamed(view, "detailsExtension").text, "72")
            verify(!star.checked)
            compare(star.tooltipText, "Add to favorites")
            // The tab bar writes the tab back.
            findNamed(view, "detailsTabs").currentIndex = 1
            compare(view.tab, 1)
        }

        function test_fileTargetFiltersAndHandsTheRecipientOn() {
            TestHelper.clearRoster()
            TestHelper.addUser("users/user-81", "Hanna Target", 1, 3)
            TestHelper.addUser("users/user-82", "Ivo Other", 1, 3)
            TestHelper.addGroup("groups/group-83", "Target Group", 2, 0, false)
            const view = createTemporaryObject(fileTargetComponent, root)
            const proxy = RosterController.rosterProxyModelTransferTarget
            compare(proxy.filter, "")
            const filterSpy = createTemporaryObject(spyComponent, root, { target: proxy, signalName: "filterChanged" })
            view.filterField.forceActiveFocus()
            keyClick(Qt.Key_T)
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_R)
            tryCompare(proxy, "filter", "tar", 5000)
            compare(filterSpy.count, 1)
            tryVerify(function() { return view.list.count === 2 }, 5000)
            // Nothing pending: the warning.
            view.targetClicked(RosterController.findItem("users/user-81"))
            tryVerify(function() { return TestHelper.toastTags().length > 0 }, 5000)
            // Pending text goes to the chat with the picked entry.
            TestHelper.setTextOpenedWith("Hello from outside")
            view.targetClicked(RosterController.findItem("users/user-81"))
            compare(TestHelper.activeParticipant(), "users/user-81")
            keyClick(Qt.Key_Escape)
            compare(proxy.filter, "")
        }
    }
}
