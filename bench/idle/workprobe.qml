import QtQuick

// The user script of the idle benchmark's working step (work.sh copies it and
// fills in the capitalised placeholders): presses "Sign in" once on the first
// login view; once the main layout shows the roster it waits SETTLE_S
// seconds, then goes through the steps of a working user one after the
// other. For each step it prints in screen coordinates where to click
// ("WORK point <n> <x>,<y>,<label>"); work.sh clicks there with a real
// pointer click, and once the step's view is there the script prints
// "WORK done <n> <label>" and the next point. The steps: three colleagues'
// conversations, a call to a colleague from the roster's dial button, which
// the colleague ends three seconds after it connected ("WORK point <n>
// server,hangup": work.sh gives the test server its command), the journal, the settings and their close
// button. "WORK finished" ends it.
Item {
    id: probe

    readonly property int settleMs: SETTLE_S * 1000
    readonly property var steps: ["chat", "chat", "chat", "dial", "hangup", "journal", "settings",
                                  "closeSettings"]
    property bool signInPressed: false
    property double shownAt: 0
    property int step: -1
    property bool clickAsked: false
    property double askedAt: 0
    property double callSeenAt: 0
    property var rowNames: []
    property var target: null
    property string label: ""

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

    function findVisible(item, name) {
        if (!item || !item.visible)
            return null
        if (item.objectName === name && item.width > 0 && item.height > 0)
            return item
        const children = item.children || []
        for (let i = 0; i < children.length; ++i) {
            const found = findVisible(children[i], name)
            if (found)
                return found
        }
        return null
    }

    // The colleagues' rows wholly in view, from the top.
    function rosterRows() {
        const roster = findNamed(root.mainForm.main, "RosterView")
        const list = roster ? roster.list : null
        if (!list || !list.visible)
            return []
        const top = list.mapToItem(null, 0, 0).y + (list.headerHeight || 0)
        const bottom = list.mapToItem(null, 0, list.height).y
        const rows = []
        const children = list.contentItem.children
        for (let i = 0; i < children.length; ++i) {
            const row = children[i]
            if (!row.visible || !row.entryName || row.entryName.indexOf("users/") !== 0 || row.height <= 0)
                continue
            const rowTop = row.mapToItem(null, 0, 0).y
            if (rowTop >= top && rowTop + row.height <= bottom)
                rows.push({ "y": rowTop, "row": row })
        }
        rows.sort((a, b) => a.y - b.y)
        return rows.map(r => r.row)
    }

    function ask(item, name) {
        probe.target = item
        probe.label = name
        probe.clickAsked = true
        probe.askedAt = Date.now()
        if (!item) {
            console.info("WORK point " + (probe.step + 1) + " server," + name)
            return
        }
        const middle = item.mapToGlobal(item.width / 2, item.height / 2)
        console.info("WORK point " + (probe.step + 1) + " " + Math.round(middle.x) + "," + Math.round(middle.y) + ","
                     + name)
    }

    function hasCall() { return root.mainForm.activeCall !== null }

    // Where the step's click goes; null while it is not there yet.
    function stepTarget(kind) {
        const form = root.mainForm
        switch (kind) {
        case "chat": {
            const rows = rosterRows()
            const chats = steps.slice(0, step + 1).filter(s => s === "chat").length
            return rows.length >= chats ? { "item": rows[chats - 1], "name": rows[chats - 1].entryName } : null
        }
        case "dial": {
            const rows = rosterRows()
            // The fourth colleague, whose phone is free.
            for (let i = 3; i < rows.length; ++i) {
                const button = findVisible(rows[i], "cellDialButton") || findVisible(rows[i], "RosterCellDialButton")
                if (button && button.enabled)
                    return { "item": button, "name": "dial:" + rows[i].entryName }
            }
            return null
        }
        case "hangup":
            // The colleague hangs up (the test server's command).
            return { "item": null, "name": "hangup" }
        case "contacts":
        case "journal":
        case "settings": {
            const name = kind === "contacts" ? "ContactsButton" : kind === "journal" ? "JournalButton" : "SettingsButton"
            const button = findVisible(form.main, name)
            return button && button.enabled ? { "item": button, "name": kind } : null
        }
        case "closeSettings": {
            const button = findVisible(form.contentItem, "closeButton")
            return button && root.mainForm.settingsOpen ? { "item": button, "name": "closeSettings" } : null
        }
        }
        return null
    }

    // Whether the step's click did what it should.
    function stepDone(kind) {
        switch (kind) {
        case "chat": return MainFormController.currentView === "ConversationsView"
                            && ChatController.lastConversation === probe.label
        case "dial": {
            // Connected: the far end answers after a moment; the call's
            // timer shows then.
            if (!hasCall())
                return false
            if (probe.callSeenAt === 0)
                probe.callSeenAt = Date.now()
            return Date.now() - probe.callSeenAt > 3000
        }
        case "hangup": return !hasCall()
        case "contacts": return rosterRows().length > 0
        case "journal": return MainFormController.currentView === "JournalView"
        case "settings": return root.mainForm.settingsOpen
        case "closeSettings": return !root.mainForm.settingsOpen && root.mainForm.main.visible
        }
        return false
    }

    Timer {
        id: poll
        interval: 100
        repeat: true
        running: true
        onTriggered: {
            const form = root.mainForm
            if (!form || !form.main)
                return
            if (probe.shownAt === 0) {
                if (!probe.signInPressed && form.main.objectName === "LoginPane"
                        && typeof LoginController !== "undefined" && LoginController.view === "NoCredentials") {
                    const button = probe.findNamed(form.main, "signInButton")
                    if (button && button.visible && button.enabled) {
                        probe.signInPressed = true
                        button.clicked()
                    }
                }
                if (form.main.objectName === "MainLayout" && probe.findNamed(form.main, "RosterView")) {
                    probe.shownAt = Date.now()
                    console.info("WORK shown")
                }
                return
            }
            if (probe.step < 0) {
                if (Date.now() - probe.shownAt >= probe.settleMs)
                    probe.step = 0
                return
            }
            if (probe.step >= probe.steps.length)
                return
            const kind = probe.steps[probe.step]
            if (!probe.clickAsked) {
                const found = probe.stepTarget(kind)
                if (found)
                    probe.ask(found.item, found.name)
                return
            }
            if (probe.stepDone(kind)) {
                console.info("WORK done " + (probe.step + 1) + " " + probe.label)
                probe.clickAsked = false
                ++probe.step
                if (probe.step >= probe.steps.length) {
                    console.info("WORK finished")
                    running = false
                }
            }
        }
    }
}
