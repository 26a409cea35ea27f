import QtQuick

// A user script for the language test (tst_languages_e2e): signs in on the
// first login view; once the signed-in layout is shown and the account is
// online, it visits the views named in VIEWS, and in each reports on standard
// output the texts the window shows ("LANGUAGE text <view> <text>") and the
// texts drawn shortened ("LANGUAGE clipped <view> <text>"), and its window's
// place on the screen ("LANGUAGE visit <view> <x> <y> <width> <height>"),
// where the test takes its picture; the next view opens once the test has
// taken it. After the last view it reports
// plural texts as the views would show them, chooses NEXT_LANGUAGE in the
// language setting and reports "LANGUAGE switched <code>". The test replaces
// the upper-case placeholders when it copies this file.
Item {
    id: probe

    readonly property var views: "VIEWS".split(" ").filter(v => v !== "")
    readonly property string nextLanguage: "NEXT_LANGUAGE"
    // Whether the test keeps the pictures of this run.
    readonly property bool pictures: "PICTURES" === "keep"
    property bool signedIn: false
    property int step: -1
    property bool done: false

    function report(what, value) { console.info("LANGUAGE " + what + " " + value) }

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

    // Every visible text of the item's tree, once each, and those drawn
    // shortened (elided or cut at the item's size).
    function collect(item, texts, clipped) {
        if (!item || !item.visible || item.opacity === 0)
            return
        const text = item.text
        if (typeof text === "string" && text.trim() !== "") {
            const plain = text.replace(/\n/g, "\\n")
            if (texts.indexOf(plain) < 0)
                texts.push(plain)
            if (item.truncated === true && clipped.indexOf(plain) < 0)
                clipped.push(plain)
        }
        const children = item.children || []
        for (let i = 0; i < children.length; ++i)
            collect(children[i], texts, clipped)
    }

    // "<view>" at the size of a first start, "small-<view>" at the smallest size
    // the program allows ("small" alone: the start view).
    function open(view) {
        const form = root.mainForm
        if (view.startsWith("small")) {
            form.width = form.minimumWidth
            form.height = form.minimumHeight
        } else {
            // The size of a first start, whatever the last run left.
            form.width = 1280
            form.height = 720
        }
        const base = view.replace(/^small-?/, "")
        if (base !== "settings")
            MainFormController.closeSettings()
        if (base === "" || base === "main")
            MainFormController.openStart(false)
        else if (base === "call")
            MainFormController.openView("CallView", "")
        else if (base === "chat")
            ChatController.openConversation("users/user-7")
        else if (base === "journal")
            MainFormController.openJournal()
        else if (base === "settings")
            MainFormController.openSettings("")
    }

    function visit(view) {
        const texts = []
        const clipped = []
        const form = root.mainForm
        probe.collect(form.contentItem, texts, clipped)
        for (const text of texts)
            probe.report("text", view + " " + text)
        for (const text of clipped)
            probe.report("clipped", view + " " + text)
        // The test takes the picture from the screen now.
        probe.report("visit", view + " " + form.x + " " + form.y + " " + form.width + " " + form.height)
    }

    function finish() {
        probe.report("plural", "participants " + qsTranslate("GroupHeader", "%n participant(s)", "", 1))
        probe.report("plural", "participants " + qsTranslate("GroupHeader", "%n participant(s)", "", 3))
        probe.report("plural", "missed " + qsTranslate("MissedCallNotification", "%n missed calls", "", 1))
        probe.report("plural", "missed " + qsTranslate("MissedCallNotification", "%n missed calls", "", 2))
        if (probe.nextLanguage !== "")
            ClientController.currentLanguage = probe.nextLanguage
        probe.report("switched", ClientController.currentLanguage)
    }

    // A view is visited once it has settled: its data is there, nothing in
    // the window is loading (a loader, a picture) and no animation runs (no
    // frame for longer than an animation leaves between two; a blinking
    // cursor or a call's running time still draws now and then); then one
    // more frame is drawn and the visit reported. The next view
    // opens once the test has taken its picture: the test writes the number
    // of pictures taken so far to TAKEN_FILE.
    readonly property string takenFile: "TAKEN_FILE"
    // What the tour waits for: "settle", "draw", "picture" (or "" while
    // it has not begun or is over).
    property string phase: ""
    property double openedAt: 0
    property double lastFrameAt: 0
    readonly property int quietMs: 300
    // A view that never settles (something keeps drawing) is visited after
    // this long, and reported ("LANGUAGE unsettled <view>").
    readonly property int settleLimitMs: 8000

    function loading(item) {
        if (!item || !item.visible)
            return false
        // Image and Loader: status Loading.
        if (typeof item.progress === "number" && item.status === 2)
            return true
        const children = item.children || []
        for (let i = 0; i < children.length; ++i) {
            if (probe.loading(children[i]))
                return true
        }
        return false
    }

    // What the view shows once its data is there: the own picture (made at
    // the first sign-in; in the pictures kept), the chat's messages, the
    // journal's entries.
    function filled(view) {
        if (probe.pictures && !account.avatarId)
            return false
        const base = view.replace(/^small-?/, "")
        if (base === "chat")
            return account.conversation !== null && account.conversation.messageModel.rowCount() > 0
        if (base === "journal")
            return probe.findNamed(root.mainForm.main, "JournalCell") !== null
        return true
    }

    function next() {
        probe.step += 1
        if (probe.step < probe.views.length) {
            probe.open(probe.views[probe.step])
            probe.openedAt = probe.lastFrameAt = Date.now()
            probe.phase = "settle"
        } else {
            probe.phase = ""
            tour.stop()
            probe.done = true
            probe.finish()
        }
    }

    function readTaken() {
        const request = new XMLHttpRequest()
        request.onreadystatechange = function() {
            if (request.readyState !== XMLHttpRequest.DONE || probe.phase !== "picture")
                return
            if (parseInt(request.responseText.trim()) > probe.step)
                probe.next()
        }
        request.open("GET", "file://" + probe.takenFile)
        request.send()
    }

    Connections {
        target: root.mainForm
        function onFrameSwapped() {
            probe.lastFrameAt = Date.now()
            if (probe.phase === "draw") {
                probe.phase = "picture"
                probe.visit(probe.views[probe.step])
            }
        }
    }

    Timer {
        id: tour
        interval: 50
        repeat: true
        onTriggered: {
            const now = Date.now()
            if (probe.phase === "settle") {
                const view = probe.views[probe.step]
                const settled = now - probe.lastFrameAt >= probe.quietMs && probe.filled(view)
                        && !probe.loading(root.mainForm.contentItem)
                if (settled || now - probe.openedAt >= probe.settleLimitMs) {
                    if (!settled)
                        probe.report("unsettled", view)
                    probe.phase = "draw"
                    root.mainForm.update()
                }
            } else if (probe.phase === "picture") {
                probe.readTaken()
            }
        }
    }

    Timer {
        interval: 200
        repeat: true
        running: !probe.done
        onTriggered: {
            const form = root.mainForm
            if (!form || !form.main)
                return
            const pane = form.main.objectName
            if (!probe.signedIn && pane === "LoginPane" && typeof LoginController !== "undefined"
                    && LoginController.view === "NoCredentials") {
                const button = probe.findNamed(form.main, "signInButton")
                if (button && button.visible && button.enabled) {
                    probe.signedIn = true
                    probe.report("signin", "clicked")
                    button.clicked()
                }
            }
            // Online (10) in the signed-in layout: the tour starts.
            if (!tour.running && probe.step < 0 && pane === "MainLayout" && account.connectionState === 10) {
                probe.report("language", ClientController.currentLanguage)
                tour.start()
                probe.next()
            }
        }
    }
}
