import QtQuick

// The user script of the chat-open benchmark (run.sh copies it and fills in
// the capitalised placeholders): presses "Sign in" once on the first login
// view; once the main layout shows the roster it waits SETTLE_S seconds and
// prints, in screen coordinates, the middle of up to COUNT colleagues' rows
// that are wholly in view ("CHATOPEN point <x>,<y>,<name>") and the column
// the conversation is drawn in, without its input row, in window coordinates
// ("CHATOPEN region <x>,<y>,<w>,<h>"), then "CHATOPEN ready". The clicks
// themselves are real pointer clicks from outside the program.
Item {
    id: probe

    readonly property int settleMs: SETTLE_S * 1000
    readonly property int count: COUNT
    property bool signInPressed: false
    property double shownAt: 0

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

    function report() {
        const form = root.mainForm
        const roster = findNamed(form.main, "RosterView")
        const list = roster ? roster.list : null
        const column = findNamed(form.main, "col2")
        if (!list || !column)
            return false
        const top = list.mapToItem(null, 0, 0).y + (list.headerHeight || 0)
        const bottom = list.mapToItem(null, 0, list.height).y
        const points = []
        const rows = list.contentItem.children
        for (let i = 0; i < rows.length; ++i) {
            const row = rows[i]
            if (!row.visible || !row.entryName || row.entryName.indexOf("users/") !== 0 || row.height <= 0)
                continue
            // The pointer moves in screen coordinates; the region is the window's.
            const middle = row.mapToGlobal(row.width / 2, row.height / 2)
            const rowTop = row.mapToItem(null, 0, 0).y
            if (rowTop < top || rowTop + row.height > bottom)
                continue
            points.push({ "y": rowTop, "text": Math.round(middle.x) + "," + Math.round(middle.y) + "," + row.entryName })
        }
        if (points.length === 0)
            return false
        points.sort((a, b) => a.y - b.y)
        for (let i = 0; i < points.length && i < probe.count; ++i)
            console.info("CHATOPEN point " + points[i].text)
        const origin = column.mapToItem(null, 0, 0)
        // The input row (its cursor blinks) is left out of the region.
        console.info("CHATOPEN region " + Math.round(origin.x) + "," + Math.round(origin.y) + ","
                     + Math.round(column.width) + "," + Math.max(1, Math.round(column.height - 70)))
        console.info("CHATOPEN ready")
        return true
    }

    // What the clicks did, for the run's log.
    Connections {
        target: MainFormController
        function onCurrentViewChanged() { console.info("CHATOPEN view " + MainFormController.currentView + " " + Date.now()) }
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
            if (probe.shownAt === 0) {
                if (!probe.signInPressed && form.main.objectName === "LoginPane"
                        && typeof LoginController !== "undefined" && LoginController.view === "NoCredentials") {
                    const button = probe.findNamed(form.main, "signInButton")
                    if (button && button.visible && button.enabled) {
                        probe.signInPressed = true
                        button.clicked()
                    }
                }
                if (form.main.objectName === "MainLayout" && probe.findNamed(form.main, "RosterView"))
                    probe.shownAt = Date.now()
            } else if (Date.now() - probe.shownAt >= probe.settleMs && probe.report()) {
                running = false
            }
        }
    }
}
