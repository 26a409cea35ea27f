import QtQuick
import QtQuick.Controls
import QtTest
import "../../../view/mainContent/journal" as Journal
import "../../../view/mainContent/chat" as Chat
import "../../../view/vxComponents" as Vx
import "../../../view/roster" as Roster
import "../../support/realpress.js" as RealPress

Item {
    id: root
    width: 600
    height: 800

    Component { id: detailsComponent; Journal.WhatsappDetails { width: 600; height: 800 } }
    Component { id: popupComponent; Vx.SendWhatsappPopup { } }
    Component { id: teamViewComponent; Roster.TeamView { width: 600; height: 800 } }
    Component { id: previewComponent; Chat.WhatsappAssetPreview { width: 300 } }

    // Where the main window opens the popups the views ask the main form
    // controller for: the document of the path, with the options given, over
    // the views. Only for the tests that look at those popups.
    property bool hostPopups: false
    Loader {
        id: popupHost
        Connections {
            target: MainFormController
            function onOpenPopup(popupPath, options, callback) {
                if (!root.hostPopups)
                    return
                popupHost.setSource("../../../view/" + popupPath, options)
                if (popupHost.item) {
                    popupHost.item.parent = root
                    popupHost.item.open()
                }
            }
        }
    }

    SignalSpy { id: scrollSpy; target: WhatsappController; signalName: "scrollToMessage" }

    TestCase {
        id: test
        name: "WhatsappViews"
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
            if (item.objectName === name && item.visible)
                result.push(item)
            const children = item.children !== undefined ? item.children : []
            for (let i = 0; i < children.length; ++i)
                findAllNamed(children[i], name, result)
            return result
        }

        function init() {
            TestHelper.setOnline(true)
            TestHelper.clearToasts()
            WhatsappController.clearFileTransferInfos()
            scrollSpy.clear()
        }

        // The header and every line show outside text as text: markup and
        // image references of a line stay visible characters, nothing is
        // fetched; selecting scrolls to the selected line and marks it.
        function test_conversationShowsOutsideTextAsText() {
            const number = "+49" + Date.now()
            TestHelper.addMessage({ "number": number, "displayName": "<i>Anna</i>", "msg": "first" })
            const name = TestHelper.addMessage({ "number": number, "handled": -1,
                                                 "msg": "<b>raw</b> <img src=\"http://127.0.0.1:9/x.png\"> ![pic](http://127.0.0.1:9/y.png)" })
            TestHelper.addMessage({ "number": number, "msg": "reply", "source": "users/user-9" })
            const view = createTemporaryObject(detailsComponent, root)
            TestHelper.selectEntry(name)
            compare(scrollSpy.count, 1)
            compare(scrollSpy.signalArguments[0][0], 1)
            tryCompare(view.list, "count", 3, 10000)
            compare(findNamed(view, "whatsappDisplayName").text, "<i>Anna</i>")
            compare(findNamed(view, "whatsappDisplayName").textFormat, Text.PlainText)
            compare(findNamed(view, "whatsappLatestMessage").text, "Latest message: reply")
            // Opening the unhandled line marked it.
            tryVerify(() => WhatsappController.selectedEntry.item.handled > 0, 10000)
            let body = null
            const bodies = findAllNamed(view.list.contentItem, "whatsappBody", [])
            for (let i = 0; i < bodies.length; ++i) {
                if (bodies[i].getText(0, bodies[i].length).indexOf("raw") >= 0)
                    body = bodies[i]
            }
            verify(body !== null)
            const shown = body.getText(0, body.length)
            verify(shown.indexOf("<b>raw</b>") >= 0, shown)
            verify(shown.indexOf("<img") >= 0, shown)
            verify(body.text.indexOf("<img") < 0, body.text)
        }

        // A line past the model's first page of a long conversation:
        // selecting it scrolls the view to it.
        function test_selectedLineOfALongConversationShown() {
            const number = "+48" + Date.now()
            let selected = ""
            for (let i = 0; i < 300; ++i) {
                const name = TestHelper.addMessage({ "number": number, "msg": "line " + i })
                if (i === 280)
                    selected = name
            }
            const view = createTemporaryObject(detailsComponent, root)
            TestHelper.selectEntry(selected)
            compare(scrollSpy.count, 1)
            compare(scrollSpy.signalArguments[0][0], 280)
            compare(view.list.count, 300)
            tryVerify(() => {
                const bodies = findAllNamed(view.list.contentItem, "whatsappBody", [])
                for (let i = 0; i < bodies.length; ++i) {
                    const body = bodies[i]
                    const top = body.mapToItem(view.list, 0, 0).y
                    if (body.getText(0, body.length) === "line 280" && top >= 0 && top < view.list.height)
                        return true
                }
                return false
            }, 10000)
        }

        // The template link of a delivery error opens the popup for the
        // line's number and sets the line's team.
        function test_templateLinkOpensThePopup() {
            const number = "+4930" + Date.now()
            const name = TestHelper.addMessage({ "number": number, "isErrorMsg": true,
                                                 "msg": "Please use a [template](do:openTemplateEditor) to start." })
            const view = createTemporaryObject(detailsComponent, root)
            TestHelper.selectEntry(name)
            tryCompare(view.list, "count", 1, 10000)
            WhatsappController.selectedTeam = ""
            view.openLink("do:openTemplateEditor", WhatsappController.selectedEntry.item)
            compare(TestHelper.lastPopup().path, "vxComponents/SendWhatsappPopup.qml")
            compare(TestHelper.lastPopup().number, number)
            compare(WhatsappController.selectedTeam, "queues/queue-5")
        }

        // Six symbols, the messenger's first; offline and over-long texts
        // are refused with their toasts and send nothing.
        function test_inputRefusals() {
            const name = TestHelper.addMessage({ "msg": "hello" })
            const view = createTemporaryObject(detailsComponent, root)
            TestHelper.selectEntry(name)
            compare(view.symbolBox.count, 6)
            compare(view.symbolAt(0), 7)
            // The closed box shows each symbol's whole name.
            for (let i = 0; i < view.symbolBox.count; ++i) {
                view.symbolBox.currentIndex = i
                const shown = view.symbolBox.contentItem
                verify(shown.contentWidth <= shown.width + 0.5,
                       view.symbolBox.displayText + ": " + shown.contentWidth + " > " + shown.width)
            }
            view.symbolBox.currentIndex = 0
            const before = TestHelper.messageRequests()
            TestHelper.setOnline(false)
            view.input.text = "hi"
            view.send()
            compare(TestHelper.toastTags(), ["NoteOffline"])
            TestHelper.setOnline(true)
            view.input.text = "x".repeat(4097)
            view.send()
            verify(TestHelper.toastTags().indexOf("NoteTooLong") >= 0)
            view.symbolBox.currentIndex = 1
            view.input.text = "x".repeat(1501)
            view.send()
            compare(TestHelper.toastTexts().filter(t => t === "Note text is too long, max 1500 characters!").length, 1)
            compare(TestHelper.messageRequests(), before)
            view.symbolBox.currentIndex = 0
            view.input.text = "sent"
            view.send()
            tryVerify(() => TestHelper.messageRequests() === before + 1, 10000)
        }

        // Dropped files: a picture over the platform's limit is refused in one
        // toast, the others are queued and shown instead of the list.
        function test_droppedFiles() {
            const name = TestHelper.addMessage({ "msg": "files" })
            const view = createTemporaryObject(detailsComponent, root)
            TestHelper.selectEntry(name)
            const big = TestHelper.makeFile("big.png", 6 * 1024 * 1024, true)
            const small = TestHelper.makeFile("small.pdf", 2000, false)
            const queued = WhatsappController.handleFilePaste([big, "https://127.0.0.1:9/x.pdf", small])
            verify(queued, TestHelper.toastTexts().join(" | "))
            compare(WhatsappController.fileTransferInfoModel.size, 1)
            const texts = TestHelper.toastTexts()
            compare(texts.length, 1)
            compare(texts[0], "Can not send big.png(file too large for WhatsApp image (size 6.0 MB, max 5.0 MB))")
            verify(findNamed(view, "whatsappFilePreview").visible)
            verify(!view.list.visible)
            compare(WhatsappController.selected.sanitizedFileName, "small.pdf")
        }

        // Two download-and-open requests for one line start one download; a
        // download that ends without a file lets the next request try again.
        function test_downloadAndOpenStartsOnce() {
            const name = TestHelper.addMessage({ "msg": "", "file": { "displayName": "report.pdf", "preview": "",
                                                                      "objectName": "o", "localFile": "" } })
            TestHelper.selectEntry(name)
            // The conversation's line carries the file; the selected entry
            // is read without it.
            TestHelper.refuseAssets(false)
            const before = TestHelper.assetRequests()
            verify(TestHelper.downloadLine(name, "report.pdf", true))
            verify(TestHelper.downloadLine(name, "report.pdf", true))
            tryVerify(() => TestHelper.assetRequests() === before + 1, 10000)
            compare(TestHelper.downloading(), [name])

            const failing = TestHelper.addMessage({ "msg": "", "file": { "displayName": "gone.pdf" } })
            TestHelper.selectEntry(failing)
            TestHelper.refuseAssets(true)
            verify(TestHelper.downloadLine(failing, "gone.pdf", true))
            tryVerify(() => TestHelper.downloading().indexOf(failing) < 0, 10000)
            verify(TestHelper.downloadLine(failing, "gone.pdf", true))
            tryVerify(() => TestHelper.assetRequests() === before + 3, 10000)
            // The server's refusal of that second try has come back.
            tryVerify(() => TestHelper.downloading().indexOf(failing) < 0, 10000)
            // Without opening nothing is held.
            TestHelper.refuseAssets(false)
            verify(TestHelper.downloadLine(failing, "gone.pdf", false))
            compare(TestHelper.downloading().indexOf(failing), -1)
        }

        // End to end: two requests to download and open a received file
        // fetch its address once, download it once into the download
        // folder and open it once; the line keeps the local file.
        function test_downloadAndOpenOpensOnce() {
            const name = TestHelper.addMessage({ "msg": "", "file": { "displayName": "invoice.pdf", "preview": "",
                                                                      "objectName": "o-2", "localFile": "" } })
            TestHelper.selectEntry(name)
            TestHelper.serveDownloads(true, "%PDF-1.4 invoice")
            const assets = TestHelper.assetRequests()
            const files = TestHelper.fileRequests()
            const opened = TestHelper.openedFiles().length
            verify(TestHelper.downloadLine(name, "invoice.pdf", true))
            verify(TestHelper.downloadLine(name, "invoice.pdf", true))
            tryVerify(() => TestHelper.openedFiles().length > opened, 30000)
            const file = TestHelper.openedFiles()[opened]
            verify(file.endsWith("/invoice.pdf"), file)
            compare(TestHelper.fileText(file), "%PDF-1.4 invoice")
            compare(TestHelper.downloading().indexOf(name), -1)
            compare(TestHelper.storedLocalFile(name), file)
            compare(TestHelper.assetRequests(), assets + 1)
            compare(TestHelper.fileRequests(), files + 1)
            // Nothing else is on its way: a later request of another line's
            // file comes back and opens alone.
            const other = TestHelper.addMessage({ "msg": "", "file": { "displayName": "second.pdf" } })
            TestHelper.selectEntry(other)
            verify(TestHelper.downloadLine(other, "second.pdf", true))
            tryVerify(() => TestHelper.openedFiles().length === opened + 2, 30000)
            verify(TestHelper.openedFiles()[opened + 1].endsWith("/second.pdf"))
            TestHelper.serveDownloads(false)
        }

        // The downloaded copy of a customer's file opens as it lies in the
        // download folder, whatever its name holds: a "#" or "?" stays part
        // of the name, an escaped "../" never leads out of the folder, and a
        // name that is no document shows its folder.
        function test_localCopyOpensAsNamed_data() {
            return [
                { tag: "escaped climb", name: "%2e%2e%2fsecret.pdf", opensFile: true },
                { tag: "hash before a desktop suffix", name: "vm.wav#.desktop", opensFile: false },
                { tag: "hash in a document", name: "a#b.pdf", opensFile: true },
                { tag: "escaped percent", name: "100%25.pdf", opensFile: true },
                { tag: "query before a script suffix", name: "q.pdf?.sh", opensFile: false }
            ]
        }

        function test_localCopyOpensAsNamed(data) {
            const local = TestHelper.localPathOf(TestHelper.makeFile(data.name, 100, false))
            const folder = local.substring(0, local.lastIndexOf("/"))
            const name = TestHelper.addMessage({ "msg": "", "file": { "displayName": data.name, "preview": "",
                                                                      "objectName": "o-" + data.tag,
                                                                      "localFile": local } })
            TestHelper.selectEntry(name)
            tryVerify(() => TestHelper.lineEntry(name) !== null, 10000)
            const entry = TestHelper.lineEntry(name)
            verify(entry.fileIsAvailableOffline)
            const preview = createTemporaryObject(previewComponent, root, { "whatsappEntry": entry })
            const opened = TestHelper.openedFiles().length
            const openFile = findNamed(preview, "openFileButton")
            tryVerify(() => openFile.visible && openFile.width > 0)
            mouseClick(openFile)
            tryVerify(() => TestHelper.openedFiles().length === opened + 1, 10000)
            compare(TestHelper.openedFiles()[opened], data.opensFile ? local : folder)
            mouseClick(findNamed(preview, "openFolderButton"))
            tryVerify(() => TestHelper.openedFiles().length === opened + 2, 10000)
            compare(TestHelper.openedFiles()[opened + 1], folder)
        }

        // Selecting the selected entry again keeps the queued files and
        // scrolls to it again; another entry clears them; a handled entry
        // is not marked again.
        function test_selectionKeepsOrClearsQueuedFiles() {
            const number = "+4977" + Date.now()
            const first = TestHelper.addMessage({ "number": number, "msg": "one", "handled": 1700000000 })
            const second = TestHelper.addMessage({ "number": "+4978" + Date.now(), "msg": "two" })
            TestHelper.selectEntry(first)
            const file = TestHelper.makeFile("kept.pdf", 1000, false)
            verify(WhatsappController.handleFilePaste([file]))
            scrollSpy.clear()
            TestHelper.selectEntry(first)
            compare(WhatsappController.fileTransferInfoModel.size, 1)
            compare(scrollSpy.count, 1)
            compare(scrollSpy.signalArguments[0][0], 0)
            compare(WhatsappController.selectedEntry.item.handled, 1700000000)
            TestHelper.selectEntry(second)
            compare(WhatsappController.fileTransferInfoModel.size, 0)
            // Nothing selected: nothing is queued, nothing changes.
            TestHelper.selectEntry("events/none")
            verify(WhatsappController.selectedEntry.item === null)
            compare(WhatsappController.journal.rowCount(), 0)
            verify(!WhatsappController.handleFilePaste([file]))
        }

        // An unknown caption keeps the selected template; the symbols are
        // built once.
        function test_templateSelectionAndSymbols() {
            TestHelper.setTemplates(["First", "Second"])
            WhatsappController.selectTemplate("Second")
            compare(WhatsappController.selectedTemplate.item.caption, "Second")
            WhatsappController.selectTemplate("Nothing")
            compare(WhatsappController.selectedTemplate.item.caption, "Second")
            verify(WhatsappController.whatsappSymbols() === WhatsappController.whatsappSymbols())
        }

        // The popup: Continue only for a number in international form; Send
        // only while every placeholder has a value.
        function test_templatePopup() {
            TestHelper.setTemplates(["Welcome", "Reminder"])
            WhatsappController.selectedTeam = ""
            const popup = createTemporaryObject(popupComponent, root)
            popup.open()
            tryCompare(popup, "opened", true, 10000)
            // With no team chosen the first one is.
            compare(findNamed(popup.contentItem, "teamBox").currentIndex, 0)
            compare(WhatsappController.selectedTeam, "queues/queue-5")
            verify(!findNamed(popup, "noTeamText").visible)
            const next = findNamed(popup.contentItem, "continueButton")
            popup.number = "0301234"
            verify(!next.enabled)
            popup.number = "+49 (30) 1234"
            verify(next.enabled)
            popup.number = "0049301234"
            verify(next.enabled)
            WhatsappController.selectTemplate("Welcome")
            popup.page = 2
            const send = findNamed(popup.contentItem, "sendTemplateButton")
            verify(!send.enabled)
            WhatsappController.selectedTemplate.item.placeholders.data(
                WhatsappController.selectedTemplate.item.placeholders.index(1, 0), 256).item.example = "42"
            verify(send.enabled)
            compare(findNamed(popup.contentItem, "filledPreview").text, "Dear <b>Anna</b>,<br>order <b>42</b>")
        }

        function journalCellOf(journalList, name) {
            const items = journalList.list.contentItem.children
            for (let i = 0; i < items.length; ++i) {
                if (items[i].objectName === "JournalCell" && items[i].visible && items[i].entryName === name)
                    return items[i]
            }
            return null
        }

        // A conversation of the team, opened from the team's history, shows
        // the messenger details of that entry in place of the tabs; their
        // close button leads back to the history.
        function test_teamHistoryOpensConversation() {
            const number = "+49" + Date.now()
            TestHelper.addMessage({ "number": number, "displayName": "Hanna", "msg": "older" })
            const name = TestHelper.addMessage({ "number": number, "displayName": "Hanna", "msg": "question" })
            TeamController.selectTeam("")
            TeamController.selectTeam("queues/queue-5")
            const view = createTemporaryObject(teamViewComponent, root)
            verify(view)
            view.openTeam()
            view.setTab("history")
            tryVerify(function() { return view.journalList !== null }, 10000)
            const history = view.journalList
            compare(history.teamMode, true)
            mouseClick(findNamed(history, "messagesButton"))
            compare(JournalController.journalMode, 1)
            // The conversation's line names its newest message.
            tryVerify(function() { return journalCellOf(history, name) !== null }, 10000)
            const cell = journalCellOf(history, name)
            compare(cell.isMessenger, true)
            mouseClick(cell, cell.width / 3, cell.height / 2)

            compare(view.subView, "whatsappDetails")
            tryVerify(function() { return view.subViewItem !== null }, 10000)
            const details = view.subViewItem
            compare(details.objectName, "WhatsappDetailsView")
            verify(details.visible)
            verify(details.embedded)
            compare(WhatsappController.selectedEntry.item.name, name)
            compare(findNamed(details, "whatsappDisplayName").text, "Hanna")
            tryCompare(details.list, "count", 2, 10000)
            // In place of the tabs, inside the team view.
            verify(!findNamed(view, "teamTabBar").visible)
            verify(!history.visible)
            compare(view.tab, "history")

            const close = findNamed(details, "whatsappCloseButton")
            verify(close.visible)
            mouseClick(close)
            compare(view.subView, "")
            verify(findNamed(view, "teamTabBar").visible)
            verify(history.visible)
            compare(view.tab, "history")
            JournalController.journalMode = 0
        }

        // Outside a team view the details have no close button.
        function test_detailsAloneHaveNoCloseButton() {
            const view = createTemporaryObject(detailsComponent, root)
            verify(!view.embedded)
            verify(!findNamed(view, "whatsappCloseButton").visible)
        }

        // A press and release in the middle of the item (at its link, for a
        // text that draws one) through the window, once it is shown, stands
        // still and nothing lies over it.
        function userClick(target, what) {
            RealPress.click(test, root.Window.contentItem, target, what)
        }

        function typeText(text) {
            for (const character of text)
                keyClick(character)
        }

        // The row of an open combo box's list that shows the text.
        function comboRow(box, text) {
            const list = box.popup.contentItem
            const rows = list && list.contentItem ? list.contentItem.children : []
            for (let i = 0; i < rows.length; ++i) {
                if (rows[i].text === text)
                    return rows[i]
            }
            return null
        }

        // The template link in a delivery error, clicked where it is drawn,
        // opens the template popup for the line's number; the user picks
        // the team and a template the server offers, sees its text as the
        // server wrote it, fills the empty value and sends: the server
        // receives that template for the number with both values, and the
        // popup closes.
        function test_templatePopupByClicks() {
            TestHelper.serveTemplates(["Welcome", "Reminder"])
            const number = "+4930" + Date.now()
            const name = TestHelper.addMessage({ "number": number, "isErrorMsg": true,
                                                 "msg": "Please use a [template](do:openTemplateEditor) to start." })
            const view = createTemporaryObject(detailsComponent, root)
            TestHelper.selectEntry(name)
            tryCompare(view.list, "count", 1, 10000)
            root.hostPopups = true
            userClick(() => findAllNamed(view.list.contentItem, "whatsappBody", [])[0], "the template link")
            tryVerify(() => popupHost.item !== null && popupHost.item.objectName === "WhatsappPopup"
                      && popupHost.item.opened, 20000, "the template popup opens")
            const popup = popupHost.item
            const content = popup.contentItem
            compare(findNamed(content, "numberField").text, number)

            const teams = findNamed(content, "teamBox")
            userClick(teams, "the team box")
            tryVerify(() => teams.popup.opened, 20000, "the teams show")
            userClick(() => comboRow(teams, "Support <b>team</b>"), "the team")
            tryVerify(() => !teams.popup.visible, 20000, "the teams close")
            compare(WhatsappController.selectedTeam, "queues/queue-5")
            userClick(() => findNamed(content, "continueButton"), "Continue")

            const templates = findNamed(content, "templateBox")
            tryCompare(templates, "count", 2, 20000)
            userClick(templates, "the template box")
            tryVerify(() => templates.popup.opened, 20000, "the templates show")
            userClick(() => comboRow(templates, "Reminder"), "the template Reminder")
            tryVerify(() => !templates.popup.visible, 20000, "the templates close")
            tryCompare(WhatsappController.selectedTemplate.item, "caption", "Reminder", 20000)
            const preview = findNamed(content, "templatePreview")
            compare(preview.text, "Hello &lt;b&gt;{{1}}&lt;/b&gt;,<br>order {{2}}")
            userClick(() => findNamed(content, "customiseButton"), "Continue")

            const fields = findAllNamed(content, "placeholderField", [])
            compare(fields.length, 2)
            compare(fields[0].text, "Anna")
            const send = findNamed(content, "sendTemplateButton")
            verify(!send.enabled, "a value is missing")
            userClick(fields[1], "the second value")
            tryVerify(() => fields[1].activeFocus, 20000, "the field takes the keys")
            typeText("<42>")
            tryVerify(() => send.enabled, 20000, "every value is given")
            compare(findNamed(content, "filledPreview").text,
                    "Hello &lt;b&gt;<b>Anna</b>&lt;/b&gt;,<br>order <b>&lt;42&gt;</b>")
            const before = TestHelper.templateRequests().length
            userClick(send, "Send")
            tryVerify(() => !popup.visible, 20000, "the popup closes")
            tryVerify(() => TestHelper.templateRequests().length > before, 20000, "the server receives the message")
            compare(TestHelper.templateRequests()[before],
                    "queues/queue-5/whatsapp/tel-00" + number.slice(1) + " tpl-Reminder 1=Anna 2=<42>")
            root.hostPopups = false
            popupHost.source = ""
        }
    }
}
