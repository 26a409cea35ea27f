import QtQuick
import net.vesmor.callback 1.0
import QtTest
import net.vesmor.theme

// A user script for the end-to-end tests: reports on standard output what
// the window shows ("E2E <what> <values>") and carries out the test's
// commands, which it reads from the file named by COMMAND_FILE below (the
// test writes "<number> <command>"; each number runs once). The test
// replaces the COMMAND_FILE placeholder when it copies this file.
Item {
    id: probe

    readonly property string commandFile: "COMMAND_FILE"
    property string lastPane: "-"
    property string lastView: "-"
    property string lastWindow: ""
    property int lastCommand: 0
    property bool signInReported: false
    // A command whose effect must be on screen before it is reported.
    property int drawnCommand: 0

    function report(what, value) { console.info("E2E " + what + " " + value) }

    function findNamed(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        const children = item.children || []
        for (let i = 0; i < children.length; ++i) {
            const found = findNamed(children[i], name)
            if (found)
                return found
        }
        return null
    }

    // "<roster name> <text>": opens the conversation with the roster entry
    // and sends the text, as the chat view's input does on Return.
    function sendChat(argument) {
        const space = argument.indexOf(" ")
        ChatController.openConversation(argument.substring(0, space))
        account.conversation.sendMessage(argument.substring(space + 1))
    }

    // The open conversation's sent message whose text is that, or null
    // while the conversation's list does not show it sent (yet): the list
    // is then asked to follow the conversation and to read it again (a
    // hidden window's list may still show the text as queued).
    function findMessage(text) {
        const conversation = account.conversation
        const model = conversation.messageModel
        for (let row = 0; row < model.rowCount(); ++row) {
            const message = model.data(model.index(row, 0), probe.chatMessageRole)
            if (message && message.body === text && !message.eventId.startsWith("tmp/"))
                return message
        }
        model.autoUpdate = true
        conversation.doRefreshMessages()
        return null
    }

    // "<roster name> <path>": opens the conversation with the roster entry
    // and sends the file, as dropping it on the chat view does.
    function sendFile(argument) {
        const space = argument.indexOf(" ")
        ChatController.openConversation(argument.substring(0, space))
        const participant = account.conversation.activeParticipant.item
        if (!participant)
            return false
        participant.doSendFiles([Qt.resolvedUrl("file://" + argument.substring(space + 1))])
        return true
    }

    // "<text>": deletes the open conversation's message with that text, as
    // its menu does.
    function deleteMessage(text) {
        const message = probe.findMessage(text)
        if (!message)
            return false
        ChatController.deleteMessage(message)
        return true
    }

    // "<emoji> <text>": reacts to the open conversation's message with that
    // text.
    function react(argument) {
        const space = argument.indexOf(" ")
        const message = probe.findMessage(argument.substring(space + 1))
        if (!message)
            return false
        ChatController.reactToMessage(message, argument.substring(0, space))
        return true
    }

    // The call shown as the active one, or null.
    function activeCall() {
        const calls = account.calls
        return calls && calls.activeCall ? calls.activeCall.item : null
    }

    // Call commands, as the call views and the roster's buttons give them:
    // "device <name>" selects the phone, "dial <number>" dials on it,
    // "accept", "hangup", "hold", "unhold", "transfer <number>",
    // "attended", "conference", "dtmf <digits>", "record start|stop" act on
    // the active call (the held one for "unhold"), "pickup <event id>"
    // takes a colleague's ringing call. False while there is nothing to act
    // on; undefined for other commands.
    function runCall(command) {
        const calls = account.calls
        const call = probe.activeCall()
        if (command.startsWith("device ")) {
            account.devices.selectedDeviceName = command.substring(7)
            return account.devices.selectedDeviceName === command.substring(7)
        }
        if (command.startsWith("dial ")) {
            const device = account.devices.selectedDevice.item
            if (!device)
                return false
            // "E2E dialling started at <ms>": when the user's dial starts.
            probe.report("dialling", "started at " + Date.now())
            device.doDial(command.substring(5))
            return true
        }
        if (command.startsWith("pickup ")) {
            const entry = account.pickups.pickupEntryForEventId(command.substring(7))
            if (!entry || !entry.item || !entry.item.target.item)
                return false
            entry.item.target.item.doPickupCall()
            return true
        }
        const held = calls && calls.waitingCall ? calls.waitingCall.item : null
        const actions = {
            "accept": c => c.doAccept(),
            "hangup": c => c.doHangup(),
            "hold": c => c.doHold(),
            "attended": c => c.doAttendedTransfer(),
            "conference": c => c.doConference(),
            "record start": c => c.doStartRecord(),
            "record stop": c => c.doStopRecord()
        }
        if (command in actions) {
            if (!call)
                return false
            actions[command](call)
            return true
        }
        if (command === "unhold") {
            const target = call && call.isHold ? call : held
            if (!target)
                return false
            target.doUnhold()
            return true
        }
        if (command.startsWith("transfer ")) {
            if (!call)
                return false
            call.doTransfer(command.substring(9))
            return true
        }
        if (command.startsWith("dtmf ")) {
            if (!call)
                return false
            call.doSendDtmf(command.substring(5))
            return true
        }
        return undefined
    }

    // "E2E call <calls> <state> <name> <duration> <device> <in conference>
    // <recording>" of the active call, when it changes; the state is the
    // call's own (0 connected, 1 ringing, 2 held, 3 ended), "-" with no
    // call.
    property string lastCall: ""
    function reportCall() {
        const calls = account.calls
        if (!calls)
            return
        const call = probe.activeCall()
        const text = call ? calls.callsCount + " " + call.state + " " + call.callDisplayNameWithoutNumber.replace(/ /g, "_")
                            + " " + call.formattedDuration + " " + (call.currentDevice.item ? call.currentDevice.item.name : "-")
                            + " " + call.inConference + " " + call.recording
                          : calls.callsCount + " -"
        if (text !== probe.lastCall) {
            probe.lastCall = text
            probe.report("call", text + " at " + Date.now())
        }
    }

    // "<roster name>": opens the conversation and reports what its list
    // shows, oldest first: "E2E messages <JSON list>" of body, event id,
    // type, whether outbound, delivery marker, reactions, file name and
    // local file of each row.
    function reportMessages(name) {
        ChatController.openConversation(name)
        const model = account.conversation.messageModel
        model.autoUpdate = true
        const rows = []
        for (let row = 0; row < model.rowCount(); ++row) {
            const m = model.data(model.index(row, 0), probe.chatMessageRole)
            if (!m)
                continue
            rows.push({ body: m.body, eventId: m.eventId, type: m.type, outbound: m.outbound, marker: m.marker,
                        reactions: m.reactions, fileName: m.fileName, localFile: m.localFile })
        }
        probe.report("messages", JSON.stringify(rows))
        return true
    }

    // "<file name>": fetches the open conversation's file of that name and
    // opens it, as its cell's open entry does.
    function openFile(fileName) {
        const model = account.conversation.messageModel
        for (let row = 0; row < model.rowCount(); ++row) {
            const m = model.data(model.index(row, 0), probe.chatMessageRole)
            if (m && m.isFileAsset && m.fileName === fileName && !m.eventId.startsWith("tmp/")) {
                ChatController.downloadFileAsset(m, true)
                return true
            }
        }
        model.autoUpdate = true
        account.conversation.doRefreshMessages()
        return false
    }

    function findAllNamed(item, name, found) {
        if (!item)
            return found
        if (item.objectName === name)
            found.push(item)
        const children = item.children || []
        for (let i = 0; i < children.length; ++i)
            probe.findAllNamed(children[i], name, found)
        return found
    }

    // The journal's details of the entry with that event name, opened as a
    // click on its row does; null while they do not show it (yet).
    function journalDetails(name) {
        const details = probe.findNamed(root.mainForm.main, "JournalDetailsView")
        if (!details || !details.journalEntry || details.journalEntry.name !== name) {
            JournalController.doOpenDetails(name, "JournalDetailsView", true)
            return null
        }
        details.tabBar.currentIndex = 0
        return details
    }

    // "<entry> <text>": writes the note into the entry's comment field and
    // saves it, as the Save button does.
    function journalNote(argument) {
        const space = argument.indexOf(" ")
        const details = probe.journalDetails(argument.substring(0, space))
        if (!details)
            return false
        details.noteInput.text = argument.substring(space + 1)
        details.saveNote()
        return true
    }

    // The messenger conversation with the number, opened as a click on its
    // line in the journal's Messages list does; null while it is not shown.
    readonly property int messengerSourceType: 1
    function messengerDetails(number) {
        const details = probe.findNamed(root.mainForm.main, "WhatsappDetailsView")
        if (details && details.entry && details.entry.number === number && probe.isShown(details))
            return details
        // The journal's Messages list: a line per conversation.
        MainFormController.openJournal()
        JournalController.journalMode = 1
        const model = account.journal
        for (let row = 0; row < model.rowCount(); ++row) {
            const proxy = model.data(model.index(row, 0), probe.journalEntryRole)
            const e = proxy && proxy.item ? proxy.item : null
            if (e && e.sourceType === probe.messengerSourceType && e.number === number) {
                WhatsappController.selectEntry(e.name)
                MainFormController.openWhatsappDetails()
                break
            }
        }
        return null
    }

    // "<number> <text>": types the text into the conversation's input and
    // presses Send.
    function sendMessenger(argument) {
        const space = argument.indexOf(" ")
        const details = probe.messengerDetails(argument.substring(0, space))
        if (!details)
            return false
        details.input.text = argument.substring(space + 1)
        return probe.click(probe.findNamed(details, "sendButton"))
    }

    // "<number>": the lines the conversation with the number shows, oldest
    // first: "E2E messenger <JSON list>" of text, name and direction.
    function reportMessenger(number) {
        const details = probe.messengerDetails(number)
        if (!details)
            return false
        const lines = probe.findAllNamed(details.list.contentItem, "whatsappLine", [])
                .filter(line => line.item)
                .sort((a, b) => a.y - b.y)
                .map(line => ({ msg: line.item.msg, name: line.item.name, outbound: line.item.outbound }))
        probe.report("messenger", JSON.stringify(lines))
        return true
    }

    // "<entry> <label> <value>": sets the label through the add-label popup.
    function journalLabel(argument) {
        const parts = argument.split(" ")
        const details = probe.journalDetails(parts[0])
        if (!details)
            return false
        const popup = details.addLabelPopup
        popup.journalEntry = details.journalEntry
        popup.open()
        popup.chosenLabel = parts[1]
        popup.valueField.text = parts.slice(2).join(" ")
        popup.save()
        return true
    }

    // "<entry>": reports what the entry's details show: "E2E journal
    // <JSON>" with the comments' texts, the labels, the comment field's
    // text and whether it tells of a note not saved.
    function reportJournal(name) {
        const details = probe.journalDetails(name)
        if (!details)
            return false
        const notes = probe.findAllNamed(details, "JournalAnnotationCell", [])
                .map(cell => cell.annotation ? cell.annotation.text : "")
        const labels = details.journalEntry.labelListPtr ? details.journalEntry.labelListPtr.toStringList() : []
        const notSaved = probe.findNamed(details, "noteNotSavedText")
        probe.report("journal", JSON.stringify({ notes: notes, labels: labels, input: details.noteInput.text,
                                                 notSaved: notSaved !== null && notSaved.visible }))
        return true
    }

    // "<text>": filters the journal list by the text, as its search field
    // does, and reports the entries the list shows: "E2E journal-list <JSON>".
    function searchJournal(text) {
        MainFormController.openJournal()
        account.journal.filter = text
        const names = probe.findAllNamed(root.mainForm.main, "JournalCell", []).filter(cell => cell.visible)
                .map(cell => cell.entryName)
        probe.report("journal-list", JSON.stringify(names))
        return true
    }

    // "journal-calls": the calls of the journal as its list holds them,
    // newest first: "E2E journal-calls <JSON list>" of event name, type (0
    // missed incoming, 1 answered incoming, 2 unanswered outgoing, 3
    // answered outgoing, ...), name and number.
    readonly property int journalEntryRole: 256
    function reportJournalCalls() {
        const model = account.journal
        const rows = []
        for (let row = 0; row < model.rowCount(); ++row) {
            const proxy = model.data(model.index(row, 0), probe.journalEntryRole)
            const e = proxy && proxy.item ? proxy.item : null
            if (e && e.sourceType === 0)
                rows.push({ name: e.name, type: e.type, displayName: e.displayName, number: e.number })
        }
        probe.report("journal-calls", JSON.stringify(rows))
        return true
    }

    // "<entry> voicemail|recording": presses Play on the entry's voicemail
    // or first recording in its details, once the server described it;
    // every state the file then goes through is reported as "E2E audio
    // <kind> <state>" (0 playing, 1 stopped, 2 asked to play).
    function playAudio(argument) {
        const entry = argument.split(" ")[0]
        const kind = argument.split(" ")[1]
        const details = probe.journalDetails(entry)
        if (!details)
            return false
        const rows = probe.findAllNamed(details, kind === "voicemail" ? "voicemailRow" : "recordingRow", [])
                .filter(row => row.visible && row.audio)
        const audio = rows.length > 0 ? rows[0].audio : null
        if (!audio || audio.duration <= 0)
            return false
        const button = probe.findNamed(rows[0], "playButton")
        if (!button || !button.enabled)
            return false
        audio.stateChanged.connect(() => probe.report("audio", kind + " " + audio.state))
        button.clicked()
        return true
    }

    // "<entry> voicemail|recording <button>": clicks that button of the
    // newest audio row in the entry's details (downloadButton,
    // openInPlayerButton), as the user does.
    function clickAudio(argument) {
        const parts = argument.split(" ")
        const details = probe.journalDetails(parts[0])
        if (!details)
            return false
        const rows = probe.findAllNamed(details, parts[1] === "voicemail" ? "voicemailRow" : "recordingRow", [])
                .filter(row => row.visible && row.audio)
        const button = rows.length > 0 ? probe.findNamed(rows[0], parts[2]) : null
        if (!button || !button.visible || !button.enabled)
            return false
        button.clicked()
        return true
    }

    // The roster entry of that name, or null while the roster lacks it.
    function rosterItem(name) {
        const roster = account.roster
        for (let row = 0; row < roster.rowCount(); ++row) {
            if (roster.data(roster.index(row, 0), probe.rosterNameRole) === name)
                return roster.data(roster.index(row, 0), probe.rosterItemRole).item
        }
        return null
    }

    // "<roster name>": marks or unmarks the entry as favourite, as the
    // roster cell's menu does.
    function toggleFavorite(name) {
        const item = probe.rosterItem(name)
        if (!item)
            return false
        item.toggleFavorite()
        return true
    }

    // Reports the entries of the roster's favourites section: "E2E
    // favorites <JSON names>".
    function reportFavorites() {
        const roster = account.roster
        const names = []
        for (let row = 0; row < roster.rowCount(); ++row) {
            const index = roster.index(row, 0)
            const item = roster.data(index, probe.rosterItemRole).item
            if (item && !item.isHidden && roster.data(index, probe.rosterFavoriteRole) === "FAVORITES")
                names.push(roster.data(index, probe.rosterNameRole))
        }
        probe.report("favorites", JSON.stringify(names.sort()))
        return true
    }

    // Reports the redirection of the user's own calls as the account's phone
    // state shows it: "E2E redirection <JSON string>" (null while the
    // account has no phone state).
    function reportRedirection() {
        const state = account.phoneState.item
        probe.report("redirection", JSON.stringify(state ? state.redirection : null))
        return true
    }

    // "<roster name>": gives the team the picture made of its name, as the
    // team details' button does.
    function generateTeamAvatar(name) {
        const item = probe.rosterItem(name)
        if (!item)
            return false
        item.doChangeAvatar(RosterController.generateAvatar(item.fullName))
        return true
    }

    // "<roster name>": reports the id of the entry's picture: "E2E avatar
    // <id>".
    function reportAvatar(name) {
        const item = probe.rosterItem(name)
        if (!item)
            return false
        probe.report("avatar", item.avatarId)
        return true
    }

    // "<title>|<roster name>,<roster name>...": creates a private group with
    // those members and a picture made of its title, as the new-group view
    // does.
    function createGroup(argument) {
        const bar = argument.indexOf("|")
        const title = argument.substring(0, bar)
        account.conversation.doCreateGroup(title, 2, "", RosterController.generateAvatar(title),
                                           argument.substring(bar + 1).split(","), null)
        return true
    }

    // "<group> <title>": renames the group, as its details do.
    function renameGroup(argument) {
        const space = argument.indexOf(" ")
        const group = probe.rosterItem(argument.substring(0, space))
        if (!group || !group.isGroup())
            return false
        group.doChangeTitle(argument.substring(space + 1), null)
        return true
    }

    // "<group> <mute>": mutes the group for the user (1: 8 hours ... 4: for
    // ever; 0 unmutes), as its menu does.
    function muteGroup(argument) {
        const space = argument.indexOf(" ")
        const group = probe.rosterItem(argument.substring(0, space))
        if (!group || !group.isGroup())
            return false
        group.doMute(parseInt(argument.substring(space + 1)))
        return true
    }

    // "<group>": leaves the group, as its details' leave entry does.
    function leaveGroup(name) {
        const group = probe.rosterItem(name)
        if (!group || !group.isGroup())
            return false
        group.doLeaveGroup()
        return true
    }

    // Reports the groups the roster shows: "E2E groups <JSON [{name,
    // title, members, muted}]>", by name.
    function reportGroups() {
        const roster = account.roster
        const groups = []
        for (let row = 0; row < roster.rowCount(); ++row) {
            const item = roster.data(roster.index(row, 0), probe.rosterItemRole).item
            if (item && item.isGroup() && !item.isHidden)
                groups.push({ name: item.name, title: item.fullName, members: item.participants.count,
                              muted: item.muted })
        }
        groups.sort((a, b) => a.name < b.name ? -1 : 1)
        probe.report("groups", JSON.stringify(groups))
        return true
    }

    // The user's own record as the account shows it: "E2E own <JSON
    // {avatar, profile, status}>".
    function reportOwn() {
        probe.report("own", JSON.stringify({ avatar: account.avatarId, profile: account.profileDisplayName,
                                             status: account.statusText }))
        return true
    }

    // The PIN the account settings show once fetched: "E2E pin <JSON
    // string>" (null when the server refused it).
    Callback {
        id: pinCallback
        onSuccess: function(result) { probe.report("pin", JSON.stringify(String(result["pin"]))) }
        onFailure: probe.report("pin", "null")
    }

    // Own account commands, as the account settings and the status box
    // give them: "status-text <text>", "profile <display name>" (a profile
    // the list holds), "password <new password>", "pin". Undefined for
    // other commands.
    function runOwn(command) {
        if (command === "own")
            return probe.reportOwn()
        if (command.startsWith("status-text ")) {
            ProfileController.changeStatusText(command.substring(12))
            return true
        }
        if (command.startsWith("profile ")) {
            const wanted = command.substring(8)
            const profiles = account.profilesListProxyModel
            for (let row = 0; row < profiles.rowCount(); ++row) {
                const profile = profiles.data(profiles.index(row, 0), probe.profileRole)
                if (profile && profiles.data(profiles.index(row, 0), probe.profileRole + 1) === wanted) {
                    ProfileController.changeProfile(profile.name)
                    return true
                }
            }
            return false
        }
        if (command.startsWith("password ")) {
            account.doChangePassword(command.substring(9), null)
            return true
        }
        if (command === "pin") {
            account.doGetPin(pinCallback)
            return true
        }
        return undefined
    }

    // --- the views clicked as a user clicks them: a press and a release of
    // the left button through the window at the item's middle, so that
    // whatever lies on top there gets them.
    TestEvent { id: pointer }

    // The scene's root item: the window's content with its popups,
    // drawers and menus.
    function sceneRoot() {
        const form = root.mainForm
        return form && form.main ? form.main.Window.contentItem : null
    }

    // The first item below `item`, depth first, for which `test` holds.
    function findFirst(item, test) {
        if (!item)
            return null
        if (test(item))
            return item
        const children = item.children || []
        for (let i = 0; i < children.length; ++i) {
            const found = probe.findFirst(children[i], test)
            if (found)
                return found
        }
        return null
    }

    // Shown: visible, not transparent, with its middle inside the window.
    function isShown(item) {
        if (!item || !item.visible || item.opacity <= 0 || item.width <= 0 || item.height <= 0)
            return false
        const scene = probe.sceneRoot()
        const centre = item.mapToItem(scene, item.width / 2, item.height / 2)
        return centre.x >= 0 && centre.y >= 0 && centre.x < scene.width && centre.y < scene.height
    }

    // The shown item of that object name, below the shown item named
    // `within` when given.
    function shownNamed(name, within) {
        const scope = within ? probe.findFirst(probe.sceneRoot(), i => i.objectName === within && probe.isShown(i))
                             : probe.sceneRoot()
        if (!scope)
            return null
        return probe.findFirst(scope, i => i.objectName === name && probe.isShown(i))
    }

    // The topmost item at the scene point that takes the mouse (a mouse
    // area or a button), as the window's delivery meets it first; null when
    // none does.
    function mouseTargetAt(item, x, y) {
        const list = item.children || []
        const children = []
        for (let index = 0; index < list.length; ++index)
            children.push({ child: list[index], index: index })
        children.sort((a, b) => (b.child.z - a.child.z) || (b.index - a.index))
        for (const entry of children) {
            const child = entry.child
            if (!child.visible || child.opacity <= 0 || !child.enabled)
                continue
            const local = child.mapFromItem(probe.sceneRoot(), x, y)
            if (child.clip && !child.contains(local))
                continue
            const hit = probe.mouseTargetAt(child, x, y)
            if (hit)
                return hit
            if (typeof child.pressed === "boolean" && child.acceptedButtons !== Qt.NoButton && child.contains(local))
                return child
            // A popup, or the dimmed backdrop of a modal one, takes the
            // click where it lies.
            if (String(item).startsWith("QQuickOverlay") && child.contains(local))
                return item
        }
        return null
    }

    function isAncestor(ancestor, item) {
        for (let each = item; each; each = each.parent) {
            if (each === ancestor)
                return true
        }
        return false
    }

    // Where the item was on the last try: a click waits until the item
    // stands still (a drawer or menu that still slides in moves it) and
    // nothing lies over it (a toast), as a user does.
    property string clickPlace: ""
    property string lastCovered: ""

    function click(item) {
        if (!probe.isShown(item))
            return false
        const at = item.mapToItem(probe.sceneRoot(), item.width / 2, item.height / 2)
        const target = probe.mouseTargetAt(probe.sceneRoot(), at.x, at.y)
        if (!target || !(probe.isAncestor(item, target) || probe.isAncestor(target, item))) {
            // "E2E covered <item> <what lies on top>", once per change.
            const covered = item + " " + target + " " + (target ? target.objectName : "")
            if (covered !== probe.lastCovered) {
                probe.lastCovered = covered
                probe.report("covered", covered)
            }
            return false
        }
        const place = Math.round(at.x) + " " + Math.round(at.y) + " " + item
        if (place !== probe.clickPlace) {
            probe.clickPlace = place
            return false
        }
        probe.clickPlace = ""
        return pointer.mouseClick(item, item.width / 2, item.height / 2, Qt.LeftButton, Qt.NoModifier, -1)
    }

    // "<name>" or "<name> in <within>": clicks the shown item of that
    // object name.
    function clickNamed(argument) {
        const parts = argument.split(" in ")
        return probe.click(probe.shownNamed(parts[0], parts[1]))
    }

    // "<text>": clicks the shown, enabled entry of an open menu with that
    // text.
    function clickMenuEntry(text) {
        const entry = probe.findFirst(probe.sceneRoot(), i => i.menu !== undefined && i.triggered !== undefined
                                      && i.text === text && i.enabled && probe.isShown(i))
        return probe.click(entry)
    }

    // "<digits> in <within>": types the digits on the shown number pad
    // below the item named `within`, key by key.
    function typeDigits(argument) {
        const parts = argument.split(" in ")
        const keys = parts[0].split("").map(digit => probe.shownNamed("numpadKey_" + digit, parts[1]))
        if (keys.some(key => key === null) || !probe.click(keys[0]))
            return false
        for (let i = 1; i < keys.length; ++i)
            pointer.mouseClick(keys[i], keys[i].width / 2, keys[i].height / 2, Qt.LeftButton, Qt.NoModifier, -1)
        return true
    }

    // "<roster name>": clicks the entry's cell in the roster.
    function openRosterEntry(name) {
        return probe.click(probe.findFirst(probe.sceneRoot(), i => i.entryName === name && i.mouseArea !== undefined
                                           && i.inAgentList === false && probe.isShown(i)))
    }

    // "<roster name> <object name> [<tooltip>]": clicks the shown item of
    // that object name in the entry's cell of the roster (its call button,
    // which offers the pickup while the colleague's phone rings), once its
    // tooltip is the one given.
    function clickInRosterEntry(argument) {
        const words = argument.split(" ")
        const cell = probe.findFirst(probe.sceneRoot(), i => i.entryName === words[0] && i.mouseArea !== undefined
                                     && i.inAgentList === false && probe.isShown(i))
        const item = cell ? probe.findFirst(cell, i => i.objectName === words[1] && probe.isShown(i)) : null
        if (!item || (words.length > 2 && item.tooltipText !== words.slice(2).join(" ")))
            return false
        return probe.click(item)
    }

    // "<name>": reports whether an item of that object name is shown:
    // "E2E shown <name> true|false".
    function reportShown(name) {
        probe.report("shown", name + " " + (probe.shownNamed(name) !== null))
        return true
    }

    // Reports how the settings page is laid out: "E2E settings <JSON {open,
    // width, leftMenu (the index column shown), entries ("left" or
    // "drawer"), menuButton, drawer (shown), sectionsWidth, active (the
    // marked entry's section)}>".
    function reportSettings() {
        const view = probe.findFirst(probe.sceneRoot(), i => i.objectName === "SettingsView")
        if (!view)
            return false
        const named = name => probe.findFirst(view, i => i.objectName === name)
        const left = named("leftMenu")
        let inLeft = false
        for (let i = 0; i < left.children.length; ++i)
            inLeft = inLeft || left.children[i].objectName === "menuEntries"
        const button = named("menuButton")
        probe.report("settings", JSON.stringify({
            open: root.mainForm.settingsOpen === true,
            width: view.width,
            leftMenu: left.visible && left.width > 0,
            entries: inLeft ? "left" : "drawer",
            menuButton: button.visible && button.width > 0,
            drawer: view.menu.visible === true,
            sectionsWidth: named("sections").width,
            active: view.activeSection
        }))
        return true
    }

    // "<text>": reports whether a shown item draws that text: "E2E drawn
    // true|false <text>".
    function reportDrawn(text) {
        const item = probe.findFirst(probe.sceneRoot(), i => i.text === text && probe.isShown(i))
        probe.report("drawn", (item !== null) + " " + text)
        return true
    }

    // Reports the texts of the toasts the window shows: "E2E toasts <JSON
    // list>".
    function reportToasts() {
        const texts = []
        const visit = item => {
            if (item.objectName === "toastText" && probe.isShown(item))
                texts.push(item.text)
            const children = item.children || []
            for (let i = 0; i < children.length; ++i)
                visit(children[i])
        }
        visit(probe.sceneRoot())
        probe.report("toasts", JSON.stringify(texts))
        return true
    }

    // "<roster name>": reports what the open team view shows: "E2E team
    // <JSON {status, pauseButton, members: {name: agent state}}>", its
    // status line, the pause button's tooltip and the agent list's states;
    // {"open": false} while the view does not show the team.
    function reportTeam(name) {
        const header = probe.findNamed(root.mainForm.main, "TeamHeader")
        if (!header || !header.team || header.team.name !== name) {
            probe.report("team", JSON.stringify({ open: false }))
            return true
        }
        const status = probe.findNamed(header, "teamStatus")
        const pause = probe.findNamed(header, "pauseButton")
        const members = {}
        const model = header.team.members
        for (let row = 0; row < model.rowCount(); ++row) {
            const member = model.data(model.index(row, 0), 256)
            if (member && member.member.item)
                members[member.member.item.name] = member.memberPresence.agentState
        }
        probe.report("team", JSON.stringify({ open: true, status: status.text, pauseButton: pause && pause.visible
                                                                               ? pause.tooltipText : "",
                                             members: members }))
        return true
    }

    // "<dialog name> <path>": chooses the file in the open file dialog of
    // that object name and accepts it, as the dialog's open button does.
    function chooseFile(argument) {
        const space = argument.indexOf(" ")
        const lazy = probe.findNamed(probe.sceneRoot(), argument.substring(0, space))
        const dialog = lazy ? lazy.dialogObject : null
        if (!dialog || !dialog.visible)
            return false
        // The user goes to the file's folder, clicks the file in the
        // dialog's list and then its open button.
        const file = "file://" + argument.substring(space + 1)
        const folder = file.substring(0, file.lastIndexOf("/"))
        if (String(dialog.currentFolder) !== folder) {
            dialog.currentFolder = folder
            return false
        }
        const entry = probe.findFirst(probe.sceneRoot(), i => i.fileUrl !== undefined && String(i.fileUrl) === file
                                      && probe.isShown(i))
        if (!entry)
            return false
        if (!entry.highlighted) {
            probe.click(entry)
            return false
        }
        // The dialog's own button, the nearest to the file's entry: a view
        // behind the dialog may have an "Open" too (the journal's details).
        const isOpen = i => (i.text === "&Open" || i.text === "Open") && typeof i.pressed === "boolean"
                && probe.isShown(i)
        let open = null
        for (let each = entry; each && !open; each = each.parent)
            open = probe.findFirst(each, isOpen)
        return open !== null && probe.click(open)
    }

    // Every toast shown: "E2E toast <message>".
    Connections {
        target: ToastController.toasts
        function onRowsInserted(parent, first, last) {
            const model = ToastController.toasts
            for (let row = first; row <= last; ++row) {
                const toast = model.data(model.index(row, 0), 256)
                if (toast && toast.item)
                    probe.report("toast", toast.item.message)
            }
        }
    }

    // Carries out the command; false when it cannot be done yet (what it
    // acts on is not shown yet): it is tried again on the next tick. A
    // script error is reported ("E2E error <command>: <error>") and the
    // command tried again.
    function run(command) {
        try {
            return probe.runCommand(command)
        } catch (error) {
            probe.report("error", command + ": " + error + " " + (error.stack || ""))
            return false
        }
    }

    function runCommand(command) {
        if (command.startsWith("click "))
            return probe.clickNamed(command.substring(6))
        if (command.startsWith("click-menu "))
            return probe.clickMenuEntry(command.substring(11))
        if (command.startsWith("keys "))
            return probe.typeDigits(command.substring(5))
        if (command.startsWith("open "))
            return probe.openRosterEntry(command.substring(5))
        if (command.startsWith("click-roster "))
            return probe.clickInRosterEntry(command.substring(13))
        if (command.startsWith("shown "))
            return probe.reportShown(command.substring(6))
        if (command === "settings")
            return probe.reportSettings()
        if (command.startsWith("team "))
            return probe.reportTeam(command.substring(5))
        if (command === "toasts")
            return probe.reportToasts()
        if (command.startsWith("drawn "))
            return probe.reportDrawn(command.substring(6))
        if (command.startsWith("choose-file "))
            return probe.chooseFile(command.substring(12))
        const callResult = probe.runCall(command)
        if (callResult !== undefined)
            return callResult
        const ownResult = probe.runOwn(command)
        if (ownResult !== undefined)
            return ownResult
        if (command.startsWith("favorite "))
            return probe.toggleFavorite(command.substring(9))
        if (command === "favorites")
            return probe.reportFavorites()
        // "redirect <number>" redirects the own calls, as the redirection
        // settings do; "redirect" alone switches the redirection off.
        if (command === "redirect" || command.startsWith("redirect ")) {
            account.doRedirect(command.substring(9), null)
            return true
        }
        if (command === "redirection")
            return probe.reportRedirection()
        if (command.startsWith("group-create "))
            return probe.createGroup(command.substring(13))
        if (command.startsWith("group-title "))
            return probe.renameGroup(command.substring(12))
        if (command.startsWith("group-mute "))
            return probe.muteGroup(command.substring(11))
        if (command.startsWith("group-leave "))
            return probe.leaveGroup(command.substring(12))
        if (command === "groups")
            return probe.reportGroups()
        if (command.startsWith("team-avatar "))
            return probe.generateTeamAvatar(command.substring(12))
        if (command.startsWith("avatar "))
            return probe.reportAvatar(command.substring(7))
        if (command.startsWith("journal-note "))
            return probe.journalNote(command.substring(13))
        if (command.startsWith("journal-label "))
            return probe.journalLabel(command.substring(14))
        if (command === "journal-calls")
            return probe.reportJournalCalls()
        if (command.startsWith("journal-audio "))
            return probe.clickAudio(command.substring(14))
        if (command.startsWith("journal-play "))
            return probe.playAudio(command.substring(13))
        if (command.startsWith("journal-search "))
            return probe.searchJournal(command.substring(15))
        if (command.startsWith("journal "))
            return probe.reportJournal(command.substring(8))
        if (command.startsWith("messenger-send "))
            return probe.sendMessenger(command.substring(15))
        if (command.startsWith("messenger "))
            return probe.reportMessenger(command.substring(10))
        if (command.startsWith("messages "))
            return probe.reportMessages(command.substring(9))
        if (command.startsWith("open-file "))
            return probe.openFile(command.substring(10))
        if (command.startsWith("file "))
            return probe.sendFile(command.substring(5))
        if (command.startsWith("delete "))
            return probe.deleteMessage(command.substring(7))
        if (command.startsWith("react "))
            return probe.react(command.substring(6))
        const form = root.mainForm
        if (command === "theme dark")
            VesmorTheme.theme = Vesmor.Dark
        else if (command === "theme light")
            VesmorTheme.theme = Vesmor.Light
        else if (command === "hide")
            form.hide()
        else if (command === "minimize")
            form.showMinimized()
        else if (command === "tray open")
            SystemTrayController.onOpenWindow()
        else if (command === "quit")
            SystemTrayController.onQuitAction()
        else if (command === "close")
            form.close()
        else if (command.startsWith("chat "))
            probe.sendChat(command.substring(5))
        return true
    }

    function finish(number, command) {
        if (command.startsWith("frames ")) {
            // "frames <seconds>": counts the window's frames over that time,
            // reported as "frames <number> <count>" before the command is
            // done.
            probe.framesNumber = number
            probe.framesCount = 0
            probe.framesUntil = Date.now() + parseInt(command.substring(7)) * 1000
        } else if (command.startsWith("theme ")) {
            // Reported once a frame drawn after it is on screen, so that
            // a screenshot shows it.
            probe.drawnCommand = number
            root.mainForm.update()
        } else {
            Qt.callLater(() => probe.report("done", number))
        }
    }

    // A command that could not be carried out yet.
    property int pendingNumber: 0
    property string pendingCommand: ""
    readonly property int chatMessageRole: 257
    // The roster list's roles: item (its value wrapper), favourite section,
    // name.
    readonly property int rosterItemRole: 257
    readonly property int rosterFavoriteRole: 259
    readonly property int rosterNameRole: 260
    // data::profile::ProfilesList::ProfileRole; DisplayNameRole follows it.
    readonly property int profileRole: 257

    function retryPending() {
        if (probe.pendingNumber === 0 || !probe.run(probe.pendingCommand))
            return
        const number = probe.pendingNumber
        probe.pendingNumber = 0
        probe.finish(number, probe.pendingCommand)
    }

    function readCommand() {
        const request = new XMLHttpRequest()
        request.onreadystatechange = function() {
            if (request.readyState !== XMLHttpRequest.DONE)
                return
            const text = request.responseText.trim()
            const space = text.indexOf(" ")
            const number = parseInt(space > 0 ? text.substring(0, space) : text)
            if (!(number > probe.lastCommand))
                return
            probe.lastCommand = number
            const command = text.substring(space + 1)
            probe.pendingNumber = 0
            if (probe.run(command)) {
                probe.finish(number, command)
            } else {
                probe.pendingNumber = number
                probe.pendingCommand = command
            }
        }
        request.open("GET", "file://" + commandFile)
        request.send()
    }

    // The command counting frames: its number, the frames so far and when
    // it ends.
    property int framesNumber: 0
    property int framesCount: 0
    property double framesUntil: 0

    // "E2E ringing drawn at <ms>": the first frame on screen that shows
    // the incoming-call view, while a call rings.
    property bool ringingDrawn: false
    function reportRingingDrawn() {
        const call = probe.activeCall()
        if (!call || call.state !== 1) {
            probe.ringingDrawn = false
            return
        }
        if (probe.ringingDrawn)
            return
        const view = probe.findNamed(root.mainForm.contentItem, "IncomingCall")
        if (view && view.visible) {
            probe.ringingDrawn = true
            probe.report("ringing", "drawn at " + Date.now())
        }
    }

    Connections {
        target: root.mainForm
        function onFrameSwapped() {
            probe.reportRingingDrawn()
            if (probe.framesNumber > 0)
                ++probe.framesCount
            if (probe.drawnCommand > 0) {
                probe.report("done", probe.drawnCommand)
                probe.drawnCommand = 0
            }
        }
    }

    // A call's change is reported as it happens, not on the next tick.
    Connections {
        target: account.calls
        function onCallStatesChanged() { probe.reportCall() }
        function onActiveCallChanged() { probe.reportCall() }
        function onCallsCountChanged() { probe.reportCall() }
    }

    Connections {
        target: account
        function onConnectionStateChanged() {
            probe.report("state", account.connectionState + " name=" + account.name + " chatAllowed="
                         + account.environment.chatAllowed + " offline=" + account.isOffline)
        }
    }

    Timer {
        interval: 100
        repeat: true
        running: true
        onTriggered: {
            const form = root.mainForm
            if (!form)
                return
            const pane = form.main ? form.main.objectName : ""
            if (pane !== probe.lastPane) {
                probe.lastPane = pane
                probe.report("pane", pane)
            }
            const view = typeof LoginController !== "undefined" && LoginController !== null ? LoginController.view : ""
            if (view !== probe.lastView) {
                probe.lastView = view
                probe.report("view", view)
            }
            const window = form.visible + " " + form.active + " " + form.visibility + " " + form.x + " " + form.y
                    + " " + form.width + " " + form.height
            if (window !== probe.lastWindow) {
                probe.lastWindow = window
                probe.report("window", window)
            }
            if (!probe.signInReported && pane === "LoginPane" && view === "NoCredentials") {
                const button = probe.findNamed(form.main, "signInButton")
                if (button && button.visible && button.width > 0) {
                    probe.signInReported = true
                    const centre = button.mapToGlobal(button.width / 2, button.height / 2)
                    probe.report("signin", Math.round(centre.x) + " " + Math.round(centre.y))
                }
            }
            if (probe.framesNumber > 0 && Date.now() >= probe.framesUntil) {
                probe.report("frames", probe.framesNumber + " " + probe.framesCount)
                probe.report("done", probe.framesNumber)
                probe.framesNumber = 0
            }
            probe.reportCall()
            // A newer command replaces one still pending: the test gave up
            // waiting for it.
            if (probe.pendingNumber > 0)
                probe.retryPending()
            probe.readCommand()
        }
    }
}
