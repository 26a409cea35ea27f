import QtQuick

// The user script of the idle benchmark (run.sh copies it and fills in the
// capitalised placeholders): presses "Sign in" once on the first login view;
// once the main layout shows the roster it carries out ACTIONS ("chat"
// opens the conversation with users/user-7), waits SETTLE_S seconds and
// then counts the main window's frames over IDLE_S seconds. It prints
// "IDLE settled" when the interval begins, "IDLE frame <ms>" for each frame
// in it and "IDLE frames <n>" at its end.
Item {
    id: probe

    readonly property int settleMs: SETTLE_S * 1000
    readonly property int idleMs: IDLE_S * 1000
    readonly property string actions: "ACTIONS"
    property bool signInPressed: false
    property double shownAt: 0
    property double startedAt: 0
    property int frames: 0

    function report(what, value) { console.info("IDLE " + what + " " + value) }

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

    Connections {
        target: root.mainForm
        function onFrameSwapped() {
            if (probe.startedAt > 0 && poll.running) {
                ++probe.frames
                probe.report("frame", Date.now() - probe.startedAt)
            }
        }
    }

    Timer {
        id: poll
        interval: 200
        repeat: true
        running: true
        onTriggered: {
            const form = root.mainForm
            if (!form || !form.main)
                return
            const now = Date.now()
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
                    probe.shownAt = now
                    probe.report("shown", "")
                    if (probe.actions.indexOf("chat") >= 0)
                        ChatController.openConversation("users/user-7")
                }
            } else if (probe.startedAt === 0) {
                if (now - probe.shownAt >= probe.settleMs) {
                    probe.startedAt = now
                    // Nothing more to poll for: the next tick ends the interval.
                    interval = probe.idleMs
                    probe.report("settled", "")
                    let item = form.activeFocusItem
                    let chain = []
                    while (item) {
                        chain.push(item.objectName + ":" + item)
                        item = item.parent
                    }
                    probe.report("focus", chain.join(" < "))
                }
            } else {
                running = false
                probe.report("frames", probe.frames)
            }
        }
    }
}
