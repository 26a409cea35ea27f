import QtQuick
import QtQuick.Controls
import QtTest
import "../../../../view/roster" as Roster
import "../../../../view/vxComponents" as Components
import "../../../support/livetheme.js" as LiveTheme

Item {
    id: root
    width: 420
    // Tall enough for every cell of the seeded roster in the detailed style:
    // cells outside the view are made only when the list gets to them.
    height: 960

    Component { id: rosterViewComponent; Roster.RosterView { width: 420; height: 960 } }
    Component { id: dialButtonComponent; Roster.RosterCellDialButton { } }
    Component { id: statusTextComponent; Components.StatusText { width: 200 } }
    Component { id: agentCellComponent; Roster.RosterDetailedCell { width: 420 } }
    // A group participant's entry as the group's participant list passes it.
    Component {
        id: participantComponent
        QtObject {
            property string name: "participants/participant-1"
            property string participantName: "participant-1"
            property string fullName: "Pat Participant"
            property bool isAnonymous: false
            property bool mediaAudioAvailable: true
        }
    }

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
                popupHost.setSource("../../../../view/" + popupPath, options)
                if (popupHost.item) {
                    popupHost.item.parent = root
                    popupHost.item.open()
                }
            }
        }
    }

    TestCase {
        id: test
        name: "RosterView"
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
            for (let i = 0; i < children.length; ++i)
                findAllNamed(children[i], name, result)
            return result
        }

        // The delegate showing the entry, among the created ones.
        function cellOf(view, name) {
            const list = view.list
            const items = list.contentItem.children
            for (let i = 0; i < items.length; ++i) {
                if (items[i].entryName === name && items[i].visible)
                    return items[i]
            }
            return null
        }

        function seedEveryKind() {
            TestHelper.clearRoster()
            TestHelper.addUser("users/user-11", "Anna Berg", 1, 3, "In the office", true)
            TestHelper.addUser("users/user-12", "Bert <b>Bold</b>", 3, 4, "<img src=\"http://127.0.0.1:1/x.png\">")
            TestHelper.addUser("users/user-13", "Carla Ring", 2, 2)
            TestHelper.addUser("users/user-14", "Dora Offline", 0, 0)
            TestHelper.addTeam("queues/queue-21", "Support Team", "700")
            TestHelper.addGroup("groups/group-31", "Project Group", 1, 1, true)
            TestHelper.addGroup("groups/group-32", "Lunch Group", 2, 2, false)
            TestHelper.addPhonebookEntry("phonebooks/entry-41", "Erik Extern", "+4930123456")
            TestHelper.addExtensionSwitch("extensionswitches/extensionswitch-51", "Night Switch", "551", true)
            TestHelper.addDoorbell("doorbells/doorbell-61", "Front Door", 3)
        }

        function createView(details) {
            RosterController.showDetails = details
            const view = createTemporaryObject(rosterViewComponent, root)
            verify(view)
            tryVerify(function() { return view.list !== null && view.list.count > 0 }, 5000)
            waitForRendering(view)
            return view
        }

        function init() {
            TestHelper.setConnectionState(10)
            TestHelper.setDarkTheme(false)
            RosterController.selectedPredicate = ""
            RosterController.rosterProxyModel.filter = ""
            TestHelper.clearToasts()
        }

        function test_cellsShowEveryKindInBothStylesAndThemes_data() {
            return [
                { tag: "detailed-light", details: true, dark: false },
                { tag: "detailed-dark", details: true, dark: true },
                { tag: "plain-light", details: false, dark: false },
                { tag: "plain-dark", details: false, dark: true }
            ]
        }

        function test_cellsShowEveryKindInBothStylesAndThemes(data) {
            seedEveryKind()
            TestHelper.setDarkTheme(data.dark)
            const view = createView(data.details)
            compare(view.list.count, 10)
            tryVerify(function() { return cellOf(view, "doorbells/doorbell-61") !== null }, 5000)
            const anna = cellOf(view, "users/user-11")
            compare(anna.height, data.details ? 65 : 35)
            const annaName = findNamed(anna, "cellName")
            compare(annaName.text, data.details ? "Anna Berg" : "Anna Berg (11)")
            // Outside text stays text.
            const bert = cellOf(view, "users/user-12")
            compare(findNamed(bert, "cellName").textFormat, Text.PlainText)
            verify(findNamed(bert, "cellName").text.indexOf("<b>Bold</b>") >= 0)
            if (data.details) {
                const status = findNamed(bert, "statusLine")
                compare(status.textFormat, Text.PlainText)
                compare(status.text, "<img src=\"http://127.0.0.1:1/x.png\">")
                compare(findNamed(anna, "statusLine").text, "In the office")
                compare(findNamed(cellOf(view, "groups/group-31"), "cellKindText").text, "public")
                verify(!findNamed(cellOf(view, "groups/group-31"), "cellStatus").visible)
                compare(findNamed(cellOf(view, "queues/queue-21"), "cellNumber").text, "700")
                compare(findNamed(cellOf(view, "extensionswitches/extensionswitch-51"), "cellNumber").text, "551")
                verify(findNamed(cellOf(view, "groups/group-31"), "cellMuteGlyph").visible)
            } else {
                compare(findNamed(cellOf(view, "groups/group-31"), "cellName").text, "Project Group")
                verify(findNamed(cellOf(view, "groups/group-31"), "cellPublicGlyph").visible)
                compare(findNamed(cellOf(view, "phonebooks/entry-41"), "cellName").text,
                        "Erik Extern (+4930123456)")
                compare(findNamed(cellOf(view, "extensionswitches/extensionswitch-51"), "cellName").text,
                        "Night Switch (551)")
                verify(findNamed(bert, "cellClientState").visible)
                verify(!findNamed(cellOf(view, "users/user-14"), "cellClientState").visible)
            }
            // The group states colour the background.
            compare(Qt.colorEqual(findNamed(cellOf(view, "groups/group-31"), "cellBackground").color,
                                  VesmorTheme.highlightGreen), true)
            compare(Qt.colorEqual(findNamed(cellOf(view, "groups/group-32"), "cellBackground").color,
                                  VesmorTheme.highlightYellow), true)
            // Switch for the extension switch, no dial button.
            const sw = cellOf(view, "extensionswitches/extensionswitch-51")
            verify(findNamed(sw, "cellSwitch").checked)
            verify(!findNamed(sw, "cellDialButton").visible)
            // Screenshot for review.
            const image = grabImage(view)
            image.save(TestHelper.outputDir() + "/roster-" + data.tag + ".png")
            verify(TestHelper.fileExists(TestHelper.outputDir() + "/roster-" + data.tag + ".png"))
        }

        function contrast(a, b) {
            const lum = c => {
                const f = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
                return 0.2126 * f(c.r) + 0.7152 * f(c.g) + 0.0722 * f(c.b)
            }
            const la = lum(a), lb = lum(b)
            return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
        }

        function test_groupCallRowsReadInBothThemes_data() {
            return [
                { tag: "detailed-light", details: true, dark: false },
                { tag: "detailed-dark", details: true, dark: true },
                { tag: "plain-light", details: false, dark: false },
                { tag: "plain-dark", details: false, dark: true }
            ]
        }

        // A group's running call (green) and waiting call (yellow) colour its
        // row: the name, "public", the mute and public glyphs and the dial
        // glyph stay readable on it in both themes.
        function test_groupCallRowsReadInBothThemes(data) {
            seedEveryKind()
            TestHelper.addGroup("groups/group-33", "Muted Waiting Group", 1, 2, true)
            TestHelper.setDarkTheme(data.dark)
            const view = createView(data.details)
            mouseMove(root, root.width - 1, root.height - 1)
            const rows = [
                // Name, "public" (detailed) or the public glyph (plain), mute glyph.
                { name: "groups/group-31", colour: VesmorTheme.highlightGreen, shown: 3 },
                { name: "groups/group-32", colour: VesmorTheme.highlightYellow, shown: 1 },
                { name: "groups/group-33", colour: VesmorTheme.highlightYellow, shown: 3 }
            ]
            for (const row of rows) {
                tryVerify(() => cellOf(view, row.name) !== null, 5000, row.name)
                const cell = cellOf(view, row.name)
                const background = findNamed(cell, "cellBackground").color
                verify(Qt.colorEqual(background, row.colour), row.name + " drawn in " + background)
                const texts = ["cellName", "cellKindText"]
                const glyphs = ["cellMuteGlyph", "cellPublicGlyph"]
                let checked = 0
                for (const name of texts.concat(glyphs)) {
                    const item = findNamed(cell, name)
                    if (!item || !item.visible)
                        continue
                    const colour = item.color
                    const needed = texts.indexOf(name) >= 0 ? 4.5 : 3
                    verify(contrast(colour, background) >= needed,
                           row.name + " " + name + " " + colour + " on " + background + ": "
                           + contrast(colour, background).toFixed(2))
                    ++checked
                }
                compare(checked, row.shown, row.name + ": items checked")
                const dial = findNamed(findNamed(cell, "cellDialButton"), "icon")
                verify(dial.visible, row.name + " dial glyph")
                verify(contrast(dial.color, background) >= 3,
                       row.name + " dial glyph " + dial.color + " on " + background)
            }
            // Hovered or current, the running call's row takes the hover
            // colour and the theme's own texts again.
            const green = cellOf(view, "groups/group-31")
            mouseMove(green, green.width / 2, green.height / 2)
            tryVerify(() => Qt.colorEqual(findNamed(green, "cellBackground").color, VesmorTheme.highlightHover), 5000)
            verify(Qt.colorEqual(findNamed(green, "cellName").color, VesmorTheme.text1))
            mouseMove(root, root.width - 1, root.height - 1)
            TestHelper.setDarkTheme(false)
        }

        function test_rosterGlyphsReadOnTheList_data() {
            return [
                { tag: "light", dark: false },
                { tag: "dark", dark: true }
            ]
        }

        // The grey dial glyph of an offline colleague (it asks for a
        // callback notification), the call glyph before a busy colleague's
        // party and the sections' refresh glyph stand out from the list's
        // background in both themes.
        function test_rosterGlyphsReadOnTheList(data) {
            seedEveryKind()
            TestHelper.setPhoneState("users/user-14", 0, "")
            TestHelper.setActivityDescription("users/user-12", "+4930123456")
            TestHelper.setDarkTheme(data.dark)
            const view = createView(true)
            const background = VesmorTheme.background1
            const glyphs = []
            for (const name of ["users/user-12", "users/user-14"])
                tryVerify(() => cellOf(view, name) !== null, 5000, name)
            glyphs.push({ what: "offline dial",
                          item: findNamed(findNamed(cellOf(view, "users/user-14"), "cellDialButton"), "icon") })
            // Bert is busy (3), with the party of his call.
            const callGlyph = findNamed(cellOf(view, "users/user-12"), "statusCallGlyph")
            glyphs.push({ what: "call glyph", item: callGlyph })
            const refresh = findAllNamed(view.list.contentItem, "sectionRefresh", [])
            verify(refresh.length > 0)
            glyphs.push({ what: "section refresh", item: refresh[0] })
            for (const glyph of glyphs) {
                verify(glyph.item !== null && glyph.item.visible, glyph.what)
                verify(contrast(glyph.item.color, background) >= 3,
                       glyph.what + " " + glyph.item.color + " on " + background + ": "
                       + contrast(glyph.item.color, background).toFixed(2))
            }
            TestHelper.setDarkTheme(false)
        }

        function test_scrollBarLeavesThePhoneGlyphsFree_data() {
            return [ { tag: "detailed", details: true }, { tag: "list", details: false } ]
        }
        // A list long enough to scroll: its scroll bar, shown while it
        // scrolls, lies beside the rows' phone glyphs, never over them.
        function test_scrollBarLeavesThePhoneGlyphsFree(data) {
            TestHelper.clearRoster()
            for (let i = 0; i < 40; ++i)
                TestHelper.addUser("users/user-" + (100 + i), "Colleague " + (100 + i), 1, 3)
            const view = createView(data.details)
            const list = view.list
            tryCompare(list, "count", 40)
            tryVerify(() => list.contentHeight > list.height, 5000)
            const bar = list.ScrollBar.vertical
            list.flick(0, -1500)
            tryVerify(() => bar.active, 5000)
            let glyphs = 0
            const rows = list.contentItem.children
            for (let i = 0; i < rows.length; ++i) {
                const dial = findNamed(rows[i], "cellDialButton")
                if (!dial || !dial.visible || !rows[i].visible)
                    continue
                const right = dial.mapToItem(list, dial.width, 0).x
                verify(right <= bar.x, "phone glyph ends at " + right + ", the scroll bar begins at " + bar.x)
                ++glyphs
            }
            verify(glyphs > 3, glyphs + " glyphs")
        }

        function test_sectionTitlesFollowTheFilter() {
            seedEveryKind()
            const view = createView(true)
            const titles = function() {
                return findAllNamed(view.list.contentItem, "sectionTitle", []).filter(function(t) {
                    return t.visible && t.parent.parent.visible
                }).map(function(t) { return t.text })
            }
            tryVerify(function() { return titles().indexOf("Favorites") >= 0 && titles().indexOf("All") >= 0 }, 5000)
            RosterController.selectedPredicate = "type:group"
            RosterController.rosterProxyModel.filter = "gro"
            tryVerify(function() { return titles().indexOf("All (filtered)") >= 0 }, 5000)
            RosterController.rosterProxyModel.filter = "zzzz-nothing"
            tryVerify(function() { return view.list.count === 0 }, 5000)
            const notice = findNamed(view, "noEntries")
            verify(notice.visible)
            compare(findNamed(view, "noEntriesText").text, "No entries match the current filter")
            mouseClick(findNamed(view, "removeFilterLink"))
            tryCompare(RosterController, "selectedPredicate", "", 5000)
            tryCompare(RosterController.rosterProxyModel, "filter", "", 5000)
            tryVerify(function() { return view.list.count === 10 }, 5000)
            verify(!notice.visible)
        }

        function test_sectionLabelAsksForRefresh() {
            seedEveryKind()
            const view = createView(false)
            const spy = createTemporaryObject(spyComponent, root, { target: account.roster, signalName: "refreshRosterList" })
            const mouse = findAllNamed(view.list.contentItem, "sectionMouse", [])[0]
            mouseClick(mouse)
            compare(spy.count, 1)
        }

        function test_filterBoxDebouncesTyping() {
            seedEveryKind()
            const view = createView(true)
            const box = view.list.headerItem.filterBox
            const filterSpy = createTemporaryObject(spyComponent, root,
                                                    { target: RosterController.rosterProxyModel,
                                                      signalName: "filterChanged" })
            const subscriptionSpy = createTemporaryObject(spyComponent, root,
                                                          { target: box.subscriptionTimer, signalName: "triggered" })
            box.input.forceActiveFocus()
            const started = Date.now()
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_N)
            keyClick(Qt.Key_N)
            keyClick(Qt.Key_A)
            // One filter update, 300 ms after the last key, with the whole text.
            tryCompare(RosterController.rosterProxyModel, "filter", "anna", 5000)
            compare(filterSpy.count, 1)
            verify(Date.now() - started >= 300)
            // The subscriptions ran at most once per 33 ms and saw the last text.
            tryVerify(function() { return !box.subscriptionTimer.running }, 5000)
            verify(subscriptionSpy.count >= 1)
            verify(subscriptionSpy.count <= Math.ceil((Date.now() - started) / 33) + 1)
            compare(view.list.count, 1)
            // Escape clears text, filter and predicate.
            RosterController.selectedPredicate = "type:user"
            keyClick(Qt.Key_Escape)
            compare(box.text, "")
            compare(RosterController.rosterProxyModel.filter, "")
            compare(RosterController.selectedPredicate, "")
            // The controller's reset and the close glyph do the same.
            RosterController.rosterProxyModel.filter = "ber"
            compare(box.text, "ber")
            RosterController.resetRosterFilter()
            compare(box.text, "")
            compare(RosterController.rosterProxyModel.filter, "")
            RosterController.selectedPredicate = "type:team"
            const leading = findNamed(box, "filterLeadingButton")
            compare(leading.iconName, "close")
            mouseClick(leading)
            compare(RosterController.selectedPredicate, "")
            compare(leading.iconName, "search")
        }

        function test_predicateChooserListsFixedEntriesThenNamedRoles() {
            TestHelper.setRoles(["sales:Sales <i>Team</i>", "hidden:", "admins:Admins"])
            seedEveryKind()
            const view = createView(false)
            const box = view.list.headerItem.filterBox
            tryVerify(function() { return box.predicates.count === 10 }, 5000)
            const keys = []
            for (let i = 0; i < box.predicates.count; ++i)
                keys.push(box.predicates.get(i).key)
            compare(keys, ["type:user", "type:group", "type:team", "status:online", "messages:unread",
                           "type:favorite", "type:extensionswitch", "type:doorbell", "role:admins", "role:sales"])
            compare(box.predicates.get(7).separator, true)
            compare(box.predicates.get(9).label, "Sales <i>Team</i>")
            // Choosing writes the key; the face shows the chosen icon.
            RosterController.selectedPredicate = "type:group"
            compare(box.chooser.currentIndex, 1)
            tryVerify(function() { return view.list.count === 2 }, 5000)
            compare(findNamed(box.chooser, "chooserFace").icon, "group")
            RosterController.selectedPredicate = ""
            compare(box.chooser.currentIndex, -1)
            TestHelper.setRoles([])
        }

        function test_headerSelectsUnreadAndCreatesGroups() {
            seedEveryKind()
            const view = createView(true)
            const header = view.list.headerItem
            // Without unread messages the avatar selects nothing.
            mouseClick(findNamed(header, "headerAvatar"))
            compare(RosterController.selectedPredicate, "")
            // The status combo box only while Available or Offline.
            TestHelper.setOwnStates(3, 2)
            verify(!findNamed(header, "headerProfileCombo").enabled)
            fuzzyCompare(findNamed(header, "headerClientGlyph").color.hsvHue, VesmorTheme.highlightYellow.hsvHue, 0.01)
            TestHelper.setOwnStates(1, 3)
            verify(findNamed(header, "headerProfileCombo").enabled)
            fuzzyCompare(findNamed(header, "headerClientGlyph").color.hsvHue, VesmorTheme.highlightGreen.hsvHue, 0.01)
            // Group creation offline warns.
            const newGroup = findNamed(header, "newGroupChat")
            TestHelper.setConnectionState(1)
            newGroup.clicked()
            tryVerify(function() { return TestHelper.toastTags().indexOf("groupCreateOffline") >= 0 }, 5000)
            TestHelper.setConnectionState(10)
            const spy = createTemporaryObject(spyComponent, root, { target: MainFormController, signalName: "openCreateGroup" })
            newGroup.clicked()
            compare(spy.count, 1)
        }

        // The chat links share a pane too narrow for both at their own
        // width (long translations): each link elides its text inside the
        // header, and the header keeps its width, so that the status menu's
        // chevron and the filter box stay whole in view.
        function test_headerLinksElideInANarrowPane_data() {
            return [
                { tag: "wide", width: 420, elided: false, dark: false },
                { tag: "narrow-light", width: 230, elided: true, dark: false },
                { tag: "narrow-dark", width: 230, elided: true, dark: true },
                { tag: "narrower", width: 190, elided: true, dark: false }
            ]
        }

        function test_headerLinksElideInANarrowPane(data) {
            seedEveryKind()
            TestHelper.setServerFeatureFlags(["KX-18632_enable_whatsapp"])
            TestHelper.setChatAllowed(true)
            TestHelper.setDarkTheme(data.dark)
            const view = createView(true)
            view.width = data.width
            const header = view.list.headerItem
            tryVerify(function() { return findNamed(header, "newWhatsappChat") !== null })
            waitForRendering(view)
            const inside = function(name) {
                const item = findNamed(header, name)
                verify(item, name)
                verify(item.visible, name)
                const place = item.mapToItem(header, 0, 0)
                verify(place.x >= 0 && place.x + item.width <= header.width + 0.5,
                       name + " at " + place.x + " + " + item.width + " in " + header.width)
                return item
            }
            compare(header.width, data.width)
            // Each link shows its whole text or elides it; in the narrow
            // panes one of them has to.
            let elided = false
            for (const name of ["newWhatsappChat", "newGroupChat"]) {
                const link = inside(name)
                const label = findNamed(link, "label")
                verify(label.width <= link.width + 0.5, name)
                verify(label.truncated || label.implicitWidth <= label.width + 0.5, name)
                elided = elided || label.truncated
            }
            compare(elided, data.elided)
            const chevron = inside("openProfileList")
            verify(chevron.width >= 20, "chevron " + chevron.width)
            inside("rosterFilterBox")
            const image = grabImage(header)
            image.save(TestHelper.outputDir() + "/roster-header-" + data.tag + ".png")
            TestHelper.setServerFeatureFlags([])
            TestHelper.setChatAllowed(false)
        }

        // The header's client glyph, yellow while abandoned and green while
        // available, reads on the header (3:1, as a mark needs) in either
        // theme and after a switch.
        function test_headerClientGlyphReads_data() {
            const rows = []
            for (const state of [{ name: "available", client: 3 }, { name: "abandoned", client: 2 }]) {
                rows.push({ tag: state.name + ", light", client: state.client, built: false, shown: false })
                rows.push({ tag: state.name + ", dark", client: state.client, built: true, shown: true })
                rows.push({ tag: state.name + ", switched to dark", client: state.client, built: false, shown: true })
                rows.push({ tag: state.name + ", switched to light", client: state.client, built: true, shown: false })
            }
            return rows
        }

        function test_headerClientGlyphReads(data) {
            seedEveryKind()
            TestHelper.setDarkTheme(data.built)
            TestHelper.setOwnStates(1, data.client)
            const view = createView(true)
            const glyph = findNamed(view.list.headerItem, "headerClientGlyph")
            TestHelper.setDarkTheme(data.shown)
            compare(LiveTheme.textCount(glyph), 1)
            const wrong = LiveTheme.lowContrastSettled([{ item: glyph }], 3, VesmorTheme.background1, wait)
            TestHelper.setOwnStates(1, 3)
            verify(wrong.length === 0, wrong.join("\n"))
        }

        function test_dialButtonFollowsThePhoneState() {
            seedEveryKind()
            const button = createTemporaryObject(dialButtonComponent, root)
            const user = RosterController.findItem("users/user-13").item
            button.rosterItem = user
            // Ringing: pickup in yellow.
            compare(button.iconName, "phone_in_talk")
            compare(button.tooltipText, "Pickup")
            compare(Qt.colorEqual(button.iconColor, VesmorTheme.highlightYellow), true)
            const table = [
                { state: 1, redirect: "", icon: "phone", tip: "Call", colour: VesmorTheme.highlightGreen },
                { state: 1, redirect: "555", icon: "phone_forwarded", tip: "Call redirect number",
                  colour: VesmorTheme.highlightGreen },
                { state: 3, redirect: "", icon: "phone", tip: "Schedule call back", colour: VesmorTheme.highlightRed },
                { state: 4, redirect: "", icon: "phone", tip: "Schedule call back", colour: VesmorTheme.highlightRed },
                { state: 0, redirect: "", icon: "phone", tip: "Schedule a callback notification",
                  colour: VesmorTheme.text2 },
                { state: 0, redirect: "555", icon: "phone_forwarded", tip: "Call redirect number",
                  colour: VesmorTheme.text2 }
            ]
            for (let i = 0; i < table.length; ++i) {
                TestHelper.setPhoneState("users/user-13", table[i].state, table[i].redirect)
                compare(button.iconName, table[i].icon, "row " + i)
                compare(button.tooltipText, table[i].tip, "row " + i)
                compare(Qt.colorEqual(button.iconColor, table[i].colour), true, "row " + i)
            }
            // Busy: a callback, but not within a second of the change.
            const callbacks = createTemporaryObject(spyComponent, root, { target: user, signalName: "doCallback" })
            TestHelper.setPhoneState("users/user-13", 3)
            button.clicked()
            compare(callbacks.count, 0)
            tryVerify(function() { return !button.guard.running }, 5000)
            button.clicked()
            compare(callbacks.count, 1)
            // A busy doorbell does nothing.
            const door = RosterController.findItem("doorbells/doorbell-61").item
            button.rosterItem = door
            compare(button.tooltipText, "Doorbell is currently phoning")
            const doorDials = createTemporaryObject(spyComponent, root, { target: door, signalName: "doDial" })
            const doorCallbacks = createTemporaryObject(spyComponent, root,
                                                        { target: door, signalName: "doCallback" })
            button.clicked()
            compare(doorDials.count + doorCallbacks.count, 0)
            // Available on the desktop without a device: the toast.
            button.rosterItem = user
            TestHelper.setPhoneState("users/user-13", 1)
            tryVerify(function() { return !button.guard.running }, 5000)
            const dials = createTemporaryObject(spyComponent, root, { target: user, signalName: "doDial" })
            button.clicked()
            compare(dials.count, 0)
            tryVerify(function() { return TestHelper.toastTags().indexOf("dialFailedNoDevice") >= 0 }, 5000)
            // Offline account: anything but a phonebook entry is asked to dial... after the device check.
            // Going offline may reach the entry's phone state a turn later and
            // start the button's guard again: a click the guard swallowed is
            // made again.
            TestHelper.setConnectionState(1)
            TestHelper.clearToasts()
            // Clearing the toasts clears the account's data, its roster with
            // it: the entries are seeded and looked up anew.
            seedEveryKind()
            button.rosterItem = RosterController.findItem("users/user-13").item
            tryVerify(function() {
                button.clicked()
                return TestHelper.toastTags().indexOf("dialFailedNoDevice") >= 0
            }, 5000)
            // A group is asked to dial, "Call" as tooltip.
            TestHelper.setConnectionState(10)

            button.rosterItem = RosterController.findItem("groups/group-31").item
            compare(button.tooltipText, "Call")
        }

        function test_contextMenusPerKind() {
            seedEveryKind()
            const view = createView(true)
            tryVerify(function() { return cellOf(view, "users/user-13") !== null }, 5000)
            const cell = cellOf(view, "users/user-13")
            let menu = cell.openContextMenu(10, 10)
            tryVerify(function() { return menu.opened }, 5000)
            verify(findNamed(menu, "menuPickup") !== null)
            const pickups = createTemporaryObject(spyComponent, root, { target: cell.item, signalName: "doPickupCall" })
            const pickup = menu.itemAt(5)
            menu.close()
            // Group: transfer both disabled without a call, mute opens the popup.
            const groupCell = cellOf(view, "groups/group-32")
            menu = groupCell.openContextMenu(10, 10)
            tryVerify(function() { return menu.opened }, 5000)
            let names = []
            for (let i = 0; i < menu.count; ++i) {
                const entry = menu.itemAt(i)
                if (entry.visible)
                    names.push(entry.objectName + (entry.enabled ? "" : "!"))
            }
            compare(names, ["menuTransferBoth!", "menuFavorite", "menuMute"])
            menu.close()
            // Favourite offline warns and keeps the flag.
            TestHelper.setConnectionState(1)
            const userCell = cellOf(view, "users/user-11")
            menu = userCell.openContextMenu(10, 10)
            tryVerify(function() { return menu.opened }, 5000)
            names = []
            for (let i = 0; i < menu.count; ++i) {
                const entry = menu.itemAt(i)
                if (entry.visible)
                    names.push(entry.objectName + (entry.enabled ? "" : "!"))
            }
            compare(names, ["menuTransferUser!", "menuPickup!", "menuFavorite"])
            menu.toggleFavorite()
            verify(userCell.item.isFavorite)
            tryVerify(function() { return TestHelper.toastTags().indexOf("setFavoriteFailedOffline") >= 0 }, 5000)
            menu.close()
            // Extension switch: the favourite entry only.
            const switchCell = cellOf(view, "extensionswitches/extensionswitch-51")
            menu = switchCell.openContextMenu(10, 10)
            tryVerify(function() { return menu.opened }, 5000)
            names = []
            for (let i = 0; i < menu.count; ++i) {
                if (menu.itemAt(i).visible)
                    names.push(menu.itemAt(i).objectName)
            }
            compare(names, ["menuFavorite"])
            menu.close()
        }

        function test_plainSwitchOfflineSpringsBack() {
            seedEveryKind()
            const view = createView(false)
            tryVerify(function() { return cellOf(view, "extensionswitches/extensionswitch-51") !== null }, 5000)
            const cell = cellOf(view, "extensionswitches/extensionswitch-51")
            const toggle = findNamed(cell, "cellSwitch")
            const requests = createTemporaryObject(spyComponent, root, { target: cell.item, signalName: "doChangeState" })
            TestHelper.setConnectionState(1)
            mouseClick(toggle)
            verify(toggle.checked)
            compare(requests.count, 0)
            tryVerify(function() { return TestHelper.toastTags().indexOf("noSwitchWhileOffline") >= 0 }, 5000)
            TestHelper.setConnectionState(10)
            mouseClick(toggle)
            compare(requests.count, 1)
            compare(requests.signalArguments[0][0], false)
        }

        function test_detailedSwitchBlocksUntilASecondAfterTheAnswer() {
            seedEveryKind()
            const view = createView(true)
            tryVerify(function() { return cellOf(view, "extensionswitches/extensionswitch-51") !== null }, 5000)
            const cell = cellOf(view, "extensionswitches/extensionswitch-51")
            const toggle = findNamed(cell, "cellSwitch")
            const requests = createTemporaryObject(spyComponent, root, { target: cell.item, signalName: "doChangeState" })
            mouseClick(toggle)
            compare(requests.count, 1)
            verify(!toggle.enabled)
            cell.switchCallback.done()
            verify(!toggle.enabled)
            tryVerify(function() { return toggle.enabled }, 5000)
        }

        function test_viewPortHoldsTheRowsOnScreen() {
            TestHelper.clearRoster()
            for (let i = 0; i < 200; ++i)
                TestHelper.addUser("users/user-" + (1000 + i), "User " + (1000 + i), 1, 3)
            const view = createView(true)
            const list = view.list
            const onScreen = function() {
                const names = []
                const items = list.contentItem.children
                for (let i = 0; i < items.length; ++i) {
                    const row = items[i]
                    if (row.entryName && row.visible && row.y + row.height > list.contentY
                            && row.y < list.contentY + list.height)
                        names.push(row.entryName)
                }
                return names.sort()
            }
            const counted = function() {
                const entries = TestHelper.viewPortEntries()
                const names = []
                for (const key in entries) {
                    compare(entries[key], 1, key)
                    names.push(key)
                }
                return names.sort()
            }
            tryVerify(function() { return JSON.stringify(counted()) === JSON.stringify(onScreen()) }, 5000)
            for (let i = 0; i < 8; ++i) {
                list.flick(0, -20000)
                tryVerify(function() { return !list.moving }, 10000)
            }
            tryVerify(function() { return list.atYEnd }, 10000)
            tryVerify(function() { return JSON.stringify(counted()) === JSON.stringify(onScreen()) }, 5000)
            for (let i = 0; i < 8; ++i) {
                list.flick(0, 20000)
                tryVerify(function() { return !list.moving }, 10000)
            }
            tryVerify(function() { return list.atYBeginning }, 10000)
            tryVerify(function() { return JSON.stringify(counted()) === JSON.stringify(onScreen()) }, 5000)
            verify(counted().length > 3)
            verify(counted().length < 30)
            // The scroll bar's way (no flick) is followed as well.
            list.positionViewAtIndex(120, ListView.Beginning)
            tryVerify(function() { return JSON.stringify(counted()) === JSON.stringify(onScreen()) }, 5000)
        }

        // Rows leave the list's view into its pool and come back bound to
        // other entries: after wheeling far down and back with the pointer
        // on the rows, every row on screen shows its own entry's name,
        // status, number and phone state, and no row keeps the pointer's
        // hover or the current row of an entry it showed before.
        function test_reusedRowsShowTheirOwnEntry() {
            TestHelper.clearRoster()
            for (let i = 0; i < 300; ++i)
                TestHelper.addUser("users/user-" + (2000 + i), "User " + (2000 + i), i % 3, 3, "Status " + (2000 + i))
            const view = createView(true)
            const list = view.list
            const iconColors = [VesmorTheme.text2, VesmorTheme.highlightGreen, VesmorTheme.highlightYellow]
            const checkRows = function() {
                const items = list.contentItem.children
                let shown = 0
                for (let i = 0; i < items.length; ++i) {
                    const row = items[i]
                    if (!row.entryName || !row.visible || row.y + row.height <= list.contentY
                            || row.y >= list.contentY + list.height)
                        continue
                    const n = Number(row.entryName.split("-")[1])
                    compare(findNamed(row, "cellName").text, "User " + n, row.entryName)
                    compare(findNamed(row, "statusLine").text, "Status " + n, row.entryName)
                    compare(findNamed(row, "numberText").text, String(n), row.entryName)
                    compare(findNamed(row, "cellDialButton").iconColor, iconColors[(n - 2000) % 3], row.entryName)
                    verify(!row.isCurrent, row.entryName)
                    verify(!row.mouseArea.containsMouse || row.contains(row.mapFromItem(list, 10, list.height / 2)),
                           row.entryName)
                    ++shown
                }
                return shown
            }
            verify(checkRows() > 3)
            // A current row and a hovered one at the top, then away.
            list.currentIndex = 1
            const first = list.itemAtIndex(1)
            compare(first.entryName, "users/user-2001")
            mouseMove(list, 10, list.height / 2)
            list.currentIndex = -1
            for (let i = 0; i < 40 && !list.atYEnd; ++i) {
                mouseWheel(list, 10, list.height / 2, 0, -1200)
                // Each frame of the flick makes rows: slow on a busy machine
                // or an instrumented build.
                tryVerify(function() { return !list.moving }, 30000)
            }
            verify(list.contentY > 100 * 65)
            checkRows()
            for (let i = 0; i < 40 && !list.atYBeginning; ++i) {
                mouseWheel(list, 10, list.height / 2, 0, 1200)
                tryVerify(function() { return !list.moving }, 30000)
            }
            tryVerify(function() { return list.atYBeginning }, 10000)
            verify(checkRows() > 3)
            // The pointer leaves: no row keeps its hover.
            mouseMove(root, root.width - 1, root.height - 1)
            const items = list.contentItem.children
            for (let i = 0; i < items.length; ++i) {
                if (items[i].entryName)
                    tryVerify(function() { return !items[i].mouseArea.containsMouse }, 5000, items[i].entryName)
            }
        }

        function test_returnOpensTheEntryAndNothingEnds() {
            seedEveryKind()
            const view = createView(true)
            const list = view.list
            list.forceActiveFocus()
            const rowOf = function(name) {
                for (let i = 0; i < list.count; ++i) {
                    list.currentIndex = i
                    if (list.currentItem && list.currentItem.entryName === name)
                        return i
                }
                return -1
            }
            verify(rowOf("users/user-12") >= 0)
            keyClick(Qt.Key_Return)
            compare(TestHelper.activeParticipant(), "users/user-12")
            compare(list.currentIndex, -1)
            verify(rowOf("groups/group-31") >= 0)
            keyClick(Qt.Key_Return)
            compare(TestHelper.activeParticipant(), "groups/group-31")
            const spy = createTemporaryObject(spyComponent, root, { target: MainFormController, signalName: "openTeamView" })
            verify(rowOf("queues/queue-21") >= 0)
            keyClick(Qt.Key_Return)
            compare(spy.count, 1)
            compare(TestHelper.selectedTeam(), "queues/queue-21")
        }

        function menuEntry(menu, name) {
            for (let i = 0; i < menu.count; ++i) {
                if (menu.itemAt(i).objectName === name)
                    return menu.itemAt(i)
            }
            return null
        }

        function test_unreadBadgeOpensItsEntry_data() {
            return [ { tag: "detailed", detailed: true }, { tag: "list", detailed: false } ]
        }
        // A click on a cell's badge opens the conversation beneath it, as a
        // click anywhere else on the cell does.
        function test_unreadBadgeOpensItsEntry(data) {
            seedEveryKind()
            TestHelper.setUnreadCounters({ "users/user-12": 4 })
            const view = createView(data.detailed)
            const list = view.list
            let badge = null
            tryVerify(function() {
                for (let i = 0; i < list.count; ++i) {
                    const cell = list.itemAtIndex(i)
                    if (cell && cell.entryName === "users/user-12") {
                        badge = findNamed(cell, "cellBadge")
                        return badge !== null && badge.visible
                    }
                }
                return false
            }, 5000)
            compare(findNamed(badge, "badgeText").text, "4")
            mousePress(badge)
            mouseRelease(badge)
            tryVerify(function() { return TestHelper.activeParticipant() === "users/user-12" }, 5000,
                      TestHelper.activeParticipant())
            TestHelper.setUnreadCounters({})
        }

        function test_clickOnTheAvatarOpensTheEntry_data() {
            return [
                { tag: "detailed, avatar", detailed: true, part: "cellAvatar" },
                { tag: "detailed, name", detailed: true, part: "cellName" },
                { tag: "list, avatar", detailed: false, part: "cellAvatar" },
                { tag: "list, name", detailed: false, part: "cellName" }
            ]
        }
        // The avatar is part of the row: a click on it opens the entry as a
        // click anywhere else on the row does.
        function test_clickOnTheAvatarOpensTheEntry(data) {
            seedEveryKind()
            const view = createView(data.detailed)
            MainFormController.openRosterEntry("groups/group-32")
            compare(TestHelper.activeParticipant(), "groups/group-32")
            let cell = null
            tryVerify(function() { cell = cellOf(view, "users/user-13"); return cell !== null }, 5000)
            const part = findNamed(cell, data.part)
            verify(part.visible)
            mouseClick(part, 5, part.height / 2)
            tryVerify(function() { return TestHelper.activeParticipant() === "users/user-13" }, 5000,
                      TestHelper.activeParticipant())
        }

        function test_headerShowsTheConversationsUnreadSum() {
            seedEveryKind()
            TestHelper.setUnreadCounters({})
            const view = createView(true)
            const header = view.list.headerItem
            const badge = findNamed(header, "headerBadge")
            verify(!badge.visible)
            TestHelper.setUnreadCounters({ "users/user-11": 2, "groups/group-31": 3 })
            compare(header.unreadSum, 5)
            verify(badge.visible)
            compare(findNamed(badge, "badgeText").text, "5")
            // Either the avatar or the badge selects the unread entries and
            // drops the search text.
            RosterController.rosterProxyModel.filter = "ann"
            mouseClick(findNamed(header, "headerAvatar"))
            compare(RosterController.selectedPredicate, "messages:unread")
            compare(RosterController.rosterProxyModel.filter, "")
            RosterController.selectedPredicate = ""
            badge.clicked()
            compare(RosterController.selectedPredicate, "messages:unread")
            TestHelper.setUnreadCounters({})
            verify(!badge.visible)
        }

        function test_filesDroppedOnACellQueueInItsConversation() {
            seedEveryKind()
            const view = createView(true)
            tryVerify(function() { return cellOf(view, "groups/group-32") !== null }, 5000)
            const file = TestHelper.writeText("minutes.txt", "Minutes of the meeting")
            account.conversation.clearFileTransferInfos()
            verify(cellOf(view, "users/user-11").dropFiles([file]))
            compare(TestHelper.activeParticipant(), "users/user-11")
            compare(account.conversation.fileTransferInfoModel.rowCount(), 1)
            verify(account.conversation.showFileTransfers)
            // A group takes them as well; a team takes none and stays closed.
            verify(cellOf(view, "groups/group-32").dropFiles([file]))
            compare(TestHelper.activeParticipant(), "groups/group-32")
            compare(account.conversation.fileTransferInfoModel.rowCount(), 1)
            verify(!cellOf(view, "queues/queue-21").dropFiles([file]))
            compare(TestHelper.activeParticipant(), "groups/group-32")
            account.conversation.clearFileTransferInfos()
        }

        // A right click on a group's row opens its menu; "Mute Group" there
        // opens the mute popup for the group, whose choice and button mute
        // it for that time and close the popup.
        function test_muteGroupByClicks() {
            seedEveryKind()
            const view = createView(true)
            let cell = null
            tryVerify(function() { return (cell = cellOf(view, "groups/group-32")) !== null }, 5000)
            root.hostPopups = true
            mouseClick(cell, 20, cell.height / 2, Qt.RightButton)
            let entry = null
            tryVerify(function() {
                entry = findNamed(root.Overlay.overlay, "menuMute")
                return entry !== null && entry.visible && entry.width > 0
            }, 5000, "the row's menu opens")
            compare(entry.text, "Mute Group")
            waitForItemPolished(entry)
            mouseClick(entry)
            tryVerify(function() {
                return popupHost.item !== null && popupHost.item.objectName === "MuteChatPopup" && popupHost.item.opened
            }, 5000, "the mute popup opens")
            const popup = popupHost.item
            compare(popup.group, cell.item)
            const mutes = createTemporaryObject(spyComponent, root, { target: cell.item, signalName: "doMute" })
            mouseClick(findNamed(popup.contentItem, "muteChoice2"))
            compare(popup.choice, 2)
            mouseClick(findNamed(popup.contentItem, "muteButton"))
            compare(mutes.count, 1)
            compare(mutes.signalArguments[0][0], 2)
            tryVerify(function() { return !popup.visible }, 5000, "the popup closes")
            root.hostPopups = false
            popupHost.source = ""
        }

        function test_groupMenuMutesAndUnmutes() {
            seedEveryKind()
            const view = createView(true)
            tryVerify(function() { return cellOf(view, "groups/group-32") !== null }, 5000)
            // A muted group: "Unmute Group" asks for NotMuted.
            const muted = cellOf(view, "groups/group-31")
            let menu = muted.openContextMenu(10, 10)
            tryVerify(function() { return menu.opened }, 5000)
            let entry = menuEntry(menu, "menuMute")
            compare(entry.text, "Unmute Group")
            const unmutes = createTemporaryObject(spyComponent, root, { target: muted.item, signalName: "doMute" })
            entry.triggered()
            compare(unmutes.count, 1)
            compare(unmutes.signalArguments[0][0], 0)
            menu.close()
            // Any other: "Mute Group" opens the mute popup for the group.
            const open = cellOf(view, "groups/group-32")
            menu = open.openContextMenu(10, 10)
            tryVerify(function() { return menu.opened }, 5000)
            entry = menuEntry(menu, "menuMute")
            compare(entry.text, "Mute Group")
            // (The spy sees the signal's overload without options.)
            const popups = createTemporaryObject(spyComponent, root, { target: MainFormController, signalName: "openPopup" })
            entry.triggered()
            compare(popups.count, 1)
            compare(popups.signalArguments[0][0], "vxComponents/MuteChatPopup.qml")
            menu.close()
            // A mute that runs out: the glyph comes and goes with it.
            verify(findNamed(open, "cellMuteGlyph") === null)
            TestHelper.setGroupMutedUntil("groups/group-32", 1500)
            verify(open.isMutedGroup)
            verify(findNamed(open, "cellMuteGlyph").visible)
            tryVerify(function() { return !open.isMutedGroup }, 15000)
            verify(findNamed(open, "cellMuteGlyph") === null)
        }

        // The other party's name in the transfer entries of a cell's menu is
        // shown as it is: an image tag neither crashes nor loads anything
        // (a styled text with the same address shows that the port would
        // see the request).
        function test_cellMenuShowsAPartysMarkupAsText_data() {
            return [{ tag: "local image", remote: false }, { tag: "remote image", remote: true }]
        }

        function test_cellMenuShowsAPartysMarkupAsText(data) {
            seedEveryKind()
            const port = TestHelper.requestTrap()
            const before = TestHelper.trappedRequests()
            const party = data.remote ? "<img src=\"http://127.0.0.1:" + port + "/\">" : "<img src=\"x\">"
            TestHelper.addNamedCall(77, party)
            const view = createView(true)
            for (const name of ["users/user-11", "queues/queue-21"]) {
                tryVerify(function() { return cellOf(view, name) !== null }, 5000)
                const menu = cellOf(view, name).openContextMenu(10, 10)
                tryVerify(function() { return menu.opened }, 5000)
                let shown = 0
                for (let i = 0; i < menu.count; ++i) {
                    const entry = menu.itemAt(i)
                    if (!entry.visible || entry.text.indexOf(party) < 0)
                        continue
                    compare(entry.contentItem.textFormat, Text.PlainText)
                    compare(entry.contentItem.text, entry.text)
                    ++shown
                }
                verify(shown > 0, name)
                waitForRendering(menu.contentItem)
                menu.close()
            }
            compare(TestHelper.trappedRequests(), before)
            TestHelper.removeCall(77)
            if (data.remote) {
                createTemporaryObject(styledProbe, root, { text: party })
                tryVerify(function() { return TestHelper.trappedRequests() > before }, 10000)
            }
        }

        function test_locationChooserListsTheRecentLocations() {
            seedEveryKind()
            TestHelper.setRecentLocations(["No Location"])
            TestHelper.setAccountLocation("")
            const view = createView(true)
            const header = view.list.headerItem
            const link = findNamed(header, "headerLocation")
            // Only with more than one recent location.
            verify(!link.visible)
            TestHelper.setRecentLocations(["No Location", "Office <b>B</b>", "Home"])
            verify(link.visible)
            compare(link.text, "None / Roaming")
            TestHelper.setAccountLocation("Office <b>B</b>")
            compare(link.text, "Office <b>B</b>")
            link.clicked()
            const menu = header.locationMenu
            tryVerify(function() { return menu.opened }, 5000)
            compare(menu.count, 3)
            compare(menu.itemAt(1).text, "Office <b>B</b>")
            compare(menu.itemAt(0).checked, true)
            menu.itemAt(2).triggered()
            compare(TestHelper.chosenLocation(), 2)
            menu.close()
            TestHelper.setRecentLocations(["No Location"])
            TestHelper.setAccountLocation("")
        }

        function test_sharedTooltipOutlivesItsRow() {
            seedEveryKind()
            let view = createView(true)
            tryVerify(function() { return cellOf(view, "users/user-11") !== null }, 5000)
            let button = findNamed(cellOf(view, "users/user-11"), "cellDialButton")
            mouseMove(button, button.width / 2, button.height / 2)
            tryVerify(function() { return button.ToolTip.toolTip.visible }, 5000)
            compare(button.ToolTip.toolTip.text, "Call")
            // The row goes while its tooltip shows; the next row's button
            // shows the same tooltip with its own text.
            view.destroy()
            wait(50)
            view = createView(true)
            tryVerify(function() { return cellOf(view, "users/user-13") !== null }, 5000)
            button = findNamed(cellOf(view, "users/user-13"), "cellDialButton")
            mouseMove(button, button.width / 2, button.height / 2)
            tryVerify(function() { return button.ToolTip.toolTip.visible && button.ToolTip.toolTip.text === "Pickup" },
                      5000)
            // Rows pooled and reused under the pointer leave it working too.
            view.list.flick(0, -5000)
            tryVerify(function() { return !view.list.moving }, 10000)
            mouseMove(view, 10, 10)
            tryVerify(function() { return !button.ToolTip.toolTip.visible }, 5000)
        }

        function visibleMenuEntries(menu) {
            const names = []
            for (let i = 0; i < menu.count; ++i) {
                const entry = menu.itemAt(i)
                if (entry.visible)
                    names.push(entry.objectName + (entry.enabled ? "" : "!"))
            }
            return names
        }

        // The team's LED, status line and agent menu follow the account's
        // own agent state as the team service receives it.
        function test_teamCellFollowsTheOwnAgentState_data() {
            return [
                { tag: "available", dynamic: true, state: 0, reason: "", led: VesmorTheme.highlightGreen,
                  status: "Available", menu: ["menuTransfer!", "menuTeamLogin!", "menuTeamLogout", "menuFavorite"] },
                { tag: "paused", dynamic: true, state: 1, reason: "Lunch <b>break</b>", led: VesmorTheme.highlightYellow,
                  status: "Paused: Lunch <b>break</b>",
                  menu: ["menuTransfer!", "menuTeamLogin!", "menuTeamLogout", "menuFavorite"] },
                { tag: "logged out", dynamic: true, state: 3, reason: "", led: VesmorTheme.highlightGrey,
                  status: "Offline", menu: ["menuTransfer!", "menuTeamLogin", "menuTeamLogout!", "menuFavorite"] },
                { tag: "static agent", dynamic: false, state: 0, reason: "", led: VesmorTheme.highlightGreen,
                  status: "Available", menu: ["menuTransfer!", "menuFavorite"] },
                { tag: "no member", dynamic: false, state: 4, reason: "", led: VesmorTheme.highlightRed,
                  status: "Not a member", menu: ["menuTransfer!", "menuFavorite"] }
            ]
        }

        function test_teamCellFollowsTheOwnAgentState(data) {
            seedEveryKind()
            const view = createView(true)
            tryVerify(function() { return cellOf(view, "queues/queue-21") !== null }, 5000)
            const cell = cellOf(view, "queues/queue-21")
            // Set another state first, so that each row sees a change.
            TestHelper.setOwnTeamState("queues/queue-21", data.dynamic, data.state === 0 ? 3 : 0)
            TestHelper.setOwnTeamState("queues/queue-21", data.dynamic, data.state, data.reason)
            compare(cell.item.teamPresence.agentState, data.state)
            const led = findNamed(cell, "StatusLed")
            verify(led.visible)
            compare(Qt.colorEqual(led.ledColor, data.led), true)
            const status = findNamed(cell, "statusLine")
            compare(status.text, data.status)
            compare(status.textFormat, Text.PlainText)
            const menu = cell.openContextMenu(10, 10)
            tryVerify(function() { return menu.opened }, 5000)
            compare(visibleMenuEntries(menu), data.menu)
            // The enabled entry asks the team entry to log in or out.
            const login = createTemporaryObject(spyComponent, root, { target: cell.item, signalName: "doLogin" })
            const logout = createTemporaryObject(spyComponent, root, { target: cell.item, signalName: "doLogout" })
            for (const name of ["menuTeamLogin", "menuTeamLogout"]) {
                const entry = findNamed(menu, name)
                if (entry.visible && entry.enabled)
                    entry.triggered()
            }
            compare(login.count, data.menu.indexOf("menuTeamLogin") >= 0 ? 1 : 0)
            compare(logout.count, data.menu.indexOf("menuTeamLogout") >= 0 ? 1 : 0)
            menu.close()
            // The plain cell shows the same LED; a user has none.
            const plain = createView(false)
            tryVerify(function() { return cellOf(plain, "queues/queue-21") !== null }, 5000)
            compare(Qt.colorEqual(findNamed(cellOf(plain, "queues/queue-21"), "StatusLed").ledColor, data.led), true)
            verify(!findNamed(cellOf(plain, "users/user-11"), "StatusLed").visible)
        }

        // A member's row in a team's agent list: Login and Logout for a
        // supervisor by the member's own state, and a status line that
        // follows the member's pause.
        function test_agentListRowLogsTheMemberInAndOut() {
            seedEveryKind()
            TestHelper.setTeamAgents("queues/queue-21", [["users/user-13", true, 3, ""],
                                                         ["users/user-11", true, 1, "Lunch"],
                                                         ["users/user-12", false, 0, ""]])
            TeamController.selectTeam("queues/queue-21")
            const team = RosterController.findItem("queues/queue-21").item
            tryVerify(function() { return team.members.count === 3 }, 5000)
            const logins = createTemporaryObject(spyComponent, root, { target: team, signalName: "loginUser" })
            const logouts = createTemporaryObject(spyComponent, root, { target: team, signalName: "logoutUser" })
            const rows = [
                { name: "users/user-13", entries: ["menuAgentLogin", "menuAgentLogout!"] },
                { name: "users/user-11", entries: ["menuAgentLogin!", "menuAgentLogout"] },
                { name: "users/user-12", entries: ["menuAgentLogin!", "menuAgentLogout!"] }
            ]
            for (const supervisor of [false, true]) {
                TestHelper.setSupervisor(supervisor)
                for (const row of rows) {
                    const cell = createTemporaryObject(agentCellComponent, root, {
                        "rosterItemProxy": team.members.memberByName(row.name).member, "agentTeam": team })
                    const menu = cell.openContextMenu(10, 10)
                    tryVerify(function() { return menu.opened }, 5000)
                    const names = visibleMenuEntries(menu).filter(function(n) { return n.indexOf("menuAgent") === 0 })
                    compare(names, supervisor ? row.entries : [], row.name)
                    if (supervisor) {
                        for (const name of ["menuAgentLogin", "menuAgentLogout"]) {
                            const entry = findNamed(menu, name)
                            if (entry.enabled)
                                entry.triggered()
                        }
                    }
                    menu.close()
                    cell.destroy()
                }
            }
            compare(logins.count, 1)
            compare(logins.signalArguments[0][0], "users/user-13")
            compare(logouts.count, 1)
            compare(logouts.signalArguments[0][0], "users/user-11")
            // The status line follows a change of the pause reason.
            const cell = createTemporaryObject(agentCellComponent, root, {
                "rosterItemProxy": team.members.memberByName("users/user-11").member, "agentTeam": team })
            const status = findNamed(cell, "statusLine")
            compare(status.text, "Paused: Lunch")
            TestHelper.setTeamAgents("queues/queue-21", [["users/user-13", true, 3, ""],
                                                         ["users/user-11", true, 1, "Meeting"],
                                                         ["users/user-12", false, 0, ""]])
            tryCompare(status, "text", "Paused: Meeting", 5000)
            TestHelper.setSupervisor(false)
        }

        // A participant's row offers to remove the participant from the
        // group through its "More actions" menu.
        function test_participantMenuRemovesFromTheGroup() {
            const participant = createTemporaryObject(participantComponent, root)
            const cell = createTemporaryObject(agentCellComponent, root, { rosterItemProxy: { item: participant } })
            verify(cell.isParticipant)
            const removals = createTemporaryObject(spyComponent, root, { target: cell, signalName: "removeGroupParticipant" })
            const more = findNamed(cell, "cellMoreActions")
            verify(more !== null && more.visible)
            more.clicked()
            let entry = null
            tryVerify(function() { entry = findNamed(cell.Overlay.overlay, "removeFromGroup"); return entry !== null && entry.visible },
                      5000)
            compare(entry.text, "Remove from group")
            entry.triggered()
            compare(removals.count, 1)
        }

        // The location cannot change while a call runs.
        function test_locationChooserIsDisabledDuringCalls() {
            seedEveryKind()
            TestHelper.setRecentLocations(["No Location", "Office", "Home"])
            const view = createView(true)
            const header = view.list.headerItem
            const link = findNamed(header, "headerLocation")
            verify(link.visible && link.enabled)
            link.clicked()
            const menu = header.locationMenu
            tryVerify(function() { return menu.opened }, 5000)
            TestHelper.addCall(7001)
            verify(!link.enabled)
            tryVerify(function() { return !menu.visible }, 5000)
            link.clicked()
            verify(!menu.visible)
            TestHelper.endCalls()
            verify(link.enabled)
            link.clicked()
            tryVerify(function() { return menu.opened }, 5000)
            menu.close()
            TestHelper.setRecentLocations(["No Location"])
        }

        // The status profile menu lists the account's profiles that the
        // user may choose, with the controller's glyphs and colours, and
        // closes when a call starts.
        function test_profileMenuListsTheStatusProfiles() {
            TestHelper.setProfiles([
                { name: "profiles/user-7", displayName: "Own profile", icon: 7, color: 4 },
                { name: "profiles/admin-meeting", displayName: "Meeting <b>room</b>", icon: 6, color: 2 },
                { name: "profiles/system-available", displayName: "Available", icon: 1, color: 1 }
            ])
            seedEveryKind()
            TestHelper.setOwnStates(1, 3)
            const view = createView(true)
            const combo = findNamed(view.list.headerItem, "headerProfileCombo")
            verify(combo.enabled)
            combo.openMenu()
            const menu = combo.menu
            tryVerify(function() { return menu.opened }, 5000)
            // Profiles of the user's own making only for users who may edit them.
            tryCompare(menu, "count", 2, 5000)
            const expected = [{ text: "Available", icon: 1, color: 1 }, { text: "Meeting <b>room</b>", icon: 6, color: 2 }]
            for (let i = 0; i < expected.length; ++i) {
                const entry = menu.itemAt(i)
                const name = findNamed(entry, "profileEntryName")
                compare(name.text, expected[i].text)
                compare(name.textFormat, Text.PlainText)
                const glyph = findNamed(entry, "profileEntryIcon")
                compare(glyph.icon, ProfileController.getIcon(expected[i].icon))
                compare(Qt.colorEqual(glyph.color, ProfileController.getColor(expected[i].color)), true)
            }
            TestHelper.addCall(7002)
            tryVerify(function() { return !menu.visible }, 5000)
            TestHelper.endCalls()
            TestHelper.setProfiles([])
        }

        function test_statusTextRules() {
            seedEveryKind()
            const status = createTemporaryObject(statusTextComponent, root)
            status.rosterItem = RosterController.findItem("users/user-11").item
            compare(status.text, "In the office")
            status.rosterItem = RosterController.findItem("users/user-14").item
            compare(status.text, "")
            status.rosterItem = RosterController.findItem("groups/group-31").item
            compare(status.text, "")
            status.inAgentList = true
            status.rosterItem = RosterController.findItem("users/user-11").item
            compare(status.text, "")
        }
    }

    Component { id: spyComponent; SignalSpy { } }
    Component { id: styledProbe; Text { textFormat: Text.StyledText } }
}
