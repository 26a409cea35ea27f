import QtQuick

// A user script for the language test (tst_languages_e2e): signs in on the
// first login view; once the signed-in layout is shown and the account is
// online, it visits the views named in VIEWS, and in each reports on standard
// output the texts the window shows ("LANGUAGE text <view> <text>") and the
// texts drawn shortened ("LANGUAGE clipped <view> <text>"), and its window's
// place on the screen ("LANGUAGE visit <view> <x> <y> <width> <height>"),
// where the test takes its picture. Then it reports
// plural texts as the views would show them, chooses NEXT_LANGUAGE in the
// language setting and reports "LANGUAGE switched <code>". The test replaces
// the upper-case placeholders when it copies this file.
Item {
    id: probe

    readonly property var views: "VIEWS".split(" ").filter(v => v !== "")
    readonly property string nextLanguage: "NEXT_LANGUAGE"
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

    // Each view is given time to load and draw before its visit, and the
    // test time to take its picture before the next one opens.
    Timer {
        id: tour
        interval: 2500
        repeat: true
        property bool opened: false
        onTriggered: {
            if (opened) {
                probe.visit(probe.views[probe.step])
                opened = false
                return
            }
            probe.step += 1
            if (probe.step < probe.views.length) {
                probe.open(probe.views[probe.step])
                opened = true
            } else {
                running = false
                probe.done = true
                probe.finish()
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
                    button.clicked()
                }
            }
            // Online (10) in the signed-in layout: the tour starts.
            if (!tour.running && probe.step < 0 && pane === "MainLayout" && account.connectionState === 10) {
                probe.report("language", ClientController.currentLanguage)
                tour.start()
            }
        }
    }
}
